// What the configuration page costs, against a plain-Qt copy of the shown page (benchpage.h),
// with 63 drive-object entries and 4 drive groups per row:
//
//   redraw: updateForm(0, 0, 0) with nothing changed, through the controller and the logic
//           facade, and the event processing that follows;
//   edit:   the road of one edit: a drive-group choice, its write, the logic's sigUpdateValue,
//           the whole-page redraw it causes, layout and paint.
//
// Run: KV_BENCH_ROUNDS=400 bench_confform
#include <QtTest>

#include "benchpage.h"

#include <confmodule.h>

#include <kvgfwcombobox.h>

#include "pages/conf/kvsudbsirk27xconfctrl.h"
#include "pages/conf/kvsudbsirk27xconfform.h"

namespace {
/// The tests' module in setup mode, with two modules and another dynamisation source.
void scriptModule(ScriptedLogicBackend &b)
{
    ConfModule::script(b, true);
    b.setValueOf(eValNumTmModule, 2);
    b.setValueOf(eConfValDynaBico, QStringLiteral("722"));
}
} // namespace

class BenchConfForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_page.open(scriptModule, QStringLiteral("KvSuDbSIRk27xConfForm"));
        // the first drive-object box, which takes the focus when the page opens
        auto *pDrvObj0 = qobject_cast<KvGfwComboBox *>(m_page.form->getFocusWidgetOnFormActivate());
        QVERIFY(pDrvObj0);
        QCOMPARE(pDrvObj0->count(), ConfModule::kDrvObjEntries);
    }
    void cleanup() { m_page.close(); }

    void redraw() { Bench::redrawPair("configuration: full redraw, nothing changed", m_page, Bench::rounds(200)); }

    void edit()
    {
        Bench::editPair("configuration: one drive-group edit, whole road", m_page,
                        m_page.form->findChild<KvGfwComboBox *>(QStringLiteral("m_pcbDrvGroup2")), 1, 3,
                        Bench::rounds(200));
        for (const ScriptedLogicBackend::Write &w : m_page.logic->writes())
            QCOMPARE(w.nValType, int(eConfValDriveGroupNo2));
    }

private:
    BenchPage<KvSuDbSIRk27xConfForm> m_page;
};

QTEST_MAIN(BenchConfForm)
#include "bench_confform.moc"
