#include "inprocesspanel.h"

#include "kvgfwdialogform.h"
#include "kvgfwhmidialog.h"

#include <QHash>
#include <QtTest>

namespace {
// Counts the paint events each widget receives while it is installed.
class PaintCounter : public QObject
{
public:
    QHash<const QObject *, int> paints;
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++paints[pObject];
        return false;
    }
};

const char *const kPages[] = {"KvSuDbSIRk27xConfForm", "KvSuDbSIRk27xInputsForm", "KvSuDbSIRk27xOutputsForm",
                              "KvSuDbSIRk27xDrvgrpForm"};
} // namespace

// What a page switch on the real panel paints: the new page, every widget of it once, and
// nothing of the page it replaced.
class TstPageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        QString qsError;
        QVERIFY2(m_host.build(m_tmp.filePath(QStringLiteral("modules.json")), qsError), qPrintable(qsError));
        m_panel = m_host.panel.get();
        m_panel->move(0, 0);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel));
        m_panel->start();
        KvGfwHostPanel::settle(m_panel->dialog());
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
            QVERIFY2(n <= 1, qPrintable(QStringLiteral("%1 \"%2\" painted %3 times")
                                            .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                                            .arg(n)));
        }
        for (const QWidget *w : pOld->findChildren<QWidget *>())
            QCOMPARE(counter.paints.value(w), 0);
    }

private:
    QTemporaryDir m_tmp;
    InProcessPanel m_host;
    KvGfwHostPanel *m_panel = nullptr;
};

QTEST_MAIN(TstPageSwitch)
#include "tst_pageswitch.moc"
