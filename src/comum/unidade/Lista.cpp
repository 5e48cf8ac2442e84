#include "comum/unidade/Lista.h"

#include "comum/Utils.h"
#include "comum/language.h"

#include <algorithm>

namespace comum::unidade {

using platform::Value;

namespace {

constexpr int TextoTodas = 8205;
constexpr int TextoNenhuma = 8206;
constexpr int TextoPermitidas = 272;
constexpr int TextoNegadas = 273;
constexpr int TextoColaboradores = 8230;

const QString Marcas = QStringLiteral("unidadescarregadas");

bool marcaIgual(const Value &marca, const Value &codunidade, const QString &metodo)
{
    return marca[u"codunidade"].looseEquals(codunidade) && marca[u"metodo"].toText() == metodo;
}

// The first entry of the list with that unit code; absent when none.
Value porCodigo(const Value &lista, const Value &codunidade)
{
    for (const Value &item : lista.items())
        if (item.isRecord() && item[u"codunidade"].looseEquals(codunidade))
            return item;
    return {};
}

bool contemCodigo(const Value &lista, const Value &codunidade)
{
    return !porCodigo(lista, codunidade).isAbsent();
}

// Sorts the list itself by description, letter case aside; equal descriptions keep their order.
void ordenaPorDescricao(Value &lista)
{
    std::vector<Value> itens = lista.items();
    std::stable_sort(itens.begin(), itens.end(), [](const Value &a, const Value &b) {
        return a[u"descricao"].toText().compare(b[u"descricao"].toText(), Qt::CaseInsensitive) < 0;
    });
    lista.clear();
    for (Value &item : itens)
        lista.append(std::move(item));
}

QString junta(const Value &lista, const char *campo)
{
    QStringList textos;
    for (const Value &item : lista.items())
        textos << item[campo].toText();
    return textos.join(QStringLiteral(", "));
}

QString ouNenhuma(const QString &texto)
{
    return texto.isEmpty() ? language::lg(TextoNenhuma) : texto;
}

const QString DuasLinhas = QStringLiteral("\n\n");

} // namespace

bool Lista::unidadeEstaCarregada(const Value &codunidade, const QString &metodo)
{
    const Value marcas = Utils::userLogged()[Marcas];
    return std::ranges::any_of(marcas.items(),
                               [&](const Value &marca) { return marcaIgual(marca, codunidade, metodo); });
}

void Lista::carregouUnidade(const Value &codunidade, const QString &metodo)
{
    Value perfil = Utils::userLogged();
    if (!perfil.isRecord())
        return;
    Value marcas = perfil[Marcas];
    if (!marcas.isList()) {
        marcas = Value::list();
        perfil.set(Marcas, marcas);
    }
    marcas.append(Value::record({{QStringLiteral("codunidade"), codunidade}, {QStringLiteral("metodo"), metodo}}));
}

void Lista::descarregarUnidade(const Value &codunidade, const QString &metodo)
{
    Value marcas = Utils::userLogged()[Marcas];
    for (qsizetype i = marcas.size() - 1; i >= 0; --i)
        if (marcaIgual(marcas.at(i), codunidade, metodo))
            marcas.removeAt(i);
}

bool Lista::encontrouUnidade(const Value &codunidade)
{
    return contemCodigo(Utils::userLogged()[u"unidades"], codunidade);
}

QString Lista::getCodUnidadesAcesso()
{
    QStringList codigos;
    for (const Value &unidade : Utils::userLogged()[u"unidades"].items()) {
        const Value codigo = unidade[u"codunidade"];
        if (!codigo.isNullish())
            codigos << codigo.toText();
    }
    return codigos.join(u',');
}

Lista::Lista() = default;

void Lista::setTodasUnidades(const Value &unidades)
{
    pblLimpaCampos();
    m_todas = unidades.isList() ? unidades : Value::list();
    m_filtradas = m_todas;
}

void Lista::setUnidadesFiltradas(const Value &unidades)
{
    m_filtradas = unidades.isList() ? unidades : Value::list();
}

void Lista::pblLimpaCampos()
{
    m_todas = Value::list();
    m_filtradas = Value::list();
    m_permitidas = Value::list();
    m_negadas = Value::list();
}

Value Lista::codigos(const Value &unidades)
{
    Value codigos = Value::list();
    for (const Value &unidade : unidades.items())
        codigos.append(unidade[u"codunidade"]);
    return codigos;
}

void Lista::separa(const Value &lista, Value &nomeadas, Value &outras) const
{
    nomeadas = Value::list();
    outras = Value::list();
    for (const Value &nomeada : lista.items()) {
        if (nomeada.isNullish())
            continue;
        const Value unidade = porCodigo(m_filtradas, nomeada[u"codunidade"]);
        if (!unidade.isAbsent())
            nomeadas.append(unidade);
    }
    for (const Value &unidade : m_filtradas.items())
        if (!contemCodigo(nomeadas, unidade[u"codunidade"]))
            outras.append(unidade);
}

void Lista::pblMostrarPermitidas(const Value &lista)
{
    separa(lista, m_permitidas, m_negadas);
}

void Lista::pblMostrarNegadas(const Value &lista)
{
    separa(lista, m_negadas, m_permitidas);
}

QString Lista::textoPermitidasDeNegadas()
{
    ordenaPorDescricao(m_permitidas);
    QString texto;
    if (m_filtradas.size() > 0)
        texto = m_negadas.size() == 0 ? language::lg(TextoTodas) : junta(m_permitidas, "descricao");
    return ouNenhuma(texto);
}

QString Lista::textoNegadas()
{
    ordenaPorDescricao(m_negadas);
    return ouNenhuma(m_permitidas.size() == 0 ? language::lg(TextoTodas) : junta(m_negadas, "descricao"));
}

QString Lista::textoPermitidasDePermitidas()
{
    ordenaPorDescricao(m_permitidas);
    return ouNenhuma(m_negadas.size() == 0 ? language::lg(TextoTodas) : junta(m_permitidas, "descricao"));
}

QString Lista::pblGetDescricaoPermitidasFromNegadas(const Value &negadas)
{
    pblMostrarNegadas(negadas);
    return textoPermitidasDeNegadas();
}

QString Lista::pblGetDescricaoNegadasFromNegadas(const Value &negadas)
{
    pblMostrarNegadas(negadas);
    return textoNegadas();
}

QString Lista::pblGetDescricaoPermitidasFromPermitidas(const Value &permitidas)
{
    pblMostrarPermitidas(permitidas);
    return textoPermitidasDePermitidas();
}

QString Lista::pblGetDescricaoFromNegadas(const Value &negadas)
{
    pblMostrarNegadas(negadas);
    const QString permitidas = textoPermitidasDeNegadas();
    return language::lg(TextoPermitidas) + QStringLiteral(": ") + permitidas + DuasLinhas + language::lg(TextoNegadas) + QStringLiteral(": ")
        + textoNegadas();
}

QString Lista::pblGetDescricaoFromPermitidas(const Value &permitidas)
{
    pblMostrarPermitidas(permitidas);
    const QString texto = textoPermitidasDePermitidas();
    return language::lg(TextoPermitidas) + QStringLiteral(": ") + texto + DuasLinhas + language::lg(TextoNegadas) + QStringLiteral(": ")
        + textoNegadas();
}

QString Lista::pblGetDescricaoApelidoFromPermitidas(const Value &permitidas)
{
    pblMostrarPermitidas(permitidas);
    QString texto = language::lg(TextoPermitidas) + QStringLiteral(": ") + ouNenhuma(junta(m_permitidas, "descricao"));
    QStringList apelidos;
    for (const Value &unidade : m_permitidas.items())
        apelidos << unidade[u"apelido"].toText();
    const QString curtos = apelidos.join(QStringLiteral(", "));
    // Only blanks and separators: no unit has a short name.
    if (!curtos.trimmed().remove(u',').trimmed().isEmpty())
        texto += DuasLinhas + language::lg(TextoColaboradores) + QStringLiteral(": ") + curtos;
    return texto + DuasLinhas + language::lg(TextoNegadas) + QStringLiteral(": ") + textoNegadas();
}

} // namespace comum::unidade
