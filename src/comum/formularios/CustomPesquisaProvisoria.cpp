// A stand-in for the search gathering until the full one comes: the typed text of the form's text search fields,
// one condition each, in field order.

#include "comum/formularios/Custom.h"
#include "controls/TextInput.h"

namespace comum::formularios {

using platform::Value;

Value Custom::locArrayFiltro(bool comoEscolhido, bool expandirSoEscolhido)
{
    Q_UNUSED(comoEscolhido)
    Q_UNUSED(expandirSoEscolhido)
    Value lista = Value::list();
    for (const Campo &campo : campos()) {
        auto *texto = qobject_cast<controls::TextInput *>(campo.controle.data());
        if (!campo.filtro || !texto || texto->text().isEmpty())
            continue;
        const Value tabela = definicao::preenchido(campo.def[u"tabela"]) ? campo.def[u"tabela"] : customForm[u"tabela"];
        Value condicao = getCampoObject(tabela, campo.def[u"nomecampo"], tipos::CP_TEXTINPUT, texto->text().trimmed(),
                                        campo.def[u"label"].toText());
        condicao.set(QStringLiteral("formulario"), formulario);
        condicao.set(QStringLiteral("codform"), customForm[u"codform"]);
        condicao.set(QStringLiteral("enviarvalorporpost"), campo.def[u"enviarvalorporpost"]);
        lista.append(condicao);
    }
    return lista;
}

} // namespace comum::formularios
