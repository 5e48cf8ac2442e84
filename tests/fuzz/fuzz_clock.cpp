// The server clock fed from server-shaped records: a profile as installed, a gateway reply that may resynchronise
// it, and ticks at device and monotonic times of the input. Whatever the values, every sum stays in range (the
// sanitiser aborts on an overflow) and the server time read afterwards is a number.
#include "comum/DataHora.h"
#include "comum/RespostaAMF.h"
#include "comum/Sessao.h"
#include "korvana/PerfilUsuario.h"
#include "korvana/RelogioServidor.h"
#include "platform/device/Device.h"
#include "platform/wire/Value.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using platform::Device;
using platform::Value;

namespace {

// A device clock within some 300 years of 1970, as a real one is.
qint64 relogio(const Value &valor)
{
    constexpr double Limite = 1e13;
    return qint64(std::clamp(valor.toNumber() == valor.toNumber() ? valor.toNumber() : 0.0, -Limite, Limite));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto lido = Value::fromJson(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!lido || !lido.value().isRecord())
        return 0;
    const Value entrada = lido.value();
    qint64 dispositivo = relogio(entrada["dispositivo"]);
    qint64 monotonico = relogio(entrada["monotonico"]);
    Device::setClock([&dispositivo] { return dispositivo; });
    Device::setMonotonicClock([&monotonico] { return monotonico; });

    comum::Sessao sessao(nullptr);
    Value perfil = entrada["perfil"].isRecord() ? entrada["perfil"] : Value::record();
    korvana::PerfilUsuario::verificaRelogio(perfil);
    sessao.aUserLogged = perfil;
    static_cast<void>(comum::DataHora::getDataServidorMilisegundo());

    comum::RespostaAMF(entrada["resposta"]).sincroniza(perfil);
    korvana::RelogioServidor servidor;
    const Value ticks = entrada["ticks"];
    for (qsizetype i = 0; i < std::min<qsizetype>(ticks.size(), 64); ++i) {
        dispositivo = relogio(ticks.at(i)["dispositivo"]);
        monotonico = relogio(ticks.at(i)["monotonico"]);
        static_cast<void>(servidor.tick(perfil));
        static_cast<void>(comum::DataHora::getDataServidor(true));
    }
    Device::setClock({});
    Device::setMonotonicClock({});
    return 0;
}
