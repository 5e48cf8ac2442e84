// formularios.getPesquisaComponent and formularios.getNomeComponent: the record picker field.
//
// The request names a form, its table and two of its columns; each is checked against the held definition before
// it is used, and the typed text, the code and the extra condition's values are compared as data. The extra
// condition is read as "column = value" terms joined by "and", each column checked the same way; a value may be a
// quoted text, a number or a [custom(name)] / [dadosformulario(name)] placeholder taken from the form data sent.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

#include <QRegularExpression>

#include <optional>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;

namespace {

constexpr int LinhasPorPesquisa = 10;

GatewayReply recusa(const QString &motivo)
{
    return GatewayReply::error(Value::record({{"error", true}, {"errno", -1}, {"msg", motivo}, {"tipo", 1003}}));
}

// The form, table and columns of the request, once each is known to the held definition; else why not.
struct Alvo
{
    QString formulario;
    QString camposalvar;
    QString campomostrar;
};

std::optional<Alvo> alvo(const FormulariosDemo &formularios, const Value &pedido, QString *motivo)
{
    const Alvo a{pedido["formulario"].toText(), pedido["camposalvar"].toText(), pedido["campomostrar"].toText()};
    const Value def = formularios.definicao(a.formulario);
    if (!def.isRecord()) {
        *motivo = QStringLiteral("formulário desconhecido");
        return std::nullopt;
    }
    if (pedido["tabela"].toText() != def["main"]["tabela"].toText()) {
        *motivo = QStringLiteral("tabela desconhecida");
        return std::nullopt;
    }
    if (!formularios.temCampo(a.formulario, a.camposalvar) || !formularios.temCampo(a.formulario, a.campomostrar)) {
        *motivo = QStringLiteral("campo desconhecido");
        return std::nullopt;
    }
    return a;
}

// One term of the extra condition: a checked column and the value it must hold.
struct Termo
{
    QString campo;
    Value valor;
};

std::optional<QList<Termo>> condicao(const FormulariosDemo &formularios, const QString &formulario,
                                     const QString &texto, const Value &dadosFormulario)
{
    QList<Termo> termos;
    if (texto.trimmed().isEmpty())
        return termos;
    static const QRegularExpression e(QStringLiteral("\\s+and\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression termo(QStringLiteral("^\\s*([A-Za-z0-9_]+)\\s*=\\s*(.*?)\\s*$"));
    static const QRegularExpression marca(
        QStringLiteral("^'?\\[(?:custom|dadosformulario)\\(([A-Za-z0-9_\\-]+)\\)\\]'?$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression citado(QStringLiteral("^'([^']*)'$"));
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    for (const QString &parte : texto.split(e)) {
        const QRegularExpressionMatch m = termo.match(parte);
        if (!m.hasMatch() || !formularios.temCampo(formulario, m.captured(1)))
            return std::nullopt;
        const QString bruto = m.captured(2);
        Value valor;
        if (const QRegularExpressionMatch p = marca.match(bruto); p.hasMatch())
            valor = dadosFormulario[p.captured(1)];
        else if (const QRegularExpressionMatch c = citado.match(bruto); c.hasMatch())
            valor = c.captured(1);
        else if (numero.match(bruto).hasMatch())
            valor = bruto;
        else
            return std::nullopt;
        termos.append({m.captured(1), valor});
    }
    return termos;
}

} // namespace

void formulariosSeletor(testutil::TestGateway &gateway, const DemoData &demo)
{
    gateway.on(QStringLiteral("formularios.getPesquisaComponent"), [demo](const Value &pedido) {
        FormulariosDemo &formularios = demo.formularios();
        QString motivo;
        const std::optional<Alvo> a = alvo(formularios, pedido, &motivo);
        if (!a)
            return recusa(motivo);
        const std::optional<QList<Termo>> termos
            = condicao(formularios, a->formulario, pedido["whereadicional"].toText(), pedido["dadosformulario"]);
        if (!termos)
            return recusa(QStringLiteral("condição adicional não aceita"));

        const QString procurado = pedido["valorpesquisar"].toText();
        const bool qualquerParte = pedido["pesquisarqualquerparte"].truthy();
        Value dados = Value::list();
        int total = 0;
        for (const Value &registro : formularios.registros(a->formulario)) {
            const QString mostrado = registro[a->campomostrar].toText();
            const bool casa = qualquerParte ? mostrado.contains(procurado, Qt::CaseInsensitive)
                                            : mostrado.startsWith(procurado, Qt::CaseInsensitive);
            bool atende = casa;
            for (const Termo &t : *termos)
                atende = atende && registro[t.campo].looseEquals(t.valor);
            if (!atende)
                continue;
            if (++total <= LinhasPorPesquisa)
                dados.append(registro.deepCopy());
        }
        return GatewayReply::success(
            Value::record({{"valorpesquisar", procurado}, {"dados", dados}, {"qtderegistros", total}}));
    });

    gateway.on(QStringLiteral("formularios.getNomeComponent"), [demo](const Value &pedido) {
        FormulariosDemo &formularios = demo.formularios();
        QString motivo;
        const std::optional<Alvo> a = alvo(formularios, pedido, &motivo);
        if (!a)
            return recusa(motivo);
        const Value codigo = pedido["codregistro"];
        if (!codigo.isNullish() && !codigo.toText().isEmpty()) {
            for (const Value &registro : formularios.registros(a->formulario)) {
                if (registro[a->camposalvar].looseEquals(codigo))
                    return GatewayReply::success(registro.deepCopy());
            }
        }
        return GatewayReply::success(Value::record({{"vazio", true}}));
    });
}

} // namespace testgateway::handlers
