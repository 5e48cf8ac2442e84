#pragma once

// Helpers of the communicator screens' tests: a signed-in application object on screen, and transports that keep
// what they are asked to do instead of reaching a chat server.

#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/ChatFms.h"
#include "korvana/comunicador/ChatSocket.h"
#include "korvana/comunicador/Comunicacao.h"
#include "platform/device/Device.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"

#include <QStringList>
#include <QtTest/QtTest>

#include <optional>

namespace telasteste {

constexpr qint64 Relogio = 1798277561000;

// A transport that records the screen's requests and the model's sends.
template<typename Base>
class Gravador : public Base
{
public:
    using Base::Base;
    QStringList pedidos; // "conectar", "desconectar"
    QList<platform::Value> mensagens;
    bool podeDesconectar = true;
    void pblConectar() override { pedidos << QStringLiteral("conectar"); }
    void pblDesconectar() override { pedidos << QStringLiteral("desconectar"); }
    bool pblPodeDesconectar() const override { return podeDesconectar; }
    void enviarToOperador(const platform::Value &mensagem) override { mensagens << mensagem.deepCopy(); }
    void enviarCRecToOperador(const platform::Value &) override { }
};
using GravaSocket = Gravador<korvana::comunicador::ChatSocket>;
using GravaFms = Gravador<korvana::comunicador::ChatFms>;

// The signed-in user 12 of company acme, whose co-workers 57 (Caio) and 60 (Bia) may chat.
inline const char *const Perfil = R"({"codusuario":"12","nome":"Ana","sobrenome":"Souza","timezone":0,
  "modulos":{"modulos":4},"modulosnegados":0,
  "inf_chat":{"status":[{"codstatus":2,"descricao":"Ocupado"},{"codstatus":1,"descricao":"Livre"}]},
  "colaboradores":[{"codusuario":57,"apelido":"Caio"},{"codusuario":"60","apelido":"Bia"},{"codusuario":"12"}]})";

class TesteDeTela : public QObject
{
protected:
    std::optional<testutil::AppFixture> fx;

    korvana::KorvanaMobile &app() { return fx->app(); }
    korvana::ChatState &chat() { return app().chat(); }
    korvana::comunicador::Comunicacao &modelo() { return chat().comunicador(); }
    platform::View *ativa() { return app().navigator()->activeView(); }

    void prepara(const platform::Value &perfil = testutil::json(Perfil))
    {
        platform::Device::setClock([] { return Relogio; });
        fx.emplace(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php"));
        fx->signIn(perfil);
        app().resize(360, 640);
        app().show();
    }
    void encerra()
    {
        korvana::comunicador::Chat::esvazia();
        fx.reset();
    }
    // A recording socket transport in the holder, its operator the signed-in user.
    GravaSocket *comSocket()
    {
        auto *t = new GravaSocket(korvana::comunicador::Chat::sessaoAtual(), &app());
        korvana::comunicador::Chat::instala(t);
        return t;
    }
    // The roster as the transport would publish it.
    void roster(const char *operadores)
    {
        chat().aOperadores = testutil::json(operadores);
        chat().pblOperadoresSync();
    }
    template<typename V>
    V *abre(const QString &nome, const platform::Value &dados = platform::Value())
    {
        if (!app().navigator()->pushView(nome, dados))
            return nullptr;
        return qobject_cast<V *>(ativa());
    }
};

} // namespace telasteste
