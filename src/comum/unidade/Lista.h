#pragma once

#include "platform/wire/Value.h"

#include <QString>
#include <QStringList>

namespace comum::unidade {

// The business units of the signed-in user and the marks of the lists fetched this session.
//
// The static side keeps the load marks: the profile's list `unidadescarregadas` of {codunidade, metodo} records, one
// per server list fetched (unit 0 for a list that belongs to no single unit), so that a picker fetches each list once
// per session; the marks go with the profile that holds them. It also gives the codes of the user's units as one
// text for the list requests of other screens.
//
// An instance describes which units of a list are allowed and which denied, and words that as text. Every list it
// keeps holds ItemUnidade records {codunidade, descricao, apelido}.
class Lista
{
public:
    // --- Load marks, in the installed profile ---
    // A mark for that unit (compared loosely) and method exists.
    static bool unidadeEstaCarregada(const platform::Value &codunidade, const QString &metodo);
    // Appends the mark, also when an equal one exists; creates the profile's list of marks when it has none.
    static void carregouUnidade(const platform::Value &codunidade, const QString &metodo);
    // Removes every mark of that unit and method.
    static void descarregarUnidade(const platform::Value &codunidade, const QString &metodo);
    // The profile's units hold one with that code.
    static bool encontrouUnidade(const platform::Value &codunidade);
    // The codes of the profile's units, in their order, joined by ","; "" without any. Units without a code are
    // left out.
    static QString getCodUnidadesAcesso();

    // --- Allowed and denied units ---
    Lista();

    platform::Value TodasUnidades() const { return m_todas; }
    // Empties the four lists, then makes the list both the whole list and the filtered one.
    void setTodasUnidades(const platform::Value &unidades);
    platform::Value UnidadesFiltradas() const { return m_filtradas; }
    void setUnidadesFiltradas(const platform::Value &unidades);
    platform::Value UnidadesPermitidas() const { return m_permitidas; }
    platform::Value UnidadesNegadas() const { return m_negadas; }
    platform::Value codUnidadesPermitidasArray() const { return codigos(m_permitidas); }
    platform::Value codUnidadesNegadasArray() const { return codigos(m_negadas); }
    QString codUnidadesPermitidasString() const { return codigos(m_permitidas).toText(); }
    QString codUnidadesNegadasString() const { return codigos(m_negadas).toText(); }
    void pblLimpaCampos();

    // Allowed: the filtered units named by `lista` (ItemUnidade records or anything with codunidade), in its order;
    // denied: the other filtered units, in the filtered list's order.
    void pblMostrarPermitidas(const platform::Value &lista);
    // The same with the roles swapped: the units named are the denied ones.
    void pblMostrarNegadas(const platform::Value &lista);

    QString pblGetDescricaoPermitidasFromNegadas(const platform::Value &negadas);
    QString pblGetDescricaoNegadasFromNegadas(const platform::Value &negadas);
    QString pblGetDescricaoPermitidasFromPermitidas(const platform::Value &permitidas);
    // "Unidades Permitidas: ...", a blank line, "Unidades Negadas: ...".
    QString pblGetDescricaoFromNegadas(const platform::Value &negadas);
    QString pblGetDescricaoFromPermitidas(const platform::Value &permitidas);
    // As pblGetDescricaoFromPermitidas, the allowed units in the order named, with their short names under the
    // catalogue's "Colaboradores" when they have any.
    QString pblGetDescricaoApelidoFromPermitidas(const platform::Value &permitidas);

private:
    static platform::Value codigos(const platform::Value &unidades);
    // The filtered units named by `lista`, in its order, and the others, in the filtered list's order.
    void separa(const platform::Value &lista, platform::Value &nomeadas, platform::Value &outras) const;
    // The texts of the allowed and denied sides, each sorting its list by description first.
    QString textoPermitidasDeNegadas();
    QString textoNegadas();
    QString textoPermitidasDePermitidas();

    platform::Value m_todas = platform::Value::list();
    platform::Value m_filtradas = platform::Value::list();
    platform::Value m_permitidas = platform::Value::list();
    platform::Value m_negadas = platform::Value::list();
};

} // namespace comum::unidade
