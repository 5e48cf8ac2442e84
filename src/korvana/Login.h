#pragma once

#include "platform/shell/View.h"
#include "platform/wire/Result.h"
#include "platform/wire/Value.h"

#include <QString>

#include <memory>

class QLineEdit;
class QNetworkAccessManager;

namespace controls {
class Button;
}
namespace icons {
class Icon;
}
namespace platform {
class BusyOverlay;
}

namespace korvana {

// The sign-in view, the app's first view and the only way into a session. The co-worker types an e-mail address, a
// password and the company code; the view asks the central gateway which server holds the company
// (login.getDominio), points the gateway client there and signs in (login.getLogin). A successful reply fills the
// session, remembers the login on the device (the password in the credential store only), installs the profile,
// starts push registration (which brings up the next view) and the co-worker photo walk, and creates the chat
// transport.
//
// The view fills its fields from the login store and the credential store and signs in by itself when the last
// sign-in succeeded ("autoLogin"). A rejected sign-in shows its box, and its OK gives a fresh view that waits for
// the user. A failed call, a domain that is no host name, or a reply that is no sign-in (not a record, or no user
// code) brings the form back, its texts kept, and stores nothing.
class Login : public platform::View
{
    Q_OBJECT

public:
    explicit Login(QWidget *parent = nullptr);

    // A sign-in from the fields: the button and Enter in the company-code field.
    void locEntrar();
    // Starts a sign-in with a request holding `email` and `senha` (the MD5 hex of the password); the other fields
    // are added here. Ignored while a sign-in of this view runs.
    void pblLoginSistema(platform::Value requisicao);
    // The gateway address for a company's domain (RespostaLogin::gatewayDoDominio); a null text for a domain that
    // is no host name.
    static QString pblGetGateway(const QString &dominio);

    // A sign-in of this view is running.
    bool logando() const { return m_logando; }

protected:
    void creationComplete() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Moves a password still kept in the clear out of the login store, then reads the saved password.
    void locLeSenha(bool automatico);
    void locSenhaLida(const platform::Result<QString> &senha, bool automatico);
    platform::Value locRequisicao() const;
    // The logo and the form at their phone or tablet sizes, narrowed to a window that is not as wide.
    void locDimensiona(int largura);

    void lisGetDominio(const platform::Value &data);
    void lisGetLogin(const platform::Value &data);
    void locAplicaSessao(const platform::Value &data);
    void locGravaLogin();
    // A rejected sign-in: its box; the box's OK gives a fresh view.
    void locRecusa(const QString &mensagem);
    // Back to waiting for the user, after a failed call.
    void locEspera();

    icons::Icon *logo;
    QLineEdit *edtEmail;
    QLineEdit *edtSenha;
    QLineEdit *edtSigla;
    controls::Button *btnEntrar;
    platform::BusyOverlay *bi;
    QWidget *vGroupExterno; // the form: fields and button
    QWidget *vExterno; // the whole content: logo, form and busy indicator

    bool m_tablet = false;
    bool m_logando = false;
    platform::Value m_requisicao;
    // The network manager of this sign-in's two round trips.
    std::shared_ptr<QNetworkAccessManager> m_rede;
};

} // namespace korvana
