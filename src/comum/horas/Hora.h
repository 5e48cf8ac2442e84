#pragma once

#include "platform/wire/Value.h"

class QWidget;

namespace comum::horas {

// The hours records of a customer's company: the linked forms screen on the form "horas", and the list of those
// records that the customer history embeds.
class Hora
{
public:
    // Opens the linked forms screen on the form "horas" narrowed to that reference (the company's code), `recurso`
    // being the form's resource ("f:" and its code). `codusuario` is taken for its callers and not used.
    static void mostrarPop(const platform::Value &recurso, const platform::Value &oCodigoReferencia,
                           const platform::Value &oItem = platform::Value::null(),
                           const platform::Value &codusuario = platform::Value::null());
    // The data object mostrarPop() opens the screen with.
    static platform::Value dadosPop(const platform::Value &recurso, const platform::Value &oCodigoReferencia,
                                    const platform::Value &oItem);
    // A new list of the "horas" records that match the conditions, asking for them at once.
    static QWidget *lista(const platform::Value &aFiltro, QWidget *parent);
};

} // namespace comum::horas
