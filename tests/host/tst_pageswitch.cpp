#include "inprocesspanel.h"

#include "kvgfwdialogform.h"
#include "kvgfwhmidialog.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkey.h"
#include "kvgfwsoftkeybar.h"

#include <QHash>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Counts the paint events each widget receives up to the end of the first paint of the window
// after it is installed: what a timer repaints later (a box sizing itself to its entries) is no
// part of the switch.
class PaintCounter : public QObject
{
public:
    QHash<const QObject *, int> paints;
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::UpdateRequest)
            ++m_nPaints;
        else if (pEvent->type() == QEvent::Paint && m_nPaints <= 1)
            ++paints[pObject];
        return false;
    }

private:
    int m_nPaints = 0;
};

const char *const kPages[] = {"KvSuDbSIRk27xConfForm", "KvSuDbSIRk27xInputsForm", "KvSuDbSIRk27xOutputsForm",
                              "KvSuDbSIRk27xDrvgrpForm"};
} // namespace

// What a switch between pages shown before paints on the real panel: the new page, every widget
// of it once, and nothing of the page it replaced.
class TstPageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        QString qsError;
        QVERIFY2(m_host.build(m_tmp.filePath(QStringLiteral("modules.json")), qsError), qPrintable(qsError));
        QVERIFY(m_host.showActive());
        m_panel = m_host.panel.get();
        m_panel->start();
        KvGfwHostPanel::settle(m_panel->dialog());
        // every page once, so each is built and has been shown before the switches are watched
        for (int n = 0; n < 4; ++n) {
            QVERIFY(m_panel->pressKey(Qt::Key_F1 + n));
            KvGfwHostPanel::settle(m_panel->dialog());
        }
    }

    void cleanupTestCase() { m_host.panel.reset(); }

    void everyWidgetOfTheNewPageIsPaintedOnce_data()
    {
        QTest::addColumn<int>("nFrom");
        QTest::addColumn<int>("nTo");
        for (int from = 0; from < 4; ++from)
            for (int to = 0; to < 4; ++to)
                if (from != to)
                    QTest::addRow("%s to %s", kPages[from], kPages[to]) << from << to;
    }

    void everyWidgetOfTheNewPageIsPaintedOnce()
    {
        QFETCH(int, nFrom);
        QFETCH(int, nTo);
        QVERIFY(m_panel->pressKey(Qt::Key_F1 + nFrom));
        KvGfwHostPanel::settle(m_panel->dialog());
        KvGfwDialogForm *pOld = m_panel->dialog()->visibleForm();
        QVERIFY(pOld);
        QCOMPARE(pOld->objectName(), QLatin1String(kPages[nFrom]));

        PaintCounter counter;
        qApp->installEventFilter(&counter);
        QVERIFY(m_panel->pressKey(Qt::Key_F1 + nTo));
        KvGfwHostPanel::settle(m_panel->dialog());
        qApp->removeEventFilter(&counter);

        KvGfwDialogForm *pNew = m_panel->dialog()->visibleForm();
        QVERIFY(pNew);
        QCOMPARE(pNew->objectName(), QLatin1String(kPages[nTo]));
        QCOMPARE(counter.paints.value(pNew), 1);
        for (const QWidget *w : pNew->findChildren<QWidget *>()) {
            const int n = counter.paints.value(w);
            QVERIFY2(n <= 1, qPrintable(QStringLiteral("%1 \"%2\" in %4 \"%5\" at %6,%7 %8x%9 painted %3 times")
                                            .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                                            .arg(n).arg(QLatin1String(w->parentWidget()->metaObject()->className()), w->parentWidget()->objectName())
                                            .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
        }
        for (const QWidget *w : pOld->findChildren<QWidget *>())
            QCOMPARE(counter.paints.value(w), 0);
    }

    // The switch marks the page's key, shows the page's menu and sets its keys' states: the
    // softkey bars hear of it once, and then show the page's keys.
    void theSoftkeyBarsHearOfASwitchOnce()
    {
        KvGfwScreen *pScreen = m_panel->dialog()->activeScreenObject();
        QVERIFY(pScreen);
        for (int n : {1, 2, 3, 0}) {
            QSignalSpy spy(pScreen, &KvGfwScreen::menusChanged);
            QVERIFY(m_panel->pressKey(Qt::Key_F1 + n));
            QCOMPARE(m_panel->dialog()->visibleForm()->objectName(), QLatin1String(kPages[n]));
            QCOMPARE(spy.count(), 1);
            for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
                const QList<KvGfwSoftkey *> keys = pScreen->visibleSoftkeys(o);
                for (int i = 0; i < keys.size() && i < 8; ++i) {
                    if (!keys.at(i))
                        continue; // a place without a softkey
                    QPushButton *b = m_panel->dialog()->softkeyBar(o)->button(i + 1);
                    QCOMPARE(b->property("softkeyEnabled").toBool(), keys.at(i)->isEnabled());
                    QCOMPARE(b->isChecked(), keys.at(i)->isSelected());
                }
            }
            KvGfwHostPanel::settle(m_panel->dialog());
        }
    }

private:
    QTemporaryDir m_tmp;
    InProcessPanel m_host;
    KvGfwHostPanel *m_panel = nullptr;
};

QTEST_MAIN(TstPageSwitch)
#include "tst_pageswitch.moc"
