#pragma once

#include "kvgfwexport.h"

#include <QCheckBox>

/// The host's check box; stateChanged(int) comes from QCheckBox.
class KVGFW_EXPORT KvGfwCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit KvGfwCheckBox(QWidget *parent = nullptr, const QString &name = QString());
    ~KvGfwCheckBox() override;

    void setNoInput(bool noInput);
    bool isNoInput() const;
    void setHmiColors(bool on);
    /// Where the check indicator sits in the widget: left (default), right or centred.
    void setIconAlignment(Qt::Alignment alignment);
    Qt::Alignment iconAlignment() const { return m_iconAlignment; }

signals:
    void gotFocus(QWidget *widget);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    /// A locked (disabled or no-input) box draws with the locked colours of the other fields.
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect indicatorRect() const;

    Q_DISABLE_COPY(KvGfwCheckBox)
    Qt::Alignment m_iconAlignment = Qt::AlignLeft;
};
