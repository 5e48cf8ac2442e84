#pragma once

#include "platform/wire/Value.h"
#include "testgateway/TestGateway.h"

#include <QHash>
#include <QString>

#include <functional>

namespace testgateway::handlers {

// The items of one kind of the demo's service desk (help-desk tickets or internal requests) with their
// interactions, and the replies both kinds give alike: a page of a list in the order asked, and one item whole.
// Items change for the rest of the run when a note is added to them.
class TicketsDemo
{
public:
    // The user the demo account signs in as.
    static inline const platform::Value Usuario = platform::Value("7");

    // The fields a list's order may name; any other order keeps the change date.
    explicit TicketsDemo(QStringList ordens);

    // Adds an item (its list row) with its interactions, oldest first.
    void adiciona(platform::Value item, platform::Value interacoes);

    platform::Value item(const platform::Value &codticket) const;

    // A page of the items that pass the test, in the request's order, with the total of those that pass.
    testutil::GatewayReply pagina(const platform::Value &pedido,
                                  const std::function<bool(const platform::Value &)> &passa) const;
    // The item of the request's codticket whole: its record and its interactions, and the server's verdicts when
    // the request asks for them; {vazio: true} for an item the demo does not hold.
    testutil::GatewayReply completo(const platform::Value &pedido,
                                    const std::function<bool(const platform::Value &)> &podeEditar) const;
    // An interaction written now by the user, at the end of the item's interactions; false for no such item.
    bool acrescenta(const platform::Value &codticket, platform::Value interacao);

    // The moment the demo's times count from.
    qint64 agora() const { return m_agora; }

    static testutil::GatewayReply erro(const QString &mensagem);

private:
    QStringList m_ordens;
    qint64 m_agora;
    platform::Value m_itens = platform::Value::list();
    QHash<qint64, platform::Value> m_interacoes;
};

} // namespace testgateway::handlers
