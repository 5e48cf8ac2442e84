#include "comum/horas/Hora.h"

#include "comum/clientes/Atalho.h"
#include "comum/formularios/Modulo.h"
#include "comum/language.h"

namespace comum::horas {

using platform::Value;

Value Hora::dadosPop(const Value &recurso, const Value &oCodigoReferencia, const Value &oItem)
{
    return Value::record({{QStringLiteral("oItem"), oItem},
                          {QStringLiteral("formularios"),
                           Value::record({{QStringLiteral("formulario"), QStringLiteral("horas")},
                                          {QStringLiteral("recurso"), recurso},
                                          {QStringLiteral("oCodigoReferencia"), oCodigoReferencia}})},
                          {QStringLiteral("formularioLabel"), language::lg(90)}});
}

void Hora::mostrarPop(const Value &recurso, const Value &oCodigoReferencia, const Value &oItem, const Value &)
{
    clientes::atalho::abre(QStringLiteral("FormulariosView"), dadosPop(recurso, oCodigoReferencia, oItem));
}

QWidget *Hora::lista(const Value &aFiltro, QWidget *parent)
{
    auto *lista = new formularios::Modulo(parent);
    lista->setObjectName(QStringLiteral("listaHoras"));
    lista->formulario = QStringLiteral("horas");
    lista->aFiltro = aFiltro;
    return lista;
}

} // namespace comum::horas
