// How the outputs page is built: the terminal strips and names on each picture, the object names
// the edits rely on, the scrolled panel and the latency row, and that the widgets of a terminal
// stay on their picture without covering each other in both languages.
#include <QtTest>

#include "outputsformtest.h"

#include <scriptedlogicbackend.h>

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwgroupbox.h>
#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwlineedit.h>
#include <kvgfwscrollarea.h>
#include <kvsvgterminal.h>
#include <kvsvgterminalhaeder.h>
#include <kvsvgwidget.h>

#include "pages/outputs/kvsudbsirk27xoutputsform.h"
#include "pages/outputs/kvsudbsirk27xoutputskinds.h"

#include <QScrollBar>

namespace Kinds = KvSuDbSIRk27xOutputsKinds;

// Each case starts from a page that is built but not initialised, so it can set language and size
// first and call initializeForm() afterwards. Cases that measure geometry then show the dialog and
// wait until it is exposed, because positions and visibility count only from that point. The first
// case reads names and texts from the object tree, and the others compare rectangles. Pictures,
// group boxes and widgets are addressed by a terminal index starting at 0, which also appears in
// the object names.
class TstOutputsLayout : public OutputsFormTest
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not just once per case, so no row sees the
    // language, size or field values left by another.
    void init()
    {
        // built only: each case initialises the form where it needs to
        openPage({}, QStringLiteral("KvSuDbSIRk27xOutputsForm"), Place::Dialog, Init::Later);
    }
    // Runs after a failed row too, so the page is closed even when a check returns early.
    void cleanup() { closePage(); }

    // The index is given beside the name because the one can't be counted from the other: X533
    // belongs to index 2 and X535 to index 3.
    void terminalsCarryTheirClipsNamesAndWidgets_data()
    {
        QTest::addColumn<int>("nTerminal");
        QTest::addColumn<QString>("qsName");
        QTest::newRow("X523") << 0 << "X523";
        QTest::newRow("X533") << 2 << "X533";
        QTest::newRow("X535") << 3 << "X535";
    }
    void terminalsCarryTheirClipsNamesAndWidgets()
    {
        QFETCH(int, nTerminal);
        QFETCH(QString, qsName);
        m_form->initializeForm();
        const QString t = QString::number(nTerminal);
        KvSvgWidget *pSvg = m_form->picture(nTerminal);
        QCOMPARE(pSvg->objectName(), QStringLiteral("rk27xoutputs[%1].svg").arg(t));
        QCOMPARE(pSvg->path(), QStringLiteral(":/svg/images/rk27xoutputs.svg"));
        KvSvgTerminal *pStrip = strip(nTerminal);
        // A failed QVERIFY returns from the case, so the strip is not used below when it is null.
        QVERIFY(pStrip);
        QCOMPARE(pStrip->clipCount(), 3);
        // The index is appended to a fixed prefix, so terminal 3 must show DI 23, DO 3+ and DO 3-.
        QCOMPARE(pStrip->digitIOText(0), QStringLiteral("DI 2") + t);
        QCOMPARE(pStrip->digitIOText(1), QStringLiteral("DO %1+").arg(t));
        QCOMPARE(pStrip->digitIOText(2), QStringLiteral("DO %1-").arg(t));
        QCOMPARE(pStrip->haeder()->clipText(), qsName);
        QCOMPARE(pictureLabel(nTerminal, "m_pFDo")->text(), QStringLiteral("F-DO ") + t);
        QCOMPARE(groupBox(nTerminal)->title(),
                 m_form->readText(QStringLiteral("RK27X_TERMINAL")) + QLatin1Char(' ') + qsName);
        QStringList names;
        // Two names for each of six rows, plus the test mode below, give 13 combo boxes. Row
        // numbers in the names start at 1, while the terminal suffix starts at 0.
        for (int n = 1; n <= 6; ++n)
            names << QStringLiteral("m_pCboDrvGrp%1_%2").arg(n).arg(t) << QStringLiteral("m_pCboFkt%1_%2").arg(n).arg(t);
        names << QStringLiteral("m_pCboTestmode_") + t;
        for (const QString &name : names) {
            // Searching direct children only also proves that the picture itself is the parent; a
            // combo box nested deeper would not be found.
            auto *pCbo = pSvg->findChild<KvGfwComboBox *>(name, Qt::FindDirectChildrenOnly);
            QVERIFY2(pCbo, qPrintable(name));
            QCOMPARE(pCbo->count(), 1);
            QCOMPARE(pCbo->itemText(0), QStringLiteral("#"));
        }
        QVERIFY(pSvg->findChild<KvGfwCheckBox *>(QStringLiteral("m_pCheckBox_") + t, Qt::FindDirectChildrenOnly));
        QVERIFY(pSvg->findChild<KvSvgWidget *>(QStringLiteral("m_pSvgLedBlue[%1].svg").arg(t)));
        QVERIFY(pSvg->findChild<KvSvgWidget *>(QStringLiteral("m_pSvgLedGrey[%1].svg").arg(t)));
    }

    void panelScrollsVerticallyAboveTheLatencyRow()
    {
        m_form->initializeForm();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        KvGfwScrollArea *pArea = m_form->scrollArea();
        QCOMPARE(pArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(m_form->panel()->height() >= 900);
        // A maximum above 0 means the panel is taller than the viewport, so there is something to
        // scroll.
        QVERIFY(pArea->verticalScrollBar()->maximum() > 0);
        // With the horizontal bar switched off, a wider panel would have a part that the user has
        // no bar to reach.
        QVERIFY(m_form->panel()->width() <= pArea->viewport()->width());
        const QRect latency = latencyTime()->parentWidget()->geometry();
        QVERIFY(latency.width() <= 300);
        // QRect::bottom() is top + height - 1, so a row that directly follows the scroll area
        // passes.
        QVERIFY(latency.top() >= pArea->geometry().bottom());
        QVERIFY(latency.bottom() <= m_form->height());
        for (int t = 1; t < 4; ++t)
            QVERIFY(groupBox(t)->geometry().top() >= groupBox(t - 1)->geometry().bottom());
    }

    void widgetsStayOnTheirPictureWithoutOverlap_data()
    {
        QTest::addColumn<QString>("qsLanguage");
        QTest::newRow("English") << "eng";
        QTest::newRow("German") << "deu";
    }
    void widgetsStayOnTheirPictureWithoutOverlap()
    {
        QFETCH(QString, qsLanguage);
        m_dialog->setLanguage(qsLanguage);
        m_form->initializeForm();
        // The form is given the language before it is shown, so the sizes measured below belong to
        // the texts of this row.
        m_form->onLanguageChanged(qsLanguage);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        for (int t = 0; t < 4; ++t) {
            KvSvgWidget *pSvg = m_form->picture(t);
            QList<QWidget *> placed;
            // isVisible() is true only when the parents are shown as well, so this list has to be
            // gathered after show().
            for (QWidget *pChild : pSvg->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (pChild->isVisible())
                    placed << pChild;
            QCOMPARE(placed.size(), 20); // 13 combos, check box, 3 labels, 2 LEDs, strip
            // Direct children have their geometry in the picture's own coordinates, which is why
            // it can be compared with rect() without mapping.
            for (QWidget *pWidget : placed)
                QVERIFY2(pSvg->rect().contains(pWidget->geometry()), qPrintable(pWidget->objectName()));
            // the rows of a column stand one picture row apart (the picture's pitch is a little
            // less than a combo's height in some styles, so neighbours of one column may touch)
            for (int k = 1; k < 6; ++k) {
                // Centres are compared because the boxes may touch: with one centre at y 40, the
                // next must be at 58 or lower. This also keeps the rows in order, which the
                // overlap check below does not test within a column.
                QVERIFY(drvGrp(t, k)->geometry().center().y()
                        >= drvGrp(t, k - 1)->geometry().center().y() + 18);
                QVERIFY(fkt(t, k)->geometry().center().y()
                        >= fkt(t, k - 1)->geometry().center().y() + 18);
            }
            // Marks a driver group combo as 1, a function combo as 2 and anything else as 0. Two
            // driver group combos give 1 and 1 and count as one column; a driver group beside a
            // function combo gives 1 and 2 and is still checked. The test for 0 keeps two labels
            // from passing as a column.
            auto sameColumn = [this, t](QWidget *a, QWidget *b) {
                int na = 0, nb = 0;
                for (int k = 0; k < 6; ++k) {
                    na |= (a == drvGrp(t, k)) ? 1 : (a == fkt(t, k)) ? 2 : 0;
                    nb |= (b == drvGrp(t, k)) ? 1 : (b == fkt(t, k)) ? 2 : 0;
                }
                return na != 0 && na == nb;
            };
            // the output's name sits under the read-back LED; their boxes touch at one corner,
            // where the disc is round and the name has no glyph
            auto nameAndLed = [this, t](QWidget *a, QWidget *b) {
                // Both orders are tested because either widget may come first in the list of
                // children.
                return (a == pictureLabel(t, "m_pFDo") && b == ledDi(t))
                       || (b == pictureLabel(t, "m_pFDo") && a == ledDi(t));
            };
            const QRect led = ledDi(t)->geometry();
            const QRect name = pictureLabel(t, "m_pFDo")->geometry();
            // Limits what the exemption lets through. For an LED of 20 x 20 at (100, 50) the
            // centre is at y 59, so the name must start at y 60 or lower and at x 99 or less.
            QVERIFY(name.top() > led.center().y() && name.left() < led.left());
            // Starting j after i takes each pair once and never a widget with itself. 20 widgets
            // make 190 pairs; 15 in each combo column and the name with its LED are exempt, which
            // leaves 159 to check.
            for (int i = 0; i < placed.size(); ++i)
                for (int j = i + 1; j < placed.size(); ++j)
                    if (!sameColumn(placed.at(i), placed.at(j)) && !nameAndLed(placed.at(i), placed.at(j)))
                        QVERIFY2(!placed.at(i)->geometry().intersects(placed.at(j)->geometry()),
                                 qPrintable(placed.at(i)->objectName() + " / " + placed.at(j)->objectName()));
            // The size hint is the width the text asks for, so a narrower label would cut off the
            // caption in this language.
            for (KvGfwLabel *pLabel : {pictureLabel(t, "m_pDrvGrp"), pictureLabel(t, "m_pFkt")})
                QVERIFY2(pLabel->width() >= pLabel->sizeHint().width(), qPrintable(pLabel->text()));
            QVERIFY(checkBox(t)->width() >= checkBox(t)->sizeHint().width());
        }
    }

    void picturesKeepTheirAspectAndTheLatencyShowsWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("qsLanguage");
        QTest::addColumn<int>("nRowMax"); // 300 at the normal font of 13 pixels, in proportion to a larger one
        QTest::newRow("640 x 480") << QSize(640, 480) << "eng" << 300;
        QTest::newRow("640 x 480, German") << QSize(640, 480) << "deu" << 300;
        // The limit of 485 leaves room for a font about 1.6 times the normal one.
        QTest::newRow("1024 x 768, larger font") << QSize(1024, 768) << "eng" << 485;
        QTest::newRow("1024 x 768, German") << QSize(1024, 768) << "deu" << 485;
    }
    void picturesKeepTheirAspectAndTheLatencyShowsWhole()
    {
        QFETCH(QSize, size);
        QFETCH(QString, qsLanguage);
        QFETCH(int, nRowMax);
        // Size, resolution and language are all set before initializeForm(), so the form is
        // initialised under the conditions of the row. The fixed size keeps layouts from
        // stretching or shrinking the area.
        m_dialog->formArea()->setFixedSize(size);
        m_dialog->setResolution(size);
        m_dialog->setLanguage(qsLanguage);
        m_form->initializeForm();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
        QVERIFY(m_form->panel()->height() >= 900);
        for (int t = 0; t < 4; ++t) {
            const QSize picture = m_form->picture(t)->size();
            // The cast avoids an integer division, which would give 2 here. The target is 2.75 and
            // the tolerance absorbs whole-pixel sizes: 440 x 155 gives 2.84 and passes, 440 x 154
            // gives 2.86 and fails.
            const double dAspect = double(picture.width()) / picture.height();
            QVERIFY2(qAbs(dAspect - 550.0 / 200.0) < 0.1, qPrintable(QString::number(dAspect)));
        }
        latencyTime()->setValue(QStringLiteral("2000.00"));
        const QFontMetrics fm(latencyTime()->font());
        // Measured in the field's own font, so the check follows the font size of the row. The
        // field must be wider than the bare text, as equal widths would leave nothing for its
        // frame.
        QVERIFY(latencyTime()->width() > fm.horizontalAdvance(QStringLiteral("2000.00")));
        QVERIFY(latencyCaption()->width() >= latencyCaption()->sizeHint().width());
        QVERIFY(latencyUnit()->width() >= latencyUnit()->sizeHint().width());
        // Works against the minimum widths above: the parts must show their texts whole, yet the
        // row as a whole must stay compact.
        QVERIFY2(latencyTime()->parentWidget()->width() <= nRowMax,
                 qPrintable(QString::number(latencyTime()->parentWidget()->width())));
        m_dialog->setLanguage(QStringLiteral("eng"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TstOutputsLayout)
#include "tst_outputslayout.moc"
