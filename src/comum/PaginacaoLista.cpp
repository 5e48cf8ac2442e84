#include "comum/PaginacaoLista.h"

#include "comum/Utils.h"
#include "comum/unidade/Lista.h"

#include <QSet>
#include <QStringList>

#include <cmath>
#include <vector>

namespace comum {

using platform::Value;

namespace {

// The keys of the rows held, looked up as the server's loose equality compares them: a number (or a flag) matches a
// number of the same value and a text that reads as one; a text matches the same text and a number of its value, but
// not another text of the same value ("05" is not "5"). Keys that name nothing (absent, null, blank, NaN, records)
// are neither held nor found.
class ChavesVistas
{
public:
    void adiciona(const Value &chave)
    {
        if (chave.isText()) {
            if (chave.textValue().trimmed().isEmpty())
                return;
            m_textos.insert(chave.textValue());
            const double numero = chave.toNumber();
            if (!std::isnan(numero))
                m_numerosDeTudo.insert(numero + 0.0);
        } else if (chave.isNumber() || chave.isBool()) {
            const double numero = chave.toNumber();
            if (std::isnan(numero))
                return;
            m_numeros.insert(numero + 0.0);
            m_numerosDeTudo.insert(numero + 0.0);
        }
    }

    bool contem(const Value &chave) const
    {
        if (chave.isText()) {
            if (chave.textValue().trimmed().isEmpty())
                return false;
            if (m_textos.contains(chave.textValue()))
                return true;
            const double numero = chave.toNumber();
            return !std::isnan(numero) && m_numeros.contains(numero + 0.0);
        }
        if (chave.isNumber() || chave.isBool()) {
            const double numero = chave.toNumber();
            return !std::isnan(numero) && m_numerosDeTudo.contains(numero + 0.0);
        }
        return false;
    }

private:
    QSet<QString> m_textos;
    QSet<double> m_numeros; // keys that are numbers or flags
    QSet<double> m_numerosDeTudo; // those, and the texts that read as numbers
};

} // namespace

PaginacaoLista::PaginacaoLista()
    : PaginacaoLista(Opcoes())
{ }

PaginacaoLista::PaginacaoLista(Opcoes opcoes)
    : m_opcoes(std::move(opcoes))
{ }

void PaginacaoLista::adotaLinhas(const Value &linhas)
{
    m_linhas = linhas.isList() ? linhas : Value::list();
    ++m_geracao;
}

void PaginacaoLista::limpa()
{
    m_linhas = Value::list();
    ++m_geracao;
}

QString PaginacaoLista::ordemRetorno(const QString &campo, bool descendente)
{
    return (campo.isEmpty() ? QStringLiteral("1") : campo)
        + (descendente ? QStringLiteral(" desc") : QStringLiteral(" asc"));
}

PaginacaoLista::Pedido PaginacaoLista::pedir(Tipo tipo, Value &pedido)
{
    if (!pedido.isRecord())
        pedido = Value::record();
    if (tipo == Tipo::Primeira)
        ++m_geracao;
    const qsizetype minlimit = tipo == Tipo::Proxima ? quantidade() : 0;
    const qsizetype ultimo = tipo == Tipo::Proxima ? quantidade() - 1 : 0;
    if (m_opcoes.enviaOrdem)
        pedido.set(QStringLiteral("ordemretorno"), m_ordem);
    if (!m_opcoes.camposgrid.isAbsent())
        pedido.set(QStringLiteral("camposgrid"), m_opcoes.camposgrid);
    if (m_opcoes.enviaUnidades)
        pedido.set(QStringLiteral("codunidadesacesso"), unidade::Lista::getCodUnidadesAcesso());
    pedido.set(QStringLiteral("minlimit"), minlimit);
    pedido.set(QStringLiteral("maxlimit"), m_opcoes.maxlimit);
    pedido.set(QStringLiteral("ultimo"), ultimo);
    if (m_opcoes.enviaTotal)
        pedido.set(QStringLiteral("qtderegistros"), m_total.isAbsent() ? Value("") : m_total);
    return {tipo, m_geracao};
}

PaginacaoLista::Pagina PaginacaoLista::receber(const Pedido &pedido, const Value &resposta)
{
    Pagina pagina;
    if (pedido.geracao != m_geracao)
        return pagina;
    pagina.aplicada = true;

    const Value total = resposta[QStringLiteral("qtderegistros")];
    if (!total.isNullish() && !total.looseEquals(Value(0)))
        m_total = total;

    const Value linhas = linhasDe(resposta, m_opcoes.membroLinhas);
    pagina.vazia = !linhas.isList();
    // items() of a value that is no list is an empty list.
    const std::vector<Value> &vindas = linhas.items();

    if (pedido.tipo == Tipo::Primeira) {
        m_linhas = Value::list(std::vector<Value>(vindas));
        pagina.novaLista = true;
        pagina.quantas = m_linhas.size();
        pagina.mostraVazio = pagina.vazia;
        return pagina;
    }

    // Only rows whose key is not held yet, nor came earlier in this reply.
    ChavesVistas vistas;
    const bool comChave = !m_opcoes.chave.isEmpty();
    if (comChave) {
        for (const Value &linha : m_linhas.items())
            vistas.adiciona(linha[m_opcoes.chave]);
    }
    std::vector<Value> novas;
    for (const Value &linha : vindas) {
        if (comChave) {
            const Value chave = linha[m_opcoes.chave];
            if (vistas.contem(chave))
                continue;
            vistas.adiciona(chave);
        }
        novas.push_back(linha);
    }

    pagina.quantas = qsizetype(novas.size());
    if (pedido.tipo == Tipo::Proxima) {
        pagina.inicio = quantidade();
        for (Value &linha : novas)
            m_linhas.append(std::move(linha));
        pagina.mostraVazio = pagina.vazia && quantidade() == 0;
    } else {
        const qsizetype n = qsizetype(novas.size());
        for (qsizetype i = 0; i < n; ++i)
            m_linhas.insert(i, novas[std::size_t(m_opcoes.novasInvertidas ? n - 1 - i : i)]);
        pagina.mostraVazio = pagina.vazia;
    }
    return pagina;
}

Value PaginacaoLista::linhasDe(const Value &resposta, const QString &membro)
{
    const Value linhas = membro.isEmpty() ? resposta : resposta[membro];
    return linhas.isList() ? linhas : Value();
}

} // namespace comum
