#pragma once

#include "platform/wire/Value.h"

#include <QString>
#include <QVariant>

#include <cstddef>

namespace comum {

// Searches, copies and conversions of the server's lists of records. Field values that mean the same number come as
// numbers or as texts, so the searches compare with the records' loose equality (platform::Value::looseEquals);
// the containment tests compare strictly. A list collection, what list controls and combo boxes show, is a
// platform::Value list here. Anything that is not a list counts as an empty one.
class ArrayUtil
{
public:
    ArrayUtil() = delete;

    // The first element whose field `campo` loosely equals `valor`: the element itself when `campoResposta` is a
    // null QString, else that field of it (absent when the element lacks it). "" when nothing matches. Absent and
    // null elements are skipped.
    static platform::Value searchArray(const platform::Value &array, const QString &campo, const QString &campoResposta,
                                       const platform::Value &valor);
    // The index of the first element whose field loosely equals `valor`; -1 when none.
    static qsizetype searchIndexArray(const platform::Value &array, const QString &campo, const platform::Value &valor);
    // The index of the first element loosely equal to `valor`; -1 when none.
    static qsizetype searchIndexArraySimple(const platform::Value &array, const platform::Value &valor);
    // Whether some element is strictly equal to `valor`.
    static bool arrayContainsValue(const platform::Value &array, const platform::Value &valor);
    static bool inArray(const platform::Value &valor, const platform::Value &array);
    // The first element that is not loosely equal to `valor` (by default: the first one that is not absent or null);
    // null when there is none.
    static platform::Value coalesce(const platform::Value &array, const platform::Value &valor = nullptr);
    static qsizetype coalesceIndex(const platform::Value &array, const platform::Value &valor = nullptr);
    // The `label` of the first item whose `data` loosely equals `valor`; "" when none.
    static platform::Value getStringData(const platform::Value &lista, const platform::Value &valor);

    // Clears the combo's selection, then selects its first item whose record (the platform::Value in the item's
    // Qt::UserRole) has a field `campo` loosely equal to `valor`. Answers the index selected, or -1. Any combo box
    // (count(), itemData(), setCurrentIndex()) will do, so that this stays free of the widgets.
    template<typename Combo>
    static int setIndexDataCb(Combo *combo, const platform::Value &valor, const QString &campo = QStringLiteral("data"))
    {
        if (!combo)
            return -1;
        combo->setCurrentIndex(-1);
        for (int i = 0; i < combo->count(); ++i) {
            if (registroCombina(combo->itemData(i, Qt::UserRole), campo, valor)) {
                combo->setCurrentIndex(i);
                return i;
            }
        }
        return -1;
    }
    static int setIndexDataCb(std::nullptr_t, const platform::Value &, const QString & = {}) { return -1; }

    // A new list with the same elements (shared, not copied) in the same order.
    static platform::Value copyArray(const platform::Value &array);
    // A new list with each element once, in order of first occurrence, by strict equality.
    static platform::Value createUniqueCopy(const platform::Value &array);
    // Removes, from the list itself, every element strictly equal to `valor`.
    static void removeValueFromArray(platform::Value &array, const platform::Value &valor);
    static void removeAllFromArray(platform::Value &array);
    // Same length and strictly equal elements at every index.
    static bool arraysAreEqual(const platform::Value &a, const platform::Value &b);

    // A new list collection holding the list's elements: later changes to the list do not reach it.
    static platform::Value toArrayCollection(const platform::Value &array);
    // A new list of a list's elements, or of a record's field values in the record's order.
    static platform::Value toArray(const platform::Value &arrayOuRegistro);

private:
    // A combo item's data holds a record whose field loosely equals the value.
    static bool registroCombina(const QVariant &item, const QString &campo, const platform::Value &valor);
};

} // namespace comum
