#pragma once

#include "kvgfwexport.h"

#include <QObject>

class QFrame;
class QPalette;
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
/// True while @p widget refuses input: under the no-input lock or disabled.
KVGFW_EXPORT bool isLocked(const QWidget *widget);
/**
 * The one read-only look of locked input widgets: @p palette with the locked field and text
 * colours in every colour group (readable dark grey on a light grey field).
 */
KVGFW_EXPORT QPalette lockedPalette(const QPalette &palette);
/**
 * Makes @p widget tell its form (KvGfwBaseForm::onLockedInput) when the operator touches it,
 * or presses an editing key on it, while it is locked. The host's input widgets call this
 * once in their constructors.
 */
KVGFW_EXPORT void reportLockedInput(QWidget *widget);
/**
 * Brings the look of @p widget in line with its lock state; the input widgets call it when
 * their enabled state changes, setNoInput when the lock changes. A line edit takes the locked
 * palette while locked and gets its own palette back after.
 */
KVGFW_EXPORT void updateLockedLook(QWidget *widget);
/**
 * A plain QFrame or QStackedWidget that serves as a container: while it has no frame shape (and
 * no style sheet gives it a look) it skips its paint events, which would draw nothing. A frame
 * given a shape later paints it. Any other widget is left as it is.
 */
KVGFW_EXPORT void skipBlankFramePaints(QFrame *frame);
} // namespace KvGfwWidgetSupport
