#pragma once

#include "korvana/historico/ListaHistorico.h"

namespace korvana::historico {

// The users of a customer company within the logged user's business units, by name, the first 100; a tapped user
// opens that user's history. Its close button goes back.
class Usuarios : public historico::ListaHistorico
{
    Q_OBJECT

public:
    static inline const QString NomeTela = QStringLiteral("historico.Usuarios");

    explicit Usuarios(QWidget *parent = nullptr);

    QString ordemCampo = QStringLiteral("nomecompleto");
    bool ordemDesc = false;

protected:
    std::optional<Pedido> pedido(const platform::Value &dados) override;
    void tocou(const platform::Value &linha, qsizetype indice) override;
};

} // namespace korvana::historico
