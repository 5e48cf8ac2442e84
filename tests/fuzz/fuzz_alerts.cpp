// A reply of any shape to the main menu's alert shortcut, under each module's rule: the menu opens, or the alert
// list with the reply's alerts.
#include "korvana/RespostaAlertas.h"
#include "platform/wire/Value.h"
#include "Require.h"

#include <cstdint>
#include <cstdlib>

using korvana::RespostaAlertas;
using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto lido = Value::fromJson(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!lido)
        return 0;
    const Value &resposta = lido.value();
    for (const auto regra :
         {&RespostaAlertas::alertasVazios, &RespostaAlertas::respostaVazia, &RespostaAlertas::nunca}) {
        const RespostaAlertas::Abertura abertura = RespostaAlertas::le(resposta, regra);
        require(abertura.menu == regra(resposta));
        require(abertura.menu ? abertura.alertas.isAbsent() : abertura.alertas.isSame(resposta["alertas"]));
    }
    require(!RespostaAlertas::le(resposta, &RespostaAlertas::nunca).menu);
    return 0;
}
