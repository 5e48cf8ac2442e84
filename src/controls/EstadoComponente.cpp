#include "controls/EstadoComponente.h"

#include "skins/Skin.h"

namespace controls {

const QString EstadoComponente::Carregando = QStringLiteral("carregando");

void EstadoComponente::setCurrentState(const QString &estado)
{
    if (estado == m_estado)
        return;
    m_estado = estado;
    estadoComponenteMudou();
}

QString EstadoComponente::lookState() const
{
    return estadosDoVisual().constFirst();
}

QString EstadoComponente::estadoParaVisual(const skins::Skin *skin) const
{
    const QStringList estados = estadosDoVisual();
    if (skin) {
        for (const QString &estado : estados) {
            if (skin->hasState(estado))
                return estado;
        }
    }
    return estados.constLast();
}

} // namespace controls
