#include "kvgfwcreatorbasev2.h"

KvGfwCreatorBaseV2::KvGfwCreatorBaseV2(const QString &className)
    : m_className(className)
{
}

KvGfwCreatorBaseV2::~KvGfwCreatorBaseV2() = default;

const QString &KvGfwCreatorBaseV2::className() const
{
    return m_className;
}
