// What a redraw of the configuration page costs, against the floor of the same widget writes
// done directly on plain Qt widgets.
//
//   (a) redraw: updateForm(0, 0, 0) through the controller and the logic facade, with 63
//       drive-object entries and 4 drive groups per row;
//   (b) edit:   the road of one edit: a combo choice, its write, the logic's sigUpdateValue
//       and the redraw it causes;
//   (c) floor:  the same widget writes (lists, selections, texts, lock state, LED image) on
//       plain Qt widgets with the values at hand.
//
// Run: bench_confform (QtTest options apply, e.g. -iterations 100 or -tickcounter).
#include <QtTest>

#include <scriptedlogicbackend.h>

#include <kvgfwcombobox.h>
#include <kvgfwhmidialog.h>

#include "pages/conf/kvsudbsirk27xconfctrl.h"
#include "pages/conf/kvsudbsirk27xconfform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSvgRenderer>
#include <QPainter>

#include <map>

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

/// The page's widgets as plain Qt widgets, for the floor.
struct PlainPage {
    QWidget window;
    QList<QComboBox *> combos;
    QList<QLineEdit *> edits;
    QList<QLabel *> labels;
    QLabel *caption = nullptr;
    QLabel *led = nullptr;
    QCheckBox *check = nullptr;
    QPixmap ledPixmaps[2];

    PlainPage()
    {
        auto *grid = new QGridLayout(&window);
        for (int i = 0; i < 14; ++i) {
            combos << new QComboBox(&window);
            grid->addWidget(combos.last(), i % 7, i / 7);
        }
        for (int i = 0; i < 5; ++i) {
            edits << new QLineEdit(&window);
            grid->addWidget(edits.last(), i, 2);
        }
        for (int i = 0; i < 4; ++i) {
            labels << new QLabel(&window);
            grid->addWidget(labels.last(), i, 3);
        }
        caption = new QLabel(&window);
        led = new QLabel(&window);
        check = new QCheckBox(&window);
        grid->addWidget(caption, 5, 3);
        grid->addWidget(led, 6, 3);
        grid->addWidget(check, 6, 2);
        for (int i = 0; i < 2; ++i) {
            QSvgRenderer r(QStringLiteral(":/svg/images/%1.svg").arg(i ? "blue_1" : "grey_0"));
            ledPixmaps[i] = QPixmap(20, 20);
            ledPixmaps[i].fill(Qt::transparent);
            QPainter p(&ledPixmaps[i]);
            r.render(&p);
        }
    }

    /// The writes of one whole-page redraw, with the values already at hand.
    void redraw(int nRound)
    {
        caption->setText(QStringLiteral("Rk27x 1 (master)"));
        for (int i = 0; i < 14; ++i) {
            QComboBox *c = combos.at(i);
            const QStringList &list = i < 6 ? drvObjList() : i < 12 ? drvGroupList() : i == 12 ? kAlarms : kRetract;
            c->blockSignals(true);
            c->clear();
            c->insertItems(0, list);
            c->setCurrentIndex((i + nRound) % list.size());
            c->blockSignals(false);
        }
        const char *const values[] = {"12.5", "12", "2.25", "8"};
        for (int i = 0; i < 4; ++i) {
            edits.at(i)->setText(QString::asprintf("%.2f", QString::fromLatin1(values[i]).toDouble()));
            edits.at(i)->setEnabled(true);
            labels.at(i)->setText(QStringLiteral("ms"));
        }
        edits.at(4)->setText(QStringLiteral("722"));
        check->setEnabled(true);
        check->setChecked(true);
        led->setPixmap(ledPixmaps[nRound & 1]);
    }
};

std::map<QString, double> &results()
{
    static std::map<QString, double> r;
    return r;
}

} // namespace

class BenchConfForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_installer.reset(new ScriptedLogicInstaller([](ScriptedLogicBackend &b) { scriptModule(b); }));
        m_dialog.reset(new KvGfwHmiDialog);
        m_dialog->formArea()->setFixedSize(640, 480);
        m_dialog->setResolution(QSize(640, 480));
        m_form = new KvSuDbSIRk27xConfForm(m_dialog->formArea(), QStringLiteral("KvSuDbSIRk27xConfForm"),
                                           Qt::WindowFlags());
        m_dialog->addForm(m_form);
        m_dialog->setVisibleForm(m_form);
        m_form->initializeForm();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_logic = m_installer->latest();
        m_logic->setStoreWrites(true);
        m_logic->setEchoWrites(true);
        m_form->updateForm(0, 0, 0);
        QCOMPARE(m_form->m_pcbDrvObj0->count(), kDrvObjEntries);
        m_plain.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_plain.window));
    }

    void cleanupTestCase()
    {
        const double dFloor = results()["c floor"];
        if (dFloor > 0) {
            qInfo("(a) redraw %.1f us, (b) edit %.1f us, (c) floor %.1f us", results()["a redraw"] / 1000.0,
                  results()["b edit"] / 1000.0, dFloor / 1000.0);
            qInfo("(a)/(c) = %.2f   (b)/(c) = %.2f", results()["a redraw"] / dFloor, results()["b edit"] / dFloor);
        }
        m_dialog.reset();
        m_installer.reset();
    }

    void aFullRedraw()
    {
        measure(QStringLiteral("a redraw"), [this](int) { m_form->updateForm(0, 0, 0); });
    }

    void bOneEdit()
    {
        const int nWrites = m_logic->writes().size();
        measure(QStringLiteral("b edit"), [this](int) {
            KvGfwComboBox *pCbo = m_form->m_pcbDrvGroup2;
            pCbo->setCurrentIndex(pCbo->currentIndex() == 1 ? 3 : 1);
        });
        // every round wrote its choice, and only that
        QVERIFY(m_logic->writes().size() > nWrites);
        for (int i = nWrites; i < m_logic->writes().size(); ++i)
            QCOMPARE(m_logic->writes().at(i).nValType, 36);
    }

    void cFloor()
    {
        measure(QStringLiteral("c floor"), [this](int nRound) { m_plain.redraw(nRound); });
    }

private:
    template <typename F>
    void measure(const QString &qsName, F op)
    {
        qint64 nsTotal = 0;
        int nRounds = 0;
        QElapsedTimer timer;
        QBENCHMARK {
            timer.start();
            op(nRounds);
            nsTotal += timer.nsecsElapsed();
            ++nRounds;
        }
        results()[qsName] = nRounds ? double(nsTotal) / nRounds : 0.0;
    }

    QScopedPointer<ScriptedLogicInstaller> m_installer;
    QScopedPointer<KvGfwHmiDialog> m_dialog;
    KvSuDbSIRk27xConfForm *m_form = nullptr;
    ScriptedLogicBackend *m_logic = nullptr;
    PlainPage m_plain;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BenchConfForm bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_confform.moc"
