#pragma once

#include "kvgfwexport.h"

#include <QComboBox>

/**
 * The host's combo box. Its change signals carry the widget, so one slot serves many boxes:
 * currentIndexChanged(int, const QWidget*) and highlighted(int, const QWidget*).
 */
class KVGFW_EXPORT KvGfwComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit KvGfwComboBox(QWidget *parent = nullptr, const QString &name = QString());
    ~KvGfwComboBox() override;

    /// Alignment of the entries in the list.
    void setListAlignment(Qt::Alignment alignment);
    Qt::Alignment listAlignment() const { return m_listAlignment; }
    void setNoInput(bool noInput);
    bool isNoInput() const;
    void setHmiColors(bool on);
    /// The small symbol the host shows in the tooltips of combo boxes.
    static QPixmap toolTipPixmap(bool enabled);

signals:
    void currentIndexChanged(int index, const QWidget *widget);
    void highlighted(int index, const QWidget *widget);
    void gotFocus(QWidget *widget);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void showPopup() override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    /// A locked box shows its entry on the locked field colours and without the drop-down arrow.
    void paintEvent(QPaintEvent *event) override;

private:
    void alignItems();
    bool isDefaultAlignment() const;

    Q_DISABLE_COPY(KvGfwComboBox)
    Qt::Alignment m_listAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_bPuttingBack = false;
};
