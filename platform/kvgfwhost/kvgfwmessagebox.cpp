/*
 * Centres a framed, word-wrapped text under a caption bar; each text setter keeps its string for
 * the getter and passes it on to the part that shows it.
 */
#include "kvgfwmessagebox.h"

#include "kvgfwlabel.h"

#include <QVBoxLayout>

KvGfwMessageBox::KvGfwMessageBox(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : KvGfwDialogForm(parent, name, flags)
    , m_label(new KvGfwLabel(this, QStringLiteral("KvGfwMessageBoxText")))
{
    // The bar gets its single element here because setCaptionText() writes to element 0.
    setCaptionBarElementCount(1);
    setCaptionBarVisible(true);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFrameShape(QFrame::Box);
    m_label->setMargin(16);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    // Equal stretches above and below keep the label vertically centred.
    layout->addStretch(1);
    layout->addWidget(m_label);
    layout->addStretch(1);
}

KvGfwMessageBox::~KvGfwMessageBox() = default;

void KvGfwMessageBox::setCaptionText(const QString &text)
{
    m_caption = text;
    setCaptionBarElementText(0, text);
}

void KvGfwMessageBox::setMessageText(const QString &text)
{
    m_message = text;
    m_label->setText(text);
}
