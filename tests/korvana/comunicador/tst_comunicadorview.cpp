#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "korvana/comunicador/ComunicadorView.h"
#include "korvana/comunicador/JanelaView.h"
#include "platform/shell/RecordList.h"
#include "tst_telasutil.h"

using korvana::comunicador::Chat;
using korvana::comunicador::ComunicadorView;
using korvana::comunicador::JanelaView;
using platform::Value;
using testutil::json;

namespace {

QString lg(int chave)
{
    return comum::language::lg(chave);
}

} // namespace

// The communicator screen: who may connect, what the connect button asks of the transport, and the conversation a
// tap on a co-worker opens.
class TestComunicadorView : public telasteste::TesteDeTela
{
    Q_OBJECT

    controls::Button *botao(ComunicadorView *tela) { return tela->findChild<controls::Button *>("btnConectar"); }
    platform::RecordList *lista(ComunicadorView *tela)
    {
        return tela->findChild<platform::RecordList *>("comunicadorList");
    }
    // Taps a row of the list as a finger would.
    void toca(ComunicadorView *tela, int linha)
    {
        platform::RecordList *l = lista(tela);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(linha, 0)).center());
    }

private slots:
    void init() { prepara(); }
    void cleanup() { encerra(); }

    // Made anew, the screen leaves no conversation active: also when the user comes back from a window.
    void creationResetsTheActiveConversation()
    {
        comSocket();
        modelo().setJanelaAtiva("acme_12_57@");
        QVERIFY(abre<ComunicadorView>("ComunicadorView"));
        QCOMPARE(modelo().idjanelaAtiva(), QString("0"));
        QVERIFY(abre<JanelaView>("JanelaView", json(R"({"idjanela":"acme_12_57@","codusuarioconversa":57})")));
        QCOMPARE(modelo().idjanelaAtiva(), QString("acme_12_57@"));
        QVERIFY(app().navigator()->popView());
        QVERIFY(qobject_cast<ComunicadorView *>(ativa()));
        QCOMPARE(modelo().idjanelaAtiva(), QString("0"));
    }

    // Who may connect: the company's module set first, then the units in a multi-unit company, else the user's own
    // denied modules. The socket transport starts with the company's status 1.
    void connectRules_data()
    {
        QTest::addColumn<QByteArray>("perfil"); // members laid over the test profile
        QTest::addColumn<bool>("multiUnidades");
        QTest::addColumn<int>("aviso"); // the catalogue key of the box shown, 0 for none
        QTest::addColumn<Value>("codstatus"); // sent with conectar
        QTest::newRow("company without the communicator") << QByteArray(R"({"modulos":{"modulos":3}})") << false << 1588
                                                         << Value();
        QTest::newRow("one unit, allowed") << QByteArray("{}") << false << 0 << Value(1);
        QTest::newRow("one unit, denied") << QByteArray(R"({"modulosnegados":"6"})") << false << 10017 << Value();
        QTest::newRow("units open to him, denied modules ignored")
            << QByteArray(R"({"modulosnegados":4,"unidadesci":[{"codunidade":1}]})") << true << 0 << Value(1);
        QTest::newRow("no unit list") << QByteArray("{}") << true << 10017 << Value();
        QTest::newRow("an empty unit list") << QByteArray(R"({"unidadesci":[]})") << true << 10017 << Value();
        QTest::newRow("an empty reply for the units") << QByteArray(R"({"unidadesci":{"vazio":true}})") << true
                                                      << 10017 << Value();
        QTest::newRow("no status 1 in the company")
            << QByteArray(R"({"inf_chat":{"status":[{"codstatus":2,"descricao":"Ocupado"}]}})") << false << 0
            << Value("");
    }
    void connectRules()
    {
        QFETCH(QByteArray, perfil);
        QFETCH(bool, multiUnidades);
        QFETCH(int, aviso);
        QFETCH(Value, codstatus);
        Value p = json(telasteste::Perfil);
        const Value extra = json(perfil.constData());
        for (const platform::Member &m : extra.members())
            p.set(m.key, m.value);
        fx->signIn(p);
        app().multiUnidades = multiUnidades;
        telasteste::GravaSocket *socket = comSocket();
        auto *tela = abre<ComunicadorView>("ComunicadorView");
        QVERIFY(tela);
        QCOMPARE(botao(tela)->label(), QString("Conectar"));
        botao(tela)->click();

        const QList<testutil::Caixa> caixas = testutil::caixas(tela);
        if (aviso) {
            QCOMPARE(caixas.size(), 1);
            QCOMPARE(caixas[0].texto, lg(aviso));
            QCOMPARE(caixas[0].tipo, int(comum::MessageDlg::ATENCAO));
            QVERIFY(socket->pedidos.isEmpty());
            QVERIFY(!socket->operador.has("codstatus"));
        } else {
            QVERIFY(caixas.isEmpty());
            QCOMPARE(socket->pedidos, QStringList{"conectar"});
            QCOMPARE(socket->operador["codstatus"], codstatus);
        }
    }

    // While online the button disconnects, when the transport lets it; its caption follows the chat status.
    void disconnects_data()
    {
        QTest::addColumn<bool>("pode");
        QTest::newRow("the transport may stop") << true;
        QTest::newRow("the transport may not stop now") << false;
    }
    void disconnects()
    {
        QFETCH(bool, pode);
        telasteste::GravaSocket *socket = comSocket();
        socket->podeDesconectar = pode;
        auto *tela = abre<ComunicadorView>("ComunicadorView");
        chat().informaStatus(true);
        QCOMPARE(botao(tela)->label(), QString("Desconectar"));
        botao(tela)->click();
        QCOMPARE(socket->pedidos, pode ? QStringList{"desconectar"} : QStringList{});
        chat().informaStatus(false);
        QCOMPARE(botao(tela)->label(), QString("Conectar"));
    }

    // With the media-server transport held, it is the one started.
    void mediaServerFirst()
    {
        auto *fms = new telasteste::GravaFms(Chat::sessaoAtual(), &app());
        Chat::instala(fms);
        auto *tela = abre<ComunicadorView>("ComunicadorView");
        botao(tela)->click();
        QCOMPARE(fms->pedidos, QStringList{"conectar"});
        QVERIFY(!fms->operador.has("codstatus"));
    }

    // A session whose chat destination names no transport cannot connect nor disconnect, and opens nothing.
    void withoutTransport_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("connect") << false;
        QTest::newRow("disconnect") << true;
    }
    void withoutTransport()
    {
        QFETCH(bool, online);
        // Without a transport the roster knows its co-workers by their code.
        roster(R"([{"codigo":"op57","codusuario":57,"nome":"Caio"}])");
        auto *tela = abre<ComunicadorView>("ComunicadorView");
        if (online)
            chat().labelConexao = QStringLiteral("Desconectar");
        botao(tela)->click();
        const QList<testutil::Caixa> caixas = testutil::caixas(tela);
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas[0].texto, lg(10143) + "\n" + lg(10000));
        QCOMPARE(caixas[0].tipo, int(comum::MessageDlg::ERRO));
        tela->pblDesconectarChat();
        QCOMPARE(testutil::caixas(tela).size(), 2);

        QCOMPARE(lista(tela)->count(), 1);
        toca(tela, 0);
        QCOMPARE(ativa(), tela);
    }

    // The roster shows as the transport publishes it; a tap opens the conversation with the exact entry, whose id
    // is the same whichever of the two users taps the other.
    void tapOpensTheConversation_data()
    {
        QTest::addColumn<QString>("eu");
        QTest::addColumn<QString>("outro");
        QTest::newRow("12 taps 57") << "12" << "57";
        QTest::newRow("57 taps 12") << "57" << "12";
    }
    void tapOpensTheConversation()
    {
        QFETCH(QString, eu);
        QFETCH(QString, outro);
        Value perfil = json(telasteste::Perfil);
        perfil.set("codusuario", eu);
        perfil.set("colaboradores", json(R"([{"codusuario":12},{"codusuario":57},{"codusuario":60}])"));
        fx->signIn(perfil);
        telasteste::GravaSocket *socket = comSocket();
        auto *tela = abre<ComunicadorView>("ComunicadorView");
        QCOMPARE(lista(tela)->count(), 0);
        chat().aOperadores = Value::list({Value::record({{"codusuario", outro}, {"nome", "Zé"}, {"depart", "TI"}}),
                                          Value::record({{"codusuario", "60"}, {"nome", "Bia"}})});
        chat().pblOperadoresSync();
        QCOMPARE(lista(tela)->count(), 2);
        // Sorted by name: Bia, then Zé. Zé has a message waiting.
        Value ze = chat().dpColaboradores[1];
        ze.set("msgnova", true);
        toca(tela, 1);

        auto *janela = qobject_cast<JanelaView *>(ativa());
        QVERIFY(janela);
        const Value entrada = janela->data();
        QCOMPARE(entrada["idjanela"], Value("acme_12_57@"));
        QCOMPARE(entrada["operadores"].size(), 2);
        QVERIFY(entrada["operadores"][0].isSame(ze));
        QVERIFY(entrada["operadores"][1].isSame(socket->operador));
        QCOMPARE(entrada["nomeoperador"], Value("Zé"));
        QCOMPARE(entrada["grupo"], Value(0));
        QCOMPARE(entrada["msgnova"], Value(true));
        QCOMPARE(entrada["codusuarioconversa"], Value(outro));
        QCOMPARE(entrada.memberCount(), 6);

        // Back on the list, the other co-worker: no pending messages.
        QVERIFY(app().navigator()->popView());
        tela = qobject_cast<ComunicadorView *>(ativa());
        toca(tela, 0);
        janela = qobject_cast<JanelaView *>(ativa());
        QVERIFY(janela);
        QCOMPARE(janela->data()["codusuarioconversa"], Value("60"));
        QCOMPARE(janela->data()["msgnova"], Value(false));
    }
};

QTEST_MAIN(TestComunicadorView)
#include "tst_comunicadorview.moc"
