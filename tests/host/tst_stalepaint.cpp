#include "inprocesspanel.h"

#include "kvgfwhmidialog.h"
#include "kvgfwhostscript.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWindow>
#include <QtTest>

// What the panel window shows after a change equals what a fresh render of the window draws:
// a widget that changes but does not repaint all it changed (or paints less than it claims to
// cover) leaves stale pixels in the window's backing store, which a fresh render never shows.
class TstStalePaint : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;

    /// The pixels the window shows now: its backing store as the window system has it.
    static QImage shown(QWidget *pWindow)
    {
        return pWindow->windowHandle()->screen()->grabWindow(pWindow->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage rendered(QWidget *pWindow) { return pWindow->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    /// Empty when both pictures agree; else where they differ and which widgets lie there,
    /// with both pictures saved beside the temporary folder's module file.
    QString differences(QWidget *pWindow, const QString &qsStep, int nStep)
    {
        // an open list lies over the window on a real screen; its window is no part of this one
        if (QApplication::activePopupWidget())
            return QString();
        const QImage a = shown(pWindow);
        const QImage b = rendered(pWindow);
        if (a.size() != b.size())
            return QStringLiteral("the window shows %1x%2, a render draws %3x%4")
                .arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
        QRect bad;
        for (int y = 0; y < a.height(); ++y) {
            const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if (pa[x] != pb[x])
                    bad |= QRect(x, y, 1, 1);
        }
        if (bad.isNull())
            return QString();
        QWidget *pAt = pWindow->childAt(bad.center());
        QStringList at;
        for (QWidget *w = pAt; w && w != pWindow && at.size() < 4; w = w->parentWidget())
            at << QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
        const QString qsBase = QDir(m_tmp.path()).filePath(QStringLiteral("step%1").arg(nStep));
        a.save(qsBase + QStringLiteral("-shown.png"));
        b.save(qsBase + QStringLiteral("-rendered.png"));
        m_tmp.setAutoRemove(false);
        return QStringLiteral("after \"%1\" the window shows stale pixels in %2,%3 %4x%5 (at %6); see %7-*.png")
            .arg(qsStep).arg(bad.x()).arg(bad.y()).arg(bad.width()).arg(bad.height())
            .arg(at.join(QStringLiteral(" in ")), qsBase);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // a blinking cursor would change the window between a paint and the render
        QApplication::setCursorFlashTime(0);
    }

    void everyStepLeavesNoStalePixel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("formArea");
        QTest::newRow("eng 640x480") << "eng" << QSize(640, 480);
        QTest::newRow("deu 1024x768") << "deu" << QSize(1024, 768);
    }

    void everyStepLeavesNoStalePixel()
    {
        QFETCH(QString, language);
        QFETCH(QSize, formArea);
        InProcessPanel host;
        QString qsError;
        QVERIFY2(host.build(m_tmp.filePath(QStringLiteral("modules-%1.json").arg(language)), qsError, language, formArea),
                 qPrintable(qsError));
        KvGfwHostPanel *pPanel = host.panel.get();
        pPanel->move(0, 0);
        pPanel->show();
        QVERIFY(QTest::qWaitForWindowExposed(pPanel));
        pPanel->start();
        KvGfwHostPanel::settle(pPanel->dialog());
        QString qsWhy = differences(pPanel, QStringLiteral("start"), 0);
        QVERIFY2(qsWhy.isEmpty(), qPrintable(qsWhy));

        const QStringList steps{
            // every page shown first, when it is made ready, and again
            "key F2", "key F3", "key F4", "key F1", "key F3", "key F2", "key F4", "key F1",
            // LEDs of the inputs and the outputs, each in its terminal's group box
            "key F2", "input X521.2 high", "input X521.3 high", "clock 501", "input X521.3 low", "clock 501",
            "key F3", "readback-fault F-DO 0 on", "input X521.2 low", "readback-fault F-DO 0 off",
            "input X522.1 high", "input X522.1 low",
            // the drive groups one after another: the title and every field change
            "key F4", "press DrvGrpNext", "press DrvGrpNext", "press MORE", "press DrvGrpPrev", "press BACK",
            // the acceptance test's step screen, its live line following the contacts
            "key F1", "press Checksum", "press HostAcceptance", "input X521.2 high", "input X521.3 high",
            "input X521.2 low", "clock 100", "press AccSkipOtherwise", "press AccCancel", "press AccClose",
            "key Escape",
            // setup mode: the fields unlock, the header gets its pencil, the focus frame comes
            "answer yes", "press ChangeMode", "key Tab", "key Tab", "key Shift+Tab",
            "select m_pcbDrvGroup0 1", "type confleerms.svg/KvGfwLineEdit[1] \"12.5\"", "check m_pCheckTStop on",
            // a refused write: the value the module holds comes back while the refusal is shown
            "answer ok", "type confleerms.svg/KvGfwLineEdit[1] \"2500\"",
            // edits whose group box draws anew: the input mode changes the terminal strip
            "key F2", "select m_pCboFDi0_1 3", "check m_pChkFDi0_0 off", "key Tab",
            "key F3", "select m_pCboDrvGrp1_0 1", "key Tab",
            "key F4", "select m_pCboSelFdi0 2", "check m_pChkSelSignal0 on", "press DrvGrpNext", "key Tab",
            "key F1",
            // setup mode ends: every field locked again, the header keeps its star
            "answer ok", "press OK",
            // the other module: another header, other values
            "press NextRk27x", "key F2", "key F3", "key F4", "key F1", "press PrevRk27x",
            // the parameter list and its editors
            "answer yes", "press ChangeMode", "press ParamList", "key Down", "key Down", "key Down", "key Down",
            "answer bico 1500", "key Return", "key Escape",
            "key F2", "press ParamList", "key Ctrl+End", "answer bits 0x18a", "key Return", "key Escape", "key F1",
            // a list opened and chosen from by keys
            "click m_pcbDrvGroup1", "key Down", "key Return",
            // diagnosis mode and the data cache lock the page and let it go again
            "diagnosis on", "diagnosis off", "config-state 3", "config-state 5",
            // saved: the star goes
            "press MORE", "answer ok", "press Save", "press BACK", "press OK",
            // the commissioning screens left and called again
            "key Escape", "key F2", "key F1",
        };
        KvGfwHostScript script(*pPanel);
        int nStep = 0;
        for (const QString &step : steps) {
            ++nStep;
            QVERIFY2(script.runLine(step, nStep, qsError), qPrintable(qsError));
            KvGfwHostPanel::settle(pPanel->dialog());
            qsWhy = differences(pPanel, step, nStep);
            QVERIFY2(qsWhy.isEmpty(), qPrintable(qsWhy));
        }
    }
};

QTEST_MAIN(TstStalePaint)
#include "tst_stalepaint.moc"
