#pragma once

#include "kvgfwexport.h"

#include <QGroupBox>

/**
 * The host's group box. It looks exactly as a QGroupBox in the application's style; its frame,
 * title and check-box rectangles are measured once per size and look instead of on every paint,
 * and a repaint that does not reach the title (an LED changing on a picture inside the box)
 * leaves the title undrawn, as it leaves no pixel of it.
 */
class KVGFW_EXPORT KvGfwGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit KvGfwGroupBox(QWidget *parent = nullptr, const QString &name = QString());
    ~KvGfwGroupBox() override;
    void setHmiColors(bool on);
    void setNoInput(bool noInput);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(KvGfwGroupBox)
};
