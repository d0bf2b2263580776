// What the outputs page costs, against a plain-Qt copy of the shown page (benchpage.h): the whole
// redraw with nothing changed (48 assignment rows, four test modes, eight LEDs, latency), one LED
// change and one function edit, each with the event processing that follows.
//
// Run: KV_BENCH_ROUNDS=400 bench_outputsform
#include <QtTest>

#include "benchpage.h"

#include <kvgfwcombobox.h>

#include "pages/outputs/kvsudbsirk27xoutputsform.h"
#include "pages/outputs/kvsudbsirk27xoutputskinds.h"

namespace {

namespace Rows = KvSuDbSIRk27xOutRows;

// Handed to m_page.open() as the script that fills the simulated logic. The per-terminal numbers
// are formed by adding t to the first enumerator, so those enumerators must stay consecutive and
// in terminal order.
void scriptModule(ScriptedLogicBackend &b)
{
    b.setValueOf(eValHeaderText, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(eValSetupMode, true);
    b.setValueOf(eValNumTmModule, 1);
    const QStringList groups{QStringLiteral("---"), QStringLiteral("Drive group 0"), QStringLiteral("Drive group 1"),
                             QStringLiteral("Drive group 2"), QStringLiteral("Drive group 3")};
    const QStringList functions{QStringLiteral("---"), QStringLiteral("STO active"), QStringLiteral("SS1 active"),
                                QStringLiteral("SS2 active"), QStringLiteral("Safe state")};
    for (int t = 0; t < Rows::kTerminals; ++t) {
        for (int k = 0; k < Rows::kRows; ++k) {
            // The remainder keeps the choice within 0 to 3, inside the five-entry list, and shifts
            // it from terminal to terminal: row 2 gets 2 on terminal 0 and 3 on terminal 1.
            b.setValueOf(Rows::number(t, k, Rows::kDrvGrp), (t + k) % 4);
            b.setValueOf(Rows::number(t, k, Rows::kDrvGrpList), groups);
            // Cycles through all five functions down the rows; the divisor has to match the length
            // of the functions list, so row 7 gets entry 2.
            b.setValueOf(Rows::number(t, k, Rows::kFkt), k % 5);
            b.setValueOf(Rows::number(t, k, Rows::kFktList), functions);
        }
        b.setValueOf(eOutValFdo0TestState + t, t % 2 == 0);
        b.setValueOf(kRk27xTestModes.index(t), 1);
        b.setValueOf(kRk27xTestModes.list(t), QStringList{QStringLiteral("Test without read-back"),
                                                          QStringLiteral("Test with read-back input")});
        // Terminal 1 starts with LED value 1, which is neither of the two values led() passes, 4
        // and 7.
        b.setValueOf(eOutValFdo0Led + t, t);
        b.setValueOf(eOutValDi20Led + t, 2);
    }
    b.setValueOf(eOutValWaitTimeDi, QStringLiteral("60"));
    b.setValueOf(eOutValWaitTimeDiUnit, QStringLiteral("ms"));
}

} // namespace

class BenchOutputsForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each benchmark and cleanup() after it, so no benchmark inherits the
    // values an earlier one left behind.
    void init()
    {
        m_page.open(scriptModule, QStringLiteral("KvSuDbSIRk27xOutputsForm"));
        // Fetched again after each open, so the benchmarks never use a pointer from the previous
        // page.
        m_form = m_page.form;
        m_logic = m_page.logic;
    }
    void cleanup()
    {
        m_page.close();
    }

    void redraw() { Bench::redrawPair("outputs: full redraw, nothing changed", m_page, Bench::rounds(200)); }

    void led() { Bench::ledPair("outputs: one LED change", m_page, eOutValFdo1Led, 4, 7, Bench::rounds(400)); }

    void edit()
    {
        // The two choices differ, so going from one to the other is a real change; both lie within
        // the five-entry function list.
        Bench::editPair("outputs: one function edit, whole road", m_page,
                        m_form->combo(KvSuDbSIRk27xOutputsKinds::kFkt, 0, 2), 1, 3, Bench::rounds(200));
    }

private:
    BenchPage<KvSuDbSIRk27xOutputsForm> m_page;
    KvSuDbSIRk27xOutputsForm *m_form = nullptr;
    ScriptedLogicBackend *m_logic = nullptr;
};

QTEST_MAIN(BenchOutputsForm)
#include "bench_outputsform.moc"
