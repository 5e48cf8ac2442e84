#pragma once

#include <QString>
#include <QStringList>

namespace skins {
class Skin;
}

namespace controls {

// The component state of a control and the look state it reports. A control waiting for its values stands in the
// component state "carregando" and reports the look state "carregando" until it is set back to the normal state
// (""). A look need not draw every state a control reports: the control hands its look the first of the states
// that apply which the look knows, and the last of them, its plain state, when the look knows none.
class EstadoComponente
{
public:
    static const QString Carregando;

    virtual ~EstadoComponente() = default;

    // "" (normal) or "carregando".
    QString currentState() const { return m_estado; }
    void setCurrentState(const QString &estado);
    bool carregando() const { return m_estado == Carregando; }

    // The look state as the control works it out, whether its look knows it or not.
    QString lookState() const;

protected:
    // The look states that apply now, the one to report first; each later one is what a look that lacks the
    // earlier ones shows, the last being the plain state. Never empty.
    virtual QStringList estadosDoVisual() const = 0;
    // The component state changed: report the look state again.
    virtual void estadoComponenteMudou() = 0;
    // The state to hand to the look: the first of estadosDoVisual() that it knows, else the last.
    QString estadoParaVisual(const skins::Skin *skin) const;

private:
    QString m_estado;
};

} // namespace controls
