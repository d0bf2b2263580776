#pragma once

#include <QLayout>
#include <QList>

/**
 * The dialog's stack of forms: every form has the whole form area, one is shown at a time.
 *
 * It keeps what a stacked layout promises (the size of its largest form, the shown form filling
 * the area, the focus following a page switch), but a switch only hides the old form and shows
 * the new one: it does not turn the updates of the whole form area off and on again, which walks
 * every widget of every form and marks each shown one dirty by itself.
 */
class KvGfwFormStack : public QLayout
{
public:
    explicit KvGfwFormStack(QWidget *parent);
    ~KvGfwFormStack() override;

    void addWidget(QWidget *widget);
    QWidget *currentWidget() const;
    /// Shows @p widget in place of the current one; a widget not in the stack changes nothing.
    void setCurrentWidget(QWidget *widget);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    void setCurrentIndex(int index);
    /// Takes the item at @p index out, the current one's neighbour becoming current.
    QLayoutItem *remove(int index);

    Q_DISABLE_COPY(KvGfwFormStack)
    QList<QLayoutItem *> m_items;
    int m_current = -1;
};
