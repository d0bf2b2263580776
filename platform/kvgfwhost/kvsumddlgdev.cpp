/*
 * Shows a single-selection list and turns the selected row into that entry's result. setEntries()
 * fills m_entries and the widget in the same order, so a row number is also an index into
 * m_entries, and the other methods rely on that.
 */
#include "kvsumddlgdev.h"

#include <QListWidget>
#include <QVBoxLayout>

KvSuMDDlgDev::KvSuMDDlgDev(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : KvGfwDialogForm(parent, name, flags)
    , m_list(new QListWidget(this))
{
    m_list->setObjectName(QStringLiteral("KvSuMDDlgDevList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    setCaptionBarElementCount(1);
    setCaptionBarVisible(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_list);
}

KvSuMDDlgDev::~KvSuMDDlgDev() = default;

void KvSuMDDlgDev::setEntries(const QList<Entry> &entries, const QString &caption)
{
    m_entries = entries;
    m_list->clear();
    for (const Entry &e : entries)
        m_list->addItem(e.text);
    if (!entries.isEmpty())
        m_list->setCurrentRow(0);
    setCaptionBarElementText(0, caption);
}

int KvSuMDDlgDev::currentEntry() const
{
    return m_list->currentRow();
}

bool KvSuMDDlgDev::setCurrentEntry(int index)
{
    if (index < 0 || index >= m_entries.size())
        return false;
    m_list->setCurrentRow(index);
    return true;
}

QVariant KvSuMDDlgDev::currentResult() const
{
    const int row = currentEntry();
    // The row is -1 when nothing is selected, which gives an invalid QVariant.
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).result : QVariant();
}

void KvSuMDDlgDev::moveSelection(int delta)
{
    if (m_entries.isEmpty())
        return;
    // With 5 entries and row 3 selected, a delta of 4 gives 7, clamped to 4. The empty check above
    // keeps the upper bound from being -1.
    setCurrentEntry(qBound(0, currentEntry() + delta, m_entries.size() - 1));
}
