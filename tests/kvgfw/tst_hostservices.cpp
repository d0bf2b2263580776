/*
 * Runs the kvgfw host classes through QtTest and checks what a form or operator would notice:
 * texts, traces, signals, focus, pixels and recorded calls. A test typically builds its own dialog
 * or window, drives it through calls or simulated input, then compares the outcome with fixed
 * values, a stock Qt widget or a freshly built twin. Slots ending in _data fill a table, and the
 * slot of the same name runs once per row. The catalog language, the trace module's disabled flag
 * and the default locale outlive a test, so tests changing them put them back.
 */
#include "hostdoubles.h"

#include <kvdcadapter.h>
#include <kvgfwcaptionbar.h>
#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwdialogbar.h>
#include <kvgfwdialogform.h>
#include <kvgfwgroupbox.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwlineedit.h>
#include <kvgfwplugin.h>
#include <kvgfwrecorder.h>
#include <kvgfwscreen.h>
#include <kvgfwsoftkey.h>
#include <kvgfwsoftkeybar.h>
#include <kvgfwsoftkeybutton.h>
#include <kvgfwtextcatalog.h>
#include <kvrsadapter.h>
#include <kvgfwwidgetsupport.h>
#include <kvtrc.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {
// A form that records what the host asked of it.
class RecordingForm : public KvGfwDialogForm
{
public:
    // The name is how a screen finds the form later: softkeysAndEtcLevels hands "Form" to
    // setInitialForm and expects it back from focusForm.
    RecordingForm(QWidget *parent, const QString &name)
        : KvGfwDialogForm(parent, name, Qt::WindowFlags())
    {
    }
    // Entries read "function:args", so MORE without arguments is stored as "MORE:". A function
    // that arrived disabled is stored as "disabled:function", without its arguments. Tests look at
    // the last entries, so the order of arrival must be kept.
    QStringList functions;
    // When set, the form claims switchEtcLevel for itself and the menu stays on its etc level.
    // When false, the request goes on to the base class.
    bool handleEtcSwitch = false;
    // The call is recorded before anything is decided, so a switch that is held back still shows
    // up in the list. The early return keeps the base class from acting on a request that was just
    // reported as handled.
    void onFunction(const QString &fn, const QString &args, bool &handled) override
    {
        functions.append(fn + QLatin1Char(':') + args);
        if (fn == QLatin1String("switchEtcLevel") && handleEtcSwitch) {
            handled = true;
            return;
        }
        KvGfwDialogForm::onFunction(fn, args, handled);
    }
    // Does not call the base class: a press on a disabled softkey leaves one entry and counts as
    // handled, which is how a test tells it from a normal press.
    void onDisabledFunction(const QString &fn, const QString &, bool &handled) override
    {
        functions.append(QStringLiteral("disabled:") + fn);
        handled = true;
    }
};

// The least a concrete plugin has to answer: no interface and meta type 0. The object registry
// under test is inherited from KvGfwPlugin.
class TestPlugin : public KvGfwPlugin
{
public:
    long queryInterface(const QUuid &, void **) override { return KVGFW_E_NOINTERFACE; }
    int metaType(const QString &) override { return 0; }
};

// A page as the commissioning forms build theirs: a scroll area filling the form, its panel
// holding a group box with fields.
RecordingForm *scrolledPage(KvGfwHmiDialog &rDialog, const QString &qsName)
{
    auto *form = new RecordingForm(rDialog.formArea(), qsName);
    auto *grid = new QGridLayout(form);
    auto *area = new QScrollArea(form);
    area->setFocusPolicy(Qt::NoFocus); // so the first field of the chain is a line edit
    grid->addWidget(area, 0, 0);
    // Created without a parent; setWidget below makes the scroll area its owner, so the whole page
    // goes when the form is deleted.
    auto *panel = new QWidget;
    // Taller than the 640 x 480 dialogs the pages are shown in, so the area really has something
    // to scroll.
    panel->setMinimumHeight(900);
    auto *box = new QGroupBox(QStringLiteral("Terminal"), panel);
    box->setGeometry(10, 10, 300, 400);
    // The edits sit at y = 30, 70 and 110 and are named after their page, as in "first0" to
    // "first2". Qt's focus chain follows the order of creation, so the one ending in 0 is the
    // first field, which pageSwitchTakesTheFocusAlong relies on.
    for (int i = 0; i < 3; ++i) {
        auto *edit = new QLineEdit(box);
        edit->setObjectName(qsName + QString::number(i));
        edit->setGeometry(10, 30 + 40 * i, 120, 25);
    }
    area->setWidget(panel);
    // The panel follows the width and height of the viewport, but does not shrink below its
    // minimum height of 900.
    area->setWidgetResizable(true);
    rDialog.addForm(form);
    return form;
}

// Also passed as a function pointer to KvTrc::accurateIf, so it takes no arguments and hands out
// the same module object on each call. The function statics are set up on the first call.
KvTrc *testTrace()
{
    static long handle = 0;
    // Just the first name is given; the language fills the remaining 27 pointers with null. Static
    // storage keeps the array valid until the program ends, whether or not the trace object holds
    // on to it.
    static const char *const names[28] = {"Class0"};
    static KvTrc *trc = KvTrc::init("KvGfwTestModule", names, names, handle, 0x3fffffff, 0x3fffffff);
    return trc;
}
} // namespace

// QtTest calls initTestCase first and then the tests in the order they are declared here. A new
// table needs the exact name of its test plus _data, otherwise the test runs without rows and its
// QFETCH fails.
class tst_HostServices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void missingTextFileIsReportedOnce();
    void softkeyTextsFollowLanguageAndLoadedFiles();

    void traceGate_data();
    void traceGate();
    void traceTextIsNeverAFormat();

    void dataCacheSignalsAndReferences();
    void modalScreenAnswers();
    void noInputKeepsWidgetReadable();
    void valueShownAgainLeavesTheFieldAsSetTextDoes_data();
    void valueShownAgainLeavesTheFieldAsSetTextDoes();
    void lockAfterAnUnlockStillHoldsInput();
    void lockedBoxesOfOneSizeDrawTheirFieldOnce();
    void lockedBoxShowsEveryChangeOfItsLook_data();
    void lockedBoxShowsEveryChangeOfItsLook();
    void softkeysOfABarShareTheirFramePicture();
    void shownPageCoversWhatLiesBeneath();
    void blankFrameSkipsOnlyPaintsOfNothing_data();
    void blankFrameSkipsOnlyPaintsOfNothing();
    void groupBoxLooksAsQtDrawsIt_data();
    void groupBoxLooksAsQtDrawsIt();
    void boxSizedByItsEntriesAsQtSizesIt_data();
    void boxSizedByItsEntriesAsQtSizesIt();
    void decimalInputMeansTheSameInEveryLocale_data();
    void decimalInputMeansTheSameInEveryLocale();
    void boxInALayoutThatSizesItselfIsPutBack_data();
    void boxInALayoutThatSizesItselfIsPutBack();
    void listAlignmentOnEntriesOnlyWhenNotLeft_data();
    void listAlignmentOnEntriesOnlyWhenNotLeft();
    void lockedWidgetsShareOneReadOnlyLook_data();
    void lockedWidgetsShareOneReadOnlyLook();
    void captionAnnouncesOnlyChanges_data();
    void captionAnnouncesOnlyChanges();
    void longHeaderTakesTheRoomTheTitleLeaves_data();
    void longHeaderTakesTheRoomTheTitleLeaves();
    void captionFitsAgainAfterAChange_data();
    void captionFitsAgainAfterAChange();
    void tooltipTextIsNeverMarkup_data();
    void tooltipTextIsNeverMarkup();
    void pluginTracksCreatedObjects();
    void softkeysAndEtcLevels();
    void menuBeingShownIsFoundFirst();
    void disabledSoftkeyIsGreyedUntilEnabledAgain();
    void switchesAskTheActiveScreen();
    void dialogBarMessage();
    void recorderKeepsTheLastEntriesAndCountsOn_data();
    void recorderKeepsTheLastEntriesAndCountsOn();
    void dialogRecordsKeepTheLastEntries_data();
    void dialogRecordsKeepTheLastEntries();
    void formWithToolTipChildrenIsDestroyedCleanly();
    void pageSwitchTakesTheFocusAlong_data();
    void pageSwitchTakesTheFocusAlong();
    void deletedShownFormGivesWayToItsNeighbour();
    void resourceImages();
};

void tst_HostServices::initTestCase()
{
    // Has to be set before a form loads its first text file; initTestCase runs ahead of the other
    // slots, so the tests below find the fixture texts.
    qputenv("KVGFW_TEXT_PATH", KV_FIXTURE_LANG_DIR);
}

void tst_HostServices::textsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English, registered context") << "eng" << "TST_HELLO" << QString() << "Hello";
    QTest::newRow("German, registered context") << "deu" << "TST_HELLO" << QString() << "Hallo";
    QTest::newRow("German, other context") << "deu" << "TST_HELLO" << "OtherContext" << "Hallo aus dem anderen Kontext";
    QTest::newRow("missing id shows the id") << "eng" << "TST_NOT_THERE" << QString() << "TST_NOT_THERE";
    // This id has an English text, as softkeyTextsFollowLanguageAndLoadedFiles shows. A German
    // lookup does not fall back to it but shows the id.
    QTest::newRow("missing German text shows the id") << "deu" << "TST_ONLY_ENG" << QString() << "TST_ONLY_ENG";
}

void tst_HostServices::textsInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QString, context);
    QFETCH(QString, expected);
    KvGfwHmiDialog dialog;
    dialog.setLanguage(language);
    // Declared after the dialog and so destroyed before it. The other way round the dialog would
    // delete a child that lives on the stack.
    RecordingForm form(dialog.formArea(), QStringLiteral("form"));
    QCOMPARE(form.dialog(), &dialog);
    // Returns 0 when the file was loaded. The context registered here is the one used by the rows
    // that leave their own context empty.
    QCOMPARE(form.setTextResource(QStringLiteral("kvgfwtest"), QStringLiteral("TestContext")), 0L);
    QCOMPARE(form.readText(id, context), expected);
    form.removeTextResource(QStringLiteral("kvgfwtest"));
    // With the file dropped the same id has no text left and reads as itself, so the form cannot
    // be answering from texts it looked up before.
    QCOMPARE(form.readText(QStringLiteral("TST_HELLO")), QStringLiteral("TST_HELLO"));
    // The language belongs to the shared text catalog, not to this dialog. Left at "deu" it would
    // reach later tests, such as the one that expects the file name nosuchtexts_eng.qm.
    dialog.setLanguage(QStringLiteral("eng"));
}

// The softkey texts are looked up in every loaded file: a language change or a file loaded or
// dropped changes what the same id reads.
void tst_HostServices::softkeyTextsFollowLanguageAndLoadedFiles()
{
    KvGfwTextCatalog &catalog = KvGfwTextCatalog::instance();
    const QString id = QStringLiteral("TST_ONLY_ENG");
    KvGfwHmiDialog dialog;
    dialog.setLanguage(QStringLiteral("eng"));
    // No loaded file has the id yet, so the lookup hands it back. This answer must not stick: the
    // same call gives the English text once the form has loaded the file.
    QCOMPARE(catalog.anyText(id), id);
    RecordingForm form(dialog.formArea(), QStringLiteral("form"));
    QCOMPARE(form.setTextResource(QStringLiteral("kvgfwtest"), QStringLiteral("TestContext")), 0L);
    QCOMPARE(form.readText(id), QStringLiteral("Only in English"));
    // The catalog is asked without a form or a context, yet finds the text in the file the form
    // loaded.
    QCOMPARE(catalog.anyText(id), QStringLiteral("Only in English"));
    dialog.setLanguage(QStringLiteral("deu"));
    // The file is still loaded but the German texts lack this id. An answer kept from the English
    // lookup would show here as "Only in English".
    QCOMPARE(catalog.anyText(id), id);
    dialog.setLanguage(QStringLiteral("eng"));
    QCOMPARE(catalog.anyText(id), QStringLiteral("Only in English"));
    form.removeTextResource(QStringLiteral("kvgfwtest"));
    QCOMPARE(catalog.anyText(id), id);
}

void tst_HostServices::missingTextFileIsReportedOnce()
{
    TraceCapture capture;
    // Both forms have no parent and thus no dialog; loading texts has to work without one.
    KvGfwDialogForm a(nullptr, QStringLiteral("a"), Qt::WindowFlags());
    KvGfwDialogForm b(nullptr, QStringLiteral("b"), Qt::WindowFlags());
    QCOMPARE(a.setTextResource(QStringLiteral("nosuchtexts"), QStringLiteral("Ctx")), -1L);
    // The first form gives the file up before the second asks for it, so the single report cannot
    // depend on the file still being registered.
    a.removeTextResource(QStringLiteral("nosuchtexts"));
    b.setTextResource(QStringLiteral("nosuchtexts"), QStringLiteral("Ctx"));
    QCOMPARE(b.readText(QStringLiteral("RK27X_ANY")), QStringLiteral("RK27X_ANY"));
    // Two requests for the same missing file leave one line. The name is built from the resource
    // and the language, here with the suffix _eng.
    QCOMPARE(capture.linesWith(QStringLiteral("nosuchtexts_eng.qm")).size(), 1);
    // A name with folder parts is never looked up.
    QCOMPARE(b.setTextResource(QStringLiteral("../kvgfwtest"), QStringLiteral("TestContext")), -1L);
}

void tst_HostServices::traceGate_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<bool>("written");
    // The word 0x40000003 holds the level 0x40000000 and both mask bits, so the line is written.
    QTest::newRow("bits and level present") << 0x40000003u << 0x3u << true;
    QTest::newRow("higher level") << 0xc0000003u << 0x3u << true;
    // Here 0x40000001 & 0x3 gives 0x1, not 0x3: one missing mask bit is enough to keep the line
    // out.
    QTest::newRow("one bit missing") << 0x40000001u << 0x3u << false;
    // All mask bits are present, but 0x3fffffff is smaller than the level 0x40000000.
    QTest::newRow("below the level") << 0x3fffffffu << 0x3u << false;
    QTest::newRow("word zero") << 0x0u << 0x1u << false;
}

void tst_HostServices::traceGate()
{
    QFETCH(quint32, word);
    QFETCH(quint32, mask);
    QFETCH(bool, written);
    TraceCapture capture(QStringLiteral("KvGfwTestModule"), word);
    KvTrc *trc = testTrace();
    QVERIFY(trc);
    // The gate is asked before the line is formatted, as callers do it: level and mask go in
    // separately, and the line is written under both combined. The cache spares a full lookup, so
    // the gate has to follow the word set for this row and not the one of the row before.
    if (KvTrc::accurateIf(0x40000000UL, mask, trc->cache(), &testTrace))
        trc->setLineFile(__LINE__, "hmi_prog/test/file", 0x40000000UL | mask, 0)("value=%d", 7);
    QCOMPARE(capture.lines().size(), written ? 1 : 0);
    if (written) {
        QVERIFY(capture.lines().first().contains(QStringLiteral("KvGfwTestModule hmi_prog/test/file:")));
        QVERIFY(capture.lines().first().endsWith(QStringLiteral("value=7")));
    }
    // Disabling the module closes the gate whatever the word says, even for the rows that were
    // written above. The flag is kept per module name and outlives the test, so it is cleared
    // again on the next lines.
    KvTrc::setDisabled(QStringLiteral("KvGfwTestModule"), true);
    QVERIFY(!KvTrc::accurateIf(0x40000000UL, mask, trc->cache(), &testTrace));
    KvTrc::setDisabled(QStringLiteral("KvGfwTestModule"), false);
}

void tst_HostServices::traceTextIsNeverAFormat()
{
    TraceCapture capture(QStringLiteral("KvGfwTestModule"), 0x7fffffff);
    // Holds conversions such as %s and %n and a lone percent sign. Used as a format these would
    // ask for arguments that do not exist; passed as the argument of "text=%s" they have to come
    // out as they went in.
    const QString outside = QStringLiteral("%s %n %x 100% \xdc\x62erwachung");
    testTrace()->setLineFile(1, "f", 0x40000001, 0)("text=%s", KvTrc::QString2cz(outside));
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY(capture.lines().first().endsWith(QStringLiteral("text=") + outside));
}

void tst_HostServices::dataCacheSignalsAndReferences()
{
    // Expects that no earlier test still holds the adapter; a getObject without its releaseObject
    // would show here.
    QCOMPARE(KvDcAdapter::referenceCount(), 0);
    KvDcAdapter *a = KvDcAdapter::getObject();
    KvDcAdapter *b = KvDcAdapter::getObject();
    // One shared object with a count: two calls give the same pointer and a count of 2, so it has
    // to be released twice as well.
    QCOMPARE(a, b);
    QCOMPARE(KvDcAdapter::referenceCount(), 2);
    long state = 0, count = 0, value = -1;
    QCOMPARE(a->getCfgState(state), 0L);
    // 5 is the configuration state a new adapter starts with; the end of the test compares against
    // it again.
    QCOMPARE(state, 5L);
    QCOMPARE(a->getCfgObjCount(100000, 0, count), 0L);
    QVERIFY(count != 0);
    QCOMPARE(a->getCfgObjValue(4, 0, value), 0L);

    QSignalSpy stateSpy(a, &KvDcAdapter::kvDcQSigCfgStateChanged);
    QSignalSpy countSpy(a, &KvDcAdapter::kvDcQSigGlobalChgCntChanged);
    // The call both sends the signal and changes what getCfgState answers, so a listener that asks
    // back on the signal reads the new state 3.
    a->emitCfgStateChanged(3);
    a->emitGlobalChgCntChanged(17);
    QCOMPARE(stateSpy.size(), 1);
    QCOMPARE(stateSpy.first().first().toLongLong(), 3LL);
    QCOMPARE(countSpy.first().first().toLongLong(), 17LL);
    a->getCfgState(state);
    QCOMPARE(state, 3L);
    // From here on queries report a failure. The result stays set on this object until it is
    // released, and the adapter fetched afterwards must not inherit it.
    a->setQueryResult(-1);
    QVERIFY(a->getCfgState(state) < 0);

    KvDcAdapter::releaseObject(a);
    KvDcAdapter::releaseObject(b);
    // The count goes 2, 1, 0. Reaching 0 ends this adapter's state, so neither state 3 nor the
    // failing result is seen below.
    QCOMPARE(KvDcAdapter::referenceCount(), 0);
    // A new adapter starts from the defaults again.
    KvDcAdapter *c = KvDcAdapter::getObject();
    QCOMPARE(c->getCfgState(state), 0L);
    QCOMPARE(state, 5L);
    KvDcAdapter::releaseObject(c);
}

void tst_HostServices::modalScreenAnswers()
{
    KvGfwHmiDialog dialog;
    // With nobody there to answer, the call returns at once with an invalid value instead of
    // waiting for an operator.
    QVERIFY(!dialog.execModalScreen(QStringLiteral("KvGfwMessageBoxScreen"), QString()).isValid());
    {
        ModalAnswerer answerer(&dialog);
        // The answer holds for the named screen alone. The message box opened two lines on is seen
        // by the answerer but still returns an invalid value.
        answerer.answer(65537, QStringLiteral("KvPmYesNoMessageBoxScreen"));
        // The value contains a point and an equals sign, which also could be read as part of the
        // argument syntax; decoding has to give back "A.b=c" unchanged.
        const QString args = KvGfwGuiComponent::encodeArgString({{QStringLiteral("kvgfwprop1"), QStringLiteral("A.b=c")}});
        QVERIFY(!dialog.execModalScreen(QStringLiteral("KvGfwMessageBoxScreen"), args).isValid());
        QCOMPARE(dialog.execModalScreen(QStringLiteral("KvPmYesNoMessageBoxScreen"), args).toInt(), 65537);
        QCOMPARE(answerer.calls().size(), 2);
        QCOMPARE(answerer.calls().at(1).decoded.value(QStringLiteral("kvgfwprop1")), QStringLiteral("A.b=c"));
    }
    // The answerer is gone with its block, and with it the answer: the screen that returned 65537
    // above is invalid again.
    QVERIFY(!dialog.execModalScreen(QStringLiteral("KvPmYesNoMessageBoxScreen"), QString()).isValid());
    // One call before the answerer, two while it existed and one after it make 4; unanswered calls
    // are recorded too.
    QCOMPARE(dialog.modalCalls().size(), 4);
}

// Left-aligned lists need no data per entry (each costs a model change on every refill);
// other alignments are carried by every entry, also by those added later.
// A combo box adjusting to its entries resizes itself on Qt's own timer (updateGeometry, then
// adjustSize); in a layout its geometry stays the layout's, at once: what the panel shows, grabs
// and dumps never depends on when that timer fires.
void tst_HostServices::boxInALayoutThatSizesItselfIsPutBack_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("entries narrower than the cell") << QStringLiteral("5");
    QTest::newRow("entries wider than the cell") << QStringLiteral("an entry far wider than the cell it is in");
}

void tst_HostServices::boxInALayoutThatSizesItselfIsPutBack()
{
    QFETCH(QString, entry);
    QWidget window;
    window.resize(400, 100);
    auto *frame = new QFrame(&window);
    frame->setGeometry(0, 0, 320, 60);
    auto *grid = new QGridLayout(frame);
    auto *combo = new KvGfwComboBox(frame, QStringLiteral("combo"));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    combo->addItem(QStringLiteral("0"));
    grid->addWidget(combo, 0, 0);
    // The column minimum makes the cell at least 280 wide, so the width of the box tells whether
    // the layout or its entries decided it.
    grid->setColumnMinimumWidth(0, 280);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(combo->width() >= 280);

    combo->clear();
    combo->addItem(entry);
    // what QComboBox's size timer does
    combo->updateGeometry();
    // adjustSize applies the size hint directly, past the layout, while updateGeometry just posts
    // a request. For the entry "5" that would leave a box far narrower than 280.
    combo->adjustSize();
    // Read before posted events are delivered. A box put back by the layout's later pass would
    // have one rectangle here and another after processEvents, and the comparison would fail.
    const QRect shown = combo->geometry();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(shown, combo->geometry());
    QVERIFY(combo->width() >= 280);
}

void tst_HostServices::listAlignmentOnEntriesOnlyWhenNotLeft_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("perEntry");
    QTest::newRow("left") << int(Qt::AlignLeft) << false;
    // Vertically centred is how a list shows its entries anyway, so this needs no data either.
    // Left at the top differs from it and does.
    QTest::newRow("left, vertically centred") << int(Qt::AlignLeft | Qt::AlignVCenter) << false;
    QTest::newRow("right") << int(Qt::AlignRight) << true;
    QTest::newRow("centred") << int(Qt::AlignHCenter | Qt::AlignVCenter) << true;
    QTest::newRow("left at the top") << int(Qt::AlignLeft | Qt::AlignTop) << true;
}

void tst_HostServices::listAlignmentOnEntriesOnlyWhenNotLeft()
{
    QFETCH(int, alignment);
    QFETCH(bool, perEntry);
    KvGfwComboBox combo(nullptr, QStringLiteral("combo"));
    // One entry exists before the alignment is set and two follow after it, so both ways for an
    // entry to receive the alignment are covered.
    combo.addItem(QStringLiteral("before"));
    combo.setListAlignment(Qt::Alignment(alignment));
    combo.addItems({QStringLiteral("after"), QStringLiteral("later")});
    for (int i = 0; i < combo.count(); ++i) {
        // An invalid variant means the entry carries no alignment of its own, which is stricter
        // than comparing with left: storing left explicitly would fail too.
        const QVariant data = combo.itemData(i, Qt::TextAlignmentRole);
        QCOMPARE(data.isValid(), perEntry);
        if (perEntry)
            QCOMPARE(data.toInt(), alignment);
    }
}

// Pages set their caption on every redraw; the bar repaints only when the caption changed.
void tst_HostServices::captionAnnouncesOnlyChanges_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("changed");
    // The first word of the tag picks the setter and the last one its value: "same" repeats what
    // the test has set up, "other" differs from it.
    QTest::newRow("the same text") << "text same" << false;
    QTest::newRow("another text") << "text other" << true;
    QTest::newRow("the same element count") << "count same" << false;
    QTest::newRow("another element count") << "count other" << true;
    QTest::newRow("the same start") << "start same" << false;
    QTest::newRow("another length") << "length other" << true;
    QTest::newRow("the same alignment") << "alignment same" << false;
    QTest::newRow("the same elision") << "elide same" << false;
    QTest::newRow("shown again") << "visible same" << false;
    QTest::newRow("hidden") << "visible other" << true;
}

void tst_HostServices::captionAnnouncesOnlyChanges()
{
    QFETCH(QString, what);
    QFETCH(bool, changed);
    RecordingForm form(nullptr, QStringLiteral("form"));
    form.setCaptionBarVisible(true);
    form.setCaptionBarElementCount(2);
    form.setCaptionBarElementStartPos(1, 70);
    form.setCaptionBarElementLength(1, 30);
    form.setCaptionBarElementAlignment(1, 2);
    form.setCaptionBarElementElide(1, true);
    form.setCaptionBarElementText(1, QStringLiteral("Rk27x.1"));
    // Created after the setup, so the signals sent by the first round of setters are not counted.
    QSignalSpy spy(&form, &KvGfwBaseForm::captionChanged);
    // For elision and visibility the value set up is true, so !other repeats true for "same" and
    // gives false for "other".
    const bool other = what.endsWith(QLatin1String("other"));
    if (what.startsWith(QLatin1String("text")))
        form.setCaptionBarElementText(1, other ? QStringLiteral("Rk27x.2") : QStringLiteral("Rk27x.1"));
    else if (what.startsWith(QLatin1String("count")))
        form.setCaptionBarElementCount(other ? 3 : 2);
    else if (what.startsWith(QLatin1String("start")))
        form.setCaptionBarElementStartPos(1, other ? 60 : 70);
    else if (what.startsWith(QLatin1String("length")))
        form.setCaptionBarElementLength(1, other ? 40 : 30);
    else if (what.startsWith(QLatin1String("alignment")))
        form.setCaptionBarElementAlignment(1, other ? 1 : 2);
    else if (what.startsWith(QLatin1String("elide")))
        form.setCaptionBarElementElide(1, !other);
    else
        form.setCaptionBarVisible(!other);
    // A change is announced exactly once; a second signal for one setter would mean a second
    // repaint.
    QCOMPARE(spy.size(), changed ? 1 : 0);
}

// A module header with its marks is read from its end: where the title beside it leaves room it
// is drawn whole, and only a text that finds no room at all is cut.
void tst_HostServices::longHeaderTakesTheRoomTheTitleLeaves_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a short title leaves room") << "Rk27x" << true;
    QTest::newRow("a title that fills its part leaves none") << QString(200, QLatin1Char('W')) << false;
}

void tst_HostServices::longHeaderTakesTheRoomTheTitleLeaves()
{
    QFETCH(QString, title);
    QFETCH(bool, whole);
    // Contains a character outside Latin-1 and a double blank, so the text must be compared as
    // drawn, not as a simplified copy.
    const QString qsHeader = QStringLiteral("Rk27x.1  Master DO 3 \u270E * Diagnosis");
    KvGfwHmiDialog dialog;
    auto *pForm = new RecordingForm(dialog.formArea(), QStringLiteral("form"));
    pForm->setCaptionBarVisible(true);
    pForm->setCaptionBarElementCount(2);
    // The title is given the first 70 percent of the bar and the header the last 30, aligned to
    // the far end. These are shares, not limits: the header may grow into what the title leaves.
    pForm->setCaptionBarElementLength(0, 70);
    pForm->setCaptionBarElementElide(0, true);
    pForm->setCaptionBarElementText(0, title);
    pForm->setCaptionBarElementStartPos(1, 70);
    pForm->setCaptionBarElementLength(1, 30);
    pForm->setCaptionBarElementAlignment(1, 2);
    pForm->setCaptionBarElementElide(1, true);
    pForm->setCaptionBarElementText(1, qsHeader);
    KvGfwCaptionBar *pBar = dialog.captionBar();
    pBar->setForm(pForm);
    // too wide for its 30 % of the bar
    pBar->resize(3 * pBar->fontMetrics().horizontalAdvance(qsHeader) / 2, pBar->sizeHint().height());
    // The bar is one and a half times as wide as the header. For a header of 300 pixels that is
    // 450, of which 30 percent are 135: far too little, so the whole text can be seen only by
    // using the title's free room.
    QCOMPARE(pBar->shownTexts().value(1) == qsHeader, whole);
    // Even when cut, the header keeps its start, so the module can still be recognised.
    QVERIFY(pBar->shownTexts().value(1).startsWith(QStringLiteral("Rk27x.1")));
}

void tst_HostServices::captionFitsAgainAfterAChange_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("nothing") << 0;
    QTest::newRow("the header's text") << 1;
    QTest::newRow("the title's length") << 2;
    QTest::newRow("the bar's width") << 3;
    QTest::newRow("the bar's font") << 4;
    QTest::newRow("another form") << 5;
    QTest::newRow("back to the form after its header changed meanwhile") << 6;
    QTest::newRow("back to the form after the bar's width changed meanwhile") << 7;
    QTest::newRow("back to the form as it was") << 8;
}

// The bar keeps its last fit of the texts; whatever changes what is fitted is fitted anew, as a
// bar that never showed anything fits it.
void tst_HostServices::captionFitsAgainAfterAChange()
{
    QFETCH(int, change);
    KvGfwHmiDialog dialog;
    // Forms made here differ in name and header alone. The title of 40 wide letters fills its
    // part, so the room for the header depends on lengths, width and font.
    const auto makeForm = [&dialog](const QString &rqsName, const QString &rqsHeader) {
        auto *pForm = new RecordingForm(dialog.formArea(), rqsName);
        pForm->setCaptionBarVisible(true);
        pForm->setCaptionBarElementCount(2);
        pForm->setCaptionBarElementLength(0, 70);
        pForm->setCaptionBarElementElide(0, true);
        pForm->setCaptionBarElementText(0, QString(40, QLatin1Char('W')));
        pForm->setCaptionBarElementStartPos(1, 70);
        pForm->setCaptionBarElementLength(1, 30);
        pForm->setCaptionBarElementAlignment(1, 2);
        pForm->setCaptionBarElementElide(1, true);
        pForm->setCaptionBarElementText(1, rqsHeader);
        return pForm;
    };
    RecordingForm *pForm = makeForm(QStringLiteral("form"), QStringLiteral("Rk27x.1  Master DO 3"));
    KvGfwCaptionBar *pBar = dialog.captionBar();
    pBar->setForm(pForm);
    pBar->resize(400, pBar->sizeHint().height());
    // Asking for the texts makes the bar fit them and keep the result; without this the change
    // below would meet a bar with nothing kept.
    const QStringList before = pBar->shownTexts();
    switch (change) {
    case 1: pForm->setCaptionBarElementText(1, QStringLiteral("Rk27x.2  Slave DO 4 * Diagnosis")); break;
    case 2: pForm->setCaptionBarElementLength(0, 20); break;
    case 3: pBar->resize(200, pBar->height()); break;
    case 4: {
        QFont font = pBar->font();
        // Works from the pixel size QFontInfo reports, since a font given in points has no pixel
        // size of its own and would return -1.
        font.setPixelSize(2 * QFontInfo(font).pixelSize());
        pBar->setFont(font);
        break;
    }
    case 5: pBar->setForm(makeForm(QStringLiteral("other"), QStringLiteral("Rk27x.3"))); break;
    case 6:
    case 7:
    case 8:
        // the bar fits another form's texts, then shows this form again
        pBar->setForm(makeForm(QStringLiteral("other"), QStringLiteral("Rk27x.3")));
        // The result is not used. The call makes the bar fit the other form's texts, so that what
        // it kept for the first form has been replaced or set aside before it returns.
        pBar->shownTexts();
        if (change == 6)
            pForm->setCaptionBarElementText(1, QStringLiteral("Rk27x.2  Slave DO 4 * Diagnosis"));
        else if (change == 7)
            pBar->resize(200, pBar->height());
        // In case 6 the header changed and in case 7 the width, both while the other form was
        // shown. A fit remembered for this form would be out of date in both; in case 8 it would
        // still be right.
        pBar->setForm(pForm);
        break;
    default: break;
    }
    // The reference has no parent and nothing kept. Font, form and size are copied from the bar
    // under test, so both have the same input and may differ only through something the older bar
    // held on to.
    KvGfwCaptionBar fresh;
    fresh.setFont(pBar->font());
    fresh.setForm(pBar->form());
    fresh.resize(pBar->size());
    QCOMPARE(pBar->shownTexts(), fresh.shownTexts());
    // Guards the comparison above against changes without effect: the shown texts have to differ
    // from the first ones, except for no change at all and for the return to an unchanged form.
    QCOMPARE(pBar->shownTexts() != before, change != 0 && change != 8);
}

// A tooltip shows its text as it stands: a short plain line is handed over as it is, anything
// that could be read as markup, or spans lines, is escaped.
void tst_HostServices::tooltipTextIsNeverMarkup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asItIs");
    QTest::newRow("a short plain line") << "NC/NO two-channel" << true;
    // Has a less-than sign and an ampersand but no tag, so it is plain text to Qt and must not be
    // escaped; otherwise the entities themselves would be shown.
    QTest::newRow("a line with signs") << "a < b & c" << true;
    QTest::newRow("a tag") << "<b>bold</b>" << false;
    QTest::newRow("two lines") << "p10002\ndiscrepancy time" << false;
    QTest::newRow("a long line") << QString(80, QLatin1Char('x')) << false;
}

void tst_HostServices::tooltipTextIsNeverMarkup()
{
    QFETCH(QString, text);
    QFETCH(bool, asItIs);
    RecordingForm form(nullptr, QStringLiteral("form"));
    form.resize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.tipNow(&form, text, nullptr, false);
    QVERIFY(QToolTip::isVisible());
    // An escaped text begins with a tag of its own, which makes Qt read it as rich text.
    // "<b>bold</b>" is then contained as "&lt;b&gt;bold&lt;/b&gt;" and the operator reads the tags
    // as characters.
    if (asItIs)
        QCOMPARE(QToolTip::text(), text);
    else
        QVERIFY(QToolTip::text().contains(text.toHtmlEscaped()) && QToolTip::text().startsWith(QLatin1Char('<')));
    // The tooltip is shared by the whole application, so it is dismissed rather than left standing
    // for the next row, which checks that one is visible.
    QToolTip::hideText();
}

void tst_HostServices::noInputKeepsWidgetReadable()
{
    QWidget window;
    auto *combo = new KvGfwComboBox(&window, QStringLiteral("combo"));
    combo->addItems({QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")});
    auto *edit = new KvGfwLineEdit(&window, QStringLiteral("edit"));
    edit->move(0, 40);
    edit->setValue(QStringLiteral("12.50"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The lock differs from disabling: input has no effect, but isEnabled stays true and the texts
    // remain readable.
    combo->setNoInput(true);
    edit->setNoInput(true);
    combo->setFocus();
    // Key and mouse are tried separately, as each reaches the box by its own event. Index 0 is
    // where a box stands after its first entry was added.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::mouseClick(combo, Qt::LeftButton);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(combo->isEnabled());
    QCOMPARE(combo->currentText(), QStringLiteral("zero"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("99"));
    // The keys would have been inserted into "12.50"; a locked edit drops them although it was
    // given the focus.
    QCOMPARE(edit->text(), QStringLiteral("12.50"));

    // Programmatic updates of a locked widget still show.
    combo->setCurrentIndex(2);
    QCOMPARE(combo->currentText(), QStringLiteral("two"));

    combo->setNoInput(false);
    combo->setFocus();
    // Starts from index 2, set by the program while locked, so one step up gives 1. This shows
    // that the unlocked box takes keys again and goes on from the value shown.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), 1);
}

void tst_HostServices::valueShownAgainLeavesTheFieldAsSetTextDoes_data()
{
    QTest::addColumn<int>("touch");
    QTest::newRow("untouched") << 0;
    QTest::newRow("cursor moved to the start") << 1;
    QTest::newRow("text selected") << 2;
    QTest::newRow("typed and typed back") << 3;
    QTest::newRow("typed and undone") << 4;
}

// The same value given again leaves the field as setText would: that text, unedited, the cursor
// at the end, nothing selected and nothing to undo, whatever the operator did with it before.
void tst_HostServices::valueShownAgainLeavesTheFieldAsSetTextDoes()
{
    QFETCH(int, touch);
    KvGfwLineEdit edit(nullptr, QStringLiteral("edit"));
    edit.setValue(QStringLiteral("12.50"));
    switch (touch) {
    case 1: edit.setCursorPosition(0); break;
    case 2: edit.setSelection(1, 2); break;
    // Leaves the text as it was but the field marked as edited, with steps to undo. Skipping
    // setValue because the text is equal would leave both behind.
    case 3:
        edit.end(false);
        edit.insert(QStringLiteral("1"));
        edit.backspace();
        break;
    // Undoing leaves the same text too, but now there is a step to redo, which is why
    // isRedoAvailable is checked at the end.
    case 4:
        edit.insert(QStringLiteral("1"));
        edit.undo();
        break;
    default: break;
    }
    edit.setValue(QStringLiteral("12.50"));
    QCOMPARE(edit.text(), QStringLiteral("12.50"));
    QVERIFY(!edit.isModified());
    // "12.50" has five characters, so 5 is the position behind the last one.
    QCOMPARE(edit.cursorPosition(), 5);
    QVERIFY(!edit.hasSelectedText());
    QVERIFY(!edit.isUndoAvailable());
    QVERIFY(!edit.isRedoAvailable());
}

// Pages set the lock on every redraw, unlocked first in setup mode: a later lock must still hold.
void tst_HostServices::lockAfterAnUnlockStillHoldsInput()
{
    QWidget window;
    auto *combo = new KvGfwComboBox(&window, QStringLiteral("combo"));
    combo->addItems({QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Unlocking a box that was not locked must be harmless: the lock set right after it has to
    // work as on a new box.
    combo->setNoInput(false);
    combo->setNoInput(true);
    QVERIFY(combo->isNoInput());
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 0);
    combo->setNoInput(false);
    QVERIFY(!combo->isNoInput());
    // The focus was set while the box was locked and is not set again; the key has to work after
    // unlocking without it.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
}

namespace {
// Counts how often the panel of a line edit is drawn, which is the measure for a box drawing its
// field anew instead of reusing the kept picture. Everything is passed on to the base style, so
// the pixels stay the same.
class FieldCountingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelLineEdit)
            ++fields;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive is const in QStyle. Tests set it back to 0 before the part
    // they measure.
    mutable int fields = 0;
};
} // namespace

// Records the palette each button frame is drawn with.
class BevelRecordingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    // Looks at the palette in the style option, which is what the drawing uses; it can differ from
    // the palette the widget itself returns.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand)
            palettes.insert(widget, option->palette.cacheKey());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Holds the cache key of the last palette seen per widget; a later paint of the same button
    // overwrites the earlier one.
    mutable QHash<const QWidget *, qint64> palettes;
};

// The style keeps a button's drawn frame per size, state and palette: the keys of a bar, greyed
// or not, draw theirs with the bar's palette and so share it; a key with a look of its own
// beyond the text colour keeps its own.
void tst_HostServices::softkeysOfABarShareTheirFramePicture()
{
    // Declared before the widgets, so it is destroyed after them; setStyle does not take
    // ownership. The keys are also detached from it at the end.
    BevelRecordingStyle style(QStringLiteral("Fusion"));
    QWidget bar;
    KvGfwSoftkeyButton plain(&bar), greyed(&bar), coloured(&bar);
    // Changing a colour gives the palette copy a cache key of its own. The greyed key therefore
    // has a different palette than the bar, and its frame is shared only if it is drawn with the
    // bar's.
    QPalette grey = greyed.palette();
    grey.setColor(QPalette::ButtonText, QColor(0x9a, 0x9a, 0x9a));
    greyed.setPalette(grey);
    QPalette own = coloured.palette();
    own.setColor(QPalette::Button, Qt::yellow);
    coloured.setPalette(own);
    for (KvGfwSoftkeyButton *key : {&plain, &greyed, &coloured}) {
        key->setStyle(&style);
        key->setText(QStringLiteral("Key"));
        key->resize(110, 50);
        // Rendering into a pixmap paints the button without showing the bar, which is enough to
        // fill the style's record.
        key->grab();
    }
    QCOMPARE(style.palettes.value(&plain), bar.palette().cacheKey());
    QCOMPARE(style.palettes.value(&greyed), bar.palette().cacheKey());
    QCOMPARE(style.palettes.value(&coloured), coloured.palette().cacheKey());
    // The point lies in the middle of the 110 pixels but near the top, above the text. The hue is
    // compared rather than the colour, because the frame may be shaded lighter or darker than pure
    // yellow.
    QCOMPARE(QColor(coloured.grab().toImage().pixel(55, 8)).hue(), QColor(Qt::yellow).hue());
    for (KvGfwSoftkeyButton *key : {&plain, &greyed, &coloured})
        key->setStyle(nullptr);
}

// The group box measures its parts once and leaves the title out of a repaint that does not
// reach it: every repaint, whole or of a part, after any change, gives the pixels of a QGroupBox.
void tst_HostServices::groupBoxLooksAsQtDrawsIt_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<QRect>("part");
    // The parts are chosen by what they touch: inside meets neither frame nor title, title covers
    // the start of the text, edge covers the left border below the title. With checkable and flat
    // this makes 2 x 2 x 4 = 16 rows.
    const QRect whole(0, 0, 220, 120), inside(60, 60, 20, 20), title(8, 0, 40, 12), edge(0, 30, 6, 40);
    for (const bool checkable : {false, true}) {
        for (const bool flat : {false, true}) {
            const QString kind = QStringLiteral("%1%2").arg(checkable ? "checkable" : "plain", flat ? ", flat" : "");
            QTest::newRow(qPrintable(kind + ", whole")) << checkable << flat << whole;
            QTest::newRow(qPrintable(kind + ", inside")) << checkable << flat << inside;
            QTest::newRow(qPrintable(kind + ", over the title")) << checkable << flat << title;
            QTest::newRow(qPrintable(kind + ", the left edge")) << checkable << flat << edge;
        }
    }
}

void tst_HostServices::groupBoxLooksAsQtDrawsIt()
{
    QFETCH(bool, checkable);
    QFETCH(bool, flat);
    QFETCH(QRect, part);
    KvGfwGroupBox box;
    QGroupBox plain;
    // Paints just the asked region into a white image of full size, at its own position, and
    // leaves out the window background. Pixels outside the region stay white in both images, so
    // comparing whole images also catches painting beyond the region.
    auto painted = [&](QGroupBox &b) {
        QImage image(b.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        b.render(&image, part.topLeft(), QRegion(part), QWidget::DrawChildren);
        return image;
    };
    auto same = [&] { return painted(box) == painted(plain); };
    // Both boxes get the same calls in the same order. The one under test keeps its measurements
    // between the steps, so a value not renewed after a title, size, state or font change shows as
    // different pixels.
    for (QGroupBox *b : {static_cast<QGroupBox *>(&box), &plain}) {
        b->setTitle(QStringLiteral("Terminal X1"));
        b->setCheckable(checkable);
        b->setFlat(flat);
        b->resize(220, 120);
    }
    QVERIFY2(same(), "first paint");
    for (QGroupBox *b : {static_cast<QGroupBox *>(&box), &plain})
        b->setTitle(QStringLiteral("Terminal X12 with a longer title"));
    QVERIFY2(same(), "after a new title");
    for (QGroupBox *b : {static_cast<QGroupBox *>(&box), &plain}) {
        b->resize(180, 100);
        b->setEnabled(false);
    }
    QVERIFY2(same(), "after a resize, disabled");
    for (QGroupBox *b : {static_cast<QGroupBox *>(&box), &plain}) {
        QFont f = b->font();
        f.setPixelSize(20);
        b->setFont(f);
        b->setEnabled(true);
    }
    QVERIFY2(same(), "in a larger font");
}

// A page filled with the panel colours covers the dialog beneath it: a change of one of its
// fields repaints the page and the field, not the dialog under them; a page shown again is
// painted once. A background the dialog shows through does not cover it.
void tst_HostServices::shownPageCoversWhatLiesBeneath()
{
    struct Counter : QObject {
        // Keyed by the receiving object, so paints of the page, the field and the dialog can be
        // told apart. An object that was not painted reads as 0.
        QHash<const QObject *, int> paints;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints[watched];
            // Returning false lets the event go on to its receiver; the filter just counts.
            return false;
        }
    };
    KvGfwHmiDialog dialog;
    auto *form = new RecordingForm(dialog.formArea(), QStringLiteral("form"));
    form->setHmiColors(true);
    auto *label = new QLabel(QStringLiteral("12.50"), form);
    label->setGeometry(20, 20, 80, 20);
    dialog.addForm(form);
    dialog.setVisibleForm(form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Lets the paints that belong to showing the dialog finish before the counter is installed.
    QCoreApplication::processEvents();

    Counter counter;
    qApp->installEventFilter(&counter);
    // Counts start anew for each change. The posted update is delivered here, so the paints have
    // happened when the lambda returns.
    const auto change = [&](const QString &rqsText) {
        counter.paints.clear();
        label->setText(rqsText);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    change(QStringLiteral("13.00"));
    QCOMPARE(counter.paints.value(label), 1);
    QCOMPARE(counter.paints.value(form), 1);
    QCOMPARE(counter.paints.value(&dialog), 0);
    QCOMPARE(counter.paints.value(dialog.formArea()), 0);

    counter.paints.clear();
    // Hiding and showing in one go leaves several update requests for the same page; they have to
    // end in one paint of the page and one of its field.
    form->hide();
    form->show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints.value(form), 1);
    QCOMPARE(counter.paints.value(label), 1);

    QPalette palette = form->palette();
    // An alpha of 0x80 makes the background half transparent, so what lies beneath shows through.
    // The dialog then has to be painted first, as the count of 1 below requires.
    palette.setColor(form->backgroundRole(), QColor(0, 0, 0, 0x80));
    form->setPalette(palette);
    change(QStringLiteral("14.00"));
    QCOMPARE(counter.paints.value(&dialog), 1);
    qApp->removeEventFilter(&counter);
}

void tst_HostServices::blankFrameSkipsOnlyPaintsOfNothing_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("styled");
    QTest::addColumn<bool>("painted");
    QTest::newRow("no frame") << int(QFrame::NoFrame) << false << false;
    QTest::newRow("a box") << int(QFrame::Box) << false << true;
    QTest::newRow("no frame, a style sheet") << int(QFrame::NoFrame) << true << true;
}

// A container frame without a frame shape skips its paint events; given a shape or a look by a
// style sheet it paints as any frame does, and the picture is the same either way.
void tst_HostServices::blankFrameSkipsOnlyPaintsOfNothing()
{
    QFETCH(int, shape);
    QFETCH(bool, styled);
    QFETCH(bool, painted);
    // A skipped paint does not arrive at paintEvent, so the counter stays 0 for it while Qt still
    // treats the event as dealt with.
    struct CountingFrame : QFrame {
        int paints = 0;
        void paintEvent(QPaintEvent *event) override
        {
            ++paints;
            QFrame::paintEvent(event);
        }
    };
    QWidget window;
    window.resize(60, 40);
    auto *frame = new CountingFrame;
    frame->setParent(&window);
    frame->setGeometry(5, 5, 50, 30);
    // The skip is installed while the frame has no shape and the shape follows afterwards. Whether
    // there is something to paint must thus be decided at each paint, not once at installation.
    frame->setFrameShape(QFrame::NoFrame);
    KvGfwWidgetSupport::skipBlankFramePaints(frame);
    frame->setFrameShape(QFrame::Shape(shape));
    if (styled)
        frame->setStyleSheet(QStringLiteral("QFrame { background: #102030; }"));
    const QImage shown = window.grab().toImage();
    QCOMPARE(frame->paints > 0, painted);
    // Lives on the stack as a child of the window. It is declared later and so destroyed first,
    // which takes it out of the window before the window deletes its children.
    CountingFrame plain;
    plain.setParent(&window);
    plain.setGeometry(frame->geometry());
    plain.setFrameShape(QFrame::Shape(shape));
    plain.setStyleSheet(frame->styleSheet());
    // Removed so that the second picture shows the plain frame alone, in the same place and with
    // the same look.
    delete frame;
    QCOMPARE(window.grab().toImage(), shown);
}

// A page shows dozens of locked boxes: their field is drawn once per size and look, and every
// box shows that same picture of it; the box with the focus is drawn in place.
void tst_HostServices::lockedBoxesOfOneSizeDrawTheirFieldOnce()
{
    // Fields kept by earlier tests would otherwise be found here and hide a drawing that should be
    // counted.
    QPixmapCache::clear();
    FieldCountingStyle style(QStringLiteral("Fusion"));
    QWidget window;
    QList<KvGfwComboBox *> boxes;
    for (int i = 0; i < 4; ++i) {
        auto *combo = new KvGfwComboBox(&window);
        combo->setStyle(&style);
        combo->addItem(QStringLiteral("choice %1").arg(i));
        combo->setGeometry(0, 30 * i, 120, 25);
        combo->setNoInput(true);
        boxes << combo;
    }
    // A box of another size, 150 instead of 120 wide, needs a picture of its own; it checks that
    // one size does not push the other out.
    auto *other = new KvGfwComboBox(&window);
    other->setStyle(&style);
    other->setGeometry(0, 130, 150, 25);
    other->setNoInput(true);
    // Takes the focus, so that no box is drawn with a focus look. It keeps the application's style
    // and does not add to the count.
    auto *focus = new QLineEdit(&window);
    focus->setGeometry(0, 160, 100, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    focus->setFocus();
    const QImage first = boxes.at(0)->grab().toImage();
    // The window has been shown and every box painted once, so both sizes are kept by now. The
    // repaints of all five boxes then have to manage without drawing a field.
    style.fields = 0;
    for (KvGfwComboBox *combo : boxes)
        combo->repaint();
    other->repaint();
    QCOMPARE(style.fields, 0);
    // the kept field is that box's own: the same picture as one drawn afresh
    QPixmapCache::clear();
    QCOMPARE(boxes.at(0)->grab().toImage(), first);
    // With the cache emptied one grab draws the field exactly once, which also proves that the
    // style does count these drawings and the 0 above means something.
    QCOMPARE(style.fields, 1);
    boxes.at(1)->setFocus();
    style.fields = 0;
    boxes.at(1)->repaint();
    boxes.at(1)->repaint();
    // Two repaints with the focus give two drawings: the look with the focus is not taken from the
    // kept picture.
    QCOMPARE(style.fields, 2);
    // The style is a local object the boxes do not own, so they are detached from it before the
    // test ends.
    for (KvGfwComboBox *combo : boxes)
        combo->setStyle(nullptr);
    other->setStyle(nullptr);
}

void tst_HostServices::lockedBoxShowsEveryChangeOfItsLook_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("its palette") << 0;
    QTest::newRow("its size") << 1;
    QTest::newRow("the focus") << 2;
}

// A locked box that has painted already shows a change of its palette, size or focus as a box
// painted for the first time in that look does.
void tst_HostServices::lockedBoxShowsEveryChangeOfItsLook()
{
    QFETCH(int, change);
    QPalette other = QApplication::palette();
    other.setColor(QPalette::Window, QColor(0x30, 0x60, 0x90));
    other.setColor(QPalette::Mid, QColor(0x90, 0x20, 0x20));
    other.setColor(QPalette::Shadow, QColor(0x10, 0x80, 0x10));
    other.setColor(QPalette::Highlight, QColor(0x80, 0x10, 0x80));
    // The window comes first because the two children need its address when they are created;
    // being children, they are deleted with it.
    struct Page {
        QWidget window;
        KvGfwComboBox *combo = new KvGfwComboBox(&window);
        QLineEdit *edit = new QLineEdit(&window);
    };
    const auto build = [](Page &rPage) {
        rPage.window.resize(300, 120);
        rPage.combo->addItem(QStringLiteral("choice"));
        rPage.combo->setGeometry(0, 0, 120, 25);
        rPage.combo->setNoInput(true);
        rPage.edit->setGeometry(0, 80, 100, 25);
        rPage.window.show();
        // Focus takes effect only in the active window, so the window is activated before the edit
        // is given the focus. The box thus starts without it.
        QApplication::setActiveWindow(&rPage.window);
        rPage.edit->setFocus();
    };
    const auto apply = [&](KvGfwComboBox *pCombo) {
        switch (change) {
        case 0: pCombo->setPalette(other); break;
        case 1: pCombo->resize(160, 30); break;
        default: pCombo->setFocus(); break;
        }
    };
    Page shown;
    build(shown);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    const QImage before = shown.combo->grab().toImage();
    apply(shown.combo);
    const QImage after = shown.combo->grab().toImage();
    // Makes sure the change can be seen at all; otherwise a box that ignored it would match the
    // reference just as well.
    QVERIFY(after != before);

    Page fresh;
    build(fresh);
    QVERIFY(QTest::qWaitForWindowExposed(&fresh.window));
    apply(fresh.combo);
    // Empties the cache the first box has filled, so the reference is drawn from scratch and
    // cannot repeat a wrong picture kept by it.
    QPixmapCache::clear();
    QCOMPARE(after, fresh.combo->grab().toImage());
}

// A box sized by its entries has the size hint Qt gives for that policy through every change of
// its entries and font, and resizes itself to it as Qt's box does, yet builds no drop-down list
// until it is opened.
void tst_HostServices::boxSizedByItsEntriesAsQtSizesIt_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("later");
    // Starts without entries, where the hint comes from the style and font alone.
    QTest::newRow("no entries") << QStringList() << QStringList{QStringLiteral("#")};
    QTest::newRow("the placeholder, then a list")
        << QStringList{QStringLiteral("#")}
        << QStringList{QStringLiteral("---"), QStringLiteral("Drive group 0"), QStringLiteral("Drive group 1")};
    // The box has to become narrower again: a width remembered as the largest so far would keep
    // room for the long entry.
    QTest::newRow("a long entry, then short ones")
        << QStringList{QStringLiteral("Test with read-back input"), QStringLiteral("x")}
        << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

void tst_HostServices::boxSizedByItsEntriesAsQtSizesIt()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, later);
    QWidget window;
    auto *host = new KvGfwComboBox(&window);
    auto *plain = new QComboBox(&window);
    host->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    plain->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QCOMPARE(host->sizeAdjustPolicy(), QComboBox::AdjustToContents);
    // The stock box is the reference and gets the same calls as the box under test, so no pixel
    // sizes are written down that would depend on font or style.
    auto compare = [&] {
        QCOMPARE(host->sizeHint(), plain->sizeHint());
        QCOMPARE(host->minimumSizeHint(), plain->minimumSizeHint());
    };
    compare();
    host->addItems(entries);
    plain->addItems(entries);
    compare();
    // The hints so far were worked out without a list; asking for view() would create one, which
    // is why the children are searched instead.
    QVERIFY(host->findChildren<QAbstractItemView *>().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    host->clear();
    plain->clear();
    host->insertItems(0, later);
    plain->insertItems(0, later);
    compare();
    // both take their new size on Qt's timer
    QTRY_COMPARE(plain->size(), plain->sizeHint());
    QTRY_COMPARE(host->size(), host->sizeHint());
    QFont font = window.font();
    // The font is set on the window and reaches both boxes by inheritance, so the hint has to
    // follow a font change that was not made on the box itself.
    font.setPointSize(font.pointSize() + 5);
    window.setFont(font);
    compare();
    host->setItemText(0, QStringLiteral("A much longer first entry"));
    plain->setItemText(0, QStringLiteral("A much longer first entry"));
    compare();
    // the list is built when it is opened, as wide as Qt's
    static_cast<QComboBox *>(host)->showPopup();
    plain->showPopup();
    // Opening creates the list, and view() may be used from here on.
    QVERIFY(host->view()->isVisible());
    QCOMPARE(host->view()->window()->width(), plain->view()->window()->width());
    host->hidePopup();
    plain->hidePopup();
    // Leaves the policy under test for another one, now with a list present, and expects Qt's
    // hints there as well.
    host->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    plain->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QCOMPARE(host->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
    compare();
}

void tst_HostServices::decimalInputMeansTheSameInEveryLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byFocusOut");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("value");
    const struct {
        const char *name;
        const char *typed;
        bool byFocusOut;
        bool taken;
        double value;
    } rows[] = {
        {"point", "3.5", false, true, 3.5},
        {"whole number", "1000", false, true, 1000.0},
        {"sign and leading point", "-.25", false, true, -0.25},
        {"blanks around", " 2.25 ", false, true, 2.25},
        {"comma as decimal separator", "3,5", false, false, 0.0},
        {"comma as thousands separator", "1,000", false, false, 0.0},
        {"point as thousands separator", "1.000,5", false, false, 0.0},
        {"blank inside", "1 000", false, false, 0.0},
        {"several points", "1.2.3", false, false, 0.0},
        {"exponent", "1e3", false, false, 0.0},
        {"comma, finished by leaving the edit", "3,5", true, false, 0.0},
    };
    // Each row is run for a locale with a decimal comma and for the C locale with a point: 11 rows
    // by 2 locales make 22. The expected columns do not depend on the locale, which is the point
    // of the test.
    for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        for (const auto &r : rows)
            QTest::addRow("%s, %s", qPrintable(locale.name()), r.name)
                << locale << QString::fromUtf8(r.typed) << r.byFocusOut << r.taken << r.value;
    }
}

void tst_HostServices::decimalInputMeansTheSameInEveryLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(bool, byFocusOut);
    QFETCH(bool, taken);
    QFETCH(double, value);
    // A default-constructed QLocale copies the present default, which is put back once the input
    // is finished. Were it left at German, later tests would run under it.
    const QLocale before;
    QLocale::setDefault(locale);
    KvGfwHmiDialog dialog;
    auto *edit = new KvGfwLineEdit(dialog.formArea(), QStringLiteral("edit"));
    auto *other = new KvGfwLineEdit(dialog.formArea(), QStringLiteral("other"));
    other->move(0, 40);
    edit->setDecimals(2);
    edit->setInputMode(KvGfwLineEdit::InputModeDecimal);
    edit->setValue(QStringLiteral("12.50"));
    QSignalSpy changed(edit, &KvGfwLineEdit::valueChanged);
    dialog.show();
    // Active, not merely exposed: leaving the edit can only be noticed in a window that has the
    // keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Typing is not filtered. The comma or second point appears in the field, and the text is
    // judged when the operator finishes it.
    QCOMPARE(edit->text(), typed);
    if (byFocusOut)
        other->setFocus();
    else
        QTest::keyClick(edit, Qt::Key_Return);
    QLocale::setDefault(before);

    QVariant current;
    // For "-.25" one signal arrives, the value is -0.25 and the dialog bar stays silent.
    if (taken) {
        QCOMPARE(changed.count(), 1);
        QVERIFY(edit->currentValue(current));
        QCOMPARE(current.toDouble(), value);
        QVERIFY(dialog.dialogBar()->messageLog().isEmpty());
        return;
    }
    // nothing leaves the edit, the old value is shown again and the operator reads why
    QCOMPARE(changed.count(), 0);
    QCOMPARE(edit->text(), QStringLiteral("12.50"));
    const QString format =
        KvGfwTextCatalog::instance().text({QStringLiteral("kvgfwhost")}, QStringLiteral("KvGfwHost"),
                                          QStringLiteral("KVGFW_DECIMAL_FORM"));
    // The text must name an example with a point. This also fails if the catalog found no text and
    // returned the id, which has no such number in it.
    QVERIFY2(format.contains(QLatin1String("12.5")), qPrintable(format));
    // One message, with the rejected input filled into the format, so a comma finished by leaving
    // the edit is reported once and not twice.
    QCOMPARE(dialog.dialogBar()->messageLog(), QStringList{format.arg(typed)});
    // the text itself is no number either, should anyone ask
    edit->setText(typed);
    QVERIFY(!edit->currentValue(current));
}

namespace {
// Weighs the linearised channels into a brightness between 0 for black and 1 for white, as needed
// for a contrast ratio. Green counts most: pure green gives 0.7152, pure blue 0.0722.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Compares exact colours without alpha and stops at the first hit. Pixels blended at the edges of
// letters do not match, so a hit means an area or stroke in that very colour.
bool containsColor(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
    return false;
}
} // namespace

void tst_HostServices::lockedWidgetsShareOneReadOnlyLook_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("byNoInput");
    QTest::newRow("combo box under the no-input lock") << "combo" << true;
    QTest::newRow("disabled combo box") << "combo" << false;
    QTest::newRow("line edit under the no-input lock") << "edit" << true;
    QTest::newRow("disabled line edit") << "edit" << false;
    QTest::newRow("disabled check box") << "check" << false;
    QTest::newRow("check box under the no-input lock") << "check" << true;
}

void tst_HostServices::lockedWidgetsShareOneReadOnlyLook()
{
    QFETCH(QString, kind);
    QFETCH(bool, byNoInput);

    QWidget window;
    // The window gets the panel colours first, so widgets that inherit their palette, such as the
    // check box, are compared on the same ground.
    KvGfwWidgetSupport::applyHmiColors(&window, true);
    QWidget *widget = nullptr;
    if (kind == "combo") {
        auto *combo = new KvGfwComboBox(&window, QStringLiteral("combo"));
        combo->addItems({QStringLiteral("Drive group 1"), QStringLiteral("Drive group 2")});
        combo->setHmiColors(true);
        widget = combo;
    } else if (kind == "edit") {
        auto *edit = new KvGfwLineEdit(&window, QStringLiteral("edit"));
        edit->setValue(QStringLiteral("500.00"));
        edit->setHmiColors(true);
        widget = edit;
    } else {
        auto *check = new KvGfwCheckBox(&window, QStringLiteral("check"));
        check->setText(QStringLiteral("Test stop"));
        check->setChecked(true);
        widget = check;
    }
    widget->resize(160, 26);
    window.resize(170, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A disabled widget loses the focus: compare without it.
    widget->clearFocus();
    // Taken before the lock and used twice: the locked picture has to differ from it, and after
    // unlocking the widget has to match it pixel for pixel.
    const QImage unlocked = widget->grab().toImage();

    // One switch for both kinds of lock. The last branch may cast without a check because the
    // widget is a check box whenever it is neither of the other two.
    auto lock = [&](bool on) {
        if (!byNoInput)
            widget->setEnabled(!on);
        else if (auto *combo = qobject_cast<KvGfwComboBox *>(widget))
            combo->setNoInput(on);
        else if (auto *edit = qobject_cast<KvGfwLineEdit *>(widget))
            edit->setNoInput(on);
        else
            static_cast<KvGfwCheckBox *>(widget)->setNoInput(on);
    };
    lock(true);
    const QImage locked = widget->grab().toImage();
    QVERIFY(locked != unlocked);
    // One look for every kind of lock: the locked field colour, and text that stays readable on it.
    const QPalette pal = KvGfwWidgetSupport::lockedPalette(widget->palette());
    QVERIFY(containsColor(locked, pal.color(QPalette::Base)));
    // The locked field colour must not occur in the normal look, or the operator could not tell
    // the two apart by it.
    QVERIFY(!containsColor(unlocked, pal.color(QPalette::Base)));
    const double lBase = luminance(pal.color(QPalette::Base));
    const double lText = luminance(pal.color(QPalette::Text));
    // A contrast ratio of at least 4.5 with the field as the lighter colour: black on white would
    // give 1.05 / 0.05 = 21, light text on a dark field less than 1 and so a failure.
    QVERIFY((lBase + 0.05) / (lText + 0.05) >= 4.5);

    lock(false);
    QCOMPARE(widget->grab().toImage(), unlocked);
}

void tst_HostServices::pluginTracksCreatedObjects()
{
    TestPlugin plugin;
    // QPointer turns null when its object is deleted, so the test can see that the plugin really
    // deleted the objects and not just forgot them.
    QPointer<QObject> a = new QObject;
    QPointer<QObject> b = new QObject;
    auto *c = new QObject;
    plugin.registerObject(a);
    plugin.registerObject(b);
    plugin.registerObject(c);
    // A null pointer is ignored; the count stays at the three real objects.
    plugin.registerObject(nullptr);
    QCOMPARE(plugin.objectCount(), 3);
    // An object deleted elsewhere leaves the registry by itself, down from 3 to 2. Otherwise
    // removeAllObjects would delete it a second time.
    delete c;
    QCOMPARE(plugin.objectCount(), 2);
    plugin.removeAllObjects();
    QVERIFY(!a);
    QVERIFY(!b);
    QCOMPARE(plugin.objectCount(), 0);
}

void tst_HostServices::softkeysAndEtcLevels()
{
    KvGfwHmiDialog dialog;
    auto *screen = new KvGfwScreen(&dialog, QStringLiteral("Screen"));
    dialog.addScreen(screen);
    // An entry starts with etc level and position, followed by function and text id, and ends with
    // whether it is enabled. Level 0 holds ChangeMode and MORE, level 1 Save and BACK, and Save
    // starts disabled.
    screen->addMenu(QStringLiteral("MenuVr"), Qt::Vertical,
                    {{0, 1, QStringLiteral("ChangeMode"), QStringLiteral("TXT_CHANGE"), QString(), QString(), true},
                     {0, 8, QStringLiteral("MORE"), QStringLiteral("TXT_MORE"), QString(), QString(), true},
                     {1, 1, QStringLiteral("Save"), QStringLiteral("TXT_SAVE"), QString(), QString(), false},
                     {1, 8, QStringLiteral("BACK"), QStringLiteral("TXT_BACK"), QString(), QString(), true}});
    auto *form = new RecordingForm(dialog.formArea(), QStringLiteral("Form"));
    dialog.addForm(form, screen);
    screen->setInitialForm(QStringLiteral("Form"), QString(), QStringLiteral("MenuVr"));
    QVERIFY(dialog.activateScreen(QStringLiteral("Screen")));
    QCOMPARE(screen->focusForm(), QStringLiteral("Form"));
    QVERIFY(screen->isVisibleMenu(QStringLiteral("MenuVr")));

    // Softkeys of another etc level are found by function too.
    QCOMPARE(softkeyStates(screen, {"ChangeMode", "Save", "Nothing"}), QStringLiteral("ChangeMode=1 Save=0 Nothing=-"));
    QCOMPARE(screen->setSoftkeyProperty(QStringLiteral("MenuVr"), QString(), 1, QStringLiteral("disabledSK"), QStringLiteral("true")), 0L);
    QCOMPARE(softkeyState(screen, QStringLiteral("ChangeMode")).enabled, false);
    screen->setSoftkeyProperty(QStringLiteral("MenuVr"), QString(), 1, QStringLiteral("textID"), QStringLiteral("TXT_X"));
    QCOMPARE(softkeyState(screen, QStringLiteral("ChangeMode")).textId, QStringLiteral("TXT_X"));

    // A disabled softkey reaches the form as a disabled function.
    QVERIFY(screen->pressSoftkey(Qt::Vertical, 1));
    QCOMPARE(form->functions.last(), QStringLiteral("disabled:ChangeMode"));

    // MORE asks the form with switchEtcLevel; the form may hold it back.
    form->handleEtcSwitch = true;
    QVERIFY(screen->pressSoftkey(Qt::Vertical, 8));
    // MORE reaches the form as an ordinary function first, and the request for level 1 follows as
    // a second call.
    QCOMPARE(form->functions.mid(form->functions.size() - 2),
             QStringList({QStringLiteral("MORE:"), QStringLiteral("switchEtcLevel:1")}));
    // The form reported the request as handled, so the level stays at 0. The same press moves on
    // to level 1 once the form lets the base class have it.
    QCOMPARE(screen->etcLevel(QStringLiteral("MenuVr")), 0);
    form->handleEtcSwitch = false;
    QVERIFY(screen->pressSoftkey(Qt::Vertical, 8));
    QCOMPARE(screen->etcLevel(QStringLiteral("MenuVr")), 1);
    QCOMPARE(screen->visibleSoftkeys(Qt::Vertical).at(0)->function(), QStringLiteral("Save"));
    // Finds the softkey by its function on the level now shown and brings the menu back from 1 to
    // 0.
    QVERIFY(screen->pressFunction(QStringLiteral("BACK")));
    QCOMPARE(screen->etcLevel(QStringLiteral("MenuVr")), 0);
    // There is no softkey at position 5, so the press reports false instead of reaching the form.
    QVERIFY(!screen->pressSoftkey(Qt::Vertical, 5));

    QCOMPARE(screen->setSelectedGroupSoftkey(QStringLiteral("MenuVr"), QStringLiteral("none"), QString(), 1, false), -1);
}

void tst_HostServices::menuBeingShownIsFoundFirst()
{
    // A screen that disables "CANCEL" before the host shows the menu, as the commissioning
    // screens do: the softkey of the menu being shown is the one that changes.
    class RefreshingScreen : public KvGfwScreen
    {
    public:
        using KvGfwScreen::KvGfwScreen;
        // The lookup runs before the base class is told of the menu, so at this moment the
        // previous menu may still be the visible one.
        void onShowMenu(const QString &menu, const QString &level) override
        {
            if (KvGfwSoftkey *sk = functionSoftkey(QStringLiteral("CANCEL")))
                sk->setEnabled(false);
            KvGfwScreen::onShowMenu(menu, level);
        }
    };
    KvGfwHmiDialog dialog;
    auto *screen = new RefreshingScreen(&dialog, QStringLiteral("Screen"));
    dialog.addScreen(screen);
    for (const QString &menu : {QStringLiteral("PageA"), QStringLiteral("PageB")})
        screen->addMenu(menu, Qt::Vertical, {{0, 5, QStringLiteral("CANCEL"), QStringLiteral("TXT"), QString(), QString(), true}});
    screen->showMenu(QStringLiteral("PageA"));
    screen->showMenu(QStringLiteral("PageB"));
    QVERIFY(screen->isVisibleMenu(QStringLiteral("PageB")));
    // Both menus have a CANCEL. If the second showMenu had found the one of PageA again, which was
    // disabled already, the one of PageB would still be enabled here.
    QVERIFY(!screen->softkey(QStringLiteral("PageB"), 0, 5)->isEnabled());
    QVERIFY(!screen->softkey(QStringLiteral("PageA"), 0, 5)->isEnabled());
}

// A disabled softkey is drawn grey and stays pressable; every change of its state shows at once.
void tst_HostServices::disabledSoftkeyIsGreyedUntilEnabledAgain()
{
    KvGfwHmiDialog dialog;
    auto *screen = new KvGfwScreen(&dialog, QStringLiteral("Screen"));
    dialog.addScreen(screen);
    screen->addMenu(QStringLiteral("MenuVr"), Qt::Vertical,
                    {{0, 1, QStringLiteral("Save"), QStringLiteral("TXT_SAVE"), QString(), QString(), true},
                     {0, 2, QStringLiteral("Copy"), QStringLiteral("TXT_COPY"), QString(), QString(), true}});
    // Opens the screen with a menu and no form, so the softkeys are shown without one.
    screen->setInitialForm(QString(), QString(), QStringLiteral("MenuVr"));
    QVERIFY(dialog.activateScreen(QStringLiteral("Screen")));
    KvGfwSoftkeyBar *bar = dialog.softkeyBar(Qt::Vertical);
    QPushButton *save = bar->button(1);
    QPushButton *copy = bar->button(2);
    const QColor normal = bar->palette().color(QPalette::ButtonText);
    const QColor grey(0x9a, 0x9a, 0x9a);
    KvGfwSoftkey *key = screen->functionSoftkey(QStringLiteral("Save"));
    QVERIFY(key);
    // The order covers both changes and a repeated false, so a state set twice must neither lose
    // the grey nor keep it once the key is enabled again.
    for (const bool enabled : {true, false, true, false, false, true}) {
        key->setEnabled(enabled);
        QCOMPARE(save->palette().color(QPalette::ButtonText), enabled ? normal : grey);
        QCOMPARE(save->property("softkeyEnabled").toBool(), enabled);
        // The button itself stays enabled in Qt's sense; a disabled QPushButton would swallow the
        // press and the form would not hear of it. The real state is in the softkeyEnabled
        // property.
        QVERIFY(save->isEnabled());
        // The neighbour keeps its colour, so the grey is set on the one button and not on the bar.
        QCOMPARE(copy->palette().color(QPalette::ButtonText), normal);
        QCOMPARE(save->text(), QStringLiteral("TXT_SAVE"));
    }
}

void tst_HostServices::switchesAskTheActiveScreen()
{
    class HoldingScreen : public KvGfwScreen
    {
    public:
        using KvGfwScreen::KvGfwScreen;
        bool hold = true;
        QStringList asked;
        // Records area and arguments as they arrive and then may take back the permission: now is
        // passed by reference, and false tells the dialog not to switch yet.
        void onSwitchToArea(QString &area, QString &dlg, QString &args, bool &now) override
        {
            asked.append(area + QLatin1Char('|') + args);
            if (hold)
                now = false;
            KvGfwScreen::onSwitchToArea(area, dlg, args, now);
        }
    };
    KvGfwHmiDialog dialog;
    auto *main = new HoldingScreen(&dialog, QStringLiteral("Main"));
    auto *other = new KvGfwScreen(&dialog, QStringLiteral("Other"));
    dialog.addScreen(main);
    dialog.addScreen(other);
    dialog.activateScreen(QStringLiteral("Main"));
    QSignalSpy spy(&dialog, &KvGfwHmiDialog::switchPerformed);

    dialog.switchToArea(QStringLiteral("AreaX"), QString(), QStringLiteral("-RECALL"));
    QCOMPARE(main->asked, QStringList(QStringLiteral("AreaX|-RECALL")));
    // Held back by the screen, so no switch is performed and no signal sent.
    QCOMPARE(spy.size(), 0);
    // The last argument false passes the screen by: it is not asked again, the list stays at one
    // entry, and the switch takes place although hold is still set.
    dialog.switchToArea(QStringLiteral("AreaX"), QString(), QString(), false);
    QCOMPARE(main->asked.size(), 1);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(dialog.switchRequests().last().area, QStringLiteral("AreaX"));

    dialog.switchToScreen(QStringLiteral("Other"), QStringLiteral("-kvGfwDynamicScreen Main"));
    QCOMPARE(dialog.activeScreen(), QStringLiteral("Other"));
    // The arguments name the screen this one was opened from; the way back further down depends on
    // them.
    QCOMPARE(other->openArgs(), QStringLiteral("-kvGfwDynamicScreen Main"));
    // RECALL on a screen opened from another goes back to it.
    QVERIFY(other->defaultFunction(QStringLiteral("RECALL"), QString()));
    QCOMPARE(dialog.activeScreen(), QStringLiteral("Main"));
}

void tst_HostServices::formWithToolTipChildrenIsDestroyedCleanly()
{
    auto *form = new RecordingForm(nullptr, QStringLiteral("tips"));
    auto *combo = new KvGfwComboBox(form, QStringLiteral("combo"));
    auto *label = new KvGfwLabel(form, QStringLiteral("label"));
    form->addToToolTips(combo, QStringLiteral("title"), QStringLiteral("text"), QPixmap());
    form->addToToolTips(label, QString(), QStringLiteral("only text"), QPixmap());
    // Title and text are joined by a line break in the tooltip of the widget.
    QCOMPARE(form->toolTipText(combo), QStringLiteral("title\ntext"));
    delete label;
    // Deleting a widget takes its tooltip entry along. An entry left behind would keep pointing at
    // the destroyed label.
    QCOMPARE(form->toolTipCount(), 1);
    // The combo box is destroyed after the form's own destructor ran.
    delete form;
}

void tst_HostServices::pageSwitchTakesTheFocusAlong_data()
{
    QTest::addColumn<bool>("secondHadFocus");
    QTest::addColumn<bool>("focusOutside");
    QTest::addColumn<QString>("expected");
    // The second page had its last field focused before the first was shown; that field is
    // remembered while the page is hidden.
    QTest::newRow("to the field the new form had last") << true << false << QStringLiteral("second2");
    QTest::newRow("to the new form's first field when it never had one") << false << false
                                                                           << QStringLiteral("second0");
    QTest::newRow("a focus outside the forms stays there") << true << true << QStringLiteral("outside");
}

// The focus on a field of the old form moves to the new form, as a stacked layout moves it.
void tst_HostServices::pageSwitchTakesTheFocusAlong()
{
    QFETCH(bool, secondHadFocus);
    QFETCH(bool, focusOutside);
    QFETCH(QString, expected);
    KvGfwHmiDialog dialog;
    auto *outside = new QLineEdit(&dialog);
    outside->setObjectName(QStringLiteral("outside"));
    RecordingForm *first = scrolledPage(dialog, QStringLiteral("first"));
    RecordingForm *second = scrolledPage(dialog, QStringLiteral("second"));
    dialog.resize(640, 480);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // QApplication::focusWidget is null as long as no window of the program is active, so the
    // dialog is activated explicitly.
    QApplication::setActiveWindow(&dialog);
    if (secondHadFocus) {
        dialog.setVisibleForm(second);
        // Gives the page a field to remember. It is the last one on purpose, since the first is
        // what a page without a remembered field gets.
        second->findChild<QLineEdit *>(QStringLiteral("second2"))->setFocus();
    }
    dialog.setVisibleForm(first);
    (focusOutside ? outside : first->findChild<QLineEdit *>(QStringLiteral("first1")))->setFocus();
    dialog.setVisibleForm(second);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
}

// A form deleted while it is shown leaves the form area to the next one, which is shown whole.
void tst_HostServices::deletedShownFormGivesWayToItsNeighbour()
{
    KvGfwHmiDialog dialog;
    RecordingForm *first = scrolledPage(dialog, QStringLiteral("first"));
    RecordingForm *second = scrolledPage(dialog, QStringLiteral("second"));
    RecordingForm *third = scrolledPage(dialog, QStringLiteral("third"));
    dialog.resize(640, 480);
    dialog.setVisibleForm(second);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    delete second;
    // The form after the deleted one takes over, not the one before it.
    QVERIFY(third->isVisible());
    QVERIFY(!first->isVisible());
    QCoreApplication::processEvents();
    // After pending events the new form fills the form area, although it was hidden when the
    // dialog got its size.
    QCOMPARE(third->geometry(), dialog.formArea()->rect());
    // Deleting a hidden form must not disturb the shown one, even though its place in the order
    // changes.
    delete first;
    QVERIFY(third->isVisible());
    dialog.setVisibleForm(third);
    QVERIFY(third->isVisible());
}

void tst_HostServices::dialogBarMessage()
{
    KvGfwHmiDialog dialog;
    long id = 0;
    dialog.dialogBar()->setMessage(QStringLiteral("<b>not bold</b>"), id, KvGfwDialogBar::kHintType,
                                   KvGfwDialogBar::kHintTimeoutMs);
    // The id is an output: a message that was taken gets a positive one, which is needed to remove
    // it again.
    QVERIFY(id > 0);
    QCOMPARE(dialog.dialogBar()->message(), QStringLiteral("<b>not bold</b>"));
    // Plain text keeps the label from reading the tags, so the message is shown with its angle
    // brackets.
    QCOMPARE(dialog.dialogBar()->textFormat(), Qt::PlainText);
    dialog.dialogBar()->removeMessage(id);
    QVERIFY(dialog.dialogBar()->message().isEmpty());

    // Outside text in a message (a file name, a module's text) is escaped and cut: one line.
    const QString hostile = QStringLiteral("written to \x1b[2J") + QString(500114, 'x');
    dialog.dialogBar()->setMessage(hostile, id, KvGfwDialogBar::kHintType, 0);
    // The start counts 11 + 1 + 3 = 15 characters, with the x's 500129, the number reported. The
    // escape character becomes the two characters \e, so the start takes 16 of the 500 that are
    // kept and 484 x's follow.
    QCOMPARE(dialog.dialogBar()->message(), QStringLiteral("written to \\e[2J") + QString(500 - 16, 'x')
                                                + QStringLiteral("... (500129 characters)"));
    // The log holds the shortened line too, so a huge text is not kept in memory behind the
    // display.
    QCOMPARE(dialog.dialogBar()->messageLog().last(), dialog.dialogBar()->message());
}

void tst_HostServices::recorderKeepsTheLastEntriesAndCountsOn_data()
{
    QTest::addColumn<int>("nAppended");
    QTest::addColumn<int>("nMark");
    QTest::addColumn<int>("nSince");       // entries since the mark
    QTest::addColumn<int>("nSinceFirst");  // the first of them
    constexpr int kLimit = KvGfwRecorder<int>::kLimit;
    QTest::newRow("under the limit") << 5 << 2 << 3 << 2;
    // Entry 0 has been dropped for the newest one, so a mark at 0 gives kLimit entries beginning
    // with 1.
    QTest::newRow("one over the limit") << kLimit + 1 << 0 << kLimit << 1;
    QTest::newRow("a mark on entries still kept") << kLimit + 250 << kLimit + 200 << 50 << kLimit + 200;
    // Entries 0 to 249 are gone, so the mark at 100 points at nothing kept; the answer starts at
    // the oldest entry left, 250, and is kLimit long.
    QTest::newRow("a mark on entries dropped") << kLimit + 250 << 100 << kLimit << 250;
    QTest::newRow("a mark at the count") << kLimit + 250 << kLimit + 250 << 0 << 0;
}

void tst_HostServices::recorderKeepsTheLastEntriesAndCountsOn()
{
    QFETCH(int, nAppended);
    QFETCH(int, nMark);
    QFETCH(int, nSince);
    QFETCH(int, nSinceFirst);
    KvGfwRecorder<int> recorder;
    // Each value equals its position in the whole sequence, so a returned value shows directly
    // which entry it was.
    for (int i = 0; i < nAppended; ++i)
        recorder.append(i);
    // The count goes on past the limit while the list stops growing; a mark is a value of this
    // count, which keeps it meaningful after entries were dropped.
    QCOMPARE(recorder.count(), qint64(nAppended));
    QCOMPARE(recorder.entries().size(), qMin(nAppended, int(KvGfwRecorder<int>::kLimit)));
    QCOMPARE(recorder.entries().last(), nAppended - 1);
    const QList<int> since = recorder.since(nMark);
    QCOMPARE(since.size(), nSince);
    if (nSince > 0)
        QCOMPARE(since.first(), nSinceFirst);
}

void tst_HostServices::dialogRecordsKeepTheLastEntries_data()
{
    QTest::addColumn<QString>("qsRecord");
    QTest::newRow("dialog bar messages") << "messages";
    QTest::newRow("modal screens") << "modal";
    QTest::newRow("switches") << "switches";
}

void tst_HostServices::dialogRecordsKeepTheLastEntries()
{
    // A panel that runs for weeks keeps the last entries of each record, not every one.
    QFETCH(QString, qsRecord);
    KvGfwHmiDialog dialog;
    constexpr int kLimit = KvGfwRecorder<int>::kLimit;
    QStringList kept;
    // Three entries more than are kept, numbered from 0: entries 0, 1 and 2 fall out, the first
    // one left is "3" and the last kLimit + 2.
    for (int i = 0; i < kLimit + 3; ++i) {
        const QString qsEntry = QString::number(i);
        if (qsRecord == "messages") {
            long id = 0;
            dialog.dialogBar()->setMessage(qsEntry, id, KvGfwDialogBar::kHintType, 0);
            kept = dialog.dialogBar()->messageLog();
        } else if (qsRecord == "modal") {
            dialog.execModalScreen(QStringLiteral("KvGfwMessageBoxScreen"), qsEntry);
            kept.clear();
            for (const KvGfwModalCall &call : dialog.modalCalls())
                kept.append(call.args);
        } else {
            dialog.switchToArea(QStringLiteral("AreaX"), QString(), qsEntry, false);
            // The record is read anew in each pass, and what counts in the end is its state after
            // the last one.
            kept.clear();
            for (const KvGfwSwitchRequest &request : dialog.switchRequests())
                kept.append(request.args);
        }
    }
    QCOMPARE(kept.size(), kLimit);
    QCOMPARE(kept.first(), QStringLiteral("3"));
    QCOMPARE(kept.last(), QString::number(kLimit + 2));
}

void tst_HostServices::resourceImages()
{
    KvRsAdapter *rs = KvRsAdapter::getObject();
    QString path;
    for (const QString &name : {QStringLiteral("dg_axis_ok.png"), QStringLiteral("dg_axis_error.png")}) {
        // 0 means found; loading the picture afterwards proves that the path leads to a real image
        // and not just to a well-formed name.
        QCOMPARE(rs->getImagePath(name, KvRsAdapter::ImageKindPicture, path), 0L);
        QVERIFY(!QPixmap(path).isNull());
    }
    // A name with a folder part is refused even though the plain name exists, and the path of the
    // last success is emptied, so a caller that overlooks the -1 does not show the previous image.
    QCOMPARE(rs->getImagePath(QStringLiteral("../dg_axis_ok.png"), 2, path), -1L);
    QVERIFY(path.isEmpty());
    QCOMPARE(rs->getImagePath(QStringLiteral("unknown.png"), 2, path), -1L);
    // The name exists as a picture but not under kind 1, so name and kind have to fit together.
    QCOMPARE(rs->getImagePath(QStringLiteral("dg_axis_ok.png"), 1, path), -1L);
    KvRsAdapter::releaseObject(rs);
}

// Provides main with a QApplication, which the widgets need. The class with Q_OBJECT is defined in
// a source file, so moc's output has to be included below it.
QTEST_MAIN(tst_HostServices)
#include "tst_hostservices.moc"
