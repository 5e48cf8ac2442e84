#pragma once

#include "platform/wire/Value.h"

#include <QString>

namespace korvana::helpdesk {

// The two kinds of ticket of the service desk: help-desk tickets, opened by customers, and internal requests,
// between co-workers and departments. Their screens are one module made twice; every difference between the two is
// a field here, and the screens of both kinds read it from the kind they were made for.
struct TipoTicket
{
    bool interno; // internal requests
    QString pasta; // the server folder
    QString titulo; // the list's title
    QString metodoPendentes; // the user's pending items
    QString campoPendentes; // set to 1 on that request, beside codoperador
    QString ramo; // the profile branch of the kind's settings, departments, categories and saved filters
    QString campoTipoAcesso; // the profile's access type of the kind
    int textoRecusa; // the catalogue text of a refused item
    QString chaveOrdem; // the login store's key of the list's chosen order
    QString telaLista;
    QString telaDetalhe;
    QString telaFiltros;
    QString telaAlertas;

    static const TipoTicket &helpDesk();
    static const TipoTicket &solicitacao();

    // The kind's branch of the signed-in user's profile (absent without a profile).
    platform::Value ramoPerfil() const;
    // The user's access type of the kind, 0 to 4 as the profile gives it; -1 when it gives none or no number.
    int tipoAcesso() const;

    // Whether the item (a list row, an alert or the item's own record) is the user's own: a ticket that belongs to
    // the user; a request addressed to the user or, counting the sender too (`contaRemetente`), sent by the user.
    bool proprio(const platform::Value &item, bool contaRemetente) const;
    // The access rule of the lists: whether the user may open the item, by the user's access type.
    bool podeAbrir(const platform::Value &item) const;
    // The access rule with its refusal: false after the kind's refusal text in an attention box.
    bool pblPodeAcessarTicket(const platform::Value &item) const;
};

// The number a text begins with (blanks before it skipped, a sign allowed), as the code of an item handed over in
// any form is read: "125" and 125 give 125, "12a" gives 12, and a value without leading digits gives 0.
qint64 inteiroInicial(const platform::Value &valor);

// A verdict of the server that counts as given: anything but false, 0, "0", "", null or nothing.
bool contaComoVerdadeiro(const platform::Value &valor);

} // namespace korvana::helpdesk
