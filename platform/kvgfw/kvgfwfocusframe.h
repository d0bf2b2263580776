#pragma once

#include "kvgfwexport.h"

#include <QColor>
#include <QObject>
#include <QPointer>

class QWidget;

/**
 * The frame around the field that has the focus, seen at arm's length on every page and in
 * every editor, on a locked field as on an editable one: a band of kWidth pixels in color(),
 * from two pixels outside the field's edge to one inside it (further inside where the field's
 * parent ends at its edge). It is drawn by a widget in the
 * field's parent, above the field's siblings, so a scrolled page clips it with the field; a
 * field that takes the focus in a scrolled page is scrolled into view first.
 *
 * One per dialog: it follows the application's focus within the dialog's window and is hidden
 * while the focus is elsewhere or on a form itself. The band takes no input and is no widget of a page
 * (isFrame() tells it apart).
 */
class KVGFW_EXPORT KvGfwFocusFrame : public QObject
{
    Q_OBJECT
public:
    /// Width of the band in pixels.
    static constexpr int kWidth = 3;
    /// Dark blue: at least 3:1 against the page, the white editable and the grey locked fields.
    static QColor color() { return QColor(0x00, 0x3c, 0xa0); }
    /// True for the widget that draws a focus frame.
    static bool isFrame(const QWidget *widget);

    explicit KvGfwFocusFrame(QWidget *dialog);
    ~KvGfwFocusFrame() override;

    /// The field the frame is drawn around now; null while none is shown.
    QWidget *target() const;
    /// The widget that draws the band (null before the first focus).
    QWidget *band() const { return m_band; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focus);
    void place();

    QPointer<QWidget> m_dialog;
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_band; ///< lives in the field's parent, so it may go with it
};
