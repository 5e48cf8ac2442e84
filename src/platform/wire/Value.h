#pragma once

#include "platform/wire/Result.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <initializer_list>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Value;

struct Member;
struct RecordData;
struct ListData;

// The one dynamic value of the app: what the server sends, what the profile caches, what views hand to each other.
//
// Scalars (absent, null, boolean, integer, number, text, bytes, date) are copied. Records and lists are handles:
// copying a Value that holds one shares the object, so a change made through any copy is seen through all of them,
// and isSame() tells whether two handles name one object. deepCopy() makes an independent copy.
//
// Writing goes through a non-const handle only, so a function that takes a `const Value &` reads the value and one
// that changes a record or list says so by taking `Value &` (or a handle of its own, by value).
//
// Two different tests exist and must not be mixed up:
//  - truthy(): false for absent, null, false, 0, NaN and ""; true for everything else ("0" included);
//  - looseEquals(): the server's loose comparison, where "5" equals 5, "" and "0" equal 0, true equals "1",
//    absent equals null and nothing else.
class Value
{
public:
    enum class Kind : quint8 { Absent, Null, Bool, Int, Double, Text, Bytes, Date, Record, List };

    Value() = default;
    Value(std::nullptr_t)
        : m_data(NullTag{})
    { }
    Value(bool b)
        : m_data(b)
    { }
    template<std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T i)
        : m_data(static_cast<qint64>(i))
    { }
    template<std::floating_point T>
    Value(T d)
        : m_data(static_cast<double>(d))
    { }
    Value(const QString &s)
        : m_data(s)
    { }
    Value(QString &&s)
        : m_data(std::move(s))
    { }
    Value(const char *utf8)
        : m_data(QString::fromUtf8(utf8))
    { }
    Value(QLatin1StringView s)
        : m_data(QString(s))
    { }
    Value(QStringView s)
        : m_data(s.toString())
    { }

    static Value null() { return Value(nullptr); }
    static Value bytes(QByteArray b);
    static Value date(double msSinceEpoch);
    static Value record();
    static Value record(std::initializer_list<std::pair<QString, Value>> members);
    static Value list();
    static Value list(std::initializer_list<Value> items);
    static Value list(std::vector<Value> items);

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    const char *kindName() const;
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNullish() const { return isAbsent() || isNull(); }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isText() const { return kind() == Kind::Text; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isList() const { return kind() == Kind::List; }

    // Truthiness: absent, null, false, 0, NaN and "" are false; any other value, the text "0" included, is true.
    bool truthy() const;

    // Numeric reading as the server's values need it: a number as is, a flag as 0 or 1, null as 0, a text read as
    // a decimal (or 0x hexadecimal) number after trimming blanks, the empty or blank text as 0; anything else NaN.
    double toNumber() const;
    // toNumber() truncated toward zero; NaN gives 0 and values beyond 64 bits saturate.
    qint64 toInt() const;
    // Text for display and for comparisons by text: "" for absent and null, numbers as the server writes them
    // (integers without a fraction, the shortest exact form otherwise), "true"/"false", list items joined by ",".
    QString toText() const;

    // Raw accessors: the value when it is of that kind, else a neutral default.
    bool boolValue() const;
    qint64 intValue() const;
    double doubleValue() const; // Int and Double both answer
    QString textValue() const;
    QByteArray bytesValue() const;
    double dateValue() const;

    // Records. Reading a member that is missing (or reading from something that is not a record) gives absent.
    Value get(QAnyStringView key) const;
    Value operator[](QAnyStringView key) const { return get(key); }
    bool has(QAnyStringView key) const;
    // Writes a member (replacing one of the same name in place, else appending). Ignored on a non-record.
    void set(const QString &key, Value value);
    bool remove(QAnyStringView key);
    QStringList keys() const;
    qsizetype memberCount() const;
    const std::vector<Member> &members() const;
    QString className() const;
    void setClassName(const QString &name);

    // Lists. Reading past the end gives absent.
    qsizetype size() const;
    bool isEmptyList() const { return size() == 0; }
    Value at(qsizetype index) const;
    Value operator[](qsizetype index) const { return at(index); }
    Value operator[](int index) const { return at(index); }
    void append(Value value);
    void insert(qsizetype index, Value value);
    // Writes an item; writing past the end grows the list with absent items, as a script array does.
    void setAt(qsizetype index, Value value);
    void removeAt(qsizetype index);
    const std::vector<Value> &items() const;
    // Empties a list or a record in place.
    void clear();

    // Identity: the same record or list object; for scalars, strict equality.
    bool isSame(const Value &other) const;
    // Strict equality: same kind of value and same value (integers and numbers are one kind); objects by identity.
    bool strictEquals(const Value &other) const;
    // The server's loose equality; see the class comment.
    bool looseEquals(const Value &other) const;
    bool operator==(const Value &other) const { return strictEquals(other); }

    // A copy that shares nothing with this value: records and lists are copied all the way down.
    Value deepCopy() const;

    // JSON. Integers stay integers (64-bit), key order is kept, absent members are not written.
    static Result<Value> fromJson(QByteArrayView utf8);
    QByteArray toJson() const;

    // Widget boundary. Records become QVariantMap, lists QVariantList, absent an invalid QVariant.
    QVariant toVariant() const;
    static Value fromVariant(const QVariant &variant);

    // A short readable form for test failures and debugging.
    QString debugText() const;

private:
    struct NullTag
    {
        bool operator==(const NullTag &) const = default;
    };
    struct DateTag
    {
        double ms = 0;
        bool operator==(const DateTag &) const = default;
    };
    using RecordPtr = std::shared_ptr<RecordData>;
    using ListPtr = std::shared_ptr<ListData>;
    // Alternatives in the order of Kind.
    std::variant<std::monostate, NullTag, bool, qint64, double, QString, QByteArray, DateTag, RecordPtr, ListPtr>
        m_data;

    RecordData *recordData() const;
    ListData *listData() const;
    friend class JsonReader;
};

struct Member
{
    QString key;
    Value value;
};

// Keeps the text form of number values in one place (used by toText and the JSON writer).
QString numberToText(double value);

} // namespace platform

Q_DECLARE_METATYPE(platform::Value)
