#pragma once

#include <QtGlobal>

// The library is built with hidden visibility so that it can be unloaded again: other libraries
// must not bind to the inline and template code compiled into it. Classes the panel program or
// tests use directly are exported.
#if defined(KVSUDBSIRK27XFORMS_LIBRARY)
#define KVSUDBSIRK27XFORMS_EXPORT Q_DECL_EXPORT
#else
#define KVSUDBSIRK27XFORMS_EXPORT Q_DECL_IMPORT
#endif
