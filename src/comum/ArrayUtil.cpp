#include "comum/ArrayUtil.h"

#include <algorithm>

namespace comum {

using platform::Value;

namespace {

const std::vector<Value> &elementos(const Value &array)
{
    static const std::vector<Value> nenhum;
    return array.isList() ? array.items() : nenhum;
}

qsizetype indicePorCampo(const Value &array, const QString &campo, const Value &valor)
{
    const std::vector<Value> &itens = elementos(array);
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (!itens[i].isNullish() && itens[i].get(campo).looseEquals(valor))
            return static_cast<qsizetype>(i);
    }
    return -1;
}

} // namespace

Value ArrayUtil::searchArray(const Value &array, const QString &campo, const QString &campoResposta, const Value &valor)
{
    const qsizetype i = indicePorCampo(array, campo, valor);
    if (i < 0)
        return Value("");
    const Value elemento = array.at(i);
    return campoResposta.isNull() ? elemento : elemento.get(campoResposta);
}

qsizetype ArrayUtil::searchIndexArray(const Value &array, const QString &campo, const Value &valor)
{
    return indicePorCampo(array, campo, valor);
}

qsizetype ArrayUtil::searchIndexArraySimple(const Value &array, const Value &valor)
{
    const std::vector<Value> &itens = elementos(array);
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (itens[i].looseEquals(valor))
            return static_cast<qsizetype>(i);
    }
    return -1;
}

bool ArrayUtil::arrayContainsValue(const Value &array, const Value &valor)
{
    for (const Value &item : elementos(array)) {
        if (item.strictEquals(valor))
            return true;
    }
    return false;
}

bool ArrayUtil::inArray(const Value &valor, const Value &array)
{
    return arrayContainsValue(array, valor);
}

qsizetype ArrayUtil::coalesceIndex(const Value &array, const Value &valor)
{
    const std::vector<Value> &itens = elementos(array);
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (!itens[i].looseEquals(valor))
            return static_cast<qsizetype>(i);
    }
    return -1;
}

Value ArrayUtil::coalesce(const Value &array, const Value &valor)
{
    const qsizetype i = coalesceIndex(array, valor);
    return i < 0 ? Value::null() : array.at(i);
}

Value ArrayUtil::getStringData(const Value &lista, const Value &valor)
{
    const qsizetype i = indicePorCampo(lista, QStringLiteral("data"), valor);
    return i < 0 ? Value("") : lista.at(i).get("label");
}

bool ArrayUtil::registroCombina(const QVariant &item, const QString &campo, const Value &valor)
{
    const Value registro = item.value<Value>();
    return !registro.isNullish() && registro.get(campo).looseEquals(valor);
}

Value ArrayUtil::copyArray(const Value &array)
{
    return Value::list(elementos(array));
}

Value ArrayUtil::createUniqueCopy(const Value &array)
{
    Value unicos = Value::list();
    for (const Value &item : elementos(array)) {
        if (!arrayContainsValue(unicos, item))
            unicos.append(item);
    }
    return unicos;
}

void ArrayUtil::removeValueFromArray(Value &array, const Value &valor)
{
    // From the end, so that a removal does not make the loop skip the element after it.
    for (qsizetype i = array.isList() ? array.size() - 1 : -1; i >= 0; --i) {
        if (array.at(i).strictEquals(valor))
            array.removeAt(i);
    }
}

void ArrayUtil::removeAllFromArray(Value &array)
{
    if (array.isList())
        array.clear();
}

bool ArrayUtil::arraysAreEqual(const Value &a, const Value &b)
{
    const std::vector<Value> &itensA = elementos(a);
    const std::vector<Value> &itensB = elementos(b);
    return std::equal(itensA.begin(), itensA.end(), itensB.begin(), itensB.end(),
                      [](const Value &x, const Value &y) { return x.strictEquals(y); });
}

Value ArrayUtil::toArrayCollection(const Value &array)
{
    return copyArray(array);
}

Value ArrayUtil::toArray(const Value &arrayOuRegistro)
{
    if (!arrayOuRegistro.isRecord())
        return copyArray(arrayOuRegistro);
    Value valores = Value::list();
    for (const platform::Member &membro : arrayOuRegistro.members())
        valores.append(membro.value);
    return valores;
}

} // namespace comum
