#include "comum/horas/Hora.h"

#include "comum/clientes/Atalho.h"
#include "comum/language.h"

#include <QLabel>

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

QWidget *Hora::lista([[maybe_unused]] const Value &aFiltro, QWidget *parent)
{
    auto *lista = new QLabel(language::lg(90), parent);
    lista->setObjectName(QStringLiteral("listaHoras"));
    return lista;
}

} // namespace comum::horas
