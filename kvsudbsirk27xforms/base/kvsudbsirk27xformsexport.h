#pragma once

#include <QtGlobal>

// The library is built with hidden visibility so that it can be unloaded again: other libraries
// must not bind to the inline and template code compiled into it. Classes the panel program or
// tests use directly are exported.
//
// For the same reason texts handed to the host are never QStringLiteral: the host may keep them
// (text resources, switch requests, class lists) after the library is gone, and a literal's data
// lives in the library itself. Use QString::fromLatin1 or plain "..." instead.
#if defined(KVSUDBSIRK27XFORMS_LIBRARY)
#define KVSUDBSIRK27XFORMS_EXPORT Q_DECL_EXPORT
#else
#define KVSUDBSIRK27XFORMS_EXPORT Q_DECL_IMPORT
#endif
