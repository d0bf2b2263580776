/*
 * Keeps a QLabel on plain text and without text interaction, and routes string values through its
 * own setText.
 */
#include "kvgfwlabel.h"

#include "kvgfwwidgetsupport.h"

KvGfwLabel::KvGfwLabel(QWidget *parent, const QString &name)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

KvGfwLabel::~KvGfwLabel() = default;

void KvGfwLabel::setText(const QString &text)
{
    // Set again on each call, since the format may have been changed after construction.
    setTextFormat(Qt::PlainText);
    QLabel::setText(text);
}

void KvGfwLabel::setValue(const QString &text)
{
    setText(text);
}

void KvGfwLabel::setValue(const QPixmap &pixmap)
{
    setPixmap(pixmap);
}

void KvGfwLabel::setHmiColors(bool on)
{
    KvGfwWidgetSupport::applyHmiColors(this, on);
}
