// The pictures are compiled into the plug-in library and must appear in the
// resource tree exactly while the library is loaded.
#include <QtTest>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <dlfcn.h>

#include "kvsvgdocument.h"
#include "kvsvgwidget.h"

namespace {

const char *const kPluginPath = KV_BUILD_DIR "/lib/libkvsudbsirk27xforms.so";

struct Picture
{
    const char *path;
    // Pixels for the PNG, the viewBox size for an SVG.
    QSizeF size;
    bool compressed;
};

// Serves three tests: the paths must be missing before the load, resolve while the library is
// loaded and be missing again after the unload. The path pointers are literals of the test program
// itself, so they stay valid once the library is gone.
const QVector<Picture> &pictures()
{
    static const QVector<Picture> list = {
        {":/png/images/18_gleich_groesser_1.png", {18, 18}, false},
        {":/svg/images/rk27xconf.svg", {640, 480}, false},
        {":/svg/images/confleerms.svg", {560, 150}, false},
        {":/svg/images/confbico.svg", {560, 150}, false},
        {":/svg/images/rk27xdrvgrp.svg", {640, 480}, false},
        {":/svg/images/rk27xinputs.svg", {560, 300}, true},
        {":/svg/images/rk27xinputs_wide.svg", {560, 420}, true},
        {":/svg/images/rk27xoutputs.svg", {550, 200}, true},
        {":/svg/images/schaltalgebra_not.svg", {18, 18}, false},
        {":/svg/images/grey.svg", {20, 20}, false},
        {":/svg/images/blue.svg", {20, 20}, false},
        {":/svg/images/red.svg", {20, 20}, false},
        {":/svg/images/yellow.svg", {20, 20}, false},
        {":/svg/images/grey_0.svg", {20, 20}, false},
        {":/svg/images/grey_1.svg", {20, 20}, false},
        {":/svg/images/blue_0.svg", {20, 20}, false},
        {":/svg/images/blue_1.svg", {20, 20}, false},
        {":/svg/images/red_0.svg", {20, 20}, false},
        {":/svg/images/red_1.svg", {20, 20}, false},
        {":/svg/images/yellow_0.svg", {20, 20}, false},
        {":/svg/images/yellow_1.svg", {20, 20}, false},
        {":/svg/images/led_error.svg", {20, 20}, false},
    };
    return list;
}

} // namespace

// The slots share one library handle and depend on their order: initTestCase() loads the plug-in,
// the tests in the middle read its pictures, and the last one closes it. Qt Test runs slots in the
// order of their declaration, so a new test that needs a picture must be declared before
// unloadRemovesEveryPath().
class TstSvgResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pathResolves_data();
    void pathResolves();
    void ledColours_data();
    void ledColours();
    void markers_data();
    void markers();
    void outputLedsSitOnTheirOwnWires_data();
    void outputLedsSitOnTheirOwnWires();
    void unloadRemovesEveryPath();

private:
    void *m_handle = nullptr;
};

void TstSvgResources::initTestCase()
{
    // The absence check comes first: a picture linked into the test program as well would resolve
    // without the plug-in and make the later checks meaningless.
    for (const Picture &p : pictures())
        QVERIFY2(!QFile::exists(QString::fromLatin1(p.path)), p.path);
    // RTLD_NOW makes an unresolved symbol fail the load here, where dlerror() names it, instead of
    // at a later call. The resources register themselves while the library's static initialisers
    // run, so nothing in it has to be called.
    m_handle = dlopen(kPluginPath, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(m_handle, dlerror());
}

void TstSvgResources::pathResolves_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("compressed");
    for (const Picture &p : pictures())
        QTest::newRow(p.path) << QString::fromLatin1(p.path) << p.size << p.compressed;
}

void TstSvgResources::pathResolves()
{
    QFETCH(QString, path);
    QFETCH(QSizeF, size);
    QFETCH(bool, compressed);

    QResource res(path);
    QVERIFY(res.isValid());
    QCOMPARE(res.compressionAlgorithm(),
             compressed ? QResource::ZlibCompression : QResource::NoCompression);

    if (path.endsWith(QLatin1String(".png"))) {
        const QImage img(path);
        QCOMPARE(QSizeF(img.size()), size);
        QVERIFY(img.hasAlphaChannel());
        // A transparent corner shows that transparency is really used; hasAlphaChannel() only
        // tells that the image format could hold it.
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    } else {
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), size));
    }
}

void TstSvgResources::ledColours_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("disc");
    QTest::addColumn<QColor>("digit");

    // A default-constructed QColor is invalid, and ledColours() reads that as an LED without a
    // digit.
    const QColor white(Qt::white), black(Qt::black), none;
    QTest::newRow("grey") << "grey" << QColor("#999999") << none;
    QTest::newRow("blue") << "blue" << QColor("#284BDE") << none;
    QTest::newRow("red") << "red" << QColor("#FF0000") << none;
    QTest::newRow("yellow") << "yellow" << QColor("#FFFF00") << none;
    QTest::newRow("grey_0") << "grey_0" << QColor("#999999") << white;
    QTest::newRow("grey_1") << "grey_1" << QColor("#999999") << white;
    QTest::newRow("blue_0") << "blue_0" << QColor("#284BDE") << white;
    QTest::newRow("blue_1") << "blue_1" << QColor("#284BDE") << white;
    QTest::newRow("red_0") << "red_0" << QColor("#FF0000") << white;
    QTest::newRow("red_1") << "red_1" << QColor("#FF0000") << white;
    QTest::newRow("yellow_0") << "yellow_0" << QColor("#FFFF00") << black;
    QTest::newRow("yellow_1") << "yellow_1" << QColor("#FFFF00") << black;
    QTest::newRow("led_error") << "led_error" << QColor("#FFFF00") << black;
}

// Rendered at 10x, the disc shows its colour near the rim and the digit (if
// any) its ink somewhere in the middle; a plain LED has no ink at all.
void TstSvgResources::ledColours()
{
    QFETCH(QString, path);
    QFETCH(QColor, disc);
    QFETCH(QColor, digit);

    QSvgRenderer renderer(QStringLiteral(":/svg/images/%1.svg").arg(path));
    QVERIFY(renderer.isValid());
    QImage img(200, 200, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        renderer.render(&p);
    }
    // In picture units this is (10, 18.5), 8.5 below the centre and so below the area searched for
    // the digit. The corner pixel at (0.2, 0.2) lies outside the disc and must stay transparent.
    QCOMPARE(img.pixelColor(100, 185), disc);
    QCOMPARE(qAlpha(img.pixel(2, 2)), 0);

    bool inkFound = false;
    // The loops cover units 4 to 16 both ways and stop at the first pixel of exactly the digit
    // colour; blended edge pixels do not match.
    for (int y = 40; y < 160 && !inkFound; ++y)
        for (int x = 40; x < 160 && !inkFound; ++x)
            inkFound = digit.isValid() && img.pixelColor(x, y) == digit;
    QCOMPARE(inkFound, digit.isValid());
}

// A row whose start and end are both null stands for a marker that must not be found, so a real
// marker at the origin could not be expected through this table.
void TstSvgResources::markers_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("isLine");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");

    // Start and end are the same point, because markers() asks for both ends of a circle too and
    // expects its centre each time.
    auto circle = [](const char *pic, const char *id, double x, double y) {
        QTest::addRow("%s %s", pic, id) << QString::fromLatin1(pic) << QString::fromLatin1(id)
                                        << false << QPointF(x, y) << QPointF(x, y);
    };
    auto line = [](const char *pic, const char *id, double x1, double y1, double x2, double y2) {
        QTest::addRow("%s %s", pic, id) << QString::fromLatin1(pic) << QString::fromLatin1(id)
                                        << true << QPointF(x1, y1) << QPointF(x2, y2);
    };

    const double sep[] = {210, 285, 365, 445};
    for (int k = 0; k < 4; ++k)
        line("rk27xconf", qPrintable(QStringLiteral("line%1").arg(k + 1)), 10, sep[k], 630, sep[k]);

    circle("confleerms", "p1", 6, 75);
    circle("confleerms", "p2", 281, 77);
    circle("confleerms", "p3", 551, 76);

    circle("confbico", "links", 1, 101);
    line("confbico", "anker", 160, 101, 376, 101);
    circle("confbico", "led", 212, 101);
    circle("confbico", "rechts", 552, 102);

    line("rk27xdrvgrp", "lab1", 185, 35, 250.87, 35);
    line("rk27xdrvgrp", "lab2", 416, 35, 521, 35);
    line("rk27xdrvgrp", "lab3", 570, 240, 640, 240);
    circle("rk27xdrvgrp", "tab1", 185, 60);
    circle("rk27xdrvgrp", "tab2", 520, 60);
    circle("rk27xdrvgrp", "p1", 20, 60);
    circle("rk27xdrvgrp", "p2", 185, 418);
    circle("rk27xdrvgrp", "p3", 320, 60);
    circle("rk27xdrvgrp", "p4", 350, 60);

    // channel n is drawn 120 units below channel n - 1
    for (const char *pic : {"rk27xinputs", "rk27xinputs_wide"}) {
        const bool wide = qstrcmp(pic, "rk27xinputs_wide") == 0;
        circle(pic, "t1", 10, 45);
        // The second terminal moves down with the extra channel of the wide picture: 285 + 120 =
        // 405.
        circle(pic, "t2", 10, wide ? 405 : 285);
        for (int n = 1; n <= (wide ? 3 : 2); ++n) {
            // For channel 3, which only the wide picture has, dy is 240, so led3 is expected at y
            // 87 + 240 = 327.
            const double dy = 120.0 * (n - 1);
            const QByteArray k = QByteArray::number(n);
            line(pic, "lbl" + k, 80, 65 + dy, 261, 65 + dy);
            line(pic, "cbo" + k, 80, 145 + dy, 200, 145 + dy);
            line(pic, "not" + k, 299, 112 + dy, 373, 112 + dy);
            circle(pic, "led" + k, 454, 87 + dy);
            circle(pic, "opto" + k, 261, 90 + dy);
        }
    }

    // Heights of the six circles and of the six lines. They differ only at index 2 (81.8 and
    // 83.14) and index 4 (124.71 and 126.05), so one table cannot serve both.
    const double y0[] = {40.24, 61.69, 81.8, 104.6, 124.71, 147.5};
    const double y1[] = {40.24, 61.69, 83.14, 104.6, 126.05, 147.5};
    for (int i = 0; i < 6; ++i) {
        // The id joins the row and a 0 or 1: i = 2 gives cb20 for this circle and cb21 for the
        // line below.
        circle("rk27xoutputs", qPrintable(QStringLiteral("cb%1").arg(i) + QLatin1Char('0')), 72.96, y0[i]);
        // drawn from the gate back to the combo: start right, end left
        line("rk27xoutputs", qPrintable(QStringLiteral("cb%1").arg(i) + QLatin1Char('1')), 305.89, y1[i], 191.38, y1[i]);
    }
    circle("rk27xoutputs", "lb_testmode", 72.96, 180.32);
    circle("rk27xoutputs", "cb_testmode", 190.4, 180.32);
    circle("rk27xoutputs", "cb_testmode1", 110, 180);
    circle("rk27xoutputs", "t1", 438.02, 56.33);
    circle("rk27xoutputs", "t2", 438.02, 160.91);
    circle("rk27xoutputs", "t3", 529.04, 56.33);
    circle("rk27xoutputs", "ld1", 401.81, 73.76);
    circle("rk27xoutputs", "ld2", 382.23, 108.62);

    // a marker the picture lacks gives no position
    QTest::newRow("rk27xinputs has no third row") << "rk27xinputs" << "lbl3" << false
                                                  << QPointF() << QPointF();
    QTest::newRow("rk27xinputs has no cbo3") << "rk27xinputs" << "cbo3" << false
                                             << QPointF() << QPointF();
}

void TstSvgResources::markers()
{
    QFETCH(QString, picture);
    QFETCH(QString, id);
    QFETCH(bool, isLine);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);

    KvSvgWidget w(nullptr, QStringLiteral(":/svg/images/%1.svg").arg(picture));
    QVERIFY(w.document());
    // No row of the table expects this point, so the check below can tell that a failed lookup
    // left its argument alone.
    const QPointF untouched(-1, -1);
    QPointF s = untouched, e = untouched;
    const bool found = w.getSvgPosFromId(id, s, true);
    // The flag selects the end: true asks for the start, false for the end. Both calls must agree
    // on whether the marker exists.
    QCOMPARE(w.getSvgPosFromId(id, e, false), found);
    if (start.isNull() && end.isNull()) {
        QVERIFY(!found);
        QCOMPARE(s, untouched);
        return;
    }
    QVERIFY(found);
    auto near = [](const QPointF &a, const QPointF &b) {
        return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
    };
    QVERIFY2(near(s, start), qPrintable(QStringLiteral("start %1, %2").arg(s.x()).arg(s.y())));
    QVERIFY2(near(e, end), qPrintable(QStringLiteral("end %1, %2").arg(e.x()).arg(e.y())));
    // Position alone cannot tell a circle from a line of no length, so the kind is checked on the
    // document.
    QCOMPARE(w.document()->markers().value(id).kind,
             isLine ? KvSvgDocument::MarkerKind::Line : KvSvgDocument::MarkerKind::Circle);
}

void TstSvgResources::outputLedsSitOnTheirOwnWires_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QColor>("ownWire");
    QTest::addColumn<QColor>("otherWire");
    // The F-DO LED (kind 47) sits at "ld2" on the output wire from the OR gate, the read-back
    // LED (kind 48) at "ld1" on the grey read-back wire from the terminal's DI clip.
    const QColor output(0x1d, 0x1d, 0x1b);
    const QColor readBack(0x6b, 0x6b, 0x6b);
    QTest::newRow("F-DO LED on the output wire") << "ld2" << output << readBack;
    QTest::newRow("read-back LED on the read-back wire") << "ld1" << readBack << output;
}

// Renders the bare picture without any LED widget on it, then searches rings around the marker for
// the colours of the two wires.
void TstSvgResources::outputLedsSitOnTheirOwnWires()
{
    QFETCH(QString, marker);
    QFETCH(QColor, ownWire);
    QFETCH(QColor, otherWire);

    const QString path = QStringLiteral(":/svg/images/rk27xoutputs.svg");
    KvSvgWidget w(nullptr, path);
    QPointF centre;
    QVERIFY(w.getSvgPosFromId(marker, centre, true));
    // Four image pixels for each picture unit, 2200 x 800 in all, so that a thin wire is less
    // likely to consist of blended edge pixels only.
    const double scale = 4;
    QSvgRenderer renderer(path);
    QImage img(QSize(550, 200) * scale, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        renderer.render(&p);
    }
    // The ring just outside the LED (radius 9 of the 18-unit LED widget): what touches the LED.
    auto touches = [&](const QColor &colour) {
        // Nine rings of 180 points each. On the outermost, neighbouring points lie about 0.42
        // units or 1.7 pixels apart, so a wire one unit wide cannot pass between them.
        for (double r = 10; r <= 12; r += 0.25)
            for (int deg = 0; deg < 360; deg += 2) {
                const double a = qDegreesToRadians(double(deg));
                const QPoint px((centre.x() + r * std::cos(a)) * scale, (centre.y() + r * std::sin(a)) * scale);
                const QColor c = img.pixelColor(px);
                // Sums the differences of the three channels. The wire colours (29, 29, 27) and
                // (107, 107, 107) are 78 + 78 + 80 = 236 apart, so a pixel in the full colour of
                // one never passes for the other, while slight blending is still accepted.
                if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 24)
                    return true;
            }
        return false;
    };
    QVERIFY(touches(ownWire));
    QVERIFY(!touches(otherWire));
}

void TstSvgResources::unloadRemovesEveryPath()
{
    QVERIFY(m_handle);
    // A result of 0 only says that the call succeeded. That the library really left the process
    // and took its resources along shows in the path checks below.
    QCOMPARE(dlclose(m_handle), 0);
    m_handle = nullptr;
    for (const Picture &p : pictures())
        QVERIFY2(!QFile::exists(QString::fromLatin1(p.path)), p.path);

    // pictures parsed while the library was loaded are not handed out any more
    KvSvgWidget led(nullptr);
    QVERIFY(!led.load(QStringLiteral(":/svg/images/grey_0.svg")));
    QVERIFY(!led.document());
}

QTEST_MAIN(TstSvgResources)
#include "tst_svgresources.moc"
