// The pictures are compiled into the plug-in library and must appear in the
// resource tree exactly while the library is loaded.
#include <QtTest>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <dlfcn.h>

namespace {

const char *const kPluginPath = KV_BUILD_DIR "/lib/libkvsudbsirk27xforms.so";

struct Picture
{
    const char *path;
    QSizeF size;
    bool compressed;
};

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

class TstSvgResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pathResolves_data();
    void pathResolves();
    void ledColours_data();
    void ledColours();
    void unloadRemovesEveryPath();

private:
    void *m_handle = nullptr;
};

void TstSvgResources::initTestCase()
{
    for (const Picture &p : pictures())
        QVERIFY2(!QFile::exists(QString::fromLatin1(p.path)), p.path);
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
    QCOMPARE(img.pixelColor(100, 185), disc);
    QCOMPARE(qAlpha(img.pixel(2, 2)), 0);

    bool inkFound = false;
    for (int y = 40; y < 160 && !inkFound; ++y)
        for (int x = 40; x < 160 && !inkFound; ++x)
            inkFound = digit.isValid() && img.pixelColor(x, y) == digit;
    QCOMPARE(inkFound, digit.isValid());
}

void TstSvgResources::unloadRemovesEveryPath()
{
    QVERIFY(m_handle);
    QCOMPARE(dlclose(m_handle), 0);
    m_handle = nullptr;
    for (const Picture &p : pictures())
        QVERIFY2(!QFile::exists(QString::fromLatin1(p.path)), p.path);
}

QTEST_MAIN(TstSvgResources)
#include "tst_svgresources.moc"
