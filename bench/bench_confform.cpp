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

#include <kvgfwcombobox.h>

#include "pages/conf/kvsudbsirk27xconfctrl.h"
#include "pages/conf/kvsudbsirk27xconfform.h"

namespace {
const int kDrvObjEntries = 63;
const int kDrvGroups = 4;

QStringList numbered(const QString &prefix, int first, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << prefix + QString::number(first + i);
    return list;
}

const QStringList &drvObjList()
{
    static const QStringList l = numbered(QString(), 0, kDrvObjEntries);
    return l;
}

const QStringList &drvGroupList()
{
    static const QStringList l = numbered(QStringLiteral("Drive group "), 1, kDrvGroups);
    return l;
}

const QStringList kAlarms = {"Acknowledge after the fault is removed", "Extended acknowledgement via F-DI"};
const QStringList kRetract = {"No retract logic", "Retract with SS2", "Retract with SS1"};

void scriptModule(ScriptedLogicBackend &b)
{
    b.setValueOf(1, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(2, true);
    b.setValueOf(3, qulonglong(0x1000));
    b.setValueOf(5, 2);
    b.setValueOf(8, QStringLiteral("12"));
    b.setValueOf(9, QStringLiteral("ms"));
    b.setValueOf(10, QStringLiteral("12.5"));
    b.setValueOf(11, QStringLiteral("ms"));
    b.setValueOf(12, QStringLiteral("8"));
    b.setValueOf(13, QStringLiteral("h"));
    b.setValueOf(14, 0);
    b.setValueOf(15, kAlarms);
    b.setValueOf(16, 2);
    b.setValueOf(17, QStringLiteral("722"));
    b.setValueOf(18, 2);
    b.setValueOf(19, kRetract);
    for (int n = 0; n < 6; ++n) {
        b.setValueOf(20 + 2 * n, n);
        b.setValueOf(21 + 2 * n, drvObjList());
        b.setValueOf(32 + 2 * n, n % kDrvGroups);
        b.setValueOf(33 + 2 * n, drvGroupList());
    }
    b.setValueOf(44, QStringLiteral("2.25"));
    b.setValueOf(45, QStringLiteral("ms"));
    b.setValueOf(46, 1);
}

} // namespace

class BenchConfForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_page.open(scriptModule, QStringLiteral("KvSuDbSIRk27xConfForm"));
        QCOMPARE(m_page.form->m_pcbDrvObj0->count(), kDrvObjEntries);
    }
    void cleanup() { m_page.close(); }

    void redraw() { Bench::redrawPair("configuration: full redraw, nothing changed", m_page, Bench::rounds(200)); }

    void edit()
    {
        Bench::editPair("configuration: one drive-group edit, whole road", m_page, m_page.form->m_pcbDrvGroup2, 1, 3,
                        Bench::rounds(200));
        for (const ScriptedLogicBackend::Write &w : m_page.logic->writes())
            QCOMPARE(w.nValType, 36);
    }

private:
    BenchPage<KvSuDbSIRk27xConfForm> m_page;
};

QTEST_MAIN(BenchConfForm)
#include "bench_confform.moc"
