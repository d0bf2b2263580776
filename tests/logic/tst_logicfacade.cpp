/*
 * Exercises the facade KvSuDbSIRk27xLogic with a scripted backend beneath it, so that both
 * directions can be followed. A ScriptedLogicInstaller has to exist before the facade is
 * constructed, as the facade gets its backend during construction; installer.latest() then gives
 * the test that backend. Signals are sent from the backend and must arrive at a Receiver connected
 * by signature string, while calls on the facade are looked up in the backend's records. Further
 * tests pin enumerator numbers and check that messages and questions sent with nobody connected
 * are held until the event loop runs after a connection.
 */
#include <kvsudbsirk27xlogic.h>
#include <kvsudbsirk27xsimmodule.h>
#include <scriptedlogicbackend.h>

#include <QtTest>

#include <memory>

// Checked at compile time, so an enumeration given a different underlying type stops the build
// before a test can run.
static_assert(sizeof(enValTypeEnum) == 4 && sizeof(enComTypeEnum) == 4
                  && sizeof(enCommandStatus) == 4 && sizeof(enProgressStatus) == 4
                  && sizeof(enDialogType) == 4,
              "the logic's enumerations travel as 32-bit integers");

// A receiver that names the types exactly as the page controllers do, so the
// signature strings below are the ones they connect with.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Arguments of the newest call in signal order. Enumerations are stored as int, which lets a
    // data row describe them in a plain QVariantList.
    QVariantList last;
    // Shared by the five slots, so a signal arriving at a slot it was not connected to raises it
    // too.
    int nCalls = 0;

public slots:
    // String connections compare type names as text, not as types. Writing int for enComTypeEnum
    // here would still compile, but connect() would then find no such slot at run time.
    void onMessage(const QString &t, const QString &x, bool e, enComTypeEnum c, enCommandStatus s)
    {
        record({t, x, e, int(c), int(s)});
    }
    void onProgress(const QString &t, int p, const QString &x, enProgressStatus s)
    {
        record({t, p, x, int(s)});
    }
    void onDialog(const QString &t, const QString &x, const QString &sk, enDialogType d)
    {
        record({t, x, sk, int(d)});
    }
    void onUpdateValue(enValTypeEnum v) { record({int(v)}); }
    void slotNckReset(const QString &x) { record({x}); }

private:
    void record(const QVariantList &args)
    {
        last = args;
        ++nCalls;
    }
};

class TstLogicFacade : public QObject
{
    Q_OBJECT

private slots:
    void signalsConnectByString_data();
    void signalsConnectByString();
    void callsReachTheBackend_data();
    void callsReachTheBackend();
    void factoryRestoresDefaultAndFacadeOwnsBackend();
    void numbersOfTheInterface_data();
    void numbersOfTheInterface();
    void questionAskedWhileNoOneListensWaitsForAListener_data();
    void questionAskedWhileNoOneListensWaitsForAListener();
    void messageSentWhileNoOneListensWaitsForAListener();
};

// The expected lists repeat the arguments sent in the test body. A value changed in one place has
// to be changed in the other.
void TstLogicFacade::signalsConnectByString_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QVariantList>("expected");

    QTest::newRow("message")
        << "sigMessage(const QString&,const QString&,bool,enComTypeEnum,enCommandStatus)"
        << "onMessage(const QString&,const QString&,bool,enComTypeEnum,enCommandStatus)"
        << QVariantList{"T|U", "text", true, int(eRecall), int(eComStatusLeave)};
    // Neither the blanks nor const QString& match what moc stores. QObject::connect normalizes
    // such text to sigProgress(QString,int,QString,enProgressStatus) before looking it up again,
    // so both spellings work.
    QTest::newRow("progress")
        << "sigProgress(const QString&,int, const QString&, enProgressStatus)"
        << "onProgress(const QString&,int, const QString&, enProgressStatus)"
        << QVariantList{"Save", -1, "busy", int(eUpdateProgress)};
    QTest::newRow("dialog")
        << "sigDialog(const QString&,const QString&,const QString&,enDialogType)"
        << "onDialog(const QString&,const QString&,const QString&,enDialogType)"
        << QVariantList{"A|B", "question", "Y|N", int(eDialogYesNo)};
    QTest::newRow("update value")
        << "sigUpdateValue(enValTypeEnum)" << "onUpdateValue(enValTypeEnum)"
        << QVariantList{int(eValModuleState)};
    QTest::newRow("reset notice")
        << "sigNckReset(const QString&)" << "slotNckReset(const QString&)"
        << QVariantList{"reset"};
}

void TstLogicFacade::signalsConnectByString()
{
    QFETCH(QString, signal);
    QFETCH(QString, slot);
    QFETCH(QVariantList, expected);

    ScriptedLogicInstaller installer;
    KvSuDbSIRk27xLogic logic;
    ScriptedLogicBackend *pBackend = installer.latest();
    QVERIFY(pBackend);
    Receiver receiver;

    // The SIGNAL and SLOT macros put the digit 2 or 1 ahead of the signature. It is added by hand
    // because the signature comes from the data row at run time, where the macros cannot be used.
    const QByteArray sig = QByteArray("2") + signal.toLatin1();
    const QByteArray slt = QByteArray("1") + slot.toLatin1();
    QVERIFY(QObject::connect(&logic, sig.constData(), &receiver, slt.constData()));

    // Emit all five; only the connected one may arrive.
    pBackend->sendMessage("T|U", "text", true, eRecall, eComStatusLeave);
    pBackend->sendProgress("Save", -1, "busy", eUpdateProgress);
    pBackend->sendDialog("A|B", "question", "Y|N", eDialogYesNo);
    pBackend->sendUpdateValue(eValModuleState);
    pBackend->sendNckReset("reset");

    QCOMPARE(receiver.nCalls, 1);
    QCOMPARE(receiver.last, expected);

    // A true result means that a connection was really removed; the two sends after it must then
    // leave the count at 1.
    QVERIFY(QObject::disconnect(&logic, sig.constData(), &receiver, slt.constData()));
    pBackend->sendMessage("T|U", "text", true, eRecall, eComStatusLeave);
    pBackend->sendUpdateValue(eValModuleState);
    QCOMPARE(receiver.nCalls, 1);
}

void TstLogicFacade::callsReachTheBackend_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("backend accepts") << false;
    QTest::newRow("backend refuses") << true;
}

// One body serves both rows. Results follow !refuse, while the backend's records are expected to
// be identical either way: a refused call must still have reached the backend with its arguments
// unchanged.
void TstLogicFacade::callsReachTheBackend()
{
    QFETCH(bool, refuse);

    ScriptedLogicInstaller installer([refuse](ScriptedLogicBackend &b) {
        b.setValueOf(eConfValDriveGroupNo, 3);
        b.setHeaderTextEx("second header");
        b.setInitResult(!refuse);
        b.setDialogResultAccepted(!refuse);
        if (refuse) {
            b.refuseGet(eConfValDriveGroupNo);
            b.refuseGet(eValHeaderText);
            b.refuseSet(eInpValFdi4Test);
            b.refuseCommands();
        }
    });
    KvSuDbSIRk27xLogic logic;
    ScriptedLogicBackend *pBackend = installer.latest();
    QVERIFY(pBackend);
    QCOMPARE(logic.backend(), pBackend);

    QCOMPARE(logic.Init("deu"), !refuse);
    QVariant v;
    QCOMPARE(logic.GetValue(eConfValDriveGroupNo, v, false), !refuse);
    // A refused read leaves the caller's variant as it was, here invalid.
    QCOMPARE(v, refuse ? QVariant() : QVariant(3));
    QVariant vEx;
    QCOMPARE(logic.GetValue(eValHeaderText, vEx, true), !refuse);
    QCOMPARE(vEx.toString(), refuse ? QString() : QString("second header"));
    QVariant vMissing;
    // The script gives this number no value, so the read fails in both rows. It still counts as
    // the third recorded read below.
    QVERIFY(!logic.GetValue(eConfValSampleTime, vMissing, false));
    QCOMPARE(logic.SetValue(eInpValFdi4Test, "1"), !refuse);
    QCOMPARE(logic.SetCommand(eSaveAll), !refuse);
    QCOMPARE(logic.SetDialogResult(1), !refuse);

    QCOMPARE(pBackend->initLanguages(), QStringList{"deu"});
    QCOMPARE(pBackend->writes().size(), 1);
    QCOMPARE(pBackend->writes().first().nValType, int(eInpValFdi4Test));
    QCOMPARE(pBackend->writes().first().qsText, QString("1"));
    QCOMPARE(pBackend->commands(), QVector<int>{eSaveAll});
    QCOMPARE(pBackend->dialogResults(), QVector<int>{1});
    // Drive group, header text and the missing sample time make three reads. Position 1 is the
    // header, the one asked for with the extended flag set.
    QCOMPARE(pBackend->reads().size(), 3);
    QVERIFY(pBackend->reads().at(1).bEx);
}

// Two properties in turn. Inside the block, destroying the facade must destroy its backend, seen
// by latest() turning null while the installer still lives. After the block the installer is gone,
// so a new facade must get the simulated module, and the count of scripted backends must not move.
void TstLogicFacade::factoryRestoresDefaultAndFacadeOwnsBackend()
{
    {
        ScriptedLogicInstaller installer;
        auto pLogic = std::make_unique<KvSuDbSIRk27xLogic>();
        QVERIFY(installer.latest());
        QCOMPARE(pLogic->backend(), installer.latest());
        pLogic.reset();
        QVERIFY2(!installer.latest(), "the facade deletes its backend");
    }
    // The simulated module works on a module file, so its path is set to a temporary folder before
    // the facade is made.
    QTemporaryDir dir;
    KvSuDbSIRk27xSimModule::setModuleFile(dir.filePath("modules.json"));
    const int nCreated = ScriptedLogicBackend::createdCount();
    KvSuDbSIRk27xLogic logic;
    QVERIFY2(dynamic_cast<KvSuDbSIRk27xSimModule *>(logic.backend()), "the simulated module is the default");
    QCOMPARE(ScriptedLogicBackend::createdCount(), nCreated);
    KvSuDbSIRk27xSimModule::setModuleFile(QString());
}

void TstLogicFacade::questionAskedWhileNoOneListensWaitsForAListener_data()
{
    QTest::addColumn<QString>("meanwhile");  // what happens before a page listens again
    QTest::addColumn<QString>("asked");      // the question the page is asked then; empty: none
    QTest::newRow("asked when a page listens again") << "" << "Enter setup mode?";
    QTest::newRow("a newer question replaces it") << "newer" << "Reset?";
    QTest::newRow("an answer drops it") << "answer" << "";
}

// Messages sent before anyone connects are queued, unlike questions, of which one is held. Of the
// three sent, the one with eComStatusLeave is dropped, so the late listener gets two. The
// connection alone delivers nothing; the event loop does.
void TstLogicFacade::messageSentWhileNoOneListensWaitsForAListener()
{
    ScriptedLogicInstaller installer;
    KvSuDbSIRk27xLogic logic;
    ScriptedLogicBackend *pBackend = installer.latest();
    pBackend->sendMessage("Change refused", "first");
    pBackend->sendMessage("Leave", QString(), false, eRecall, eComStatusLeave);  // not for later
    pBackend->sendMessage("Change refused", "second");
    Receiver page;
    QVERIFY(QObject::connect(&logic,
                             SIGNAL(sigMessage(const QString&,const QString&,bool,enComTypeEnum,enCommandStatus)), &page,
                             SLOT(onMessage(const QString&,const QString&,bool,enComTypeEnum,enCommandStatus))));
    QCOMPARE(page.nCalls, 0);
    QCoreApplication::processEvents();
    // both, in their order, once
    QCOMPARE(page.nCalls, 2);
    QCOMPARE(page.last.at(1).toString(), QString("second"));
    // With a listener present the message arrives directly, without another turn of the event
    // loop.
    pBackend->sendMessage("Change refused", "heard at once");
    QCOMPARE(page.nCalls, 3);
}

// The first question is sent into the void, then either nothing happens, a second question takes
// its place, or an answer settles it. What is still open must reach the first page that connects,
// and no later one.
void TstLogicFacade::questionAskedWhileNoOneListensWaitsForAListener()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, asked);
    ScriptedLogicInstaller installer;
    KvSuDbSIRk27xLogic logic;
    ScriptedLogicBackend *pBackend = installer.latest();
    pBackend->sendDialog("Setup mode", "Enter setup mode?", QString(), eDialogYesNo);
    if (meanwhile == "newer")
        pBackend->sendDialog("Reset", "Reset?", QString(), eDialogYesNo);
    else if (meanwhile == "answer")
        logic.SetDialogResult(0);
    // Lets the event loop turn with nobody connected; the held question has to survive that.
    QCoreApplication::processEvents();
    Receiver page;
    QVERIFY(QObject::connect(&logic, SIGNAL(sigDialog(const QString&,const QString&,const QString&,enDialogType)),
                             &page, SLOT(onDialog(const QString&,const QString&,const QString&,enDialogType))));
    QCOMPARE(page.nCalls, 0);  // not from inside connect()
    QCoreApplication::processEvents();
    QCOMPARE(page.nCalls, asked.isEmpty() ? 0 : 1);
    if (!asked.isEmpty())
        QCOMPARE(page.last.at(1).toString(), asked);
    // Asked once: a second listener is not asked again.
    Receiver other;
    QObject::connect(&logic, SIGNAL(sigDialog(const QString&,const QString&,const QString&,enDialogType)), &other,
                     SLOT(onDialog(const QString&,const QString&,const QString&,enDialogType)));
    QCoreApplication::processEvents();
    QCOMPARE(other.nCalls, 0);
}

void TstLogicFacade::numbersOfTheInterface_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    // These rows are spot checks on the numbering. An enumerator inserted ahead of
    // eConfValSafetyAlarm, for instance, would turn its 14 into 15 wherever numbering runs on
    // implicitly, and shift what follows.
    QTest::newRow("eConfValSafetyAlarm") << int(eConfValSafetyAlarm) << 14;
    QTest::newRow("eConfValRetractLogic") << int(eConfValRetractLogic) << 18;
    QTest::newRow("eConfValDriveObjNo") << int(eConfValDriveObjNo) << 20;
    QTest::newRow("eConfValDriveObjNo3List") << int(eConfValDriveObjNo3List) << 27;
    QTest::newRow("eConfValDriveGroupNo") << int(eConfValDriveGroupNo) << 32;
    QTest::newRow("eConfValDriveGroupNo5List") << int(eConfValDriveGroupNo5List) << 43;
    QTest::newRow("eInpValFdi4NegSign") << int(eInpValFdi4NegSign) << 61;
    QTest::newRow("eInpValFdi8Led") << int(eInpValFdi8Led) << 95;
    QTest::newRow("eOutValFdo2Row2DrvGrpList") << int(eOutValFdo2Row2DrvGrpList) << 156;
    QTest::newRow("eOutValFdo3Row5Fkt") << int(eOutValFdo3Row5Fkt) << 193;
    QTest::newRow("eOutValDi22Led") << int(eOutValDi22Led) << 213;
    QTest::newRow("eDrvValFdiSlpChoiceList") << int(eDrvValFdiSlpChoiceList) << 236;
    QTest::newRow("eDrvValSigSlpActive") << int(eDrvValSigSlpActive) << 244;
    QTest::newRow("eChkValSlaveHwStatus") << int(eChkValSlaveHwStatus) << 256;
    QTest::newRow("eParValSlaveDrvGrp") << int(eParValSlaveDrvGrp) << 264;
    QTest::newRow("eRecall") << int(eRecall) << 13;
    QTest::newRow("eSwitchToArea") << int(eSwitchToArea) << 14;
    QTest::newRow("eLoadChecksum") << int(eLoadChecksum) << 25;
    QTest::newRow("eCreateProgressNoCancel") << int(eCreateProgressNoCancel) << 2;
    QTest::newRow("eDeleteProgress") << int(eDeleteProgress) << 4;
}

void TstLogicFacade::numbersOfTheInterface()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

// Creates a QCoreApplication, which processEvents() needs, without requiring a display.
QTEST_GUILESS_MAIN(TstLogicFacade)
#include "tst_logicfacade.moc"
