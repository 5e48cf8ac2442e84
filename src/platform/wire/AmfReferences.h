#pragma once

#include "platform/wire/Value.h"

#include <QString>

#include <vector>

namespace platform {

// The object reference table of one AMF context as a reader builds it, and the count that keeps references from
// standing for unbounded trees.
//
// An object or array is entered when it begins, before its contents, so that the objects inside it get the
// following indexes, and stays open until it is complete. Records and lists are reference-counted handles: a
// reference to an open entry (an object holding itself or one of its ancestors) would form a cycle that is never
// freed, so it is refused.
//
// References let a few bytes stand for a large tree (an array holding the same array twice, nested thirty times,
// is a billion items once written out as JSON or handed to a widget). The table counts what the value would be
// without sharing (one per value, plus the bytes of texts and byte arrays) and refuses input past a budget far
// above what a real message of that size holds.
class AmfReferences
{
public:
    explicit AmfReferences(quint64 budget)
        : m_budget(budget)
    { }
    static quint64 budgetFor(qsizetype inputSize) { return qMax(quint64(16) << 20, quint64(16) * quint64(inputSize)); }

    // Counts `size` more units; an empty text while within the budget, else the reason.
    QString spend(quint64 size);
    quint64 spent() const { return m_spent; }
    quint64 remainingBudget() const { return m_budget - m_spent; }

    // An object or array begins.
    qsizetype open();
    void close(qsizetype slot, Value value);
    // A value complete as it is entered (date, byte array, XML) whose expanded size is `size`.
    void add(Value value, quint64 size);
    // The entry at `index` for a reference to it (counting its expanded size); an empty text, else the reason.
    QString take(quint64 index, Value &out);

private:
    struct Entry
    {
        Value value;
        bool open = false;
        quint64 size = 0; // while open: the count when it began
    };
    std::vector<Entry> m_entries;
    quint64 m_budget;
    quint64 m_spent = 0;
};

} // namespace platform
