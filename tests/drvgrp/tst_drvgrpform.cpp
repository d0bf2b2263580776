// The drive-group page through its real controller and a scripted logic: what it shows after it
// is built and after a redraw, what the operator's edits write, the lock rules, the softkeys,
// help, language, tooltips and where the tables sit on the page picture.
#include <QtTest>

#include <formpage.h>
#include <hostdoubles.h>
#include <scriptedlogicbackend.h>

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvsvgtable.h>
#include <kvsvgwidget.h>

#include "pages/drvgrp/kvsudbsirk27xdrvgrpctrl.h"
#include "pages/drvgrp/kvsudbsirk27xdrvgrpform.h"
#include "pages/drvgrp/kvsudbsirk27xdrvgrpkinds.h"

namespace {

// Drives the page against a backend that answers from scripted values and records reads, writes
// and commands. Values travel from the script through the controller into the widgets, either by
// updateForm as a direct redraw or by sendUpdateValue as an announced one. Edits travel back and
// are judged by the recorded writes. The same script is applied before each test and data row, and
// a test then changes the values it needs. Tests that expect announced updates to redraw the page
// first show the dialog or activate the controller.
const QStringList kFdiChoices = {"no F-DI", "F-DI 0", "F-DI 1", "F-DI 2", "F-DI 3", "F-DI 4",
                                 "F-DI 5",  "F-DI 6", "F-DI 7", "F-DI 8", "F-DI 9"};

/// A module as the logic reports it: every value of the page readable, drive group 2 shown.
void scriptModule(ScriptedLogicBackend &b, bool bSetup)
{
    b.setValueOf(eValHeaderText, QStringLiteral("Rk27x 1 (master)"));
    b.setValueOf(eValSetupMode, bSetup);
    b.setValueOf(eValNumTmModule, 1);
    b.setValueOf(eValCurrDrvGrp, 2);
    for (int f = 0; f < 11; ++f) {
        // Each row selects the entry with its own number, so a box wired to the wrong row shows
        // the wrong entry. Row 4 has index 4, which is "F-DI 3", because entry 0 is "no F-DI".
        b.setValueOf(kRk27xFdiChoices.index(f), f);
        b.setValueOf(kRk27xFdiChoices.list(f), kFdiChoices);
    }
    // Counts up from the first signal number, so the eight signal values must stay consecutive and
    // in row order. Odd rows are set: rows 1, 3, 5 and 7 start checked.
    for (int s = 0; s < 8; ++s)
        b.setValueOf(eDrvValSigPowerRemoved + s, s % 2 == 1);
}

} // namespace

namespace Kinds = KvSuDbSIRk27xDrvgrpKinds;

class TstDrvgrpForm : public FormTest<KvSuDbSIRk27xDrvgrpForm>
{
    Q_OBJECT

    // The page's widgets by object name; the tables, and the labels that share a name, through
    // the table cells they stand in (row 0 holds the headings).
    template <class T>
    T *named(const QString &qsName) const
    {
        // Searches the children recursively and gives null when no child has both this name and
        // type, so a renamed widget makes the callers below dereference null.
        return m_form->findChild<T *>(qsName);
    }
    KvGfwComboBox *fdiBox(int f) const { return named<KvGfwComboBox>(QStringLiteral("m_pCboSelFdi%1").arg(f)); }
    KvGfwCheckBox *signalBox(int s) const { return named<KvGfwCheckBox>(QStringLiteral("m_pChkSelSignal%1").arg(s)); }
    QVector<KvGfwComboBox *> fdiBoxes() const
    {
        QVector<KvGfwComboBox *> boxes;
        for (int f = 0; f < KvSuDbSIRk27xDrvgrpForm::kFdiRows; ++f)
            boxes << fdiBox(f);
        return boxes;
    }
    QVector<KvGfwCheckBox *> signalBoxes() const
    {
        QVector<KvGfwCheckBox *> boxes;
        for (int s = 0; s < KvSuDbSIRk27xDrvgrpForm::kSignalRows; ++s)
            boxes << signalBox(s);
        return boxes;
    }
    KvGfwLabel *label(const QString &qsName) const { return named<KvGfwLabel>(qsName); }
    KvSvgWidget *pagePicture() const { return named<KvSvgWidget>(QStringLiteral("rk27xdrvgrp.svg")); }
    // The table is reached as the direct parent of its first box. If the boxes were put into
    // another container, the cast would give null and the lookups built on it would fail.
    KvSvgTable *fdiTable() const { return qobject_cast<KvSvgTable *>(fdiBox(0)->parentWidget()); }
    KvSvgTable *signalTable() const { return qobject_cast<KvSvgTable *>(signalBox(0)->parentWidget()); }
    KvGfwLabel *fdiHeading() const { return qobject_cast<KvGfwLabel *>(fdiTable()->item(0, 0)); }
    // Shifted by one for the heading row: function 0 is in row 1 and function 10 in row 11, in
    // column 2.
    KvGfwLabel *functionLabel(int f) const { return qobject_cast<KvGfwLabel *>(fdiTable()->item(f + 1, 2)); }
    KvGfwLabel *signalHeading() const { return label(QStringLiteral("m_pLblSigAuswahl")); }
    KvGfwLabel *signalLabel(int s) const { return qobject_cast<KvGfwLabel *>(signalTable()->item(s + 1, 0)); }

private slots:
    void init()
    {
        // The script is handed over as a callback so that the values are in place when the page
        // first reads the header and drive-group number. Setup mode is off, which is why the page
        // starts out locked.
        openPage([](ScriptedLogicBackend &b) { scriptModule(b, false); },
                 QStringLiteral("KvSuDbSIRk27xDrvgrpForm"));
        // Can be fetched only after openPage, which provides m_form. The static_cast does no
        // check, so the form has to be the one whose controller has this type.
        m_ctrl = static_cast<KvSuDbSIRk27xDrvgrpCtrl *>(m_form->GetCtrl());
    }
    void cleanup()
    {
        closePage();
        m_ctrl = nullptr;
    }

    void afterFormInitializedTextsArePlacedAndInputsLocked()
    {
        // Collects the value numbers in the order they were read, so an additional read or a
        // changed order fails the comparison as well as a missing one.
        QVector<int> read;
        for (const ScriptedLogicBackend::Read &r : m_logic->reads())
            read << r.nValType;
        // the texts step reads the header and the drive-group number, nothing else
        QCOMPARE(read, (QVector<int>{eValHeaderText, eValCurrDrvGrp}));
        QVERIFY(m_logic->writes().isEmpty());
        for (KvGfwComboBox *pCbo : fdiBoxes()) {
            // No choice list has been read at this point, so each box holds just the placeholder
            // entry.
            QCOMPARE(pCbo->count(), 1);
            QCOMPARE(pCbo->itemText(0), QStringLiteral("#"));
            QVERIFY(pCbo->isNoInput());
            QVERIFY(m_form->hasToolTip(pCbo));
        }
        for (KvGfwCheckBox *pChk : signalBoxes()) {
            QVERIFY(!pChk->isEnabled());
            QVERIFY(!m_form->hasToolTip(pChk));
        }
        // One tooltip for each of the eleven combo boxes, and none for the eight check boxes.
        QCOMPARE(m_form->toolTipCount(), 11);
        QVERIFY(m_form->isInputLocked());
        QCOMPARE(m_form->captionBarElementText(0), QStringLiteral("Rk27x: drive group 2"));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("Rk27x 1 (master)"));
        QCOMPARE(functionLabel(0)->text(), m_form->readText(QStringLiteral("RK27X_STO")));
        QCOMPARE(functionLabel(10)->text(), m_form->readText(QStringLiteral("RK27X_SLP_AUSWAHL")));
        QCOMPARE(signalLabel(0)->text(), m_form->readText(QStringLiteral("RK27X_PWR_REMOVED")));
        QCOMPARE(signalLabel(7)->text(), m_form->readText(QStringLiteral("RK27X_SLP_ACTIVE")));
        QCOMPARE(fdiHeading()->text(), m_form->readText(QStringLiteral("RK27X_FDI_SELECTION")));
        QCOMPARE(signalHeading()->text(), m_form->readText(QStringLiteral("RK27X_SIG_SELECTION")));
        // The label may hold line breaks where the stored text has spaces, and the stored text
        // carries soft hyphens (U+00AD) as break hints. Both are evened out before the comparison.
        QCOMPARE(label(QStringLiteral("m_pLblState"))->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 m_form->readText(QStringLiteral("RK27X_STATE_TABLE")).remove(QChar(0x00AD)));
        QCOMPARE(label(QStringLiteral("m_pLblInterface"))->text(), m_form->readText(QStringLiteral("RK27X_INTERFACE_TABLE")));
        // Guards the comparisons above: if readText handed back the bare key, label and
        // expectation would agree although no real text was shown.
        QVERIFY(functionLabel(0)->text() != QLatin1String("RK27X_STO"));
        QCOMPARE(m_form->getFocusWidgetOnFormActivate(), static_cast<QWidget *>(fdiBox(0)));
        QCOMPARE(m_form->property("safetyForm").toBool(), true);
        QVERIFY(!m_form->isStatusBarVisible());
    }

    void showingTheFormLoadsThePageAndHidingDeafensIt()
    {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        QCOMPARE(m_logic->commands(), QVector<int>{eLoadDrvGrp});
        // A signal's update is sent, yet a combo box is checked: row 4 has index 4, so it must
        // show "F-DI 3" once the page is loaded.
        m_logic->sendUpdateValue(eDrvValSigSosActive);
        QCOMPARE(fdiBox(4)->currentText(), QStringLiteral("F-DI 3"));
        m_form->hide();
        // Index 9 would be "F-DI 8". The box keeping "F-DI 3" proves that the announced update no
        // longer reaches the hidden page.
        m_logic->setValueOf(eDrvValFdiSls, 9);
        m_logic->sendUpdateValue(eDrvValFdiSls);
        QCOMPARE(fdiBox(4)->currentText(), QStringLiteral("F-DI 3"));
    }

    void fullRedrawShowsTheDriveGroupWithoutWritingBack()
    {
        // a logic that stores and announces every write would make any write-back visible
        m_logic->setStoreWrites(true);
        m_logic->setEchoWrites(true);
        m_logic->setValueOf(eValSetupMode, true);
        // Activates the controller without showing the window, so that the update sent next
        // redraws the page.
        m_ctrl->SetFormIsActive(true);
        m_logic->sendUpdateValue(eValCurrDrvGrp);
        for (int f = 0; f < 11; ++f) {
            // Filling a box and selecting its entry change the current index just as an operator's
            // choice does. The empty write record checked at the end shows that the redraw does
            // not pass these changes on as edits.
            QCOMPARE(fdiBox(f)->count(), kFdiChoices.size());
            QCOMPARE(fdiBox(f)->currentIndex(), f);
        }
        for (int s = 0; s < 8; ++s)
            QCOMPARE(signalBox(s)->isChecked(), s % 2 == 1);
        QVERIFY(!m_form->isInputLocked());
        QVERIFY(m_logic->writes().isEmpty());
    }

    void missingDataShowsPlaceholders()
    {
        // Draws once with complete data, so that the boxes have eleven entries and signals 1 and 3
        // are checked. Without this, the placeholders left from building the page would satisfy
        // the checks below even if the second redraw did nothing.
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_logic->refuseGet(eDrvValFdiStoList);     // list of STO
        m_logic->setValueOf(eDrvValFdiSs1List, QStringList());  // empty list of SS1
        m_logic->setValueOf(eDrvValFdiSos, 11);  // index beyond the list of SS2
        m_logic->setValueOf(eDrvValFdiSls, -1);  // negative index for SOS
        m_logic->refuseGet(eDrvValFdiSlsLimit1);     // index of SLS limit 1, whose list is readable
        m_logic->refuseGet(eDrvValSigSs1Active);
        m_logic->refuseGet(eValHeaderText);
        m_logic->refuseGet(eValCurrDrvGrp);
        m_logic->setValueOf(eDrvValSigSosActive, false);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        // Without a usable list (rows 0 and 1) or without a readable index (row 5), the box falls
        // back to the single placeholder, even though row 5 could still read its list.
        for (int f : {0, 1, 5}) {
            QCOMPARE(fdiBox(f)->count(), 1);
            QCOMPARE(fdiBox(f)->currentText(), QStringLiteral("#"));
        }
        // Here the list is readable but the index is outside 0 to 10, namely 11 in row 3 and -1 in
        // row 4. The full list stays and entry 0, "no F-DI", is selected.
        QCOMPARE(fdiBox(3)->currentIndex(), 0);
        QCOMPARE(fdiBox(4)->currentIndex(), 0);
        // Signal 1 cannot be read and signal 3 now reads false. Both end up unchecked, so an
        // unreadable signal looks the same as one that is off.
        QVERIFY(!signalBox(1)->isChecked());
        QVERIFY(!signalBox(3)->isChecked());
        QCOMPARE(m_form->captionBarElementText(0), QStringLiteral("Rk27x: drive group #"));
        QCOMPARE(m_form->captionBarElementText(1), QStringLiteral("#"));
        QVERIFY(m_logic->writes().isEmpty());
    }

    void operatorEditsWriteTheirValue_data()
    {
        QTest::addColumn<QString>("qsWidget");
        QTest::addColumn<int>("nInput");
        QTest::addColumn<int>("nNumber");
        QTest::addColumn<QString>("qsText");
        // What is written is the position in the list, not the entry's text: choosing "F-DI 2"
        // writes "3". Check boxes write "1" or "0".
        QTest::newRow("entry 3 for STO") << "m_pCboSelFdi0" << 3 << int(eDrvValFdiSto) << "3";
        QTest::newRow("entry 0 for SLS") << "m_pCboSelFdi4" << 0 << int(eDrvValFdiSls) << "0";
        QTest::newRow("entry 2 for SLP choice") << "m_pCboSelFdi10" << 2 << int(eDrvValFdiSlpChoice) << "2";
        QTest::newRow("checking power removed") << "m_pChkSelSignal0" << 1 << int(eDrvValSigPowerRemoved) << "1";
        QTest::newRow("checking SOS active") << "m_pChkSelSignal3" << 1 << int(eDrvValSigSosActive) << "1";
        QTest::newRow("unchecking SOS active") << "m_pChkSelSignal3" << 0 << int(eDrvValSigSosActive) << "0";
        QTest::newRow("unchecking SLP active") << "m_pChkSelSignal7" << 0 << int(eDrvValSigSlpActive) << "0";
    }
    void operatorEditsWriteTheirValue()
    {
        QFETCH(QString, qsWidget);
        QFETCH(int, nInput);
        QFETCH(int, nNumber);
        QFETCH(QString, qsText);
        operatorEditWrites(m_form->findChild<QWidget *>(qsWidget), QString::number(nInput), {{nNumber, qsText}});
    }

    void refusedWriteIsRedrawnFromTheLogic()
    {
        m_logic->setValueOf(eValSetupMode, true);
        m_logic->refuseAllSets();
        m_ctrl->SetFormIsActive(true);
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        fdiBox(2)->setCurrentIndex(5);
        // The attempt is recorded even though the backend refuses it, while the scripted value
        // stays at 2. That is why the update below brings the box back from 5 to 2.
        QCOMPARE(m_logic->writesTo(eDrvValFdiSs2), QStringList{"5"});
        // the logic announces the old value again
        m_logic->sendUpdateValue(eDrvValFdiSs2);
        QCOMPARE(fdiBox(2)->currentIndex(), 2);
        QString qsValue = QStringLiteral("1");
        // setData takes the value by reference and reports failure through it: a refused write
        // replaces "1" with the placeholder. The drive-group number below gets the same answer.
        m_form->setData(Kinds::kSelSignal, qsValue, 1, 2);
        QCOMPARE(qsValue, QStringLiteral("#"));
        qsValue = QStringLiteral("1");
        m_form->setData(Kinds::kDrvGrpNumber, qsValue, 0, 0);
        QCOMPARE(qsValue, QStringLiteral("#"));
    }

    void lockFollowsSetupAndDiagnosisMode_data() { lockRuleCases(); }
    void lockFollowsSetupAndDiagnosisMode()
    {
        QFETCH(bool, bSetup);
        QFETCH(bool, bDiagnosis);
        QFETCH(bool, bRefused);
        QFETCH(bool, bLocked);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_form->setProperty("DiagnosisMode", bDiagnosis);
        // Starts the focus away from the first box, so that the check further down can tell
        // whether the redraw moved it.
        fdiBox(6)->setFocus();
        // entering setup mode: the logic announces the setup mode, the page redraws whole
        m_logic->setValueOf(eValSetupMode, bSetup);
        // Refusing the read after setting the value makes the mode unreadable whatever bSetup
        // says, which is a case of its own for the lock rule.
        if (bRefused)
            m_logic->refuseGet(eValSetupMode);
        m_logic->sendUpdateValue(eValSetupMode);
        QCOMPARE(m_form->isInputLocked(), bLocked);
        for (KvGfwComboBox *pCbo : fdiBoxes())
            QCOMPARE(pCbo->isNoInput(), bLocked);
        for (KvGfwCheckBox *pChk : signalBoxes())
            QCOMPARE(pChk->isEnabled(), !bLocked);
        // An unlocked page puts the focus on the first box, ready for input. A locked page leaves
        // it where it was, on row 6.
        QCOMPARE(m_dialog->focusWidget(),
                 static_cast<QWidget *>(bLocked ? fdiBox(6) : fdiBox(0)));
        // the lock kind alone gives the same state
        m_form->updateForm(Kinds::kInputLock, 0, 0);
        QCOMPARE(m_form->isInputLocked(), bLocked);
    }

    void partialRedrawsAddressOneWidget()
    {
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        m_logic->setValueOf(eDrvValFdiSlpSelect, 7);
        m_logic->setValueOf(eDrvValSigSdiNegActive, false);
        m_logic->setValueOf(eValCurrDrvGrp, 3);
        // The arguments after the kind are the table (0 for F-DI, 1 for signals) and the row. Row
        // 9 started at index 9, so showing 7 proves that it was read again.
        m_form->updateForm(Kinds::kFdiChoice, 0, 9);
        QCOMPARE(fdiBox(9)->currentIndex(), 7);
        m_form->updateForm(Kinds::kSelSignal, 1, 6);
        QVERIFY(!signalBox(6)->isChecked());
        m_form->updateForm(Kinds::kDrvGrpNumber, 0, 0);
        QCOMPARE(m_form->captionBarElementText(0), QStringLiteral("Rk27x: drive group 3"));
        // rows outside the tables and the wrong table read nothing
        m_logic->clearRecords();
        // Valid rows are 0 to 10 in table 0 and 0 to 7 in table 1, so 11, -1 and 8 fall just
        // outside. The tooltip kind is included because it too must manage without reading from
        // the logic.
        m_form->updateForm(Kinds::kFdiChoice, 0, 11);
        m_form->updateForm(Kinds::kFdiChoice, 0, -1);
        m_form->updateForm(Kinds::kFdiChoice, 1, 3);
        m_form->updateForm(Kinds::kSelSignal, 1, 8);
        m_form->updateForm(Kinds::kSelSignal, 0, 2);
        m_form->updateForm(Kinds::kChkToolTip, 0, 0);
        QVERIFY(m_logic->reads().isEmpty());
    }

    void steppingDriveGroupsRedrawsFromTheUpdates_data()
    {
        QTest::addColumn<QString>("qsFunction");
        QTest::addColumn<int>("nCommand");
        QTest::addColumn<int>("nGroup");
        QTest::newRow("next") << "DrvGrpNext" << int(eNextDrvGrp) << 3;
        QTest::newRow("previous") << "DrvGrpPrev" << int(ePrevDrvGrp) << 1;
    }
    void steppingDriveGroupsRedrawsFromTheUpdates()
    {
        QFETCH(QString, qsFunction);
        QFETCH(int, nCommand);
        QFETCH(int, nGroup);
        m_logic->setCommandHandler([](ScriptedLogicBackend &b, enComTypeEnum eCom) {
            // Other commands must be let through untouched: the step below is +1 for next and -1
            // for anything else, so loading the drive group would otherwise count as a step back.
            if (eCom != eNextDrvGrp && eCom != ePrevDrvGrp)
                return;
            b.setValueOf(eValCurrDrvGrp, b.valueOf(eValCurrDrvGrp).toInt() + (eCom == eNextDrvGrp ? 1 : -1));
            // Changes a second value but announces only the drive-group number. The STO box can
            // reach index 9, "F-DI 8", only if that one update redraws more than the caption.
            b.setValueOf(eDrvValFdiSto, 9);
            b.sendUpdateValue(eValCurrDrvGrp);
        });
        m_ctrl->SetFormIsActive(true);
        // Drops whatever the activation recorded, so that the command list holds the softkey's
        // command alone.
        m_logic->clearRecords();
        bool bHandled = false;
        m_form->onFunction(qsFunction, QString(), bHandled);
        QVERIFY(bHandled);
        QCOMPARE(m_logic->commands(), QVector<int>{nCommand});
        QCOMPARE(m_form->captionBarElementText(0),
                 QStringLiteral("Rk27x: drive group %1").arg(nGroup));
        QCOMPARE(fdiBox(0)->currentText(), QStringLiteral("F-DI 8"));
    }

    void sharedSoftkeysGoToTheBaseForm()
    {
        bool bHandled = false;
        m_form->onFunction(QStringLiteral("Save"), QString(), bHandled);
        QVERIFY(bHandled);
        bHandled = false;
        m_form->onFunction(QStringLiteral("Copy"), QString(), bHandled);
        QCOMPARE(m_logic->commands(), (QVector<int>{eSaveAll, eCopyAll}));
        // a press already handled is not passed on
        bHandled = true;
        m_form->onFunction(QStringLiteral("Confirm"), QString(), bHandled);
        QCOMPARE(m_logic->commands(), (QVector<int>{eSaveAll, eCopyAll}));
    }

    void helpAndLanguage()
    {
        QString qsDoc, qsAnchor = QStringLiteral("a");
        bool bHandled = false;
        m_form->onHelp(qsDoc, qsAnchor, bHandled);
        QVERIFY(bHandled);
        QCOMPARE(qsDoc, QStringLiteral("hmi_safety/ibn_rk27x_si_config_drives.html"));

        // Overwritten on purpose, so that the label can match the translated text only if the
        // language change sets it again.
        signalLabel(4)->setText(QStringLiteral("old"));
        m_dialog->setLanguage(QStringLiteral("deu"));
        QCOMPARE(m_logic->writesTo(eValLanguage), QStringList{"deu"});
        QCOMPARE(signalLabel(4)->text(), m_form->readText(QStringLiteral("RK27X_SLS_ACTIVE")));
        // The German title must have its placeholder filled with the current drive group, not just
        // be loaded as a raw text with "%1" in it.
        QVERIFY(m_form->captionBarElementText(0).endsWith(QLatin1String(" 2")));
        QVERIFY(!m_form->captionBarElementText(0).contains(QLatin1String("%1")));
        // a whole redraw after the change keeps the title in the new language, and so back
        const auto title = [this] {
            return m_form->readText(QStringLiteral("RK27X_DRVGRP_TITLE")).arg(QStringLiteral("2"), 0, QLatin1Char(' '));
        };
        // title() reads the text in the language selected at the time of the call, so the German
        // result has to be kept before switching back. The last check makes sure that the two
        // languages really differ.
        const QString qsGerman = title();
        m_form->updateForm(0, 0, 0);
        QCOMPARE(m_form->captionBarElementText(0), qsGerman);
        m_dialog->setLanguage(QStringLiteral("eng"));
        m_form->updateForm(0, 0, 0);
        QCOMPARE(m_form->captionBarElementText(0), title());
        QVERIFY(title() != qsGerman);
    }

    void tooNarrowComboShowsItsTextAsTooltip()
    {
        m_logic->setValueOf(eValSetupMode, true);
        const QString qsLong = QStringLiteral("F-DI 9 with a very long description that no box can show");
        m_logic->setValueOf(eDrvValFdiStoList, QStringList{"no F-DI", qsLong});
        m_logic->setValueOf(eDrvValFdiSto, 1);
        // Whether an entry fits depends on the box's real width, so the window is shown before the
        // page is redrawn.
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        KvGfwComboBox *pNarrow = fdiBox(0);
        KvGfwComboBox *pWide = fdiBox(1);
        QCOMPARE(m_form->toolTipText(pNarrow), qsLong);
        // Box 1 also has index 1, but its entry "F-DI 0" is short enough to fit, so its tooltip is
        // not replaced by the entry text.
        QVERIFY(m_form->toolTipText(pWide) != QStringLiteral("F-DI 0"));

        m_form->slotGotFocus(pNarrow);
        QCOMPARE(m_form->lastToolTip().widget.data(), static_cast<QWidget *>(pNarrow));
        QVERIFY(m_form->lastToolTip().shown);
        QCOMPARE(m_form->lastToolTip().text, qsLong);
        // Highlighting entry 0, the short "no F-DI", hides the tooltip again: the highlighted
        // entry decides, not the selected one.
        m_form->slotCboIdxHighlighted(0, pNarrow);
        QVERIFY(!m_form->lastToolTip().shown);
        // a check box is not a combo of the page
        m_form->slotGotFocus(signalBox(0));
        QCOMPARE(m_form->lastToolTip().widget.data(), static_cast<QWidget *>(pNarrow));
    }

    void tablesSitOnTheirMarkers()
    {
        showInSetupMode();
        // F-DI table from p1 to p3 and from the top markers down to p2; signal table from p4 to lab3
        QRectF fdi = pictureRect(fdiTable());
        QRectF sig = pictureRect(signalTable());
        // Positions are in picture units, with a tolerance of less than 2 for rounding to whole
        // pixels. The F-DI table ends at 320 and the signal table starts at 350.6, so the two
        // cannot touch.
        QVERIFY2(qAbs(fdi.left() - 20) < 2 && qAbs(fdi.right() - 320) < 2, qPrintable(describe(fdi)));
        QVERIFY2(qAbs(fdi.top() - 60) < 2 && qAbs(fdi.bottom() - 418) < 2, qPrintable(describe(fdi)));
        QVERIFY2(qAbs(sig.left() - 350.6) < 2 && qAbs(sig.right() - 570.6) < 2, qPrintable(describe(sig)));
        QVERIFY2(qAbs(sig.top() - 60) < 2 && qAbs(sig.bottom() - 418) < 2, qPrintable(describe(sig)));
        const QRectF iface = pictureRect(label(QStringLiteral("m_pLblInterface")));
        QVERIFY2(qAbs(iface.left() - 185) < 2 && qAbs(iface.right() - 416) < 2, qPrintable(describe(iface)));
        QVERIFY(!fdi.intersects(sig));
        // the rows do not overlap one another
        for (int f = 0; f + 1 < 11; ++f)
            QVERIFY(fdiBox(f)->geometry().bottom() < fdiBox(f + 1)->geometry().top());
        for (int s = 0; s + 1 < 8; ++s)
            QVERIFY(signalBox(s)->geometry().bottom() < signalBox(s + 1)->geometry().top());
    }

    void destructionLeavesTheControllerAlive()
    {
        QVERIFY(KvSuDbSIRk27xBaseCtrl::logic());
        m_ctrl->SetFormIsActive(true);
        // Destroys the dialog while the controller is active. The controller must survive this and
        // drop its form pointer, otherwise the update sent at the end would run into a deleted
        // form.
        m_dialog.reset();
        QVERIFY(KvSuDbSIRk27xBaseCtrl::logic());
        QVERIFY(!m_ctrl->GetForm());
        // no longer connected: an update reaches nobody
        m_logic->sendUpdateValue(eValSetupMode);
    }

    void stateHeadingFitsInSetupMode_data()
    {
        QTest::addColumn<QString>("qsLanguage");
        QTest::newRow("English") << "eng";
        QTest::newRow("German") << "deu";
    }
    void stateHeadingFitsInSetupMode()
    {
        QFETCH(QString, qsLanguage);
        showInSetupMode();
        m_dialog->setLanguage(qsLanguage);
        // the picture places the heading anew when its new text asks for it: a posted layout request
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // the state heading stays inside the picture, each of its words on a line of its own width
        KvGfwLabel *pState = label(QStringLiteral("m_pLblState"));
        QVERIFY(pictureRect(pState).right() <= 641);
        for (const QString &rqsLine : pState->text().split(QLatin1Char('\n')))
            QVERIFY2(pState->fontMetrics().horizontalAdvance(rqsLine) <= pState->width(), qPrintable(rqsLine));
        // nothing is cut: a long word breaks at its soft hyphen instead
        QString qsShown = pState->text();
        // Hyphenated breaks have to go first: "-\n" joins the two halves of a word, while a plain
        // "\n" stands for a space. In the other order, "ta-\nble" would become "ta- ble" instead
        // of "table".
        qsShown.replace(QLatin1String("-\n"), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
        QCOMPARE(qsShown, m_form->readText(QStringLiteral("RK27X_STATE_TABLE")).remove(QChar(0x00AD)));
        QVERIFY(pState->sizeHint().height() <= pState->height());
        m_dialog->setLanguage(QStringLiteral("eng"));
    }

private:
    void showInSetupMode()
    {
        // The mode has to be set before the redraw, which reads it to decide on the lock. Pending
        // events are processed last, so that callers measure the settled layout.
        m_logic->setValueOf(eValSetupMode, true);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        m_form->updateForm(Kinds::kWholePage, 0, 0);
        QVERIFY(!m_form->isInputLocked());
        QCoreApplication::processEvents();
    }

    QRectF pictureRect(QWidget *pWidget) const
    {
        const QRect r(pWidget->mapTo(pagePicture(), QPoint(0, 0)), pWidget->size());
        // Maps both corners from pixels to picture units, so the result can be compared with
        // marker positions at any window size. The far corner is x plus width because
        // QRect::right() would be one pixel short.
        return QRectF(pagePicture()->mapToSvg(QPointF(r.topLeft())),
                      pagePicture()->mapToSvg(QPointF(r.x() + r.width(), r.y() + r.height())));
    }

    static QString describe(const QRectF &r)
    {
        return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
    }

    // Not owned here. It is valid between init and cleanup, and still after the dialog has been
    // destroyed.
    KvSuDbSIRk27xDrvgrpCtrl *m_ctrl = nullptr;
};

// Creates the application object that widgets need. The generated moc source is included after it
// because the test class is declared in a source file, not a header.
QTEST_MAIN(TstDrvgrpForm)
#include "tst_drvgrpform.moc"
