// custom.getResultados: the records of a form that match a list of search conditions.
//
// The request names a table, fields and an order; each name is checked against the held definition before it is
// used, and values are compared as data. A request this server cannot read as data (free query text in whereplus,
// an unknown table, field or order) is refused with an error record.

#include "testgateway/DemoData.h"
#include "testgateway/TestGateway.h"
#include "testgateway/handlers/FormulariosDemo.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace testgateway::handlers {

using platform::Value;
using testutil::GatewayReply;

namespace {

GatewayReply recusa(const QString &motivo)
{
    return GatewayReply::error(
        Value::record({{"error", true}, {"errno", -1000}, {"msg", motivo}, {"tipo", 1001}}));
}

// The columns that every record of a linked form carries besides its fields: the key of the record it hangs on and
// that record's resource.
bool colunaDeVinculo(const QString &campo)
{
    return campo == QLatin1String("drscodigoreferencia") || campo == QLatin1String("drsrecurso");
}

QString semAcento(const QString &texto)
{
    QString s = texto.normalized(QString::NormalizationForm_D);
    s.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return s.toCaseFolded();
}

// A check-list expression: "O;a;b" any of, "E;a;b" all of, "D;a;b" none of.
bool atendeExpressao(const QString &expressao, const Value &valor)
{
    QStringList partes = expressao.split(u';');
    const QString operador = partes.takeFirst();
    partes.removeAll(QString());
    QStringList tem = valor.toText().split(u';', Qt::SkipEmptyParts);
    if (tem.isEmpty() && !valor.isNullish())
        tem << valor.toText();
    const auto contem = [&tem](const QString &v) { return tem.contains(v); };
    if (operador == QLatin1String("E"))
        return std::all_of(partes.cbegin(), partes.cend(), contem);
    if (operador == QLatin1String("D"))
        return std::none_of(partes.cbegin(), partes.cend(), contem);
    return std::any_of(partes.cbegin(), partes.cend(), contem);
}

bool atende(const Value &registro, const Value &condicao)
{
    const QString campo = condicao["campo"].toText();
    const QString tipo = condicao["tipo"].toText();
    const Value valor = condicao["valor"];
    Value tem = registro[campo];
    // A record linked to no co-worker holds 0 there, or nothing.
    if (campo == QLatin1String("drscodusuariovinculado") && tem.toText().trimmed().isEmpty())
        tem = Value("0");
    // The record a linked form's record hangs on is named exactly, never by a part of its name.
    if (colunaDeVinculo(campo))
        return tem.looseEquals(valor) || tem.toText() == valor.toText();
    if (tipo == QLatin1String("1") || tipo == QLatin1String("3") || tipo == QLatin1String("54")) {
        if (valor.isRecord())
            return true; // a structured filter value: this demo server does not narrow by it
        return semAcento(tem.toText()).contains(semAcento(valor.toText().trimmed()));
    }
    if (tipo == QLatin1String("24") || tipo == QLatin1String("8"))
        return atendeExpressao(valor.toText(), tem);
    if (tipo == QLatin1String("10") || tipo == QLatin1String("22") || tipo == QLatin1String("47")
        || tipo == QLatin1String("49"))
        return true; // periods: the demo records hold no dates to narrow by
    return tem.looseEquals(valor) || tem.toText() == valor.toText();
}

} // namespace

void customResultados(testutil::TestGateway &gateway, const DemoData &demo)
{
    gateway.on("custom.getResultados", [&demo](const Value &pedido) {
        FormulariosDemo &store = demo.formularios();
        const QString formulario = pedido["tipoformulario"].toText();
        const Value def = store.definicao(formulario);
        if (!def.isRecord())
            return recusa(QStringLiteral("Formulário desconhecido."));
        if (pedido["tabela"].toText() != def["main"]["tabela"].toText())
            return recusa(QStringLiteral("Tabela desconhecida."));
        if (!pedido["whereplus"].isNullish() && !pedido["whereplus"].toText().trimmed().isEmpty())
            return recusa(QStringLiteral("Condição livre não aceita."));

        // The order: one known field and a direction.
        QString campoOrdem;
        bool descendente = false;
        QStringList ordem = pedido["ordemretorno"].toText().simplified().split(u' ', Qt::SkipEmptyParts);
        // A form without an order field asks for " asc": no order.
        if (ordem.size() == 1 && (ordem.first().toLower() == QLatin1String("asc") || ordem.first().toLower() == QLatin1String("desc")))
            ordem.clear();
        if (!ordem.isEmpty()) {
            if (ordem.size() > 2 || !store.temCampo(formulario, ordem.at(0)))
                return recusa(QStringLiteral("Ordem desconhecida."));
            const QString sentido = ordem.value(1, QStringLiteral("asc")).toLower();
            if (sentido != QLatin1String("asc") && sentido != QLatin1String("desc"))
                return recusa(QStringLiteral("Ordem desconhecida."));
            campoOrdem = ordem.at(0);
            descendente = sentido == QLatin1String("desc");
        }

        // The conditions by the form they belong to; each names a known table and field of that form.
        QHash<QString, QList<Value>> porFormulario;
        for (const Value &condicao : pedido["conteudo"].items()) {
            if (condicao["tipo"].toText() == QLatin1String("no_filter"))
                continue;
            QString dono = condicao["formulario"].isNullish() ? formulario : condicao["formulario"].toText();
            const Value defDono = store.definicao(dono);
            const QString campo = condicao["campo"].toText();
            if (!defDono.isRecord())
                return recusa(QStringLiteral("Formulário desconhecido."));
            const bool tabelaDoDono = condicao["tabela"].isNullish()
                                      || condicao["tabela"].toText() == defDono["main"]["tabela"].toText();
            if (!tabelaDoDono || !(store.temCampo(dono, campo) || colunaDeVinculo(campo)))
                return recusa(QStringLiteral("Campo desconhecido: ") + campo);
            porFormulario[dono].append(condicao);
        }

        const QString chave = store.chave(formulario);
        const auto atendeTodas = [](const Value &registro, const QList<Value> &condicoes) {
            return std::all_of(condicoes.cbegin(), condicoes.cend(),
                               [&registro](const Value &c) { return atende(registro, c); });
        };
        QList<Value> linhas;
        for (const Value &registro : store.registros(formulario)) {
            bool ok = atendeTodas(registro, porFormulario.value(formulario));
            // Conditions of another form: the record has a record of that form that meets them (by this key).
            for (auto it = porFormulario.cbegin(); ok && it != porFormulario.cend(); ++it) {
                if (it.key() == formulario)
                    continue;
                const QList<Value> &outros = store.registros(it.key());
                ok = std::any_of(outros.cbegin(), outros.cend(), [&](const Value &outro) {
                    return outro[chave].looseEquals(registro[chave]) && atendeTodas(outro, it.value());
                });
            }
            if (ok)
                linhas.append(registro.deepCopy());
        }
        if (!campoOrdem.isEmpty()) {
            const auto menor = [&campoOrdem](const Value &a, const Value &b) {
                const double na = a[campoOrdem].toNumber();
                const double nb = b[campoOrdem].toNumber();
                if (!std::isnan(na) && !std::isnan(nb))
                    return na < nb;
                return semAcento(a[campoOrdem].toText()) < semAcento(b[campoOrdem].toText());
            };
            std::stable_sort(linhas.begin(), linhas.end(), [&](const Value &a, const Value &b) {
                return descendente ? menor(b, a) : menor(a, b);
            });
        }
        if (linhas.isEmpty())
            return GatewayReply::success(Value::record({{"vazio", true}}));
        Value lista = Value::list();
        for (const Value &linha : std::as_const(linhas))
            lista.append(linha);
        return GatewayReply::success(lista);
    });
}

} // namespace testgateway::handlers
