#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbasectrl.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class KvSuDbSIRk27xOutputsForm;

/**
 * Controller of the outputs page: reads the assignment rows, test modes, LEDs and the read-back
 * latency of the four output terminals (X523, X525, X533, X535 = F-DO 0 to 3) from the logic,
 * writes the operator's edits back, loads the page (command 23) and turns the logic's value
 * updates into redraws of single widgets of its form. It keeps none of the values itself.
 *
 * Terminal indexes are 0 to 3, row indexes 0 to 5. An index outside these ranges would address
 * the value numbers of another terminal or row: such a call is refused (0) and reads nothing.
 * Every operation returns 1 when the logic accepted or delivered, 0 when it refused.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xOutputsCtrl : public KvSuDbSIRk27xBaseCtrl
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xOutputsCtrl)

public:
    KvSuDbSIRk27xOutputsCtrl();
    ~KvSuDbSIRk27xOutputsCtrl() override;

    long Init(KvSuDbSIRk27xBaseForm *pForm) override;
    void SetFormIsActive(bool bAktiv) override;
    long SetLoadFormData() override;
    KvSuDbSIRk27xBaseForm *GetForm() override;
    long GetParamListType() override;

    // List reads: the list is replaced by the logic's entries (empty when refused); the index is
    // read only when the list was delivered and is left as it was when its read fails.
    /// Drive-group choice of a row; the index is the list position (0 no assignment, 1 drive
    /// group 0 with a function, n + 1 drive group n).
    long GetOutputsDrvGrpList(QStringList &r_qslDrvGrp, short &r_nListIdx, short nTerminalIdx, short nDrvGrpIdx);
    /// Function choice of a row.
    long GetDriveGroupCboList(QStringList &r_qslFkt, short &r_nListIdx, short nTerminalIdx, short nDrvGrpIdx);
    long GetTestModeList(QStringList &r_qslTestMode, short &r_nListIdx, short nTerminalIdx);

    // Scalar reads: the out value is left as it was when the read fails.
    long GetTestModeState(bool &r_bTestmode, short nTerminalIdx);
    long GetLedStateFdo(short &r_nLedState, short nTerminalIdx);
    long GetLedStateDi(short &r_nLedState, short nTerminalIdx);
    long GetWaitTimeDi(QString &r_qsTime);
    long GetUnitWaitTimeDi(QString &r_qsTimeUnit);

    // Writes.
    long SetOutputsDrvGrpListIdx(short nListIdx, short nTerminalIdx, short nDrvGrpIdx);
    long SetOutputsFktListIdx(short nListIdx, short nTerminalIdx, short nDrvGrpIdx);
    long SetTestModeListIdx(short nListIdx, short nTerminalIdx);
    long SetTestModeState(bool bTestmode, short nTerminalIdx);
    /// The logic has no value that takes the latency time (it is only read): refused, nothing written.
    long SetWaitTimeDi(const QString &rqsTime);

    static constexpr short kTerminalCount = KvSuDbSIRk27xOutRows::kTerminals;
    static constexpr short kRowCount = KvSuDbSIRk27xOutRows::kRows;

public slots:
    void onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus) override;
    void onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                    enProgressStatus enStatus) override;
    void onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType) override;
    /// Drive-group and function numbers of a row and the LEDs redraw their widget; every other
    /// number the whole page.
    void onUpdateValue(enValTypeEnum eValType) override;

private:
    long readList(int nValType, QStringList &r_qslList);
    long readShort(int nValType, short &r_nValue, QString &r_qsRaw);
    /// Writes list position @p nListIdx to part @p nPart of a row; @p rnNumber is the value number
    /// written, 0 for a row the page does not have (nothing is written then).
    long writeRowIndex(int nPart, short nListIdx, short nTerminalIdx, short nDrvGrpIdx, int &rnNumber);

    // Guarded: the controller outlives its form.
    QPointer<KvSuDbSIRk27xBaseForm> m_pForm;
};
