#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"
#include "../../base/kvsudbsirk27xbaseform.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QFrame;
class QGridLayout;
class QSpacerItem;
QT_END_NAMESPACE
class KvGfwCheckBox;
class KvGfwComboBox;
class KvGfwLabel;
class KvGfwLineEdit;
class KvSvgWidget;
class KvSuDbSIRk27xConfCtrl;

/**
 * The configuration page: the module's general safety settings on the configuration picture.
 *
 * Four bands between the picture's separator lines carry, from top to bottom: six rows of
 * drive object and drive group; discrepancy, sample and input filter time; the F-DI selection
 * settings (alarm acknowledgement and retract logic); the dynamisation source with its LED and
 * the test-dynamisation time. The automatic test stop sits below the last band.
 *
 * Values are addressed by form value kinds (updateForm, getData, setData), listed in
 * kvsudbsirk27xconfkinds.h.
 *
 * The widgets are built in formInitialized; the inputs stay locked outside setup mode and in
 * diagnosis mode. The form's own widget writes are guarded by m_bUpdating so that only the
 * operator's edits reach the logic.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xConfForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xConfForm)

public:
    KvSuDbSIRk27xConfForm(QWidget *pParent = nullptr, const QString &rqsName = QString(),
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvSuDbSIRk27xConfForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;
    void updateForm(int eValTyp, int iWindex, int index) override;

    // Layout (called once from formInitialized).
    void initWidgetsPos();
    void initWidgetsText();
    void connectData();
    void disconnectData();
    /// The widget connections that connectData makes and disconnectData undoes, each traced.
    void wireData(bool bConnect);
    void connectToolTip();
    void disconnectToolTip();

    // Data.
    void initWidgetsValue();
    /// One value as display text; "#" when it could not be read.
    void getData(int eValTyp, QString &rqsValue);
    /// One list and its selection; the single entry "#" with index 0 when it could not be read.
    void getData(int eValTyp, QStringList &rqslList, short &rnIndex, int iWindex, int index);
    void setCboText(int eValTyp, KvGfwComboBox *pCbo, int iWindex, int iPos);
    /// Writes one value; @p rqsValue becomes "#" when the controller refuses.
    void setData(int eValTyp, QString &rqsValue, int iWindex, int index);
    /// Locks (true) or unlocks the inputs; unlocking moves the focus to the first drive object.
    void formObjectsState(bool bLock);
    /// True while the inputs are locked (outside setup mode, diagnosis mode).
    bool isInputLocked() const { return m_bInputLocked; }

    // Dynamisation source.
    int startConfDynaBicoEdit();
    int startBicoEditor(unsigned long ulTmHdl, long lParamNr, long lIndex, unsigned long ulCurrSource,
                        QString &rqsText, unsigned long &rulSource, bool bFlag);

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
    void slotEdiValueChanged(QWidget *pWidget);
    void slotCboIdxChanged(int index, const QWidget *pWidget);
    void slotCboIdxHighlighted(int nIndex, const QWidget *pWidget);
    void slotChkStateChanged(int state);
    void slotMouseDoubleClick(int nButton, const QPoint &rPoint, bool &rbIgnoreEvent, QWidget *pSource);
    void slotKeyUp(int nKey, int nButtonState, bool &rbIgnoreEvent, QWidget *pSource);

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    // Tests set the guard to stand for the form's own widget writes and reach the widgets that
    // have no object name (the first drive-object box, the times, the dynamisation source).
    friend struct KvSuDbSIRk27xConfFormTestAccess;

    // The page's widgets, as the host's widget tree shows them; null until formInitialized.
    KvSuDbSIRk27xConfCtrl *m_pConfCtrl = nullptr;
    QPixmap m_pixToolTip;
    KvSvgWidget *m_pSvgConf = nullptr;
    QFrame *fraDrvGrp = nullptr;
    QGridLayout *gridLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    KvGfwLabel *m_pLabelDrvObj = nullptr;
    KvGfwLabel *m_pLabelDrvGroup = nullptr;
    KvGfwComboBox *m_pcbDrvObj0 = nullptr;
    KvGfwComboBox *m_pcbDrvGroup0 = nullptr;
    KvGfwComboBox *m_pcbDrvObj1 = nullptr;
    KvGfwComboBox *m_pcbDrvGroup1 = nullptr;
    KvGfwComboBox *m_pcbDrvObj2 = nullptr;
    KvGfwComboBox *m_pcbDrvGroup2 = nullptr;
    KvGfwComboBox *m_pcbDrvObj3 = nullptr;
    KvGfwComboBox *m_pcbDrvGroup3 = nullptr;
    KvGfwComboBox *m_pcbDrvObj4 = nullptr;
    KvGfwComboBox *m_pcbDrvGroup4 = nullptr;
    KvGfwComboBox *m_pcbDrvObj5 = nullptr;
    KvGfwComboBox *m_pcbDrvGroup5 = nullptr;
    QFrame *fraSvgMs = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    KvSvgWidget *m_pSvgMs = nullptr;
    QFrame *fraSelFdi = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    KvGfwLabel *m_pLabelSel = nullptr;
    KvGfwLabel *m_pLabelQuit = nullptr;
    KvGfwLabel *m_pLabelLogic = nullptr;
    KvGfwComboBox *m_pcbQuitAlarm = nullptr;
    KvGfwComboBox *m_pcbRetractLogic = nullptr;
    QFrame *fraSvgBico = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    KvGfwCheckBox *m_pCheckTStop = nullptr;
    KvSvgWidget *m_pSvgBico = nullptr;
    KvGfwLabel *m_pLabelDyna = nullptr;
    KvGfwLabel *m_pLabelTCyc = nullptr;
    KvGfwLabel *m_pLabelTCycUnit = nullptr;
    KvGfwLabel *m_pLabelDisTime = nullptr;
    KvGfwLabel *m_pLabelSamTime = nullptr;
    KvGfwLabel *m_pLabelInFil = nullptr;
    KvGfwLabel *m_pLabelDisTimeUnit = nullptr;
    KvGfwLabel *m_pLabelSamTimeUnit = nullptr;
    KvGfwLabel *m_pLabelInFilUnit = nullptr;
    KvGfwLineEdit *m_pLEdTCyc = nullptr;
    KvGfwLineEdit *m_pLEdDyna = nullptr;
    KvGfwLineEdit *m_pLEdDisTime = nullptr;
    KvGfwLineEdit *m_pLEdSamTime = nullptr;
    KvGfwLineEdit *m_pLEdInFil = nullptr;
    KvSvgWidget *m_pLabelLED = nullptr;
    QWidget *m_pTCycBox = nullptr;
    QString m_qsDynaBicoFull;

    // Set while the form writes its own widgets, so that only the operator's edits reach the logic.
    bool m_bUpdating = false;
    bool m_bInputLocked = true;

    // The steps of initWidgetsPos.
    void buildDriveTableBand();
    void buildTimesBand();
    void buildFdiSelectionBand();
    void buildDynamisationBand();
    void fitBandsToLines();
    void placeTimeWidgets();
    void placeDynamisationWidgets();
    void showPlaceholders();
    void setWidgetsTabOrder();

    KvGfwComboBox *drvObjCbo(int nRow) const;
    KvGfwComboBox *drvGroupCbo(int nRow) const;
    /// Redraws the widget of one kind, the one path of a single redraw and of the whole page;
    /// false for a kind that names no widget (the whole page).
    bool showValue(int eValTyp, int iWindex, int index);
    /// Shows the text read for a kind of one edit, label, check box or the LED.
    void showText(int eValTyp, const QString &rqsText);
    /// The edit of a value kind, the label of a unit kind; null for other kinds.
    KvGfwLineEdit *valueEdit(int eValTyp) const;
    KvGfwLabel *unitLabel(int eValTyp) const;
    /// The fourteen combo boxes: drive objects 0 to 5, drive groups 0 to 5, alarm, retract logic.
    QList<KvGfwComboBox *> comboBoxes() const;
    /// The nineteen widgets with tooltips.
    QList<QWidget *> toolTipWidgets() const;
    bool isOwnCombo(const QWidget *pWidget, KvGfwComboBox *&rpCbo) const;
    /// Opens the BICO editor for the dynamisation source; read-only while the page is locked.
    bool startBicoFrom(QWidget *pSource);
};
