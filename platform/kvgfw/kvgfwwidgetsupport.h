#pragma once

#include "kvgfwexport.h"

#include <QObject>

class QWidget;

/// Shared behaviour of the host's widgets: panel colours and "no input" locking.
namespace KvGfwWidgetSupport {
/// Panel colours on (true) or the application palette (false).
KVGFW_EXPORT void applyHmiColors(QWidget *widget, bool on);
/**
 * Keeps @p widget visible, enabled and readable while it refuses every input: mouse,
 * keyboard and wheel events are swallowed and it takes no focus by click.
 */
KVGFW_EXPORT void setNoInput(QWidget *widget, bool noInput);
KVGFW_EXPORT bool isNoInput(const QWidget *widget);
} // namespace KvGfwWidgetSupport
