#include "comum/RespostaAMF.h"

#include "comum/DataHora.h"
#include "platform/device/Device.h"

#include <cmath>

namespace comum {

using platform::Value;

bool RespostaAMF::temSincronia() const
{
    const Value timezone = m_registro["timezone"];
    // Values no clock can hold are no clock at all.
    for (const char *campo : {"sincronia", "sincroniaAmazon", "timezone"}) {
        if (!DataHora::valorDeRelogio(m_registro[campo]))
            return false;
    }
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
