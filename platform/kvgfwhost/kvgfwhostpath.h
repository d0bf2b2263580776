#pragma once

#include <QList>
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

/**
 * Names for the widgets of a shown form that a person can read and that do not change with
 * the window size.
 *
 * A path is segments joined by "/". A segment is an object name ("m_pcbDrvGroup0",
 * "confleerms.svg"), or a class with a position, "KvGfwLineEdit[2]": the second widget of that
 * class (1, 2, ... in the order the page built them) among those whose nearest named ancestor
 * is what the path named so far (the form for the first segment). A name segment finds the
 * widgets of that name anywhere below what the path named so far, so earlier names are
 * ancestors: "X522/m_pCboFDi0_1".
 *
 * The caption of a widget is what the operator reads as its name: a button's own text, or for
 * an input widget the label right beside it (left of it on its height, or above it over its
 * width, whichever is nearer, with no other input widget nearer in that direction, no further
 * away than twice the widget's width or height, and in the same scrolled view).
 */
namespace KvGfwHostPath {
/// Whether @p path is well formed (says nothing about whether it names a widget).
bool isValid(const QString &path);
/// Every widget below @p root that @p path names, shown or not.
QList<QWidget *> resolve(QWidget *root, const QString &path);
/// The shortest path that names @p widget alone below @p root: its object name where that is
/// unique, else with named ancestors, else its class and position.
QString pathOf(const QWidget *widget, const QWidget *root);
/// The caption of @p widget (line feeds as blanks); empty when it has none.
QString captionOf(const QWidget *widget, const QWidget *root);
/// The shown widgets below @p root whose caption is @p caption.
QList<QWidget *> byCaption(QWidget *root, const QString &caption);
/// The shown widgets below @p root an operator can act on (inputs, buttons, lists).
QList<QWidget *> inputs(QWidget *root);
} // namespace KvGfwHostPath
