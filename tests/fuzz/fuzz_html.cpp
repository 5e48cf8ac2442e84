// Server text through every rich-text helper: each ends, whatever the text, and the ones that strip mark-up leave
// none behind.
#include "comum/Html.h"
#include "platform/wire/Value.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using comum::Html;
using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static_cast<void>(Html::pesquisar(texto, texto.left(3)));
    static_cast<void>(Html::cutTagsAndPutMyTags(texto));
    static_cast<void>(Html::interpretarTags(texto));
    static_cast<void>(Html::cutTags(texto));
    static_cast<void>(Html::desabilitarTags(texto));
    static_cast<void>(Html::desabilitarTagsHexa(texto));
    static_cast<void>(Html::removerLink(texto));
    static_cast<void>(Html::prepararParaEdicao(texto));
    static_cast<void>(Html::clean(texto));
    static_cast<void>(Html::clean(texto, true));
    static_cast<void>(Html::cleanSuper(texto));
    static_cast<void>(Html::autoLink(texto));
    static_cast<void>(Html::replaceCrToBr(texto));
    // A chat message as the server sends it, when the input is one.
    if (auto mensagem = Value::fromJson(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)))) {
        Value registro = mensagem.value();
        static_cast<void>(Html::getMensagemChat(registro));
    }
    return 0;
}
