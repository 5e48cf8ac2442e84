#include "comum/ExpressaoFiltro.h"

#include <QStringList>

#include <algorithm>

namespace comum {

using platform::Value;

namespace {

const QChar Separador = QLatin1Char(';');

bool algumCorresponde(const QStringList &listados, const Value &valor)
{
    return std::any_of(listados.begin(), listados.end(),
                       [&valor](const QString &listado) { return ExpressaoFiltro::corresponde(listado, valor); });
}

} // namespace

bool ExpressaoFiltro::corresponde(const QString &listado, const Value &valor)
{
    if (valor.isNullish())
        return false;
    if (valor.isBool())
        return Value(listado).toNumber() == (valor.boolValue() ? 1 : 0);
    if (valor.isNumber())
        return Value(listado).toNumber() == valor.toNumber();
    return valor.toText() == listado;
}

QString ExpressaoFiltro::expandir(const QString &expressao, const Value &origem, const QString &nomecampo)
{
    QString resultado = expressao;
    if (expressao.isEmpty() || expressao.startsWith(QLatin1Char('D'))) {
        const QStringList excluidos
            = expressao.isEmpty() ? QStringList() : expressao.mid(2).split(Separador);
        resultado = QStringLiteral("O");
        for (const Value &registro : origem.items()) {
            const Value valor = registro.get(nomecampo);
            if (!algumCorresponde(excluidos, valor))
                resultado += Separador + valor.toText();
        }
    }
    return resultado == QLatin1String("O") ? QStringLiteral("O;-1") : resultado;
}

bool CheckList::getFiltroResultado(const Value &registro, const QString &campo, const QString &expressao)
{
    QStringList partes = expressao.split(Separador);
    if (expressao.isEmpty() || partes.size() <= 1)
        return true;
    const Value valor = registro.get(campo);
    const QString letra = partes.takeFirst();
    if (letra == QLatin1String("O"))
        return algumCorresponde(partes, valor);
    if (letra == QLatin1String("E"))
        return std::all_of(partes.begin(), partes.end(),
                           [&valor](const QString &listado) { return ExpressaoFiltro::corresponde(listado, valor); });
    if (letra == QLatin1String("D"))
        return !algumCorresponde(partes, valor);
    return false;
}

} // namespace comum
