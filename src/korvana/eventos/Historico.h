#pragma once

#include "korvana/historico/ListaHistorico.h"

namespace korvana::eventos {

// The events of a customer's company; a tapped event opens in EventosDetalhes.
class Historico : public historico::ListaHistorico
{
    Q_OBJECT

public:
    static inline const QString NomeTela = QStringLiteral("eventos.Historico");

    explicit Historico(QWidget *parent = nullptr);

protected:
    std::optional<Pedido> pedido(const platform::Value &dados) override;
    void tocou(const platform::Value &linha, qsizetype indice) override;
};

} // namespace korvana::eventos
