#pragma once

#include <QJsonObject>
#include <QString>

class QWidget;

/// The widget tree of a form as JSON, for scripts and tests.
namespace KvGfwHostDump {
/**
 * One widget and its shown children: object name (or the path that names a widget without a
 * name, KvGfwHostPath), caption, class, enabled and locked (no input) states, focus, texts,
 * check states, combo entries with the current one, the picture a picture widget loaded and
 * the LED state it shows, the agreement a state picture shows, terminal strips' texts and the
 * rows of parameter lists. Hidden widgets are left out; the inner parts of composite widgets
 * (a combo box's list, a line edit's buttons, a parameter list's table) are not listed.
 * Paths and captions are relative to @p root (null: @p widget itself).
 */
QJsonObject widget(const QWidget *widget, const QWidget *root = nullptr);

/**
 * One property of @p widget as text, as `expect` compares it: text, enabled, locked, checked,
 * current, index, entries, visible (shown and in view), focus, readonly, led, picture,
 * agreement, caption, tooltip, or pNUMBER / pNUMBER[INDEX] (the value of that line of a
 * parameter list). False when the widget has no such property.
 */
bool property(const QWidget *widget, const QWidget *root, const QString &name, QString &rValue);

/// The text of the tooltip shown now, as plain text; empty when none is shown.
QString toolTipShown();
} // namespace KvGfwHostDump
