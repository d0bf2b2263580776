#pragma once
// What the page benchmarks share: a scripted logic, a 640 x 480 host dialog showing the page
// alone on screen, the page initialised with its controller active and drawn once, and a plain-Qt
// copy of the shown dialog (the page and the caption bar above it) for the floors (benchfloor.h),
// whose writes go to the page and the caption; afterwards the dialog goes first and then
// the controller, which some forms leave alive (formpage.h).
//
// Each page benchmark times, against its floor in the same run:
//   redraw  the whole-page redraw with nothing changed, with the event processing that follows;
//           floor: the plain-Qt writes of the same values on the copy (Qt drops unchanged ones);
//   edit    an operator's choice in one combo box: its write, the logic's announcement, the
//           redraw it causes, layout and paint; floor: the same choice on the copy's combo box;
//   and where the page has one, the road of one LED change; floor: the copy's picture in its place
//           swaps to the other pixmap (each rendered once at its size).
// Every measured widget is on screen (inside the scroll area's view), so both sides really paint.
#include "benchfloor.h"

#include <formpage.h>
#include <scriptedlogicbackend.h>

#include <kvsvgwidget.h>

#include <kvgfwhmidialog.h>

#include <QHash>
#include <QScopedPointer>
#include <QString>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <utility>

template <class Form>
class BenchPage
{
public:
    void open(std::function<void(ScriptedLogicBackend &)> script, const QString &rqsName)
    {
        m_page.openPage(std::move(script), rqsName);
        form = m_page.m_form;
        logic = m_page.m_logic;
        // the stand-in's record of every read would grow by every redraw of thousands of rounds
        logic->setRecordReads(false);
        form->GetCtrl()->SetFormIsActive(true);
        form->updateForm(0, 0, 0);
        m_page.m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_page.m_dialog.data()))
            qWarning("the page's window was not exposed: nothing is painted");
        Bench::settle();
        mirror.reset(new Bench::PlainMirror);
        // the whole dialog: the caption bar above the page changes with it too
        m_copy.reset(mirror->copyShown(m_page.m_dialog.data()));
        mirror->writeOnly({form, m_page.m_dialog->template findChild<KvGfwCaptionBar *>()});
        if (!QTest::qWaitForWindowExposed(m_copy.data()))
            qWarning("the floor's window was not exposed: nothing is painted");
        mirror->snapshot();
    }

    /// The picture on the page whose image @p op changes, null when none changes.
    KvSvgWidget *changedPicture(const std::function<void()> &op) const
    {
        QHash<KvSvgWidget *, QString> before;
        for (KvSvgWidget *w : form->template findChildren<KvSvgWidget *>())
            before.insert(w, w->path());
        op();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.key()->path() != it.value())
                return it.key();
        }
        return nullptr;
    }

    void close()
    {
        m_copy.reset();
        mirror.reset();
        m_page.closePage();
        form = nullptr;
        logic = nullptr;
    }

    Form *form = nullptr;
    ScriptedLogicBackend *logic = nullptr;
    QScopedPointer<Bench::PlainMirror> mirror;

private:
    QScopedPointer<QWidget> m_copy;
    FormPage<Form> m_page;
};

namespace Bench {

/// The whole-page redraw with nothing changed, against the copy's plain writes of the same values.
template <class Page>
void redrawPair(const char *pszName, Page &rPage, int nRounds)
{
    pairs(pszName, nRounds,
          [&](int) {
              rPage.form->updateForm(0, 0, 0);
              settle();
          },
          [&](int) {
              rPage.mirror->apply();
              settle();
          });
}

/// An operator's choice in @p pCbo alternating between @p nA and @p nB, against the same choice on the copy.
template <class Page>
void editPair(const char *pszName, Page &rPage, QComboBox *pCbo, int nA, int nB, int nRounds)
{
    QComboBox *pCopy = rPage.mirror->template copyOf<QComboBox>(pCbo);
    QVERIFY(pCopy);
    QVERIFY2(!pCbo->visibleRegion().isEmpty(), "the edited box is not on screen");
    rPage.logic->setStoreWrites(true);
    rPage.logic->setEchoWrites(true);
    // A box too narrow for its choice shows it at once as a tooltip: then the floor shows it too.
    pCbo->setCurrentIndex(nB);
    settle();
    const bool bTip = QToolTip::isVisible();
    const int nWrites = rPage.logic->writes().size();
    pairs(pszName, nRounds,
          [&](int i) {
              pCbo->setCurrentIndex(i % 2 ? nA : nB);
              settle();
          },
          [&](int i) {
              pCopy->setCurrentIndex(i % 2 ? nA : nB);
              if (bTip)
                  QToolTip::showText(pCopy->mapToGlobal(QPoint(0, pCopy->height())), pCopy->currentText(), pCopy);
              settle();
          });
    // every round wrote the choice, so the whole road was taken
    QCOMPARE(rPage.logic->writes().size(), nWrites + nRounds + 1);
    QToolTip::hideText();
}

/**
 * One LED change: the logic announces value @p nValue alternating between the states @p nA and
 * @p nB. The floor is what a plain program would do: the copy's picture in the LED's place shows
 * the other of the two pictures, each rendered once at the LED's size.
 */
template <class Page>
void ledPair(const char *pszName, Page &rPage, int nValue, int nA, int nB, int nRounds)
{
    KvSvgWidget *pLed = rPage.changedPicture([&] {
        rPage.logic->setValueOf(nValue, nA);
        rPage.logic->sendUpdateValue(nValue);
    });
    QVERIFY(pLed);
    QVERIFY2(!pLed->visibleRegion().isEmpty(), "the LED is not on screen");
    const QString qsA = pLed->path();
    rPage.logic->setValueOf(nValue, nB);
    rPage.logic->sendUpdateValue(nValue);
    const QString qsB = pLed->path();
    QVERIFY(qsA != qsB);
    Bench::FloorPicture *pCopy = rPage.mirror->pictureOf(pLed);
    QVERIFY(pCopy);
    pairs(pszName, nRounds,
          [&](int i) {
              rPage.logic->setValueOf(nValue, i % 2 ? nA : nB);
              rPage.logic->sendUpdateValue(nValue);
              settle();
          },
          [&](int i) {
              pCopy->setPath(i % 2 ? qsA : qsB);
              settle();
          });
}

} // namespace Bench
