#pragma once

#include "korvana/historico/ListaHistorico.h"

namespace korvana::telefonico {

// The phone calls of a customer user (by the user's code) or of a customer company (by its code), latest first.
class Historico : public historico::ListaHistorico
{
    Q_OBJECT

public:
    static inline const QString NomeTela = QStringLiteral("telefonico.Historico");

    explicit Historico(QWidget *parent = nullptr);

    QString ordemCampo = QStringLiteral("horainicio");
    bool ordemDesc = true;

protected:
    std::optional<Pedido> pedido(const platform::Value &dados) override;
};

} // namespace korvana::telefonico
