/*
 * Turns the source text of a field into the choices it offers, taken from an inline list, the
 * logged user's profile or the server's reply. The function valores tries the inline form first
 * and then the "@" form, and picks the helper that finds the rows and the one that shapes them
 * into records. Nothing is kept between calls, and a source that yields nothing gives an empty
 * list rather than null.
 */
#include "comum/formularios/Escolhas.h"

#include "comum/Sessao.h"
#include "comum/Utils.h"
#include "comum/formularios/Definicoes.h"

namespace comum::formularios::escolhas {

using platform::Value;

namespace {

// A colour written as hexadecimal digits; false when the text is not one.
bool corHex(const QString &texto, qint64 &cor)
{
    // The length is checked as well because toUInt accepts up to eight digits. "FF0000" gives
    // 16711680, and on failure cor keeps the caller's value.
    bool ok = false;
    const QString limpo = texto.trimmed();
    const uint valor = limpo.toUInt(&ok, 16);
    if (!ok || limpo.isEmpty() || limpo.size() > 6)
        return false;
    cor = qint64(valor);
    return true;
}

// Labels and data are paired by index, so the caller must make sure both texts split into the same
// number of items; valores does so before calling.
Value inline_(const QString &fonte, const QString &dadosTexto, bool semRotuloVazio)
{
    Value lista = Value::list();
    const QStringList rotulos = fonte.split(QLatin1Char(';'));
    const QStringList dados = dadosTexto.split(QLatin1Char(';'));
    for (int i = 0; i < rotulos.size(); ++i) {
        if (semRotuloVazio && rotulos[i].isEmpty())
            continue;
        QString dado = dados[i];
        Value escolha = Value::record({{QStringLiteral("label"), rotulos[i]}});
        // The search starts at the second character, so a leading "@" stays part of the data.
        // "5@FF0000@x" gives data "5" and colour 16711680.
        const int arroba = dado.indexOf(QLatin1Char('@'), 1);
        qint64 cor = 0;
        bool temCor = false;
        if (arroba > 0) {
            temCor = corHex(dado.mid(arroba + 1).section(QLatin1Char('@'), 0, 0), cor);
            dado = dado.left(arroba);
        }
        escolha.set(QStringLiteral("data"), dado);
        if (temCor)
            escolha.set(QStringLiteral("color"), cor);
        lista.append(escolha);
    }
    return lista;
}

// The list at a profile path of one to three members, or null.
Value listaDoPerfil(const QString &caminho)
{
    // "inf_a.b.c" walks three members down from the logged user. A step that is not a record, or
    // lacks the next member, ends the walk with null.
    const QStringList partes = caminho.split(QLatin1Char('.'));
    if (partes.isEmpty() || partes.size() > 3)
        return Value::null();
    Value atual = Utils::userLogged();
    for (const QString &parte : partes) {
        if (!atual.isRecord() || !atual.has(parte))
            return Value::null();
        atual = atual[parte];
    }
    return atual.isList() ? atual : Value::null();
}

// The rows a server's value for a field carries, or null.
Value linhasDaResposta(const Value &resposta)
{
    if (resposta.isList())
        return resposta;
    if (resposta[u"valorescombo"].isList())
        return resposta[u"valorescombo"];
    // A reply with dados but without a truthy retornarTodos is not taken as a list of choices.
    if (resposta[u"dados"].isList() && resposta[u"retornarTodos"].truthy())
        return resposta[u"dados"];
    return Value::null();
}

Value escolhasDasLinhas(const Value &linhas, const QString &rotulo, const QString &dado, const QString &corMembro)
{
    Value lista = Value::list();
    for (const Value &linha : linhas.items()) {
        Value escolha = Value::record({{QStringLiteral("label"), linha[rotulo]}, {QStringLiteral("data"), linha[dado]}});
        qint64 cor = 0;
        // An empty corMembro means the source names no colour. A colour that cannot be read leaves
        // the choice without one instead of dropping the choice.
        if (!corMembro.isEmpty() && definicao::preenchido(linha[corMembro]) && corHex(linha[corMembro].toText(), cor))
            escolha.set(QStringLiteral("color"), cor);
        lista.append(escolha);
    }
    return lista;
}

} // namespace

bool instrucao(const QString &texto)
{
    return texto.startsWith(QLatin1String("PHP=")) || texto.startsWith(QLatin1String("SQL="));
}

bool fonteServidor(const Value &valor)
{
    const QString texto = valor.toText();
    return instrucao(texto) || (texto.contains(QLatin1Char('@')) && texto.split(QLatin1Char('@')).size() >= 3);
}

QStringList referencias(const QString &texto)
{
    // This pattern uses "*" where regExpCustom uses "+", so "[custom()]" adds an empty name to the
    // result.
    QStringList nomes;
    // Names the pattern takes, plus the empty ones it cannot match, in the order they are written.
    static const QRegularExpression re(QStringLiteral("\\[custom\\(([A-Za-z0-9_\\-]*)\\)\\]"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch &m : re.globalMatch(texto))
        nomes << m.captured(1);
    return nomes;
}

Value valores(const Value &campo, const QString &tipo, const Value &resposta, bool linhas)
{
    const QString fonte = campo[u"valorescombo"].toText();
    const bool checkList = tipo == QLatin1String("8");
    // An instruction text is never split into an inline list, whose labels would show it.
    if (!instrucao(fonte) && fonte.contains(QLatin1Char(';'))) {
        const QString dados = campo[u"resultadoscombo"].toText();
        // When the counts differ the text is not treated as inline and falls through to the "@"
        // test below.
        if (fonte.split(QLatin1Char(';')).size() == dados.split(QLatin1Char(';')).size())
            return inline_(fonte, dados, checkList);
    }
    if (!fonte.contains(QLatin1Char('@')))
        return Value::list();
    // Only the member names after the first part are read; the first part is the server's (or a profile path).
    const QStringList partes = fonte.split(QLatin1Char('@'));
    // In "inf_a@nome@id@x@cor" the path is inf_a, the label member nome, the data member id and
    // the colour member cor; the fourth part is not used.
    const QString origem = partes.value(0);
    const Value encontradas = !instrucao(fonte) && origem.startsWith(QLatin1String("inf_")) ? listaDoPerfil(origem)
                                                                                             : linhasDaResposta(resposta);
    if (!encontradas.isList())
        return Value::list();
    if (linhas)
        return encontradas;
    return escolhasDasLinhas(encontradas, partes.value(1), partes.value(2), partes.size() > 4 ? partes.value(4) : QString());
}

Value daFonte(const Value &campo)
{
    // Without a reply only an inline list or an "inf_" profile path can give choices.
    return valores(campo, definicao::tipoCampo(campo), Value::null());
}

Value cores(const Value &valorescombo)
{
    Value linhas = Value::list();
    const QString texto = valorescombo.toText();
    if (texto.isEmpty())
        return linhas;
    for (const QString &item : texto.split(QLatin1Char(';'))) {
        const QString rotulo = item.section(QLatin1Char(','), 0, 0);
        qint64 cor = 0;
        // An unreadable colour becomes 0 so that the row still has data and color. "Azul,0000FF"
        // gives 255 in both members.
        if (!corHex(item.section(QLatin1Char(','), 1, 1), cor))
            cor = 0;
        linhas.append(Value::record({{QStringLiteral("label"), rotulo},
                                     {QStringLiteral("data"), cor},
                                     {QStringLiteral("color"), cor}}));
    }
    return linhas;
}

} // namespace comum::formularios::escolhas
