// What the inputs page costs to redraw:
//
//   (a) redraw: updateForm(0, 0, 0) through the controller and the logic facade: ten mode
//       lists of four entries, ten test flags, LEDs and negation signs;
//   (b) led:    the road of one LED change: the logic's sigUpdateValue for one LED state and
//       the redraw of that LED alone (its state alternates so the picture really changes);
//   (c) edit:   a mode choice, its write, the logic's announcement and the full redraw it causes.
//
// Run: bench_inputsform (QtTest options apply, e.g. -iterations 100 or -tickcounter).
#include <QtTest>

#include "benchpage.h"

#include <kvgfwcombobox.h>

#include "pages/inputs/kvsudbsirk27xinputsctrl.h"
#include "pages/inputs/kvsudbsirk27xinputsform.h"

namespace {

void scriptModule(ScriptedLogicBackend &b)
{
    b.setValueOf(1, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(2, true);
    b.setValueOf(5, 1);
    const QStringList modes{QStringLiteral("NC/NC two-channel"), QStringLiteral("NC/NO two-channel"),
                            QStringLiteral("NC single-channel"), QStringLiteral("NO single-channel")};
    for (int i = 0; i < 10; ++i) {
        b.setValueOf(47 + 3 * i, i % 4);
        b.setValueOf(48 + 3 * i, modes);
        b.setValueOf(49 + 3 * i, i % 2 == 1);
        b.setValueOf(77 + i, i % 2 == 0);
        b.setValueOf(87 + i, i % 9);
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

    void redraw()
    {
        QBENCHMARK {
            m_form->updateForm(0, 0, 0);
        }
    }

    void led()
    {
        int n = 0;
        QBENCHMARK {
            m_logic->setValueOf(91, (++n % 2) ? 4 : 7);
            m_logic->sendUpdateValue(91);
        }
    }

    void edit()
    {
        m_logic->setStoreWrites(true);
        m_logic->setEchoWrites(true);
        int n = 0;
        QBENCHMARK {
            m_form->m_pCboFDi1[3]->setCurrentIndex(++n % 4);
        }
    }

private:
    BenchPage<KvSuDbSIRk27xInputsForm, KvSuDbSIRk27xInputsCtrl> m_page{&KvSuDbSIRk27xInputsForm::m_pCtrl};
    KvSuDbSIRk27xInputsForm *m_form = nullptr;
    ScriptedLogicBackend *m_logic = nullptr;
};

QTEST_MAIN(BenchInputsForm)
#include "bench_inputsform.moc"
