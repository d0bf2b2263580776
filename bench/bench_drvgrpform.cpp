// What the drive-group page costs to redraw. Every value update redraws the whole page, so the
// full redraw is the figure that counts:
//
//   (a) redraw: updateForm(0, 0, 0) through the controller and the logic facade: eleven F-DI
//       choices of eleven entries, eight state signals, title and header;
//   (b) edit:   an F-DI choice, its write, the logic's announcement and the full redraw it causes;
//   (c) step:   "DrvGrpNext", the logic's answer (value 6 announced) and the redraw of the new group.
//
// Run: bench_drvgrpform (QtTest options apply, e.g. -iterations 100 or -tickcounter).
#include <QtTest>

#include "benchpage.h"

#include <kvgfwcombobox.h>

#include "pages/drvgrp/kvsudbsirk27xdrvgrpctrl.h"
#include "pages/drvgrp/kvsudbsirk27xdrvgrpform.h"

namespace {

void scriptModule(ScriptedLogicBackend &b)
{
    b.setValueOf(1, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(2, true);
    b.setValueOf(5, 1);
    b.setValueOf(6, 0);
    QStringList choices{QStringLiteral("---")};
    for (int i = 0; i < 10; ++i)
        choices << QStringLiteral("F-DI %1").arg(i);
    for (int f = 0; f < 11; ++f) {
        b.setValueOf(215 + 2 * f, f % 11);
        b.setValueOf(216 + 2 * f, choices);
    }
    for (int s = 0; s < 8; ++s)
        b.setValueOf(237 + s, s % 2 == 0);
    b.setCommandHandler([](ScriptedLogicBackend &rb, enComTypeEnum eCom) {
        if (eCom != eNextDrvGrp)
            return;
        rb.setValueOf(6, (rb.valueOf(6).toInt() + 1) % 4);
        rb.sendUpdateValue(6);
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

    void redraw()
    {
        QBENCHMARK {
            m_form->updateForm(0, 0, 0);
        }
    }

    void edit()
    {
        m_logic->setStoreWrites(true);
        m_logic->setEchoWrites(true);
        int n = 0;
        QBENCHMARK {
            m_form->m_pCboSelFdi[4]->setCurrentIndex(++n % 11);
        }
    }

    void step()
    {
        bool bHandled = false;
        QBENCHMARK {
            bHandled = false;
            m_form->onFunction(QStringLiteral("DrvGrpNext"), QString(), bHandled);
        }
        QVERIFY(bHandled);
    }

private:
    BenchPage<KvSuDbSIRk27xDrvgrpForm, KvSuDbSIRk27xDrvgrpCtrl> m_page{&KvSuDbSIRk27xDrvgrpForm::m_pDrvgrpCtrl};
    KvSuDbSIRk27xDrvgrpForm *m_form = nullptr;
    ScriptedLogicBackend *m_logic = nullptr;
};

QTEST_MAIN(BenchDrvgrpForm)
#include "bench_drvgrpform.moc"
