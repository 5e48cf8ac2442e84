#pragma once
// Storage behind Value's records and lists; only Value and the JSON reader use it.

#include "platform/wire/Value.h"

#include <QHash>

#include <memory>
#include <vector>

namespace platform {

// Records keep their members in insertion order (the wire formats and JSON text keep that order). Lookups are a
// linear scan, which is the fastest for the small records the server sends; a record that grows large gets a hash
// index so that hostile input with many keys cannot make parsing quadratic.
struct RecordData
{
    static constexpr qsizetype IndexThreshold = 24;

    std::vector<Member> members;
    QString className;
    mutable std::unique_ptr<QHash<QString, qsizetype>> index;

    qsizetype find(QAnyStringView key) const
    {
        const auto n = static_cast<qsizetype>(members.size());
        if (n > IndexThreshold) {
            if (!index) {
                index = std::make_unique<QHash<QString, qsizetype>>();
                index->reserve(n);
                for (qsizetype i = 0; i < n; ++i)
                    index->insert(members[size_t(i)].key, i);
            }
            const auto it = index->constFind(key.toString());
            return it == index->constEnd() ? -1 : *it;
        }
        for (qsizetype i = 0; i < n; ++i) {
            if (QAnyStringView::equal(members[size_t(i)].key, key))
                return i;
        }
        return -1;
    }

    void put(const QString &key, Value value)
    {
        const qsizetype i = find(key);
        if (i >= 0) {
            members[size_t(i)].value = std::move(value);
            return;
        }
        members.push_back(Member{key, std::move(value)});
        if (index)
            index->insert(key, qsizetype(members.size()) - 1);
    }

    void erase(qsizetype i)
    {
        members.erase(members.begin() + i);
        index.reset();
    }
};

struct ListData
{
    std::vector<Value> items;
};

} // namespace platform
