#pragma once

#include "kvgfwexport.h"

#include <QBasicTimer>
#include <QComboBox>
#include <QPointer>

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

    /**
     * Shows @p entries. The box keeps the list it was given, so the same list again is
     * recognised without reading any entry back and changes nothing; returns whether the entries
     * were replaced. Entries changed in any other way are read again at the next call.
     */
    bool setEntries(const QStringList &entries);

    /**
     * Sizes the box as QComboBox does for @p policy. For AdjustToContents the box sizes itself
     * (its size hint is that of its widest entry, and it follows every change of its entries)
     * without building its drop-down list, which QComboBox builds for that policy at once: a
     * page has dozens of boxes whose lists are seldom opened.
     */
    void setSizeAdjustPolicy(QComboBox::SizeAdjustPolicy policy);
    QComboBox::SizeAdjustPolicy sizeAdjustPolicy() const;
    QSize sizeHint() const override;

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
    void timerEvent(QTimerEvent *event) override;

private:
    void entriesChanged();
    QSize contentsSizeHint() const;
    void alignItems();
    bool isDefaultAlignment() const;

    Q_DISABLE_COPY(KvGfwComboBox)
    Qt::Alignment m_listAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_bPuttingBack = false;
    QStringList m_entries;        ///< the entries last given to setEntries
    bool m_bEntriesKept = false;  ///< m_entries are what the box shows
    bool m_bSettingEntries = false;
    QPointer<QAbstractItemModel> m_pWatchedModel; ///< the model whose changes reset m_bEntriesKept
    bool m_bAdjustToContents = false; ///< sized by its entries by this class, see setSizeAdjustPolicy
    mutable QSize m_contentsHint;     ///< the size hint for m_bAdjustToContents, invalid when stale
    QBasicTimer m_adjustTimer;        ///< the box takes its new size hint after a change of its entries
    /// The name of the locked field's picture and what it was made from, see paintEvent.
    struct FieldKey {
        QSize size;
        int state = -1;
        qreal dpr = 0;
        int lineWidth = -1;
        qint64 palette = 0;
        QString name;
    } m_fieldKey;
};
