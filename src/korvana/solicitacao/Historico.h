#pragma once

#include "korvana/historico/ListaHistorico.h"

namespace korvana::solicitacao {

// The internal requests about a customer's company, newest first, the first 100: a customer user's are those of the
// user's company.
class Historico : public historico::ListaHistorico
{
    Q_OBJECT

public:
    static inline const QString NomeTela = QStringLiteral("solicitacao.Historico");

    explicit Historico(QWidget *parent = nullptr);

    QString ordemCampo = QStringLiteral("dtabertura");
    bool ordemDesc = true;

protected:
    std::optional<Pedido> pedido(const platform::Value &dados) override;
};

} // namespace korvana::solicitacao
