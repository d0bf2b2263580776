#include "inprocesspanel.h"

#include "kvgfwhmidialog.h"
#include "kvgfwhostkey.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostscript.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTimer>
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

    /**
     * An "open ..." step as a person takes it: "open press FUNCTION", "open key KEY" (to the
     * field with the focus) or "open type TEXT" (into it, with Return) opens a modal screen or
     * editor. While the first one waits for its answer the script line after " | " (if any)
     * runs and the window is compared with a render; the vertical softkey 8 (Yes, OK, Close)
     * answers it and every screen it opens in turn.
     */
    QString openAndAnswer(KvGfwHostPanel *pPanel, KvGfwHostScript &script, const QString &qsStep, int nStep)
    {
        const QStringList parts = qsStep.mid(5).split(QStringLiteral(" | "));
        const QString qsAct = parts.first().section(QLatin1Char(' '), 0, 0);
        const QString qsArg = parts.first().section(QLatin1Char(' '), 1);
        QString qsWhy = QStringLiteral("\"%1\" opened nothing").arg(qsStep);
        int nAnswers = 0;
        QTimer whileOpen;
        whileOpen.setInterval(0);
        connect(&whileOpen, &QTimer::timeout, this, [&]() {
            // the editors are dialogs inside the panel window
            const auto editors = pPanel->findChildren<QDialog *>();
            if (!pPanel->modal()->isOpen()
                && std::none_of(editors.begin(), editors.end(), [](QDialog *d) { return d->isVisible(); }))
                return;
            if (nAnswers++ == 0) {
                QString qsError;
                if (parts.size() > 1 && !script.runLine(parts.at(1), nStep, qsError))
                    qsWhy = qsError;
                else {
                    KvGfwHostPanel::settle(pPanel->dialog());
                    qsWhy = differences(pPanel, qsStep + QStringLiteral(" (open)"), nStep);
                }
            }
            // a screen that softkey 8 does not answer is left as the recall key leaves it
            if (nAnswers > 4)
                pPanel->pressKey(Qt::Key_Escape);
            else
                pPanel->pressKey(Qt::Key_F8, Qt::ShiftModifier);
        });
        whileOpen.start();
        QWidget *pFocus = QApplication::focusWidget();
        KvGfwHostKey key;
        if (qsAct == QLatin1String("press"))
            pPanel->pressFunction(qsArg);
        else if (qsAct == QLatin1String("key") && KvGfwHostKey::parse(qsArg, key) && pFocus)
            QTest::keyClick(pFocus, Qt::Key(key.key), key.modifiers);
        else if (qsAct == QLatin1String("type") && pFocus) {
            QTest::keyClick(pFocus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(pFocus, qsArg);
            QTest::keyClick(pFocus, Qt::Key_Return);
        } else
            return QStringLiteral("\"%1\" is no step to open something").arg(qsStep);
        return qsWhy;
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
        QVERIFY(host.showActive());
        KvGfwHostPanel *pPanel = host.panel.get();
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
            // (every F-DI closed first, so that the first step sees its own switch and passes)
            "key F1", "press Checksum", "press HostAcceptance", "input X521.2 high", "input X521.3 high",
            "input X521.4 high", "input X521.5 high", "input X522.1 high", "input X522.2 low", "input X522.3 high",
            "input X522.4 high", "input X522.5 high", "input X522.6 high", "input X531.2 high", "input X531.4 high",
            "input X532.1 high", "input X532.2 high", "input X532.3 low", "input X532.5 high", "input X532.6 high",
            "input X521.2 low", "input X521.3 low", "input X521.2 high", "input X521.3 high",
            "input X521.4 low", "clock 100", "press AccSkipOtherwise", "press AccRepeat", "press AccSkipNotWired",
            "press AccCancel", "press AccClose", "key Escape",
            // setup mode: the fields unlock, the header gets its pencil, the focus frame comes
            // (an LED changes beneath the question)
            "open press ChangeMode | input X521.4 high", "key Tab", "key Tab", "key Shift+Tab",
            "select m_pcbDrvGroup0 1", "type confleerms.svg/KvGfwLineEdit[1] \"12.5\"", "check m_pCheckTStop on",
            // a refused write: the value the module holds comes back while the refusal is shown
            "click confleerms.svg/KvGfwLineEdit[1]", "open type 2500",
            // the BICO editor of the page, its choice moved
            "click confbico.svg/KvGfwLineEdit[1]", "open key Clear | key Down",
            // edits whose group box draws anew: the input mode changes the terminal strip
            "key F2", "select m_pCboFDi0_1 3", "check m_pChkFDi0_0 off", "key Tab",
            // the focus scrolls the page down and up again: a scroll repaints only what comes in
            "key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Tab",
            "key Shift+Tab", "key Shift+Tab", "key Shift+Tab", "key Shift+Tab", "key Shift+Tab", "key Shift+Tab",
            "key F3", "select m_pCboDrvGrp1_0 1", "key Tab",
            "key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Tab", "key Tab",
            "key Tab", "key Tab", "key Tab", "key Tab", "key Shift+Tab", "key Shift+Tab", "key Shift+Tab",
            "key F4", "select m_pCboSelFdi0 2", "check m_pChkSelSignal0 on", "press DrvGrpNext", "key Tab",
            "key F1",
            // setup mode ends: every field locked again, the header keeps its star
            "open press OK",
            // the other module: another header, other values
            "press NextRk27x", "key F2", "key F3", "key F4", "key F1", "press PrevRk27x",
            // the parameter list and its editors
            "open press ChangeMode", "press ParamList", "key Down", "key Down", "key Down", "key Down",
            "open key Return | key Up", "key Escape",
            "key F2", "press ParamList", "key Ctrl+End", "open key Return | key Space", "key Escape", "key F1",
            // a list opened and chosen from by keys
            "click m_pcbDrvGroup1", "key Down", "key Return",
            // diagnosis mode and the data cache lock the page and let it go again
            "diagnosis on", "diagnosis off", "config-state 3", "config-state 5",
            // the questions of the checksum screen, the module chosen from a list
            "press Checksum", "open press Copy", "open press Confirm", "key Escape", "open press SelRk27x | key Down",
            // saved: the star goes
            "press MORE", "open press Save", "press BACK", "press OK",
            // the commissioning screens left and called again
            "key Escape", "key F2", "key F1",
        };
        KvGfwHostScript script(*pPanel);
        int nStep = 0;
        for (const QString &step : steps) {
            ++nStep;
            if (step.startsWith(QLatin1String("open "))) {
                qsWhy = openAndAnswer(pPanel, script, step, nStep);
                QVERIFY2(qsWhy.isEmpty(), qPrintable(qsWhy));
            } else
                QVERIFY2(script.runLine(step, nStep, qsError), qPrintable(qsError));
            KvGfwHostPanel::settle(pPanel->dialog());
            qsWhy = differences(pPanel, step, nStep);
            QVERIFY2(qsWhy.isEmpty(), qPrintable(qsWhy));
        }
    }
};

QTEST_MAIN(TstStalePaint)
#include "tst_stalepaint.moc"
