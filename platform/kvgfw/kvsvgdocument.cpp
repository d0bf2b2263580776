/*
 * Loads SVG pictures from files or Qt resources, renders them to pixmaps and answers where marked
 * shapes lie. load() hands out one shared document per path string and reads the source again when
 * its stamp has changed. On loading, Qt's SVG renderer and an XML pass of its own both take the
 * same bytes; the second records the positions that markerPos() returns. The bytes stay in the
 * document so that the renderer can be dropped after drawing and rebuilt on demand. pixmap() and
 * renderer() share that renderer, and a call to renderer() ends the dropping.
 */
#include "kvsvgdocument.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTransform>
#include <QVector>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Identifies the bytes behind a path without reading them: resource data do
// not move while registered, files are judged by size and modification time.
struct SourceStamp
{
    // Set for resources only; a file leaves it null and is told apart by size and modification
    // time.
    const void *data = nullptr;
    qint64 size = -1;
    // Milliseconds since the epoch for a file; stays 0 for a resource.
    qint64 modified = 0;
    bool exists = false;

    bool operator==(const SourceStamp &o) const
    {
        return exists == o.exists && data == o.data && size == o.size && modified == o.modified;
    }
};

bool isResourcePath(const QString &path)
{
    return path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"));
}

// A path with nothing loadable behind it gives the default stamp with exists false, so it never
// equals the stamp of a cached document.
SourceStamp stampOf(const QString &path)
{
    SourceStamp s;
    if (isResourcePath(path)) {
        // a resource file has data (an empty one too), a resource folder none
        const QResource res(path.startsWith(QLatin1String("qrc:")) ? path.mid(3) : path);
        if (res.isValid() && res.data()) {
            s.exists = true;
            s.data = res.data();
            s.size = res.size();
        }
    } else {
        const QFileInfo fi(path);
        if (fi.isFile()) {
            s.exists = true;
            s.size = fi.size();
            s.modified = fi.lastModified().toMSecsSinceEpoch();
        }
    }
    return s;
}

// Holds a strong reference: the document outlives its last user until the entry is replaced,
// erased or cleared.
struct CacheEntry
{
    QSharedPointer<KvSvgDocument> document;
    SourceStamp stamp;
};

QHash<QString, CacheEntry> &cache()
{
    static QHash<QString, CacheEntry> entries;
    return entries;
}

// Numbers of an SVG attribute or transform argument list: separated by blanks
// or commas, a sign or a second dot may also start the next number ("10-5").
QVector<double> parseNumbers(const QStringRef &text)
{
    QVector<double> out;
    const QString s = text.toString();
    int i = 0;
    const int n = s.size();
    while (i < n) {
        while (i < n && (s[i].isSpace() || s[i] == QLatin1Char(',')))
            ++i;
        if (i >= n)
            break;
        // From here j runs to the end of one number while i stays at its start. "10-5" stops at
        // the minus and gives 10, then -5; ".5.5" stops at the second dot and gives 0.5 twice.
        int j = i;
        if (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))
            ++j;
        bool dot = false;
        while (j < n && (s[j].isDigit() || (!dot && s[j] == QLatin1Char('.')))) {
            dot = dot || s[j] == QLatin1Char('.');
            ++j;
        }
        if (j < n && (s[j] == QLatin1Char('e') || s[j] == QLatin1Char('E'))) {
            // An "e" belongs to the number only when a digit follows, after an optional sign:
            // "1e-3" is read whole, while "2em" ends after the 2.
            int k = j + 1;
            if (k < n && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-')))
                ++k;
            if (k < n && s[k].isDigit()) {
                j = k;
                while (j < n && s[j].isDigit())
                    ++j;
            }
        }
        bool ok = false;
        const double v = s.midRef(i, j - i).toDouble(&ok);
        // Text that is no number leaves an empty piece, which fails to convert. Stopping here
        // keeps the numbers read so far and also ends the loop, since i would not advance.
        if (!ok)
            break;
        out.append(v);
        i = j;
    }
    return out;
}

// A length attribute in user units: the leading number, units such as "px"
// ignored; missing or unreadable means 0 as for SVG's default.
double lengthAttr(const QXmlStreamAttributes &attrs, const QString &name)
{
    const QStringRef v = attrs.value(name);
    if (v.isEmpty())
        return 0.0;
    const QVector<double> nums = parseNumbers(v);
    return nums.isEmpty() ? 0.0 : nums.first();
}

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// The SVG "transform" attribute as a QTransform (row-vector convention:
// p * T). In "A B" B acts first, so each further item is applied before the
// ones already read.
QTransform parseTransform(const QStringRef &text)
{
    QTransform result;
    const QString s = text.toString();
    int pos = 0;
    while (pos < s.size()) {
        const int open = s.indexOf(QLatin1Char('('), pos);
        const int close = open < 0 ? -1 : s.indexOf(QLatin1Char(')'), open);
        if (open < 0 || close < 0)
            break;
        QString name = s.mid(pos, open - pos).trimmed();
        // Items may be separated by a comma, which then stands in front of the next item's name.
        if (name.startsWith(QLatin1Char(',')))
            name = name.mid(1).trimmed();
        const QVector<double> a = parseNumbers(s.midRef(open + 1, close - open - 1));
        // Stays the identity for an unknown name or a wrong number of arguments, so such an item
        // changes nothing.
        QTransform item;
        if (name == QLatin1String("matrix") && a.size() == 6) {
            item = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]);
        } else if (name == QLatin1String("translate") && !a.isEmpty()) {
            item = QTransform::fromTranslate(a[0], a.size() > 1 ? a[1] : 0.0);
        } else if (name == QLatin1String("scale") && !a.isEmpty()) {
            item = QTransform::fromScale(a[0], a.size() > 1 ? a[1] : a[0]);
        } else if (name == QLatin1String("rotate") && !a.isEmpty()) {
            const double r = a[0] * kDegToRad;
            const QTransform rot(std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0);
            // Rotation about a point: move the centre to the origin, turn, move back. With
            // "rotate(90 10 10)" the point (20,10) becomes (10,0), then (0,10), then (10,20).
            if (a.size() >= 3)
                item = QTransform::fromTranslate(-a[1], -a[2]) * rot
                       * QTransform::fromTranslate(a[1], a[2]);
            else
                item = rot;
        } else if (name == QLatin1String("skewX") && !a.isEmpty()) {
            item = QTransform(1, 0, std::tan(a[0] * kDegToRad), 1, 0, 0);
        } else if (name == QLatin1String("skewY") && !a.isEmpty()) {
            item = QTransform(1, std::tan(a[0] * kDegToRad), 0, 1, 0, 0);
        }
        // For "translate(10) scale(2)" the scale ends up on the left and acts first: x = 1 becomes
        // 2, then 12.
        result = item * result;
        pos = close + 1;
    }
    return result;
}

} // namespace

// Returns null for an empty path, a missing source or content that fails to load. Failures are not
// cached, so the next call tries again.
QSharedPointer<KvSvgDocument> KvSvgDocument::load(const QString &path)
{
    if (path.isEmpty())
        return {};
    // Taken before the bytes are read: if the file changes in between, the stored stamp is the
    // older one and the next call sees the difference.
    const SourceStamp stamp = stampOf(path);
    auto &entries = cache();
    auto it = entries.find(path);
    if (it != entries.end()) {
        if (it->stamp == stamp)
            return it->document;
        // Drops only the cache's reference; holders of the old document keep using it unchanged.
        entries.erase(it);
    }
    if (!stamp.exists)
        return {};

    // Turns "qrc:/a.svg" into ":/a.svg", the form QFile opens.
    QFile file(path.startsWith(QLatin1String("qrc:")) ? path.mid(3) : path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();

    QSharedPointer<KvSvgDocument> doc(new KvSvgDocument);
    doc->m_path = path;
    doc->m_renderer.reset(new QSvgRenderer);
    if (!doc->m_renderer->load(data) || !doc->parse(data))
        return {};
    doc->m_source = data;
    doc->m_viewBox = doc->m_renderer->viewBoxF();
    doc->m_defaultSize = doc->m_renderer->defaultSize();
    entries.insert(path, CacheEntry{doc, stamp});
    return doc;
}

void KvSvgDocument::clearCache()
{
    // Documents still held elsewhere stay valid, but a later load() of the same path creates a
    // separate one.
    cache().clear();
}

KvSvgDocument::~KvSvgDocument() = default;

// Keeps the latest renderings with the most recently used first. A hit needs the same size, target
// rectangle and pixel ratio.
QPixmap KvSvgDocument::pixmap(const QSize &size, const QRectF &target, qreal dpr) const
{
    for (int i = 0; i < m_rendered.size(); ++i) {
        const Rendered &r = m_rendered.at(i);
        if (r.size == size && r.target == target && qFuzzyCompare(r.dpr, dpr)) {
            if (i > 0)
                m_rendered.move(i, 0);
            return m_rendered.first().pixmap;
        }
    }
    Rendered r;
    r.size = size;
    r.target = target;
    r.dpr = dpr;
    // The size is in logical units: 100x50 at ratio 2 allocates 200x100 pixels. With the ratio set
    // before painting, the target rectangle is in logical units too.
    r.pixmap = QPixmap(size * dpr);
    r.pixmap.setDevicePixelRatio(dpr);
    r.pixmap.fill(Qt::transparent);
    // An empty size has nothing to paint on; its null pixmap is remembered like any other result.
    if (!size.isEmpty()) {
        if (!m_renderer)
            m_renderer.reset(new QSvgRenderer(m_source));
        QPainter painter(&r.pixmap);
        m_renderer->render(&painter, target);
        painter.end();
        // The parsed tree is released after each drawing unless renderer() has handed out a
        // pointer to it.
        if (!m_rendererKept)
            m_renderer.reset();
    }
    // a page shows a picture at one or two sizes at a time; a resize adds one
    const int kKept = 4;
    m_rendered.prepend(r);
    if (m_rendered.size() > kKept)
        m_rendered.resize(kKept);
    return r.pixmap;
}

// The document keeps ownership. The flag stays set for the document's life, so pixmap() does not
// delete the renderer under a caller that holds the pointer.
QSvgRenderer *KvSvgDocument::renderer() const
{
    m_rendererKept = true;
    if (!m_renderer)
        m_renderer.reset(new QSvgRenderer(m_source));
    return m_renderer.data();
}

// Leaves the point untouched and returns false for an unknown id. Circles and ellipses have their
// centre as both start and end, so the choice matters only for lines.
bool KvSvgDocument::markerPos(const QString &id, QPointF &point, bool start) const
{
    const auto it = m_markers.constFind(id);
    if (it == m_markers.constEnd())
        return false;
    point = start ? it->start : it->end;
    return true;
}

// Walks the element tree once, composing transforms from the root down, and
// keeps every circle, ellipse and line that carries an id.
bool KvSvgDocument::parse(const QByteArray &data)
{
    QXmlStreamReader xml(data);
    QVector<QTransform> stack;
    // The identity at the bottom stands for the space outside the root element, so last() has a
    // value for the root too.
    stack.append(QTransform());
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attrs = xml.attributes();
            QTransform ctm = stack.last();
            const QStringRef tr = attrs.value(QLatin1String("transform"));
            if (!tr.isEmpty())
                ctm = parseTransform(tr) * ctm;
            // Pushed for each element, with or without a transform, and before the exits below,
            // because each end tag removes one entry.
            stack.append(ctm);

            const QString id = attrs.value(QLatin1String("id")).toString();
            // When several marker shapes share an id, the first in document order wins.
            if (id.isEmpty() || m_markers.contains(id))
                break;
            const QStringRef name = xml.name();
            Marker m;
            if (name == QLatin1String("circle") || name == QLatin1String("ellipse")) {
                m.kind = MarkerKind::Circle;
                // Stored with the transforms of the element and its ancestors applied, so a marker
                // at cx 5 inside a group with "translate(10)" is kept at x = 15.
                m.start = ctm.map(QPointF(lengthAttr(attrs, QStringLiteral("cx")),
                                          lengthAttr(attrs, QStringLiteral("cy"))));
                m.end = m.start;
            } else if (name == QLatin1String("line")) {
                m.kind = MarkerKind::Line;
                m.start = ctm.map(QPointF(lengthAttr(attrs, QStringLiteral("x1")),
                                          lengthAttr(attrs, QStringLiteral("y1"))));
                m.end = ctm.map(QPointF(lengthAttr(attrs, QStringLiteral("x2")),
                                        lengthAttr(attrs, QStringLiteral("y2"))));
            } else {
                break;
            }
            m_markers.insert(id, m);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (stack.size() > 1)
                stack.removeLast();
            break;
        default:
            break;
        }
    }
    // Malformed XML makes load() reject the document, including markers found before the error.
    return !xml.hasError();
}
