#pragma once

#include "korvana/historico/ListaHistorico.h"

namespace korvana::helpdesk {

// The help-desk tickets of a customer user (by the user's code) or of a customer company (by its code), newest
// first, the first 100.
class Historico : public historico::ListaHistorico
{
    Q_OBJECT

public:
    static inline const QString NomeTela = QStringLiteral("helpdesk.Historico");

    explicit Historico(QWidget *parent = nullptr);

    QString ordemCampo = QStringLiteral("dtabertura");
    bool ordemDesc = true;

protected:
    std::optional<Pedido> pedido(const platform::Value &dados) override;
};

} // namespace korvana::helpdesk
