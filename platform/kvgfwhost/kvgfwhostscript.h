#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class KvGfwHostModal;
class KvGfwHostPanel;
class QWidget;

/**
 * A scenario for the panel without a person: one step a line, run in order.
 *
 *   press FUNCTION            the visible softkey with this function
 *   key KEY                   F1..F8, Shift+F1..Shift+F8 or Escape
 *   select WIDGET INDEX|"TEXT"  an entry of a combo box, by index or by its text
 *   check WIDGET on|off       a check box
 *   type WIDGET "TEXT"        types into a line edit and finishes with Return
 *   answer yes|no|ok|recall   answer for the next modal screen of the following step
 *   answer softkey N          ... by its vertical softkey N
 *   answer entry N            ... by entry N of a selection list
 *   answer ... screenshot FILE  ... after writing a PNG of the modal screen
 *   dump FILE                 the panel state and widget tree as JSON
 *   screenshot FILE           the window as PNG
 *   wait MS                   lets the panel run for MS milliseconds (at most 60000)
 *
 * WIDGET is an object name, or names joined by "/" where each earlier name is an ancestor
 * ("X521/m_pCboFDi0"); it must name exactly one shown widget of the shown form. Texts with
 * blanks are quoted ("a \"b\""). Lines starting with # and empty lines are skipped. A script
 * is data: nothing in it is executed or expanded.
 */
class KvGfwHostScript
{
public:
    struct Token {
        QString text;
        bool quoted = false;
    };
    struct Step {
        enum Kind { Press, Key, Select, Check, Type, Answer, Dump, Screenshot, Wait };
        int line = 0;
        Kind kind = Press;
        QString target; ///< function, key, widget path, answer kind or file
        QString text;   ///< entry text or typed text
        int number = -1;
        bool on = false;
    };
    struct Answer {
        int line = 0;
        QString kind; ///< yes, no, ok, recall, softkey, entry
        int number = -1;
        QString shot; ///< screenshot of the modal screen before it is answered
    };

    /// Parses the whole script before anything runs; @p rError: "line N: ...".
    static bool parse(const QString &text, QList<Step> &rSteps, QString &rError);
    static bool tokenize(const QString &line, QList<Token> &rTokens, QString &rError);

    explicit KvGfwHostScript(KvGfwHostPanel &panel);
    /// Runs the steps; stops at the first failing one (@p rError: "line N: ...").
    bool run(const QList<Step> &steps, QString &rError);

private:
    bool runStep(const Step &step, QString &rError);
    QWidget *findWidget(const QString &path, QString &rError) const;
    bool answerModal(KvGfwHostModal &modal, QVariant &rResult, QString &rError);

    KvGfwHostPanel &m_panel;
    QList<Answer> m_answers;
    int m_line = 0;
    QString m_modalError;
};
