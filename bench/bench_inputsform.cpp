// What the inputs page costs, against a plain-Qt copy of the shown page (benchpage.h): the whole
// redraw with nothing changed (ten mode lists of four entries, ten test flags, LEDs, negation
// signs), one LED change and one mode edit, each with the event processing that follows.
//
// Run: KV_BENCH_ROUNDS=400 bench_inputsform
#include <QtTest>

#include "benchpage.h"

#include <kvgfwcombobox.h>

#include "pages/inputs/kvsudbsirk27xinputsctrl.h"
#include "pages/inputs/kvsudbsirk27xinputsform.h"

namespace {

namespace Fdi = KvSuDbSIRk27xFdiModes;

void scriptModule(ScriptedLogicBackend &b)
{
    b.setValueOf(eValHeaderText, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(eValSetupMode, true);
    b.setValueOf(eValNumTmModule, 1);
    const QStringList modes{QStringLiteral("NC/NC two-channel"), QStringLiteral("NC/NO two-channel"),
                            QStringLiteral("NC single-channel"), QStringLiteral("NO single-channel")};
    for (int i = 0; i < 10; ++i) {
        b.setValueOf(Fdi::number(i, Fdi::kMode), i % 4);
        b.setValueOf(Fdi::number(i, Fdi::kModeList), modes);
        b.setValueOf(Fdi::number(i, Fdi::kNegSign), i % 2 == 1);
        b.setValueOf(eInpValFdi0Test + i, i % 2 == 0);
        b.setValueOf(eInpValFdi0Led + i, i % 9);
    }
}

} // namespace

class BenchInputsForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_page.open(scriptModule, QStringLiteral("KvSuDbSIRk27xInputsForm"));
        m_form = m_page.form;
        m_logic = m_page.logic;
    }
    void cleanup()
    {
        m_page.close();
    }

    void redraw() { Bench::redrawPair("inputs: full redraw, nothing changed", m_page, Bench::rounds(200)); }

    void led() { Bench::ledPair("inputs: one LED change", m_page, eInpValFdi0Led, 2, 7, Bench::rounds(400)); }

    void edit()
    {
        Bench::editPair("inputs: one mode edit, whole road", m_page, m_form->combo(0, 1), 1, 2, Bench::rounds(200));
    }

private:
    BenchPage<KvSuDbSIRk27xInputsForm> m_page;
    KvSuDbSIRk27xInputsForm *m_form = nullptr;
    ScriptedLogicBackend *m_logic = nullptr;
};

QTEST_MAIN(BenchInputsForm)
#include "bench_inputsform.moc"
