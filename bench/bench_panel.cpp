// The running panel against a plain-Qt program with the same widgets and pictures, in one run:
//
//   start-up  the panel window built from the screen configuration, shown, the first page
//             loaded and painted; floor: the plain copy of the whole window (every form, shown
//             or not, recorded from a panel that showed each page once) built, shown, painted;
//   switch    F1 to F4 in turn: the next page shown with its load, redraw, layout and paint;
//             floor: the plain copy hides one page, shows the next and sets the softkey
//             texts and the caption the panel shows with it;
//   edit      in setup mode, a drive-group choice on the configuration page with its write, the
//             announcement, the redraw, layout and paint; floor: the same choice on the copy.
//
// The simulated module works on a fresh module file in a temporary folder.
//
// Run: KV_BENCH_ROUNDS=100 bench_panel
#include <QtTest>

#include "benchfloor.h"

#include "kvgfwhmidialog.h"
#include "kvgfwhostconfig.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostmodules.h"
#include "kvgfwhostpanel.h"
#include "kvgfwhostplugin.h"

#include <kvgfwcaptionbar.h>
#include <kvgfwdialogform.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

const QStringList kPages{QStringLiteral("KvSuDbSIRk27xConfForm"), QStringLiteral("KvSuDbSIRk27xInputsForm"),
                         QStringLiteral("KvSuDbSIRk27xOutputsForm"), QStringLiteral("KvSuDbSIRk27xDrvgrpForm")};

} // namespace

class BenchPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(KvGfwHostModules::useModuleFile(m_dir.filePath(QStringLiteral("modules.json")), true, error),
                 qPrintable(error));
        QVERIFY2(KvGfwHostConfig::load(QStringLiteral(KV_SCREEN_CONFIG), m_config, error), qPrintable(error));
        const QStringList libDirs{QStringLiteral(KVGFWHOST_LIB_DIR)};
        QVERIFY2(m_plugin.load(m_config.libraryCandidates(libDirs), m_config.library, error), qPrintable(error));
    }

    void startUp()
    {
        // the floor's recipe: a panel that showed every page once
        std::unique_ptr<KvGfwHostPanel> panel(start());
        QVERIFY(panel);
        for (int i = 0; i < kPages.size(); ++i) {
            QVERIFY(panel->pressKey(Qt::Key_F1 + i));
            KvGfwHostPanel::settle(panel->dialog());
        }
        QVERIFY(panel->pressKey(Qt::Key_F1));
        KvGfwHostPanel::settle(panel->dialog());
        const Bench::MirrorNode recipe = Bench::PlainMirror::record(panel.get(), true);
        panel.reset();

        std::unique_ptr<QWidget> copy;
        std::unique_ptr<Bench::PlainMirror> mirror;
        Bench::pairs("panel: start-up to the first page", Bench::rounds(20),
                     [&](int) {
                         panel.reset();
                         panel.reset(start());
                     },
                     [&](int) {
                         copy.reset();
                         mirror.reset(new Bench::PlainMirror);
                         copy.reset(mirror->buildShown(recipe));
                     });
        QVERIFY(panel);
        QCOMPARE(panel->dialog()->visibleForm()->objectName(), kPages.first());
    }

    void pageSwitch()
    {
        std::unique_ptr<KvGfwHostPanel> panel(start());
        QVERIFY(panel);
        // what the panel shows around each page: softkey texts and caption, for the floor
        QList<QMap<const QWidget *, QString>> shown;
        for (int i = 0; i < kPages.size(); ++i) {
            QVERIFY(panel->pressKey(Qt::Key_F1 + i));
            KvGfwHostPanel::settle(panel->dialog());
            shown << texts(panel.get());
        }
        QVERIFY(panel->pressKey(Qt::Key_F1));
        KvGfwHostPanel::settle(panel->dialog());
        Bench::PlainMirror mirror;
        std::unique_ptr<QWidget> copy(mirror.buildShown(Bench::PlainMirror::record(panel.get(), true)));
        QList<QWidget *> copies;
        for (const QString &name : kPages) {
            KvGfwDialogForm *form = panel->dialog()->form(name);
            QVERIFY(form);
            copies << mirror.copyOf<QWidget>(form);
            QVERIFY(copies.last());
        }
        int nShown = 0;
        Bench::pairs("panel: one page switch (F1 to F4 in turn)", Bench::rounds(100),
                     [&](int i) {
                         const int n = (i + 4) % kPages.size() + 1;
                         panel->pressKey(Qt::Key_F1 + n - 1);
                         Bench::settle();
                     },
                     [&](int i) {
                         // the plain program shows the next page, its softkey texts and caption
                         const int n = (i + 4) % kPages.size();
                         copies.at(nShown)->hide();
                         copies.at(n)->show();
                         nShown = n;
                         const QMap<const QWidget *, QString> &t = shown.at(n);
                         for (auto it = t.cbegin(); it != t.cend(); ++it) {
                             if (auto *b = mirror.copyOf<QAbstractButton>(it.key()))
                                 b->setText(it.value());
                             else if (auto *l = mirror.copyOf<QLabel>(it.key()))
                                 l->setText(it.value());
                         }
                         Bench::settle();
                     });
        QVERIFY(panel->dialog()->visibleForm());
        QVERIFY(kPages.contains(panel->dialog()->visibleForm()->objectName()));
    }

    void edit()
    {
        std::unique_ptr<KvGfwHostPanel> panel(start());
        QVERIFY(panel);
        QVERIFY(panel->pressFunction(QStringLiteral("ChangeMode")));
        KvGfwHostPanel::settle(panel->dialog());
        KvGfwDialogForm *form = panel->dialog()->form(kPages.first());
        QVERIFY(form);
        auto *combo = form->findChild<QComboBox *>(QStringLiteral("m_pcbDrvGroup0"));
        QVERIFY(combo);
        QVERIFY(combo->count() >= 3);
        Bench::PlainMirror mirror;
        std::unique_ptr<QWidget> copy(mirror.copyShown(panel.get()));
        QComboBox *copyCombo = mirror.copyOf<QComboBox>(combo);
        QVERIFY(copyCombo);
        Bench::pairs("panel: one drive-group edit in setup mode", Bench::rounds(100),
                     [&](int i) {
                         combo->setCurrentIndex(i % 2 ? 1 : 2);
                         Bench::settle();
                     },
                     [&](int i) {
                         copyCombo->setCurrentIndex(i % 2 ? 1 : 2);
                         Bench::settle();
                     });
        // the choices reached the module: the page shows what the module holds
        QVERIFY(combo->currentIndex() == 1 || combo->currentIndex() == 2);
    }

private:
    /// The texts of the softkeys and the caption bars the panel shows now.
    static QMap<const QWidget *, QString> texts(const QWidget *pPanel)
    {
        QMap<const QWidget *, QString> t;
        for (const QAbstractButton *b : pPanel->findChildren<QAbstractButton *>())
            t.insert(b, b->text());
        for (const KvGfwCaptionBar *c : pPanel->findChildren<KvGfwCaptionBar *>())
            t.insert(c, c->shownTexts().join(QLatin1String("   ")));
        return t;
    }

    /// A panel built, shown and started on the first page, every pending event handled; null on failure.
    KvGfwHostPanel *start()
    {
        auto *panel = new KvGfwHostPanel(m_config, m_plugin);
        QString error;
        if (!panel->build(QStringLiteral("eng"), QSize(640, 480), error)) {
            qWarning("%s", qPrintable(error));
            delete panel;
            return nullptr;
        }
        panel->modal()->setModuleList(&KvGfwHostModules::modules);
        panel->modal()->setAnswerFunction([](KvGfwHostModal &, QVariant &rResult, QString &) {
            rResult = 1; // yes to every question (the change to setup mode)
            return true;
        });
        panel->move(0, 0);
        panel->show();
        panel->start();
        KvGfwHostPanel::settle(panel->dialog());
        return panel;
    }

    QTemporaryDir m_dir;
    KvGfwHostConfig m_config;
    KvGfwHostPlugin m_plugin;
};

QTEST_MAIN(BenchPanel)
#include "bench_panel.moc"
