#pragma once

class QKeyEvent;

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#include <QSize>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QGridLayout;
QT_END_NAMESPACE
class KvGfwCheckBox;
class KvGfwComboBox;
class KvGfwGroupBox;
class KvGfwLabel;
class KvGfwScrollArea;
class KvSvgTerminal;
class KvSvgTerminalHaeder;
class KvSvgWidget;
class KvSuDbSIRk27xInputsCtrl;

/**
 * The inputs page: the ten fail-safe inputs on the pictures of their four terminals X521, X522,
 * X531 and X532 (terminal index 0 to 3), one group box per terminal in a scrolled panel. Each
 * channel (0 and 1 on X521 and X531, 0 to 2 on X522 and X532) has its input-mode combo box, its
 * test check box, its status LED and its negation sign; the third-row pointers of X521 and X531
 * stay null.
 *
 * Values are addressed by form value kinds (updateForm, getData, setData, listed in
 * kvsudbsirk27xinputskinds.h), with the terminal index and, for the per-channel kinds, the
 * channel (kind = first kind of the group + channel).
 *
 * The widgets are built in formInitialized; the inputs stay locked outside setup mode and in
 * diagnosis mode. The form's own widget writes are guarded by m_bUpdating so that only the
 * operator's edits reach the logic. The controller outlives the form.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xInputsForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xInputsForm)

public:
    static constexpr int kTerminals = 4;

    KvSuDbSIRk27xInputsForm(QWidget *pParent = nullptr, const QString &rqsName = QString(),
                            Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvSuDbSIRk27xInputsForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;
    void updateForm(int eValTyp, int iTerminal, int index) override;

    // Layout (called once from formInitialized).
    void DrawTerminal(short nTerminal, const QString &rqsClip);
    void initWidgetsPos();
    void initWidgetsText();
    void setTerminalText(short nTerminal, const QString &rqsName);
    void connectData();
    void disconnectData();

    // Data.
    void initWidgetsValue();
    void setTerminalValue(short nTerminal, const QString &rqsName);
    /// One value as display text; "#" when it could not be read; unchanged without a controller.
    void getData(int eValTyp, QString &rqsValue, int iTerminal, int index);
    /// One mode list and its selection; the single entry "#" with index 0 when it could not be read.
    void getData(int eValTyp, QStringList &rqslList, int &rnIndex, int iTerminal, int index);
    void setCboText(int eValTyp, KvGfwComboBox *pCbo, int nTerminalIndex, int iPos);
    /// Writes one value; @p rqsValue becomes "#" when the controller refuses.
    void setData(int eValTyp, QString &rqsValue, int iTerminal, int index);
    /// Locks (true) or unlocks the inputs; unlocking moves the focus to the first mode combo box.
    void formObjectsState(bool bLock);
    /// The terminal selection of the softkey "SelConnector": focuses the chosen input's combo box.
    void getTerminalSelect();

    void getToolTipInfo(QWidget *pWidget, QRect &rRect, QString &rqsText, QPixmap *&rpPixmap, int nReason,
                        bool &rbFlag, const QPoint &rPoint) override;

public slots:
    void formInitialized() override;
    void onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled) override;
    void onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled) override;
    void onLanguageChanged(const QString &rszLanguage) override;
    void resolutionChanged(const QSize &size) override;
    QWidget *getFocusWidgetOnFormActivate(QWidget *pParent) override;
    QWidget *getFocusWidgetOnFormActivate();
    void slotGotFocus(QWidget *pWidget);
    void slotCboIdxChanged(int index, const QWidget *pWidget);
    void slotCboIdxHighlighted(int nIndex, const QWidget *pWidget);
    void slotChkStateChanged(int state);

protected:
    bool event(QEvent *pEvent) override;
    bool eventFilter(QObject *pObject, QEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

public:
    // Per-channel access to the page's widgets (null for a channel the terminal lacks).
    KvGfwComboBox *combo(int nTerminal, int nChannel) const;
    KvGfwCheckBox *checkBox(int nTerminal, int nChannel) const;
    KvSvgWidget *led(int nTerminal, int nChannel) const;
    KvSvgWidget *notSign(int nTerminal, int nChannel) const;
    KvGfwLabel *openerLabel(int nTerminal, int nChannel) const;
    KvGfwLabel *fdiLabel(int nTerminal, int nChannel) const;

    /// True while the inputs are locked (outside setup mode, diagnosis mode).
    bool isInputLocked() const { return m_bInputLocked; }

private:
    // The scrolled area and the clip strips have no object name; tests reach them through this accessor.
    friend struct KvSuDbSIRk27xInputsFormTestAccess;

    // The page's widgets, as the host's widget tree shows them; null until built.
    KvSuDbSIRk27xInputsCtrl *m_pCtrl = nullptr;
    QGridLayout *gridLayout_Form = nullptr;
    QGridLayout *gridLayout_Panel = nullptr;
    QWidget *m_pPanel = nullptr;
    KvGfwScrollArea *m_pScrollArea = nullptr;
    KvGfwGroupBox *m_pGroupBox[kTerminals] = {};
    KvGfwLabel *m_pLblOpener0[kTerminals] = {};
    KvGfwLabel *m_pLblFDi0[kTerminals] = {};
    KvGfwLabel *m_pLblOpener1[kTerminals] = {};
    KvGfwLabel *m_pLblFDi1[kTerminals] = {};
    KvGfwLabel *m_pLblOpener2[kTerminals] = {};
    KvGfwLabel *m_pLblFDi2[kTerminals] = {};
    KvGfwComboBox *m_pCboFDi0[kTerminals] = {};
    KvGfwComboBox *m_pCboFDi1[kTerminals] = {};
    KvGfwComboBox *m_pCboFDi2[kTerminals] = {};
    KvGfwCheckBox *m_pChkFDi0[kTerminals] = {};
    KvGfwCheckBox *m_pChkFDi1[kTerminals] = {};
    KvGfwCheckBox *m_pChkFDi2[kTerminals] = {};
    KvSvgWidget *m_pSvgLed0[kTerminals] = {};
    KvSvgWidget *m_pSvgLed1[kTerminals] = {};
    KvSvgWidget *m_pSvgLed2[kTerminals] = {};
    KvSvgWidget *m_pSvg1Not[kTerminals] = {};
    KvSvgWidget *m_pSvg2Not[kTerminals] = {};
    KvSvgWidget *m_pSvg3Not[kTerminals] = {};
    KvSvgWidget *m_pSvgTerminal[kTerminals] = {};
    KvSvgTerminal *m_pTerminal[kTerminals] = {};
    KvSvgTerminalHaeder *m_pTerminalHaeder[kTerminals] = {};
    QSize m_lastShownSize = QSize(0, 0);

    // Set while the form writes its own widgets, so that only the operator's edits reach the logic.
    bool m_bUpdating = false;
    bool m_bInputLocked = true;
    // The steps of DrawTerminal, for terminal t on its picture.
    void drawClipStrip(int t, KvSvgWidget *pSvg, const QString &rqsClip);
    void placeNegationSigns(int t, KvSvgWidget *pSvg);
    void placeLeds(int t, KvSvgWidget *pSvg);
    void placeModeCombos(int t, KvSvgWidget *pSvg);
    void placeTestChecks(int t, KvSvgWidget *pSvg);
    void placeModeCaptions(int t, KvSvgWidget *pSvg);
    void placeFdiNumbers(int t, KvSvgWidget *pSvg);

    /// Channels of terminal @p nTerminal (2 or 3; 0 for an unknown terminal).
    static int channels(int nTerminal);
    /// The terminal index that follows @p pszPrefix in the object name @p rqsName; false when none.
    static bool terminalOfName(const QString &rqsName, const char *pszPrefix, int &rnTerminal);
    void connectTerminal(int nTerminal, bool bConnect);
    bool isOwnCombo(const KvGfwComboBox *pCbo) const;
    /// Redraws the widget of one kind, the one path of a single redraw and of the whole page;
    /// false for a kind that names no widget (the whole page).
    bool showValue(int eValTyp, int iTerminal, int index);
    /// The caption of channel @p k's contact: NC, or NO in the single-channel mode NO.
    void showContactKind(int t, int k);
    /// The clip or signal text of a terminal strip or header.
    void showTerminalText(int eValTyp, int iTerminal, int index);
    /// The key rule of the locked page: the cursor and page keys scroll the panel.
    void scrollLocked(const QKeyEvent *pKey);
};
