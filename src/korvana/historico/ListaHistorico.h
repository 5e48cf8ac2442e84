#pragma once

#include "platform/shell/View.h"
#include "platform/wire/Value.h"

#include <QString>

#include <optional>

class QLabel;

namespace platform {
class ItemRenderer;
class RecordList;
} // namespace platform

namespace korvana::historico {

// The family of a customer's history lists: each asks the server once, on creation, for the rows its data object
// names, and shows them, or its notice when the reply has nothing to list. An error reply leaves the list empty
// and the notice out. The members differ in the request they build and in what a tap on a row does.
class ListaHistorico : public platform::View
{
    Q_OBJECT

public:
    ~ListaHistorico() override;

    platform::RecordList *lista() const { return m_lista; }
    QLabel *aviso() const { return m_aviso; }
    // The reply's rows, in the reply's order, as the list shows them.
    platform::Value linhas() const { return m_linhas; }

    // The fields every history request carries beside the customer's: the logged user's business units, and, when
    // `campo` is given, the order (that field, "1" when empty, then " desc" or " asc").
    static platform::Value camposComuns(const QString &campo = {}, bool descendente = false);
    // The paging of a list that asks for its first 100 rows only.
    static void primeiraPagina(platform::Value &campos);
    // A customer's kind: 1 a customer user, 5 a customer company; 0 when the hand-over carries none.
    static qint64 tipoBusca(const platform::Value &consulta);

protected:
    struct Pedido
    {
        QString folder;
        QString metodo;
        platform::Value campos;
        // The reply's member that holds the rows; empty: the reply itself holds them.
        QString membroLinhas = QStringLiteral("data");
    };

    struct Partes
    {
        const char *nomeLista = "listHistorico";
        const char *nomeAviso = "hLabel";
        QString titulo;
        QString textoAviso = QStringLiteral("Nenhum registro encontrado.");
        // The list leaves the layout while the notice shows.
        bool listaSaiComAviso = false;
    };

    ListaHistorico(const Partes &partes, platform::ItemRenderer *renderer, QWidget *parent);

    // The request of the customer the data object names; none for a hand-over the list does not serve.
    virtual std::optional<Pedido> pedido(const platform::Value &dados) = 0;
    // A tap on a row (the row of the reply at that position).
    virtual void tocou(const platform::Value &linha, qsizetype indice);

    void creationComplete() override;
    void abreHistorico(const platform::Value &linha) const;

private:
    void recebe(const platform::Value &resposta, const QString &membro);

    bool m_listaSaiComAviso;
    platform::Value m_linhas = platform::Value::list();
    platform::RecordList *m_lista;
    QLabel *m_aviso;
};

} // namespace korvana::historico
