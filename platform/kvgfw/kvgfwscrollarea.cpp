/*
 * Passes the colour and no-input settings on to KvGfwWidgetSupport, so the scroll area itself
 * keeps no state for either.
 */
#include "kvgfwscrollarea.h"

#include "kvgfwwidgetsupport.h"

KvGfwScrollArea::KvGfwScrollArea(QWidget *parent, const QString &name)
    : QScrollArea(parent)
{
    setObjectName(name);
}

KvGfwScrollArea::~KvGfwScrollArea() = default;

void KvGfwScrollArea::setHmiColors(bool on)
{
    KvGfwWidgetSupport::applyHmiColors(this, on);
}

void KvGfwScrollArea::setNoInput(bool noInput)
{
    KvGfwWidgetSupport::setNoInput(this, noInput);
}
