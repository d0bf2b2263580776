/*
 * Paints a form's caption elements as text on a solid strip, reading them afresh from the form at
 * each paint. setForm ties repainting to the form's captionChanged signal. paintEvent takes its
 * strings from shownTexts and places them with elementRect, which shownTexts also uses, so elision
 * is measured against the width that is drawn into.
 */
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

QStringList KvGfwCaptionBar::shownTexts() const
{
    QStringList texts;
    if (!m_form || !m_form->isCaptionBarVisible())
        return texts;
    for (const KvGfwCaptionElement &e : m_form->captionBarElements()) {
        const QRect r = elementRect(e, width(), height());
        texts.append(e.elide ? fontMetrics().elidedText(e.text, Qt::ElideRight, r.width()) : e.text);
    }
    return texts;
}

void KvGfwCaptionBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1f, 0x3d, 0x7a));
    if (!m_form || !m_form->isCaptionBarVisible())
        return;
    p.setPen(Qt::white);
    const QVector<KvGfwCaptionElement> elements = m_form->captionBarElements();
    const QStringList texts = shownTexts();
    for (int i = 0; i < elements.size() && i < texts.size(); ++i) {
        const KvGfwCaptionElement &e = elements.at(i);
        Qt::Alignment a = Qt::AlignVCenter;
        // Values other than 2 and 4 draw left-aligned.
        a |= e.alignment == 2 ? Qt::AlignRight : (e.alignment == 4 ? Qt::AlignHCenter : Qt::AlignLeft);
        p.drawText(elementRect(e, width(), height()), int(a), texts.at(i));
    }
}
