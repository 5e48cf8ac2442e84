#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "controls/Button.h"
#include "controls/ListSpark.h"
#include "controls/TextArea.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/TarefaView.h"
#include "platform/device/Device.h"
#include "platform/shell/Opacity.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "tarefasteste.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QtTest/QtTest>

using comum::AMF;
using korvana::tarefas::TarefaView;
using platform::Value;
using tarefasteste::campos;
using tarefasteste::perfil;
using testutil::canonicalJson;
using testutil::GatewayReply;
using testutil::json;

namespace {

// A task sent by 52 to the signed-in user, 51: unread, open, due once at 09:05.
const char *const Tarefa = R"({
    "codtarefa": "812", "de": "52", "para": "51", "assunto": "Revisar contrato", "descricao": "Cláusulas",
    "obs": "Ligar antes", "prioridade": "3", "nomeprojeto": "Infra", "nomeempresa": "Padaria",
    "dtcriacao": 1717500600, "dtagendamento": 1717609500, "proximoalerta": 1717609500, "dtleitura": 0,
    "dtexecucao": 0, "dtcancelamento": "0", "agendatipo": "1", "agendaacada": "0", "agendasemana": "",
    "agendahora": "9", "agendaminuto": "5", "usahoraminuto": "1"})";

Value tarefaCom(const char *membros)
{
    Value t = json(Tarefa);
    const Value extra = json(membros);
    for (const platform::Member &m : extra.members())
        t.set(m.key, m.value);
    return t;
}

QStringList rotulos(const Value &acoes)
{
    QStringList lista;
    for (const Value &a : acoes.items())
        lista.append(a["label"].toText());
    return lista;
}

} // namespace

// The task view: the right to open it, the access rule, the actions by role and state, the schedule line, the
// screen's labels and the three updates with their confirmations.
class TestTarefaView : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    TarefaView *vista() { return qobject_cast<TarefaView *>(app().activeView()); }
    QString texto(const char *nome) { return vista()->findChild<QLabel *>(nome)->text(); }
    QWidget *parte(const char *nome) { return vista()->findChild<QWidget *>(nome); }
    controls::Button *botao(const char *painel, const char *nome)
    {
        return parte(painel)->findChild<controls::Button *>(nome);
    }

    // Opens the task over the task menu, answered with the record.
    bool abre(const Value &tarefa)
    {
        gw.on("tf_tarefa.getTarefa", [tarefa](const Value &) { return GatewayReply::success(tarefa.deepCopy()); });
        if (!nav()->pushView("TarefasMenu") || !nav()->pushView("TarefaView", tarefa["codtarefa"]) || !vista())
            return false;
        return QTest::qWaitFor([] { return AMF::emAndamento() == 0; });
    }
    // Opens the action panel and chooses the action of that label.
    bool escolhe(const QString &rotulo)
    {
        QTest::mouseClick(parte("btnAcoes"), Qt::LeftButton);
        if (!parte("group")->isVisible())
            return false;
        const int linha = int(rotulos(vista()->aAcoes()).indexOf(rotulo));
        return linha >= 0 && tarefasteste::toca(vista()->findChild<controls::ListSpark *>("sList"), linha);
    }
    // Answers updates as the server does, with the dates the request set.
    void respondeAtualizacoes()
    {
        gw.on("tf_tarefa.updateTarefa", [](const Value &pedido) {
            Value r = json(R"({"assunto": "Revisar contrato", "para": "51", "dtleitura": 1717600000})");
            for (const char *campo : {"dtexecucao", "dtcancelamento"})
                r.set(campo, pedido[campo] == Value(true) ? Value(1717605000) : Value(0));
            return GatewayReply::success(r);
        });
    }

private slots:
    void init()
    {
        GuiTest::init();
        QVERIFY(tarefasteste::inicia(app(), *fx, gw));
    }
    void cleanup()
    {
        QTRY_COMPARE(AMF::emAndamento(), 0);
        platform::Device::setClock({});
        GuiTest::cleanup();
    }

    // The view asks for the task itself only for a user with the right to tasks; otherwise it closes at once, asks
    // nothing and tells why on the screen below.
    void rights_data()
    {
        QTest::addColumn<QByteArray>("membros");
        QTest::addColumn<Value>("codigo");
        QTest::addColumn<QString>("aviso"); // empty: the task is asked for
        QTest::addColumn<int>("checarpermissao");
        QTest::newRow("type 1") << QByteArray(R"({"tf_codtipo": "1"})") << Value("812") << "" << 0;
        QTest::newRow("type 4 asks the server") << QByteArray(R"({"tf_codtipo": 4})") << Value(812) << "" << 1;
        QTest::newRow("type 3") << QByteArray(R"({"tf_codtipo": "3"})") << Value("812") << "" << 0;
        QTest::newRow("type 0") << QByteArray(R"({"tf_codtipo": "0"})") << Value("812")
                                << "Infelizmente você não tem permissão para acessar esta tarefa !" << 0;
        QTest::newRow("module denied") << QByteArray(R"({"tf_codtipo": "1", "modulosnegados": 2})") << Value("812")
                                       << "Infelizmente você não tem permissão para acessar este recurso." << 0;
    }
    void rights()
    {
        QFETCH(QByteArray, membros);
        QFETCH(Value, codigo);
        QFETCH(QString, aviso);
        QFETCH(int, checarpermissao);
        fx->signIn(perfil(membros.constData()));
        QVERIFY(nav()->pushView("TarefasMenu"));
        // As the notifications list pushes it: the bare code, whatever the access type.
        QVERIFY(nav()->pushView("TarefaView", codigo));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        const QList<Value> pedidos = gw.requestsTo("tf_tarefa.getTarefa");
        if (aviso.isEmpty()) {
            QCOMPARE(nav()->classNames().constLast(), QString("TarefaView"));
            QCOMPARE(pedidos.size(), 1);
            QCOMPARE(canonicalJson(campos(pedidos.at(0))),
                     canonicalJson(Value::record(
                         {{"codusuario", "51"}, {"codtarefa", codigo}, {"checarpermissao", checarpermissao}})));
            return;
        }
        QCOMPARE(nav()->classNames(), QStringList({"Login", "TarefasMenu"}));
        QCOMPARE(pedidos.size(), 0);
        const QList<testutil::Caixa> caixas = testutil::caixas(app().activeView());
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas.at(0).texto, aviso);
        QCOMPARE(caixas.at(0).tipo, int(comum::MessageDlg::ATENCAO));
    }

    // Whether the user may change the task, by access type; type 4 takes the server's word.
    void accessRule_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QByteArray>("tarefa");
        QTest::addColumn<bool>("acessa");
        QTest::addColumn<Value>("podeEditar");
        QTest::newRow("0") << QByteArray("0") << QByteArray(R"({"de": "51", "podeEditar": true})") << true
                           << Value(false);
        QTest::newRow("3") << QByteArray("3") << QByteArray(R"({"para": "51"})") << true << Value(false);
        QTest::newRow("1") << QByteArray("1") << QByteArray(R"({"de": "52", "para": "53"})") << true << Value(true);
        QTest::newRow("2, recipient") << QByteArray("2") << QByteArray(R"({"de": "52", "para": "51"})") << true
                                      << Value(true);
        QTest::newRow("2, sender by number")
            << QByteArray("2") << QByteArray(R"({"de": 51, "para": "53"})") << true << Value(true);
        QTest::newRow("2, neither") << QByteArray("2") << QByteArray(R"({"de": "52", "para": "53", "podeEditar": 1})")
                                    << true << Value(false);
        QTest::newRow("4, as sent") << QByteArray("4") << QByteArray(R"({"podeEditar": "0", "podeAcessar": "1"})")
                                    << true << Value("0");
        QTest::newRow("4, nothing sent") << QByteArray("4") << QByteArray("{}") << true << Value();
        QTest::newRow("4, no access") << QByteArray("4") << QByteArray(R"({"podeAcessar": false})") << false << Value();
        QTest::newRow("4, no access as 0")
            << QByteArray("4") << QByteArray(R"({"podeAcessar": 0})") << false << Value();
        QTest::newRow("4, no access as empty")
            << QByteArray("4") << QByteArray(R"({"podeAcessar": ""})") << false << Value();
    }
    void accessRule()
    {
        QFETCH(QByteArray, tipo);
        QFETCH(QByteArray, tarefa);
        QFETCH(bool, acessa);
        QFETCH(Value, podeEditar);
        fx->signIn(perfil(QByteArray(R"({"tf_codtipo": )" + tipo + "}").constData()));
        Value registro = json(tarefa.constData());
        QCOMPARE(TarefaView::aplicaAcesso(registro), acessa);
        if (acessa)
            QCOMPARE(registro["podeEditar"], podeEditar);
    }
    // Refused by the server, the view closes without a word.
    void closesWithoutAccess()
    {
        fx->signIn(perfil(R"({"tf_codtipo": "4"})"));
        QVERIFY(abre(tarefaCom(R"({"podeAcessar": "0"})")));
        QCOMPARE(nav()->classNames(), QStringList({"Login", "TarefasMenu"}));
        QCOMPARE(testutil::caixas(app().activeView()).size(), 0);
    }

    // The actions by the user's part in the task (51 is the user) and by its state.
    void actions_data()
    {
        QTest::addColumn<QByteArray>("tarefa");
        QTest::addColumn<QStringList>("acoes");
        const QString lc = "Lida/Ciente";
        const QString mx = "Marcar Cancelada";
        const QString me = "Marcar Executada";
        const auto caso = [](const char *nome, const char *tarefa, const QStringList &acoes) {
            QTest::newRow(nome) << QByteArray(tarefa) << acoes;
        };
        caso("recipient, unread", R"({"de": "52", "para": "51"})", {lc, mx, me});
        caso("recipient, read", R"({"de": "52", "para": "51", "dtleitura": 1717500600})", {mx, me});
        caso("recipient, read at \"0\"", R"({"de": "52", "para": "51", "dtleitura": "0"})", {lc, mx, me});
        caso("sender", R"({"de": "51", "para": "52"})", {mx, me});
        caso("sender by number", R"({"de": 51, "para": "52"})", {mx, me});
        caso("both", R"({"de": "51", "para": "51"})", {lc, mx, me});
        caso("neither", R"({"de": "52", "para": "53"})", {});
        caso("executed", R"({"de": "52", "para": "51", "dtexecucao": 1717500600})", {});
        caso("cancelled", R"({"de": "51", "para": "51", "dtcancelamento": "1717500600"})", {});
        caso("every N days", R"({"de": "52", "para": "51", "agendatipo": "2"})", {lc, mx});
        caso("days of the week, read", R"({"de": "52", "para": "51", "agendatipo": 3, "dtleitura": 5})", {mx});
        caso("monthly", R"({"de": "52", "para": "51", "agendatipo": "4"})", {lc, mx, me});
        caso("no recipient", R"({"de": "51", "para": "0"})", {mx});
        caso("no recipient, someone else's", R"({"de": "52", "para": "0"})", {});
    }
    void actions()
    {
        QFETCH(QByteArray, tarefa);
        QFETCH(QStringList, acoes);
        const Value lista = TarefaView::acoes(json(tarefa.constData()));
        QCOMPARE(rotulos(lista), acoes);
        QStringList codigos;
        for (const Value &a : lista.items())
            codigos.append(a["data"].toText());
        const QStringList todos = {TarefaView::LC, TarefaView::MX, TarefaView::ME};
        for (const QString &c : codigos)
            QVERIFY(todos.contains(c));
    }

    // The schedule line in the user's language; "as " is the same in all of them.
    void schedule_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QByteArray>("tarefa");
        QTest::addColumn<QString>("linha");
        const auto caso = [](const char *nome, const char *idioma, const char *tarefa, const char *linha) {
            QTest::newRow(nome) << QString(idioma) << QByteArray(tarefa) << QString::fromUtf8(linha);
        };
        caso("once", "pt_BR", R"({"agendatipo": "1", "agendahora": "9", "agendaminuto": "5"})",
             "Somente uma Vez, as 09:05");
        caso("every 3 days", "pt_BR", R"({"agendatipo": 2, "agendaacada": 3, "agendahora": 9, "agendaminuto": 5})",
             "A cada 3 dias, as 09:05");
        caso("days of the week", "pt_BR",
             R"({"agendatipo": "3", "agendasemana": "1;3;5", "agendahora": "09", "agendaminuto": "05"})",
             "Seg,Qua,Sex, as 09:05");
        caso("monthly on the 7th", "pt_BR",
             R"({"agendatipo": "4", "dtagendamento": 1717761600, "agendahora": "9", "agendaminuto": "5"})",
             "Mensalmente, dia 07, as 09:05");
        caso("every 3 days in US English", "en_US",
             R"({"agendatipo": "2", "agendaacada": "3", "agendahora": "14", "agendaminuto": "30"})",
             "Every 3 days, as 14:30");
        caso("Sundays only", "pt_BR", R"({"agendatipo": "3", "agendasemana": "7", "agendahora": 9, "agendaminuto": 5})",
             "Dom, as 09:05");
        caso("a day outside the week", "pt_BR",
             R"({"agendatipo": "3", "agendasemana": "2;9", "agendahora": 9, "agendaminuto": 5})", "Ter, as 09:05");
        caso("another kind", "pt_BR", R"({"agendatipo": "5", "agendahora": "7", "agendaminuto": "0"})", "as 07:00");
        caso("no schedule", "pt_BR", R"({"agendatipo": "0", "agendahora": "7", "agendaminuto": "0"})", "");
    }
    void schedule()
    {
        QFETCH(QString, idioma);
        QFETCH(QByteArray, tarefa);
        QFETCH(QString, linha);
        app().idioma = idioma;
        QCOMPARE(TarefaView::despertador(json(tarefa.constData())), linha);
    }

    // The screen in the profile's zone, and the end labels by the task's state.
    void screen_data()
    {
        QTest::addColumn<QByteArray>("membros");
        QTest::addColumn<QString>("rotuloTermino");
        QTest::addColumn<QString>("termino");
        QTest::addColumn<QString>("prioridade");
        QTest::newRow("open") << QByteArray("{}") << "Término:"
                              << " - "
                              << "Alta";
        QTest::newRow("executed") << QByteArray(R"({"dtexecucao": 1717609500, "prioridade": 1})") << "Executada:"
                                  << "05/06/24 14:45"
                                  << "Baixa";
        QTest::newRow("cancelled") << QByteArray(R"({"dtcancelamento": "1717609500", "prioridade": "2"})")
                                   << "Cancelada:"
                                   << "05/06/24 14:45"
                                   << "Média";
        QTest::newRow("both") << QByteArray(R"({"dtexecucao": 1717500600, "dtcancelamento": 1717609500})")
                              << "Cancelada:"
                              << "05/06/24 14:45"
                              << "Alta";
        QTest::newRow("priority 0") << QByteArray(R"({"prioridade": 0})") << "Término:"
                                    << " - "
                                    << "";
        QTest::newRow("priority 4") << QByteArray(R"({"prioridade": "4"})") << "Término:"
                                    << " - "
                                    << "";
    }
    void screen()
    {
        QFETCH(QByteArray, membros);
        QFETCH(QString, rotuloTermino);
        QFETCH(QString, termino);
        QFETCH(QString, prioridade);
        QVERIFY(abre(tarefaCom(membros.constData())));
        QCOMPARE(vista()->title(), QString("Tarefa 812"));
        QCOMPARE(texto("edtAssunto"), QString("Revisar contrato"));
        QCOMPARE(texto("edtDescricao"), QString("Cláusulas"));
        QCOMPARE(vista()->findChild<controls::TextArea *>("edtObs")->text(), QString("Ligar antes"));
        QCOMPARE(texto("lblFrom"), QString("Bruno"));
        QCOMPARE(texto("lblPara"), QString("Ana"));
        QCOMPARE(texto("edtProjeto"), QString("Infra"));
        QCOMPARE(texto("edtCliente"), QString("Padaria"));
        QCOMPARE(texto("dtCriada"), QString("04/06/24 08:30"));
        QCOMPARE(texto("dtAgendada"), QString("05/06/24"));
        QCOMPARE(texto("dtProximoAlerta"), QString("05/06/24 14:45"));
        QCOMPARE(texto("dtLida"), QString());
        QCOMPARE(texto("dtDespertador"), QString("Somente uma Vez, as 09:05"));
        QCOMPARE(texto("lblDataTermino"), rotuloTermino);
        QCOMPARE(texto("dtTermino"), termino);
        QCOMPARE(texto("edtPrioridade"), prioridade);
        QVERIFY(!parte("bi")->isVisible());
        QVERIFY(parte("vExterno")->isEnabled());
        QVERIFY(parte("sExterno")->isEnabled());
    }
    void unknownTask()
    {
        gw.on("tf_tarefa.getTarefa", [](const Value &) { return GatewayReply::success(json(R"({"vazio": true})")); });
        QVERIFY(nav()->pushView("TarefaView", Value("999")));
        QTRY_VERIFY(parte("lblVazio")->isVisible());
        QVERIFY(!parte("sExterno")->isVisible());
        QVERIFY(!parte("bi")->isVisible());
        QVERIFY(!parte("btnAcoes")->isEnabled());
    }

    // "Marcar Executada", then yes: the execution goes out with its flags as booleans, and the screen then shows
    // the task executed, with nothing more to offer.
    void execute()
    {
        respondeAtualizacoes();
        QVERIFY(abre(json(Tarefa)));
        QVERIFY(escolhe("Marcar Executada"));
        QVERIFY(!parte("group")->isVisible());
        QVERIFY(parte("vgroupExecutada")->isVisible());
        QCOMPARE(parte("vgroupExecutada")->height(), 120);
        QCOMPARE(platform::opacity(parte("vExterno")), 1.0);
        QCOMPARE(texto("lblAcao"), QString("Marcar Executada"));
        QCOMPARE(gw.requestsTo("tf_tarefa.updateTarefa").size(), 0);

        QTest::mouseClick(botao("vgroupExecutada", "btnSim"), Qt::LeftButton);
        QVERIFY(!parte("vgroupExecutada")->isVisible());
        QTRY_COMPARE(gw.requestsTo("tf_tarefa.updateTarefa").size(), 1);
        QCOMPARE(canonicalJson(campos(gw.requestsTo("tf_tarefa.updateTarefa").at(0))),
                 canonicalJson(json(R"({"codusuario": "51", "codtarefa": "812", "dtexecucao": true,
                                        "dtleitura": true})")));
        QTRY_COMPARE(texto("lblDataTermino"), QString("Executada:"));
        QCOMPARE(texto("dtLida"), QString("05/06/24 12:06"));
        QCOMPARE(vista()->tarefa()["dtexecucao"], Value(1717605000));
        QCOMPARE(vista()->aAcoes().size(), 0);
        QVERIFY(!parte("btnAcoes")->isEnabled());
    }
    // The read mark goes out at once and the screen shows the read date; it is not offered again.
    void readMark()
    {
        respondeAtualizacoes();
        QVERIFY(abre(json(Tarefa)));
        QVERIFY(escolhe("Lida/Ciente"));
        QVERIFY(!parte("group")->isVisible());
        QTRY_COMPARE(gw.requestsTo("tf_tarefa.updateTarefa").size(), 1);
        QCOMPARE(canonicalJson(campos(gw.requestsTo("tf_tarefa.updateTarefa").at(0))),
                 canonicalJson(json(R"({"codusuario": "51", "codtarefa": "812", "dtleitura": true,
                                        "solida": true})")));
        QTRY_COMPARE(texto("dtLida"), QString("05/06/24 12:06"));
        QCOMPARE(rotulos(vista()->aAcoes()), QStringList({"Marcar Cancelada", "Marcar Executada"}));
    }
    // "Marcar Cancelada": no sends nothing and gives the screen back; yes sends the cancellation.
    void cancel()
    {
        respondeAtualizacoes();
        QVERIFY(abre(json(Tarefa)));
        QVERIFY(escolhe("Marcar Cancelada"));
        QVERIFY(parte("vgroupCancelada")->isVisible());
        QTest::mouseClick(botao("vgroupCancelada", "btnNao"), Qt::LeftButton);
        QVERIFY(!parte("vgroupCancelada")->isVisible());
        QVERIFY(parte("vExterno")->isEnabled());

        // The actions button takes a second tap once its guard time has passed.
        const qint64 depois = platform::Device::clockMs() + 3000;
        platform::Device::setClock([depois] { return depois; });
        QVERIFY(escolhe("Marcar Cancelada"));
        QTest::mouseClick(botao("vgroupCancelada", "btnSim"), Qt::LeftButton);
        QTRY_COMPARE(gw.requestsTo("tf_tarefa.updateTarefa").size(), 1);
        QCOMPARE(canonicalJson(campos(gw.requestsTo("tf_tarefa.updateTarefa").at(0))),
                 canonicalJson(json(R"({"codusuario": "51", "codtarefa": "812", "dtcancelamento": true,
                                        "dtleitura": true})")));
        QTRY_COMPARE(texto("lblDataTermino"), QString("Cancelada:"));
        QCOMPARE(vista()->aAcoes().size(), 0);
    }
    // The panel's close button gives the screen back at full opacity, choosing nothing.
    void closePanel()
    {
        QVERIFY(abre(json(Tarefa)));
        QTest::mouseClick(parte("btnAcoes"), Qt::LeftButton);
        QVERIFY(parte("group")->isVisible());
        QCOMPARE(platform::opacity(parte("vExterno")), 0.1);
        QCOMPARE(rotulos(vista()->findChild<controls::ListSpark *>("sList")->list()),
                 QStringList({"Lida/Ciente", "Marcar Cancelada", "Marcar Executada"}));
        QTest::mouseClick(botao("group", "btnFecharAcoes"), Qt::LeftButton);
        QVERIFY(!parte("group")->isVisible());
        QCOMPARE(platform::opacity(parte("vExterno")), 1.0);
        QCOMPARE(texto("lblAcao"), QString());
    }

    // An update goes out only for a user who may change the task; one who may not is told so, and nothing is sent.
    void updatesByRight_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QByteArray>("membros");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("enviado");
        QTest::newRow("type 3, read mark") << QByteArray("3") << QByteArray("{}") << "Lida/Ciente" << false;
        QTest::newRow("type 3, execution") << QByteArray("3") << QByteArray("{}") << "Marcar Executada" << false;
        QTest::newRow("type 4, the server says no")
            << QByteArray("4") << QByteArray(R"({"podeEditar": "0", "podeAcessar": "1"})") << "Marcar Cancelada"
            << false;
        QTest::newRow("type 4, the server says yes")
            << QByteArray("4") << QByteArray(R"({"podeEditar": 1, "podeAcessar": 1})") << "Lida/Ciente" << true;
        QTest::newRow("type 2, the recipient") << QByteArray("2") << QByteArray("{}") << "Lida/Ciente" << true;
        QTest::newRow("type 2, the sender") << QByteArray("2") << QByteArray(R"({"de": 51, "para": "52"})")
                                            << "Marcar Executada" << true;
    }
    void updatesByRight()
    {
        QFETCH(QByteArray, tipo);
        QFETCH(QByteArray, membros);
        QFETCH(QString, acao);
        QFETCH(bool, enviado);
        fx->signIn(perfil(QByteArray(R"({"tf_codtipo": )" + tipo + "}").constData()));
        respondeAtualizacoes();
        QVERIFY(abre(tarefaCom(membros.constData())));
        QVERIFY(escolhe(acao));
        if (acao != "Lida/Ciente")
            QTest::mouseClick(botao(acao == "Marcar Executada" ? "vgroupExecutada" : "vgroupCancelada", "btnSim"),
                              Qt::LeftButton);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        const QList<testutil::Caixa> caixas = testutil::caixas(vista());
        QCOMPARE(gw.requestsTo("tf_tarefa.updateTarefa").size(), enviado ? 1 : 0);
        QCOMPARE(caixas.size(), enviado ? 0 : 1);
        if (!enviado)
            QCOMPARE(caixas.at(0).texto, QString("Infelizmente você não tem permissão para alterar tarefas!"));
        QVERIFY(parte("vExterno")->isEnabled());
        QVERIFY(!parte("bi")->isVisible());
    }
    // A failed update leaves the task as it was.
    void failedUpdate()
    {
        gw.on("tf_tarefa.updateTarefa", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1, "msg": "Falhou"})"));
        });
        QVERIFY(abre(json(Tarefa)));
        QVERIFY(escolhe("Lida/Ciente"));
        QTRY_COMPARE(testutil::caixas(vista()).size(), 1);
        QCOMPARE(vista()->tarefa()["dtleitura"], Value(0));
        QCOMPARE(texto("dtLida"), QString());
        QCOMPARE(vista()->aAcoes().size(), 3);
    }
};

QTEST_MAIN(TestTarefaView)
#include "tst_tarefaview.moc"
