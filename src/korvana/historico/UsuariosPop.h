#pragma once

#include "korvana/historico/ListaHistorico.h"

namespace korvana::historico {

// The users of a customer company, as the server lists them; a tapped user opens that user's history.
class UsuariosPop : public historico::ListaHistorico
{
    Q_OBJECT

public:
    static inline const QString NomeTela = QStringLiteral("UsuariosPop");

    explicit UsuariosPop(QWidget *parent = nullptr);

    qint64 codempresa = 0;
    QString nomeempresa;

protected:
    std::optional<Pedido> pedido(const platform::Value &dados) override;
    void tocou(const platform::Value &linha, qsizetype indice) override;
};

} // namespace korvana::historico
