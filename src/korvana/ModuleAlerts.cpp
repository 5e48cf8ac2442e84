#include "korvana/ModuleAlerts.h"

#include "korvana/BlinkTimer.h"
#include "korvana/Modulo.h"
#include "korvana/Modulos.h"

namespace korvana {

using platform::Value;

ModuleAlerts::ModuleAlerts(QObject *parent)
    : QObject(parent)
{
    for (const Modulo *modulo : Modulos::todos()) {
        if (modulo->pisca)
            m_timers.insert(modulo->nome, new BlinkTimer(modulo->pisca->nome, modulo->pisca->periodo, this));
    }
}

ModuleAlerts::~ModuleAlerts() = default;

BlinkTimer *ModuleAlerts::timer(const QString &modulo) const
{
    return m_timers.value(modulo);
}

void ModuleAlerts::pblAlertaModulos(const Value &notificacoes)
{
    // A lone entry counts as a list of one; a reply marked vazio names no resource.
    const Value entradas = notificacoes.isList() ? notificacoes : Value::list({notificacoes});
    for (const Value &entrada : entradas.items()) {
        if (!entrada.isRecord())
            continue;
        const QString recurso = entrada[u"recurso"].toText();
        for (const Modulo *modulo : Modulos::todos()) {
            BlinkTimer *pisca = timer(modulo->nome);
            if (pisca && modulo->recursos.contains(recurso) && !pisca->isActive())
                pisca->start();
        }
    }
}

void ModuleAlerts::pblParaAlertasModulos()
{
    for (const Modulo *modulo : Modulos::todos()) {
        // The communicator's is the chat's: the unread marks stop it.
        if (BlinkTimer *pisca = timer(modulo->nome); pisca && !modulo->recursos.isEmpty())
            pisca->para();
    }
}

void ModuleAlerts::telaMostrada(const QString &className)
{
    for (const Modulo *modulo : Modulos::todos()) {
        if (BlinkTimer *pisca = timer(modulo->nome); pisca && modulo->telasVistas.contains(className))
            pisca->para();
    }
}

} // namespace korvana
