#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"
#include "../../base/kvsudbsirk27xbaseform.h"

#include <QString>
#include <QStringList>

class KvGfwCheckBox;
class KvGfwComboBox;
class KvGfwLabel;
class KvSvgTable;
class KvSvgWidget;
class KvSuDbSIRk27xDrvgrpCtrl;

/**
 * The drive-group page: the settings of the current drive group on the drive-group picture.
 *
 * Two tables sit on the picture: the F-DI table assigns an F-DI (combo box "m_pCboSelFdi" + row)
 * to each of the eleven safety functions, the signal table feeds each of the eight state signals
 * to the module (check box "m_pChkSelSignal" + row). The softkeys "DrvGrpNext" and "DrvGrpPrev"
 * step through the drive groups; the page redraws from the logic's updates.
 *
 * Values are addressed by form value kinds (updateForm, getData, setData, listed in
 * kvsudbsirk27xdrvgrpkinds.h) with a table (0 F-DI table, 1 signal table) and a row.
 *
 * The widgets are built in formInitialized; the inputs stay locked outside setup mode and in
 * diagnosis mode. The form's own widget writes are guarded by m_bUpdating so that only the
 * operator's edits reach the logic. The form creates its controller and leaves it alive.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xDrvgrpForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xDrvgrpForm)

public:
    KvSuDbSIRk27xDrvgrpForm(QWidget *pParent = nullptr, const QString &rqsName = QString(),
                            Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvSuDbSIRk27xDrvgrpForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;
    void updateForm(int eValTyp, int iTable, int index) override;

    // Layout (called once from formInitialized).
    void initWidgetsPos();
    void DrawTable(int nTable);
    void initWidgetsText();
    void connectData();
    void disconnectData();

    // Data.
    void initWidgetsValue();
    /// One value as display text ("#" when it could not be read); without a controller untouched.
    void getData(int eValTyp, QString &rqsValue, int iTable, int index);
    /// One F-DI choice and its selection; the single entry "#" with index 0 when it could not be read.
    void getData(int eValTyp, QStringList &rqslList, short &rnIndex, int iTable, int index);
    void setCboText(int eValTyp, KvGfwComboBox *pCbo, int iTable, int index);
    /// Writes one value; @p rqsValue becomes "#" when the controller refuses or the kind has no write.
    void setData(int eValTyp, QString &rqsValue, int iTable, int index);
    /// Locks (true) or unlocks the inputs; unlocking moves the focus to the first combo box.
    void formObjectsState(bool bLock);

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
    void slotCboIdxHighlighted(int index, const QWidget *pWidget);
    void slotChkStateChanged(int state);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

public:
    static constexpr int kFdiRows = 11;
    static constexpr int kSignalRows = 8;

    /// True while the inputs are locked (outside setup mode, diagnosis mode).
    bool isInputLocked() const { return m_bInputLocked; }

private:
    // The page's widgets, as the host's widget tree shows them; null until formInitialized.
    KvSuDbSIRk27xDrvgrpCtrl *m_pDrvgrpCtrl = nullptr;
    KvSvgWidget *m_pSvgDrvGrp = nullptr;
    KvSvgTable *m_pTabFdi = nullptr;
    KvSvgTable *m_pTabSignal = nullptr;
    KvGfwComboBox *m_pCboSelFdi[kFdiRows] = {};
    KvGfwCheckBox *m_pChkSelSignal[kSignalRows] = {};
    KvGfwLabel *m_pLblFkt[kFdiRows] = {};
    KvGfwLabel *m_pLblSignal[kSignalRows] = {};
    KvGfwLabel *m_pLblFdiHeading = nullptr;
    KvGfwLabel *m_pLblFktHeading = nullptr;
    KvGfwLabel *m_pLblSigAuswahl = nullptr;
    KvGfwLabel *m_pLblInterface = nullptr;
    KvGfwLabel *m_pLblState = nullptr;

    // Set while the form writes its own widgets, so that only the operator's edits reach the logic.
    bool m_bUpdating = false;
    bool m_bInputLocked = true;
    /// The title with the number of the current drive group in place of its "%1".
    QString titleText();
    /// Row of an own combo box / check box from its object name; -1 for any other widget.
    int fdiRowOf(const QWidget *pWidget) const;
    int signalRowOf(const QObject *pObject) const;
    /// Keeps the state heading's lines within the arrow of marker lab3.
    void fitStateLabel();
    /// Makes or undoes the page's connections, in one order for both (connectData, disconnectData).
    void wireData(bool bConnect);

    double m_dStateRight = 0;
    /// The state heading's whole text; the label shows it fitted to its lines.
    QString m_qsStateText;
    /// The caption's title text with its "%1" for the drive-group number, read once per language.
    QString m_qsTitleText;
};
