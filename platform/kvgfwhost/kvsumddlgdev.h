#pragma once

#include "kvgfwdialogform.h"

#include <QList>
#include <QStringList>
#include <QVariant>

class KvGfwLabel;
class QListWidget;

/**
 * The panel's selection form of the module selection screen. Device 29 lists the terminal
 * modules of the machine (the result is the chosen module's handle), device 30 lists the
 * entries a page put into userList (the result is the entry's index).
 */
class KvSuMDDlgDev : public KvGfwDialogForm
{
    Q_OBJECT
    Q_PROPERTY(int Device READ device WRITE setDevice)
    Q_PROPERTY(QStringList userList READ userList WRITE setUserList)
public:
    /// One choice and the result it gives.
    struct Entry {
        QString text;
        QVariant result;
    };

    KvSuMDDlgDev(QWidget *parent, const QString &name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvSuMDDlgDev() override;

    int device() const { return m_device; }
    void setDevice(int device) { m_device = device; }
    QStringList userList() const { return m_userList; }
    void setUserList(const QStringList &list) { m_userList = list; }

    /// Fills the list and selects the first entry.
    void setEntries(const QList<Entry> &entries, const QString &caption);
    QList<Entry> entries() const { return m_entries; }
    int currentEntry() const;
    /// Selects an entry; false when @p index is outside the list.
    bool setCurrentEntry(int index);
    /// Result of the current entry; invalid when there is none.
    QVariant currentResult() const;
    /// Moves the selection by @p delta entries, staying inside the list.
    void moveSelection(int delta);

private:
    Q_DISABLE_COPY(KvSuMDDlgDev)
    QListWidget *m_list;
    QList<Entry> m_entries;
    int m_device = 0;
    QStringList m_userList;
};
