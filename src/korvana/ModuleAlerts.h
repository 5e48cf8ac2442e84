#pragma once

#include "platform/wire/Value.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace korvana {

class BlinkTimer;

// The modules' blink timers and what starts and stops them, held by the application object. A notification names
// its module by its resource code and starts that module's timer; the module's timer stops, its colour white
// again, once the module's menu or alert list is on screen. The main menu reads the timers to give the tiles their
// alert looks.
class ModuleAlerts : public QObject
{
    Q_OBJECT

public:
    explicit ModuleAlerts(QObject *parent);
    ~ModuleAlerts() override;

    // The blink timer of a module (by its folder, "tarefas"); null for a module that has none.
    BlinkTimer *timer(const QString &modulo) const;

    // Starts the blink timer of every module that the notifications name, unless it runs already: `notificacoes` is
    // the data of a notifications reply (a list of entries, a lone entry, or a reply marked vazio, which names none)
    // or the record of a selected push notification. Codes compare exactly, case included; other codes blink
    // nothing.
    void pblAlertaModulos(const platform::Value &notificacoes);
    // Stops every module blink timer, colours white (logout: a next sign-in starts without the old alerts).
    void pblParaAlertasModulos();
    // A view of that class came on screen: the module whose news it shows has been seen.
    void telaMostrada(const QString &className);

private:
    QHash<QString, BlinkTimer *> m_timers;
};

} // namespace korvana
