/*
 * Exports symbols when KVGFW_LIBRARY is defined, and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(KVGFW_LIBRARY)
#define KVGFW_EXPORT Q_DECL_EXPORT
#else
#define KVGFW_EXPORT Q_DECL_IMPORT
#endif
