#pragma once

#include "kvgfwexport.h"

#include <QPointer>
#include <QWidget>

class KvGfwScreen;
class QPushButton;

/// Eight softkey buttons showing the visible menu of one orientation of a screen.
class KVGFW_EXPORT KvGfwSoftkeyBar : public QWidget
{
    Q_OBJECT
public:
    explicit KvGfwSoftkeyBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~KvGfwSoftkeyBar() override;

    void setScreen(KvGfwScreen *screen);
    KvGfwScreen *screen() const;
    /// Redraws texts and states from the screen's softkeys.
    void refresh();
    QPushButton *button(int number) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    /// Keys grow with the panel font: the vertical ones in width, the horizontal in height.
    void updateKeySizes();

    Q_DISABLE_COPY(KvGfwSoftkeyBar)
    Qt::Orientation m_orientation;
    QPointer<KvGfwScreen> m_screen;
    QList<QPushButton *> m_buttons;
    QMetaObject::Connection m_connection;
};
