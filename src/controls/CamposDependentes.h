#pragma once

#include <QString>
#include <QStringList>

namespace controls {

// The names of the form fields whose values depend on a control, which the forms engine reads when the control
// changes. Mixed into the controls that a dependent field can name.
class CamposDependentes
{
public:
    // Empty until the first name is added.
    QStringList camposDependente() const { return m_camposDependente; }
    // Adds a name once: false when it was listed already.
    bool pblAdicionarCampoDependente(const QString &nome)
    {
        if (m_camposDependente.contains(nome))
            return false;
        m_camposDependente.append(nome);
        return true;
    }

private:
    QStringList m_camposDependente;
};

} // namespace controls
