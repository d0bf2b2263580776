#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#include <QSize>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QGridLayout;
class QKeyEvent;
QT_END_NAMESPACE
class KvGfwCheckBox;
class KvGfwComboBox;
class KvGfwGroupBox;
class KvGfwLabel;
class KvGfwLineEdit;
class KvGfwScrollArea;
class KvSvgTerminal;
class KvSvgTerminalHaeder;
class KvSvgWidget;
class KvSuDbSIRk27xOutputsCtrl;

/**
 * The outputs page: one group box per output terminal (X523, X525, X533, X535 = F-DO 0 to 3)
 * on a vertically scrolled panel, each with the terminal picture, six rows of drive group and
 * function, the test mode, the examination check box and the LEDs of the output and of its
 * read-back input; under the panel the latency time of the read-back inputs.
 *
 * Widgets carry their terminal (and row) in their object name ("m_pCboDrvGrp3_2" is row 2 of
 * X533); the slots find what an edit is about from the name.
 *
 * Values are addressed by form value kinds (updateForm, getData, setData, listed in
 * kvsudbsirk27xoutputskinds.h) with a terminal and a row index.
 *
 * The inputs stay locked outside setup mode and in diagnosis mode; the form's own widget
 * writes are guarded by m_bUpdating so that only the operator's edits reach the logic. The
 * controller is created by the form and outlives it (destroying a controller destroys the
 * logic that all pages share).
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xOutputsForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xOutputsForm)

public:
    static constexpr int kTerminalCount = 4;
    static constexpr int kRowCount = 6;

    KvSuDbSIRk27xOutputsForm(QWidget *pParent = nullptr, const QString &rqsName = QString(),
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvSuDbSIRk27xOutputsForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;
    void updateForm(int eValTyp, int nTerminalIndex, int index) override;

    // Layout (called once from formInitialized).
    void DrawTerminal(short nTerminalIdx, const QString &rqsClip);
    void initWidgetsPos();
    void initWidgetsText();
    void setTerminalText(short nTerminalIdx, const QString &rqsName);
    void connectData();
    void disconnectData();

    // Data.
    void initWidgetsValue();
    void setTerminalValue(short nTerminalIdx, const QString &rqsName);
    /// One value as display text; "#" when it could not be read.
    void getData(int eValTyp, QString &rqsValue, int nTerminalIndex, int index);
    /// One list and its selection; the single entry "#" with index 0 when it could not be read.
    void getData(int eValTyp, QStringList &rqslList, int &rnIndex, int nTerminalIndex, int index);
    /// Writes one value; @p rText becomes "#" when the controller refuses.
    void setData(int eValTyp, QString &rText, int iTerminal, int index);
    void setCboText(int eValTyp, KvGfwComboBox *pCbo, int nTerminalIndex, int iPos);
    /// Locks (true) or unlocks the inputs; unlocking moves the focus to the first drive group.
    void formObjectsState(bool bLock);

    void getToolTipInfo(QWidget *pWidget, QRect &rRect, QString &rqsText, QPixmap *&rpPixmap, int nReason,
                        bool &rbFlag, const QPoint &rPoint) override;

    /// The combo of kind @p eValTyp (kDrvGrp, kFkt or kTestMode of the outputs kinds) of a terminal and row.
    KvGfwComboBox *combo(int eValTyp, int nTerminalIdx, int nRow) const;
    KvSvgWidget *picture(int nTerminalIdx) const;
    KvGfwScrollArea *scrollArea() const { return m_pScrollArea; }
    QWidget *panel() const { return m_pPanel; }

public slots:
    void formInitialized() override;
    void onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled) override;
    void onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled) override;
    void onLanguageChanged(const QString &rszLanguage) override;
    void resolutionChanged(const QSize &size) override;
    QWidget *getFocusWidgetOnFormActivate(QWidget *pParent) override;
    QWidget *getFocusWidgetOnFormActivate();
    void slotGotFocus(QWidget *pWidget);
    void slotEdiValueChanged(QWidget *pWidget);
    void slotCboIdxChanged(int index, const QWidget *pWidget);
    void slotCboIdxHighlighted(int nIndex, const QWidget *pWidget);
    void slotChkStateChanged(int state);

protected:
    bool event(QEvent *pEvent) override;
    bool eventFilter(QObject *pObject, QEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

public:
    /// True while the inputs are locked (outside setup mode, diagnosis mode).
    bool isInputLocked() const { return m_bInputLocked; }

private:
    friend struct KvSuDbSIRk27xOutputsFormTestAccess;

    // The page's widgets, as the host's widget tree shows them; the per-terminal ones are null
    // until formInitialized.
    KvSuDbSIRk27xOutputsCtrl *m_pOutputsCtrl = nullptr;
    QWidget *m_pPanel = nullptr;
    KvGfwScrollArea *m_pScrollArea = nullptr;
    QGridLayout *gridLayout_Panel = nullptr;
    QGridLayout *gridLayout_Form = nullptr;
    KvGfwGroupBox *m_pGroupBox[kTerminalCount] = {};
    KvGfwLabel *m_pLblLatencyDi = nullptr;
    KvGfwLabel *m_pLblLatencyUnit = nullptr;
    KvGfwLineEdit *m_pEdiLatencyTime = nullptr;
    QWidget *m_pLatencyRow = nullptr;
    KvGfwLabel *m_pFkt[kTerminalCount] = {};
    KvGfwLabel *m_pFDo[kTerminalCount] = {};
    KvGfwLabel *m_pDrvGrp[kTerminalCount] = {};
    // per terminal its six rows, named m_pCboDrvGrp1_t to m_pCboDrvGrp6_t (m_pCboFkt1_t ...)
    KvGfwComboBox *m_pCboDrvGrp[kTerminalCount][kRowCount] = {};
    KvGfwComboBox *m_pCboFkt[kTerminalCount][kRowCount] = {};
    KvGfwComboBox *m_pCboTestmode[kTerminalCount] = {};
    KvGfwCheckBox *m_pCheckBox[kTerminalCount] = {};
    KvSvgWidget *m_pSvgTerminal[kTerminalCount] = {};
    KvSvgWidget *m_pSvgLedBlue[kTerminalCount] = {};
    KvSvgWidget *m_pSvgLedGrey[kTerminalCount] = {};
    KvSvgTerminal *m_pTerminal[kTerminalCount] = {};
    KvSvgTerminalHaeder *m_pTerminalHaeder[kTerminalCount] = {};
    QSize m_lastShownSize = QSize(0, 0);

    // Set while the form writes its own widgets, so that only the operator's edits reach the logic.
    bool m_bUpdating = false;
    bool m_bInputLocked = true;
    /// Row and kind of a combo's object name: kDrvGrp, kFkt or kTestMode; -1 none.
    static int comboKindOfName(const QString &rqsName, int &rnRow, int &rnTerminal);
    /// The combos of the page: per terminal six drive groups, six functions, the test mode.
    QList<KvGfwComboBox *> combos() const;
    /// True with @p rpCbo set when @p pWidget is one of the page's combo boxes.
    bool isOwnCombo(const QWidget *pWidget, KvGfwComboBox *&rpCbo) const;
    /// The key scrolling of the locked page (not with Shift, Control and Keypad at once).
    void scrollLocked(const QKeyEvent *pKey);
    /// The latency row at most 300 wide at the normal font, its texts and 0000.00 whole.
    void fitLatencyRow();
    void showLed(KvSvgWidget *pLed, int eValTyp, int nTerminalIdx);
    /// Makes or undoes the page's connections, in one order for both (connectData, disconnectData).
    void wireData(bool bConnect);

    // The steps of the constructor: the form's grid, the latency row under it, the scrolled panel.
    void buildFormGrid();
    void buildLatencyRow();
    void buildPanel();
    // The steps of DrawTerminal, in the order the widgets are built (widget paths count on it).
    void drawStrip(KvSvgWidget *pSvg, int nTerminalIdx, const QString &rqsClip);
    void drawLeds(KvSvgWidget *pSvg, int nTerminalIdx);
    KvGfwComboBox *newRowCombo(KvSvgWidget *pSvg, int nTerminalIdx, const char *pszName, bool bListLeft);
    void drawDrvGrpColumn(KvSvgWidget *pSvg, int nTerminalIdx);
    void drawFktColumn(KvSvgWidget *pSvg, int nTerminalIdx);
    void drawTestRow(KvSvgWidget *pSvg, int nTerminalIdx);
    void drawCaptions(KvSvgWidget *pSvg, int nTerminalIdx);
    // The redraws of updateForm: one value of a terminal (row lists, test mode and state, LEDs),
    // its strip, and the page's own values.
    void updateTerminalValue(int eValTyp, int nTerminalIdx, int index);
    void updateStrip(int eValTyp, int nTerminalIdx, int index);
    void showTestState(int nTerminalIdx);
    void showModuleHeader();
    void showLatencyTime();
    void showLatencyUnit();
};
