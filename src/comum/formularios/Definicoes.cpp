/*
 * Turns loosely typed members of a form definition into C++ values: flags, bit sets, lists, group
 * rules and tests for whether something is set. The functions keep no state beyond a few constants
 * built on first use, so they can be called in any order.
 */
#include "comum/formularios/Definicoes.h"

#include <cmath>

namespace comum::formularios::definicao {

bool flag(const platform::Value &valor)
{
    if (valor.isText()) {
        const QString texto = valor.textValue().trimmed();
        if (texto.isEmpty() || texto.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        // Text whose number is NaN counts as true, so a word other than "false" switches the flag
        // on.
        const double numero = valor.toNumber();
        return std::isnan(numero) || numero != 0;
    }
    return valor.truthy();
}

quint32 bits(const platform::Value &valor)
{
    const double numero = valor.toNumber();
    // The bounds are tested before the cast because converting an out-of-range double to quint32
    // is undefined. A fraction is cut: 6.9 gives 6.
    if (std::isnan(numero) || numero <= 0 || numero > 4294967295.0)
        return 0;
    return quint32(numero);
}

QString tipoCampo(const platform::Value &campo)
{
    return campo[u"tipocampo"].toText().trimmed();
}

QStringList lista(const platform::Value &valor)
{
    if (valor.isNullish())
        return {};
    if (valor.isList()) {
        QStringList itens;
        for (const platform::Value &item : valor.items())
            itens << item.toText();
        return itens;
    }
    // Splitting an empty text would give one empty item, hence the early return.
    const QString texto = valor.toText();
    if (texto.isEmpty())
        return {};
    return texto.split(QLatin1Char(';'));
}

bool regraGrupo(const platform::Value &listaGrupos, const platform::Value &naoFlag, const QString &grupo)
{
    // A definition that names no rule at all (neither list nor flag) has none: nothing hits.
    if (listaGrupos.isNullish() && naoFlag.isNullish())
        return false;
    // With the list "A;B" and flag 1, group A hits and C does not; with flag 0, C hits and A does
    // not.
    const bool listado = lista(listaGrupos).contains(grupo);
    return naoFlag.toNumber() == 1 ? listado : !listado;
}

bool preenchido(const platform::Value &valor)
{
    return !valor.isNullish() && !valor.toText().isEmpty();
}

bool informado(const platform::Value &valor)
{
    if (valor.isNullish())
        return false;
    if (valor.isText())
        return !valor.textValue().isEmpty();
    if (valor.isBool())
        return valor.boolValue();
    if (valor.isNumber())
        return valor.toNumber() != 0;
    if (valor.isList())
        return !valor.isEmptyList();
    return true;
}

bool unidadeInformada(const platform::Value &codunidade)
{
    return preenchido(codunidade) && !(codunidade.isNumber() && codunidade.toNumber() == 0);
}

bool tipoLayout(const QString &tipo)
{
    static const QStringList tipos{"ctnrH", "ctnrV", "spcr", "tnv", "plt", "vst", "hRule"};
    return tipos.contains(tipo);
}

const QRegularExpression &regExpCustom()
{
    // The name needs at least one character, so "[custom()]" does not match here.
    static const QRegularExpression re(QStringLiteral("\\[custom\\(([A-Za-z0-9_\\-]+)\\)\\]"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &regExpDadosFormulario()
{
    static const QRegularExpression re(QStringLiteral("\\[dadosformulario\\(([A-Za-z0-9_\\-]+)\\)\\]"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace comum::formularios::definicao
