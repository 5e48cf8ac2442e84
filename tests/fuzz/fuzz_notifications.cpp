// A getNotifications reply of any shape, as the notifications list reads it: the entries it lists, each row's icon
// and title, and for each entry that opens something, the marking request and the record its screen gets.
#include "korvana/notificacoes/EntradasNotificacao.h"
#include "platform/wire/Value.h"
#include "Require.h"

#include <cstdint>
#include <cstdlib>

using korvana::notificacoes::EntradasNotificacao;
using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto lido = Value::fromJson(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!lido)
        return 0;
    const Value entradas = EntradasNotificacao::entradas(lido.value());
    require(entradas.isList());
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        const Value item = entradas.at(i);
        const QString icone = EntradasNotificacao::icone(item);
        const QString titulo = EntradasNotificacao::titulo(item);
        require(!icone.isEmpty() || titulo.isEmpty());
        EntradasNotificacao::Abertura abertura;
        if (!EntradasNotificacao::abertura(item, abertura)) {
            require(icone.isEmpty());
            continue;
        }
        require(!abertura.view.isEmpty());
        require(abertura.marca.isRecord() && abertura.marca.members().size() == 1);
        if (!abertura.formulario.isEmpty()) {
            const Value dados = EntradasNotificacao::comFormulario(abertura, item["registro"]);
            require(dados.isAbsent() || dados["oItem"]["formulario"].toText() == abertura.formulario);
        }
    }
    return 0;
}
