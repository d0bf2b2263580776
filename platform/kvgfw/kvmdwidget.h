#pragma once

#include "kvgfwexport.h"
#include "kvmddata.h"

#include <QFont>
#include <QHash>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QStyle;
class QTableWidget;
class QTableWidgetItem;
QT_END_NAMESPACE

/// What a machine-data list reports through kvMdWidgetSignal, with the text that comes with it.
enum KVMDLIST_EVENT {
    KVMDLIST_EVENT_NONE = 0,
    KVMDLIST_EVENT_BITEDIT = 1,          ///< edit the current bit-field line; its value in hex + "H"
    KVMDLIST_EVENT_BICOEDIT = 2,         ///< edit the current BICO line; its source number (decimal)
    KVMDLIST_EVENT_ERROR_MESSAGE = 3,    ///< an error to report; the error number (decimal)
    KVMDLIST_EVENT_LINE_CHANGED = 4,     ///< another line became current; "number,index"
    KVMDLIST_EVENT_VALUE_CHANGED = 5,    ///< the current line's value was written; the value as shown
    KVMDLIST_EVENT_EDIT_STARTED = 6,     ///< the operator started typing into a decimal line
    KVMDLIST_EVENT_FOCUS_PREV = 7,       ///< "up" on the first line: the list above may take the focus
    KVMDLIST_EVENT_FOCUS_NEXT = 8,       ///< "down" on the last line: the list below may take the focus
    KVMDLIST_EVENT_ERROR_LIMITCHECK = 10 ///< a value out of its limits; "value|min|max"
};
Q_DECLARE_METATYPE(KVMDLIST_EVENT)

/// One line of a list's user view, in field order.
struct KVGFW_EXPORT KvMdWidgetUserViewInputList {
    long m_lSymbolId = 0;       ///< parameter number
    long m_lArrayIdx = -1;      ///< index; -1 for a parameter without index
    long m_lColumns = 23;       ///< columns shown: 1 number, 2 index, 4 name, 16 unit (the value always)
    long m_lDataArea = 5;       ///< data area of the data cache (5: module parameters)
    long m_lBlock = 0;          ///< reserved
    long m_lOffset = 0;         ///< reserved
    long m_lUnit = 0;           ///< bus unit of the module
    QString m_qsText;           ///< shown instead of the description's name when not empty
    int m_nAccessLevel = 7;     ///< reserved
    bool m_bReadOnly = false;   ///< the line may not be written
};

/// What GetActLineInfo tells about the current line, in field order.
struct KVGFW_EXPORT KvMdWidgetActLineInfo {
    int m_nLine = -1;           ///< current line; -1 when the list is empty
    long m_lDataArea = 0;
    long m_lUnit = 0;           ///< bus unit
    long m_lSymbolId = 0;       ///< parameter number
    long m_lArrayIdx = -1;      ///< index
    KvMdType m_eType = KvMdType::Decimal;
    bool m_bReadOnly = true;
    bool m_bKnown = false;      ///< the descriptions know the parameter and index
    QString m_szDescrName;      ///< "p10004[1] name", as the editors show it in their caption
    QString m_qsValue;          ///< the value as the line shows it
};

/**
 * The host's machine-data list: shows the parameters of its user view with number, index,
 * name, value and unit, read from and written to the data cache (KvMdData), and reports what
 * the operator does through kvMdWidgetSignal.
 *
 * Enter or a double click on a line: a decimal line opens for typing (unless it is read-only,
 * which reports error 2), a bit-field line asks for the bit editor (event 1), a BICO line for the
 * BICO editor (event 2); editors decide themselves about read-only lines. The BICO editor stores
 * its choice itself, so the line is read again once event 2 was answered. A typed value out of
 * limits reports event 10 and is not stored; text that is no number reports error 4. Lines whose
 * parameter the descriptions do not know show "#" and report error 3 when opened. A value the
 * module refuses reports the module's error number (event 3) and is not stored. Parameters the
 * module behind the unit lacks are read-only, say so in their value cell and report error 5.
 */
class KVGFW_EXPORT KvMdWidget : public QWidget
{
    Q_OBJECT
public:
    enum Column { ColNumber, ColIndex, ColName, ColValue, ColUnit, ColCount };

    explicit KvMdWidget(QWidget *pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvMdWidget() override;

    /// Shows the lines of @p rqvView with their current values; returns the number of lines.
    long SetUserView(const QVector<KvMdWidgetUserViewInputList> &rqvView);
    /// Writes @p rqsValue (decimal, or hex with "H" for bit fields) into the current line; 0 when
    /// stored, else the error number, reported as well through kvMdWidgetSignal.
    long SetValue(const QString &rqsValue);
    /// Describes the current line; 0, or -1 when the list has no current line.
    long GetActLineInfo(KvMdWidgetActLineInfo &rInfo) const;
    /// Help for the current line: a document of the machine data with the parameter as anchor.
    void onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled);

    QVector<KvMdWidgetUserViewInputList> userView() const { return m_qvView; }
    int lineCount() const { return m_qvView.size(); }
    int currentLine() const;
    void setCurrentLine(int nLine);
    /// The text of one cell, as shown.
    QString text(int nLine, Column eColumn) const;
    /// Re-reads every value from the data cache.
    void refresh();
    /// Opens the current line as Enter would.
    void activateCurrentLine();

    /// "1aH" for 26: lower-case hex digits without leading zeros, then "H".
    static QString hexText(qint64 llValue);
    /// @p llValue in 10^-@p nDecimals: "12.50" for 1250 and 2 decimals.
    static QString decimalText(qint64 llValue, int nDecimals);
    /// The reverse of decimalText; at most @p nDecimals decimals, "." or "," before them.
    static bool parseDecimal(const QString &rqsText, int nDecimals, qint64 &rllValue);

signals:
    void kvMdWidgetSignal(KVMDLIST_EVENT eEvent, const QString &rqsText);

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    Q_DISABLE_COPY(KvMdWidget)
    struct Line {
        KvMdDescription descr;
        bool bKnown = false;
        bool bHasValue = false;
        KvMdAccess eAccess = KvMdAccess::Writable;
        qint64 llValue = 0;
        /// The texts the cells show, so that a refresh compares without asking the table.
        QString cells[ColCount];
        bool bShown = false;    ///< the line's cells exist and show cells[]
        bool bEditable = false; ///< the value cell's editable flag as set
        bool bViewTexts = false; ///< cells[] hold the number and index of the user view
        /// What the value text was made of: the same inputs give the same text.
        KvMdType eShownType = KvMdType::Decimal;
        int nShownDecimals = 0;
        bool bShownHasValue = false;
        KvMdAccess eShownAccess = KvMdAccess::Writable;
        qint64 llShownValue = 0;
        QString qsValueText;    ///< the value text made of them
    };

    void fillLine(int nLine, const QString &rqsLanguage);
    void fitSizes();
    void widenColumn(int nLine, int nColumn);
    int cellWidth(int nLine, int nColumn);
    void applyTitles();
    QString valueText(const Line &rLine) const;
    QString shownValue(const Line &rLine, qint64 llValue) const;
    bool isReadOnly(int nLine) const;
    QString language() const;
    long writeLine(int nLine, const QString &rqsValue);
    void onItemChanged(QTableWidgetItem *pItem);
    void onCurrentCellChanged(int nRow, int nCol, int nPrevRow, int nPrevCol);

    QTableWidget *m_pTable = nullptr;
    QVector<KvMdWidgetUserViewInputList> m_qvView;
    QVector<Line> m_qvLines;
    bool m_bFilling = false;
    bool m_bManyLines = false; ///< a fill or refresh of every line is running
    bool m_bSizesStale = false; ///< a fill or refresh changed a text: the columns are measured at its end
    int m_nTitlesGerman = -1;   ///< the language of the column titles set: 1 German, 0 English, -1 none yet
    /// Width of a cell's text per column, as the table measures it, for the font and style below.
    QHash<QString, int> m_qhWidths[ColCount];
    QFont m_measuredFont;
    QPointer<QStyle> m_pMeasuredStyle;
};
