#include "platform/wire/Value.h"
#include "platform/wire/ValueData_p.h"

#include <QVariantList>
#include <QVariantMap>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

const std::vector<Member> &emptyMembers()
{
    static const std::vector<Member> empty;
    return empty;
}

const std::vector<Value> &emptyItems()
{
    static const std::vector<Value> empty;
    return empty;
}

bool isBlank(QChar c)
{
    // The white space and line terminators a script trims before reading a number.
    return c.isSpace() || c == QChar(0xFEFF);
}

double textToNumber(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    if (begin == end)
        return 0;
    const QStringView s = QStringView(text).sliced(begin, end - begin);
    if (s.size() > 2 && s.at(0) == u'0' && (s.at(1) == u'x' || s.at(1) == u'X')) {
        double result = 0;
        for (const QChar c : s.sliced(2)) {
            const char16_t u = c.unicode();
            const int digit = (u >= '0' && u <= '9') ? u - '0'
                : (u >= 'a' && u <= 'f')             ? u - 'a' + 10
                : (u >= 'A' && u <= 'F')             ? u - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return std::numeric_limits<double>::quiet_NaN();
            result = result * 16 + digit;
        }
        return result;
    }
    QStringView body = s;
    bool negative = false;
    if (body.startsWith(u'+') || body.startsWith(u'-')) {
        negative = body.at(0) == u'-';
        body = body.sliced(1);
    }
    if (body == u"Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // A decimal literal: digits, an optional fraction, an optional exponent; at least one digit in the mantissa.
    QByteArray ascii;
    ascii.reserve(s.size());
    bool digits = false;
    qsizetype i = 0;
    auto take = [&](auto pred) {
        bool any = false;
        while (i < body.size() && pred(body.at(i))) {
            ascii.append(char(body.at(i).unicode()));
            ++i;
            any = true;
        }
        return any;
    };
    auto isAsciiDigit = [](QChar c) {
        return c >= u'0' && c <= u'9';
    };
    digits |= take(isAsciiDigit);
    if (i < body.size() && body.at(i) == u'.') {
        ascii.append('.');
        ++i;
        digits |= take(isAsciiDigit);
    }
    if (!digits)
        return std::numeric_limits<double>::quiet_NaN();
    if (i < body.size() && (body.at(i) == u'e' || body.at(i) == u'E')) {
        ascii.append('e');
        ++i;
        if (i < body.size() && (body.at(i) == u'+' || body.at(i) == u'-')) {
            ascii.append(char(body.at(i).unicode()));
            ++i;
        }
        if (!take(isAsciiDigit))
            return std::numeric_limits<double>::quiet_NaN();
    }
    if (i != body.size())
        return std::numeric_limits<double>::quiet_NaN();
    double result = 0;
    const char *first = ascii.constData();
    const char *last = first + ascii.size();
    const auto [ptr, ec] = std::from_chars(first, last, result);
    if (ec == std::errc::result_out_of_range) {
        // Overflow gives infinity, underflow zero, as a script would read it.
        const bool tiny = ascii.contains("e-");
        result = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || ptr != last) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -result : result;
}

} // namespace

QString numberToText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0)
        return QStringLiteral("0");
    // The shortest digits that read back as the same double, placed as a script's number-to-text does.
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc())
        return QString::number(value, 'g', 17);
    const std::string_view sci(buffer, size_t(ptr - buffer));
    const size_t e = sci.find('e');
    const bool negative = sci.front() == '-';
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.')
            digits += c;
    }
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    const int k = int(digits.size());
    const int n = exponent + 1;
    std::string out = negative ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits;
        out.append(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, size_t(n));
        out += '.';
        out += digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(size_t(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += n - 1 < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

Value Value::bytes(QByteArray b)
{
    Value v;
    v.m_data = std::move(b);
    return v;
}

Value Value::date(double msSinceEpoch)
{
    Value v;
    v.m_data = DateTag{msSinceEpoch};
    return v;
}

Value Value::record()
{
    Value v;
    v.m_data = std::make_shared<RecordData>();
    return v;
}

Value Value::record(std::initializer_list<std::pair<QString, Value>> members)
{
    Value v = record();
    auto *data = v.recordData();
    data->members.reserve(members.size());
    for (const auto &[key, value] : members)
        data->put(key, value);
    return v;
}

Value Value::list()
{
    Value v;
    v.m_data = std::make_shared<ListData>();
    return v;
}

Value Value::list(std::initializer_list<Value> items)
{
    return list(std::vector<Value>(items));
}

Value Value::list(std::vector<Value> items)
{
    Value v = list();
    v.listData()->items = std::move(items);
    return v;
}

const char *Value::kindName() const
{
    switch (kind()) {
    case Kind::Absent:
        return "absent";
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "boolean";
    case Kind::Int:
        return "integer";
    case Kind::Double:
        return "number";
    case Kind::Text:
        return "text";
    case Kind::Bytes:
        return "bytes";
    case Kind::Date:
        return "date";
    case Kind::Record:
        return "record";
    case Kind::List:
        return "list";
    }
    return "?";
}

RecordData *Value::recordData() const
{
    const auto *p = std::get_if<RecordPtr>(&m_data);
    return p ? p->get() : nullptr;
}

ListData *Value::listData() const
{
    const auto *p = std::get_if<ListPtr>(&m_data);
    return p ? p->get() : nullptr;
}

bool Value::truthy() const
{
    switch (kind()) {
    case Kind::Absent:
    case Kind::Null:
        return false;
    case Kind::Bool:
        return std::get<bool>(m_data);
    case Kind::Int:
        return std::get<qint64>(m_data) != 0;
    case Kind::Double: {
        const double d = std::get<double>(m_data);
        return d != 0 && !std::isnan(d);
    }
    case Kind::Text:
        return !std::get<QString>(m_data).isEmpty();
    case Kind::Bytes:
    case Kind::Date:
    case Kind::Record:
    case Kind::List:
        return true;
    }
    return false;
}

double Value::toNumber() const
{
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Bool:
        return std::get<bool>(m_data) ? 1 : 0;
    case Kind::Int:
        return double(std::get<qint64>(m_data));
    case Kind::Double:
        return std::get<double>(m_data);
    case Kind::Text:
        return textToNumber(std::get<QString>(m_data));
    case Kind::Date:
        return std::get<DateTag>(m_data).ms;
    case Kind::Absent:
    case Kind::Bytes:
    case Kind::Record:
    case Kind::List:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

qint64 Value::toInt() const
{
    if (isInt())
        return std::get<qint64>(m_data);
    const double d = toNumber();
    if (std::isnan(d))
        return 0;
    if (d >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(d));
}

QString Value::toText() const
{
    switch (kind()) {
    case Kind::Absent:
    case Kind::Null:
        return QString();
    case Kind::Bool:
        return std::get<bool>(m_data) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Int:
        return QString::number(std::get<qint64>(m_data));
    case Kind::Double:
        return numberToText(std::get<double>(m_data));
    case Kind::Text:
        return std::get<QString>(m_data);
    case Kind::Bytes:
        return QString::fromUtf8(std::get<QByteArray>(m_data));
    case Kind::Date:
        return numberToText(std::get<DateTag>(m_data).ms);
    case Kind::Record:
        return QStringLiteral("[object Object]");
    case Kind::List: {
        QStringList parts;
        for (const Value &item : listData()->items)
            parts << item.toText();
        return parts.join(u',');
    }
    }
    return QString();
}

bool Value::boolValue() const
{
    const auto *b = std::get_if<bool>(&m_data);
    return b && *b;
}

qint64 Value::intValue() const
{
    if (const auto *i = std::get_if<qint64>(&m_data))
        return *i;
    if (const auto *d = std::get_if<double>(&m_data))
        return std::isfinite(*d) ? static_cast<qint64>(*d) : 0;
    return 0;
}

double Value::doubleValue() const
{
    if (const auto *i = std::get_if<qint64>(&m_data))
        return double(*i);
    if (const auto *d = std::get_if<double>(&m_data))
        return *d;
    return 0;
}

QString Value::textValue() const
{
    const auto *s = std::get_if<QString>(&m_data);
    return s ? *s : QString();
}

QByteArray Value::bytesValue() const
{
    const auto *b = std::get_if<QByteArray>(&m_data);
    return b ? *b : QByteArray();
}

double Value::dateValue() const
{
    const auto *d = std::get_if<DateTag>(&m_data);
    return d ? d->ms : 0;
}

Value Value::get(QAnyStringView key) const
{
    const RecordData *r = recordData();
    if (!r)
        return Value();
    const qsizetype i = r->find(key);
    return i < 0 ? Value() : r->members[size_t(i)].value;
}

bool Value::has(QAnyStringView key) const
{
    const RecordData *r = recordData();
    return r && r->find(key) >= 0;
}

void Value::set(const QString &key, Value value)
{
    if (RecordData *r = recordData())
        r->put(key, std::move(value));
}

bool Value::remove(QAnyStringView key)
{
    RecordData *r = recordData();
    if (!r)
        return false;
    const qsizetype i = r->find(key);
    if (i < 0)
        return false;
    r->erase(i);
    return true;
}

QStringList Value::keys() const
{
    QStringList result;
    if (const RecordData *r = recordData()) {
        result.reserve(qsizetype(r->members.size()));
        for (const Member &m : r->members)
            result << m.key;
    }
    return result;
}

qsizetype Value::memberCount() const
{
    const RecordData *r = recordData();
    return r ? qsizetype(r->members.size()) : 0;
}

const std::vector<Member> &Value::members() const
{
    const RecordData *r = recordData();
    return r ? r->members : emptyMembers();
}

QString Value::className() const
{
    const RecordData *r = recordData();
    return r ? r->className : QString();
}

void Value::setClassName(const QString &name)
{
    if (RecordData *r = recordData())
        r->className = name;
}

qsizetype Value::size() const
{
    const ListData *l = listData();
    return l ? qsizetype(l->items.size()) : 0;
}

Value Value::at(qsizetype index) const
{
    const ListData *l = listData();
    if (!l || index < 0 || index >= qsizetype(l->items.size()))
        return Value();
    return l->items[size_t(index)];
}

void Value::append(Value value)
{
    if (ListData *l = listData())
        l->items.push_back(std::move(value));
}

void Value::insert(qsizetype index, Value value)
{
    ListData *l = listData();
    if (!l)
        return;
    index = std::clamp<qsizetype>(index, 0, qsizetype(l->items.size()));
    l->items.insert(l->items.begin() + index, std::move(value));
}

void Value::setAt(qsizetype index, Value value)
{
    ListData *l = listData();
    if (!l || index < 0)
        return;
    if (index >= qsizetype(l->items.size()))
        l->items.resize(size_t(index) + 1);
    l->items[size_t(index)] = std::move(value);
}

void Value::removeAt(qsizetype index)
{
    ListData *l = listData();
    if (!l || index < 0 || index >= qsizetype(l->items.size()))
        return;
    l->items.erase(l->items.begin() + index);
}

const std::vector<Value> &Value::items() const
{
    const ListData *l = listData();
    return l ? l->items : emptyItems();
}

void Value::clear()
{
    if (ListData *l = listData())
        l->items.clear();
    if (RecordData *r = recordData()) {
        r->members.clear();
        r->index.reset();
    }
}

bool Value::isSame(const Value &other) const
{
    return strictEquals(other);
}

bool Value::strictEquals(const Value &other) const
{
    if (isNumber() && other.isNumber()) {
        if (isInt() && other.isInt())
            return intValue() == other.intValue();
        return doubleValue() == other.doubleValue(); // NaN equals nothing
    }
    if (kind() != other.kind())
        return false;
    switch (kind()) {
    case Kind::Absent:
    case Kind::Null:
        return true;
    case Kind::Bool:
        return boolValue() == other.boolValue();
    case Kind::Text:
        return std::get<QString>(m_data) == std::get<QString>(other.m_data);
    case Kind::Bytes:
        return std::get<QByteArray>(m_data) == std::get<QByteArray>(other.m_data);
    case Kind::Date:
        return dateValue() == other.dateValue();
    case Kind::Record:
        return recordData() == other.recordData();
    case Kind::List:
        return listData() == other.listData();
    case Kind::Int:
    case Kind::Double:
        break;
    }
    return false;
}

namespace {

// The primitive an object stands for when compared loosely with a number or a text.
Value primitiveOf(const Value &v)
{
    if (v.isList() || v.isRecord() || v.isBytes())
        return Value(v.toText());
    if (v.isDate())
        return Value(v.dateValue());
    return v;
}

} // namespace

bool Value::looseEquals(const Value &other) const
{
    const Value &a = *this;
    const Value &b = other;
    if (a.isNullish() || b.isNullish())
        return a.isNullish() && b.isNullish();
    if (a.isNumber() && b.isNumber())
        return a.strictEquals(b);
    if (a.kind() == b.kind())
        return a.strictEquals(b);
    if (a.isBool())
        return Value(a.boolValue() ? 1 : 0).looseEquals(b);
    if (b.isBool())
        return a.looseEquals(Value(b.boolValue() ? 1 : 0));
    if (a.isNumber() && b.isText())
        return a.doubleValue() == b.toNumber();
    if (a.isText() && b.isNumber())
        return a.toNumber() == b.doubleValue();
    const bool aObject = a.isRecord() || a.isList() || a.isBytes() || a.isDate();
    const bool bObject = b.isRecord() || b.isList() || b.isBytes() || b.isDate();
    if (aObject && !bObject)
        return primitiveOf(a).looseEquals(b);
    if (bObject && !aObject)
        return a.looseEquals(primitiveOf(b));
    return false; // two objects of different kinds
}

namespace {

Value deepCopyOf(const Value &v, std::unordered_map<const void *, Value> &seen)
{
    if (v.isRecord()) {
        const void *key = &v.members();
        if (auto it = seen.find(key); it != seen.end())
            return it->second;
        Value copy = Value::record();
        copy.setClassName(v.className());
        seen.emplace(key, copy);
        for (const Member &m : v.members())
            copy.set(m.key, deepCopyOf(m.value, seen));
        return copy;
    }
    if (v.isList()) {
        const void *key = &v.items();
        if (auto it = seen.find(key); it != seen.end())
            return it->second;
        Value copy = Value::list();
        seen.emplace(key, copy);
        for (const Value &item : v.items())
            copy.append(deepCopyOf(item, seen));
        return copy;
    }
    return v;
}

} // namespace

Value Value::deepCopy() const
{
    std::unordered_map<const void *, Value> seen;
    return deepCopyOf(*this, seen);
}

QVariant Value::toVariant() const
{
    switch (kind()) {
    case Kind::Absent:
        return QVariant();
    case Kind::Null:
        return QVariant::fromValue(nullptr);
    case Kind::Bool:
        return QVariant(boolValue());
    case Kind::Int:
        return QVariant(intValue());
    case Kind::Double:
        return QVariant(doubleValue());
    case Kind::Text:
        return QVariant(textValue());
    case Kind::Bytes:
        return QVariant(bytesValue());
    case Kind::Date:
        return QVariant(dateValue());
    case Kind::Record: {
        QVariantMap map;
        for (const Member &m : members())
            map.insert(m.key, m.value.toVariant());
        return map;
    }
    case Kind::List: {
        QVariantList list;
        list.reserve(size());
        for (const Value &item : items())
            list << item.toVariant();
        return list;
    }
    }
    return QVariant();
}

Value Value::fromVariant(const QVariant &variant)
{
    if (!variant.isValid())
        return Value();
    if (variant.metaType() == QMetaType::fromType<Value>())
        return variant.value<Value>();
    switch (variant.typeId()) {
    case QMetaType::Nullptr:
        return Value::null();
    case QMetaType::Bool:
        return Value(variant.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Value(variant.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        if (variant.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return Value(variant.toDouble());
        return Value(variant.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Value(variant.toDouble());
    case QMetaType::QString:
        return Value(variant.toString());
    case QMetaType::QByteArray:
        return Value::bytes(variant.toByteArray());
    case QMetaType::QVariantMap: {
        Value r = Value::record();
        const QVariantMap map = variant.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            r.set(it.key(), fromVariant(it.value()));
        return r;
    }
    case QMetaType::QVariantHash: {
        Value r = Value::record();
        const QVariantHash hash = variant.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            r.set(it.key(), fromVariant(it.value()));
        return r;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Value l = Value::list();
        const QVariantList list = variant.toList();
        for (const QVariant &item : list)
            l.append(fromVariant(item));
        return l;
    }
    default:
        break;
    }
    if (variant.canConvert<QString>())
        return Value(variant.toString());
    return Value();
}

QString Value::debugText() const
{
    switch (kind()) {
    case Kind::Absent:
        return QStringLiteral("<absent>");
    case Kind::Bytes:
        return QStringLiteral("<bytes %1>").arg(QString::fromLatin1(bytesValue().toHex()));
    case Kind::Date:
        return QStringLiteral("<date %1>").arg(numberToText(dateValue()));
    default:
        return QString::fromUtf8(toJson());
    }
}

} // namespace platform
