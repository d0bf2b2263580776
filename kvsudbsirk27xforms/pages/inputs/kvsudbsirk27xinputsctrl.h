#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbasectrl.h"

#include <QPointer>
#include <QString>
#include <QStringList>

/**
 * Controller of the inputs page: reads the input mode, negation sign, test flag and LED state of
 * the ten fail-safe inputs from the logic, writes the operator's mode and test-flag edits back,
 * loads the page (command 22) and turns the logic's value updates into redraws of one LED, one
 * negation sign or the whole page. It keeps none of the values itself.
 *
 * An input is addressed by its terminal (0 X521, 1 X522, 2 X531, 3 X532) and its channel on that
 * terminal (0 and 1 on X521 and X531, 0 to 2 on X522 and X532). A terminal or channel outside
 * these is refused (result 0, nothing read or written): it would address another input's values.
 *
 * Every operation returns 1 when the logic accepted or delivered, 0 when it refused.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xInputsCtrl : public KvSuDbSIRk27xBaseCtrl
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xInputsCtrl)

public:
    KvSuDbSIRk27xInputsCtrl();
    ~KvSuDbSIRk27xInputsCtrl() override;

    long Init(KvSuDbSIRk27xBaseForm *pForm) override;
    void SetFormIsActive(bool bAktiv) override;
    long SetLoadFormData() override;
    KvSuDbSIRk27xBaseForm *GetForm() override;
    long GetParamListType() override;

    /// Number of terminals and the number of channels of terminal @p nTerminalIdx (0 when unknown).
    static constexpr short kTerminalCount = 4;
    static short channelCount(short nTerminalIdx);
    /// The F-DI number (0 to 9) of a channel, -1 for a terminal or channel that does not exist.
    static short fdiNumber(short nTerminalIdx, short nFdiIdx);

    /// The mode choices (replacing the list) and the selected entry; the result is that of the
    /// index read, which runs even when the list read fails.
    long GetInputValDigitalInputsModeList(QStringList &r_qslCboList, short &r_nListIdx, short nTerminalIdx,
                                          short nFdiIdx);
    long GetShowNegationSign(bool &r_bShowSign, short nTerminalIdx, short nFdiIdx);
    /// The out flag is false unless the logic says otherwise.
    long GetInputValFDiEnableForTest(bool &r_bInputValFDiEnableForTest, short nTerminalIdx, short nFdiIdx);
    /// The LED state, 0 to 8 as the logic reports it.
    long GetInputValDigitalInputsStatus(short &r_nStatus, short nTerminalIdx, short nFdiIdx);

    long SetInputValDigitalInputsModeIdx(short nListIdx, short nTerminalIdx, short nFdiIdx);
    long SetInputValFDiEnableForTest(bool bEnable, short nTerminalIdx, short nFdiIdx);

public slots:
    void onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus) override;
    void onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                    enProgressStatus enStatus) override;
    void onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                  enDialogType eDiaType) override;
    /// Negation signs and LED states redraw their one widget (kinds 27 to 29, 24 to 26); every
    /// other number the whole page.
    void onUpdateValue(enValTypeEnum eValType) override;

private:
    // Guarded: the controller outlives its form.
    QPointer<KvSuDbSIRk27xBaseForm> m_pForm;
};
