/*
 * Connects the configuration page to the logic: typed reads and writes become calls of ReadValue
 * and WriteValue with one value number each, and the logic's announcements come back through the
 * slots and redraw the form. Init has to hand over the form before a redraw can reach it. A read
 * goes through one of three small helpers for text, list and index, which differ in what they
 * leave in the caller's variable when nothing was delivered. Results are passed up as they come,
 * and 0 counts as a refusal. The logic instance belongs to this controller, which deletes it at
 * its end.
 */
#include "kvsudbsirk27xconfctrl.h"
#include "kvsudbsirk27xconfkinds.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#include <kvsudbsirk27xlogic.h>

// Has to be a string literal, because the trace macro joins it to the path prefix by placing the
// two literals side by side.
#define KVRK27X_TRC_FILE "kvsudbsirk27xconfctrl"
#include "../../base/kvsudbsirk27xformsuitrace.h"

// This is a bit number, not a mask; KVRK27X_TRC shifts it itself. With class bit 2 and METHODS at
// bit 17, a line gets the mask 0x4 | 0x20000 = 0x20004.
constexpr int kTrcClass = KVRK27X_TRC_CONF;

namespace {
namespace Rows = KvSuDbSIRk27xConfRows;

bool validRow(short nCboNr)
{
    // The row number is a signed short, so the lower bound is needed as well. Getters and setters
    // of the rows ask here before they compute a value number from the row.
    return nCboNr >= 0 && nCboNr < KvSuDbSIRk27xConfCtrl::kRowCount;
}
} // namespace

KvSuDbSIRk27xConfCtrl::KvSuDbSIRk27xConfCtrl()
{
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xConfCtrl::KvSuDbSIRk27xConfCtrl() >>>>>");
    // The configuration form always starts on a fresh logic instance. One that another
    // controller created before has no owner any more: it is deleted here rather than leaked
    // (deleting it also removes its connections).
    if (m_pLogic) {
        KVRK27X_TRC(INIT, "delete m_pLogic");
        delete m_pLogic;
    }
    // The pointer must not keep the deleted object's address, or the destructor would find it set
    // and delete the object a second time.
    m_pLogic = nullptr;
    KVRK27X_TRC(INIT, "KvSuDbSIRk27xConfCtrl::KvSuDbSIRk27xConfCtrl() <<<<<");
}

KvSuDbSIRk27xConfCtrl::~KvSuDbSIRk27xConfCtrl()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfCtrl::~KvSuDbSIRk27xConfCtrl() >>>>>");
    if (m_pLogic) {
        KVRK27X_TRC(INIT, "delete m_pLogic");
        delete m_pLogic;
        // The instance is shared between controllers, so a pointer left set would make the next
        // configuration controller's constructor delete the same object again.
        m_pLogic = nullptr;
    }
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfCtrl::~KvSuDbSIRk27xConfCtrl() <<<<<");
}

long KvSuDbSIRk27xConfCtrl::Init(KvSuDbSIRk27xBaseForm *pForm)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfCtrl::Init");
    // Stored before the base class initialises, so that GetForm() already gives the new form to
    // whatever runs during that call.
    m_pForm = pForm;
    const long lRet = KvSuDbSIRk27xBaseCtrl::Init(pForm);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfCtrl::Init lRet=0x%08lx", lRet);
    return lRet;
}

void KvSuDbSIRk27xConfCtrl::SetFormIsActive(bool bAktiv)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xConfCtrl::SetFormIsActive bAktiv=%d", int(bAktiv));
    KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xConfCtrl::SetFormIsActive");
}

long KvSuDbSIRk27xConfCtrl::SetLoadFormData()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xConfCtrl::SetLoadFormData");
    // Only sends the load command and returns its result. No value is read here; the page fetches
    // them one by one with the getters.
    const long lRet = SendCommand(eLoadConf);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xConfCtrl::SetLoadFormData lRet=0x%08lx", lRet);
    return lRet;
}

KvSuDbSIRk27xBaseForm *KvSuDbSIRk27xConfCtrl::GetForm()
{
    return m_pForm;
}

long KvSuDbSIRk27xConfCtrl::GetParamListType()
{
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetParamListType eFormConfiguration");
    return eFormConfiguration;
}

// ---- reads ------------------------------------------------------------------

long KvSuDbSIRk27xConfCtrl::readText(enValTypeEnum eValType, QString &r_qsText)
{
    QVariant qvValue;
    const long lRet = ReadValue(eValType, qvValue);
    // The condition is the logic instance, not lRet: without an instance the caller's text stays
    // as it was, but with one it is overwritten even when the read was refused. Callers must
    // therefore judge by the return value and not by the text.
    if (logic())
        r_qsText = qvValue.toString();
    return lRet;
}

// Unlike readText, this replaces the caller's list in every case. A variant that was never filled
// turns into an empty list, so entries from an earlier read cannot survive a failed one.
long KvSuDbSIRk27xConfCtrl::readList(enValTypeEnum eValType, QStringList &r_qslList)
{
    QVariant qvValue;
    const long lRet = ReadValue(eValType, qvValue);
    r_qslList = qvValue.toStringList();
    return lRet;
}

// Gives the index as a number and also the raw variant, which the callers need for their trace
// line. toInt() yields 0 for a value that is no number, so such an answer reads as the first
// entry.
long KvSuDbSIRk27xConfCtrl::readIndex(enValTypeEnum eValType, short &r_nListIdx, QVariant &r_qvRaw)
{
    const long lRet = ReadValue(eValType, r_qvRaw);
    if (logic())
        r_nListIdx = static_cast<short>(r_qvRaw.toInt());
    return lRet;
}

// The time is handed on as the logic words it, without rounding or a unit; the unit is a value of
// its own with its own getter. The other time getters work the same way.
long KvSuDbSIRk27xConfCtrl::GetSafetySampleTime(QString &r_qsTime)
{
    const long lRet = readText(eConfValSampleTime, r_qsTime);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetSafetySampleTime lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetSafetySampleTimeUnit(QString &r_qsUnit)
{
    const long lRet = readText(eConfValSampleTimeUnit, r_qsUnit);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetSafetySampleTimeUnit lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetDisTime(QString &r_qsTime)
{
    const long lRet = readText(eConfValDisTime, r_qsTime);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetDisTime lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetDisTimeUnit(QString &r_qsUnit)
{
    const long lRet = readText(eConfValDisTimeUnit, r_qsUnit);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetDisTimeUnit lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetTestDynaTime(QString &r_qsTime)
{
    const long lRet = readText(eConfValTestDynaTime, r_qsTime);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetTestDynaTime lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetTestDynaTimeUnit(QString &r_qsUnit)
{
    const long lRet = readText(eConfValTestDynaTimeUnit, r_qsUnit);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetTestDynaTimeUnit lError=0x%08lx", lRet);
    return lRet;
}

// Uses the same value number as SetDynaBico, and the one for which onUpdateValue redraws only this
// part of the page.
long KvSuDbSIRk27xConfCtrl::GetDynaBico(QString &r_qsBico)
{
    const long lRet = readText(eConfValDynaBico, r_qsBico);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetDynaBico lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetFDiInputFilterTime(QString &r_qsTime)
{
    const long lRet = readText(eConfValInputFilterTime, r_qsTime);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetFDiInputFilterTime lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetFDiInputFilterTimeUnit(QString &r_qsUnit)
{
    const long lRet = readText(eConfValInputFilterTimeUnit, r_qsUnit);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetFDiInputFilterTimeUnit lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetAutoTestStop(QString &r_qsTestStop)
{
    const long lRet = readText(eConfValAutoTestStop, r_qsTestStop);
    // The text conversion stands inside the macro's condition, so it is not carried out while this
    // trace line is switched off.
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetAutoTestStop r_qsTestStop=%s lError=0x%08lx",
               KVRK27X_CZ(r_qsTestStop), lRet);
    return lRet;
}

// Goes through an integer instead of using readText, so the caller always gets plain digits when
// there is a logic instance: a boolean true becomes "1" rather than "true", and a value that is no
// number becomes "0".
long KvSuDbSIRk27xConfCtrl::GetDynaLedState(QString &r_qsDynaLedState)
{
    QVariant qvValue;
    const long lRet = ReadValue(eConfValDynaLedState, qvValue);
    if (logic())
        r_qsDynaLedState = QString::number(qvValue.toInt());
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::GetDynaLedState r_qsDynaLedState=%s lRet=0x%08lx",
               KVRK27X_CZ(r_qsDynaLedState), lRet);
    return lRet;
}

// Reads the entries first and the selected index second. r_nListIdx should hold a value on entry,
// since it stays untouched when the list is refused and is still written to the closing trace
// line.
long KvSuDbSIRk27xConfCtrl::GetSafetyAlarmCboList(QStringList &r_qslCboList, short &r_nListIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xConfCtrl::GetSafetyAlarmCboList");
    long lRet = readList(eConfValSafetyAlarmList, r_qslCboList);
    KVRK27X_TRC(METHODS, "r_qslCboList.count=%d", int(r_qslCboList.count()));
    // An index means nothing without its list, so it is read only after the list was delivered.
    // lRet is then replaced by the index's result, and a non-zero return tells that both reads
    // worked.
    if (lRet) {
        QVariant qvRaw; // the value as read, put into words only for the trace
        lRet = readIndex(eConfValSafetyAlarm, r_nListIdx, qvRaw);
        KVRK27X_TRC(METHODS, "GetValue(eConfValSafetyAlarm)=%s", KVRK27X_CZ(qvRaw.toString()));
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xConfCtrl::GetSafetyAlarmCboList r_nListIdx=%d lRet=0x%08lx",
               int(r_nListIdx), lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetConfValRetractLogicCboList(QStringList &r_qslCboList, short &r_nListIdx)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xConfCtrl::GetConfValRetractLogicCboList");
    long lRet = readList(eConfValRetractLogicList, r_qslCboList);
    KVRK27X_TRC(METHODS, "r_qslCboList.count=%d lError=0x%08lx", int(r_qslCboList.count()), lRet);
    // Same rule as for the safety alarm: a refused list ends the read here, with the index left as
    // the caller had it.
    if (lRet) {
        QVariant qvRaw; // the value as read, put into words only for the trace
        lRet = readIndex(eConfValRetractLogic, r_nListIdx, qvRaw);
        KVRK27X_TRC(METHODS, "GetValue(eConfValRetractLogic)=%s", KVRK27X_CZ(qvRaw.toString()));
    }
    KVRK27X_TRC(METHODS,
               "<KvSuDbSIRk27xConfCtrl::GetConfValRetractLogicCboList r_nListIdx=%d lRet=0x%08lx", int(r_nListIdx),
               lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::GetDriveObjCboList(QStringList &r_qslCboList, short &r_nListIdx, short nCboNr)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xConfCtrl::GetDriveObjCboList nCboNr=%d", int(nCboNr));
    // Needed for a row that is turned down below: readList is not reached then, and the caller
    // would otherwise keep the entries of the row it asked for before.
    r_qslCboList.clear();
    // An invalid row and a refused read both give 0. For nCboNr=6 the logic is not asked at all,
    // the list comes back empty and r_nListIdx keeps its value.
    long lRet = 0;
    // A row outside 0 to 5 would address another row's or another list's value numbers.
    if (validRow(nCboNr)) {
        lRet = readList(Rows::driveObjList(nCboNr), r_qslCboList);
        KVRK27X_TRC(METHODS, "r_qslCboList.count=%d lRet=0x%08lx", int(r_qslCboList.count()), lRet);
        if (lRet) {
            QVariant qvRaw; // the value as read, put into words only for the trace
            lRet = readIndex(Rows::driveObj(nCboNr), r_nListIdx, qvRaw);
            KVRK27X_TRC(METHODS, "GetValue(eConfValDriveObjNo)=%s lRet=0x%08lx", KVRK27X_CZ(qvRaw.toString()),
                        lRet);
        }
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xConfCtrl::GetDriveObjCboList r_nListIdx=%d lRet=0x%08lx",
               int(r_nListIdx), lRet);
    return lRet;
}

// Follows the same steps as GetDriveObjCboList, but with the drive group's value numbers; a change
// to the handling of rows or results belongs in both.
long KvSuDbSIRk27xConfCtrl::GetDriveGroupCboList(QStringList &r_qslCboList, short &r_nListIdx, short nCboNr)
{
    KVRK27X_TRC(METHODS, ">KvSuDbSIRk27xConfCtrl::GetDriveGroupCboList nCboNr=%d", int(nCboNr));
    r_qslCboList.clear();
    long lRet = 0;
    if (validRow(nCboNr)) {
        lRet = readList(Rows::driveGroupList(nCboNr), r_qslCboList);
        KVRK27X_TRC(METHODS, "r_qslCboList.count=%d lRet=0x%08lx", int(r_qslCboList.count()), lRet);
        if (lRet) {
            QVariant qvRaw; // the value as read, put into words only for the trace
            lRet = readIndex(Rows::driveGroup(nCboNr), r_nListIdx, qvRaw);
            KVRK27X_TRC(METHODS, "GetValue(eConfValDriveGroupNo)=%s lRet=0x%08lx", KVRK27X_CZ(qvRaw.toString()),
                       lRet);
        }
    }
    KVRK27X_TRC(METHODS, "<KvSuDbSIRk27xConfCtrl::GetDriveGroupCboList r_nListIdx=%d lRet=0x%08lx",
               int(r_nListIdx), lRet);
    return lRet;
}

// ---- writes -----------------------------------------------------------------

long KvSuDbSIRk27xConfCtrl::SetSafetySampleTime(const QString &rqsTime)
{
    // The text goes to the logic as handed over, with no check of format or range here; the return
    // value is all the caller learns. The other text setters do the same.
    const long lRet = WriteValue(eConfValSampleTime, rqsTime);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::SetSafetySampleTime lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::SetDisTime(const QString &rqsTime)
{
    const long lRet = WriteValue(eConfValDisTime, rqsTime);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::SetDisTime lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::SetTestDynaTime(const QString &rqsTime)
{
    const long lRet = WriteValue(eConfValTestDynaTime, rqsTime);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::SetTestDynaTime lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::SetDynaBico(const QString &rqsBico)
{
    const long lRet = WriteValue(eConfValDynaBico, rqsBico);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::SetDynaBico lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::SetFDiInputFilterTime(const QString &rqsTime)
{
    const long lRet = WriteValue(eConfValInputFilterTime, rqsTime);
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::SetFDiInputFilterTime lError=0x%08lx", lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::SetSafetyAlarmCboIdx(short nListIdx)
{
    // The index travels as decimal text, 2 as "2", and readIndex turns it back into a number. It
    // is not checked, so a combo box without a selection would send "-1"; callers must pass a real
    // entry.
    const long lRet = WriteValue(eConfValSafetyAlarm, QString::number(nListIdx));
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::SetSafetyAlarmCboIdx nListIdx=%d,lError=0x%08lx",
               int(nListIdx), lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::SetConfValRetractLogicCboIdx(short nListIdx)
{
    const long lRet = WriteValue(eConfValRetractLogic, QString::number(nListIdx));
    KVRK27X_TRC(METHODS,
               "KvSuDbSIRk27xConfCtrl::SetConfValRetractLogicCboIdx nListIdx=%d,lError=0x%08lx", int(nListIdx),
               lRet);
    return lRet;
}

// The list index comes first and the row second. Both are short, so swapped arguments compile
// without a warning and address another row.
long KvSuDbSIRk27xConfCtrl::SetDriveObjCboIdx(short nListIdx, short nCboNr)
{
    // For nListIdx=3 and nCboNr=1 this writes "3" to the drive object number of row 1. A row
    // outside the range writes nothing and returns 0, just like a refused write.
    const long lRet =
        validRow(nCboNr) ? WriteValue(Rows::driveObj(nCboNr), QString::number(nListIdx)) : 0;
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::SetDriveObjCboIdx nListIdx=%d,nCboNr=%d,lError=0x%08lx",
               int(nListIdx), int(nCboNr), lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::SetDriveGroupCboIdx(short nListIdx, short nCboNr)
{
    // The row check comes before Rows::driveGroup is evaluated, so no value number is ever formed
    // from a bad row.
    const long lRet =
        validRow(nCboNr) ? WriteValue(Rows::driveGroup(nCboNr), QString::number(nListIdx)) : 0;
    KVRK27X_TRC(METHODS,
               "KvSuDbSIRk27xConfCtrl::SetDriveGroupCboIdx nListIdx=%d,nCboNr=%d,lError=0x%08lx", int(nListIdx),
               int(nCboNr), lRet);
    return lRet;
}

long KvSuDbSIRk27xConfCtrl::SetAutoTestStop(bool bTestStop)
{
    // The switch is written as the text "1" or "0", because values are handed to WriteValue as
    // text throughout this class.
    const long lRet = WriteValue(eConfValAutoTestStop, bTestStop ? QString::fromLatin1("1") : QString::fromLatin1("0"));
    KVRK27X_TRC(METHODS, "KvSuDbSIRk27xConfCtrl::SetAutoTestStop bTestStop=%d lError=0x%08lx",
               int(bTestStop), lRet);
    return lRet;
}

// ---- slots ------------------------------------------------------------------

void KvSuDbSIRk27xConfCtrl::onMessage(const QString &rqsTitle, const QString &rqsText, bool lError,
                                      enComTypeEnum eComType, enCommandStatus eComStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xConfCtrl::onMessage");
    ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xConfCtrl::onMessage");
}

void KvSuDbSIRk27xConfCtrl::onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                                       enProgressStatus enStatus)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xConfCtrl::onProgress nPercent=%d strText=%s lStatus=%d", nPercent,
               KVRK27X_CZ(strText), int(enStatus));
    ShowProgress(rqsTitle, nPercent, strText, enStatus);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xConfCtrl::onProgress");
}

void KvSuDbSIRk27xConfCtrl::onDialog(const QString &rqsTitle, const QString &rqsText, const QString &rqsSkText,
                                     enDialogType eDiaType)
{
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xConfCtrl::onDialog");
    // The class name in front is essential: without it the slot would call itself without end.
    KvSuDbSIRk27xBaseCtrl::onDialog(rqsTitle, rqsText, rqsSkText, eDiaType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xConfCtrl::onDialog");
}

void KvSuDbSIRk27xConfCtrl::onUpdateValue(enValTypeEnum eValType)
{
    // The cast makes the enum match the "%ld" of the format, which expects a long whatever size
    // the enum has.
    KVRK27X_TRC(SLOTS, ">KvSuDbSIRk27xConfCtrl::onUpdateValue eValType=%ld", long(eValType));
    // The LED and the dynamisation source change on their own (state, BICO editor) and are
    // redrawn alone; every other announcement re-reads the whole page.
    using namespace KvSuDbSIRk27xConfKinds;
    // Starts from the full redraw, so a value number without a case of its own, such as
    // eConfValSampleTime, refreshes too much rather than too little.
    int nKind = kWholePage;
    if (eValType == eConfValDynaLedState)
        nKind = kDynaLed;
    else if (eValType == eConfValDynaBico)
        nKind = kDynaBico;
    // An announcement may arrive while there is no form; only the redraw is skipped then.
    if (m_pForm)
        m_pForm->updateForm(nKind, 0, 0);
    // Stands outside the form check, so the base class gets every announcement, and gets it after
    // the page has been redrawn.
    KvSuDbSIRk27xBaseCtrl::onUpdateValue(eValType);
    KVRK27X_TRC(SLOTS, "<KvSuDbSIRk27xConfCtrl::onUpdateValue eValType=%ld", long(eValType));
}
