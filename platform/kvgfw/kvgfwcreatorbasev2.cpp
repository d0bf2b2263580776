/*
 * Counts living creators in one file-wide counter, raised on construction and lowered on
 * destruction, and holds each creator's class name.
 */
#include "kvgfwcreatorbasev2.h"

namespace {
int g_creatorCount = 0;
}

KvGfwCreatorBaseV2::KvGfwCreatorBaseV2(const QString &className)
    : m_className(className)
{
    ++g_creatorCount;
}

KvGfwCreatorBaseV2::~KvGfwCreatorBaseV2()
{
    --g_creatorCount;
}

int KvGfwCreatorBaseV2::instanceCount()
{
    return g_creatorCount;
}

const QString &KvGfwCreatorBaseV2::className() const
{
    return m_className;
}
