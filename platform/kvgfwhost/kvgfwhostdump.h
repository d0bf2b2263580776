#pragma once

#include <QJsonObject>

class QWidget;

/// The widget tree of a form as JSON, for scripts and tests.
namespace KvGfwHostDump {
/**
 * One widget and its shown children: object name, class, enabled and locked (no input)
 * states, texts, check states, combo entries with the current one, and the picture a
 * picture widget loaded. Hidden widgets are left out; the inner parts of composite widgets
 * (a combo box's list, a line edit's buttons) are not listed.
 */
QJsonObject widget(const QWidget *widget);
} // namespace KvGfwHostDump
