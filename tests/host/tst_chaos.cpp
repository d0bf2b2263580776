/*
 * Runs a seeded random walk over one in-process panel: each step draws an action, performs it,
 * lets the panel settle and then compares what is shown, what can be edited and what is on disk.
 * Modal screens opened on the way are answered through a callback that draws from the same
 * generator, so the order of the draws is part of the walk and a seed repeats it only while that
 * order stays as it is. The checks return an empty text or the first breach, which the test
 * reports together with the seed and the latest log lines.
 */
#include "inprocesspanel.h"

#include "kvgfwdialogform.h"
#include "kvgfwhmidialog.h"
#include "kvgfwhostmodal.h"
#include "kvgfwhostpanel.h"
#include "kvgfwscreen.h"
#include "kvgfwsoftkey.h"
#include "kvgfwsoftkeybar.h"
#include "kvgfwtextcatalog.h"
#include "kvgfwwidgetsupport.h"
#include "kvsudbsirk27xlogicenums.h"
#include "kvsudbsirk27xsimdata.h"
#include "kvsudbsirk27xsimmodule.h"
#include "kvsumddlgdev.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <random>

// The real panel on the real plug-in and the simulated modules, driven in process through
// random operator steps: softkeys and keys, combo entries, check boxes, typed values and
// random answers to every modal screen. After every step the invariants an operator relies
// on are checked. KV_CHAOS_SEED and KV_CHAOS_STEPS turn the same test into a longer soak.
class TstChaos : public QObject
{
    Q_OBJECT

private slots:
    void randomOperatorStepsKeepEveryInvariant();

private:
    // Draws from 0 to n - 1. For n == 0 it returns 0 without using up a draw, which avoids a
    // division by zero; callers then pass that 0 to value() on the empty list and get a null
    // pointer.
    quint32 next(quint32 n) { return n == 0 ? 0 : quint32(m_rng() % n); }
    QString action(KvGfwHostPanel &panel);
    QString answer(KvGfwHostModal &modal, QVariant &rResult);
    QString checkInvariants(KvGfwHostPanel &panel);

    std::mt19937 m_rng;
    // Starts empty, so a module file that already has content counts as a change after the first
    // step.
    QByteArray m_qbaSaved;  // the module file after the last step
    QString m_qsFile;
    // Counts steps after which the file's bytes differed, not presses of Save: a save that writes
    // identical bytes is not seen, and two saves within one step count once.
    int m_nSaves = 0;
    int m_nAnswers = 0;
    int m_nSetupSteps = 0;    // steps that ended in setup mode
    int m_nLockedChecks = 0;  // steps that checked a page outside setup mode
    QSet<QString> m_forms;    // pages the steps reached
};

namespace {

// Collects the widgets of one type that an operator could work with on the form. isVisibleTo()
// asks whether the widget would show if the form did, so the result does not depend on the window
// being on screen. A null form gives an empty list, which sends callers to their fallback.
template<typename T>
QList<T *> usable(QWidget *pForm)
{
    QList<T *> list;
    if (!pForm)
        return list;
    for (T *w : pForm->findChildren<T *>()) {
        if (w->isVisibleTo(pForm) && w->isEnabled() && !KvGfwWidgetSupport::isNoInput(w))
            list.append(w);
    }
    return list;
}

QString softkeyText(const KvGfwSoftkey *pKey)
{
    // The catalog can hold a line break as the two characters backslash and n. They become a real
    // newline here, because the result is compared with the text on the button.
    QString text = KvGfwTextCatalog::instance().anyText(pKey->textId().trimmed());
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text;
}

} // namespace

// Puts a result for the open modal screen into rResult and returns a description for the log.
// Every path sets a result, with the recall result as the fallback, so the screen is not left
// waiting.
QString TstChaos::answer(KvGfwHostModal &modal, QVariant &rResult)
{
    ++m_nAnswers;
    const KvGfwHostModal::Open &open = modal.current();
    // One answer in ten is a recall, whatever kind of screen is open.
    if (next(10) == 0) {
        rResult = modal.recallResult();
        return QStringLiteral("recall");
    }
    switch (open.def->modal) {
    case KvGfwHostScreenDef::YesNo:
        // Yes in three cases of four: a draw of 0 gives 0 (no), while 1, 2 and 3 give 1 (yes).
        rResult = int(next(4) != 0);
        return rResult.toInt() ? QStringLiteral("yes") : QStringLiteral("no");
    case KvGfwHostScreenDef::MessageBox:
        rResult = 1;
        return QStringLiteral("ok");
    case KvGfwHostScreenDef::ModuleSelection: {
        auto *pDev = qobject_cast<KvSuMDDlgDev *>(open.form);
        // Without entries the draw is 0 and setCurrentEntry() decides whether that is accepted; a
        // refusal, like a form of another type, ends in the recall below.
        const int nEntry = pDev ? int(next(quint32(pDev->entries().size()))) : -1;
        if (pDev && pDev->setCurrentEntry(nEntry)) {
            rResult = pDev->currentResult();
            return QStringLiteral("entry %1").arg(nEntry);
        }
        rResult = modal.recallResult();
        return QStringLiteral("recall (no entry)");
    }
    default: {
        QList<KvGfwSoftkey *> keys;
        // Other modal screens are answered with one of their enabled vertical softkeys.
        for (KvGfwSoftkey *k : open.screen->visibleSoftkeys(Qt::Vertical))
            if (k && k->isEnabled())
                keys.append(k);
        // value() returns null for an index outside the list, so a screen without enabled softkeys
        // falls through to the recall.
        KvGfwSoftkey *k = keys.value(int(next(quint32(keys.size()))));
        bool bAnswers = false;
        // Both the return value and bAnswers must be true. A softkey that gives no answer is
        // replaced by a recall, which also overwrites whatever rResult held.
        if (k && modal.resultOfFunction(k->function(), k->args(), rResult, bAnswers) && bAnswers)
            return QStringLiteral("softkey %1").arg(k->function());
        rResult = modal.recallResult();
        return QStringLiteral("recall (no softkey)");
    }
    }
}

// Performs one random step and returns its description. Each kind of step returns at once; a kind
// that finds no widget to work on drops to the plain softkey key at the end, so a step is never
// empty.
QString TstChaos::action(KvGfwHostPanel &panel)
{
    // Null once the panel has been left, so no field can be picked then.
    QWidget *pForm = panel.isLeft() ? nullptr : panel.dialog()->visibleForm();
    KvSuDbSIRk27xSimModule *pSim = KvSuDbSIRk27xSimModule::current();
    const bool bSetup = pSim && pSim->isSetupMode();
    // In setup mode the operator mostly edits; outside it he mostly moves and enters it.
    quint32 nKind = next(100);
    // The limits are cumulative and are compared with one draw from 0 to 99. In setup mode 0-2 is
    // Escape, 3-7 OK or Cancel, 8-19 a command, 20-39 a function key and 40-99 an edit. Outside it
    // 0-7 is Escape, 8-29 ChangeMode, 30-39 a command and 40-99 a function key.
    const quint32 nEscape = bSetup ? 3 : 8;
    const quint32 nLeave = bSetup ? 8 : 30;     // OK or Cancel in setup mode, else ChangeMode
    const quint32 nCommand = bSetup ? 20 : 40;  // Save, MORE, BACK, Copy, Confirm, ...
    // With 100 outside setup mode the draw is always below the limit, so the editing branches run
    // in setup mode only.
    const quint32 nKey = bSetup ? 40 : 100;
    if (nKind < nEscape) {
        panel.pressKey(Qt::Key_Escape);
        return QStringLiteral("key Escape");
    }
    if (nKind < nCommand) {
        static const char *const kLeave[] = {"OK", "Cancel"};
        static const char *const kCommands[] = {"Save", "MORE", "BACK", "Copy", "Confirm", "ActDeact", "ChangeMode"};
        // Only the chosen branch draws again. The arguments 2 and 7 must match the lengths of the
        // two arrays.
        const QString qsFunction = QLatin1String(nKind < nLeave ? (bSetup ? kLeave[next(2)] : "ChangeMode")
                                                                : kCommands[next(7)]);
        panel.pressFunction(qsFunction);
        return QStringLiteral("press %1").arg(qsFunction);
    }
    if (nKind < nKey) {
        const bool bShift = next(2);
        const int nF = 1 + int(next(8));
        // Qt numbers the function keys consecutively, so nF = 3 gives Key_F1 + 2, which is Key_F3.
        panel.pressKey(Qt::Key_F1 + nF - 1, bShift ? Qt::ShiftModifier : Qt::NoModifier);
        return QStringLiteral("key %1F%2").arg(bShift ? QStringLiteral("Shift+") : QString()).arg(nF);
    }
    // A fresh draw from 55 to 99 divides the edits: 55-79 (25 of 45) picks a combo box, 80-89 a
    // check box or similar button and 90-99 a line edit.
    nKind = 55 + next(45);
    if (nKind < 80) {
        const QList<QComboBox *> combos = usable<QComboBox>(pForm);
        if (QComboBox *c = combos.value(int(next(quint32(combos.size()))))) {
            const int nIndex = int(next(quint32(c->count())));
            c->setFocus(Qt::OtherFocusReason);
            c->setCurrentIndex(nIndex);
            return QStringLiteral("select %1 %2").arg(c->objectName()).arg(nIndex);
        }
    } else if (nKind < 90) {
        QList<QAbstractButton *> boxes;
        // Takes checkable buttons such as check boxes, but leaves out push buttons even when they
        // are checkable.
        for (QAbstractButton *b : usable<QAbstractButton>(pForm))
            if (b->isCheckable() && !qobject_cast<QPushButton *>(b))
                boxes.append(b);
        if (QAbstractButton *b = boxes.value(int(next(quint32(boxes.size()))))) {
            b->click();
            return QStringLiteral("check %1").arg(b->objectName());
        }
    } else {
        QList<QLineEdit *> edits;
        // The line edit inside an editable combo box is a child of that combo box and is left out,
        // as is a read-only field.
        for (QLineEdit *e : usable<QLineEdit>(pForm))
            if (!e->isReadOnly() && !qobject_cast<QComboBox *>(e->parentWidget()))
                edits.append(e);
        if (QLineEdit *e = edits.value(int(next(quint32(edits.size()))))) {
            // Mixes whole numbers, a decimal point, a decimal comma, an exponent, letters and an
            // empty text. The draw below must match the number of entries.
            static const char *const kTexts[] = {"12.5", "0", "-1", "99999", "abc", "3,25", "", "1e10", "20"};
            const QString qsText = QLatin1String(kTexts[next(9)]);
            e->setFocus(Qt::OtherFocusReason);
            // Selecting everything first makes insert() replace the old text. Unlike setText(),
            // insert() respects the field's validator, so the log names the text that was offered,
            // not necessarily the one the field took.
            e->selectAll();
            e->insert(qsText);
            // Return ends the entry as on a keyboard. sendEvent() delivers at once, so the field
            // has handled both events before the step returns.
            for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent ev(t, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(e, &ev);
            }
            return QStringLiteral("type %1 \"%2\"").arg(e->objectName(), qsText);
        }
    }
    const int nF = 1 + int(next(8));
    panel.pressKey(Qt::Key_F1 + nF - 1);
    return QStringLiteral("key F%1").arg(nF);
}

// Returns an empty text when everything holds, otherwise the first breach. It also updates the
// counters and the remembered file bytes, so it must run once per step and after the panel has
// settled.
QString TstChaos::checkInvariants(KvGfwHostPanel &panel)
{
    KvSuDbSIRk27xSimModule *pSim = KvSuDbSIRk27xSimModule::current();
    if (!pSim)
        return QStringLiteral("no simulated module");
    // The answer callback deals with modal screens while the step runs, so none may remain here.
    if (panel.modal()->isOpen())
        return QStringLiteral("a modal screen is still open after the step");

    // Nothing editable outside setup mode.
    QWidget *pForm = panel.isLeft() ? nullptr : panel.dialog()->visibleForm();
    if (pForm)
        m_forms.insert(pForm->objectName());
    if (pSim->isSetupMode())
        ++m_nSetupSteps;
    // Only forms whose safetyForm property is true are held to the lock; a form without that
    // property reads as false and is skipped.
    if (pForm && !pSim->isSetupMode() && pForm->property("safetyForm").toBool()) {
        ++m_nLockedChecks;
        // A single usable widget is already a breach, so the loop returns on its first element.
        for (QComboBox *c : usable<QComboBox>(pForm))
            return QStringLiteral("%1 of %2 takes input outside setup mode").arg(c->objectName(), pForm->objectName());
        for (QCheckBox *c : usable<QCheckBox>(pForm))
            return QStringLiteral("%1 of %2 takes input outside setup mode").arg(c->objectName(), pForm->objectName());
        // A line edit may stay enabled if it is read-only. Those belonging to combo boxes are
        // covered by the combo check above.
        for (QLineEdit *e : usable<QLineEdit>(pForm))
            if (!e->isReadOnly() && !qobject_cast<QComboBox *>(e->parentWidget()))
                return QStringLiteral("%1 of %2 takes text outside setup mode").arg(e->objectName(), pForm->objectName());
    }

    // The softkey bars show the shown menus' own softkeys, with their texts and states.
    KvGfwScreen *pScreen = panel.modal()->softkeyScreen();
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        KvGfwSoftkeyBar *pBar = panel.dialog()->softkeyBar(o);
        const QString qsMenu = pScreen ? pScreen->visibleMenu(o) : QString();
        // The menu's softkeys at its current level are fetched separately from the visible ones,
        // so that a key left over from another menu or level is noticed.
        const QList<KvGfwSoftkey *> own = pScreen && !qsMenu.isEmpty()
                                              ? pScreen->softkeys(qsMenu, pScreen->etcLevel(qsMenu))
                                              : QList<KvGfwSoftkey *>();
        const QList<KvGfwSoftkey *> shown = pScreen ? pScreen->visibleSoftkeys(o) : QList<KvGfwSoftkey *>();
        for (int n = 1; n <= 8; ++n) {
            // Positions past the end of the list give null. The button there must then have an
            // empty text, which catches a label that stayed behind; without a screen this applies
            // to all eight.
            KvGfwSoftkey *k = shown.value(n - 1);
            QPushButton *b = pBar ? pBar->button(n) : nullptr;
            if (!b)
                return QStringLiteral("softkey bar without button %1").arg(n);
            if (k && !own.contains(k))
                return QStringLiteral("softkey %1 (%2) is not of the shown menu %3").arg(n).arg(k->function(), qsMenu);
            const QString qsText = k ? softkeyText(k) : QString();
            if (b->text() != qsText)
                return QStringLiteral("softkey %1 shows \"%2\", its key says \"%3\"").arg(n).arg(b->text(), qsText);
            // The state is read from the button's softkeyEnabled property, not from isEnabled(). A
            // position without a softkey is checked for its text only.
            if (k && b->property("softkeyEnabled").toBool() != k->isEnabled())
                return QStringLiteral("softkey %1 (%2) shows the wrong state").arg(n).arg(k->function());
        }
    }

    // After every save: the file is sound and its checksums are the module's.
    QFile f(m_qsFile);
    // A file that cannot be opened reads as empty bytes, which is no change as long as nothing was
    // read before.
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (bytes != m_qbaSaved) {
        ++m_nSaves;
        // Remembered before the checks, so the same content is examined once.
        m_qbaSaved = bytes;
        QVector<KvSuDbSIRk27xSim::ModuleData> modules;
        QString qsWhy;
        if (!KvSuDbSIRk27xSim::fromFileBytes(bytes, modules, qsWhy))
            return QStringLiteral("the saved module file is refused: %1").arg(qsWhy);
        if (pSim->hasUnsavedEdits())
            return QStringLiteral("the file changed but the module still has unsaved edits");
        const KvSuDbSIRk27xSim::ModuleData &m = modules.value(pSim->currentModule());
        // Pairs value numbers with what the file implies: the actual checksums are recomputed from
        // the saved function and hardware bytes, the targets are taken as stored. The module's
        // live values must agree with both.
        const QVector<QPair<int, quint32>> expected{
            {eChkValMasterFktActual, KvSuDbSIRk27xSim::crc32Of(m.master.functionBytes())},
            {eChkValMasterHwActual, KvSuDbSIRk27xSim::crc32Of(m.master.hardwareBytes())},
            {eChkValSlaveFktActual, KvSuDbSIRk27xSim::crc32Of(m.slave.functionBytes())},
            {eChkValSlaveHwActual, KvSuDbSIRk27xSim::crc32Of(m.slave.hardwareBytes())},
            {eChkValMasterFktTarget, m.targets.ulMasterFkt},
            {eChkValMasterHwTarget, m.targets.ulMasterHw},
            {eChkValSlaveFktTarget, m.targets.ulSlaveFkt},
            {eChkValSlaveHwTarget, m.targets.ulSlaveHw}};
        for (const auto &e : expected) {
            QVariant v;
            // Compared as decimal text, so the integer type inside the QVariant does not matter. A
            // failed GetValue() counts as a mismatch too.
            if (!pSim->GetValue(static_cast<enValTypeEnum>(e.first), v, false) || v.toString() != QString::number(e.second))
                return QStringLiteral("value %1 reads %2, the saved file gives %3").arg(e.first).arg(v.toString()).arg(e.second);
        }
    }
    return QString();
}

void TstChaos::randomOperatorStepsKeepEveryInvariant()
{
    // The fixed default makes ordinary runs repeat the same walk.
    const quint32 nSeed = qEnvironmentVariableIsSet("KV_CHAOS_SEED") ? qEnvironmentVariable("KV_CHAOS_SEED").toUInt() : 20261223u;
    // Under AddressSanitizer with full unwinding on every allocation a step costs some 0.1 s:
    // fewer steps keep that build within seconds too; a soak sets its own count.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kDefaultSteps = 150;
#else
    constexpr int kDefaultSteps = 400;
#endif
    const int nSteps = qEnvironmentVariableIsSet("KV_CHAOS_STEPS") ? qEnvironmentVariableIntValue("KV_CHAOS_STEPS")
                                                                   : kDefaultSteps;
    m_rng.seed(nSeed);

    // Declared before the panel host, so the directory is removed only after the host has been
    // destroyed.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    m_qsFile = tmp.filePath(QStringLiteral("modules.json"));
    QString qsError;
    InProcessPanel host;
    QVERIFY2(host.build(m_qsFile, qsError), qPrintable(qsError));
    KvGfwHostPanel &panel = *host.panel;
    QStringList log;  // the last steps, for the report of a broken invariant
    // Installed before show() and start(), so a modal screen that opens during the start is
    // answered as well.
    panel.modal()->setAnswerFunction([&](KvGfwHostModal &modal, QVariant &rResult, QString &) {
        log.append(QStringLiteral("  answer %1: %2").arg(modal.current().def->name, answer(modal, rResult)));
        return true;
    });
    panel.show();
    panel.start();
    KvGfwHostPanel::settle(panel.dialog());

    for (int nStep = 1; nStep <= nSteps; ++nStep) {
        // Read before the action, which may change the page.
        const QString qsOn = panel.dialog()->visibleForm() ? panel.dialog()->visibleForm()->objectName() : QString();
        const int nAt = log.size();
        // Reserves the step's line so that it stands above its answers. The index stays valid
        // because old lines are removed only after it has been filled; removing them earlier would
        // shift it.
        log.append(QString());
        const QString qsAction = action(panel);  // answers given meanwhile follow in the log
        log[nAt] = QStringLiteral("%1: %2 on %3").arg(nStep).arg(qsAction, qsOn);
        KvGfwHostPanel::settle(panel.dialog());
        const QString qsBroken = checkInvariants(panel);
        // The limit counts answers as well as steps, so the report may cover fewer than 30 steps.
        while (log.size() > 30)
            log.removeFirst();
        // The first breach ends the test. The last two texts go into one arg() call, so a percent
        // sign inside them is not taken for a placeholder.
        QVERIFY2(qsBroken.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2: %3\nlast steps:\n%4")
                                                    .arg(nSeed).arg(nStep).arg(qsBroken, log.join('\n'))));
    }
    // The totals show how much a passing run really exercised, for example whether it reached
    // setup mode or checked locked pages.
    qInfo("seed %u: %d steps (%d in setup mode, %d checked locked), %d answers, %d saves; pages %s", nSeed, nSteps,
          m_nSetupSteps, m_nLockedChecks, m_nAnswers, m_nSaves, qPrintable(QStringList(m_forms.values()).join(' ')));
}

QTEST_MAIN(TstChaos)
#include "tst_chaos.moc"
