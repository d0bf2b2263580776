#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"
#include "../../base/kvsudbsirk27xbasectrl.h"

#include <QPointer>
#include <QStringList>

class KvSuDbSIRk27xDrvgrpForm;

/**
 * Controller of the drive-group page: reads and writes the settings of the current drive group
 * (the F-DI that selects each of the eleven safety functions, the eight state signals fed to the
 * module), steps between drive groups and turns every value update into a redraw of the whole
 * page.
 *
 * Every operation returns 1 when the logic accepted or delivered, 0 when it refused. Function
 * indices run from 0 (STO) to 10 (SLP choice), signal indices from 0 (power removed) to 7 (SLP
 * active); an index outside its range is refused without reading or writing anything, since it
 * would address another row's value number.
 *
 * The form creates the controller and never deletes it.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xDrvgrpCtrl : public KvSuDbSIRk27xBaseCtrl
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xDrvgrpCtrl)

public:
    KvSuDbSIRk27xDrvgrpCtrl();
    ~KvSuDbSIRk27xDrvgrpCtrl() override;

    long Init(KvSuDbSIRk27xBaseForm *pForm) override;
    void SetFormIsActive(bool bAktiv) override;
    /// Command 24: load the drive-group page.
    long SetLoadFormData() override;
    KvSuDbSIRk27xBaseForm *GetForm() override;
    /// 4: the drive-group page as source of the parameter list.
    long GetParamListType() override;

    /// Index of the current drive group (value 6).
    long GetCurrDrvGrpIdx(short &r_nDrvGrpIdx);
    /**
     * The F-DI choice of function @p nFktIdx: the list is replaced by the logic's texts (also by
     * an empty list); the selected index is read only when the list was delivered, otherwise it
     * keeps the caller's value. Returns the result of the last read made.
     */
    long GetDrvgrpFdiList(QStringList &r_qslCboList, short &r_nListIdx, short nFktIdx);
    /// Whether state signal @p nSigIdx is fed to the module.
    long GetSelSignal(bool &r_bSelSignal, short nSigIdx);

    /// Selects entry @p nListIdx of the F-DI choice of function @p nFktIdx.
    long SetDrvgrpFdiListIdx(short nListIdx, short nFktIdx);
    /// Feeds state signal @p nFktIdx to the module (true) or not (false).
    long SetSelSignal(bool bSelSignal, short nFktIdx);

    /// Commands 3 and 4; the redraw follows the logic's value updates.
    long SetNextDrvGrp();
    long SetPrevDrvGrp();

    /// Number of safety functions (rows of the F-DI table).
    static constexpr short kFunctionCount = 11;
    /// Number of state signals (rows of the signal table).
    static constexpr short kSignalCount = 8;

public slots:
    void onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus) override;
    void onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                    enProgressStatus enStatus) override;
    void onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType) override;
    /// Every number redraws the whole page.
    void onUpdateValue(enValTypeEnum eValType) override;

private:
    // Guarded: the controller outlives its form.
    QPointer<KvSuDbSIRk27xBaseForm> m_pForm;
};
