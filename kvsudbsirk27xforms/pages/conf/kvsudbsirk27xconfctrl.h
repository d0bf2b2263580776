#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"
#include "../../base/kvsudbsirk27xbasectrl.h"

#include <QPointer>
#include <QString>
#include <QStringList>

/**
 * Controller of the configuration page: reads the module's general safety settings from the
 * logic, writes the operator's edits back, loads the page (command 21) and turns the logic's
 * value updates into redraws of its form. It keeps none of the values itself.
 *
 * Every operation returns 1 when the logic accepted or delivered, 0 when it refused. Drive-object
 * and drive-group rows are numbered 0 to 5.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xConfCtrl : public KvSuDbSIRk27xBaseCtrl
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xConfCtrl)

public:
    /// Clears the shared logic pointer so that the following Init creates a fresh instance.
    KvSuDbSIRk27xConfCtrl();
    /// Deletes the shared logic instance.
    ~KvSuDbSIRk27xConfCtrl() override;

    long Init(KvSuDbSIRk27xBaseForm *pForm) override;
    void SetFormIsActive(bool bAktiv) override;
    long SetLoadFormData() override;
    KvSuDbSIRk27xBaseForm *GetForm() override;
    long GetParamListType() override;

    // Text reads: the out text is filled even when the logic refuses.
    long GetSafetySampleTime(QString &r_qsTime);
    long GetSafetySampleTimeUnit(QString &r_qsUnit);
    long GetDisTime(QString &r_qsTime);
    long GetDisTimeUnit(QString &r_qsUnit);
    long GetTestDynaTime(QString &r_qsTime);
    long GetTestDynaTimeUnit(QString &r_qsUnit);
    long GetDynaBico(QString &r_qsBico);
    long GetFDiInputFilterTime(QString &r_qsTime);
    long GetFDiInputFilterTimeUnit(QString &r_qsUnit);
    long GetAutoTestStop(QString &r_qsTestStop);
    /// The LED state (0 to 8) as decimal text.
    long GetDynaLedState(QString &r_qsDynaLedState);

    // List reads: the list is replaced by the logic's entries; the index is read only when the
    // list was delivered, otherwise it keeps the caller's value.
    long GetSafetyAlarmCboList(QStringList &r_qslCboList, short &r_nListIdx);
    long GetConfValRetractLogicCboList(QStringList &r_qslCboList, short &r_nListIdx);
    long GetDriveObjCboList(QStringList &r_qslCboList, short &r_nListIdx, short nCboNr);
    long GetDriveGroupCboList(QStringList &r_qslCboList, short &r_nListIdx, short nCboNr);

    // Writes.
    long SetSafetySampleTime(const QString &rqsTime);
    long SetDisTime(const QString &rqsTime);
    long SetTestDynaTime(const QString &rqsTime);
    long SetDynaBico(const QString &rqsBico);
    long SetFDiInputFilterTime(const QString &rqsTime);
    long SetSafetyAlarmCboIdx(short nListIdx);
    long SetConfValRetractLogicCboIdx(short nListIdx);
    long SetDriveObjCboIdx(short nListIdx, short nCboNr);
    long SetDriveGroupCboIdx(short nListIdx, short nCboNr);
    long SetAutoTestStop(bool bTestStop);

    /// Number of drive-object / drive-group rows.
    static constexpr short kRowCount = KvSuDbSIRk27xConfRows::kRows;

public slots:
    void onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus) override;
    void onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                    enProgressStatus enStatus) override;
    void onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType) override;
    /// 16 and 17 redraw the LED and the dynamisation source; every other number the whole page.
    void onUpdateValue(enValTypeEnum eValType) override;

private:
    long readText(enValTypeEnum eValType, QString &r_qsText);
    long readList(enValTypeEnum eValType, QStringList &r_qslList);
    long readIndex(enValTypeEnum eValType, short &r_nListIdx, QVariant &r_qvRaw);

    // Guarded: the controller may outlive its form.
    QPointer<KvSuDbSIRk27xBaseForm> m_pForm;
};
