// The picture toolkit on a small fixture picture: marker look-up through
// transforms, placement in picture units, re-fitting on resize, terminal strips,
// tables and containers.
#include <QtTest>
#include <QFontInfo>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "kvsvgdocument.h"
#include "kvsvgtable.h"
#include "kvsvgterminal.h"
#include "kvsvgterminalhaeder.h"
#include "kvsvgwidget.h"

namespace {

// KV_SOURCE_DIR has to be a string literal supplied by the build, since it is joined to the rest
// of the path at compile time.
const char kFixturePath[] = KV_SOURCE_DIR "/tests/svg/fixture.svg";

// A widget whose size hint the test controls.
class HintWidget : public QWidget
{
public:
    explicit HintWidget(const QSize &hint, QWidget *parent = nullptr)
        : QWidget(parent), m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }

private:
    // Fixed for the widget's life, so the expected rectangles can be worked out by hand without
    // depending on fonts or style.
    QSize m_hint;
};

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // A short write counts as failure. The file is closed when f goes out of scope, so its
    // contents are on disk for the next reader once this returns.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace

// Each test builds its own widgets and shares just the folder, the fixture path and the fixture
// bytes set up by initTestCase. A slot ending in _data supplies the rows for the slot of the same
// name, which reads them with QFETCH; column names and types must match in both.
class TstSvgWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void markerThroughTransforms_data();
    void markerThroughTransforms();
    void unknownIdLeavesPointUntouched();
    void failedLoadShowsNothing();
    void placement_data();
    void placement();
    void keepsAspectOrStretches();
    void layoutGivesTheHeightOfTheViewBox_data();
    void layoutGivesTheHeightOfTheViewBox();
    void stretchedEdgesFollowResize();
    void pictureChildWithOneSideKeepsAspect();
    void followsSizeHintChange();
    void placedWidgetThatSizesItselfIsPutBack_data();
    void placedWidgetThatSizesItselfIsPutBack();
    void sharesOneDocumentPerPath();
    void paintsThePictureOncePerSize_data();
    void paintsThePictureOncePerSize();
    void changedFileIsParsedAgain();
    void laterSizeDrawsThePictureAsRead();
    void terminalShowsLinesInOrder();
    void terminalHeaderAtBottom();
    void terminalShowsEveryChange_data();
    void terminalShowsEveryChange();
    void tablePlacesItemsWithSpans();
    void tableSharesUnsetColumns();
    void containersHoldWidgetsInOrder();

private:
    // Removed with its contents when the test object is destroyed; changed variants of the fixture
    // are written here, away from the source tree.
    QTemporaryDir m_dir;
    QString m_fixture;
    // The unmodified bytes, from which tests make altered files and which serve as the reference
    // for what a document read.
    QByteArray m_fixtureData;
};

// Copies the fixture into the temporary folder. A failure here makes QtTest skip the test
// functions, which would have no picture to work on.
void TstSvgWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile source(QString::fromLatin1(kFixturePath));
    QVERIFY(source.open(QIODevice::ReadOnly));
    m_fixtureData = source.readAll();
    m_fixture = m_dir.filePath(QStringLiteral("fixture.svg"));
    QVERIFY(writeFile(m_fixture, m_fixtureData));
}

void TstSvgWidget::markerThroughTransforms_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("start");
    // Expected positions are in the picture's own units, after the transforms of the element and
    // its groups have been applied.
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("plain circle centre") << "c1" << true << QPointF(20, 30);
    QTest::newRow("circle ignores the flag") << "c1" << false << QPointF(20, 30);
    // The start is the first point of the line as drawn, not its left end: here it has the larger
    // x, 150 against 50.
    QTest::newRow("line drawn right to left: start") << "l1" << true << QPointF(150, 10);
    QTest::newRow("line drawn right to left: end") << "l1" << false << QPointF(50, 10);
    QTest::newRow("own transform inside scaled and moved groups") << "c2" << true << QPointF(22, 32);
    QTest::newRow("line in scaled group: start") << "l2" << true << QPointF(10, 20);
    QTest::newRow("line in scaled group, unit on x2: end") << "l2" << false << QPointF(30, 20);
    QTest::newRow("rotation about a point") << "c3" << true << QPointF(100, 60);
    QTest::newRow("transform list applies right to left: start") << "l3" << true << QPointF(15, -5);
    QTest::newRow("exponent numbers: end") << "l3" << false << QPointF(25, -10);
    QTest::newRow("ellipse centre") << "e1" << true << QPointF(180, 80);
}

void TstSvgWidget::markerThroughTransforms()
{
    QFETCH(QString, id);
    QFETCH(bool, start);
    QFETCH(QPointF, expected);

    KvSvgWidget w(nullptr, m_fixture);
    QPointF p;
    QVERIFY(w.getSvgPosFromId(id, p, start));
    // An absolute tolerance absorbs the rounding of chained transforms and still works for
    // coordinates near zero; the message prints the position found.
    QVERIFY2(qAbs(p.x() - expected.x()) < 1e-9 && qAbs(p.y() - expected.y()) < 1e-9,
             qPrintable(QStringLiteral("got %1, %2").arg(p.x()).arg(p.y())));
}

void TstSvgWidget::unknownIdLeavesPointUntouched()
{
    KvSvgWidget w(nullptr, m_fixture);
    for (const char *id : {"nothere", "r1", ""}) {
        // Start values that no default would produce, so that a function resetting the point to 0,
        // 0 on failure is noticed.
        QPointF p(-7, -9);
        QVERIFY2(!w.getSvgPosFromId(QString::fromLatin1(id), p), id);
        QCOMPARE(p, QPointF(-7, -9));
        QPoint q(3, 4);
        QVERIFY(!w.getSvgPosFromId(QString::fromLatin1(id), q, false));
        QCOMPARE(q, QPoint(3, 4));
    }
    // The integer overload has to succeed as well, and its flag selects the end of the line as in
    // the floating point one.
    QPoint rounded;
    QVERIFY(w.getSvgPosFromId(QStringLiteral("l1"), rounded, false));
    QCOMPARE(rounded, QPoint(50, 10));
}

void TstSvgWidget::failedLoadShowsNothing()
{
    KvSvgWidget w(nullptr, m_fixture);
    QVERIFY(w.document());
    // A failed load also drops the picture shown before: document and path are both empty
    // afterwards, instead of still describing the old file.
    QVERIFY(!w.load(m_dir.filePath(QStringLiteral("missing.svg"))));
    QVERIFY(!w.document());
    QVERIFY(w.path().isEmpty());
    // a resource folder is no picture
    QVERIFY(!w.load(QStringLiteral(":/kvgfw/images")));
    QVERIFY(!w.document());
    QPointF p(1, 1);
    // Without a document a known id fails like an unknown one and leaves the point alone.
    QVERIFY(!w.getSvgPosFromId(QStringLiteral("c1"), p));
    QCOMPARE(p, QPointF(1, 1));
    // An earlier failure does not stop the same widget from loading again.
    QVERIFY(w.load(m_fixture));
    QCOMPARE(w.path(), m_fixture);
}

void TstSvgWidget::placement_data()
{
    // ax and ay are percentages of the placed widget's own size, measured from its top-left corner
    // to the point that lies on the marker. So left = x * scale - ax / 100 * width, and top
    // likewise. A width or height of 0 means the size hint, in pixels; other sizes are in picture
    // units and scale.
    QTest::addColumn<double>("ax");
    QTest::addColumn<double>("ay");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QRect>("atSize1");
    QTest::addColumn<QRect>("atSize2");

    // the widget's size hint is 40 x 20 pixels, the anchor is (100, 50)
    QTest::newRow("50, 50 centres on the marker") << 50.0 << 50.0 << 0.0 << 0.0
        << QRect(80, 40, 40, 20) << QRect(180, 90, 40, 20);
    QTest::newRow("0, 0 puts the top-left corner there") << 0.0 << 0.0 << 0.0 << 0.0
        << QRect(100, 50, 40, 20) << QRect(200, 100, 40, 20);
    QTest::newRow("100, 100 puts the bottom-right corner there") << 100.0 << 100.0 << 0.0 << 0.0
        << QRect(60, 30, 40, 20) << QRect(160, 80, 40, 20);
    // Values outside 0 to 100 move the widget clear of the marker: left = 100 + 0.1 * 40 = 104 and
    // top = 50 - 1.2 * 20 = 26. At double size the marker is at 200, 100 and the same pixel
    // offsets give 204, 76.
    QTest::newRow("-10, 120 moves right of and above the marker") << -10.0 << 120.0 << 0.0 << 0.0
        << QRect(104, 26, 40, 20) << QRect(204, 76, 40, 20);
    QTest::newRow("50, 160 sits above the marker") << 50.0 << 160.0 << 0.0 << 0.0
        << QRect(80, 18, 40, 20) << QRect(180, 68, 40, 20);
    QTest::newRow("0, -60 sits below the marker") << 0.0 << -60.0 << 0.0 << 0.0
        << QRect(100, 62, 40, 20) << QRect(200, 112, 40, 20);
    // At scale 2 the size becomes 120 x 60, so half of it is taken off the marker: 200 - 60 = 140
    // and 100 - 30 = 70.
    QTest::newRow("size in picture units scales") << 50.0 << 50.0 << 60.0 << 30.0
        << QRect(70, 35, 60, 30) << QRect(140, 70, 120, 60);
    // Each side is decided separately: the width scales from 60 to 120 while the height stays at
    // the hint's 20 pixels.
    QTest::newRow("only the width given") << 0.0 << 50.0 << 60.0 << 0.0
        << QRect(100, 40, 60, 20) << QRect(200, 90, 120, 20);
}

void TstSvgWidget::placement()
{
    QFETCH(double, ax);
    QFETCH(double, ay);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRect, atSize1);
    QFETCH(QRect, atSize2);

    KvSvgWidget picture(nullptr, m_fixture);
    // Same size as the view box, so one picture unit is one pixel for the first comparison.
    picture.resize(200, 100);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    auto *child = new HintWidget(QSize(40, 20), &picture);
    picture.addWidgetToPos(child, QPointF(100, 50), ax, ay, width, height);
    QCOMPARE(child->geometry(), atSize1);

    picture.resize(400, 200);
    // The window system may apply the resize later, hence the wait. The child is then compared
    // without waiting, as it has to be in place by the time the picture has its new size.
    QTRY_COMPARE(picture.size(), QSize(400, 200));
    QCOMPARE(child->geometry(), atSize2);
}

void TstSvgWidget::keepsAspectOrStretches()
{
    KvSvgWidget picture(nullptr, m_fixture);
    picture.resize(400, 100);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    auto *child = new HintWidget(QSize(10, 10), &picture);
    // The anchor is the picture's bottom-right corner, where a wrong scale or offset shows most.
    picture.addWidgetToPos(child, QPointF(200, 100), 0, 0, 0, 0);

    // 200 x 100 picture in 400 x 100: stretched to the whole widget
    QVERIFY(!picture.isScaleProportional());
    // The scales differ per axis, 400 / 200 = 2 across and 100 / 100 = 1 down, so the corner lands
    // at 400, 100 and the widget point 200, 50 maps back to 100, 50.
    QCOMPARE(picture.pictureRect(), QRectF(0, 0, 400, 100));
    QCOMPARE(child->pos(), QPoint(400, 100));
    QCOMPARE(picture.mapToSvg(QPointF(200, 50)), QPointF(100, 50));

    // keeping its aspect: drawn 200 wide, centred, and the child follows
    picture.setScaleProportional(&picture, true);
    // The smaller scale, 1, now holds for both axes and the spare 200 pixels are split, giving an
    // offset of 100. The corner moves to 100 + 200 = 300, while the widget's centre still maps to
    // the picture's centre.
    QCOMPARE(picture.pictureRect(), QRectF(100, 0, 200, 100));
    QCOMPARE(child->pos(), QPoint(300, 100));
    QCOMPARE(picture.mapToSvg(QPointF(200, 50)), QPointF(100, 50));
}

void TstSvgWidget::layoutGivesTheHeightOfTheViewBox_data()
{
    QTest::addColumn<bool>("bHeightForWidth");
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nHeight");
    // the fixture's view box is 200 x 100
    QTest::newRow("300 wide: 150 high") << true << 300 << 150;
    // 501 * 100 / 200 is 250.5, which has to round up to 251.
    QTest::newRow("501 wide: rounded") << true << 501 << 251;
    QTest::newRow("off: its size hint") << false << 300 << 100;
}

void TstSvgWidget::layoutGivesTheHeightOfTheViewBox()
{
    QFETCH(bool, bHeightForWidth);
    QFETCH(int, nWidth);
    QFETCH(int, nHeight);
    QWidget box;
    auto *layout = new QVBoxLayout(&box);
    // Without margins the picture gets the full width of the box, so the rows can state exact
    // numbers.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new KvSvgWidget(&box, m_fixture);
    picture->setHeightForWidthFromViewBox(bHeightForWidth);
    layout->addWidget(picture);
    // The stretch takes the surplus of the 400 pixel high box; otherwise the picture would be
    // given it and its height would say nothing about its own wish.
    layout->addStretch(1);
    box.resize(nWidth, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(picture->hasHeightForWidth(), bHeightForWidth);
    QCOMPARE(picture->size(), QSize(nWidth, nHeight));
}

void TstSvgWidget::stretchedEdgesFollowResize()
{
    KvSvgWidget picture(nullptr, m_fixture);
    picture.resize(200, 100);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    auto *band = new HintWidget(QSize(5, 5), &picture);
    picture.addWidgetToPos(band, QPointF(20, 10), 0, 0, 0, 0);
    // The value is the position of the right edge in picture units, not a width: 180 - 20 = 160
    // wide, and below it 60 - 10 = 50 high.
    picture.setWidthToPos(band, 180);
    picture.setHeigthToPos(band, 60);
    QCOMPARE(band->geometry(), QRect(20, 10, 160, 50));

    picture.resize(400, 200);
    // At scale 2 both edges move with the picture: left 40, right 360, hence 320 wide.
    QTRY_COMPARE(band->geometry(), QRect(40, 20, 320, 100));

    // the left edge stays where the anchor put it, even when anchored right
    auto *box = new HintWidget(QSize(30, 10), &picture);
    picture.addWidgetToPos(box, QPointF(100, 50), 100, 0, 0, 0);
    // Anchored by its right side the box starts at 200 - 30 = 170. The new right edge is 150 * 2 =
    // 300, so the width is 130 and the left edge does not shift, although ax is still 100.
    picture.setWidthToPos(box, 150);
    QCOMPARE(box->geometry(), QRect(170, 100, 130, 10));
}

void TstSvgWidget::pictureChildWithOneSideKeepsAspect()
{
    KvSvgWidget picture(nullptr, m_fixture);
    picture.resize(400, 200);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    auto *led = new KvSvgWidget(&picture, m_fixture);
    // The first argument names the widget to change, so a picture can set this on a child picture
    // as well as on itself.
    picture.setScaleProportional(led, true);
    QVERIFY(led->isScaleProportional());
    picture.addWidgetToPos(led, QPointF(100, 50), 50, 50, 0, 18);
    // 18 units high at scale 2, width from the 2:1 picture
    QCOMPARE(led->geometry(), QRect(164, 82, 72, 36));

    // in a stretched parent the height follows the vertical scale, the width still the aspect
    picture.resize(200, 200);
    // The scales are now 1 across and 2 down. The height stays 18 * 2 = 36 and the width 72 from
    // the aspect; the anchor is at 100, 100, which gives left 100 - 36 = 64 and top 100 - 18 = 82.
    QTRY_COMPARE(led->geometry(), QRect(64, 82, 72, 36));
}

void TstSvgWidget::followsSizeHintChange()
{
    KvSvgWidget picture(nullptr, m_fixture);
    picture.resize(200, 100);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));

    auto *label = new QLabel(QStringLiteral("a"), &picture);
    picture.addWidgetToPos(label, QPointF(100, 50), 50, 50, 0, 0);
    // Text widths depend on the font in use, so the test compares widths with each other and with
    // the size hint, not with fixed numbers.
    const int narrow = label->width();
    label->setText(QStringLiteral("a much longer text than before"));
    // The changed hint reaches the picture through the event loop, so the new geometry has to be
    // waited for.
    QTRY_VERIFY(label->width() > narrow);
    QCOMPARE(label->width(), label->sizeHint().width());
    // QRect::center() works in whole pixels: a label 40 wide centred on 100 covers 80 to 119 and
    // reports 99.
    QVERIFY(qAbs(label->geometry().center().x() - 100) <= 1);

    // the same through a container: its layout grows, the container is re-fitted
    auto *caption = new QLabel(QStringLiteral("b"));
    QWidget *box = picture.getVBoxContainer(QList<QWidget *>{caption, new QLabel(QStringLiteral("c"))});
    picture.addWidgetToPos(box, QPointF(0, 0), 0, 0, 0, 0);
    const int before = box->width();
    caption->setText(QStringLiteral("a caption that needs more room"));
    // The container's width includes what its layout adds, so growth is all that is checked.
    QTRY_VERIFY(box->width() > before);
}

// A combo box adjusting to its contents resizes itself on its own timer; on a picture
// or in a table cell its geometry stays the container's, at once and whatever the timing.
void TstSvgWidget::placedWidgetThatSizesItselfIsPutBack_data()
{
    QTest::addColumn<bool>("inTable");
    QTest::newRow("placed on a picture") << false;
    QTest::newRow("in a table cell") << true;
}

void TstSvgWidget::placedWidgetThatSizesItselfIsPutBack()
{
    QFETCH(bool, inTable);
    KvSvgWidget picture(nullptr, m_fixture);
    picture.resize(400, 200);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));

    auto *combo = new QComboBox(&picture);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->addItem(QStringLiteral("#"));
    if (inTable) {
        KvSvgTable *table = picture.getSvgTable(2, 2);
        // The table covers the whole picture at scale 2, which is 400 pixels. Its two columns have
        // no length set and share them equally, so the cell is 200 wide, the same as the 100 units
        // of the other branch.
        picture.addWidgetToPos(table, QPointF(0, 0), 0, 0, 200, 100);
        table->setItem(0, 1, combo);
    } else {
        picture.addWidgetToPos(combo, QPointF(100, 50), 0, 0, 100, 0);
    }
    combo->show();
    const QRect placed = combo->geometry();
    QCOMPARE(placed.width(), 200);

    // No events are processed between a change and its check: the geometry has to be put back
    // within the call itself, not at the next turn of the event loop.
    combo->adjustSize();
    QCOMPARE(combo->geometry(), placed);
    combo->addItem(QStringLiteral("an entry far wider than the box it is placed in"));
    combo->adjustSize();
    QCOMPARE(combo->geometry(), placed);
    // A bare move is undone too, not just a change of size.
    combo->move(0, 0);
    QCOMPARE(combo->geometry(), placed);
}

void TstSvgWidget::sharesOneDocumentPerPath()
{
    KvSvgWidget a(nullptr, m_fixture);
    KvSvgWidget b(nullptr);
    QVERIFY(b.load(m_fixture));
    QVERIFY(a.document());
    // Compares the addresses: both widgets must hold the same document object, not two equal ones,
    // whether the path came through the constructor or through load().
    QCOMPARE(a.document().data(), b.document().data());
    QVERIFY(a.document()->renderer()->isValid());
    QCOMPARE(a.sizeHint(), QSize(200, 100));
}

// A paint copies the picture drawn once for the widget's size; it looks as the SVG drawn
// straight into the widget, stretched or kept to its aspect.
void TstSvgWidget::paintsThePictureOncePerSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("proportional");
    QTest::newRow("natural size") << QSize(200, 100) << false;
    QTest::newRow("stretched") << QSize(150, 120) << false;
    // The scale is 151 / 200 = 0.755, so the picture is 75.5 high and starts at 22.25. The edges
    // fall between pixels, where a drawing placed at rounded coordinates would differ.
    QTest::newRow("kept to its aspect, centred") << QSize(151, 120) << true;
}

void TstSvgWidget::paintsThePictureOncePerSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, proportional);
    KvSvgWidget a(nullptr, m_fixture);
    KvSvgWidget b(nullptr, m_fixture);
    for (KvSvgWidget *w : {&a, &b}) {
        w->setScaleProportional(w, proportional);
        w->resize(size);
    }
    // Window background drawing is left out of the flags, so pixels the picture does not cover
    // stay transparent and can be compared with the direct drawing.
    auto painted = [](QWidget &w) {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage first = painted(a);
    // Asked for with the size and rectangle the widget has, this gives the pixmap kept for them.
    // Its key must be the same after the second widget has painted, which shows that the drawing
    // was reused and not made again.
    const QPixmap kept = a.document()->pixmap(size, a.pictureRect(), 1.0);
    QCOMPARE(painted(b), first);
    QCOMPARE(a.document()->pixmap(size, a.pictureRect(), 1.0).cacheKey(), kept.cacheKey());

    QImage direct(size, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&direct);
        a.document()->renderer()->render(&painter, a.pictureRect());
    }
    int worst = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = direct.pixel(x, y);
            // Largest difference of a single channel over all pixels, with alpha included so that
            // missing or extra coverage counts too.
            worst = std::max({worst, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)),
                              qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    // One step per channel is allowed for rounding when the drawing is copied from a pixmap
    // instead of painted directly.
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("a channel differs by %1").arg(worst)));
    // Two empty images would also match, so at least one pixel must have been painted.
    bool drawn = false;
    for (int y = 0; !drawn && y < size.height(); ++y)
        for (int x = 0; !drawn && x < size.width(); ++x)
            drawn = qAlpha(first.pixel(x, y)) > 0;
    QVERIFY(drawn);
}

void TstSvgWidget::changedFileIsParsedAgain()
{
    const QString path = m_dir.filePath(QStringLiteral("changing.svg"));
    QVERIFY(writeFile(path, m_fixtureData));
    // Kept alive to the end, so that the old document is still in use when the file is loaded
    // again.
    KvSvgWidget before(nullptr, path);
    QVERIFY(before.document());

    QByteArray moved(m_fixtureData);
    // The trailing space makes the new text one byte longer, so the file differs in size as well
    // as content even if both writes carry the same time stamp.
    moved.replace("cx=\"20\" cy=\"30\"", "cx=\"21\" cy=\"31\" ");
    QVERIFY(writeFile(path, moved));
    KvSvgWidget after(nullptr, path);
    QVERIFY(after.document());
    QVERIFY(after.document() != before.document());
    QPointF p;
    QVERIFY(after.getSvgPosFromId(QStringLiteral("c1"), p));
    QCOMPARE(p, QPointF(21, 31));
    // The widget loaded earlier goes on with the document it has; the new file does not change
    // positions under it.
    QVERIFY(before.getSvgPosFromId(QStringLiteral("c1"), p));
    QCOMPARE(p, QPointF(20, 30));
}

// A document keeps no parsed picture after its first drawing: a later size is drawn from the
// bytes it read, so a widget never shows another file's picture at a new size.
void TstSvgWidget::laterSizeDrawsThePictureAsRead()
{
    const QString path = m_dir.filePath(QStringLiteral("recoloured.svg"));
    QVERIFY(writeFile(path, m_fixtureData));
    KvSvgWidget w(nullptr, path);
    QSharedPointer<KvSvgDocument> doc = w.document();
    QVERIFY(doc);
    const QSize first(200, 100);
    // The first drawing, after which a later size can no longer rely on the parsed picture.
    QVERIFY(!doc->pixmap(first, QRectF(QPointF(), first), 1.0).isNull());

    QByteArray recoloured(m_fixtureData);
    // Overwrites the file at the document's path, so reading it again would bring in red where the
    // original is grey.
    recoloured.replace("#eeeeee", "#ff0000");
    QVERIFY(writeFile(path, recoloured));
    // Differs from the first size, so the pixmap made before cannot serve and a new drawing is
    // needed.
    const QSize later(120, 60);
    const QImage drawn = doc->pixmap(later, QRectF(QPointF(), later), 1.0).toImage();

    QImage expected(later, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        // The reference comes from the original bytes in memory and does not touch the changed
        // file.
        QSvgRenderer asRead(m_fixtureData);
        QPainter painter(&expected);
        asRead.render(&painter, QRectF(QPointF(), later));
    }
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    // At scale 0.6 this pixel lies near 167, 67 in the picture. Its grey shows directly that the
    // replaced colour is not used, and that the spot is painted at all.
    QCOMPARE(QColor(drawn.pixel(100, 40)), QColor(0xee, 0xee, 0xee));
}

void TstSvgWidget::terminalShowsLinesInOrder()
{
    KvSvgWidget picture(nullptr, m_fixture);
    // The picture is not shown in this test; a hidden widget takes its new size at once, so no
    // waiting is needed.
    picture.resize(200, 100);
    KvSvgTerminal *strip = picture.getSvgTerminal(2, 0);
    QCOMPARE(strip->parentWidget(), &picture);
    strip->haeder()->clip(QStringLiteral("X522"));
    strip->haeder()->digitIO(QStringLiteral("DI"));
    // The clip numbers are deliberately out of sequence, 7 following 2, so a strip that sorted its
    // lines would fail.
    const QList<QPair<QString, QString>> lines = {
        {"1", "4"}, {"2", "5+"}, {"7", "5-"}, {"3", "6"}, {"4", "7+"},
        {"8", "7-"}, {"5", "8-"}, {"6", "9+"}, {"9", "9-"}};
    for (const auto &l : lines)
        strip->addClipIO(l.first, l.second);
    picture.addWidgetToPos(strip, QPointF(10, 0), 0, 0, 0, 100);
    // The right edge goes to 80 units, leaving 80 - 10 = 70 for the width at scale 1.
    picture.setWidthToPos(strip, 80);
    QCOMPARE(strip->geometry(), QRect(10, 0, 70, 100));

    QCOMPARE(strip->clipCount(), lines.size());
    QCOMPARE(strip->haeder()->clipText(), QStringLiteral("X522"));
    QCOMPARE(strip->haeder()->digitIOText(), QStringLiteral("DI"));
    QCOMPARE(strip->haeder()->geometry().top(), 0);
    // Starting from the header's bottom puts the first line below the header; after that each line
    // must begin lower than the one before.
    int lastTop = strip->haeder()->geometry().bottom();
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(strip->clipText(i), lines[i].first);
        QCOMPARE(strip->digitIOText(i), lines[i].second);
        const QRect r = strip->lineRect(i);
        QVERIFY2(r.top() > lastTop, qPrintable(QString::number(i)));
        // Nine lines and the header share 100 pixels, about 10 each when divided evenly, so 9
        // leaves room for rounding.
        QVERIFY(r.height() >= 9);
        lastTop = r.top();
    }
    QVERIFY(strip->lineRect(lines.size() - 1).bottom() <= strip->height());
    // An index one past the last line gives a null rectangle.
    QVERIFY(strip->lineRect(lines.size()).isNull());

    strip->digitIO(6, QStringLiteral("8"));
    // A text for a line that does not exist is dropped and adds no line, as the count below
    // confirms.
    strip->clip(99, QStringLiteral("ignored"));
    QCOMPARE(strip->digitIOText(6), QStringLiteral("8"));
    QCOMPARE(strip->clipCount(), lines.size());
}

void TstSvgWidget::terminalHeaderAtBottom()
{
    KvSvgWidget picture(nullptr, m_fixture);
    picture.resize(200, 100);
    KvSvgTerminal *strip = picture.getSvgTerminal(1, 1);
    QCOMPARE(strip->wiringSide(), 1);
    strip->addClipIO(QStringLiteral("1"), QStringLiteral("DI 20"));
    strip->addClipIO(QStringLiteral("2"), QStringLiteral("DO 0+"));
    picture.addWidgetToPos(strip, QPointF(0, 0), 0, 0, 90, 90);
    QCOMPARE(strip->lineRect(0).top(), 0);
    QVERIFY(strip->haeder()->geometry().top() >= strip->lineRect(1).bottom());
    // QRect::bottom() is the last row inside the rectangle, so 89 is the lower edge of a strip 90
    // pixels high.
    QCOMPARE(strip->haeder()->geometry().bottom(), 89);
}

// The strip keeps its drawing between paints: every change of a text, a line, its size, font or
// colours shows at once, as on a strip drawn afresh with the same content.
void TstSvgWidget::terminalShowsEveryChange_data()
{
    // The number selects a case in two switches of the test, one in build and one for the strip
    // already drawn; both must make the same change for a number.
    QTest::addColumn<int>("change");
    QTest::newRow("a signal text") << 0;
    QTest::newRow("a clip number") << 1;
    QTest::newRow("a line added") << 2;
    QTest::newRow("its size") << 3;
    QTest::newRow("its font") << 4;
    QTest::newRow("its text colour") << 5;
}

void TstSvgWidget::terminalShowsEveryChange()
{
    QFETCH(int, change);
    // Builds a strip with two lines and applies the numbered change before anything is drawn; -1
    // leaves the base content.
    auto build = [](QWidget *parent, int nChange) {
        auto *strip = new KvSvgTerminal(parent, 2, 0);
        strip->setGeometry(0, 0, 120, 90);
        strip->addClipIO(QStringLiteral("1"), QStringLiteral("DI 0"));
        strip->addClipIO(QStringLiteral("2"), QStringLiteral("DI 1"));
        if (nChange < 0)
            return strip;
        switch (nChange) {
        case 0: strip->digitIO(1, QStringLiteral("DI 7 and more")); break;
        case 1: strip->clip(0, QStringLiteral("129")); break;
        case 2: strip->addClipIO(QStringLiteral("3"), QStringLiteral("DI 2")); break;
        case 3: strip->resize(140, 80); break;
        case 4: {
            QFont f = strip->font();
            // A font set in points reports a pixel size of -1, so the real size is taken from
            // QFontInfo before 4 is added.
            f.setPixelSize(QFontInfo(f).pixelSize() + 4);
            strip->setFont(f);
            break;
        }
        default: {
            QPalette pal = strip->palette();
            pal.setColor(QPalette::WindowText, Qt::red);
            strip->setPalette(pal);
            break;
        }
        }
        return strip;
    };
    QWidget window;
    window.resize(300, 100);
    KvSvgTerminal *strip = build(&window, -1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Grabbing and asking for the hint make the strip draw and measure itself, so whatever it
    // keeps between paints exists before the change is made.
    const QImage before = strip->grab().toImage();
    const QSize hintBefore = strip->sizeHint();
    // the change made on the strip that has drawn and measured already ...
    QWidget other;
    other.resize(300, 100);
    KvSvgTerminal *fresh = build(&other, change);
    switch (change) {
    case 0: strip->digitIO(1, QStringLiteral("DI 7 and more")); break;
    case 1: strip->clip(0, QStringLiteral("129")); break;
    case 2: strip->addClipIO(QStringLiteral("3"), QStringLiteral("DI 2")); break;
    case 3: strip->resize(140, 80); break;
    default:
        // Serves both the font and the colour row: the fresh strip carries the change, and the
        // other property is the same on both strips.
        strip->setFont(fresh->font());
        strip->setPalette(fresh->palette());
        break;
    }
    // ... shows what a strip drawn for the first time with that content shows, and asks for the
    // room it asks for
    const QImage after = strip->grab().toImage();
    // Guards the comparison that follows: a change that altered nothing visible would prove
    // nothing about the kept drawing.
    QVERIFY(after != before);
    QCOMPARE(after, fresh->grab().toImage());
    QCOMPARE(strip->sizeHint(), fresh->sizeHint());
    // Resizing and recolouring do not alter the room the content needs; the other changes must
    // alter the hint.
    if (change != 3 && change != 5)
        QVERIFY(strip->sizeHint() != hintBefore);
}

void TstSvgWidget::tablePlacesItemsWithSpans()
{
    KvSvgWidget picture(nullptr, m_fixture);
    picture.resize(400, 200);
    KvSvgTable *table = picture.getSvgTable(12, 3);
    QCOMPARE(table->parentWidget(), &picture);
    // Column lengths are percentages of the table's width. At 300 pixels they give 150, 30 and
    // 120, and the 12 rows share 360 pixels at 30 each.
    table->setColLength(0, 50);
    table->setColLength(1, 10);
    table->setColLength(2, 40);
    auto *head = new QLabel(QStringLiteral("#"));
    auto *combo = new QWidget;
    auto *symbol = new QLabel;
    symbol->setFixedSize(18, 18);
    auto *tall = new QWidget;
    table->setItem(0, 0, head);
    table->setItem(1, 1, combo);
    table->setItem(0, 2, tall, 12, 1);
    // Rows 10 to 14 are asked for, but the table ends at row 11, so the item gets 2 rows: top 300,
    // height 60.
    table->setItem(10, 0, symbol, 5, 1); // span cut at the last row
    // The valid rows are 0 to 11. The widget has the table as its parent from the start, so it is
    // destroyed with it even though no cell takes it.
    table->setItem(12, 0, new QWidget(table)); // outside: ignored
    // 150 x 180 picture units at scale 2
    picture.addWidgetToPos(table, QPointF(75, 10), 50, 0, 150, 180);
    QCOMPARE(table->geometry(), QRect(0, 20, 300, 360));

    QCOMPARE(head->parentWidget(), table);
    QCOMPARE(head->geometry(), QRect(0, 0, 150, 30));
    QCOMPARE(combo->geometry(), QRect(150, 30, 30, 30));
    QCOMPARE(tall->geometry(), QRect(180, 0, 120, 360));
    QCOMPARE(symbol->size(), QSize(18, 18));
    // A widget of fixed size is not stretched to its cells but centred in them.
    QCOMPARE(symbol->geometry().center(), QRect(0, 300, 150, 60).center());
    // A cell covered by a span reports the spanning item, not just the cell where the item was
    // set; an empty cell gives null.
    QCOMPARE(table->item(11, 0), symbol);
    QCOMPARE(table->item(7, 2), tall);
    QVERIFY(!table->item(5, 1));

    // cells follow the picture
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    picture.resize(200, 100);
    // Back at scale 1 the table halves, and the last column starts at 60 percent of 150, which is
    // 90.
    QTRY_COMPARE(table->geometry(), QRect(0, 10, 150, 180));
    QCOMPARE(tall->geometry(), QRect(90, 0, 60, 180));
}

void TstSvgWidget::tableSharesUnsetColumns()
{
    KvSvgTable table(nullptr, 1, 3);
    table.setColLength(0, 70);
    table.resize(200, 20);
    // The set column takes 70 percent of 200 = 140; the remaining 60 pixels are divided between
    // the two columns without a length, 30 each.
    QCOMPARE(table.cellRect(0, 0), QRect(0, 0, 140, 20));
    QCOMPARE(table.cellRect(0, 1), QRect(140, 0, 30, 20));
    QCOMPARE(table.cellRect(0, 2), QRect(170, 0, 30, 20));
    // The span of 5 columns is cut at the last one, leaving 30 + 30 = 60.
    QCOMPARE(table.cellRect(0, 1, 1, 5), QRect(140, 0, 60, 20));
}

void TstSvgWidget::containersHoldWidgetsInOrder()
{
    KvSvgWidget picture(nullptr, m_fixture);
    // Created without a parent: the container adopts its widgets, as the parent check below shows,
    // and they are destroyed with it.
    auto *edit = new HintWidget(QSize(50, 20));
    auto *unit = new HintWidget(QSize(20, 20));
    // The null entry is skipped and takes no spacing either, so the row is 50 + 4 + 20 = 74 wide.
    QWidget *row = picture.getHBoxContainer(QList<QWidget *>{edit, nullptr, unit}, 4);
    QCOMPARE(row->parentWidget(), &picture);
    QCOMPARE(edit->parentWidget(), row);
    auto *caption = new HintWidget(QSize(30, 15));
    // A container can go into another one, which takes it over from the picture. The column is as
    // wide as its widest entry, 74, and 15 + 20 = 35 high, so no spacing is added by default.
    QWidget *column = picture.getVBoxContainer(QList<QWidget *>{caption, row});
    QCOMPARE(row->parentWidget(), column);
    QCOMPARE(column->sizeHint(), QSize(74, 35));

    picture.resize(200, 100);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    picture.addWidgetToPos(column, QPointF(6, 75), 0, 50, 0, 0);
    // With ay at 50 the top is 75 - 17.5 = 57.5, rounded to 58.
    QCOMPARE(column->geometry(), QRect(6, 58, 74, 35));
    QVERIFY(edit->geometry().right() < unit->geometry().left());
    // Strictly less holds even without a gap, because bottom() is the last row inside: the caption
    // ends at 14 and the row starts at 15.
    QVERIFY(caption->geometry().bottom() < row->geometry().top());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TstSvgWidget)
#include "tst_svgwidget.moc"
