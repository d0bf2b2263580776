// The parameter-list page through its real controller, a scripted logic and the host's
// machine-data lists: what the two lists show for the calling page and the setup state, the
// softkeys, the bit and BICO editors, the error messages, the focus hand-over and the help.
#include <QtTest>

#include <hostdoubles.h>
#include <scriptedlogicbackend.h>

#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwscreen.h>
#include <kvmddata.h>
#include <kvmdwidget.h>
#include <kvsumdcommon.h>

#include "pages/param/kvsudbsirk27xparamctrl.h"
#include "mdfixture.h"
#include "pages/param/kvsudbsirk27xparamform.h"
#include "screen/kvsudbsirk27xmainscreen.h"

#include <QGridLayout>

namespace {

const char kScreen[] = "KvSuDbSIRk27xParamScreen";
// Must be the same text when the menu is added, when it is named for the initial form and when a
// softkey is looked up.
const char kMenu[] = "KvSuDbSIRk27xParamMenuVr";
// The lower 16 bits are the unit the list's lines are addressed with, so 0x00010003 leads to unit
// 3, and 0x00020005 in a later case to unit 5.
const unsigned long kMasterHdl = 0x00010003; // bus unit 3
const unsigned long kSlaveHdl = 0x00010004;  // bus unit 4

/// Sets the page the parameter list was called from, as the base form does for "ParamList".
class TypeSetter : public KvSuDbSIRk27xBaseCtrl
{
public:
    // The member is static in the base controller, so the page set here holds for every controller
    // and also after the form is gone. That's why cleanup() sets it to 0.
    static void set(long lType) { m_eParamListType = lType; }
};

// Gives the scripted logic one module with readable headers, handles and parameter lists. It runs
// as the installer's callback, so a backend has these values from the start, and a test then
// changes just the one it is about.
void scriptModule(ScriptedLogicBackend &b, bool bSetup, int nModules)
{
    b.setValueOf(eValHeaderText, QStringLiteral("Rk27x.1  Master DO 3"));
    b.setHeaderTextEx(QStringLiteral("Rk27x.1  Slave DO 4"));
    b.setValueOf(eValSetupMode, bSetup);
    b.setValueOf(eValMasterHdl, qulonglong(kMasterHdl));
    b.setValueOf(eValSlaveHdl, qulonglong(kSlaveHdl));
    b.setValueOf(eValNumTmModule, nModules);
    // Master and slave have separate lists for each calling page. 257 and 261 are shown for page
    // type 1, 259 and 263 for type 3. An entry is "number,index", or the number alone for a
    // parameter without indexes.
    b.setValueOf(257, QStringList{"10007", "10002"});
    b.setValueOf(261, QStringList{"10007"});
    b.setValueOf(259, QStringList{"10042,0", "10042,1", "10043", "10044"});
    b.setValueOf(263, QStringList{"10042,3", "10044"});
}

// A line reduced to what it addresses, so that a whole list can be compared with a short literal.
struct Shown {
    long symbol;
    long index;
    bool operator==(const Shown &o) const { return symbol == o.symbol && index == o.index; }
};
// Reads the view that the page handed to the list and not the table's cells, so it also works for
// parameters whose text would be "#".
QList<Shown> shown(const KvMdWidget *pList)
{
    QList<Shown> list;
    for (const KvMdWidgetUserViewInputList &e : pList->userView())
        list.append({e.m_lSymbolId, e.m_lArrayIdx});
    return list;
}
// QtTest finds this through the type of its argument and prints a differing line as "10042,0". It
// takes over the returned text and frees it.
char *toString(const Shown &s)
{
    return QTest::toString(QStringLiteral("%1,%2").arg(s.symbol).arg(s.index));
}

// What a list shows when the calling page has no list of its own or the logic supplies an empty
// one. Tests rely on the order: row 2 is p10004[0], whose fixture default is 8000H.
const QList<Shown> kDefault{{10002, -1}, {10003, -1}, {10004, 0}, {10004, 1}, {10004, 2}};

} // namespace

/// The one way the test reaches the form's private widgets.
struct KvSuDbSIRk27xParamFormTestAccess {
    static KvGfwLabel *slaveHeader(const KvSuDbSIRk27xParamForm &rForm) { return rForm.m_pLabelSlaveHeader; }
};

// Each case runs the real form and controller inside a real dialog; the logic behind the
// controller and the answers to modal screens are scripted. init() builds everything but doesn't
// show it, so a case can still change values and then call show(). The form reads its lists at
// each showing.
class TstParamForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadDataCacheFixture(m_fixture)); }
    void cleanupTestCase() { KvMdData::loadDescriptions(KvMdData::descriptionFile()); }
    // Outside setup mode, two modules, called from the page of type 3. Cases that need something
    // else set it before show() or between two showings.
    void init() { build(false, 2, 3); }
    void cleanup()
    {
        // The handlers are static, and the tests install lambdas that refer to their own local
        // variables. Left in place, they would refer to variables of a function that has returned.
        KvSuMdCommon::setBitEditHandler({});
        KvSuMdCommon::setBicoEditHandler({});
        // The form leaves its controller alive; destroying it ends the shared logic instance, so
        // that the next case starts with a fresh one.
        QPointer<KvSuDbSIRk27xBaseCtrl> pCtrl = m_form ? m_form->GetCtrl() : nullptr;
        // The answerer was built on the dialog and goes first. The installer goes last, after the
        // controller that used its backend.
        m_modal.reset();
        m_dialog.reset();
        delete pCtrl.data();
        m_installer.reset();
        TypeSetter::set(0);
    }

    // Checks what is there before the first showing. Nothing here calls show(), so no value from
    // the logic is involved.
    void constructionBuildsTheTwoListsAndTheSlaveHeader()
    {
        QCOMPARE(m_form->objectName(), QStringLiteral("KvSuDbSIRk27xParamForm"));
        QVERIFY(m_form->property("safetyForm").toBool());
        QVERIFY(m_form->isCaptionBarVisible());
        QVERIFY(!m_form->isStatusBarVisible());
        const QVector<KvGfwCaptionElement> caption = m_form->captionBarElements();
        QCOMPARE(caption.size(), 2);
        // The two caption parts don't overlap: the first covers positions 1 to 49, and the second
        // begins at 51.
        QCOMPARE((QList<int>{caption[0].startPos, caption[0].length, caption[0].alignment}), (QList<int>{1, 49, 1}));
        QCOMPARE((QList<int>{caption[1].startPos, caption[1].length, caption[1].alignment}), (QList<int>{51, 49, 2}));
        QCOMPARE(caption[0].text, m_form->readText(QStringLiteral("RK27X_PARAM_TITLE")));
        // The literal is checked too. Comparing with readText() alone would also pass if the text
        // were missing and both sides returned the same substitute.
        QCOMPARE(caption[0].text, QStringLiteral("Rk27x: parameters"));
        auto *pGrid = m_form->findChild<QGridLayout *>(QStringLiteral("gridLayout_Form"));
        QVERIFY(pGrid);
        QCOMPARE(pGrid->spacing(), 0);
        QCOMPARE(pGrid->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(masterList()));
        QCOMPARE(pGrid->itemAtPosition(1, 0)->widget(), static_cast<QWidget *>(KvSuDbSIRk27xParamFormTestAccess::slaveHeader(*m_form)));
        QCOMPARE(pGrid->itemAtPosition(2, 0)->widget(), static_cast<QWidget *>(slaveList()));
        QVERIFY(KvSuDbSIRk27xParamFormTestAccess::slaveHeader(*m_form)->alignment() & Qt::AlignRight);
    }

    void showingFromTheOutputsPageShowsItsLists()
    {
        // Has to exist before the page is shown, since the lines counted at the end are written
        // during the showing.
        TraceCapture trace(QStringLiteral("KvSuDbSIRk27xFormsUi"), 0x7fffffff);
        show();
        // Showing the page only reads; it sends the logic no command. show() clears the records
        // first, so commands from the construction wouldn't count here.
        QVERIFY(m_logic->commands().isEmpty());
        QCOMPARE(shown(masterList()), (QList<Shown>{{10042, 0}, {10042, 1}, {10043, -1}, {10044, -1}}));
        QCOMPARE(shown(slaveList()), (QList<Shown>{{10042, 3}, {10044, -1}}));
        // Columns and data area are the same for both lists. Only the unit differs, 3 for the
        // master and 4 for the slave, each taken from its own handle.
        for (const KvMdWidgetUserViewInputList &e : masterList()->userView())
            QCOMPARE((QList<long>{e.m_lColumns, e.m_lDataArea, e.m_lUnit}), (QList<long>{23, 5, 3}));
        for (const KvMdWidgetUserViewInputList &e : slaveList()->userView())
            QCOMPARE((QList<long>{e.m_lColumns, e.m_lDataArea, e.m_lUnit}), (QList<long>{23, 5, 4}));
        QCOMPARE(masterList()->text(3, KvMdWidget::ColName), QStringLiteral("F-DO read-back delay"));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("Rk27x.1  Master DO 3"));
        QCOMPARE(KvSuDbSIRk27xParamFormTestAccess::slaveHeader(*m_form)->text(), QStringLiteral("Rk27x.1  Slave DO 4"));
        // Exactly one line each: the lists are read and handed over once per showing. The 3 is the
        // page type that init() set.
        QCOMPARE(trace.linesWith(QStringLiteral("eListType=3")).size(), 1);
        QCOMPARE(trace.linesWith(QStringLiteral("m_lSymbolId=10042, m_lArrayIdx=3")).size(), 1);
        QCOMPARE(trace.linesWith(QStringLiteral("nach SetUserView(qvRk27xSlave)")).size(), 1);
    }

    void captionFollowsALanguageChangeAtTheNextShowing()
    {
        show();
        QCOMPARE(m_form->captionBarElementText(0), QStringLiteral("Rk27x: parameters"));
        // The language is the whole panel's: the next cases start in English again.
        const auto restore = qScopeGuard([this] { m_dialog->setLanguage(QStringLiteral("eng")); });
        for (const auto &step : {qMakePair(QStringLiteral("deu"), QStringLiteral("Rk27x: Parameter")),
                                 qMakePair(QStringLiteral("eng"), QStringLiteral("Rk27x: parameters"))}) {
            m_dialog->setLanguage(step.first);
            // The text is fetched when the form is shown, so the change of language needs a new
            // showing to become visible. Going back to English shows that this works more than
            // once.
            m_form->hide();
            m_form->show();
            QCOMPARE(m_form->captionBarElementText(0), step.second);
        }
    }

    void eachShowingReadsTheListsAgain()
    {
        show();
        // Changes the calling page behind the existing form. If the lists had been kept from the
        // first showing, the outputs parameters would still be there.
        TypeSetter::set(1);
        m_form->hide();
        m_form->show();
        QCOMPARE(shown(masterList()), (QList<Shown>{{10007, -1}, {10002, -1}}));
        QCOMPARE(shown(slaveList()), (QList<Shown>{{10007, -1}}));
    }

    // The two lists fall back independently: the slave gets the five default lines while the
    // master keeps its four. The default lines are real lines with values, as 8000H in row 2
    // shows.
    void anEmptySlaveListFallsBackAlone()
    {
        m_logic->setValueOf(eParValSlaveOutputs, QStringList());
        show();
        QCOMPARE(masterList()->lineCount(), 4);
        QCOMPARE(shown(slaveList()), kDefault);
        QCOMPARE(slaveList()->text(2, KvMdWidget::ColValue), QStringLiteral("8000H"));
    }

    void calledFromTheChecksumPageBothListsAreTheDefault()
    {
        // Type 0 has no lists in the logic, so both sides are the default even though the script
        // supplies lists for other pages.
        TypeSetter::set(0);
        show();
        QCOMPARE(shown(masterList()), kDefault);
        QCOMPARE(shown(slaveList()), kDefault);
    }

    // Number and index are converted separately, and each has its own result for bad text: 0 for
    // the number, which no parameter has, and -1 for the index, which means "no index". A bad
    // entry still makes a line, so the operator sees that something was listed.
    void entriesBecomeNumberAndIndex_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<long>("symbol");
        QTest::addColumn<long>("index");
        QTest::newRow("number and index") << "10004,2" << 10004L << 2L;
        QTest::newRow("number alone: no index") << "10002" << 10002L << -1L;
        QTest::newRow("no number") << "abc" << 0L << -1L;
        QTest::newRow("an index that is no number addresses no index") << "10004,x" << 10004L << -1L;
        QTest::newRow("an empty index addresses no index") << "10004," << 10004L << -1L;
        QTest::newRow("index without number") << ",3" << 0L << 3L;
    }
    void entriesBecomeNumberAndIndex()
    {
        QFETCH(QString, entry);
        QFETCH(long, symbol);
        QFETCH(long, index);
        // One entry is enough, and it goes into the master's list for page type 3, the one init()
        // selected. The list isn't empty, so the default lines don't come in.
        m_logic->setValueOf(eParValMasterOutputs, QStringList{entry});
        show();
        QCOMPARE(shown(masterList()), (QList<Shown>{{symbol, index}}));
    }

    // Write access needs a clear "yes" from the logic. If setup mode can't be read, the lines are
    // read-only, just as they are outside it.
    void everyLineIsReadOnlyOutsideSetupMode_data()
    {
        QTest::addColumn<QVariant>("setup");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("setup mode: editable") << QVariant(true) << false;
        QTest::newRow("outside setup mode: read-only") << QVariant(false) << true;
        QTest::newRow("setup mode unreadable: read-only") << QVariant() << true;
    }
    void everyLineIsReadOnlyOutsideSetupMode()
    {
        QFETCH(QVariant, setup);
        QFETCH(bool, readOnly);
        if (setup.isValid())
            m_logic->setValueOf(eValSetupMode, setup);
        else
            m_logic->refuseGet(eValSetupMode);
        show();
        // Both lists are checked, since each line carries its own flag.
        for (const KvMdWidget *pList : {masterList(), slaveList()})
            for (const KvMdWidgetUserViewInputList &e : pList->userView())
                QCOMPARE(e.m_bReadOnly, readOnly);
    }

    // Keys 1 to 3 are next, previous and select. With a single module there's nothing to change
    // to. The state is kept twice, as the text property "disabledSK" and as the widget's enabled
    // flag, and both have to agree.
    void moduleSoftkeysNeedTwoModules_data()
    {
        QTest::addColumn<int>("modules");
        QTest::addColumn<QString>("disabled");
        QTest::newRow("one module") << 1 << "true";
        QTest::newRow("two modules") << 2 << "false";
    }
    void moduleSoftkeysNeedTwoModules()
    {
        QFETCH(int, modules);
        QFETCH(QString, disabled);
        m_logic->setValueOf(eValNumTmModule, modules);
        show();
        for (int n = 1; n <= 3; ++n) {
            KvGfwSoftkey *pSk = m_screen->softkey(QString::fromLatin1(kMenu), 0, n);
            QVERIFY(pSk);
            QCOMPARE(pSk->softkeyProperty(QStringLiteral("disabledSK")).toString(), disabled);
            QCOMPARE(pSk->isEnabled(), modules > 1);
        }
    }

    void unreadableHeadersShowThePlaceholder()
    {
        // Refusing this one value turns the caption and the slave header into "#", so both depend
        // on the same read.
        m_logic->refuseGet(eValHeaderText);
        show();
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        QCOMPARE(KvSuDbSIRk27xParamFormTestAccess::slaveHeader(*m_form)->text(), QStringLiteral("#"));
    }

    void bitEditorEditsTheLineThatAsked_data()
    {
        QTest::addColumn<bool>("master");
        QTest::addColumn<bool>("setup");
        QTest::addColumn<long>("result");
        QTest::addColumn<QString>("after");
        QTest::newRow("master, setup mode, accepted") << true << true << 8L << "8001H";
        QTest::newRow("slave, setup mode, accepted") << false << true << 8L << "8001H";
        QTest::newRow("setup mode, cancelled") << true << true << 7L << "8000H";
        QTest::newRow("outside setup mode: read-only, nothing written") << true << false << 8L << "8000H";
    }
    // Activating a bit-field line raises the list's event, the page opens the bit editor with that
    // line's data, and an accepted result is written back to the same list. The handler takes the
    // editor's place.
    void bitEditorEditsTheLineThatAsked()
    {
        QFETCH(bool, master);
        QFETCH(bool, setup);
        QFETCH(long, result);
        QFETCH(QString, after);
        m_logic->setValueOf(eValSetupMode, setup);
        // In the default lists, row 2 is the same parameter on both sides, so the other list can
        // show whether the write went to the right unit.
        TypeSetter::set(0); // the default lists: 10004,0 holds 8000H
        show();
        KvMdWidget *pList = master ? masterList() : slaveList();
        KvMdWidget *pOther = master ? slaveList() : masterList();
        QList<KvSuMdCommonBitParam> calls;
        KvSuMdCommon::setBitEditHandler([&](const KvSuMdCommonBitParam &in, KvSuMdCommonBitParam &out) {
            calls.append(in);
            // Filled in even for the cancelled case, so it is the return value that decides: 8
            // accepts and 7 cancels. 32769 is 8001H.
            out.ulValue = 32769;
            return result;
        });
        pList->setCurrentLine(2);
        pList->activateCurrentLine();
        QCOMPARE(calls.size(), 1);
        const KvSuMdCommonBitParam &in = calls.first();
        QCOMPARE(in.ulValue, 32768UL);
        // Outside setup mode the editor still opens, for reading only. The handler accepts a new
        // value there as well, and the list must keep 8000H.
        QCOMPARE(in.bReadOnly, !setup);
        QCOMPARE(in.pParent, static_cast<QWidget *>(pList));
        QVERIFY(!in.bSigned);
        QCOMPARE(in.nEditorType, 18);
        // These two fields carry the unit and the parameter number of the line that asked.
        QCOMPARE(in.lLineInfo3, master ? 3L : 4L);
        QCOMPARE(in.lLineInfo4, 10004L);
        QCOMPARE(in.qsDescrName, QStringLiteral("p10004[0] Setup flags"));
        QCOMPARE(pList->text(2, KvMdWidget::ColValue), after);
        // The same parameter in the other unit keeps its value.
        QCOMPARE(pOther->text(2, KvMdWidget::ColValue), QStringLiteral("8000H"));
        // The value goes into the machine data, not through the logic, which records no write.
        QVERIFY(m_logic->writes().isEmpty());
    }

    // The capital H is removed wherever it stands, and the rest is read as hexadecimal: "1HaH"
    // becomes "1a", which is 26. A lower-case h stays in the text and makes it invalid, and
    // invalid text counts as 0.
    void bitEditorReadsTheValueFromTheEventText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qulonglong>("value");
        QTest::newRow("hex with H") << "8000H" << 32768ULL;
        QTest::newRow("every H removed") << "1HaH" << 26ULL;
        QTest::newRow("lower-case h is no suffix: not a number") << "1ah" << 0ULL;
        QTest::newRow("no number") << "xyz" << 0ULL;
    }
    void bitEditorReadsTheValueFromTheEventText()
    {
        QFETCH(QString, text);
        QFETCH(qulonglong, value);
        show();
        QList<unsigned long> values;
        KvSuMdCommon::setBitEditHandler([&](const KvSuMdCommonBitParam &in, KvSuMdCommonBitParam &) {
            values.append(in.ulValue);
            // Cancels, so that the value 0 from unreadable text isn't written to the line.
            return KvSuMdCommon::KVSUMD_DLG_CANCEL;
        });
        // Raised by hand with a text the list wouldn't produce itself. It shows that the editor's
        // value comes from the event and not from the current line.
        emit masterList()->kvMdWidgetSignal(KVMDLIST_EVENT_BITEDIT, text);
        QCOMPARE(values, QList<unsigned long>{static_cast<unsigned long>(value)});
    }

    void bicoEditorOpensOnlyInSetupMode_data()
    {
        QTest::addColumn<bool>("master");
        QTest::addColumn<bool>("setup");
        QTest::newRow("master in setup mode") << true << true;
        QTest::newRow("slave in setup mode") << false << true;
        QTest::newRow("outside setup mode nothing opens") << true << false;
    }
    // Unlike the bit editor, which also opens for reading, the BICO editor stays closed outside
    // setup mode, and the source keeps its 722.
    void bicoEditorOpensOnlyInSetupMode()
    {
        QFETCH(bool, master);
        QFETCH(bool, setup);
        m_logic->setValueOf(eValSetupMode, setup);
        TypeSetter::set(1); // 10007 is the BICO source of both lists
        show();
        QList<KvSuMdCommonBicoInputParam> calls;
        // Chooses source 4711 on the module it was called for, by handing the module's handle back
        // as the handle of the source.
        KvSuMdCommon::setBicoEditHandler([&](const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &out) {
            calls.append(in);
            out.ullSourceHdl = in.ullTmHdl;
            out.ulSource = 4711;
            out.bSelected = true;
            return 0L;
        });
        KvMdWidget *pList = master ? masterList() : slaveList();
        pList->setCurrentLine(0);
        // Placed after the line is chosen, so that only the events of the activation and of what
        // follows it are recorded.
        QSignalSpy events(pList, &KvMdWidget::kvMdWidgetSignal);
        pList->activateCurrentLine();
        // The editor stores the choice; the page writes nothing into the list itself.
        for (const QList<QVariant> &event : qAsConst(events))
            QVERIFY(event.at(0).value<KVMDLIST_EVENT>() != KVMDLIST_EVENT_VALUE_CHANGED);
        if (!setup) {
            QVERIFY(calls.isEmpty());
            QCOMPARE(pList->text(0, KvMdWidget::ColValue), QStringLiteral("722"));
            return;
        }
        QCOMPARE(calls.size(), 1);
        // The handle tells the editor which module is meant; number, index and current source come
        // from the line. -1 again means a parameter without index.
        QCOMPARE(calls[0].ullTmHdl, qulonglong(master ? kMasterHdl : kSlaveHdl));
        QCOMPARE(calls[0].lParamNr, 10007L);
        QCOMPARE(calls[0].lIndex, -1L);
        QCOMPARE(calls[0].ulCurrSource, 722UL);
        QVERIFY(calls[0].bParamList);
        // The new source is visible at once, although the list itself raised no event for a
        // changed value.
        QCOMPARE(pList->text(0, KvMdWidget::ColValue), QStringLiteral("4711"));
    }

    // Event 3 carries an error number that is turned into a title and an explanation. Event 10
    // carries "value|min|max", and the parts are put into one sentence. Parts that are missing
    // stay empty, so short text gives an incomplete sentence but no failure.
    void listErrorsBecomeMessageBoxes_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("error number") << 3 << "3"
                                      << "Parameter not found\n\nThe control unit does not know this parameter.";
        QTest::newRow("limits with three parts") << 10 << "5|0|10" << "The value 5 is outside its limits (0 to 10).";
        QTest::newRow("limits with one part") << 10 << "5" << "The value 5 is outside its limits ( to ).";
        // The value itself looks like a placeholder. If the parts were inserted one after another
        // with chained arg() calls, the second call would replace this "%2" with the minimum.
        QTest::newRow("a part is data, never a placeholder") << 10 << "%2|a|b"
                                                             << "The value %2 is outside its limits (a to b).";
        QTest::newRow("other events show nothing") << 4 << "10002,-1" << "";
    }
    void listErrorsBecomeMessageBoxes()
    {
        QFETCH(int, event);
        QFETCH(QString, text);
        QFETCH(QString, message);
        show();
        // Sent from the slave's list; the master's way to the message box is covered by
        // aLimitTypedIntoTheListIsReported.
        emit slaveList()->kvMdWidgetSignal(KVMDLIST_EVENT(event), text);
        const QList<ModalAnswerer::Call> calls = m_modal->calls();
        if (message.isEmpty()) {
            QVERIFY(calls.isEmpty());
            return;
        }
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].screen, QStringLiteral("KvGfwMessageBoxScreen"));
        QCOMPARE(calls[0].decoded.value(QStringLiteral("kvgfwprop2")),
                 QStringLiteral("KvGfwMessageBox.messageText=") + message);
        QVERIFY(calls[0].decoded.value(QStringLiteral("kvgfwprop1")).endsWith(QStringLiteral("parameters")));
    }

    // The same limit error as above, but raised by the list itself. It joins both halves: the list
    // formats 1001 as 1001.00 and adds its limits, and the page makes the sentence of it.
    void aLimitTypedIntoTheListIsReported()
    {
        // Without setup mode the line would be read-only, and the write would fail with 2 before
        // any limit is looked at.
        m_logic->setValueOf(eValSetupMode, true);
        show();
        masterList()->setCurrentLine(3); // 10044: 1.00 to 1000.00 ms
        QCOMPARE(masterList()->SetValue(QStringLiteral("1001")), 1L);
        QCOMPARE(m_modal->count(QStringLiteral("KvGfwMessageBoxScreen")), 1);
        QCOMPARE(m_modal->calls()[0].decoded.value(QStringLiteral("kvgfwprop2")),
                 QStringLiteral("KvGfwMessageBox.messageText=The value 1001.00 is outside its limits (1.00 to 1000.00)."));
    }

    void focusMovesBetweenTheLists()
    {
        show();
        // hasFocus() is true only in the active window, so the checks below would fail for a
        // window that is merely visible.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.data()));
        KvMdWidget *pMaster = masterList();
        KvMdWidget *pSlave = slaveList();
        pMaster->setFocus();
        QTRY_VERIFY(pMaster->hasFocus());
        emit pMaster->kvMdWidgetSignal(KVMDLIST_EVENT_FOCUS_PREV, QString());
        // There's no list before the master and none after the slave, so the focus stays where it
        // is instead of going round.
        QVERIFY(pMaster->hasFocus());
        emit pMaster->kvMdWidgetSignal(KVMDLIST_EVENT_FOCUS_NEXT, QString());
        QVERIFY(pSlave->hasFocus());
        emit pSlave->kvMdWidgetSignal(KVMDLIST_EVENT_FOCUS_NEXT, QString());
        QVERIFY(pSlave->hasFocus());
        // from the keys: up on the slave's first line
        pSlave->setCurrentLine(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(pMaster->hasFocus());
    }

    void helpIsTheFocusedListsLine()
    {
        show();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.data()));
        QString qsDoc;
        QString qsAnchor;
        bool bHandled = false;
        slaveList()->setFocus();
        QTRY_VERIFY(slaveList()->hasFocus());
        slaveList()->setCurrentLine(1);
        m_form->onHelp(qsDoc, qsAnchor, bHandled);
        QVERIFY(bHandled);
        QCOMPARE(qsDoc, QStringLiteral("hmi_md/machinedata.html"));
        QCOMPARE(qsAnchor, QStringLiteral("p10044"));
        masterList()->setFocus();
        QTRY_VERIFY(masterList()->hasFocus());
        m_form->onHelp(qsDoc, qsAnchor, bHandled);
        QCOMPARE(qsAnchor, QStringLiteral("p10042[0]"));
    }

    // RECALL is passed on to the logic as command 13 and counts as handled. A softkey of another
    // kind must not reach the logic from here.
    void recallIsTheLogicsAndOtherKeysGoToTheBase()
    {
        show();
        bool bHandled = false;
        m_form->onFunction(QStringLiteral("RECALL"), QString(), bHandled);
        QVERIFY(bHandled);
        QCOMPARE(m_logic->commands(), QVector<int>{13});
        // Removes the recorded 13, so that the empty list below speaks for the second key alone.
        m_logic->clearRecords();
        bHandled = true;
        m_form->onFunction(QStringLiteral("NextRk27x"), QString(), bHandled);
        QVERIFY(m_logic->commands().isEmpty());
    }

    void anotherModuleRedrawsTheLists_data()
    {
        QTest::addColumn<QString>("function");
        QTest::newRow("next module") << "NextRk27x";
        QTest::newRow("chosen module") << "SelRk27x";
    }
    // Changing the module alters both handles and the header in the logic. Without a new showing,
    // the page must take the new units into its lists: 0x00020005 gives 5 and 0x00020006 gives 6.
    void anotherModuleRedrawsTheLists()
    {
        QFETCH(QString, function);
        show();
        m_logic->setValueOf(eValMasterHdl, qulonglong(0x00020005));
        m_logic->setValueOf(eValSlaveHdl, qulonglong(0x00020006));
        m_logic->setValueOf(eValHeaderText, QStringLiteral("Rk27x.2  Master DO 5"));
        // Prepared for the selection dialog that "SelRk27x" opens. "NextRk27x" needs no dialog and
        // leaves the answer unused.
        m_modal->answer(QVariant(qulonglong(0x00020005)), QStringLiteral("KvSuMDDlgDirectScreen"));
        QVERIFY(m_screen->pressFunction(function));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("Rk27x.2  Master DO 5"));
        QCOMPARE(masterList()->userView().first().m_lUnit, 5L);
        QCOMPARE(slaveList()->userView().first().m_lUnit, 6L);
    }

    void theHeaderFollowsTheModuleStateWhileShown_data()
    {
        QTest::addColumn<int>("nValType");
        QTest::newRow("a write from the list marks it changed") << int(eValModuleState);
        QTest::newRow("setup mode") << int(eValSetupMode);
        QTest::newRow("the header itself") << int(eValHeaderText);
    }
    // A notice of any of the three kinds makes the page read both headers again while it stays
    // visible. The new texts are set before the notice is sent, because the reading happens in
    // answer to it.
    void theHeaderFollowsTheModuleStateWhileShown()
    {
        QFETCH(int, nValType);
        show();
        m_logic->setValueOf(eValHeaderText, QStringLiteral("Rk27x.1  Master DO 3 \u270E *"));
        m_logic->setHeaderTextEx(QStringLiteral("Rk27x.1  Slave DO 4 *"));
        m_logic->sendUpdateValue(nValType);
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("Rk27x.1  Master DO 3 \u270E *"));
        QCOMPARE(KvSuDbSIRk27xParamFormTestAccess::slaveHeader(*m_form)->text(), QStringLiteral("Rk27x.1  Slave DO 4 *"));
    }

    // The form doesn't own its controller. After the form's end the controller is still there, no
    // longer points to a form, and the logic remains available.
    void destroyingTheFormLeavesTheControllerAndTheLogic()
    {
        show();
        QPointer<KvSuDbSIRk27xParamCtrl> pCtrl = static_cast<KvSuDbSIRk27xParamCtrl *>(m_form->GetCtrl());
        delete m_form.data();
        QVERIFY(pCtrl);
        QVERIFY(KvSuDbSIRk27xBaseCtrl::logic());
        QVERIFY(!pCtrl->GetForm());
        // Deleted here because cleanup() finds the controller only through the form, which is
        // gone.
        delete pCtrl.data();
    }

private:
    QTemporaryFile m_fixture;
    KvMdWidget *masterList() const { return m_form->findChild<KvMdWidget *>(QStringLiteral("MdWidgetMaster")); }
    KvMdWidget *slaveList() const { return m_form->findChild<KvMdWidget *>(QStringLiteral("MdWidgetSlave")); }
    // The order matters. Values and page type are set before anything can read them, and the
    // installer has to be in place before the form brings up its controller and with it the logic.
    // The backend is asked for afterwards, and the form is initialized last, when dialog, screen,
    // menu and form are connected.
    void build(bool bSetup, int nModules, long lType)
    {
        KvMdData::resetValues();
        TypeSetter::set(lType);
        // The two settings are captured by value, since the callback is kept by the installer and
        // may run after build() has returned.
        m_installer.reset(new ScriptedLogicInstaller(
            [bSetup, nModules](ScriptedLogicBackend &b) { scriptModule(b, bSetup, nModules); }));
        m_dialog.reset(new KvGfwHmiDialog);
        m_dialog->resize(800, 600);
        m_modal.reset(new ModalAnswerer(m_dialog.data()));
        m_screen = new KvSuDbSIRk27xMainScreen(m_dialog.data(), QString::fromLatin1(kScreen));
        m_dialog->addScreen(m_screen);
        // The function name doubles as text id, since no case looks at the softkeys' labels.
        auto key = [](int n, const char *function) {
            KvGfwSoftkeyDef d;
            d.number = n;
            d.function = QString::fromLatin1(function);
            d.textId = d.function;
            return d;
        };
        m_screen->addMenu(QString::fromLatin1(kMenu), Qt::Vertical,
                          {key(1, "NextRk27x"), key(2, "PrevRk27x"), key(3, "SelRk27x"), key(8, "RECALL")});
        m_form = new KvSuDbSIRk27xParamForm(m_dialog->formArea(), QStringLiteral("KvSuDbSIRk27xParamForm"),
                                            Qt::WindowFlags());
        m_dialog->addForm(m_form, m_screen);
        m_screen->setInitialForm(m_form->objectName(), QString(), QString::fromLatin1(kMenu));
        m_logic = m_installer->latest();
        // A failure here counts against init(), and QtTest then doesn't run the test function,
        // which would use the null pointer.
        QVERIFY(m_logic);
        m_form->initializeForm();
    }
    // Brings the page up as the panel does, by activating its screen. The records are cleared
    // first, so a test sees only what the showing itself caused.
    void show()
    {
        m_logic->clearRecords();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        QVERIFY(m_dialog->activateScreen(QString::fromLatin1(kScreen)));
        QVERIFY(m_form->isVisible());
    }

    // Filled in this order by build(). Members are destroyed in reverse, so even without cleanup()
    // the answerer would go before the dialog and the dialog before the installer.
    QScopedPointer<ScriptedLogicInstaller> m_installer;
    QScopedPointer<KvGfwHmiDialog> m_dialog;
    QScopedPointer<ModalAnswerer> m_modal;
    KvSuDbSIRk27xMainScreen *m_screen = nullptr;
    // A QPointer because one case deletes the form itself; cleanup() must then see null and not an
    // old address.
    QPointer<KvSuDbSIRk27xParamForm> m_form;
    // Borrowed from the installer for one case. It must not be used after cleanup() has deleted
    // the controller; the next build() fetches a new one.
    ScriptedLogicBackend *m_logic = nullptr;
};

QTEST_MAIN(TstParamForm)
#include "tst_paramform.moc"
