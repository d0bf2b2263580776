#pragma once

#include <QList>
#include <QtGlobal>

/**
 * What the panel records for its state dump, scripts and tests (messages, modal screens,
 * switches): the last kLimit entries, the oldest dropped first, so that a panel running for
 * weeks keeps a record of a fixed size. count() counts every entry ever recorded; a mark taken
 * from it finds the entries recorded after it for as long as they are kept.
 */
template <class T>
class KvGfwRecorder
{
public:
    /// Far more than a script step or a test looks back on.
    static constexpr int kLimit = 200;

    void append(const T &entry)
    {
        m_entries.append(entry);
        ++m_count;
        if (m_entries.size() > kLimit)
            m_entries.removeFirst();
    }
    /// The entries kept, oldest first.
    const QList<T> &entries() const { return m_entries; }
    /// Entries recorded so far, those no longer kept too.
    qint64 count() const { return m_count; }
    /// The kept entries recorded after count() was @p mark.
    QList<T> since(qint64 mark) const
    {
        const qint64 first = mark - (m_count - m_entries.size());
        return m_entries.mid(int(qBound<qint64>(0, first, m_entries.size())));
    }

private:
    QList<T> m_entries;
    qint64 m_count = 0;
};
