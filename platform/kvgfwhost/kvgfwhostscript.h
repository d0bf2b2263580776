#pragma once

#include "kvgfwhostkey.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class KvGfwHostModal;
class KvGfwHostPanel;
struct KvSuMdCommonBicoInputParam;
struct KvSuMdCommonBicoOutputParam;
struct KvSuMdCommonBitParam;
class QWidget;

/**
 * A scenario for the panel without a person: one step a line, run in order. The README holds
 * the reference of the language; in short:
 *
 *   press FUNCTION            the shown softkey with this function
 *   key KEY                   a panel key: softkeys, Escape, arrows, Return, Tab, digits, ...
 *   select WIDGET INDEX|"TEXT", check WIDGET on|off, type WIDGET "TEXT"
 *   click WIDGET, doubleclick WIDGET, hover WIDGET
 *   diagnosis on|off, config-state N   the host's states
 *   answer ...                the answer to the next modal screen or editor
 *   expect ...                a check of what the panel shows
 *   dump FILE, screenshot FILE, wait MS
 *
 * WIDGET is a path (KvGfwHostPath: object names and Class[N] segments joined by "/") or a
 * quoted caption, the text the operator reads beside the widget. The whole script is parsed
 * before the panel starts; a script is data: nothing in it is executed or expanded.
 */
class KvGfwHostScript
{
public:
    struct Token {
        QString text;
        bool quoted = false;
    };
    struct Step {
        enum Kind {
            Press,
            Key,
            Select,
            Check,
            Type,
            Click,
            DoubleClick,
            Hover,
            Answer,
            Diagnosis,
            ConfigState,
            Expect,
            Dump,
            Screenshot,
            Wait,
            Terminal   ///< input, readback-fault, clock: the simulated module's terminals
        };
        int line = 0;
        Kind kind = Press;
        QString target;   ///< function, key, widget path or caption, answer kind, check subject or file
        bool caption = false; ///< target is a caption, not a path
        QString property; ///< expect: the property checked
        QString text;     ///< entry text, typed text, expected text, screenshot of an answer
        qlonglong number = -1;
        bool on = false;
        QStringList words; ///< terminal: the command's words
        KvGfwHostKey key;  ///< key: the key, as read from target
    };
    struct Answer {
        int line = 0;
        QString kind; ///< yes, no, ok, recall, softkey, entry, bico, bits, cancel
        qlonglong number = -1;
        QString shot; ///< screenshot of the modal screen before it is answered
    };

    /// Parses the whole script before anything runs; @p rError: "line N: ...".
    static bool parse(const QString &text, QList<Step> &rSteps, QString &rError);
    /// Splits one line into words and quoted texts (escapes \" \\ and \n).
    static bool tokenize(const QString &line, QList<Token> &rTokens, QString &rError);
    /// The properties `expect WIDGET PROPERTY VALUE` knows (besides pNNNN[i] of a parameter list).
    static QStringList properties();

    /**
     * Checks the names in the steps' widget paths against the widgets the panel built, before
     * it starts: a name that no form has fails, naming its line and the names alike.
     */
    static bool checkNames(const QList<Step> &steps, const QList<QWidget *> &forms, QString &rError);

    explicit KvGfwHostScript(KvGfwHostPanel &panel);
    /// Runs the steps; stops at the first failing one (@p rError: "line N: ...").
    bool run(const QList<Step> &steps, QString &rError);
    /**
     * Runs one line from outside while the panel runs (the control socket): parsed, its names
     * checked and carried out as in a script; @p line numbers it in the messages. Answers
     * given on earlier lines wait for the next acting step; a failed step drops them.
     */
    bool runLine(const QString &text, int line, QString &rError);

private:
    /// The answers of the script replace the person while @p on: modal screens and editors.
    void installAnswers(bool on);
    bool runOne(const Step &step, QString &rError);
    bool runStep(const Step &step, QString &rError);
    bool usable(const Step &step, QWidget *w, QString &rError) const;
    /// The shown widget a step acts on when it is a @p W that @p fits and takes input now;
    /// else null, with @p rError saying why ("... is no <pszKind>", locked, not found).
    template <class W, class Fits>
    W *inputWidget(const Step &step, const char *pszKind, Fits fits, QString &rError) const;
    bool select(const Step &step, QString &rError);
    bool check(const Step &step, QString &rError);
    bool type(const Step &step, QString &rError);
    void setDiagnosis(bool on);
    void setConfigState(long state);
    bool dump(const QString &file, QString &rError) const;
    bool expect(const Step &step, QString &rError);
    bool expectModal(const Step &step, QString &rError) const;
    bool expectSoftkey(const Step &step, QString &rError) const;
    bool sendKey(const Step &step, QString &rError);
    bool pointer(const Step &step, QWidget *widget, QString &rError);
    QWidget *findWidget(const Step &step, bool shownOnly, QString &rError) const;
    QString shownAs(const Step &step) const;
    bool answerModal(KvGfwHostModal &modal, QVariant &rResult, QString &rError);
    long answerBico(const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &out);
    long answerBits(const KvSuMdCommonBitParam &in, KvSuMdCommonBitParam &out);
    bool takeEditorAnswer(const QString &editor, Answer &rAnswer);
    void editorFailed(const QString &why);

    KvGfwHostPanel &m_panel;
    QList<Answer> m_answers;
    int m_line = 0;
    QString m_modalError;
    qint64 m_logMark = 0; ///< modal screens and editors shown before the last acting step (logCount)
    long m_changeCounter = 0;
};
