#include "platform/wire/AmfReferences.h"

namespace platform {

QString AmfReferences::spend(quint64 size)
{
    m_spent += size;
    if (m_spent > m_budget) {
        m_spent = m_budget;
        return QStringLiteral("the value expands past %1 items through references").arg(m_budget);
    }
    return {};
}

qsizetype AmfReferences::open()
{
    m_entries.push_back(Entry{Value(), true, m_spent});
    return qsizetype(m_entries.size()) - 1;
}

void AmfReferences::close(qsizetype slot, Value value)
{
    Entry &e = m_entries[size_t(slot)];
    e.value = std::move(value);
    e.open = false;
    e.size = m_spent - e.size;
}

void AmfReferences::add(Value value, quint64 size)
{
    m_entries.push_back(Entry{std::move(value), false, size});
}

QString AmfReferences::take(quint64 index, Value &out)
{
    if (index >= m_entries.size())
        return QStringLiteral("object reference %1 out of range").arg(index);
    const Entry &e = m_entries[size_t(index)];
    if (e.open)
        return QStringLiteral("object reference %1 points into itself (a cycle)").arg(index);
    out = e.value;
    return spend(e.size);
}

} // namespace platform
