// What the drive-group page costs, against a plain-Qt copy of the shown page (benchpage.h): the
// whole redraw with nothing changed (eleven F-DI choices of eleven entries, eight state signals)
// and one F-DI edit, each with the event processing that follows; and one drive-group step
// ("DrvGrpNext", the logic's answer, the redraw of the new group, layout and paint; floor: the
// plain writes of what the page shows for the new group).
//
// Run: KV_BENCH_ROUNDS=400 bench_drvgrpform
#include <QtTest>

#include "benchpage.h"

#include <kvgfwcombobox.h>

#include "pages/drvgrp/kvsudbsirk27xdrvgrpctrl.h"
#include "pages/drvgrp/kvsudbsirk27xdrvgrpform.h"

namespace {

void scriptModule(ScriptedLogicBackend &b)
{
    b.setValueOf(eValHeaderText, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(eValSetupMode, true);
    b.setValueOf(eValNumTmModule, 1);
    b.setValueOf(eValCurrDrvGrp, 0);
    QStringList choices{QStringLiteral("---")};
    for (int i = 0; i < 10; ++i)
        choices << QStringLiteral("F-DI %1").arg(i);
    for (int f = 0; f < 11; ++f) {
        b.setValueOf(kRk27xFdiChoices.index(f), f % 11);
        b.setValueOf(kRk27xFdiChoices.list(f), choices);
    }
    for (int s = 0; s < 8; ++s)
        b.setValueOf(eDrvValSigPowerRemoved + s, s % 2 == 0);
    b.setCommandHandler([](ScriptedLogicBackend &rb, enComTypeEnum eCom) {
        if (eCom != eNextDrvGrp)
            return;
        rb.setValueOf(eValCurrDrvGrp, (rb.valueOf(eValCurrDrvGrp).toInt() + 1) % 4);
        rb.sendUpdateValue(eValCurrDrvGrp);
    });
}

} // namespace

class BenchDrvgrpForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_page.open(scriptModule, QStringLiteral("KvSuDbSIRk27xDrvgrpForm"));
        m_form = m_page.form;
        m_logic = m_page.logic;
    }
    void cleanup()
    {
        m_page.close();
    }

    void redraw() { Bench::redrawPair("drive groups: full redraw, nothing changed", m_page, Bench::rounds(200)); }

    void edit()
    {
        auto *pCbo = m_form->findChild<KvGfwComboBox *>(QStringLiteral("m_pCboSelFdi4"));
        Bench::editPair("drive groups: one F-DI edit, whole road", m_page, pCbo, 2, 5, Bench::rounds(200));
    }

    void step()
    {
        auto next = [&] {
            bool bHandled = false;
            m_form->onFunction(QStringLiteral("DrvGrpNext"), QString(), bHandled);
            Bench::settle();
            return bHandled;
        };
        // what the page shows for each of the four groups, for the floor's writes
        QVector<Bench::PlainMirror::Values> shown(4);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(next());
            shown[m_logic->valueOf(eValCurrDrvGrp).toInt()] = m_page.mirror->values();
        }
        int nGroup = m_logic->valueOf(eValCurrDrvGrp).toInt();
        Bench::pairs("drive groups: one step to the next group", Bench::rounds(200), [&](int) { next(); },
                     [&](int) {
                         nGroup = (nGroup + 1) % 4;
                         m_page.mirror->apply(shown.at(nGroup));
                         Bench::settle();
                     });
        QCOMPARE(m_logic->valueOf(eValCurrDrvGrp).toInt(), nGroup);
    }

private:
    BenchPage<KvSuDbSIRk27xDrvgrpForm> m_page;
    KvSuDbSIRk27xDrvgrpForm *m_form = nullptr;
    ScriptedLogicBackend *m_logic = nullptr;
};

QTEST_MAIN(BenchDrvgrpForm)
#include "bench_drvgrpform.moc"
