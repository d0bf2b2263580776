// The running panel against a plain-Qt program with the same widgets and pictures, in one run:
//
//   start-up  the panel window built from the screen configuration, shown, the first page
//             loaded and painted; floor: the plain copy of the whole window (every form, shown
//             or not, recorded from a panel that showed each page once) built, shown, painted;
//   switch    F1 to F4 in turn: the next page shown with its load, redraw, layout and paint;
//             floor: the plain copy hides one page, shows the next and sets the softkey
//             texts, the checked page key and the caption the panel shows with it;
//   edit      in setup mode, a drive-group choice on the configuration page with its write, the
//             announcement, the redraw, layout and paint; floor: the same choice on the copy;
//   memory    the heap the panel holds after start-up and after F1 to F4, the checksum screen
//             and back to F1; floor: the plain copy of the window built and shown on its first
//             page, then each of its pages shown once. Counted are glibc's in-use heap bytes
//             (mallinfo2: small blocks plus mmapped ones), not the resident size, so the figures
//             repeat from run to run and the pixel data of pixmaps and images count: the
//             offscreen and xcb platforms keep a QPixmap as a QImage in the heap (checked with a
//             640 x 480 pixmap; a note says when it is not so). Both grow from bases taken after
//             QApplication, the plug-in and a plain-Qt warm-up (fonts, style), each with the
//             picture caches emptied (the style's pixmaps, the SVG documents, the floor's
//             pictures). The floor's drawings of terminal strips and label pictures are taken by
//             its recipe before its base, so the pixels of those it has shown are added to it.
//             "+N MB" is the project's growth minus the floor's (from such bases the same as the
//             difference of the totals). The panel goes first, so the floor finds the glyphs and
//             font engines the panel left cached (about 0.1 MB): the difference leans against the
//             project. Under a sanitizer the figures mean nothing: printed, never checked.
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

#include <kvsvgdocument.h>

#include <QDir>
#include <QPixmapCache>
#include <QSet>
#include <QTemporaryDir>

#include <malloc.h>

#include <memory>

namespace {

const QStringList kPages{QStringLiteral("KvSuDbSIRk27xConfForm"), QStringLiteral("KvSuDbSIRk27xInputsForm"),
                         QStringLiteral("KvSuDbSIRk27xOutputsForm"), QStringLiteral("KvSuDbSIRk27xDrvgrpForm")};

/// The bytes the process holds on the heap now (glibc's in-use small and mmapped blocks), 0 elsewhere.
double heapBytes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
#else
    return 0;
#endif
}

void printMemory(const char *pszName, double dProject, double dFloor)
{
    const double dMB = 1024.0 * 1024.0;
    std::printf("%-44s project %8.2f MB   floor %8.2f MB   difference %+7.2f MB\n", pszName, dProject / dMB,
                dFloor / dMB, (dProject - dFloor) / dMB);
    std::fflush(stdout);
}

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

    // first, so that no earlier panel has filled what the project keeps for the process
    void memory()
    {
        plainWarmUp();
        {
            // does a pixmap's pixel data show in the heap on this platform?
            const double dBefore = heapBytes();
            QPixmap probe(640, 480);
            probe.fill(Qt::white);
            const double dCounted = (heapBytes() - dBefore) / (640.0 * 480 * probe.depth() / 8);
            if (dCounted < 0.9)
                std::printf("note: a 640 x 480 pixmap shows as %.0f %% of its pixels in the heap figures: the memory "
                            "lines are not to be read (another allocator, or pixmaps kept outside the heap)\n",
                            dCounted * 100);
        }

        emptyPictureCaches();
        const double dBase = heapBytes();
        std::unique_ptr<KvGfwHostPanel> panel(start());
        QVERIFY(panel);
        const double dStartUp = heapBytes() - dBase;
        QStringList visit = kPages.mid(1);
        visit << QStringLiteral("KvSuDbSIRk27xChecksumForm");
        for (int i = 1; i < kPages.size(); ++i) {
            QVERIFY(panel->pressKey(Qt::Key_F1 + i));
            KvGfwHostPanel::settle(panel->dialog());
        }
        QVERIFY(panel->pressKey(Qt::Key_F6));
        KvGfwHostPanel::settle(panel->dialog());
        QCOMPARE(panel->dialog()->visibleForm()->objectName(), visit.last());
        QVERIFY(panel->pressKey(Qt::Key_Escape));
        KvGfwHostPanel::settle(panel->dialog());
        QVERIFY(panel->pressKey(Qt::Key_F1));
        KvGfwHostPanel::settle(panel->dialog());
        const double dVisited = heapBytes() - dBase;

        const Bench::MirrorNode recipe = Bench::PlainMirror::record(panel.get(), true);
        QList<const QWidget *> forms;
        for (const QString &name : visit) {
            forms << panel->dialog()->form(name);
            QVERIFY(forms.last());
        }
        forms << panel->dialog()->form(kPages.first());
        panel.reset();

        emptyPictureCaches();
        const double dFloorBase = heapBytes();
        Bench::PlainMirror mirror;
        std::unique_ptr<QWidget> copy(mirror.buildShown(recipe));
        QSet<const Bench::MirrorNode *> drawn;
        shownDrawings(recipe, mirror, drawn);
        const double dFloorStartUp = heapBytes() - dFloorBase + pixmapBytes(drawn);
        QWidget *shown = mirror.copyOf<QWidget>(forms.last());
        for (const QWidget *form : qAsConst(forms)) {
            QWidget *next = mirror.copyOf<QWidget>(form);
            QVERIFY(shown && next);
            shown->hide();
            next->show();
            shown = next;
            Bench::settle();
            shownDrawings(recipe, mirror, drawn);
        }
        const double dFloorVisited = heapBytes() - dFloorBase + pixmapBytes(drawn);

        printMemory("panel memory: after start-up", dStartUp, dFloorStartUp);
        printMemory("panel memory: every page visited once", dVisited, dFloorVisited);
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
        // what the panel shows around each page: softkey texts, the page's key drawn pressed and
        // the caption, for the floor
        QList<QMap<const QWidget *, QString>> shown;
        QList<QMap<const QPushButton *, bool>> pressed;
        for (int i = 0; i < kPages.size(); ++i) {
            QVERIFY(panel->pressKey(Qt::Key_F1 + i));
            KvGfwHostPanel::settle(panel->dialog());
            shown << texts(panel.get());
            QMap<const QPushButton *, bool> keys;
            for (const QPushButton *b : panel->findChildren<QPushButton *>())
                keys.insert(b, b->isChecked());
            pressed << keys;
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
        // a plain program marks the shown page's key as a checked button
        for (auto it = pressed.first().cbegin(); it != pressed.first().cend(); ++it) {
            if (auto *b = mirror.copyOf<QPushButton>(it.key()))
                b->setCheckable(true);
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
                         const QMap<const QPushButton *, bool> &keys = pressed.at(n);
                         for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
                             if (auto *b = mirror.copyOf<QPushButton>(it.key()))
                                 b->setChecked(it.value());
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
    /// A plain window with one widget of each kind shown once: fonts, style and platform loaded.
    static void plainWarmUp()
    {
        QWidget w;
        w.resize(640, 480);
        auto *combo = new QComboBox(&w);
        combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
        new QLineEdit(QStringLiteral("1.00"), &w);
        new QCheckBox(QStringLiteral("check"), &w);
        new QLabel(QStringLiteral("label"), &w);
        new QGroupBox(QStringLiteral("group"), &w);
        new QPushButton(QStringLiteral("button"), &w);
        auto *table = new QTableWidget(2, 2, &w);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cell")));
        new QScrollArea(&w);
        for (QWidget *c : w.findChildren<QWidget *>())
            c->move(0, 0);
        w.show();
        Bench::settle();
    }

    /// Forgets every picture kept for the process, so a memory figure counts the pictures it shows.
    static void emptyPictureCaches()
    {
        QPixmapCache::clear();
        KvSvgDocument::clearCache();
        Bench::FloorPicture::clearCache();
    }

    /**
     * Adds to @p rDrawn the drawings of @p rNode's tree whose copies are on screen now. Their
     * pixmaps were taken by the recipe, so the floor's heap does not show them: a plain program
     * would hold one per drawing it showed (a strip's header is inside the strip's pixmap).
     */
    static void shownDrawings(const Bench::MirrorNode &rNode, const Bench::PlainMirror &rMirror,
                              QSet<const Bench::MirrorNode *> &rDrawn)
    {
        if (rNode.kind == Bench::MirrorNode::Drawn || !rNode.pixmap.isNull()) {
            const QWidget *c = rMirror.copyOf<QWidget>(rNode.source);
            if (c && c->isVisible())
                rDrawn.insert(&rNode);
            return;
        }
        for (const Bench::MirrorNode &c : rNode.children)
            shownDrawings(c, rMirror, rDrawn);
    }

    static double pixmapBytes(const QSet<const Bench::MirrorNode *> &rNodes)
    {
        double d = 0;
        for (const Bench::MirrorNode *n : rNodes)
            d += double(n->pixmap.width()) * n->pixmap.height() * n->pixmap.depth() / 8;
        return d;
    }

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
