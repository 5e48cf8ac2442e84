#pragma once

#include "platform/wire/Value.h"

#include <QObject>
#include <QString>

class QTimer;

namespace korvana {

class KorvanaMobile;

// Push registration, held by the application object: after a sign-in it registers the device for push
// notifications and then shows the first view, the main menu or, for a device registered before while
// notifications wait, the notifications list. However the registration ends (declined, failed, a failing request),
// the signed-in user reaches one of them, once per sign-in. Without push support the main menu comes at once. A
// selected notification shows the notifications list while a user is signed in.
class PushRegistration : public QObject
{
    Q_OBJECT

public:
    explicit PushRegistration(KorvanaMobile &app);

    void pblPushRegister();
    // Logout: a registration still under way belongs to the ended sign-in, and neither its answers nor its wait for
    // the menu push anything.
    void cancela();

private:
    enum class Estado { Inativo, AguardandoToken, TratandoToken };
    void evtPushToken(const QString &token);
    void evtPushFalhou();
    void evtNotificacaoSelecionada(const platform::Value &payload);
    void locTokenRecebido(const QString &token, int geracao);
    void locCadastraToken(const QString &token, int geracao);
    void locMostraPrimeiraView(const QString &className, int geracao);

    KorvanaMobile &m_app;
    // The wait between the server's answer to a new token and the main menu.
    QTimer *const m_esperaMenu;
    // Where this sign-in's registration stands; each sign-in starts a new generation, so that a late answer of an
    // earlier one shows nothing.
    Estado m_estado = Estado::Inativo;
    int m_geracao = 0;
};

} // namespace korvana
