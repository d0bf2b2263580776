// The parameter-list controller through a scripted logic: which value numbers each page type
// reads, the default list for an empty or missing list, and what it leaves to the base.
#include <QtTest>

#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>

#include "pages/param/kvsudbsirk27xparamctrl.h"
#include "pages/param/kvsudbsirk27xparamform.h"

namespace {
// Both forms of an entry occur here: a number alone, and a number with an index after a comma.
const QStringList kDefault{"10002", "10003", "10004,0", "10004,1", "10004,2"};

/// The list the scripted logic answers for parameter-list value @p n: it names the value.
QStringList listOf(int n)
{
    // For 259 this gives "259,0" and "259". As each list contains its own value number, a read of
    // the wrong value shows up in the comparison.
    return {QStringLiteral("%1,0").arg(n), QString::number(n)};
}

/// Sets the page the parameter list was called from, as the base form does for "ParamList".
class TypeSetter : public KvSuDbSIRk27xBaseCtrl
{
public:
    // The type is a static member of the base controller, reachable only from a derived class. It
    // is shared by all controllers and survives them, so cleanup() has to set it back.
    static void set(long lType) { m_eParamListType = lType; }
};
} // namespace

class TstParamCtrl : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The installer comes before the form, because building the form creates the controller
        // and with it the logic instance that latest() returns below.
        m_installer.reset(new ScriptedLogicInstaller);
        m_dialog.reset(new KvGfwHmiDialog);
        m_form = new KvSuDbSIRk27xParamForm(m_dialog->formArea(), QStringLiteral("KvSuDbSIRk27xParamForm"),
                                            Qt::WindowFlags());
        m_dialog->addForm(m_form);
        m_ctrl = static_cast<KvSuDbSIRk27xParamCtrl *>(m_form->GetCtrl());
        m_logic = m_installer->latest();
        QVERIFY(m_logic);
        // The loop depends on the value numbers being consecutive from the master configuration
        // list to the slave drive-group list.
        for (int n = eParValMasterConf; n <= eParValSlaveDrvGrp; ++n)
            m_logic->setValueOf(n, listOf(n));
        // Building the form may already have used the logic; clearing the records lets the cases
        // count only their own reads and commands.
        m_logic->clearRecords();
    }
    void cleanup()
    {
        // The form leaves its controller alive; destroying it ends the shared logic instance, so
        // that the next case starts with a fresh one.
        QPointer<KvSuDbSIRk27xBaseCtrl> pCtrl = m_form ? m_form->GetCtrl() : nullptr;
        TypeSetter::set(0);
        // The form is destroyed with the dialog, before its controller. The controller was
        // remembered beforehand because m_form becomes null here; the installer goes last, after
        // the controller that used its logic.
        m_dialog.reset();
        delete pCtrl.data();
        m_installer.reset();
    }

    void eachPageTypeReadsItsMasterAndSlaveValue_data()
    {
        QTest::addColumn<long>("type");
        QTest::addColumn<int>("master");
        QTest::addColumn<int>("slave");
        using Ctrl = KvSuDbSIRk27xBaseCtrl;
        QTest::newRow("configuration")
            << long(Ctrl::eFormConfiguration) << int(eParValMasterConf) << int(eParValSlaveConf);
        QTest::newRow("inputs") << long(Ctrl::eFormInputs) << int(eParValMasterInputs) << int(eParValSlaveInputs);
        QTest::newRow("outputs") << long(Ctrl::eFormOutputs) << int(eParValMasterOutputs) << int(eParValSlaveOutputs);
        QTest::newRow("drive groups") << long(Ctrl::eFormDrvGrp) << int(eParValMasterDrvGrp) << int(eParValSlaveDrvGrp);
    }
    void eachPageTypeReadsItsMasterAndSlaveValue()
    {
        QFETCH(long, type);
        QFETCH(int, master);
        QFETCH(int, slave);
        TypeSetter::set(type);
        QCOMPARE(m_form->ParamListType(), type);
        QStringList qslMaster;
        QStringList qslSlave;
        QCOMPARE(m_ctrl->GetParamList(qslMaster, qslSlave), 0L);
        QCOMPARE(qslMaster, listOf(master));
        QCOMPARE(qslSlave, listOf(slave));
        // Exactly two reads in a fixed order, master before slave, and both through the plain read
        // instead of the extended one.
        QCOMPARE(m_logic->reads().size(), 2);
        QCOMPARE(m_logic->reads().at(0).nValType, master);
        QCOMPARE(m_logic->reads().at(1).nValType, slave);
        QVERIFY(!m_logic->reads().at(0).bEx && !m_logic->reads().at(1).bEx);
    }

    // Without a page type there is no value to ask for, so both lists get the default without any
    // access to the logic, and the result is still 0. The values 5 and -1 check that unknown
    // numbers are not turned into a value number.
    void otherTypesReadNothingAndShowTheDefaultList_data()
    {
        QTest::addColumn<long>("type");
        QTest::newRow("called from the checksum page") << long(KvSuDbSIRk27xBaseCtrl::eFormNone);
        QTest::newRow("a type no page has") << 5L;
        QTest::newRow("a negative type") << -1L;
    }
    void otherTypesReadNothingAndShowTheDefaultList()
    {
        QFETCH(long, type);
        TypeSetter::set(type);
        QStringList qslMaster;
        QStringList qslSlave;
        QCOMPARE(m_ctrl->GetParamList(qslMaster, qslSlave), 0L);
        QVERIFY(m_logic->reads().isEmpty());
        QCOMPARE(qslMaster, kDefault);
        QCOMPARE(qslSlave, kDefault);
    }

    void anEmptyOrUnreadableListFallsBackAlone_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::newRow("the slave list is empty") << false;
        QTest::newRow("the slave list cannot be read") << true;
    }
    void anEmptyOrUnreadableListFallsBackAlone()
    {
        QFETCH(bool, refuse);
        TypeSetter::set(KvSuDbSIRk27xBaseCtrl::eFormOutputs);
        // The two rows reach the fallback differently: either the read itself fails, or it
        // succeeds with an empty list. In both cases the master list must keep what the logic
        // gave.
        if (refuse)
            m_logic->refuseGet(eParValSlaveOutputs);
        else
            m_logic->setValueOf(eParValSlaveOutputs, QStringList());
        QStringList qslMaster;
        QStringList qslSlave;
        m_ctrl->GetParamList(qslMaster, qslSlave);
        QCOMPARE(qslMaster, listOf(eParValMasterOutputs));
        QCOMPARE(qslSlave, kDefault);
    }

    void readersReturnTheSlaveReadsResult()
    {
        QStringList qslMaster;
        QStringList qslSlave;
        m_logic->refuseGet(eParValMasterConf);
        // The result is that of the slave read alone: 1 although the master read was refused. The
        // master list stays empty because the default is filled in by GetParamList(), not by the
        // individual readers.
        QCOMPARE(m_ctrl->GetParamListConf(qslMaster, qslSlave), 1L);
        QVERIFY(qslMaster.isEmpty());
        // The second argument lifts the refusal again, so that now only the slave read fails.
        m_logic->refuseGet(eParValMasterConf, false);
        m_logic->refuseGet(eParValSlaveInputs);
        QCOMPARE(m_ctrl->GetParamListInputs(qslMaster, qslSlave), 0L);
        QCOMPARE(qslMaster, listOf(eParValMasterInputs));
        // The same lists are passed again, so the refused read must leave the slave list empty and
        // not with entries of the previous call.
        QVERIFY(qslSlave.isEmpty());
    }

    // The parameter list belongs to the page that called it. Its controller therefore reports the
    // type "none" and sends no command, neither when asked to load nor when the form becomes
    // active.
    void sendsNoLoadCommandAndIsNoPageOfItsOwn()
    {
        QCOMPARE(m_ctrl->SetLoadFormData(), 0L);
        QCOMPARE(m_ctrl->GetParamListType(), long(KvSuDbSIRk27xBaseCtrl::eFormNone));
        m_ctrl->SetFormIsActive(true);
        QVERIFY(m_logic->commands().isEmpty());
        m_ctrl->SetFormIsActive(false);
        QCOMPARE(m_ctrl->GetForm(), static_cast<KvSuDbSIRk27xBaseForm *>(m_form));
    }

private:
    QScopedPointer<ScriptedLogicInstaller> m_installer;
    QScopedPointer<KvGfwHmiDialog> m_dialog;
    // The dialog owns the form, so this guarded pointer turns null when the dialog deletes it;
    // cleanup() relies on that.
    QPointer<KvSuDbSIRk27xParamForm> m_form;
    KvSuDbSIRk27xParamCtrl *m_ctrl = nullptr;
    // Not owned here: it is fetched from the installer in init() and must not be used after
    // cleanup().
    ScriptedLogicBackend *m_logic = nullptr;
};

QTEST_MAIN(TstParamCtrl)
#include "tst_paramctrl.moc"
