#include "comum/RespostaAMF.h"

#include "platform/device/Device.h"
#include "platform/wire/Envelope.h"
#include "platform/wire/GatewayCall.h"

#include <cmath>

namespace comum {

using platform::Value;

platform::Result<RespostaAMF> RespostaAMF::abre(const platform::Envelope &envelope, const Value &resultado)
{
    using R = platform::Result<RespostaAMF>;
    const platform::Result<QByteArray> bytes = platform::GatewayCall::replyBytes(resultado);
    if (!bytes)
        return bytes.error();
    platform::Result<Value> registro = envelope.unseal(bytes.value());
    if (!registro)
        return registro.error();
    if (!registro.value().isRecord())
        return R::failure(QStringLiteral("the gateway's reply is not a record (%1)")
                              .arg(QLatin1StringView(registro.value().kindName())));
    return RespostaAMF(std::move(registro).value());
}

bool RespostaAMF::temSincronia() const
{
    const Value timezone = m_registro["timezone"];
    return m_registro["sincronia"].truthy() && m_registro["sincroniaAmazon"].truthy()
        && (timezone.isNumber() || timezone.truthy());
}

void RespostaAMF::sincroniza(Value &perfil) const
{
    if (!perfil.isRecord() || !temSincronia())
        return;
    const Value sincronia = m_registro["sincronia"];
    perfil.set(QStringLiteral("sincronia"), sincronia);
    perfil.set(QStringLiteral("sincroniaAmazon"), m_registro["sincroniaAmazon"]);
    perfil.set(QStringLiteral("timezone"), m_registro["timezone"]);
    perfil.set(QStringLiteral("sincroniaanterior"), sincronia);
    const double agora = std::trunc((double(platform::Device::clockMs()) + sincronia.toNumber()) / 1000.0);
    // Whole seconds as an integer; a value no integer holds (a broken offset) is kept as the number it is.
    const Value dataservidor = std::abs(agora) < 9e15 ? Value(qint64(agora)) : Value(agora);
    perfil.set(QStringLiteral("dataservidor"), dataservidor);
    perfil.set(QStringLiteral("dataservidoranterior"), dataservidor);
}

} // namespace comum
