#pragma once

#include "platform/wire/GatewayJob.h"
#include "platform/wire/Value.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace comum {

// The options of one gateway request (AMF::Opcoes).
struct OpcoesAMF
{
    using Callback = std::function<void(const platform::Value &)>;

    QObject *container = nullptr; // the asking component; handed to the busy indicator, which ignores it
    bool showWait = true; // show the busy indicator while the request runs
    bool showCursorBusy = true; // handed to the busy indicator; no effect
    bool showProgress = true; // no effect
    bool showError = true; // allow the generic error boxes (texts 10110 and 10108)
    // Called once when the request fails, after the failure's box (if any): with the error record, the fault
    // object, or the connection's event.
    Callback getError = {};
    // Shared with the requests that follow this one (a sign-in's two round trips); null: one of its own.
    std::shared_ptr<QNetworkAccessManager> rede = {};
};

// One gateway request. send() stamps the envelope onto the caller's record and hands it to a gateway job
// (platform::GatewayJob) for the session's strCaminhoGateway; it returns at once, and everything else happens when
// the job answers. This class keeps what the user sees of a request: the busy indicator and the boxes.
//
// The reply callback receives the reply's `data` only for a decoded reply that is not an error record, after the
// busy indicator is hidden and the server clock copied into the profile. Every failure is told to the user here
// (through MessageDlg) and to the optional error callback; the reply callback never sees one.
//
// Both callbacks are bound to `owner` (a view, or the application object for app-wide requests): once the owner is
// gone, or the navigator has taken the view off the screen, they are dropped. The request itself still ends as
// usual (the busy indicator is hidden, the clock resynchronised, boxes shown on the active view). A null owner
// runs no callback.
//
// The request object deletes itself when it ends; nobody keeps a pointer to it.
class AMF : public QObject
{
    Q_OBJECT

public:
    using Callback = OpcoesAMF::Callback;
    using Opcoes = OpcoesAMF;

    // postData: the caller's record; the envelope is written onto it (an absent one counts as a new empty record).
    static void send(QObject *owner, const QString &folder, const QString &metodo, Callback getResposta,
                     platform::Value postData, Opcoes opcoes = {});

    // Writes the common envelope (codusuario ... osmobile) onto any record.
    static void setPostData(platform::Value &objeto);

    // Requests that have not ended yet.
    static int emAndamento() { return s_emAndamento; }

    ~AMF() override;

private:
    AMF(QObject *owner, const QString &folder, const QString &metodo, Callback getResposta, Opcoes opcoes);

    void envia(platform::Value postData);
    void termina(const platform::GatewayResult &resultado);
    // The reply of a request that came back, error replies included.
    void respondida(const platform::Value &registro);
    // A request that brought no reply: the box of that failure when showError allows it, then getError.
    void falhou(const platform::GatewayFailure &falha);
    void mostraErroServidor(const platform::Value &data) const;

    QString folder;
    QString metodo;
    Callback getResposta;
    QPointer<QObject> container;
    bool showWait;
    bool showCursorBusy;
    bool showError;
    Callback getError;
    std::shared_ptr<QNetworkAccessManager> m_rede;

    static int s_emAndamento;
};

} // namespace comum
