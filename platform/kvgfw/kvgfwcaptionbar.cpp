#include "kvgfwcaptionbar.h"

#include "kvgfwbaseform.h"

#include <QPainter>

KvGfwCaptionBar::KvGfwCaptionBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KvGfwCaptionBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

KvGfwCaptionBar::~KvGfwCaptionBar() = default;

void KvGfwCaptionBar::setForm(KvGfwBaseForm *form)
{
    // Drops the link to the previous form, whose changes would otherwise still repaint this bar.
    disconnect(m_connection);
    m_form = form;
    if (form)
        m_connection = connect(form, &KvGfwBaseForm::captionChanged, this, qOverload<>(&QWidget::update));
    update();
}

QSize KvGfwCaptionBar::sizeHint() const
{
    return QSize(640, fontMetrics().height() + 8);
}

static QRect elementRect(const KvGfwCaptionElement &e, int width, int height)
{
    // An element reaching past the bar's end ends at the bar: a right-aligned text stays readable.
    const int x = width * qBound(0, e.startPos, 100) / 100;
    // With width 640, start 50 and length 80, x is 320 and end is capped at 640, so the rectangle
    // starts at 324 and is 312 wide.
    const int end = width * qBound(0, e.startPos + e.length, 100) / 100;
    return QRect(x + 4, 0, qMax(0, end - x - 8), height);
}

QVector<QRect> KvGfwCaptionBar::layout(const QVector<KvGfwCaptionElement> &elements) const
{
    QVector<QRect> rects;
    for (const KvGfwCaptionElement &e : elements)
        rects.append(elementRect(e, width(), height()));
    // A right-aligned text too long for its element may use the room that the texts left of it
    // leave free (a short title beside a module header with its marks), so that its end, where
    // the marks stand, is not cut.
    for (int i = 0; i < elements.size(); ++i) {
        const int nNeeded = fontMetrics().horizontalAdvance(elements.at(i).text);
        if (elements.at(i).alignment != 2 || nNeeded <= rects.at(i).width())
            continue;
        // (a pixel more: the advance is rounded, the eliding measures exactly)
        int nLeft = rects.at(i).right() - nNeeded;
        for (int j = 0; j < elements.size(); ++j) {
            if (j == i || rects.at(j).left() >= rects.at(i).left())
                continue;
            const int nUsed = elements.at(j).alignment == 1
                                  ? rects.at(j).left() + qMin(fontMetrics().horizontalAdvance(elements.at(j).text),
                                                              rects.at(j).width())
                                  : rects.at(j).right() + 1;
            nLeft = qMax(nLeft, nUsed + 8);
        }
        if (nLeft < rects.at(i).left())
            rects[i].setLeft(nLeft);
    }
    return rects;
}

namespace {

bool sameElements(const QVector<KvGfwCaptionElement> &a, const QVector<KvGfwCaptionElement> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const KvGfwCaptionElement &x = a.at(i);
        const KvGfwCaptionElement &y = b.at(i);
        if (x.startPos != y.startPos || x.length != y.length || x.alignment != y.alignment || x.elide != y.elide
            || x.text != y.text)
            return false;
    }
    return true;
}

} // namespace

void KvGfwCaptionBar::fit() const
{
    // Measuring and eliding the texts costs more than drawing them, and the bar is painted again
    // for every change beneath or beside it: the last fit is kept while what it was made for holds.
    const QVector<KvGfwCaptionElement> elements = m_form->captionBarElements();
    if (m_bFitValid && m_fitSize == size() && m_fitFont == font() && sameElements(m_fitElements, elements))
        return;
    // The captions of the pages take turns with every page switch: a few earlier fits are kept.
    int nKept = -1;
    for (int i = 0; i < m_keptFits.size() && nKept < 0; ++i) {
        const KeptFit &k = m_keptFits.at(i);
        if (k.size == size() && k.font == font() && sameElements(k.elements, elements))
            nKept = i;
    }
    KeptFit found;
    if (nKept >= 0)
        found = m_keptFits.takeAt(nKept);
    if (m_bFitValid) {
        m_keptFits.prepend({m_fitElements, m_fitSize, m_fitFont, m_fitRects, m_fitTexts});
        if (m_keptFits.size() > 8)
            m_keptFits.removeLast();
    }
    if (nKept >= 0) {
        m_fitElements = found.elements;
        m_fitSize = found.size;
        m_fitFont = found.font;
        m_fitRects = found.rects;
        m_fitTexts = found.texts;
        m_bFitValid = true;
        return;
    }
    m_fitRects = layout(elements);
    m_fitTexts.clear();
    for (int i = 0; i < elements.size(); ++i) {
        const KvGfwCaptionElement &e = elements.at(i);
        m_fitTexts.append(e.elide ? fontMetrics().elidedText(e.text, Qt::ElideRight, m_fitRects.at(i).width()) : e.text);
    }
    m_fitElements = elements;
    m_fitSize = size();
    m_fitFont = font();
    m_bFitValid = true;
}

QStringList KvGfwCaptionBar::shownTexts() const
{
    if (!m_form || !m_form->isCaptionBarVisible())
        return QStringList();
    fit();
    return m_fitTexts;
}

void KvGfwCaptionBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1f, 0x3d, 0x7a));
    if (!m_form || !m_form->isCaptionBarVisible())
        return;
    p.setPen(Qt::white);
    fit();
    for (int i = 0; i < m_fitElements.size() && i < m_fitTexts.size(); ++i) {
        const KvGfwCaptionElement &e = m_fitElements.at(i);
        Qt::Alignment a = Qt::AlignVCenter;
        a |= e.alignment == 2 ? Qt::AlignRight : (e.alignment == 4 ? Qt::AlignHCenter : Qt::AlignLeft);
        p.drawText(m_fitRects.at(i), int(a), m_fitTexts.at(i));
    }
}
