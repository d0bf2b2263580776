/*
 * Translates between the page's address of an input, terminal and channel, and the logic's flat
 * value numbers. Going in, a read or write turns the pair into an F-DI number with fdiNumber,
 * turns that into a value number and hands it to the base class's ReadValue or WriteValue. Coming
 * back, onUpdateValue splits a value number into a form kind and a terminal and asks the form to
 * redraw. Init must run first, because it stores the form that these redraws go to. Values read
 * are passed straight to the caller, so the form pointer is the one piece of state kept here.
 */
#include "kvsudbsirk27xinputsctrl.h"
#include "kvsudbsirk27xinputskinds.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#include <kvsudbsirk27xlogic.h>

#define KVRK27X_TRC_FILE "kvsudbsirk27xinputsctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

// The controller traces under the configuration page's class bit, except the reads of the test
// flag and of the LED state, which trace under the inputs page's bit.
constexpr int kTrcClass = KVRK27X_TRC_CONF;

namespace {
// First F-DI number of each terminal.
const short s_anFirstFdi[KvSuDbSIRk27xInputsCtrl::kTerminalCount] = {0, 2, 5, 7};
// Must agree with s_anFirstFdi: each first number is the sum of the channel counts before it, 2,
// then 2+3=5, then 5+2=7, and 7+3 gives the ten of kFdiCount.
const short s_anChannels[KvSuDbSIRk27xInputsCtrl::kTerminalCount] = {2, 3, 2, 3};
constexpr int kFdiCount = 10;
namespace Fdi = KvSuDbSIRk27xFdiModes;

// The value numbers are computed as plain integers, and C++ does not turn an int back into an enum
// without a cast.
enValTypeEnum valueOf(int nNumber)
{
    return static_cast<enValTypeEnum>(nNumber);
}

// The same number serves for reading the selected entry and for writing it, so both directions
// stay on one value.
int modeIdxNumber(short nFdi)
{
    return Fdi::number(nFdi, Fdi::kMode);
}
int modeListNumber(short nFdi)
{
    return Fdi::number(nFdi, Fdi::kModeList);
}
int negSignNumber(short nFdi)
{
    return Fdi::number(nFdi, Fdi::kNegSign);
}
// Relies on the test flags of the ten inputs having consecutive numbers in F-DI order: F-DI 7 is
// eInpValFdi0Test + 7. Callers pass 0 to 9; nothing is checked here.
int testNumber(short nFdi)
{
    return eInpValFdi0Test + nFdi;
}
// Needs consecutive numbers as well; onUpdateValue also depends on this when it tests an incoming
// number against the range from F-DI 0 to F-DI 9.
int ledNumber(short nFdi)
{
    return eInpValFdi0Led + nFdi;
}

/// Terminal and channel of F-DI @p nFdi.
void terminalOf(int nFdi, int &rnTerminal, int &rnChannel)
{
    rnTerminal = 0;
    // Searching from the last terminal down makes the first start number that is not above nFdi
    // the right one. F-DI 6 fails against 7 and passes against 5, which gives terminal 2 and,
    // below, channel 6-5=1. The number must be 0 to 9, since a larger one would end up on terminal
    // 3 with a channel that does not exist.
    for (int t = KvSuDbSIRk27xInputsCtrl::kTerminalCount - 1; t >= 0; --t) {
        if (nFdi >= s_anFirstFdi[t]) {
            rnTerminal = t;
            break;
        }
    }
    rnChannel = nFdi - s_anFirstFdi[rnTerminal];
}
} // namespace

// Leaves the controller without a form; until Init supplies one, updates from the logic redraw
// nothing.
KvSuDbSIRk27xInputsCtrl::KvSuDbSIRk27xInputsCtrl()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsCtrl::KvSuDbSIRk27xInputsCtrl() >>>>>");
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsCtrl::KvSuDbSIRk27xInputsCtrl() <<<<<");
}

KvSuDbSIRk27xInputsCtrl::~KvSuDbSIRk27xInputsCtrl()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsCtrl::~KvSuDbSIRk27xInputsCtrl() >>>>>");
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsCtrl::~KvSuDbSIRk27xInputsCtrl() <<<<<");
}

short KvSuDbSIRk27xInputsCtrl::channelCount(short nTerminalIdx)
{
    // The bounds are tested before the table is read. The 0 for an unknown terminal makes loops
    // over its channels run zero times.
    return nTerminalIdx >= 0 && nTerminalIdx < kTerminalCount ? s_anChannels[nTerminalIdx] : 0;
}

short KvSuDbSIRk27xInputsCtrl::fdiNumber(short nTerminalIdx, short nFdiIdx)
{
    // Also covers an unknown terminal: its channel count is 0, so each index fails here before
    // s_anFirstFdi is read. Terminal 2 channel 1 gives 5+1=6; terminal 0 channel 2 gives -1.
    if (nFdiIdx < 0 || nFdiIdx >= channelCount(nTerminalIdx))
        return -1;
    return static_cast<short>(s_anFirstFdi[nTerminalIdx] + nFdiIdx);
}

long KvSuDbSIRk27xInputsCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsCtrl::Init");
    // The form is kept in this class and the base gets null in its place, so GetForm is the way to
    // reach it. It is set before the base's Init, so that a call to GetForm from there would
    // already find it.
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(nullptr);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xInputsCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xInputsCtrl::SetFormIsActive bAktiv=%d", int(bAktiv));
    // The base does the work. The form calls this with true when it is shown, and with false when
    // it is hidden or destroyed.
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xInputsCtrl::SetFormIsActive");
}

long KvSuDbSIRk27xInputsCtrl::SetLoadFormData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xInputsCtrl::SetLoadFormData");
    const long lRet = SendCommand(eLoadInputs);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xInputsCtrl::SetLoadFormData lRet=0x%08lx", lRet);
    return lRet;
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xInputsCtrl::GetForm()
{
    // Becomes null by itself once the form is destroyed, so a caller has to check the result.
    return m_pForm;
}

long KvSuDbSIRk27xInputsCtrl::GetParamListType()
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xInputsCtrl::GetParamListType");
    const long lRet = eFormInputs;
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xInputsCtrl::GetParamListType lRet=0x%08lx", lRet);
    return lRet;
}

// ---- reads ------------------------------------------------------------------

long KvSuDbSIRk27xInputsCtrl::GetInputValDigitalInputsModeList(QStringList &r_qslCboList, short &r_nListIdx,
                                                               short nTerminalIdx, short nFdiIdx)
{
    KVRK27X_TRC(METHODS,
                 ">KvSuDbSIRk27xInputsCtrl::GetInputValDigitalInputsModeList nTerminalIdx=%d nFdiIdx=%d",
                 int(nTerminalIdx), int(nFdiIdx));
    const short nFdi = fdiNumber(nTerminalIdx, nFdiIdx);
    long lRet = 0;
    // An unknown address empties the list, leaves the index as the caller set it and returns 0.
    if (nFdi < 0) {
        r_qslCboList.clear();
    } else {
        QVariant qvList;
        // The result of this read is dropped on purpose, as the return value belongs to the index
        // read. A variant that is still invalid converts to an empty list, so entries from an
        // earlier call do not survive.
        ReadValue(valueOf(modeListNumber(nFdi)), qvList);
        r_qslCboList = qvList.toStringList();
        KVRK27X_TRC(METHODS, "r_qslCboList.count=%d", int(r_qslCboList.count()));
        // the selection is read whatever the list read gave
        QVariant qvIdx;
        lRet = ReadValue(valueOf(modeIdxNumber(nFdi)), qvIdx);
        // Without a logic the index keeps the caller's value. With one it is always overwritten,
        // and a variant left invalid converts to 0.
        if (logic())
            r_nListIdx = static_cast<short>(qvIdx.toInt());
    }
    KVRK27X_TRC(METHODS,
                 "<KvSuDbSIRk27xInputsCtrl::GetInputValDigitalInputsModeList r_nListIdx=%d lRet=0x%08lx",
                 int(r_nListIdx), lRet);
    return lRet;
}

long KvSuDbSIRk27xInputsCtrl::GetShowNegationSign(bool &r_bShowSign, short nTerminalIdx, short nFdiIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xInputsCtrl::GetShowNegationSign nTerminalIdx=%d nFdiIdx=%d",
                 int(nTerminalIdx), int(nFdiIdx));
    const short nFdi = fdiNumber(nTerminalIdx, nFdiIdx);
    long lRet = 0;
    // For an unknown address, or without a logic, r_bShowSign keeps what the caller put in, so the
    // caller has to initialise it.
    if (nFdi >= 0) {
        QVariant qvValue;
        lRet = ReadValue(valueOf(negSignNumber(nFdi)), qvValue);
        if (logic())
            r_bShowSign = qvValue.toBool();
    }
    KVRK27X_TRC(METHODS,
                 "<KvSuDbSIRk27xInputsCtrl::GetShowNegationSign r_bShowSign=%d lRet=0x%08lx", int(r_bShowSign), lRet);
    return lRet;
}

long KvSuDbSIRk27xInputsCtrl::GetInputValFDiEnableForTest(bool &r_bInputValFDiEnableForTest, short nTerminalIdx,
                                                          short nFdiIdx)
{
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_METHODS,
                 ">KvSuDbSIRk27xInputsCtrl::GetInputValFDiEnableForTest r_bInputValFDiEnableForTest=%d",
                 int(r_bInputValFDiEnableForTest));
    // Cleared before anything can fail, unlike the sign and LED reads, which leave the caller's
    // value alone. An unknown address therefore reads as "not in test".
    r_bInputValFDiEnableForTest = false;
    const short nFdi = fdiNumber(nTerminalIdx, nFdiIdx);
    long lRet = 0;
    QVariant qvValue;
    if (nFdi >= 0) {
        lRet = ReadValue(valueOf(testNumber(nFdi)), qvValue);
        r_bInputValFDiEnableForTest = qvValue.toBool();
    }
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_METHODS,
                  "<KvSuDbSIRk27xInputsCtrl::GetInputValFDiEnableForTest qsVal=%s lRet=0x%08lx",
                 KVRK27X_CZ(qvValue.toString()), lRet);
    return lRet;
}

long KvSuDbSIRk27xInputsCtrl::GetInputValDigitalInputsStatus(short &r_nStatus, short nTerminalIdx, short nFdiIdx)
{
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_METHODS,
                 ">KvSuDbSIRk27xInputsCtrl::GetInputValDigitalInputsStatus nTerminalIdx=%d nFdiIdx=%d", int(nTerminalIdx),
                 int(nFdiIdx));
    const short nFdi = fdiNumber(nTerminalIdx, nFdiIdx);
    long lRet = 0;
    QVariant qvValue;
    if (nFdi >= 0) {
        lRet = ReadValue(valueOf(ledNumber(nFdi)), qvValue);
        // The state is replaced whenever a logic exists, even if the read failed; the caller must
        // look at the result before using it.
        if (logic())
            r_nStatus = static_cast<short>(qvValue.toInt());
    }
    KVRK27X_TRACE(KVRK27X_TRC_INPUTS, KVRK27X_TRC_METHODS,
                 "<KvSuDbSIRk27xInputsCtrl::GetInputValDigitalInputsStatus qsVal=%s lRet=0x%08lx",
                 KVRK27X_CZ(qvValue.toString()), lRet);
    return lRet;
}

// ---- writes -----------------------------------------------------------------

long KvSuDbSIRk27xInputsCtrl::SetInputValDigitalInputsModeIdx(short nListIdx, short nTerminalIdx, short nFdiIdx)
{
    KVRK27X_TRC(METHODS,
                 ">KvSuDbSIRk27xInputsCtrl::SetInputValDigitalInputsModeIdx nListIdx=%d nTerminalIdx=%d nFdiIdx=%d",
                 int(nListIdx), int(nTerminalIdx), int(nFdiIdx));
    const short nFdi = fdiNumber(nTerminalIdx, nFdiIdx);
    // The index goes out as decimal text and is not compared with the length of the mode list
    // here. An unknown address returns 0 without reaching the logic.
    const long lRet = nFdi >= 0 ? WriteValue(valueOf(modeIdxNumber(nFdi)), QString::number(nListIdx)) : 0;
    KVRK27X_TRC(METHODS,
                 "<KvSuDbSIRk27xInputsCtrl::SetInputValDigitalInputsModeIdx lRet=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xInputsCtrl::SetInputValFDiEnableForTest(bool bEnable, short nTerminalIdx, short nFdiIdx)
{
    KVRK27X_TRC(METHODS,
                 ">KvSuDbSIRk27xInputsCtrl::SetInputValFDiEnableForTest bEnable=%d nTerminalIdx=%d nFdiIdx=%d",
                 int(bEnable), int(nTerminalIdx), int(nFdiIdx));
    const short nFdi = fdiNumber(nTerminalIdx, nFdiIdx);
    // The flag travels as the text "1" or "0"; the read side turns it back with toBool.
    const long lRet =
        nFdi >= 0
            ? WriteValue(valueOf(testNumber(nFdi)), bEnable ? QString::fromLatin1("1") : QString::fromLatin1("0"))
            : 0;
    KVRK27X_TRC(METHODS,
                 "<KvSuDbSIRk27xInputsCtrl::SetInputValFDiEnableForTest lRet=0x%08lx", lRet);
    return lRet;
}

// ---- slots ------------------------------------------------------------------

void KvSuDbSIRk27xInputsCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError,
                                        enComTypeEnum eComType, enCommandStatus eComStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xInputsCtrl::onMessage rqsText=%s lError%ld", KVRK27X_CZ(rqsText),
                 long(lError));
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xInputsCtrl::onMessage");
}

void KvSuDbSIRk27xInputsCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                                         enProgressStatus enStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xInputsCtrl::onProgress nPercent=%d strText=%s lStatus=%d",
                 nPercent, KVRK27X_CZ(strText), int(enStatus));
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xInputsCtrl::onProgress");
}

void KvSuDbSIRk27xInputsCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                                       enDialogType eDiaType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xInputsCtrl::onDialog");
    // The class name in front is needed: an unqualified call would reach this override again and
    // recurse without end.
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xInputsCtrl::onDialog");
}

void KvSuDbSIRk27xInputsCtrl::onUpdateValue(enValTypeEnum eValType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xInputsCtrl::onUpdateValue eValType=%ld", long(eValType));
    const int nNumber = int(eValType);
    using namespace KvSuDbSIRk27xInputsKinds;
    // The fallback for numbers not recognised below, such as a mode or a test flag: the whole page
    // is redrawn.
    int nKind = kWholePage;
    int nTerminal = 0;
    int nChannel = 0;
    // contains is asked first, so that fieldOf is used on a number of the mode block. Two
    // constants share the name here: Fdi::kNegSign is a field of the logic's values, the plain
    // kNegSign two lines down is the form kind. The sign of F-DI 6 becomes terminal 2, channel 1
    // and kind 27+1=28.
    if (Fdi::contains(nNumber) && Fdi::fieldOf(nNumber) == Fdi::kNegSign) {
        terminalOf(Fdi::fdiOf(nNumber), nTerminal, nChannel);
        nKind = kNegSign + nChannel;
    } else if (nNumber >= ledNumber(0) && nNumber <= ledNumber(kFdiCount - 1)) {
        // Subtracting the first LED number leaves the F-DI number. F-DI 9 gives terminal 3,
        // channel 2 and kind 24+2=26.
        terminalOf(nNumber - ledNumber(0), nTerminal, nChannel);
        nKind = kLed + nChannel;
    }
    // The form may be gone while the logic still reports. The index can stay 0, because the form
    // takes the channel of these kinds from the kind itself.
    if (m_pForm)
        m_pForm->updateForm(nKind, nTerminal, 0);
    // The base hears about each update, with or without a form, and after the redraw.
    KvSuDbSIRk27xBaseCtrl::onUpdateValue(eValType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xInputsCtrl::onUpdateValue eValTyp=%ld,iWindex=%d", long(nKind),
                 nTerminal);
}
