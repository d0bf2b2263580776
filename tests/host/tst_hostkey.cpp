/*
 * Checks key names against a table without needing a panel, then sends key events to one panel
 * that the remaining tests share. Each of those calls start() and settle() first to get back to
 * the first page, then sends its keys, settles again and reads the visible form, the menu level,
 * the focus or the window's pixels. The keys go to the widget with the focus, so the window has to
 * be active before the first test runs.
 */
#include "inprocesspanel.h"

#include "kvgfwdialogform.h"
#include "kvgfwhmidialog.h"
#include "kvgfwhostkey.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkeybar.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

// The keys of the panel: read once from a name (scripts, tests), and the panel's keyboard
// pressing the softkeys with the key and modifiers as they came, on the real plug-in.
class TstHostKey : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the test functions, so they can rely on m_panel being set
    // and the window being active.
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        QString qsError;
        QVERIFY2(m_host.build(m_tmp.filePath(QStringLiteral("modules.json")), qsError), qPrintable(qsError));
        QVERIFY(m_host.showActive());
        m_panel = m_host.panel.get();
    }

    // Runs after the last test; m_panel points to a destroyed object from then on.
    void cleanupTestCase() { m_host.panel.reset(); }

    void aNameReadsAsItsKey_data()
    {
        QTest::addColumn<QString>("qsName");
        QTest::addColumn<bool>("bKnown");
        QTest::addColumn<int>("nKey");
        QTest::addColumn<int>("nModifiers");
        QTest::addColumn<QString>("qsText");
        // Keys and modifiers are stored as plain int, a column type Qt Test can compare and print
        // directly.
        const int shift = int(Qt::ShiftModifier);
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("a softkey key") << "F3" << true << int(Qt::Key_F3) << 0 << QString();
        QTest::newRow("a vertical softkey key") << "Shift+F8" << true << int(Qt::Key_F8) << shift << QString();
        QTest::newRow("recall") << "Escape" << true << int(Qt::Key_Escape) << 0 << QString();
        QTest::newRow("Return types a carriage return") << "Return" << true << int(Qt::Key_Return) << 0 << "\r";
        // Shift turns Tab into the separate key Backtab, and the Shift modifier is still expected
        // beside it.
        QTest::newRow("Shift+Tab goes back") << "Shift+Tab" << true << int(Qt::Key_Backtab) << shift << QString();
        QTest::newRow("a letter types itself") << "a" << true << int(Qt::Key_A) << 0 << "a";
        // The key code is Key_A for both cases of the letter; only the modifier and the text
        // differ.
        QTest::newRow("Shift+ a letter types it in capitals") << "Shift+a" << true << int(Qt::Key_A) << shift << "A";
        QTest::newRow("Ctrl+ types nothing") << "Ctrl+Shift+Minus" << true << int(Qt::Key_Minus) << (ctrl | shift)
                                            << QString();
        QTest::newRow("a digit") << "7" << true << int(Qt::Key_7) << 0 << "7";
        // From here on the names must be refused. Their last three columns are fillers, because
        // the test returns before it fetches them.
        QTest::newRow("a softkey key past the bar") << "F9" << false << 0 << 0 << QString();
        // Refused as a name, although the keyboard test below expects Ctrl with F3 to press the
        // softkey: parsing is stricter than the handling of real key events.
        QTest::newRow("Ctrl+ a softkey key") << "Ctrl+F1" << false << 0 << 0 << QString();
        QTest::newRow("Shift+Escape") << "Shift+Escape" << false << 0 << 0 << QString();
        QTest::newRow("a modifier twice") << "Shift+Shift+a" << false << 0 << 0 << QString();
        QTest::newRow("a letter outside ASCII") << QStringLiteral("\u00e4") << false << 0 << 0 << QString();
        QTest::newRow("a name in the wrong case") << "return" << false << 0 << 0 << QString();
    }

    void aNameReadsAsItsKey()
    {
        QFETCH(QString, qsName);
        QFETCH(bool, bKnown);
        KvGfwHostKey key;
        QCOMPARE(KvGfwHostKey::parse(qsName, key), bKnown);
        // For a refused name only the return value counts; what parse() leaves in the key is not
        // checked.
        if (!bKnown)
            return;
        QFETCH(int, nKey);
        QFETCH(int, nModifiers);
        QFETCH(QString, qsText);
        QCOMPARE(key.key, nKey);
        QCOMPARE(int(key.modifiers), nModifiers);
        QCOMPARE(key.text, qsText);
    }

    void theKeyboardPressesTheSoftkeys_data()
    {
        QTest::addColumn<int>("nKey");
        QTest::addColumn<int>("nModifiers");
        QTest::addColumn<bool>("bAutoRepeat");
        QTest::addColumn<QString>("qsForm");
        QTest::addColumn<int>("nVerticalLevel");
        const QString conf = QStringLiteral("KvSuDbSIRk27xConfForm");
        QTest::newRow("F2 shows the inputs page") << int(Qt::Key_F2) << 0 << false << "KvSuDbSIRk27xInputsForm" << 0;
        QTest::newRow("Ctrl does not change a softkey key")
            << int(Qt::Key_F3) << int(Qt::ControlModifier) << false << "KvSuDbSIRk27xOutputsForm" << 0;
        // The form stays the same and only the vertical level goes from 0 to 1. The next rows
        // expect level 0 again, so they depend on start() putting the menu back.
        QTest::newRow("Shift+F8 turns the vertical menu to its next level")
            << int(Qt::Key_F8) << int(Qt::ShiftModifier) << false << conf << 1;
        // Same key as in the first row with only the repeat flag changed, so a difference in the
        // result comes from that flag.
        QTest::newRow("an auto-repeated key presses nothing") << int(Qt::Key_F2) << 0 << true << conf << 0;
        QTest::newRow("F9 is no softkey key") << int(Qt::Key_F9) << 0 << false << conf << 0;
    }

    void theKeyboardPressesTheSoftkeys()
    {
        QFETCH(int, nKey);
        QFETCH(int, nModifiers);
        QFETCH(bool, bAutoRepeat);
        QFETCH(QString, qsForm);
        QFETCH(int, nVerticalLevel);
        m_panel->start();
        KvGfwHostPanel::settle(m_panel->dialog());
        // Confirms the starting point. Otherwise a row that expects nothing to happen could be
        // judged from a page left by the row before.
        QCOMPARE(m_panel->dialog()->visibleForm()->objectName(), QStringLiteral("KvSuDbSIRk27xConfForm"));
        // Real key events start at the focus widget and pass up through the parents that ignore
        // them; the panel stands in when nothing has the focus.
        QWidget *pTarget = QApplication::focusWidget() ? QApplication::focusWidget() : m_panel;
        // Built by hand because QTest::keyClick() has no way to set the auto-repeat flag. Only the
        // press is sent, so the softkey must act on it without a release.
        QKeyEvent press(QEvent::KeyPress, nKey, Qt::KeyboardModifiers(nModifiers), QString(), bAutoRepeat);
        QApplication::sendEvent(pTarget, &press);
        KvGfwHostPanel::settle(m_panel->dialog());
        QCOMPARE(m_panel->dialog()->visibleForm()->objectName(), qsForm);
        KvGfwScreen *pScreen = m_panel->modal()->softkeyScreen();
        QVERIFY(pScreen);
        QCOMPARE(pScreen->etcLevel(pScreen->visibleMenu(Qt::Vertical)), nVerticalLevel);
    }

    void escapeLeavesAndASoftkeyKeyComesBack()
    {
        m_panel->start();
        KvGfwHostPanel::settle(m_panel->dialog());
        // With Shift held, Escape still leaves the panel, while the name Shift+Escape is refused
        // by parse().
        QTest::keyClick(m_panel, Qt::Key_Escape, Qt::ShiftModifier);
        KvGfwHostPanel::settle(m_panel->dialog());
        QVERIFY(m_panel->isLeft());
        QTest::keyClick(m_panel, Qt::Key_F5);
        KvGfwHostPanel::settle(m_panel->dialog());
        QVERIFY(!m_panel->isLeft());
        QCOMPARE(m_panel->dialog()->visibleForm()->objectName(), QStringLiteral("KvSuDbSIRk27xConfForm"));
    }

    // What the window system shows, not a fresh rendering: a key that stays drawn pressed after
    // its page was left is seen only in the window's own pixels.
    void onlyTheShownPagesSoftkeyIsDrawnPressed()
    {
        m_panel->start();
        KvGfwHostPanel::settle(m_panel->dialog());
        // Two page changes in a row, so that the softkeys of both the first page and the inputs
        // page have been left. The focus widget is looked up again each time because the focus
        // moves with the page.
        for (const int key : {Qt::Key_F2, Qt::Key_F3}) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_panel, Qt::Key(key));
            KvGfwHostPanel::settle(m_panel->dialog());
        }
        QCOMPARE(m_panel->dialog()->visibleForm()->objectName(), QStringLiteral("KvSuDbSIRk27xOutputsForm"));
        QWidget *pWindow = m_panel->window();
        const QImage shown = pWindow->screen()->grabWindow(pWindow->winId()).toImage();
        // One pixel near the button's top left corner stands for its face. mapTo() gives window
        // coordinates, matching an image of that same window.
        const auto face = [&](int n) {
            QPushButton *b = m_panel->dialog()->softkeyBar(Qt::Horizontal)->button(n);
            return shown.pixelColor(b->mapTo(pWindow, QPoint(6, 6))).name();
        };
        // Key 6 is not pressed in this test and serves as the reference, so no colour of the style
        // has to be written down here.
        const QString released = face(6);
        QVERIFY(face(3) != released);
        QCOMPARE(face(1), released);
        QCOMPARE(face(2), released);
    }

    // The field a page had the focus on last may be locked (disabled) while another page is shown,
    // as a line edit is when setup mode ends: shown again, the page still takes the keys.
    void aPageShownAgainKeepsTheKeyboardWhenItsLastFieldWasLocked()
    {
        m_panel->start();
        KvGfwHostPanel::settle(m_panel->dialog());
        QWidget *pConf = m_panel->dialog()->visibleForm();
        // A QPointer turns null if the widget is deleted, which matters because it is used again
        // after two page changes.
        QPointer<QWidget> pLast = QApplication::focusWidget();
        QVERIFY(pLast && pConf->isAncestorOf(pLast));
        QTest::keyClick(pLast, Qt::Key_F2);
        KvGfwHostPanel::settle(m_panel->dialog());
        // Done while another page is shown, so disabling the field does not itself move the focus
        // within the page under test.
        pLast->setEnabled(false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        KvGfwHostPanel::settle(m_panel->dialog());
        QWidget *pFocus = QApplication::focusWidget();
        // Re-enabled before the checks, since a failing check returns at once and would leave the
        // shared panel with a locked field.
        pLast->setEnabled(true);
        QCOMPARE(m_panel->dialog()->visibleForm(), pConf);
        QVERIFY(pFocus && pConf->isAncestorOf(pFocus) && pFocus->isEnabled());
    }

private:
    // Declared before m_host and so destroyed after it, which keeps the directory in place for as
    // long as the host exists.
    QTemporaryDir m_tmp;
    InProcessPanel m_host;
    // Borrowed from m_host, which owns the panel.
    KvGfwHostPanel *m_panel = nullptr;
};

QTEST_MAIN(TstHostKey)
#include "tst_hostkey.moc"
