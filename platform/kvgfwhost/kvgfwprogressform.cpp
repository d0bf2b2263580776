/*
 * Stacks a bold caption, a wrapped text and a percent bar in the middle of the form. The setters
 * keep each value in a member and pass it to its widget, so value() still gives the percent while
 * life-sign mode has taken over the bar.
 */
#include "kvgfwprogressform.h"

#include "kvgfwlabel.h"

#include <QProgressBar>
#include <QVBoxLayout>

KvGfwProgressForm::KvGfwProgressForm(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : KvGfwDialogForm(parent, name, flags)
    , m_captionLabel(new KvGfwLabel(this, QStringLiteral("KvGfwProgressCaption")))
    , m_label(new KvGfwLabel(this, QStringLiteral("KvGfwProgressText")))
    , m_bar(new QProgressBar(this))
{
    m_bar->setObjectName(QStringLiteral("KvGfwProgressBar"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    QFont f = m_captionLabel->font();
    f.setBold(true);
    m_captionLabel->setFont(f);
    m_label->setWordWrap(true);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->addStretch(1);
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addStretch(1);
}

KvGfwProgressForm::~KvGfwProgressForm() = default;

void KvGfwProgressForm::setCaptionText(const QString &text)
{
    m_caption = text;
    m_captionLabel->setText(text);
}

void KvGfwProgressForm::setLabelText(const QString &text)
{
    m_labelText = text;
    m_label->setText(text);
}

void KvGfwProgressForm::setValue(int percent)
{
    // The clamped number is what value() returns: -5 is kept as 0 and 130 as 100.
    m_value = qBound(0, percent, 100);
    m_bar->setValue(m_value);
}

void KvGfwProgressForm::setLifeSignMode(bool on)
{
    m_lifeSign = on;
    // A range of 0..0 makes the bar a busy indicator.
    m_bar->setRange(0, on ? 0 : 100);
    // Going to the range 0..0 resets a bar that stood above 0, so the kept percent is put back: 40
    // shows as 40 again.
    if (!on)
        m_bar->setValue(m_value);
}
