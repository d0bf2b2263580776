/*
 * Drives the simulated module through the facade and checks return values, values read back,
 * emitted signals and the module file on disk. A temporary folder and a new facade are set up
 * ahead of each test row; handlers connected in createLogic() append the signals to member lists,
 * and a test notes a list's size or clears it, acts, and looks at what was added. m_nAnswer
 * decides whether a question is answered from inside its signal or stays open for the test to
 * answer. Later tests reach the same data through the parameter list of KvMdData, or move the
 * module's clock to provoke faults. After each row the recorded texts are checked against the text
 * table.
 */
#include <kvsudbsirk27xlogic.h>
#include <kvsudbsirk27xsimdata.h>
#include <kvsudbsirk27xsimmodule.h>
#include <kvsudbsirk27xsimtexts.h>
#include <shortwrite.h>

#include <kvmddata.h>

#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// One recorded sigMessage. It is filled by brace initialization straight from the signal's
// arguments, so the field order has to stay that of the signal; the unscoped enumerations convert
// to int on the way.
struct Message {
    QString qsTitle;
    QString qsText;
    bool bError;
    int nCommand;
    int nStatus;
};
struct Dialog {
    QString qsTitle;
    QString qsText;
    QString qsSoftkeys;
    int nType;
};
// Percentage and status of one sigProgress. Its title and text are not kept here but go to m_texts
// for the check in cleanup().
struct Progress {
    int nPercent;
    int nStatus;
};

// Looks an id up by linear search in the text table. It is applied to the single parts of a title
// or softkey string, after splitting at the bar, since the joined string is not an entry itself.
bool isListedId(const QString &qsPart)
{
    for (const auto &entry : KvSuDbSIRk27xSimText::kEntries) {
        if (qsPart == QLatin1String(entry.id))
            return true;
    }
    return false;
}

// Accepts either language, because a test may switch the language between two messages. Whether a
// text came in the language then set is not decided here; refusalInModuleLanguage() does that.
bool isListedText(const QString &qsText)
{
    for (const auto &entry : KvSuDbSIRk27xSimText::kEntries) {
        if (qsText == QString::fromUtf8(entry.eng) || qsText == QString::fromUtf8(entry.deu))
            return true;
    }
    return false;
}

// The English text of an id; the id itself when it is not listed, so that a
// comparison with it fails.
QString eng(const QString &qsId)
{
    for (const auto &entry : KvSuDbSIRk27xSimText::kEntries) {
        if (qsId == QLatin1String(entry.id))
            return QString::fromUtf8(entry.eng);
    }
    return qsId;
}

// Counterpart of eng() with the same fallback to the id.
QString deu(const QString &qsId)
{
    for (const auto &entry : KvSuDbSIRk27xSimText::kEntries) {
        if (qsId == QLatin1String(entry.id))
            return QString::fromUtf8(entry.deu);
    }
    return qsId;
}

QString fileBytes(const QString &qsPath)
{
    QFile f(qsPath);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toBase64()) : QString("<none>");
}

} // namespace

// Drives one simulated module through the facade, as the pages do, and records
// every signal. Questions are answered from inside the signal, as the host does.
class TstSimModule : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // data-driven one, so rows do not inherit state from each other.
    void init();
    void cleanup();

    void writeLimits_data();
    void writeLimits();
    void timesWrittenWithTwoDecimals_data();
    void timesWrittenWithTwoDecimals();
    void writesRefusedOutsideSetup_data();
    void writesRefusedOutsideSetup();
    void dependentNumbersAnnounced_data();
    void dependentNumbersAnnounced();
    void changeMode_data();
    void changeMode();
    void okKeepsCancelDiscards_data();
    void okKeepsCancelDiscards();
    void saveThenReloadKeepsEveryValue();
    void shortWriteFailsSaveAndKeepsEverything_data();
    void shortWriteFailsSaveAndKeepsEverything();
    void readOnlyModuleFileIsNotReplaced();
    void damagedFileNamesThePlace_data();
    void damagedFileNamesThePlace();
    void inputThatIsNoFileIsLeftAlone_data();
    void inputThatIsNoFileIsLeftAlone();
    void damagedFileReportedAndLeftAlone_data();
    void damagedFileReportedAndLeftAlone();
    void checksumsFollowConfirmAndEdits();
    void leaving_data();
    void leaving();
    void answerWithoutQuestionIgnored();
    void currentDriveGroupNumberedFromOne();
    void ledsFollowSimulatedLevels_data();
    void ledsFollowSimulatedLevels();
    void moduleFileSetting();
    void germanNumbersHaveTheFormTheInputTakes();
    void refusalInModuleLanguage_data();
    void refusalInModuleLanguage();
    void headerMarksSetupModeAndUnsavedEdits_data();
    void headerMarksSetupModeAndUnsavedEdits();
    void parameterListIsThePagesData_data();
    void parameterListIsThePagesData();
    void slaveListIsTheSlaveUntilCopy();
    void moduleMadeForAWhileHandsBackTheList();
    void listWritesObeyTheModule_data();
    void listWritesObeyTheModule();
    void everyListRowIsAModuleValue();
    void setupFlagsFollowTheModule();
    void listWriteIsSavedLikeAPageEdit();
    void inputClipsAreTheTerminalStrips_data();
    void inputClipsAreTheTerminalStrips();
    void everyFdiInEveryModeAndContactState_data();
    void everyFdiInEveryModeAndContactState();
    void discrepancyFaultAppearsAndClears();
    void liveClockWakesOnlyForWhatIsDue();
    void deadlineComesWhenTheClockReachesIt();
    void outputAndReadBackFollowTheDriveGroup();
    void okAndSaveSayWhatComesNext_data();
    void okAndSaveSayWhatComesNext();
    void questionsBeforeWhatCannotBeUndone_data();
    void questionsBeforeWhatCannotBeUndone();

private:
    void createLogic();
    QVariant read(int n, bool bEx = false);
    void enterSetup();
    QList<int> updatesSince(int nFrom) const;

    // The folder and its contents are removed when this object is replaced by the next init() or
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_pDir;
    QString m_qsFile;
    std::unique_ptr<KvSuDbSIRk27xLogic> m_pLogic;
    // Borrowed from the facade, which owns its backend. It dangles after m_pLogic.reset() until
    // createLogic() sets it again, so tests that reset the facade must not touch it in between.
    KvSuDbSIRk27xSimModule *m_pSim = nullptr;
    int m_nAnswer = -1;  // answer given to the next questions; -1 leaves them open
    QVector<Message> m_messages;
    QVector<Dialog> m_dialogs;
    QVector<Progress> m_progress;
    // Numbers from sigUpdateValue in the order of arrival, which several tests compare exactly.
    QList<int> m_updates;
    QStringList m_texts;  // every title and text sent as a text
    QStringList m_ids;    // titles and softkeys of full-form requests, sent as ids
};

// The path has to be set before createLogic(), since the module takes its data from the file when
// it is made. The subfolder "machine" is not created here, so the first save also has to create
// the folder; tests that write the file by hand call mkpath() first.
void TstSimModule::init()
{
    m_nAnswer = -1;
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
    m_qsFile = m_pDir->filePath("machine/modules.json");
    KvSuDbSIRk27xSimModule::setModuleFile(m_qsFile);
    createLogic();
}

// The facade goes first, so signals sent while it is torn down would still be recorded before the
// texts are checked. Checking here rather than in single tests covers the texts that any test
// provoked, including those from before a second createLogic(), which leaves m_texts and m_ids
// alone.
void TstSimModule::cleanup()
{
    m_pLogic.reset();
    KvSuDbSIRk27xSimModule::setModuleFile(QString());
    for (const QString &qsText : qAsConst(m_texts))
        QVERIFY2(qsText.isEmpty() || isListedText(qsText), qPrintable("not a listed text: " + qsText));
    for (const QString &qsIds : qAsConst(m_ids)) {
        // Full-form requests join several ids with a bar, as in the title of the leave question.
        // Each part is looked up alone, and an empty part is allowed.
        for (const QString &qsPart : qsIds.split('|'))
            QVERIFY2(qsPart.isEmpty() || isListedId(qsPart), qPrintable("not a listed text id: " + qsPart));
    }
    m_texts.clear();
    m_ids.clear();
}

// Builds a facade and attaches the recorders. The lists are emptied before connecting, and the
// connections are made before Init(), so that signals from Init() are recorded and a test
// expecting an empty list also covers that call.
void TstSimModule::createLogic()
{
    // The new facade is constructed before the assignment destroys the old one. A caller that
    // needs the old instance gone first, for example to prove that data came from the file, has to
    // reset m_pLogic itself.
    m_pLogic = std::make_unique<KvSuDbSIRk27xLogic>();
    m_pSim = dynamic_cast<KvSuDbSIRk27xSimModule *>(m_pLogic->backend());
    QVERIFY(m_pSim);
    m_messages.clear();
    m_dialogs.clear();
    m_progress.clear();
    m_updates.clear();
    // The lambda for questions needs the facade to answer it. A raw pointer is enough, as the
    // connection ends when the sender is destroyed.
    KvSuDbSIRk27xLogic *pLogic = m_pLogic.get();
    connect(pLogic, &KvSuDbSIRk27xLogic::sigMessage, this,
            [this](const QString &t, const QString &x, bool e, enComTypeEnum c, enCommandStatus s) {
                m_messages.append({t, x, e, c, s});
                m_texts << t << x;
            });
    connect(pLogic, &KvSuDbSIRk27xLogic::sigDialog, this,
            [this, pLogic](const QString &t, const QString &x, const QString &sk, enDialogType d) {
                m_dialogs.append({t, x, sk, d});
                m_texts << x;
                // In a full-form request the title and softkeys travel as ids that the form looks
                // up; in the other types they are texts. The two kinds are collected apart because
                // cleanup() checks them against different columns of the table.
                if (d == eDialogFullForm)
                    m_ids << t << sk;
                else
                    m_texts << t << sk;
                // The answer re-enters the module while SetCommand() is still on the stack. The
                // question must therefore already be pending when the signal is sent, and its
                // effects are complete once SetCommand() returns. With -1 the question stays open
                // and the test calls SetDialogResult() later.
                if (m_nAnswer >= 0)
                    pLogic->SetDialogResult(m_nAnswer);
            });
    connect(pLogic, &KvSuDbSIRk27xLogic::sigProgress, this,
            [this](const QString &t, int p, const QString &x, enProgressStatus s) {
                m_progress.append({p, s});
                m_texts << t << x;
            });
    connect(pLogic, &KvSuDbSIRk27xLogic::sigUpdateValue, this, [this](enValTypeEnum v) { m_updates << v; });
    QVERIFY(m_pLogic->Init("eng"));
}

// Takes a plain int so that loops over number ranges need no cast. A refused read gives the text
// "<refused>" instead of an invalid variant, so it stands out in a failed comparison and is not
// mistaken for an empty value.
QVariant TstSimModule::read(int n, bool bEx)
{
    QVariant v;
    if (!m_pLogic->GetValue(static_cast<enValTypeEnum>(n), v, bEx))
        return QVariant("<refused>");
    return v;
}

// Asks for setup mode, answers yes, and puts the previous answer back, so later questions behave
// as the test had chosen. It leaves one entry in m_dialogs and announcements in m_updates; tests
// take list sizes after calling it. A failing QVERIFY returns from this helper and not from the
// test that called it.
void TstSimModule::enterSetup()
{
    const int nBefore = m_nAnswer;
    m_nAnswer = 1;
    QVERIFY(m_pLogic->SetCommand(eChangeMode));
    m_nAnswer = nBefore;
    QVERIFY(m_pSim->isSetupMode());
}

// Pass the size of m_updates noted before an action; the result is what was announced since, and
// is empty if nothing was.
QList<int> TstSimModule::updatesSince(int nFrom) const
{
    return m_updates.mid(nFrom);
}

void TstSimModule::timesWrittenWithTwoDecimals_data()
{
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0.00";
    QTest::newRow("a hundredth") << 1 << "0.01";
    QTest::newRow("tenths") << 250 << "2.50";
    QTest::newRow("a largest time") << 876000 << "8760.00";
    // Whole part and remainder of -1 are 0 and -1, so a formatter that takes the sign from the
    // whole part would lose it.
    QTest::newRow("minus a hundredth") << -1 << "-0.01";
    QTest::newRow("minus whole") << -100 << "-1.00";
    QTest::newRow("largest") << 2147483647 << "21474836.47";
    // Written as a difference because the literal 2147483648 does not fit an int. Negating this
    // value would overflow, so the formatter must cope without plainly doing so.
    QTest::newRow("smallest") << int(-2147483647 - 1) << "-21474836.48";
}

// A time in hundredths is written with two decimals, as the number formatter writes it.
void TstSimModule::timesWrittenWithTwoDecimals()
{
    QFETCH(int, hundredths);
    QFETCH(QString, text);
    QCOMPARE(KvSuDbSIRk27xSim::formatHundredths(hundredths), text);
    QCOMPARE(KvSuDbSIRk27xSim::formatHundredths(hundredths), QString::number(hundredths / 100.0, 'f', 2));
    // Covers 2001 neighbours of half the row's value. Halving first keeps the sum within int for
    // the two extreme rows: 2147483647 / 2 is 1073741823, and adding 1000 stays well below the
    // limit. In the row for zero the loop passes through the change of sign.
    for (int n = -1000; n <= 1000; ++n)
        QCOMPARE(KvSuDbSIRk27xSim::formatHundredths(hundredths / 2 + n),
                 QString::number((hundredths / 2 + n) / 100.0, 'f', 2));
}

void TstSimModule::writeLimits_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");  // empty: accepted
    QTest::addColumn<QString>("readBack");

    namespace T = KvSuDbSIRk27xSimText;
    // Each pair of rows sits on both sides of a limit: 62 is taken and 63 refused, so drive object
    // numbers run from 0 to 62. The fourth column is used for accepted writes; after a refusal the
    // value is compared with what it was before.
    QTest::newRow("drive object 62 is the last") << int(eConfValDriveObjNo) << "62" << "" << "62";
    QTest::newRow("drive object 63 is too high") << int(eConfValDriveObjNo1) << "63" << T::MsgRangeDriveObject << "";
    QTest::newRow("drive object -1") << int(eConfValDriveObjNo5) << "-1" << T::MsgRangeDriveObject << "";
    // The assignments store an index from 0 to 3, while the current drive group further down
    // counts from 1 to 4. The same text "4" is thus refused here but would be accepted there.
    QTest::newRow("drive group index 3 is group 4") << int(eConfValDriveGroupNo5) << "3" << "" << "3";
    QTest::newRow("drive group index 4 would be group 5") << int(eConfValDriveGroupNo) << "4"
        << T::MsgRangeDriveGroup << "";
    QTest::newRow("current drive group 0: groups count from 1") << int(eValCurrDrvGrp) << "0"
        << T::MsgRangeDriveGroup << "";
    QTest::newRow("current drive group 5 does not exist") << int(eValCurrDrvGrp) << "5" << T::MsgRangeDriveGroup << "";
    QTest::newRow("discrepancy time 1.00") << int(eConfValDisTime) << "1.00" << "" << "1.00";
    QTest::newRow("discrepancy time 2000") << int(eConfValDisTime) << "2000" << "" << "2000.00";
    QTest::newRow("discrepancy time 0.99") << int(eConfValDisTime) << "0.99" << T::MsgRangeDisTime << "";
    QTest::newRow("discrepancy time 2000.01") << int(eConfValDisTime) << "2000.01" << T::MsgRangeDisTime << "";
    // A comma is taken as the decimal separator, and the value comes back normalized to a point
    // and two decimals.
    QTest::newRow("discrepancy time with comma") << int(eConfValDisTime) << "12,5" << "" << "12.50";
    QTest::newRow("discrepancy time not a number") << int(eConfValDisTime) << "abc" << T::MsgNotANumber << "";
    QTest::newRow("discrepancy time empty") << int(eConfValDisTime) << "" << T::MsgNotANumber << "";
    // Qt's text conversion accepts "nan" and "inf" as floating-point numbers. They have to be
    // turned down as not being numbers; a limit check alone is no help with nan, since its
    // comparisons are false.
    QTest::newRow("discrepancy time nan") << int(eConfValDisTime) << "nan" << T::MsgNotANumber << "";
    QTest::newRow("sample time 25.00") << int(eConfValSampleTime) << "25.00" << "" << "25.00";
    QTest::newRow("sample time 25.01") << int(eConfValSampleTime) << "25.01" << T::MsgRangeSampleTime << "";
    QTest::newRow("sample time 0.5") << int(eConfValSampleTime) << "0.5" << T::MsgRangeSampleTime << "";
    QTest::newRow("input filter 100.00") << int(eConfValInputFilterTime) << "100" << "" << "100.00";
    QTest::newRow("input filter 100.01") << int(eConfValInputFilterTime) << "100.01" << T::MsgRangeInputFilter << "";
    QTest::newRow("input filter inf") << int(eConfValInputFilterTime) << "inf" << T::MsgNotANumber << "";
    QTest::newRow("test time 0.00") << int(eConfValTestDynaTime) << "0" << "" << "0.00";
    QTest::newRow("test time 8760.00") << int(eConfValTestDynaTime) << "8760.00" << "" << "8760.00";
    QTest::newRow("test time 8760.01") << int(eConfValTestDynaTime) << "8760.01" << T::MsgRangeTestTime << "";
    QTest::newRow("test time negative") << int(eConfValTestDynaTime) << "-0.01" << T::MsgRangeTestTime << "";
    QTest::newRow("alarm list has two entries") << int(eConfValSafetyAlarm) << "2" << T::MsgNotInList << "";
    QTest::newRow("alarm index -1") << int(eConfValSafetyAlarm) << "-1" << T::MsgNotInList << "";
    QTest::newRow("retract logic last entry") << int(eConfValRetractLogic) << "2" << "" << "2";
    QTest::newRow("F-DI mode past the list") << int(eInpValFdi4Mode) << "4" << T::MsgNotInList << "";
    QTest::newRow("test flag must be 0 or 1") << int(eInpValFdi4Test) << "2" << T::MsgNotBoolean << "";
    QTest::newRow("output function past the list") << int(eOutValFdo3Row5Fkt) << "9" << T::MsgNotInList << "";
    QTest::newRow("test mode past the list") << int(eOutValFdo3TestMode) << "3" << T::MsgNotInList << "";
    QTest::newRow("drive-group F-DI past the list") << int(eDrvValFdiSlpChoice) << "11" << T::MsgNotInList << "";
    // Position 0 means that no input is chosen, so positions run one ahead of the inputs: 10 is
    // F-DI 9, and 11 lies past the end of the list.
    QTest::newRow("drive-group F-DI 9") << int(eDrvValFdiSlpChoice) << "10" << "" << "10";
    // Flags are written as 0 or 1 but read back as a boolean, hence "false".
    QTest::newRow("state signal") << int(eDrvValSigSlpActive) << "0" << "" << "false";
    // The source is an unsigned 32-bit number. 4294967295 is the largest that fits; one more must
    // be refused and not wrap round to 0.
    QTest::newRow("dynamisation source number") << int(eConfValDynaBico) << "4294967295" << "" << "4294967295";
    QTest::newRow("dynamisation source text") << int(eConfValDynaBico) << "r722" << T::MsgBicoInvalid << "";
    QTest::newRow("dynamisation source too large") << int(eConfValDynaBico) << "4294967296" << T::MsgBicoInvalid << "";
    QTest::newRow("unit is read-only") << int(eConfValSampleTimeUnit) << "s" << T::MsgValueReadOnly << "";
    QTest::newRow("checksum is read-only") << int(eChkValMasterFktTarget) << "1" << T::MsgValueReadOnly << "";
}

// Moving between drive groups is navigation and not an edit, so both the command and the direct
// write succeed without entering setup mode.
void TstSimModule::currentDriveGroupNumberedFromOne()
{
    // The drive-group page shows this number in its title, beside lists that say "Drive group 1".
    QCOMPARE(read(eValCurrDrvGrp).toInt(), 1);
    QVERIFY(m_pLogic->SetCommand(eNextDrvGrp));
    QCOMPARE(read(eValCurrDrvGrp).toInt(), 2);
    QVERIFY(m_pLogic->SetValue(eValCurrDrvGrp, "4"));
    QCOMPARE(read(eValCurrDrvGrp).toInt(), 4);
}

// A write either succeeds completely or leaves no trace but its message. On success the number
// itself is among those announced and the module state closes the sequence; on refusal the value,
// the edit mark and the announcements stay untouched and exactly one error message is added.
void TstSimModule::writeLimits()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QFETCH(QString, readBack);

    enterSetup();
    // Read in setup mode right before the write, for comparison if the write is refused. The list
    // sizes are taken at the same point so that the signals of enterSetup() do not count.
    const QVariant before = read(number);
    const int nUpdates = m_updates.size();
    const int nMessages = m_messages.size();

    const bool bAccepted = m_pLogic->SetValue(static_cast<enValTypeEnum>(number), text);

    if (refusal.isEmpty()) {
        QVERIFY(bAccepted);
        QCOMPARE(read(number).toString(), readBack);
        QVERIFY(updatesSince(nUpdates).contains(number));
        QCOMPARE(updatesSince(nUpdates).last(), int(eValModuleState));
        QCOMPARE(m_messages.size(), nMessages);
    } else {
        QVERIFY(!bAccepted);
        QCOMPARE(read(number), before);
        QVERIFY(!m_pSim->hasUnsavedEdits());
        QVERIFY(updatesSince(nUpdates).isEmpty());
        QCOMPARE(m_messages.size(), nMessages + 1);
        QCOMPARE(m_messages.last().qsText, eng(refusal));
        QVERIFY(m_messages.last().bError);
    }
}

void TstSimModule::writesRefusedOutsideSetup_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("discrepancy time") << int(eConfValDisTime) << "12.00";
    QTest::newRow("drive object row 3") << int(eConfValDriveObjNo3) << "9";
    QTest::newRow("F-DI mode") << int(eInpValFdi0Mode) << "1";
    QTest::newRow("output function") << int(eOutValFdo0Row0Fkt) << "2";
    QTest::newRow("test-mode state") << int(eOutValFdo1TestState) << "1";
    QTest::newRow("drive-group signal") << int(eDrvValSigPowerRemoved) << "0";
}

void TstSimModule::writesRefusedOutsideSetup()
{
    QFETCH(int, number);
    QFETCH(QString, text);

    const QVariant before = read(number);
    // Guards the test itself: if the row's text equalled the shipped value, an unchanged reading
    // afterwards would prove nothing.
    QVERIFY(before.toString() != text);
    QVERIFY(!m_pLogic->SetValue(static_cast<enValTypeEnum>(number), text));
    QCOMPARE(read(number), before);
    // The recorder was already connected during Init(), so this also requires Init() to announce
    // no value.
    QVERIFY(m_updates.isEmpty());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.last().qsText, eng(KvSuDbSIRk27xSimText::MsgNotInSetup));
    QVERIFY(m_messages.last().bError);

    // The same write goes through in setup mode.
    enterSetup();
    QVERIFY(m_pLogic->SetValue(static_cast<enValTypeEnum>(number), text));
}

// The third column gives the start of the announcements in exact order: the number written, then a
// number that changed with it, then the module state. A dependent number that was not announced
// would leave a page showing its old value.
void TstSimModule::dependentNumbersAnnounced_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("updates");
    QTest::addColumn<int>("dependent");
    QTest::addColumn<QString>("dependentValue");

    QTest::newRow("NO contact shows the negation sign")
        << int(eInpValFdi4Mode) << "3" << QList<int>{eInpValFdi4Mode, eInpValFdi4NegSign, eValModuleState}
        << int(eInpValFdi4NegSign) << "true";
    QTest::newRow("NC contact hides it")
        << int(eInpValFdi2Mode) << "0" << QList<int>{eInpValFdi2Mode, eInpValFdi2NegSign, eValModuleState}
        << int(eInpValFdi2NegSign) << "false";
    // F-DO 0 row 1 ships with function 8 and no drive group (list position 1).
    QTest::newRow("no drive group clears the function")
        << int(eOutValFdo0Row1DrvGrp) << "0" << QList<int>{eOutValFdo0Row1DrvGrp, eOutValFdo0Row1Fkt, eValModuleState}
        << int(eOutValFdo0Row1Fkt) << "0";
    QTest::newRow("clearing the function clears the position")
        << int(eOutValFdo0Row1Fkt) << "0" << QList<int>{eOutValFdo0Row1Fkt, eOutValFdo0Row1DrvGrp, eValModuleState}
        << int(eOutValFdo0Row1DrvGrp) << "0";
    // The list position runs one ahead of the drive group here, so position 3 is drive group 2.
    // The function stays at 8, and its number must not be announced, as it did not change.
    QTest::newRow("drive group 2 keeps the function")
        << int(eOutValFdo0Row1DrvGrp) << "3" << QList<int>{eOutValFdo0Row1DrvGrp, eValModuleState}
        << int(eOutValFdo0Row1Fkt) << "8";
}

// The start of the sequence must match exactly, while what comes after it may only be numbers from
// the two LED ranges. A setting can switch inputs and outputs, and which ones depends on the
// simulated levels, so those are not listed row by row.
void TstSimModule::dependentNumbersAnnounced()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QList<int>, updates);
    QFETCH(int, dependent);
    QFETCH(QString, dependentValue);

    enterSetup();
    const int nFrom = m_updates.size();
    QVERIFY(m_pLogic->SetValue(static_cast<enValTypeEnum>(number), text));
    // What follows are the LEDs the new setting changes (a mode decides its F-DI's state).
    const QList<int> all = updatesSince(nFrom);
    QCOMPARE(all.mid(0, updates.size()), updates);
    for (int n : all.mid(updates.size()))
        QVERIFY2((n >= eInpValFdi0Led && n <= eInpValFdi9Led) || (n >= eOutValFdo0Led && n <= eOutValDi23Led),
                 qPrintable(QString::number(n)));
    QCOMPARE(read(dependent).toString(), dependentValue);
}

void TstSimModule::changeMode_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("setup");
    QTest::newRow("yes enters setup mode") << 1 << true;
    QTest::newRow("no stays") << 0 << false;
}

// SetCommand() returns true for both answers: the result says that the command was taken, not that
// the mode changed. The answer is given inside the signal, so the mode is settled and no question
// is pending when the call returns.
void TstSimModule::changeMode()
{
    QFETCH(int, answer);
    QFETCH(bool, setup);

    m_nAnswer = answer;
    QVERIFY(m_pLogic->SetCommand(eChangeMode));
    QCOMPARE(m_dialogs.size(), 1);
    QCOMPARE(m_dialogs.first().nType, int(eDialogYesNo));
    QCOMPARE(m_dialogs.first().qsText, eng(KvSuDbSIRk27xSimText::AskEnterSetup));
    QCOMPARE(read(eValSetupMode).toBool(), setup);
    QCOMPARE(m_updates.contains(eValSetupMode), setup);
    QVERIFY(!m_pSim->isDialogPending());

    // Writes follow the mode.
    QCOMPARE(m_pLogic->SetValue(eConfValDisTime, "33.00"), setup);
}

void TstSimModule::okKeepsCancelDiscards_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("disTime");
    QTest::addColumn<QString>("inputMode");
    QTest::newRow("OK keeps") << int(eSetupOk) << "33.00" << "2";
    QTest::newRow("cancel discards") << int(eSetupCancel) << "500.00" << "0";
}

// Starts from the shipped 500.00 ms and mode 0, and edits two values of different kinds so that
// cancel is seen to restore more than one. The write "33" is read back as "33.00", so the kept
// value is also in normal form.
void TstSimModule::okKeepsCancelDiscards()
{
    QFETCH(int, command);
    QFETCH(QString, disTime);
    QFETCH(QString, inputMode);

    QCOMPARE(read(eConfValDisTime).toString(), QString("500.00"));
    enterSetup();
    QVERIFY(m_pLogic->SetValue(eConfValDisTime, "33"));
    QVERIFY(m_pLogic->SetValue(eInpValFdi0Mode, "2"));
    const int nFrom = m_updates.size();
    m_nAnswer = 1;  // cancel asks first, as the edits would be lost
    QVERIFY(m_pLogic->SetCommand(static_cast<enComTypeEnum>(command)));
    m_nAnswer = -1;
    QVERIFY(!m_pSim->isSetupMode());
    QVERIFY(updatesSince(nFrom).contains(eValSetupMode));
    QCOMPARE(read(eConfValDisTime).toString(), disTime);
    QCOMPARE(read(eInpValFdi0Mode).toString(), inputMode);

    // Out of setup mode neither command applies.
    QVERIFY(!m_pLogic->SetCommand(eSetupOk));
    QCOMPARE(m_messages.last().qsText, eng(KvSuDbSIRk27xSimText::MsgNoSetup));
}

// Changes values in both modules, saves, and compares a complete reading before and after loading
// the file into a new instance. The edits are far from the shipped values, so a field missing from
// the file would come back with its default and show up in the comparison.
void TstSimModule::saveThenReloadKeepsEveryValue()
{
    // Edit both modules, every kind of value, then save.
    const QVector<QPair<int, QString>> edits{
        {eConfValSampleTime, "12.34"}, {eConfValDisTime, "1999.99"}, {eConfValTestDynaTime, "0"},
        {eConfValSafetyAlarm, "1"}, {eConfValDynaBico, "63001"}, {eConfValRetractLogic, "2"},
        {eConfValDriveObjNo5, "61"}, {eConfValDriveGroupNo4, "3"}, {eConfValInputFilterTime, "99.5"},
        {eConfValAutoTestStop, "0"}, {eInpValFdi9Mode, "3"}, {eInpValFdi6Test, "1"},
        {eOutValFdo3Row5DrvGrp, "5"}, {eOutValFdo3Row5Fkt, "7"}, {eOutValFdo1TestState, "0"},
        {eOutValFdo2TestMode, "2"}, {eDrvValFdiSlpChoice, "10"}, {eDrvValSigSlpActive, "1"}};
    m_nAnswer = 1;  // copy and activation ask first
    // One pass per module. Setup mode is left before copying, activation and moving on, and the
    // next pass enters it again for the other module.
    for (int m = 0; m < 2; ++m) {
        enterSetup();
        for (const auto &edit : edits)
            QVERIFY2(m_pLogic->SetValue(static_cast<enValTypeEnum>(edit.first), edit.second),
                     qPrintable(QString::number(edit.first)));
        // The second drive group gets its own input for STO, so a file that kept the functions of
        // one drive group would not pass.
        QVERIFY(m_pLogic->SetCommand(eNextDrvGrp));
        QVERIFY(m_pLogic->SetValue(eDrvValFdiSto, "7"));
        QVERIFY(m_pLogic->SetCommand(eSetupOk));
        QVERIFY(m_pLogic->SetCommand(eCopyAll));
        QVERIFY(m_pLogic->SetCommand(eActDeact));
        QVERIFY(m_pLogic->SetCommand(eNextTm));
    }
    m_progress.clear();
    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    QVERIFY(!m_pSim->hasUnsavedEdits());
    QVERIFY(QFile::exists(m_qsFile));
    QVERIFY2(!QFile::exists(m_qsFile + ".tmp"), "written through a save file");
    // At least three signals: create, one or more updates, delete. A page opens and closes its
    // progress display with the first and the last, so these must frame the rest.
    QVERIFY(m_progress.size() >= 3);
    QCOMPARE(m_progress.first().nStatus, int(eCreateProgressNoCancel));
    QCOMPARE(m_progress.at(1).nStatus, int(eUpdateProgress));
    QCOMPARE(m_progress.last().nStatus, int(eDeleteProgress));
    // copied, not yet confirmed: the message says so
    QCOMPARE(m_messages.last().qsText, eng(KvSuDbSIRk27xSimText::MsgSavedConfirm));

    // Reads each value number for each of four drive groups in both modules. Results are compared
    // by position, so both snapshots have to begin at the same module and drive group.
    auto snapshot = [this] {
        QVariantList values;
        for (int m = 0; m < 2; ++m) {
            for (int g = 0; g < 4; ++g) {
                // Three entries per number: the number itself, its value, and the extended header
                // text where there is one. Keeping the number in the list helps to place a
                // mismatch.
                for (int n = kRk27xFirstValType; n <= kRk27xLastValType; ++n)
                    values << n << read(n) << (n == eValHeaderText ? read(n, true) : QVariant());
                m_pLogic->SetCommand(eNextDrvGrp);
            }
            m_pLogic->SetCommand(eNextTm);
        }
        return values;
    };
    // The current drive group is navigation, not data: a new instance starts at group 1.
    QVERIFY(m_pLogic->SetValue(eValCurrDrvGrp, "1"));
    const QVariantList before = snapshot();
    // Checks that the snapshot holds the edit at all, since two equally wrong snapshots would also
    // match. With numbers starting at 1 and three entries each, the value of number n stands at 3
    // * (n - 1) + 1.
    QCOMPARE(before.at(3 * (eConfValSampleTime - 1) + 1).toString(), QString("12.34"));

    // The old instance is destroyed before the new one is made, so the values can only come from
    // the file.
    m_pLogic.reset();
    createLogic();
    QVERIFY(!m_pSim->isReadOnly());
    QCOMPARE(snapshot(), before);
}

void TstSimModule::shortWriteFailsSaveAndKeepsEverything_data()
{
    QTest::addColumn<int>("nKeepPercent");  // of the file that fits on the file system
    QTest::newRow("nothing fits") << 0;
    QTest::newRow("half fits") << 50;
    // 100 is a marker: the test turns it into one byte less than the size of the earlier file.
    QTest::newRow("all but the last byte") << 100;
}

// A first save supplies a good file and its size. Then an edit is saved while writing into the
// folder is cut off after a set number of bytes, and once more after the limit is lifted. The
// failed save must lose neither the old file nor the edit in memory.
void TstSimModule::shortWriteFailsSaveAndKeepsEverything()
{
    QFETCH(int, nKeepPercent);

    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    const QString qsBefore = fileBytes(m_qsFile);
    const qint64 nSize = QFileInfo(m_qsFile).size();
    enterSetup();
    QVERIFY(m_pLogic->SetValue(eConfValSampleTime, "12.34"));
    QVERIFY(m_pLogic->SetCommand(eSetupOk));
    QVERIFY(m_pSim->hasUnsavedEdits());

    const QString qsFolder = QFileInfo(m_qsFile).absolutePath();
    // For the row with 50, half the earlier file's size may be written. The limit is put on the
    // folder, so it also covers a temporary file written beside the module file.
    KvShortWrite::arm(qsFolder, nKeepPercent == 100 ? nSize - 1 : nSize * nKeepPercent / 100);
    // True although the save fails: the command was carried out, and its failure is reported by
    // message.
    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    KvShortWrite::disarm();
    // Proves that the limit was really hit; without this the checks below could pass on a save
    // that never met it.
    QVERIFY(KvShortWrite::refused() > 0);

    // Refused, said so, the previous file in place, nothing left behind, the edit kept.
    QCOMPARE(m_messages.last().qsText, eng(KvSuDbSIRk27xSimText::MsgSaveFailed));
    QVERIFY(m_messages.last().bError);
    QCOMPARE(fileBytes(m_qsFile), qsBefore);
    // Hidden files are listed as well, so a temporary file left behind by the broken save would be
    // found.
    QCOMPARE(QDir(qsFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(m_qsFile).fileName()});
    QVERIFY(m_pSim->hasUnsavedEdits());
    QCOMPARE(read(eConfValSampleTime).toString(), QString("12.34"));

    // With room again, the second save writes the edit.
    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    QCOMPARE(m_messages.last().qsText, eng(KvSuDbSIRk27xSimText::MsgSavedCopyConfirm));
    QVERIFY(!m_pSim->hasUnsavedEdits());
    // Reads the file back through a new instance, as the value in memory says nothing about what
    // was written.
    m_pLogic.reset();
    createLogic();
    QVERIFY(!m_pSim->isReadOnly());
    QCOMPARE(read(eConfValSampleTime).toString(), QString("12.34"));
}

// Replacing a file by renaming needs write permission for the folder, not for the file, so the
// file's own mode would not stop it. The module has to look at the mode itself, and the mode must
// be unchanged afterwards.
void TstSimModule::readOnlyModuleFileIsNotReplaced()
{
    // Its mode says "do not overwrite", also to root: the save is refused and says so.
    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    const QString qsBefore = fileBytes(m_qsFile);
    QVERIFY(QFile::setPermissions(m_qsFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    enterSetup();
    QVERIFY(m_pLogic->SetValue(eConfValSampleTime, "12.34"));
    QVERIFY(m_pLogic->SetCommand(eSetupOk));
    // Makes the warning an expected one: Qt Test fails the test if it does not appear. The pattern
    // is anchored at its end, leaving the path ahead of it open.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written: the file is read-only, left as it is$"));
    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    QCOMPARE(m_messages.last().qsText, eng(KvSuDbSIRk27xSimText::MsgSaveFailed));
    QCOMPARE(fileBytes(m_qsFile), qsBefore);
    // The mask keeps the bits for owner, group and others. The bits Qt calls "user" are left out
    // because they describe the rights of whoever runs the test and differ between accounts.
    QCOMPARE(QFileInfo(m_qsFile).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QVERIFY(m_pSim->hasUnsavedEdits());
    QVERIFY(QFile::setPermissions(m_qsFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

// Paths count list positions from 0, while the messages count modules, rows and drive groups from
// 1: "1" under modules is reported as module 2. F-DO numbers and positions in square brackets stay
// as they are in the file.
void TstSimModule::damagedFileNamesThePlace_data()
{
    QTest::addColumn<QStringList>("path");  // keys and list positions from the root
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("qsWhy");
    QTest::newRow("output row of the slave")
        << QStringList{"modules", "1", "slave", "outputRows", "1", "2", "driveGroup"} << QJsonValue(9)
        << "module 2, slave side, F-DO 1 (terminal X525), row 3: driveGroup is not a whole number within its limits";
    QTest::newRow("output row that is no object")
        << QStringList{"modules", "0", "master", "outputRows", "3", "5"} << QJsonValue(1)
        << "module 1, master side, F-DO 3 (terminal X535), row 6: is no object";
    QTest::newRow("one F-DI mode")
        << QStringList{"modules", "0", "master", "fdiModes", "3"} << QJsonValue(7)
        << "module 1, master side: fdiModes[3] is not a whole number within its limits";
    // A number in place of a flag: 1 must not be taken as true.
    QTest::newRow("one test flag") << QStringList{"modules", "1", "master", "fdiTests", "9"} << QJsonValue(1)
                                   << "module 2, master side: fdiTests[9] is not true or false";
    // Far outside any integer type. The range has to be checked on the floating-point value, as
    // converting it to int first would be undefined.
    QTest::newRow("a drive group's F-DI")
        << QStringList{"modules", "0", "slave", "driveGroupFunctions", "1", "fdi", "0"} << QJsonValue(1e300)
        << "module 1, slave side, drive group 2: fdi[0] is not a whole number within its limits";
    QTest::newRow("a target checksum") << QStringList{"modules", "1", "targets", "masterFunctions"} << QJsonValue(-1)
                                       << "module 2, targets: masterFunctions is not a whole number within its limits";
    QTest::newRow("a time") << QStringList{"modules", "0", "master", "sampleTime"} << QJsonValue("1e10")
                            << "module 1, master side: sampleTime is no time within its limits";
    QTest::newRow("a module that is no object") << QStringList{"modules", "1"} << QJsonValue(true)
                                                << "module 2: is not an object";
}

// Works on the file functions directly, without a facade: one field of a sound file is replaced
// and the reason given for the refusal must name exactly that place.
void TstSimModule::damagedFileNamesThePlace()
{
    QFETCH(QStringList, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, qsWhy);

    // Sets the value at the path in a sound file.
    std::function<QJsonValue(const QJsonValue &, int)> set = [&](const QJsonValue &node, int i) -> QJsonValue {
        // The end of the path is reached, so the node found there is replaced by the row's value
        // whatever its type was.
        if (i == path.size())
            return value;
        // Qt's JSON containers hand out copies, so changing a child does not change its parent.
        // Each level therefore copies its container, puts the rebuilt child in and returns the
        // copy; a list takes the path entry as a position, an object as a key.
        if (node.isArray()) {
            QJsonArray a = node.toArray();
            const int k = path.at(i).toInt();
            a.replace(k, set(a.at(k), i + 1));
            return a;
        }
        QJsonObject o = node.toObject();
        o.insert(path.at(i), set(o.value(path.at(i)), i + 1));
        return o;
    };
    const QJsonObject sound = QJsonDocument::fromJson(KvSuDbSIRk27xSim::toFileBytes(KvSuDbSIRk27xSim::freshModules())).object();
    const QByteArray bytes = QJsonDocument(set(sound, 0).toObject()).toJson();
    QVector<KvSuDbSIRk27xSim::ModuleData> modules;
    QString qsGot;
    QVERIFY(!KvSuDbSIRk27xSim::fromFileBytes(bytes, modules, qsGot));
    QCOMPARE(qsGot, qsWhy);
}

void TstSimModule::inputThatIsNoFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("qsKind");
    QTest::newRow("link loop") << "loop";
    QTest::newRow("link to nothing") << "dangling";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("larger than 16 MiB") << "big";
}

void TstSimModule::inputThatIsNoFileIsLeftAlone()
{
    // Refused unread and shown read-only, so no save goes through it unasked.
    QFETCH(QString, qsKind);
    // init() has already made a module for this path. It is removed first, and a new one is made
    // once the odd input is in place.
    m_pLogic.reset();
    QVERIFY(QDir().mkpath(QFileInfo(m_qsFile).absolutePath()));
    if (qsKind == "loop") {
        // The second argument is the name of the link. The two calls make each link point at the
        // other, so following them never reaches a file.
        QVERIFY(QFile::link(m_qsFile + ".other", m_qsFile));
        QVERIFY(QFile::link(m_qsFile, m_qsFile + ".other"));
    } else if (qsKind == "dangling") {
        QVERIFY(QFile::link(m_qsFile + ".nothing", m_qsFile));
    } else if (qsKind == "folder") {
        QVERIFY(QDir().mkpath(m_qsFile));
    } else if (qsKind == "device") {
        QVERIFY(QFile::link("/dev/null", m_qsFile));
    } else if (qsKind == "pipe") {
        // Opening a pipe for reading normally blocks until someone opens the other end. Nobody
        // does so here, which means that a module opening it in the ordinary way would hang the
        // test.
        QCOMPARE(::mkfifo(QFile::encodeName(m_qsFile).constData(), 0600), 0);
    } else {
        QFile f(m_qsFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte above the limit. Setting the size avoids writing the contents.
        QVERIFY(f.resize(16 * 1024 * 1024 + 1));
    }
    createLogic();
    QVERIFY(m_pSim->isReadOnly());
    // The damage is found when the module is made but reported when a page loads its data, so the
    // message appears after this command.
    QVERIFY(m_pLogic->SetCommand(eLoadConf));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().qsText, eng(KvSuDbSIRk27xSimText::MsgFileDamaged));
}

void TstSimModule::damagedFileReportedAndLeftAlone_data()
{
    QTest::addColumn<QByteArray>("contents");

    // A sound file to derive the damaged ones from, produced by a real save so that it follows the
    // current format. Qt Test runs this data function before init(), so the path set here does not
    // disturb the rows, each of which sets its own.
    QByteArray good;
    {
        QTemporaryDir dir;
        KvSuDbSIRk27xSimModule::setModuleFile(dir.filePath("good.json"));
        {
            KvSuDbSIRk27xLogic logic;
            QVERIFY(logic.SetCommand(eSaveAll));
        }
        // The path is a static setting and would otherwise point into the folder that is deleted
        // at the end of this block.
        KvSuDbSIRk27xSimModule::setModuleFile(QString());
        QFile f(dir.filePath("good.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        good = f.readAll();
    }
    // The sound file with one field of the first module's master side changed.
    auto withMasterField = [&good](const char *key, const QJsonValue &value) {
        // Each level is taken out as a copy, so after the change the pieces have to be put back
        // from the innermost outwards: master, module, list, root.
        QJsonObject root = QJsonDocument::fromJson(good).object();
        QJsonArray modules = root.value("modules").toArray();
        QJsonObject module = modules.at(0).toObject();
        QJsonObject master = module.value("master").toObject();
        master.insert(key, value);
        module.insert("master", master);
        modules.replace(0, module);
        root.insert("modules", modules);
        return QJsonDocument(root).toJson();
    };
    QTest::newRow("not JSON") << QByteArray("{ this is not json");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("cut in half") << good.left(good.size() / 2);
    // The copy is needed because replace() changes the array it is called on, and good is used by
    // the rows that follow.
    QTest::newRow("other format") << QByteArray(good).replace("kvsudbsirk27x-module-data", "something-else");
    QTest::newRow("sample time out of limits") << withMasterField("sampleTime", "99.00");
    QTest::newRow("sample time not a text") << withMasterField("sampleTime", 4);
    QTest::newRow("drive object out of limits")
        << withMasterField("driveObjects", QJsonArray{77, 0, 0, 0, 0, 0});
    // Nine modes where the module has ten inputs: each entry is valid by itself, so the length has
    // to be checked.
    QTest::newRow("one F-DI mode missing")
        << withMasterField("fdiModes", QJsonArray{0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The length is passed explicitly, as the first byte is zero and would otherwise end the
    // string at once.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13\x37", 4);
}

// Follows a damaged file through its life: reported once, locked against edits, kept when the
// operator says no to overwriting it, replaced when the answer is yes. The bytes are compared with
// those before loading, so a silent repair would be noticed too.
void TstSimModule::damagedFileReportedAndLeftAlone()
{
    QFETCH(QByteArray, contents);

    m_pLogic.reset();
    QVERIFY(QDir().mkpath(QFileInfo(m_qsFile).absolutePath()));
    {
        QFile f(m_qsFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    const QString qsBefore = fileBytes(m_qsFile);
    createLogic();
    QVERIFY(m_pSim->isReadOnly());

    // Reported once, when a page loads.
    QVERIFY(m_pLogic->SetCommand(eLoadConf));
    // A second page loading its data must not repeat the message.
    QVERIFY(m_pLogic->SetCommand(eLoadInputs));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().qsText, eng(KvSuDbSIRk27xSimText::MsgFileDamaged));
    QVERIFY(m_messages.first().bError);

    // Read-only: no setup mode, no edits.
    QVERIFY(!m_pLogic->SetCommand(eChangeMode));
    QVERIFY(!m_pLogic->SetCommand(eConfirmAll));
    QVERIFY(!m_pSim->isSetupMode());
    QCOMPARE(m_messages.last().qsText, eng(KvSuDbSIRk27xSimText::MsgModuleReadOnly));

    // Saving asks first; "no" leaves the file as it was.
    m_nAnswer = 0;
    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    QCOMPARE(m_dialogs.size(), 1);
    QCOMPARE(m_dialogs.first().nType, int(eDialogYesNo));
    QCOMPARE(m_dialogs.first().qsText, eng(KvSuDbSIRk27xSimText::AskOverwriteDamaged));
    QVERIFY(m_pSim->isReadOnly());
    // The module is destroyed before the bytes are compared, so that a write during its
    // destruction would be caught as well.
    m_pLogic.reset();
    QCOMPARE(fileBytes(m_qsFile), qsBefore);

    // "yes" replaces it with a sound file.
    createLogic();
    m_nAnswer = 1;
    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    QVERIFY(!m_pSim->isReadOnly());
    QVERIFY(fileBytes(m_qsFile) != qsBefore);
    // The flag cleared after saving could be true in memory alone; a new instance shows that the
    // file now loads.
    m_pLogic.reset();
    createLogic();
    QVERIFY(!m_pSim->isReadOnly());
}

void TstSimModule::checksumsFollowConfirmAndEdits()
{
    // Gives 1 if the two checksums are equal and the status says so, 0 if they differ and the
    // status says that, and -1 if status and values contradict each other. Comparing with 1 or 0
    // thus checks three values at once.
    auto agree = [this](int nActual, int nTarget, int nStatus) {
        const bool bEqual = read(nActual).toString() == read(nTarget).toString();
        return bEqual && read(nStatus).toString() == "1" ? 1 : (!bEqual && read(nStatus).toString() == "0" ? 0 : -1);
    };
    // Fresh module: confirmed.
    QCOMPARE(agree(eChkValMasterFktActual, eChkValMasterFktTarget, eChkValMasterFktStatus), 1);
    QCOMPARE(agree(eChkValSlaveHwActual, eChkValSlaveHwTarget, eChkValSlaveHwStatus), 1);

    // A function edit moves the master's function checksum only.
    enterSetup();
    const QString qsHw = read(eChkValMasterHwActual).toString();
    // Parameters and hardware assignments have separate checksums, and master and slave have their
    // own. This edit must move one of the four and leave the rest in agreement.
    QVERIFY(m_pLogic->SetValue(eConfValDisTime, "42"));
    QCOMPARE(agree(eChkValMasterFktActual, eChkValMasterFktTarget, eChkValMasterFktStatus), 0);
    QCOMPARE(agree(eChkValMasterHwActual, eChkValMasterHwTarget, eChkValMasterHwStatus), 1);
    QCOMPARE(agree(eChkValSlaveFktActual, eChkValSlaveFktTarget, eChkValSlaveFktStatus), 1);
    // A drive-object edit moves the hardware checksum.
    QVERIFY(m_pLogic->SetValue(eConfValDriveObjNo, "9"));
    QVERIFY(read(eChkValMasterHwActual).toString() != qsHw);
    QVERIFY(m_pLogic->SetCommand(eSetupOk));

    // Confirm needs the slave to carry the same data.
    QVERIFY(!m_pLogic->SetCommand(eConfirmAll));
    QCOMPARE(m_messages.last().qsText, eng(KvSuDbSIRk27xSimText::MsgCopyFirst));
    m_nAnswer = 1;  // copy and confirm ask first
    QVERIFY(m_pLogic->SetCommand(eCopyAll));
    QCOMPARE(read(eChkValSlaveFktActual), read(eChkValMasterFktActual));
    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    // Copying makes the slave's actual checksums equal to the master's, and confirming then brings
    // the targets in line with them. That is why all four pairs agree below, although two edits
    // were made.
    QVERIFY(m_pLogic->SetCommand(eConfirmAll));
    QCOMPARE(agree(eChkValMasterFktActual, eChkValMasterFktTarget, eChkValMasterFktStatus), 1);
    QCOMPARE(agree(eChkValMasterHwActual, eChkValMasterHwTarget, eChkValMasterHwStatus), 1);
    QCOMPARE(agree(eChkValSlaveFktActual, eChkValSlaveFktTarget, eChkValSlaveFktStatus), 1);
    QCOMPARE(agree(eChkValSlaveHwActual, eChkValSlaveHwTarget, eChkValSlaveHwStatus), 1);
    QCOMPARE(read(eValModuleState).toInt() & KvSuDbSIRk27xSimModule::eStateChecksumsDiffer, 0);

    // An unsaved edit makes them differ again.
    enterSetup();
    // The test flag of F-DI 3 ships switched on, so writing 0 is a real change; writing the value
    // already there would move no checksum.
    QVERIFY(m_pLogic->SetValue(eInpValFdi3Test, "0"));
    QCOMPARE(agree(eChkValMasterFktActual, eChkValMasterFktTarget, eChkValMasterFktStatus), 0);
    QVERIFY(read(eValModuleState).toInt() & KvSuDbSIRk27xSimModule::eStateChecksumsDiffer);
    QVERIFY(read(eValModuleState).toInt() & KvSuDbSIRk27xSimModule::eStateUnsaved);
}

// Answers name the softkey: 1 saves, 2 discards, 3 stays, and 0 stands for none, which must also
// stay. In rows without edits the answer is -1 because no question may come.
void TstSimModule::leaving_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<QString>("disTimeAfter");
    QTest::addColumn<bool>("saved");

    QTest::newRow("recall without edits leaves at once") << int(eRecall) << false << -1 << true << "500.00" << false;
    QTest::newRow("area switch without edits leaves at once") << int(eSwitchToArea) << false << -1 << true << "500.00" << false;
    QTest::newRow("recall, save and leave") << int(eRecall) << true << 1 << true << "77.00" << true;
    QTest::newRow("recall, discard and leave") << int(eRecall) << true << 2 << true << "500.00" << false;
    QTest::newRow("recall, stay") << int(eRecall) << true << 3 << false << "77.00" << false;
    QTest::newRow("recall, no softkey") << int(eRecall) << true << 0 << false << "77.00" << false;
    QTest::newRow("area switch, discard and leave") << int(eSwitchToArea) << true << 2 << true << "500.00" << false;
}

// Leaving is not told by the return value, which is true even if the operator stays, but by a
// message with status eComStatusLeave that carries the command.
void TstSimModule::leaving()
{
    QFETCH(int, command);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, leaves);
    QFETCH(QString, disTimeAfter);
    QFETCH(bool, saved);

    if (edited) {
        enterSetup();
        QVERIFY(m_pLogic->SetValue(eConfValDisTime, "77"));
    }
    m_messages.clear();
    m_nAnswer = answer;
    QVERIFY(m_pLogic->SetCommand(static_cast<enComTypeEnum>(command)));

    if (edited) {
        // The first question is the one from enterSetup(), the second is about the unsaved edits.
        QCOMPARE(m_dialogs.size(), 2);
        const Dialog &d = m_dialogs.last();
        namespace T = KvSuDbSIRk27xSimText;
        QCOMPARE(d.nType, int(eDialogFullForm));
        // Title and softkeys are ids the request form looks up; the question is shown as sent.
        QCOMPARE(d.qsTitle, QString(T::TitleLeave) + '|' + T::TitleUnsaved);
        QCOMPARE(d.qsSoftkeys, QString(T::SkSave) + '|' + T::SkDiscard + '|' + T::SkStay);
        QCOMPARE(d.qsText, eng(T::AskUnsaved));
    } else {
        QVERIFY(m_dialogs.isEmpty());
    }
    bool bLeft = false;
    for (const Message &m : qAsConst(m_messages)) {
        if (m.nStatus == eComStatusLeave) {
            QCOMPARE(m.nCommand, command);
            bLeft = true;
        }
    }
    QCOMPARE(bLeft, leaves);
    // The leave message has to come last, so that others, such as the result of a save, are sent
    // while the page is still there.
    if (leaves)
        QCOMPARE(m_messages.last().nStatus, int(eComStatusLeave));
    QCOMPARE(read(eConfValDisTime).toString(), disTimeAfter);
    // The file does not exist at the start, so its presence means that this command saved.
    QCOMPARE(QFile::exists(m_qsFile), saved);
    if (leaves)
        QVERIFY(!m_pSim->isSetupMode());
}

void TstSimModule::answerWithoutQuestionIgnored()
{
    // Nothing was asked, so the answer is refused. Setup mode must not start, as it would if a yes
    // were applied to the last kind of question by default.
    QVERIFY(!m_pLogic->SetDialogResult(1));
    QVERIFY(!m_pSim->isSetupMode());
    QVERIFY(m_updates.isEmpty());

    // The page shown again after the question screen loads before the answer comes.
    QVERIFY(m_pLogic->SetCommand(eChangeMode));
    QVERIFY(m_pLogic->SetCommand(eLoadConf));
    QVERIFY(m_pLogic->SetDialogResult(1));
    QVERIFY(m_pSim->isSetupMode());
    // Nothing was edited, so cancel ends setup mode without asking.
    QVERIFY(m_pLogic->SetCommand(eSetupCancel));

    // An answered question is not answered twice.
    m_nAnswer = 0;
    // Answered with no from inside the signal; the yes that follows has no question left to
    // answer.
    QVERIFY(m_pLogic->SetCommand(eChangeMode));
    QVERIFY(!m_pLogic->SetDialogResult(1));
    QVERIFY(!m_pSim->isSetupMode());
}

void TstSimModule::ledsFollowSimulatedLevels_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    using S = KvSuDbSIRk27xSimModule::Signal;
    QTest::newRow("F-DI 4") << int(S::Fdi) << 4 << int(eInpValFdi4Led) << 0 << 2;
    // The level given to setSignalLevel() is that of the F-DI and not of its contact, so high
    // gives 2 here as well, although an NO contact is open in that state.
    QTest::newRow("F-DI 8, an NO contact") << int(S::Fdi) << 8 << int(eInpValFdi8Led) << 0 << 2;
    QTest::newRow("test stop source") << int(S::Dynamisation) << 0 << int(eConfValDynaLedState) << 0 << 2;
}

// Codes are 0 for low, 2 for high and 4 for a fault, which takes precedence over the high level
// still set beneath it.
void TstSimModule::ledsFollowSimulatedLevels()
{
    QFETCH(int, signal);
    QFETCH(int, index);
    QFETCH(int, number);
    QFETCH(int, low);
    QFETCH(int, high);
    const auto eSignal = static_cast<KvSuDbSIRk27xSimModule::Signal>(signal);

    QCOMPARE(read(number).toInt(), low);
    m_pSim->setSignalLevel(eSignal, index, true);
    // value(0) gives 0 on an empty list instead of asserting, so a missing announcement becomes an
    // ordinary failure.
    QCOMPARE(m_updates.value(0), number);  // then the outputs the input drives
    QCOMPARE(read(number).toInt(), high);
    m_pSim->setSignalFault(eSignal, index, true);
    QCOMPARE(read(number).toInt(), 4);

    // Levels belong to their module.
    const int nUpdates = m_updates.size();
    // The last argument picks the second module. It is not the one shown, so no page needs to be
    // told and no update may be sent.
    m_pSim->setSignalLevel(eSignal, index, false, 1);
    QCOMPARE(m_updates.size(), nUpdates);
    QVERIFY(m_pLogic->SetCommand(eNextTm));
    // The high level and fault set above belong to the first module and must not appear in this
    // one.
    QCOMPARE(read(number).toInt(), low);
}

// Three sources in order of precedence: a path set in the program, then the environment variable,
// then a fixed name in the application's data folder. The variable is still set when the program's
// path is checked, which proves that order.
void TstSimModule::moduleFileSetting()
{
    KvSuDbSIRk27xSimModule::setModuleFile(QString());
    const QString qsEnvFile = m_pDir->filePath("from-environment.json");
    qputenv(KvSuDbSIRk27xSimModule::kModuleFileVariable, qsEnvFile.toLocal8Bit());
    QCOMPARE(KvSuDbSIRk27xSimModule::moduleFile(), qsEnvFile);
    KvSuDbSIRk27xSimModule::setModuleFile(m_qsFile);
    QCOMPARE(KvSuDbSIRk27xSimModule::moduleFile(), m_qsFile);
    // Must be removed again, as environment variables outlive the test and would redirect later
    // ones.
    qunsetenv(KvSuDbSIRk27xSimModule::kModuleFileVariable);
    KvSuDbSIRk27xSimModule::setModuleFile(QString());
    QVERIFY(KvSuDbSIRk27xSimModule::moduleFile().endsWith("/kvsudbsirk27x-modules.json"));
    QVERIFY(KvSuDbSIRk27xSimModule::moduleFile().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

void TstSimModule::refusalInModuleLanguage_data()
{
    QTest::addColumn<bool>("byInit");
    QTest::addColumn<QStringList>("languages");  // set one after the other
    QTest::addColumn<bool>("german");

    QTest::newRow("deu written to value 7") << false << QStringList{"deu"} << true;
    QTest::newRow("Init deu") << true << QStringList{"deu"} << true;
    QTest::newRow("eng written back to value 7") << false << QStringList{"deu", "eng"} << false;
}

// Writing outside setup mode is refused, which is an easy way to get a message in either language.
// Exactly one message is expected, so switching the language must not produce one.
void TstSimModule::refusalInModuleLanguage()
{
    QFETCH(bool, byInit);
    QFETCH(QStringList, languages);
    QFETCH(bool, german);

    namespace T = KvSuDbSIRk27xSimText;
    for (const QString &qsLang : languages)
        QVERIFY(byInit ? m_pLogic->Init(qsLang) : m_pLogic->SetValue(eValLanguage, qsLang));
    QCOMPARE(read(eValLanguage).toString(), languages.last());
    QVERIFY(!m_pLogic->SetValue(eConfValDisTime, "12.00"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.last().qsTitle, german ? deu(T::TitleWrite) : eng(T::TitleWrite));
    QCOMPARE(m_messages.last().qsText, german ? deu(T::MsgNotInSetup) : eng(T::MsgNotInSetup));
}

void TstSimModule::germanNumbersHaveTheFormTheInputTakes()
{
    // The operator types what a message names: a German text writes its numbers as the
    // English one does, with the point the input takes ("zwischen 1.00 und 2000.00 ms").
    static const QRegularExpression number(QStringLiteral("[0-9]+(?:[.,][0-9]+)*"));
    // Picks out digit runs together with the points and commas between them: "1.00" is one entry,
    // and so would "1,00" be, which then differs from the English one. Comparing lists checks
    // order and count as well.
    const auto numbersOf = [](const char *pszText) {
        QStringList numbers;
        for (auto it = number.globalMatch(QString::fromUtf8(pszText)); it.hasNext();)
            numbers << it.next().captured();
        return numbers;
    };
    for (const auto &entry : KvSuDbSIRk27xSimText::kEntries)
        QCOMPARE(numbersOf(entry.deu), numbersOf(entry.eng));
}

void TstSimModule::headerMarksSetupModeAndUnsavedEdits_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("setupMark");
    QTest::addColumn<bool>("unsavedMark");
    QTest::newRow("no mark outside setup mode") << QStringList() << false << false;
    QTest::newRow("setup mode without edits") << QStringList{"setup"} << true << false;
    QTest::newRow("an edit in setup mode") << QStringList{"setup", "edit"} << true << true;
    QTest::newRow("OK keeps the edit unsaved") << QStringList{"setup", "edit", "ok"} << false << true;
    QTest::newRow("cancel drops the edit") << QStringList{"setup", "edit", "cancel"} << false << false;
    QTest::newRow("save clears the unsaved mark") << QStringList{"setup", "edit", "save"} << true << false;
}

// The header is read as it is at the start and must later equal that text plus the marks, in both
// its forms. After each step that changed it, the announcements are checked too: without one of
// the two numbers, a page would keep showing the old header.
void TstSimModule::headerMarksSetupModeAndUnsavedEdits()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, setupMark);
    QFETCH(bool, unsavedMark);

    const QString qsPlain = read(eValHeaderText).toString();
    const QString qsPlainEx = read(eValHeaderText, true).toString();
    // With an empty header the comparison at the end would say little, so both forms must have
    // text.
    QVERIFY(!qsPlain.isEmpty() && !qsPlainEx.isEmpty());
    for (const QString &qsStep : qAsConst(steps)) {
        const QString qsBefore = read(eValHeaderText).toString();
        const int nFrom = m_updates.size();
        if (qsStep == "setup")
            enterSetup();
        else if (qsStep == "edit")
            QVERIFY(m_pLogic->SetValue(eConfValDisTime, "33"));
        else if (qsStep == "ok")
            QVERIFY(m_pLogic->SetCommand(eSetupOk));
        else if (qsStep == "cancel") {
            m_nAnswer = 1;
            QVERIFY(m_pLogic->SetCommand(eSetupCancel));
            m_nAnswer = -1;
        }
        else if (qsStep == "save")
            QVERIFY(m_pLogic->SetCommand(eSaveAll));
        // Pages re-read the header on the setup-mode and module-state announcements only.
        if (read(eValHeaderText).toString() != qsBefore) {
            const QList<int> updates = updatesSince(nFrom);
            QVERIFY2(updates.contains(eValSetupMode) || updates.contains(eValModuleState), qPrintable(qsStep));
        }
    }
    // Each mark is preceded by a blank, and the setup mark comes before the unsaved one.
    QString qsMarks;
    if (setupMark)
        qsMarks += ' ' + eng(KvSuDbSIRk27xSimText::MarkSetup);
    if (unsavedMark)
        qsMarks += ' ' + eng(KvSuDbSIRk27xSimText::MarkUnsaved);
    QCOMPARE(read(eValHeaderText).toString(), qsPlain + qsMarks);
    QCOMPARE(read(eValHeaderText, true).toString(), qsPlainEx + qsMarks);
}

// Bus units of the handles of the two shipped modules (lowest byte of the handle).
constexpr long kArea = 5;
constexpr long kMaster1 = 3;
constexpr long kSlave1 = 4;
constexpr long kMaster2 = 5;

// Each row goes both ways: a page write that the list must show, then a list write that the page
// must show. For the sample time, 5.00 ms appear as 5000 in the list, and 6250 written there read
// as 6.25 on the page.
void TstSimModule::parameterListIsThePagesData_data()
{
    QTest::addColumn<long>("number");
    QTest::addColumn<long>("index");
    QTest::addColumn<int>("pageValue");
    QTest::addColumn<QString>("pageWrite");
    QTest::addColumn<qint64>("listShows");
    QTest::addColumn<qint64>("listWrite");
    QTest::addColumn<int>("pageValueAfter");
    QTest::addColumn<QString>("pageShowsAfter");
    QTest::newRow("sampling time: us in the list, ms on the page")
        << 10000L << -1L << int(eConfValSampleTime) << "5.00" << qint64(5000) << qint64(6250)
        << int(eConfValSampleTime) << "6.25";
    QTest::newRow("discrepancy time in hundredths of ms")
        << 10002L << -1L << int(eConfValDisTime) << "200" << qint64(20000) << qint64(12550) << int(eConfValDisTime)
        << "125.50";
    QTest::newRow("drive-group assignment numbered from 1 in the list")
        << 10011L << 2L << int(eConfValDriveGroupNo2) << "2" << qint64(3) << qint64(1) << int(eConfValDriveGroupNo2)
        << "0";
    // Bit n is the flag of F-DI n. 0x19b has bits 0, 1, 3, 4, 7 and 8 set, where 4 is the flag
    // just written; 0x201 sets bits 0 and 9, so the flag of F-DI 9 turns true.
    QTest::newRow("F-DI test flags as one bit field")
        << 10041L << -1L << int(eInpValFdi4Test) << "1" << qint64(0x19b) << qint64(0x201) << int(eInpValFdi9Test)
        << "true";
    // Index 7 is F-DO 1, row 1, as each F-DO has six rows: 1 * 6 + 1. The two numberings have no
    // fixed offset: position 3 on the page is 2 in the list, while 4 written to the list is
    // position 4 on the page.
    QTest::newRow("output row: the drive-group number, the page its list position")
        << 10042L << 7L << int(eOutValFdo1Row1DrvGrp) << "3" << qint64(2) << qint64(4) << int(eOutValFdo1Row1DrvGrp)
        << "4";
    QTest::newRow("output row function")
        << 10045L << 7L << int(eOutValFdo1Row1Fkt) << "6" << qint64(6) << qint64(2) << int(eOutValFdo1Row1Fkt) << "2";
    QTest::newRow("F-DI of a safety function of the current drive group")
        << 10022L << 3L << int(eDrvValFdiSos) << "5" << qint64(5) << qint64(0) << int(eDrvValFdiSos) << "0";
    QTest::newRow("test stop signal source")
        << 10007L << -1L << int(eConfValDynaBico) << "1234" << qint64(1234) << qint64(99) << int(eConfValDynaBico)
        << "99";
    QTest::newRow("retract logic") << 10009L << -1L << int(eConfValRetractLogic) << "2" << qint64(2) << qint64(1)
                                   << int(eConfValRetractLogic) << "1";
}

// Shows that page and parameter list are two views of one set of data, with no copy that could lag
// behind. The test needs setup mode, as the list accepts writes under the same rule as the pages.
void TstSimModule::parameterListIsThePagesData()
{
    QFETCH(long, number);
    QFETCH(long, index);
    QFETCH(int, pageValue);
    QFETCH(QString, pageWrite);
    QFETCH(qint64, listShows);
    QFETCH(qint64, listWrite);
    QFETCH(int, pageValueAfter);
    QFETCH(QString, pageShowsAfter);
    enterSetup();
    QVERIFY(m_pLogic->SetValue(static_cast<enValTypeEnum>(pageValue), pageWrite));
    qint64 llValue = -1;
    // Starts with the opposite of the expected result, so an access value that was never filled in
    // fails the check below.
    KvMdAccess eAccess = KvMdAccess::NotInModule;
    QVERIFY(KvMdData::readValue(kArea, kMaster1, number, index, llValue, &eAccess));
    QCOMPARE(llValue, listShows);
    QVERIFY(eAccess == KvMdAccess::Writable);

    m_updates.clear();
    QCOMPARE(KvMdData::writeValue(kArea, kMaster1, number, index, listWrite), KvMdData::ErrNone);
    QCOMPARE(read(pageValueAfter).toString(), pageShowsAfter);
    QVERIFY(KvMdData::readValue(kArea, kMaster1, number, index, llValue));
    QCOMPARE(llValue, listWrite);
    // Announced as a page edit is: its value, then the module state.
    QVERIFY(m_updates.contains(pageValueAfter) || m_updates.contains(pageValue));
    QCOMPARE(m_updates.last(), int(eValModuleState));
    QVERIFY(read(eValModuleState).toInt() & KvSuDbSIRk27xSimModule::eStateUnsaved);
    // List writes report through their return code, so the page must not get a message for them.
    QVERIFY(m_messages.isEmpty());
}

// Page edits go to the master alone, and the slave keeps the shipped 4.00 ms, 4000 in the list,
// until the copy. A write to the slave's own list changes the slave without showing on the page.
void TstSimModule::slaveListIsTheSlaveUntilCopy()
{
    enterSetup();
    QVERIFY(m_pLogic->SetValue(eConfValSampleTime, "8.00"));
    qint64 llMaster = 0;
    qint64 llSlave = 0;
    QVERIFY(KvMdData::readValue(kArea, kMaster1, 10000, -1, llMaster));
    QVERIFY(KvMdData::readValue(kArea, kSlave1, 10000, -1, llSlave));
    QCOMPARE(llMaster, qint64(8000));
    QCOMPARE(llSlave, qint64(4000));

    // 33300 hundredths are 333.00 ms. The slave now differs from the master in two values, the
    // other being the sample time.
    QCOMPARE(KvMdData::writeValue(kArea, kSlave1, 10002, -1, 33300), KvMdData::ErrNone);
    QCOMPARE(read(eConfValDisTime).toString(), QStringLiteral("500.00"));  // the page shows the master
    QVERIFY(read(eChkValSlaveFktStatus).toString() == "0");   // the slave's checksum moved

    m_nAnswer = 1;
    QVERIFY(m_pLogic->SetCommand(eCopyAll));
    QVERIFY(KvMdData::readValue(kArea, kSlave1, 10000, -1, llSlave));
    QCOMPARE(llSlave, qint64(8000));
    QVERIFY(KvMdData::readValue(kArea, kSlave1, 10002, -1, llSlave));
    // The copy also overwrites what was written to the slave directly: back to 500.00 ms, which is
    // 50000 in the list.
    QCOMPARE(llSlave, qint64(50000));
}

// A second module made for a while (the panel reads the saved state of a module for its
// record) leaves the pages' module in charge of the parameter list when it goes.
void TstSimModule::moduleMadeForAWhileHandsBackTheList()
{
    enterSetup();
    QVERIFY(m_pLogic->SetValue(eConfValSampleTime, "8.00"));
    KvSuDbSIRk27xSimModule *pShown = KvSuDbSIRk27xSimModule::current();
    QVERIFY(pShown);
    {
        // Making the second module puts it in charge; the end of the block destroys it, and
        // current() must then return the first one again and not null.
        KvSuDbSIRk27xLogic other;
        QVERIFY(KvSuDbSIRk27xSimModule::current() != pShown);
    }
    QCOMPARE(KvSuDbSIRk27xSimModule::current(), pShown);
    qint64 llValue = 0;
    // The 8.00 ms were never saved, so reading 8000 proves that the list talks to the original
    // instance and not to data loaded from a file.
    QVERIFY(KvMdData::readValue(kArea, kMaster1, 10000, -1, llValue));
    QCOMPARE(llValue, qint64(8000));
}

void TstSimModule::listWritesObeyTheModule_data()
{
    QTest::addColumn<bool>("setup");
    QTest::addColumn<long>("unit");
    QTest::addColumn<long>("number");
    QTest::addColumn<long>("index");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<long>("error");
    QTest::newRow("outside setup mode") << false << kMaster1 << 10002L << -1L << qint64(20000) << KvMdData::ErrNoAccess;
    // 25010 is 25.01 ms, a hundredth above the limit that the page also has.
    QTest::newRow("beyond the limits") << true << kMaster1 << 10000L << -1L << qint64(25010) << KvMdData::ErrLimits;
    // 4005 would be 4.005 ms. The module keeps hundredths, so the value is refused and not
    // rounded.
    QTest::newRow("finer than the module keeps it") << true << kMaster1 << 10000L << -1L << qint64(4005)
                                                    << KvMdData::ErrInvalidInput;
    // Inputs 0 to 9 use bits 0 to 9; 0x400 is bit 10.
    QTest::newRow("a bit beyond the F-DI") << true << kMaster1 << 10041L << -1L << qint64(0x400) << KvMdData::ErrLimits;
    QTest::newRow("fixed by the module") << true << kMaster1 << 10044L << -1L << qint64(5000) << KvMdData::ErrNoAccess;
    QTest::newRow("a setup flag follows the module's commands") << true << kMaster1 << 10004L << 0L << qint64(0)
                                                                << KvMdData::ErrNoAccess;
    QTest::newRow("another module than the one in setup mode") << true << kMaster2 << 10002L << -1L << qint64(20000)
                                                               << KvMdData::ErrNoAccess;
}

// A refused list write must leave no trace: same value, same module state, no announcement. The
// result of the first read is kept as well, so a value that could not be read before must not
// become readable.
void TstSimModule::listWritesObeyTheModule()
{
    QFETCH(bool, setup);
    QFETCH(long, unit);
    QFETCH(long, number);
    QFETCH(long, index);
    QFETCH(qint64, value);
    QFETCH(long, error);
    if (setup)
        enterSetup();
    qint64 llBefore = -1;
    const bool bHadValue = KvMdData::readValue(kArea, unit, number, index, llBefore);
    const QVariant qvState = read(eValModuleState);
    m_updates.clear();
    QCOMPARE(KvMdData::writeValue(kArea, unit, number, index, value), error);
    qint64 llAfter = -1;
    QCOMPARE(KvMdData::readValue(kArea, unit, number, index, llAfter), bHadValue);
    QCOMPARE(llAfter, llBefore);
    QCOMPARE(read(eValModuleState), qvState);
    QVERIFY(m_updates.isEmpty());
    KvMdAccess eAccess = KvMdAccess::Writable;
    KvMdData::readValue(kArea, unit, number, index, llAfter, &eAccess);
    // None of the rows expects ErrNotInModule, so the comparison says here that each value exists
    // in the module and was refused for another reason.
    QCOMPARE(eAccess == KvMdAccess::NotInModule, error == KvMdData::ErrNotInModule);
}

// Takes the entries a parameter page would show and reads each through the list. An entry the
// module does not know would appear as an empty row on the page.
void TstSimModule::everyListRowIsAModuleValue()
{
    // The pages' lists, and the list the checksum screen shows (the parameter page's default).
    QList<QPair<long, QStringList>> lists;
    // The numbers of the master's lists come before those of the slave's, so a single comparison
    // picks the unit.
    for (int n = eParValMasterConf; n <= eParValSlaveDrvGrp; ++n)
        lists.append({n < eParValSlaveConf ? kMaster1 : kSlave1, read(n).toStringList()});
    const QStringList defaults = QStringLiteral("10002|10003|10004,0|10004,1|10004,2").split(QLatin1Char('|'));
    lists.append({kMaster1, defaults});
    lists.append({kSlave1, defaults});
    for (const auto &list : lists) {
        QVERIFY(!list.second.isEmpty());
        for (const QString &entry : list.second) {
            // An entry is "number" or "number,index", such as "10004,2". Without a comma the index
            // is -1, which stands for a parameter that has none.
            const long number = entry.section(QLatin1Char(','), 0, 0).toLong();
            const long index = entry.contains(QLatin1Char(',')) ? entry.section(QLatin1Char(','), 1).toLong() : -1;
            qint64 llValue = 0;
            KvMdAccess eAccess = KvMdAccess::NotInModule;
            QVERIFY2(KvMdData::readValue(kArea, list.first, number, index, llValue, &eAccess), qPrintable(entry));
            QVERIFY2(eAccess != KvMdAccess::NotInModule, qPrintable(entry));
        }
    }
}

// Index 0 follows setup mode, index 1 activation and index 2 unsaved edits. From 0, 1, 0 as
// shipped they go to 1, 1, 1 after entering setup mode and editing.
void TstSimModule::setupFlagsFollowTheModule()
{
    auto flags = [](long unit) {
        QList<qint64> values;
        for (long i = 0; i < 3; ++i) {
            // Starts at -1, which is no flag value, so a failed read shows up in the comparison.
            qint64 ll = -1;
            KvMdData::readValue(kArea, unit, 10004, i, ll);
            values << ll;
        }
        return values;
    };
    QCOMPARE(flags(kMaster1), (QList<qint64>{0, 1, 0}));
    enterSetup();
    QVERIFY(m_pLogic->SetValue(eConfValDisTime, "33"));
    QCOMPARE(flags(kMaster1), (QList<qint64>{1, 1, 1}));
    QCOMPARE(flags(kMaster2), (QList<qint64>{0, 1, 0}));  // the other module is neither in setup nor edited
    QVERIFY(m_pLogic->SetCommand(eActDeact));
    // No automatic answer is set in this test, so the question about deactivation is confirmed by
    // hand.
    QVERIFY(m_pLogic->SetDialogResult(1));
    QCOMPARE(flags(kMaster1).at(1), qint64(0));
}

void TstSimModule::listWriteIsSavedLikeAPageEdit()
{
    enterSetup();
    // 250 hundredths are 2.50 ms.
    QCOMPARE(KvMdData::writeValue(kArea, kMaster1, 10017, -1, 250), KvMdData::ErrNone);
    QCOMPARE(read(eConfValInputFilterTime).toString(), QStringLiteral("2.50"));
    QVERIFY(m_pLogic->SetCommand(eSaveAll));
    QVERIFY(!(read(eValModuleState).toInt() & KvSuDbSIRk27xSimModule::eStateUnsaved));
    // The new facade is made while the old one still exists, so the list passes to the new module
    // and must stay with it when the old one is destroyed.
    createLogic();
    qint64 llValue = 0;
    QVERIFY(KvMdData::readValue(kArea, kMaster1, 10017, -1, llValue));
    QCOMPARE(llValue, qint64(250));
    QCOMPARE(read(eConfValInputFilterTime).toString(), QStringLiteral("2.50"));
}

void TstSimModule::inputClipsAreTheTerminalStrips_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("di");  // -1: not an input clip
    QTest::newRow("X521.2 carries DI 0") << "X521.2" << 0;
    QTest::newRow("X521.6, the minus side of DI 1") << "X521.6" << 1;
    QTest::newRow("X522.9, DI 9-") << "X522.9" << 9;
    QTest::newRow("X532.1 carries DI 14") << "X532.1" << 14;
    QTest::newRow("X521.1 is no input clip") << "X521.1" << -1;
    QTest::newRow("an output terminal") << "X523.2" << -1;
    QTest::newRow("no clip") << "X521" << -1;
    // Qt's number conversion accepts a leading plus sign, so the parser has to insist on digits to
    // refuse this text.
    QTest::newRow("a signed clip") << "X521.+2" << -1;
}

// The parser itself must turn down terminals and clips that carry no input, so its result is
// compared with di >= 0. The mapping to an input is asked for accepted clips, where both numbers
// have been filled in.
void TstSimModule::inputClipsAreTheTerminalStrips()
{
    QFETCH(QString, clip);
    QFETCH(int, di);
    int nTerminal = -1;
    int nClip = -1;
    QCOMPARE(KvSuDbSIRk27xSimModule::parseInputClip(clip, nTerminal, nClip), di >= 0);
    if (di >= 0)
        QCOMPARE(KvSuDbSIRk27xSimModule::inputOfClip(nTerminal, nClip), di);
}

void TstSimModule::everyFdiInEveryModeAndContactState_data()
{
    QTest::addColumn<int>("fdi");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("first");   // contact closed: its clip high
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("high");    // what the F-DI reads
    QTest::addColumn<bool>("differ");  // a discrepancy once the discrepancy time is over
    struct Case {
        int nMode;
        const char *pszMode;
        bool bFirst;
        bool bSecond;
        bool bHigh;
        bool bDiffer;
    };
    // Closed-circuit principle: the normal state is high, NC closed; an NO contact is open then.
    const Case cases[] = {
        {0, "NC/NC", false, false, false, false}, {0, "NC/NC", true, false, false, true},
        {0, "NC/NC", false, true, false, true},   {0, "NC/NC", true, true, true, false},
        {1, "NC/NO", false, false, false, true},  {1, "NC/NO", true, false, true, false},
        {1, "NC/NO", false, true, false, false},  {1, "NC/NO", true, true, false, true},
        {2, "NC", false, false, false, false},    {2, "NC", true, false, true, false},
        {2, "NC", false, true, false, false},     {2, "NC", true, true, true, false},
        {3, "NO", false, false, true, false},     {3, "NO", true, false, false, false},
        {3, "NO", false, true, true, false},      {3, "NO", true, true, false, false},
    };
    auto state = [](bool b) { return b ? "closed" : "open"; };
    // Ten inputs times sixteen cases give 160 rows. The modes NC and NO evaluate the first contact
    // alone, so their second contact changes nothing and they cannot disagree.
    for (int i = 0; i < 10; ++i)
        for (const Case &c : cases)
            QTest::addRow("F-DI %d %s, first %s, second %s", i, c.pszMode, state(c.bFirst), state(c.bSecond))
                << i << c.nMode << c.bFirst << c.bSecond << c.bHigh << c.bDiffer;
}

// Reduces the module to one path, from two clips through one F-DI to one F-DO and its read-back,
// and follows a contact state along it. Anything else that could switch F-DO 0 is cleared first,
// so the output depends on the F-DI under test.
void TstSimModule::everyFdiInEveryModeAndContactState()
{
    QFETCH(int, fdi);
    QFETCH(int, mode);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, high);
    QFETCH(bool, differ);
    // F-DI fdi alone selects STO of drive group 1, which F-DO 0 alone gives out.
    enterSetup();
    // The first choice gets the input, written as fdi + 1 because position 0 means none; for F-DI
    // 9 that is 10. The other choices are set to 0 so that no other input can select a function.
    for (int f = 0; f < kRk27xFdiChoices.nCount; ++f)
        QVERIFY(m_pLogic->SetValue(static_cast<enValTypeEnum>(kRk27xFdiChoices.index(f)), f == 0 ? QString::number(fdi + 1) : "0"));
    for (int k = 0; k < KvSuDbSIRk27xOutRows::kRows; ++k) {
        using namespace KvSuDbSIRk27xOutRows;
        // The drive group is written before the function, since removing a drive group clears the
        // function in its row. Position 2 is drive group 1.
        QVERIFY(m_pLogic->SetValue(static_cast<enValTypeEnum>(number(0, k, kDrvGrp)), k == 0 ? "2" : "0"));
        QVERIFY(m_pLogic->SetValue(static_cast<enValTypeEnum>(number(0, k, kFkt)), k == 0 ? "1" : "0"));
    }
    QVERIFY(m_pLogic->SetValue(static_cast<enValTypeEnum>(KvSuDbSIRk27xFdiModes::number(fdi, KvSuDbSIRk27xFdiModes::kMode)),
                               QString::number(mode)));
    // The contacts are set on the clips the terminal strips print for them.
    const KvSuDbSIRk27xClips::FdiClips clips = KvSuDbSIRk27xClips::fdi(fdi);
    // The first contact is set on its plus clip and the second on its minus clip. Going through
    // the printed text and the parser ties the terminal drawing to the inputs the module
    // evaluates.
    for (const auto &[clip, bClosed] : {std::pair{clips.first.plus, first}, std::pair{clips.second.minus, second}}) {
        int nTerminal = -1;
        int nClip = -1;
        QVERIFY(KvSuDbSIRk27xSimModule::parseInputClip(KvSuDbSIRk27xClips::text(clip), nTerminal, nClip));
        QVERIFY(m_pSim->setInputLevel(KvSuDbSIRk27xSimModule::inputOfClip(nTerminal, nClip), bClosed));
    }
    const auto led = [this, fdi] { return read(eInpValFdi0Led + fdi).toInt(); };
    // No time has passed yet, so contacts that disagree read low without a fault.
    QCOMPARE(led(), high ? int(eLedBlue1) : int(eLedGrey0));
    QCOMPARE(read(eOutValFdo0Led).toInt(), high ? int(eLedGrey0) : int(eLedYellow1));
    // A fault needs more than the discrepancy time, hence one millisecond above it.
    m_pSim->advanceClock(501);  // the discrepancy time is 500 ms
    QCOMPARE(led(), differ ? int(eLedRed) : (high ? int(eLedBlue1) : int(eLedGrey0)));
    // Deselected only while high without fault.
    const bool bSelected = !high || differ;
    QCOMPARE(read(eOutValFdo0Led).toInt(), bSelected ? int(eLedYellow1) : int(eLedGrey0));
    QCOMPARE(read(eOutValDi20Led).toInt(), bSelected ? int(eLedBlue1) : int(eLedGrey0));
}

// Input 0 is the first contact of F-DI 0 and input 1 the second. The time is made of 150 and 50
// ms, which checks that steps add up: at 200 ms there is no fault, at 201 there is.
void TstSimModule::discrepancyFaultAppearsAndClears()
{
    enterSetup();
    QVERIFY(m_pLogic->SetValue(eConfValDisTime, "200"));  // 200 ms
    QVERIFY(m_pLogic->SetValue(eInpValFdi0Mode, "0"));    // NC/NC
    QVERIFY(m_pSim->setInputLevel(0, true));
    m_updates.clear();
    m_pSim->advanceClock(150);
    m_pSim->advanceClock(50);
    QCOMPARE(read(eInpValFdi0Led).toInt(), 0);  // not longer than the discrepancy time yet
    QVERIFY(m_updates.isEmpty());
    m_pSim->advanceClock(1);
    QCOMPARE(read(eInpValFdi0Led).toInt(), 4);
    QCOMPARE(m_updates.value(0), int(eInpValFdi0Led));
    // Both contacts closed: the fault is gone and the input is high.
    QVERIFY(m_pSim->setInputLevel(1, true));
    QCOMPARE(read(eInpValFdi0Led).toInt(), 2);
    // Disagreeing anew starts the time anew.
    QVERIFY(m_pSim->setInputLevel(1, false));
    // If the time had continued from the first disagreement, 200 ms more would be far beyond the
    // limit; low without a fault shows that it began again.
    m_pSim->advanceClock(200);
    QCOMPARE(read(eInpValFdi0Led).toInt(), 0);
}

void TstSimModule::liveClockWakesOnlyForWhatIsDue()
{
    // A live time that the test drives: no wall time passes in it.
    qint64 llNow = 1000;
    // The time at this call becomes the start of the module's clock: with 1000 here and 11300
    // later, the clock reads 10300.
    KvSuDbSIRk27xSimModule::setLiveTime([&llNow] { return llNow; });
    // The setting is static and refers to a local variable. The guard removes it even when a
    // failing check returns early; otherwise later modules would read a variable that no longer
    // exists.
    const auto restore = qScopeGuard([] { KvSuDbSIRk27xSimModule::setLiveTime({}); });
    const auto led = [this] { return read(eInpValFdi0Led).toInt(); };
    // Every contact agrees at start: nothing is due, no timer is armed, however long it idles.
    QCOMPARE(m_pSim->nextDueMs(), qint64(-1));
    QCOMPARE(m_pSim->dueTimerMs(), -1);
    llNow += 10000;
    QCOMPARE(m_pSim->dueTimerMs(), -1);
    // F-DI 0 (NC/NC, 500 ms): the first contact closes 300 ms later. The level change reads the
    // clock, so the discrepancy begins then and the timer is armed for when it runs out.
    llNow += 300;
    QVERIFY(m_pSim->setInputLevel(0, true));
    QCOMPARE(m_pSim->clockMs(), qint64(10300));
    // Begun at 10300, the fault is due at the first millisecond beyond 500: 10300 + 501.
    QCOMPARE(m_pSim->nextDueMs(), qint64(10801));
    QCOMPARE(m_pSim->dueTimerMs(), 501);
    m_updates.clear();
    llNow += 500;
    QCOMPARE(m_pSim->readClock(), qint64(10800));
    QCOMPARE(led(), int(eLedGrey0));
    QVERIFY(m_updates.isEmpty());
    QCOMPARE(m_pSim->dueTimerMs(), 1);
    llNow += 1;
    QCOMPARE(m_pSim->readClock(), qint64(10801));
    QCOMPARE(led(), int(eLedRed));
    QCOMPARE(m_updates, QList<int>{int(eInpValFdi0Led)});
    QCOMPARE(m_pSim->dueTimerMs(), -1);
    // Steps of the clock come on top of the live time, as scripts and the control socket give them.
    QVERIFY(m_pSim->setInputLevel(1, true));
    QCOMPARE(led(), int(eLedBlue1));
    QCOMPARE(m_pSim->dueTimerMs(), -1);
    QVERIFY(m_pSim->setInputLevel(1, false));
    // The contacts disagree again from 10801, so the fault is due at 11302. Stepping by 200 and
    // letting 300 pass brings the clock to 11301, which leaves 1 ms.
    m_pSim->advanceClock(200);
    llNow += 300;
    QCOMPARE(m_pSim->readClock(), qint64(10801 + 500));
    QCOMPARE(led(), int(eLedGrey0));
    QCOMPARE(m_pSim->dueTimerMs(), 1);
    // The timer itself wakes the module, here 5 ms late (armed again once the time is past,
    // it fires at the next pass of the event loop). The clock passes through each due time
    // on its way: the fault and the deadline are seen at their own times, then the clock
    // stands at the live time.
    const qint64 llDue = 10801 + 501;
    // Collects the clock reading at each signal. Entries from the deadline are stored as negative
    // numbers, which tells them apart from LED changes in one list and shows the order of both.
    QList<qint64> seenAt;
    const QMetaObject::Connection seen =
        connect(m_pLogic.get(), &KvSuDbSIRk27xLogic::sigUpdateValue, this, [&](enValTypeEnum v) {
            if (v == eInpValFdi0Led)
                seenAt << m_pSim->readClock();
        });
    llNow += 6;
    // With 6 ms passed, the clock should stand 5 ms after the fault and 3 ms after the deadline.
    // Both are overdue, so the timer is due at once, which is the 0 below.
    m_pSim->setDeadline(llDue + 2, [&] { seenAt << -m_pSim->readClock(); });
    QCOMPARE(m_pSim->dueTimerMs(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(seenAt, (QList<qint64>{llDue, -(llDue + 2)}));
    QCOMPARE(m_pSim->clockMs(), llDue + 5);
    QCOMPARE(led(), int(eLedRed));
    QCOMPARE(m_pSim->dueTimerMs(), -1);
    // A level change that comes before the timer wakes passes through the due time as well:
    // the contacts agree 9 ms after the fault was due, so the fault is seen, then it clears.
    QVERIFY(m_pSim->setInputLevel(1, true));
    QVERIFY(m_pSim->setInputLevel(1, false));
    // The two calls above make the contacts agree and disagree again, so a new discrepancy starts
    // at the present clock time and is due 501 ms on.
    const qint64 llAgain = m_pSim->clockMs() + 501;
    seenAt.clear();
    llNow += 510;
    QVERIFY(m_pSim->setInputLevel(1, true));
    // The lambda refers to local variables, so it must not stay connected beyond this function.
    disconnect(seen);
    QCOMPARE(seenAt, (QList<qint64>{llAgain, llAgain + 9}));
    QCOMPARE(led(), int(eLedBlue1));
}

// Without a live time the due time is known but no timer is armed, which is why nextDueMs() has a
// value while dueTimerMs() gives -1. A deadline fires once, at the step that reaches it, and is
// then forgotten.
void TstSimModule::deadlineComesWhenTheClockReachesIt()
{
    // Stepped only, as in scripts and tests: no timer, the steps bring the deadline.
    int nCalls = 0;
    m_pSim->setDeadline(m_pSim->clockMs() + 100, [&nCalls] { ++nCalls; });
    QCOMPARE(m_pSim->nextDueMs(), m_pSim->clockMs() + 100);
    QCOMPARE(m_pSim->dueTimerMs(), -1);
    m_pSim->advanceClock(99);
    QCOMPARE(nCalls, 0);
    m_pSim->advanceClock(1);
    QCOMPARE(nCalls, 1);
    m_pSim->advanceClock(1000);
    QCOMPARE(nCalls, 1);
    QCOMPARE(m_pSim->nextDueMs(), qint64(-1));
    // A new deadline replaces the one before; an empty listener clears it.
    m_pSim->setDeadline(m_pSim->clockMs() + 10, [&nCalls] { nCalls += 10; });
    m_pSim->setDeadline(m_pSim->clockMs() + 20, [&nCalls] { nCalls += 100; });
    m_pSim->advanceClock(20);
    // 1 from before plus 100. Had the replaced deadline fired too, the count would be 111.
    QCOMPARE(nCalls, 101);
    m_pSim->setDeadline(m_pSim->clockMs() + 5, [&nCalls] { ++nCalls; });
    m_pSim->setDeadline(m_pSim->clockMs() + 5, nullptr);
    m_pSim->advanceClock(5);
    QCOMPARE(nCalls, 101);
}

// An output is on while at least one of its rows has a selected function, and the read-back input
// follows it. LED code 8 is an output that is on, 2 a read-back that is high, 4 a fault and 0 off.
void TstSimModule::outputAndReadBackFollowTheDriveGroup()
{
    // Shipped: F-DO 0 row 1 gives STO active of drive group 1, whose STO F-DI 0 selects; row 2
    // the safe state of any group, which the STO and SS1 inputs F-DI 0 to 7 select. Every F-DI
    // reads low at start, so every assigned function is selected and F-DO 0 is on.
    QCOMPARE(read(eOutValFdo0Led).toInt(), 8);
    QCOMPARE(read(eOutValDi20Led).toInt(), 2);
    m_pSim->setSignalFault(KvSuDbSIRk27xSimModule::Signal::ReadBack, 0, true);
    QCOMPARE(read(eOutValDi20Led).toInt(), 4);
    // A fault on the read-back belongs to the input alone; the output keeps its state.
    QCOMPARE(read(eOutValFdo0Led).toInt(), 8);
    m_pSim->setSignalFault(KvSuDbSIRk27xSimModule::Signal::ReadBack, 0, false);
    QCOMPARE(read(eOutValDi20Led).toInt(), 2);
    m_updates.clear();
    for (int i = 0; i < 8; ++i)
        m_pSim->setSignalLevel(KvSuDbSIRk27xSimModule::Signal::Fdi, i, true);
    // With inputs 0 to 7 high, neither row has a selected function left, so output and read-back
    // both go off.
    QCOMPARE(read(eOutValFdo0Led).toInt(), 0);
    QCOMPARE(read(eOutValDi20Led).toInt(), 0);
    QVERIFY(m_updates.contains(eOutValFdo0Led) && m_updates.contains(eOutValDi20Led));
    // A fault of F-DI 0 selects STO again, as an opened contact does.
    m_pSim->setSignalFault(KvSuDbSIRk27xSimModule::Signal::Fdi, 0, true);
    QCOMPARE(read(eOutValFdo0Led).toInt(), 8);
    m_pSim->setSignalFault(KvSuDbSIRk27xSimModule::Signal::Fdi, 0, false);
    m_pSim->setSignalLevel(KvSuDbSIRk27xSimModule::Signal::Fdi, 0, false);
    // The fault is cleared, but the input is low now, which selects STO as well; the output stays
    // on for another reason.
    QCOMPARE(read(eOutValFdo0Led).toInt(), 8);
    // Taking the functions off its rows switches it off.
    enterSetup();
    QVERIFY(m_pLogic->SetValue(eOutValFdo0Row0Fkt, "0"));
    // Row 0 has lost its function, but row 1 still reports the safe state, so one row is enough to
    // keep the output on.
    QCOMPARE(read(eOutValFdo0Led).toInt(), 8);
    QVERIFY(m_pLogic->SetValue(eOutValFdo0Row1Fkt, "0"));
    QCOMPARE(read(eOutValFdo0Led).toInt(), 0);
    QCOMPARE(read(eOutValDi20Led).toInt(), 0);
}

// The steps start in setup mode. What a save says depends on how far the edit has come: not
// copied, copied but not confirmed, or confirmed.
void TstSimModule::okAndSaveSayWhatComesNext_data()
{
    namespace T = KvSuDbSIRk27xSimText;
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("said");  // the last message; empty: none
    QTest::newRow("OK without changes says nothing") << QStringList{"ok"} << "";
    QTest::newRow("OK with changes says they are not saved") << QStringList{"edit", "ok"} << T::MsgSetupEndedUnsaved;
    QTest::newRow("OK after Save adds nothing") << QStringList{"edit", "save", "ok"} << T::MsgSavedCopyConfirm;
    QTest::newRow("save unchanged data") << QStringList{"save"} << T::MsgSaved;
    QTest::newRow("save an edit: copy, then confirm") << QStringList{"edit", "save"} << T::MsgSavedCopyConfirm;
    QTest::newRow("save a copied edit: confirm") << QStringList{"edit", "copy", "save"} << T::MsgSavedConfirm;
    QTest::newRow("save a confirmed edit") << QStringList{"edit", "copy", "confirm", "save"} << T::MsgSaved;
}

// The last message is compared, since copy, confirm and save each send their own. The automatic
// yes serves the questions from copy and confirm. A step with a name not listed in the chain is
// carried out as OK.
void TstSimModule::okAndSaveSayWhatComesNext()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, said);
    enterSetup();
    m_nAnswer = 1;
    m_messages.clear();
    for (const QString &qsStep : steps) {
        if (qsStep == "edit")
            QVERIFY(m_pLogic->SetValue(eConfValDisTime, "42"));
        else if (qsStep == "copy")
            QVERIFY(m_pLogic->SetCommand(eCopyAll));
        else if (qsStep == "confirm")
            QVERIFY(m_pLogic->SetCommand(eConfirmAll));
        else if (qsStep == "save")
            QVERIFY(m_pLogic->SetCommand(eSaveAll));
        else
            QVERIFY(m_pLogic->SetCommand(eSetupOk));
    }
    QCOMPARE(m_messages.isEmpty() ? QString() : m_messages.last().qsText, said.isEmpty() ? QString() : eng(said));
}

// Each command comes with a no and a yes. Deactivate, reset and confirm are run on the shipped
// data outside setup mode; cancel and copy need an edit, as there would otherwise be nothing to
// lose or to copy.
void TstSimModule::questionsBeforeWhatCannotBeUndone_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("edit");  // in setup mode, with an edit
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("answer");
    const char *askCancel = KvSuDbSIRk27xSimText::AskDiscardEdits;
    const char *askDeact = KvSuDbSIRk27xSimText::AskDeactivate;
    const char *askReset = KvSuDbSIRk27xSimText::AskReset;
    QTest::newRow("cancel with edits, no") << int(eSetupCancel) << true << askCancel << 0;
    QTest::newRow("cancel with edits, yes") << int(eSetupCancel) << true << askCancel << 1;
    QTest::newRow("deactivate, no") << int(eActDeact) << false << askDeact << 0;
    QTest::newRow("deactivate, yes") << int(eActDeact) << false << askDeact << 1;
    QTest::newRow("reset, no") << int(eReset) << false << askReset << 0;
    QTest::newRow("reset, yes") << int(eReset) << false << askReset << 1;
    QTest::newRow("copy to slave, no") << int(eCopyAll) << true << KvSuDbSIRk27xSimText::AskCopy << 0;
    QTest::newRow("copy to slave, yes") << int(eCopyAll) << true << KvSuDbSIRk27xSimText::AskCopy << 1;
    QTest::newRow("confirm checksums, no") << int(eConfirmAll) << false << KvSuDbSIRk27xSimText::AskConfirm << 0;
    QTest::newRow("confirm checksums, yes") << int(eConfirmAll) << false << KvSuDbSIRk27xSimText::AskConfirm << 1;
}

// No automatic answer is set, so the question stays open and the state between asking and
// answering can be checked. On no, everything recorded beforehand must be unchanged; on yes, the
// effect of the command is looked for.
void TstSimModule::questionsBeforeWhatCannotBeUndone()
{
    QFETCH(int, command);
    QFETCH(bool, edit);
    QFETCH(QString, question);
    QFETCH(int, answer);
    int nResets = 0;
    // The reset has no state that could be read afterwards, so it is recognized by its signal.
    // Being connected here, the handler ends with the facade.
    connect(m_pLogic.get(), &KvSuDbSIRk27xLogic::sigNckReset, this, [&nResets] { ++nResets; });
    if (edit) {
        enterSetup();
        QVERIFY(m_pLogic->SetValue(eConfValDisTime, "33"));
    }
    const QString qsFile = fileBytes(m_qsFile);
    const QVariant qvState = read(eValModuleState);
    const QVariant qvHeader = read(eValHeaderText);
    // Recorded because the rows differ: those with an edit are in setup mode, the others are not,
    // and a no must keep either.
    const bool bSetup = m_pSim->isSetupMode();
    m_dialogs.clear();
    m_messages.clear();
    m_updates.clear();
    QVERIFY(m_pLogic->SetCommand(static_cast<enComTypeEnum>(command)));
    // Asked in the module's words, and nothing done yet.
    QCOMPARE(m_dialogs.size(), 1);
    QCOMPARE(m_dialogs.first().nType, int(eDialogYesNo));
    QCOMPARE(m_dialogs.first().qsText, eng(question));
    QVERIFY(m_updates.isEmpty() && m_messages.isEmpty() && nResets == 0);
    QVERIFY(m_pLogic->SetDialogResult(answer));
    if (answer == 0) {
        QVERIFY(m_updates.isEmpty() && m_messages.isEmpty());
        QCOMPARE(nResets, 0);
        QCOMPARE(m_pSim->isSetupMode(), bSetup);
        QCOMPARE(read(eValModuleState), qvState);
        QCOMPARE(read(eValHeaderText), qvHeader);
        QCOMPARE(read(eConfValDisTime).toString(), QString(edit ? "33.00" : "500.00"));
    } else if (command == eSetupCancel) {
        QVERIFY(!m_pSim->isSetupMode());
        QCOMPARE(read(eConfValDisTime).toString(), QString("500.00"));
    } else if (command == eActDeact) {
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().qsText, eng(KvSuDbSIRk27xSimText::MsgDeactivated));
    } else if (command == eCopyAll) {
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().qsText, eng(KvSuDbSIRk27xSimText::MsgCopied));
        QCOMPARE(read(eChkValSlaveFktActual), read(eChkValMasterFktActual));
    } else if (command == eConfirmAll) {
        // Confirmed, and the operator is told that only Save keeps it.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().qsText, eng(KvSuDbSIRk27xSimText::MsgConfirmed));
    } else {
        QCOMPARE(nResets, 1);
    }
    QCOMPARE(fileBytes(m_qsFile), qsFile);
}

// The tests need an event loop for the module's timer but no window, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TstSimModule)
#include "tst_simmodule.moc"
