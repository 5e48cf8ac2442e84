#include "korvana/BlinkTimer.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/ModuleAlerts.h"
#include "korvana/comunicador/Chat.h"
#include "platform/shell/ActionBar.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/Skin.h"
#include "skins/SkinGroup.h"
#include "skins/SkinnableButton.h"
#include "skins/TDrsButtonChat.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest/QtTest>

#include <optional>

using korvana::BlinkTimer;
using korvana::comunicador::Chat;
using platform::Value;
using testutil::json;

namespace {

// The signed-in user is 51; co-worker 8 and 9 may not use the communicator (bit 4), 11 only lacks the tasks.
const char *const Perfil = R"({"codusuario":"51","nome":"Ana","colaboradores":[
    {"codusuario":"51"},{"codusuario":7,"modulosnegados":0},{"codusuario":"8","modulosnegados":"4"},
    {"codusuario":9,"modulosnegados":6},{"codusuario":10},{"codusuario":11,"modulosnegados":"2"},
    {"codusuario":12,"modulosnegados":"x"}],
  "inf_chat":{"status":[{"codstatus":1,"descricao":"Disponível"},{"codstatus":"2","descricao":"Ocupado"}]}})";

QStringList nomes(const Value &lista)
{
    QStringList result;
    for (const Value &entrada : lista.items())
        result << entrada["nome"].toText();
    return result;
}

} // namespace

// What the application object does with what the chat reports: the roster, the unread marks, the blink timers, the
// chat status button and the logout clean-up.
class TestRoster : public QObject
{
    Q_OBJECT

    std::optional<testutil::AppFixture> fx;

    korvana::KorvanaMobile &app() { return fx->app(); }
    // A signed-in session, with the socket transport when `transporte`.
    void entra(bool transporte)
    {
        fx->signIn(json(Perfil));
        app().strChatDestination = transporte ? QStringLiteral("acme_socket") : QStringLiteral("acme");
        Chat::criaTransporteDaSessao();
        QCOMPARE(Chat::temTransporte(), transporte);
    }
    // The roster with co-workers 7 and 10.
    void comRoster()
    {
        entra(true);
        app().chat().aOperadores = json(R"([{"codusuario":7,"nome":"Caio"},{"codusuario":"10","nome":"Bia"}])");
        app().pblOperadoresSync();
        QCOMPARE(nomes(app().chat().dpColaboradores), QStringList({"Bia", "Caio"}));
    }
    void chegaMensagem(const Value &codusuario)
    {
        app().chat().oMsgNova.append(Value::record({{"codusuario", codusuario}, {"mensagem", "oi"}}));
        app().alertas().timer("comunicador")->start();
        app().pblOperadoresMensagemNova();
    }

private slots:
    void init() { fx.emplace(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php")); }
    void cleanup() { fx.reset(); }

    void rosterRule_data()
    {
        QTest::addColumn<bool>("transporte");
        QTest::addColumn<QByteArray>("operadores");
        QTest::addColumn<QStringList>("roster");
        QTest::newRow("sorted by character codes, capitals first")
            << true
            << QByteArray(R"([{"codusuario":7,"nome":"Beta"},{"codusuario":10,"nome":"alfa"},)"
                          R"({"codusuario":11,"nome":"Gama"}])")
            << QStringList({"Beta", "Gama", "alfa"});
        QTest::newRow("sorted without accents")
            << true
            << QByteArray(R"([{"codusuario":7,"nome":"Fábio"},{"codusuario":10,"nome":"Élio"},)"
                          R"({"codusuario":11,"nome":"Eduardo"}])")
            << QStringList({"Eduardo", "Élio", "Fábio"});
        QTest::newRow("own entry, unknown and denied co-workers left out")
            << true
            << QByteArray(R"([{"codusuario":51,"nome":"Ana"},{"codusuario":99,"nome":"Zeca"},)"
                          R"({"codusuario":8,"nome":"Oito"},{"codusuario":"9","nome":"Nove"},)"
                          R"({"codusuario":"7","nome":"Sete"},{"codusuario":12,"nome":"Doze"}])")
            << QStringList({"Doze", "Sete"});
        QTest::newRow("equal names keep their order")
            << true << QByteArray(R"([{"codusuario":10,"nome":"Rui","codstatus":1},{"codusuario":7,"nome":"Rui"}])")
            << QStringList({"Rui", "Rui"});
        // Without a transport the entry is known by its codigo less two characters, and the own entry is not
        // singled out.
        QTest::newRow("without a transport")
            << false
            << QByteArray(R"([{"codigo":"op51","codusuario":7,"nome":"Ana"},)"
                          R"({"codigo":"op7","codusuario":99,"nome":"Sete"},)"
                          R"({"codigo":"op8","nome":"Oito"},{"codusuario":10,"nome":"Dez"}])")
            << QStringList({"Ana", "Sete"});
        QTest::newRow("empty") << true << QByteArray("[]") << QStringList();
    }
    void rosterRule()
    {
        QFETCH(bool, transporte);
        QFETCH(QByteArray, operadores);
        QFETCH(QStringList, roster);
        entra(transporte);
        QSignalSpy mudou(&app().chat(), &korvana::ChatState::dpColaboradoresChanged);
        const Value lista = json(operadores.constData());
        app().chat().aOperadores = lista;
        app().pblOperadoresSync();

        QCOMPARE(nomes(app().chat().aOperadoresComPermissaoComunicador), roster);
        QCOMPARE(nomes(app().chat().dpColaboradores), roster);
        QCOMPARE(mudou.size(), 1);
        QVERIFY(!app().chat().dpColaboradores.isSame(app().chat().aOperadoresComPermissaoComunicador));
        QVERIFY(app().chat().aOperadores.isSame(lista));
        // The roster holds the transport's own records, which gain their display fields, kept or not.
        for (qsizetype i = 0; i < app().chat().dpColaboradores.size(); ++i)
            QVERIFY(app().chat().dpColaboradores[i].isSame(app().chat().aOperadoresComPermissaoComunicador[i]));
        for (const Value &entrada : lista.items()) {
            QVERIFY(entrada["nomeSort"].isText());
            QVERIFY(entrada.has("descricaoStatus"));
        }
    }

    void displayFields()
    {
        entra(true);
        app().chat().aOperadores = json(
            R"([{"codusuario":7,"nome":"João Ângelo","codstatus":"1"},{"codusuario":99,"nome":"Zé","codstatus":2},)"
            R"({"codusuario":10,"nome":"Bia","codstatus":5},{"codusuario":11}])");
        app().pblOperadoresSync();
        const Value lista = app().chat().aOperadores;
        QCOMPARE(lista[0]["nomeSort"], Value("Joao Angelo"));
        QCOMPARE(lista[0]["descricaoStatus"], Value("Disponível"));
        QCOMPARE(lista[1]["nomeSort"], Value("Ze")); // left out, yet given its fields
        QCOMPARE(lista[1]["descricaoStatus"], Value("Ocupado"));
        QCOMPARE(lista[2]["descricaoStatus"], Value(""));
        QCOMPARE(lista[3]["nomeSort"], Value(""));
    }

    void noOperatorsNoRoster()
    {
        comRoster();
        const Value mantidos = app().chat().aOperadoresComPermissaoComunicador;
        QSignalSpy mudou(&app().chat(), &korvana::ChatState::dpColaboradoresChanged);
        app().chat().aOperadores = Value::null();
        app().pblOperadoresSync();
        QVERIFY(app().chat().dpColaboradores.isNull());
        QCOMPARE(mudou.size(), 1);
        QVERIFY(app().chat().aOperadoresComPermissaoComunicador.isSame(mantidos));
    }

    // Each co-worker's mark counts his own messages waiting, the total all of them: the queue is emptied only by the
    // conversation window.
    void unreadMarks()
    {
        comRoster();
        Value caio = app().chat().dpColaboradores[1];
        const Value bia = app().chat().dpColaboradores[0];
        QList<int> contagens;
        QList<Value> deCaio;
        for (const Value &de : {Value("7"), Value(7), Value(10)}) {
            app().alertas().timer("comunicador")->setCor(BlinkTimer::Alerta);
            chegaMensagem(de);
            QVERIFY(!app().alertas().timer("comunicador")->isActive());
            QCOMPARE(app().alertas().timer("comunicador")->cor(), BlinkTimer::Branco);
            contagens << app().chat().countMessage;
            deCaio << caio["countmessage"];
        }
        QCOMPARE(contagens, QList<int>({1, 2, 3}));
        QCOMPARE(deCaio, QList<Value>({1, 2, 2}));
        QCOMPARE(caio["msgnova"], Value(true));
        QCOMPARE(bia["msgnova"], Value(true));
        QCOMPARE(bia["countmessage"], Value(1));
        QCOMPARE(app().chat().oMsgNova.size(), 3);

        // Once the window has taken Caio's messages out and cleared his mark, the next marking leaves it cleared.
        app().chat().oMsgNova.removeAt(0);
        app().chat().oMsgNova.removeAt(0);
        caio.set("msgnova", false);
        caio.set("countmessage", 0);
        chegaMensagem(10);
        QCOMPARE(caio["msgnova"], Value(false));
        QCOMPARE(caio["countmessage"], Value(0));
        QCOMPARE(bia["countmessage"], Value(2));
        QCOMPARE(app().chat().countMessage, 2);
    }

    void unreadMarksWithoutRosterOrQueue()
    {
        entra(true);
        chegaMensagem(7);
        QCOMPARE(app().chat().countMessage, 1);
        QCOMPARE(app().chat().oMsgNova.size(), 1);
        QVERIFY(!app().alertas().timer("comunicador")->isActive());

        // An empty queue changes nothing, not even the timer.
        app().chat().oMsgNova.clear();
        app().alertas().timer("comunicador")->start();
        app().alertas().timer("comunicador")->setCor(BlinkTimer::Alerta);
        app().pblOperadoresMensagemNova();
        QVERIFY(app().alertas().timer("comunicador")->isActive());
        QCOMPARE(app().alertas().timer("comunicador")->cor(), BlinkTimer::Alerta);
    }

    void blinkTimers_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<int>("periodo");
        QTest::newRow("communicator") << "timerChat" << 500;
        QTest::newRow("notes") << "recadoTimer" << 300;
        QTest::newRow("help desk") << "ticketTimer" << 300;
        QTest::newRow("internal requests") << "ticketInternoTimer" << 300;
        QTest::newRow("tasks") << "alertaTimer" << 300;
        QTest::newRow("forum") << "forumTimer" << 300;
        QTest::newRow("knowledge base") << "conhecimentoTimer" << 300;
    }
    void blinkTimers()
    {
        QFETCH(QString, timer);
        QFETCH(int, periodo);
        const QList<BlinkTimer *> todos = app().findChildren<BlinkTimer *>();
        QCOMPARE(todos.size(), 7);
        BlinkTimer *alvo = nullptr;
        for (BlinkTimer *t : todos) {
            QVERIFY(!t->isActive());
            QCOMPARE(t->cor(), BlinkTimer::Branco);
            if (t->objectName() == timer)
                alvo = t;
        }
        QVERIFY(alvo);
        QCOMPARE(alvo->interval(), periodo);
        QVERIFY(!alvo->isSingleShot());

        QList<quint32> vistas;
        for (int tique = 0; tique < 3; ++tique) {
            QVERIFY(QMetaObject::invokeMethod(alvo, "timeout"));
            vistas << alvo->cor();
        }
        QCOMPARE(vistas, QList<quint32>({0xFF6666, 0xFFFFFF, 0xFF6666}));
        for (const BlinkTimer *t : todos) {
            if (t != alvo)
                QCOMPARE(t->cor(), BlinkTimer::Branco);
        }
        // Running, it goes on by itself.
        alvo->start();
        QTRY_COMPARE(alvo->cor(), BlinkTimer::Branco);
        QTRY_COMPARE(alvo->cor(), BlinkTimer::Alerta);
    }

    // One button in the action bar of every view that sets none of its own: its label and colour follow the chat
    // status, and a tap opens the chat screen.
    void statusButton()
    {
        skins::SkinnableButton *botao = app().chat().btnStatusConexao;
        QVERIFY(botao);
        QCOMPARE(botao->skinClass(), QString("TDrsButtonChat"));
        QVERIFY(app().navigator()->pushView("MenuView"));
        QCOMPARE(app().actionBar()->actionContent(), botao);
        QCOMPARE(botao->label(), QString("CHAT OFFLINE"));
        QCOMPARE(app().chat().labelConexao.value(), QString("Conectar"));
        QCOMPARE(app().chat().colorchat.value(), 0xC1392Bu);
        skins::Skin *look = botao->skin();
        auto *bloco = look->part<skins::SkinGroup>("btnChatOffline");
        QVERIFY(bloco);
        QCOMPARE(bloco->fill(), skins::TDrsButtonChat::offlineColor());

        app().chat().colorchat = Chat::CorOnline;
        QCOMPARE(bloco->fill(), skins::TDrsButtonChat::onlineColor());
        app().chat().colorchat = Chat::CorOffline;
        QCOMPARE(bloco->fill(), skins::TDrsButtonChat::offlineColor());

        Chat::informaStatus(true);
        QCOMPARE(botao->label(), QString("CHAT ONLINE"));
        QCOMPARE(look->part<QLabel>("btnLabel")->text(), QString("CHAT ONLINE"));
        QCOMPARE(app().chat().labelConexao.value(), QString("Desconectar"));
        QCOMPARE(app().chat().colorchat.value(), 0x74B743u);
        QCOMPARE(bloco->fill(), skins::TDrsButtonChat::onlineColor());
        Chat::informaStatus(false);
        QCOMPARE(botao->label(), QString("CHAT OFFLINE"));
        QCOMPARE(app().chat().labelConexao.value(), QString("Conectar"));
        QCOMPARE(app().chat().colorchat.value(), 0xC1392Bu);

        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
        QVERIFY(botao->isVisible());
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(app().navigator()->classNames(), QStringList({"Login", "MenuView", "ComunicadorView"}));
        QVERIFY(app().navigator()->dataAt(2).isAbsent());
        QCOMPARE(app().actionBar()->actionContent(), botao);
    }

    // Logout drops the roster and lets the transport go, disconnecting it only while the status reads online.
    void logout_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("rotulo"); // what the status button reads, "" for what the status gives
        QTest::newRow("socket, online") << "acme_socket" << true << "";
        QTest::newRow("socket, offline") << "acme_socket" << false << "";
        QTest::newRow("media server, online") << "acme_novo" << true << "";
        QTest::newRow("media server, offline") << "acme_novo" << false << "";
        QTest::newRow("no transport, online") << "acme" << true << "";
        // The chat state decides, not a caption someone wrote on the button.
        QTest::newRow("offline, the button reads online") << "acme_socket" << false << "CHAT ONLINE";
        QTest::newRow("online, the button reads otherwise") << "acme_socket" << true << "Chat";
    }
    void logout()
    {
        QFETCH(QString, destino);
        QFETCH(bool, online);
        QFETCH(QString, rotulo);
        comRoster();
        app().strChatDestination = destino;
        Chat::criaTransporteDaSessao();
        const QPointer<korvana::comunicador::ChatSocket> socket = Chat::socket.data();
        const QPointer<korvana::comunicador::ChatFms> fms = Chat::fms.data();
        app().chat().oMsgNova.append(json(R"({"codusuario":7})"));
        app().chat().countMessage = 2;
        Chat::informaStatus(online);
        if (!rotulo.isEmpty())
            app().chat().btnStatusConexao->setLabel(rotulo);

        QSignalSpy mudou(&app().chat(), &korvana::ChatState::dpColaboradoresChanged);
        app().pblSairSistemaApplication();
        QVERIFY(app().chat().aOperadores.isNull());
        QVERIFY(app().chat().aOperadoresComPermissaoComunicador.isNull());
        QVERIFY(app().chat().dpColaboradores.isNull());
        QCOMPARE(mudou.size(), 1);
        QVERIFY(!Chat::temTransporte());
        QCOMPARE(app().chat().oMsgNova.size(), 0);
        QCOMPARE(app().chat().countMessage, 2);
        if (socket)
            QCOMPARE(socket->reconectarOnError(), !online);
        if (fms)
            QCOMPARE(fms->reconectarOnError(), !online);
        // The transport let go finishes the disconnection under way and goes.
        QTRY_VERIFY(!socket && !fms);
    }
};

QTEST_MAIN(TestRoster)
#include "tst_roster.moc"
