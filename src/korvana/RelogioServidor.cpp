#include "korvana/RelogioServidor.h"

#include "platform/device/Device.h"

#include <QtNumeric>

#include <cmath>

namespace korvana {

namespace {

// Far beyond any real offset (some 30000 years); keeps the sums below inside 64 bits.
constexpr double SincroniaMaxima = 1e15;

} // namespace

platform::Status RelogioServidor::falha(const QString &motivo)
{
    m_anterior.reset();
    m_emFalha = true;
    return platform::Status::failure(motivo);
}

bool RelogioServidor::continuaDe(const Marca &anterior, const platform::Value &perfil) const
{
    return anterior.perfil.isSame(perfil) && perfil[u"sincronia"].strictEquals(anterior.sincronia)
        && perfil[u"dataservidoranterior"].strictEquals(anterior.dataservidoranterior);
}

platform::Status RelogioServidor::tick(platform::Value &perfil)
{
    if (!perfil.isRecord())
        return falha(QStringLiteral("no profile is installed"));
    const platform::Value valorSincronia = perfil[u"sincronia"];
    const double sincronia = valorSincronia.isAbsent() ? 0 : valorSincronia.toNumber();
    if (!std::isfinite(sincronia) || std::fabs(sincronia) > SincroniaMaxima)
        return falha(QStringLiteral("the profile's sincronia is no usable number: ") + valorSincronia.debugText());
    qint64 offset = static_cast<qint64>(sincronia);

    const qint64 dispositivo = platform::Device::clockMs();
    const qint64 monotonico = platform::Device::monotonicMs();
    qint64 servidor = 0;
    if (qAddOverflow(dispositivo, offset, &servidor))
        return falha(QStringLiteral("the device clock is out of range"));

    if (m_anterior && continuaDe(*m_anterior, perfil)) {
        const qint64 salto = (servidor - m_anterior->servidorMs) - (monotonico - m_anterior->monotonicoMs);
        if (salto > SaltoTolerado || salto < -SaltoTolerado) {
            offset -= salto;
            servidor -= salto;
            perfil.set(QStringLiteral("sincronia"), offset);
        }
    }

    const qint64 dataservidor = servidor / 1000;
    perfil.set(QStringLiteral("dataservidor"), dataservidor);
    perfil.set(QStringLiteral("dataservidoranterior"), dataservidor);
    m_anterior = Marca{perfil, servidor, monotonico, perfil[u"sincronia"], perfil[u"dataservidoranterior"]};
    m_emFalha = false;
    return {};
}

} // namespace korvana
