/*
 * Names the group box on construction and passes its colour and input switches on to
 * KvGfwWidgetSupport, keeping no state itself.
 */
#include "kvgfwgroupbox.h"

#include "kvgfwwidgetsupport.h"

KvGfwGroupBox::KvGfwGroupBox(QWidget *parent, const QString &name)
    : QGroupBox(parent)
{
    setObjectName(name);
}

KvGfwGroupBox::~KvGfwGroupBox() = default;

void KvGfwGroupBox::setHmiColors(bool on)
{
    KvGfwWidgetSupport::applyHmiColors(this, on);
}

void KvGfwGroupBox::setNoInput(bool noInput)
{
    KvGfwWidgetSupport::setNoInput(this, noInput);
}
