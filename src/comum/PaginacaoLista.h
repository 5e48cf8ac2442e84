#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace comum {

// The paging of a list screen that asks the server for its rows a page at a time: the fields a page request carries,
// the rows held, the last total the server gave and the order, and the three ways a reply's rows join the held ones.
//
//  - First page (opening, a filter or order change): minlimit 0, ultimo 0; its rows replace the held ones, in a new
//    list.
//  - Next page: minlimit = rows held, ultimo = rows held minus one; its rows go after the held ones.
//  - Newer rows (a pull-down refresh): the first page again; its rows go above the held ones, in reply order (or,
//    for a list that puts each new row on top as it comes, in the reverse of it: Opcoes::novasInvertidas).
//
// Rows are merged by the list's key (codrecado, codigo ...): a next page or a refresh adds no row whose key is held
// already or came earlier in the same reply, so a row added on the server between two pages, which shifts the
// server's offsets by one, shows once. Keys compare as the server's loose equality does ("15" is 15); a row without
// a key (absent, null, "") is never taken for another.
//
// A request carries maxlimit always, and ordemretorno, camposgrid, qtderegistros and codunidadesacesso when the list
// sends them (Opcoes). The reply's rows are in its member `membroLinhas` ("data", "recados", "alertas" ...) or are the
// reply itself; a reply whose rows are no list (the empty marker {vazio: true}, missing, null) is an empty page. A
// total (qtderegistros) that is present and neither 0 nor empty becomes the list's; any other keeps the last one.
//
// Each request is answered by the reply to it: receber() takes the Pedido that pedir() gave. A first page starts a new
// generation, and a reply to a request of an earlier one changes nothing, so a page asked before a filter change
// cannot land in the new list.
//
// No widgets: the list view shows linhas() in its list and redraws it after each reply, as the Pagina tells.
class PaginacaoLista
{
public:
    enum class Tipo { Primeira, Proxima, Novas };

    struct Opcoes
    {
        // The page size, sent as maxlimit.
        int maxlimit = 25;
        // The rows' key field; empty: rows are not merged.
        QString chave;
        // The reply's member that holds the rows; empty: the reply itself is the list of rows.
        QString membroLinhas = QStringLiteral("data");
        // Fields sent beside the paging: the order, the last total, the user's business units, the columns
        // (absent: not sent).
        bool enviaOrdem = false;
        bool enviaTotal = false;
        bool enviaUnidades = false;
        platform::Value camposgrid;
        // Newer rows go on top one after another, so that the last one of the reply ends up first.
        bool novasInvertidas = false;
    };

    // One request, as pedir() wrote it.
    struct Pedido
    {
        Tipo tipo = Tipo::Primeira;
        quint64 geracao = 0;
    };

    // What a reply did to the rows.
    struct Pagina
    {
        // False for the reply to a request of an earlier generation, which changed nothing.
        bool aplicada = false;
        // The reply held no list of rows.
        bool vazia = false;
        // The list's empty notice is due: an empty first page or refresh, or an empty next page of an empty list.
        bool mostraVazio = false;
        // The held rows are a new list (a first page): show it anew. Otherwise rows went into the held list in place.
        bool novaLista = false;
        // Where the added rows went and how many there are.
        qsizetype inicio = 0;
        qsizetype quantas = 0;
    };

    // A page of 25 rows in the reply's "data", not merged.
    PaginacaoLista();
    explicit PaginacaoLista(Opcoes opcoes);

    const Opcoes &opcoes() const { return m_opcoes; }

    // The held rows: one list handle, shown by the list view. adotaLinhas() holds a list given by the view (its data
    // object, say), so that what later pages add is seen there too; anything but a list holds a new empty list.
    platform::Value linhas() const { return m_linhas; }
    qsizetype quantidade() const { return m_linhas.size(); }
    void adotaLinhas(const platform::Value &linhas);
    // A new empty list, for a list being blanked before its first page.
    void limpa();

    // The order sent as ordemretorno.
    QString ordem() const { return m_ordem; }
    void setOrdem(const QString &ordem) { m_ordem = ordem; }
    // An order text: the field ("1" when there is none), a blank and "asc" or "desc".
    static QString ordemRetorno(const QString &campo, bool descendente);

    // The total the last reply that gave one gave; absent while none did.
    platform::Value total() const { return m_total; }

    // Writes the paging fields of a page of that kind onto the request record (an absent one counts as a new empty
    // record) and gives the request to hand to receber() with its reply. A first page starts a new generation.
    Pedido pedir(Tipo tipo, platform::Value &pedido);
    // Joins a reply's rows to the held ones as its request's kind says, and takes its total.
    Pagina receber(const Pedido &pedido, const platform::Value &resposta);

    // The rows of a reply in its member `membro` (empty: the reply itself); absent when that is no list.
    static platform::Value linhasDe(const platform::Value &resposta, const QString &membro);

private:
    Opcoes m_opcoes;
    platform::Value m_linhas = platform::Value::list();
    platform::Value m_total;
    QString m_ordem;
    quint64 m_geracao = 0;
};

} // namespace comum
