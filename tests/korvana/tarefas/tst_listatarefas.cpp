#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/SharedObject.h"
#include "controls/ComboBox.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/Modulo.h"
#include "korvana/tarefas/TarefasDetalhes.h"
#include "platform/device/Device.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "support/DeviceZone.h"
#include "tarefasteste.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QtTest/QtTest>

using comum::AMF;
using korvana::tarefas::Modulo;
using korvana::tarefas::TarefasDetalhes;
using platform::Value;
using tarefasteste::campos;
using tarefasteste::perfil;
using testutil::canonicalJson;
using testutil::GatewayReply;
using testutil::json;

namespace {

const char *const Pendentes = R"({"fromHistorico": false, "tipo": "pendentes", "iTipoFiltro": 1, "filtroObj": null})";
const char *const Delegadas = R"({"fromHistorico": false, "tipo": "delegadas", "iTipoFiltro": 2, "filtroObj": null})";
const char *const Filtro = R"({"tipo": "filtradas", "codfiltro": 21})";
const char *const HistoricoUsuario = R"({"fromHistorico": true, "extrasThumbs": "somenteClientes",
    "relativoCodEmpresa": 205, "relativoNomeEmpresa": "Padaria Estrela",
    "oItem": {"tipoBusca": 1, "parametros": {"codempresa": 205, "nomeempresa": "Padaria Estrela"}}})";
const char *const HistoricoEmpresa = R"({"fromHistorico": true, "extrasThumbs": "somenteClientes",
    "relativoCodEmpresa": 205, "relativoNomeEmpresa": "Padaria Estrela",
    "oItem": {"tipoBusca": 5, "parametros": {"codempresa": 205, "nomeempresa": "Padaria Estrela"}}})";

const char *const Linhas = R"([
    {"codtarefa": "812", "assunto": "Contrato", "de": "52", "para": "51", "naolida": "1", "codigo": "5101"},
    {"codtarefa": "815", "assunto": "Inventário", "de": "53", "para": "54", "naolida": "0", "codigo": ""}
])";

// The rows a tap is tried on: the user as recipient, someone else's task, the user as sender.
const char *const LinhasDoToque = R"([
    {"codtarefa": "812", "de": "52", "para": "51"},
    {"codtarefa": "815", "de": "53", "para": "54"},
    {"codtarefa": "816", "de": 51, "para": "53"}
])";

// Every list method of the task list.
const QStringList MetodosDeLista = {"tf_tarefa.getTarefas", "tf_tarefa.getFiltro",
                                    "clientes.getHistoricoUsuarioTarefas", "clientes.getHistoricoClienteTarefas"};

// Server time of the colour cases: 10:00 on 5 June 2024 in Tokyo, the device's zone, which is still 22:00 on
// 4 June in the profile's zone (UTC-3).
constexpr qint64 Agora = 1717549200;
constexpr qint64 Sincronia = 7200000; // the device clock runs two hours behind the server's
constexpr qint64 MeioDiaHoje = 1717556400; // 12:00 on 5 June in Tokyo
constexpr qint64 MeioDiaOntem = 1717470000;
constexpr qint64 MeioDiaAmanha = 1717642800;

} // namespace

// The task list: the request of each kind of list, the order box and the stored order, the shapes of the reply, the
// rows' colours and texts, the rules of a tap and the refresh timer.
class TestListaTarefas : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    Modulo *lista() { return qobject_cast<Modulo *>(app().activeView()); }
    platform::RecordList *linhas() { return lista()->findChild<platform::RecordList *>("listTarefas"); }
    controls::ComboBox *ordem() { return lista()->findChild<controls::ComboBox *>("cbxOrdernar"); }
    QLabel *hLabel() { return lista()->findChild<QLabel *>("hLabel"); }

    void respondeTodos(const Value &data)
    {
        for (const QString &metodo : MetodosDeLista)
            gw.on(metodo, [data](const Value &) { return GatewayReply::success(data); });
    }
    QList<Value> pedidosDeLista() const
    {
        QList<Value> pedidos;
        for (const testutil::GatewayRequest &r : gw.requests()) {
            if (MetodosDeLista.contains(r.method))
                pedidos.append(r.request);
        }
        return pedidos;
    }
    // Pushes the list over the sign-in view and waits until it has been answered.
    bool abre(const char *entrada)
    {
        if (!nav()->pushView(Modulo::NomeTela, json(entrada)) || !lista())
            return false;
        return QTest::qWaitFor([] { return AMF::emAndamento() == 0; });
    }
    void guardaOrdem(const Value &valor)
    {
        comum::SharedObject(korvana::KorvanaMobile::LOJA_LOGIN).setValorCampo("ordernartf", valor);
    }

private slots:
    void init()
    {
        GuiTest::init();
        QVERIFY(tarefasteste::inicia(app(), *fx, gw));
    }

    // Each pusher's data object gives one request (or none), every one ordered and asking for every column.
    void requests_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("metodo"); // empty: nothing is asked
        QTest::addColumn<QByteArray>("pedido");
        QTest::newRow("pending") << QByteArray(Pendentes) << "Tarefas Pendentes"
                                 << "tf_tarefa.getTarefas" << QByteArray(R"({"tipo": 1, "codusuario": "51",
                                        "ordemretorno": "dtagendamento asc", "camposgrid": "*"})");
        QTest::newRow("delegated") << QByteArray(Delegadas) << "Tarefas Delegadas"
                                   << "tf_tarefa.getTarefas" << QByteArray(R"({"tipo": 2, "codusuario": "51",
                                          "ordemretorno": "dtagendamento asc", "camposgrid": "*"})");
        QTest::newRow("saved filter") << QByteArray(Filtro) << "Tarefas Histórico"
                                      << "tf_tarefa.getFiltro" << QByteArray(R"({"codfiltro": 21, "codusuario": "51",
                                             "ordemretorno": "dtagendamento asc", "camposgrid": "*"})");
        QTest::newRow("the blank filter")
            << QByteArray(R"({"tipo": "filtradas", "codfiltro": 0})") << "Tarefas Histórico"
            << "tf_tarefa.getFiltro" << QByteArray(R"({"codfiltro": 0, "codusuario": "51",
                                                 "ordemretorno": "dtagendamento asc", "camposgrid": "*"})");
        QTest::newRow("customer user's history")
            << QByteArray(HistoricoUsuario) << "Tarefas Histórico"
            << "clientes.getHistoricoUsuarioTarefas"
            << QByteArray(R"({"codempresa": 205, "codunidadesacesso": "1,2", "codusuario": "51",
                   "ordemretorno": "dtcriacao desc", "camposgrid": "*"})");
        QTest::newRow("customer company's history")
            << QByteArray(HistoricoEmpresa) << "Tarefas Histórico"
            << "clientes.getHistoricoClienteTarefas"
            << QByteArray(R"({"codempresa": 205, "codunidadesacesso": "1,2", "codusuario": "51",
                   "ordemretorno": "dtcriacao desc", "camposgrid": "*"})");
        QTest::newRow("history of another kind")
            << QByteArray(R"({"fromHistorico": true, "oItem": {"tipoBusca": 3, "parametros": {"codempresa": 205}}})")
            << "Tarefas Histórico"
            << "" << QByteArray();
    }
    void requests()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(QString, titulo);
        QFETCH(QString, metodo);
        QFETCH(QByteArray, pedido);
        respondeTodos(json(Linhas));
        QVERIFY(abre(entrada.constData()));
        QCOMPARE(lista()->title(), titulo);

        const QList<Value> pedidos = pedidosDeLista();
        if (metodo.isEmpty()) {
            QCOMPARE(pedidos.size(), 0);
            QCOMPARE(linhas()->count(), 0);
            QVERIFY(!lista()->findChild<QProgressBar *>("bi")->isVisible());
            QVERIFY(lista()->findChild<QWidget *>("vExterno")->isEnabled());
            return;
        }
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(testutil::TestGateway::methodOf(pedidos.at(0)), metodo);
        QCOMPARE(canonicalJson(campos(pedidos.at(0))), canonicalJson(json(pedido.constData())));
        QCOMPARE(linhas()->count(), 2);
    }

    // The order box starts on the stored entry (or on the schedule date with nothing stored, on the first entry for
    // what is no entry), and the first request agrees with it; a history list starts on the creation date, newest
    // first.
    void firstOrder_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<Value>("guardado"); // absent: nothing stored
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("ordemretorno");
        const QByteArray pendentes(Pendentes);
        QTest::newRow("nothing stored") << pendentes << Value() << "Agendamento"
                                        << "dtagendamento asc";
        QTest::newRow("creation") << pendentes << Value(0) << "Criação"
                                  << "dtcriacao asc";
        QTest::newRow("reading") << pendentes << Value(1) << "Leitura"
                                 << "dtleitura asc";
        QTest::newRow("schedule as text") << pendentes << Value("2") << "Agendamento"
                                          << "dtagendamento asc";
        QTest::newRow("out of range") << pendentes << Value(7) << "Criação"
                                      << "dtcriacao asc";
        QTest::newRow("negative") << pendentes << Value(-1) << "Criação"
                                  << "dtcriacao asc";
        QTest::newRow("garbage") << pendentes << Value("abc") << "Criação"
                                 << "dtcriacao asc";
        QTest::newRow("saved filter") << QByteArray(Filtro) << Value(1) << "Leitura"
                                      << "dtleitura asc";
        QTest::newRow("history") << QByteArray(HistoricoEmpresa) << Value(1) << "Criação"
                                 << "dtcriacao desc";
    }
    void firstOrder()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(Value, guardado);
        QFETCH(QString, rotulo);
        QFETCH(QString, ordemretorno);
        if (!guardado.isAbsent())
            guardaOrdem(guardado);
        respondeTodos(json(Linhas));
        QVERIFY(abre(entrada.constData()));
        QCOMPARE(ordem()->selectedLabel(), rotulo);
        const QList<Value> pedidos = pedidosDeLista();
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.at(0)["ordemretorno"], Value(ordemretorno));
    }

    // A change of order is stored and asks again through the list's own request, in the list's direction.
    void orderChange_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("ordemretorno");
        QTest::newRow("pending") << QByteArray(Pendentes) << "tf_tarefa.getTarefas"
                                 << "dtleitura asc";
        QTest::newRow("saved filter") << QByteArray(Filtro) << "tf_tarefa.getFiltro"
                                      << "dtleitura asc";
        QTest::newRow("history") << QByteArray(HistoricoUsuario) << "clientes.getHistoricoUsuarioTarefas"
                                 << "dtleitura desc";
    }
    void orderChange()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(QString, metodo);
        QFETCH(QString, ordemretorno);
        respondeTodos(json(Linhas));
        QVERIFY(abre(entrada.constData()));
        ordem()->setIndex(Modulo::OrdemLeitura, true);
        QTRY_COMPARE(pedidosDeLista().size(), 2);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        const Value segundo = pedidosDeLista().at(1);
        QCOMPARE(testutil::TestGateway::methodOf(segundo), metodo);
        QCOMPARE(segundo["ordemretorno"], Value(ordemretorno));
        QCOMPARE(campos(segundo).keys().size(), campos(pedidosDeLista().at(0)).keys().size());
        QCOMPARE(comum::SharedObject(korvana::KorvanaMobile::LOJA_LOGIN).getValorCampo("ordernartf"), Value(1));
        QCOMPARE(linhas()->count(), 2);
    }

    // The three shapes of a reply fill the list or show the empty notice, which goes again when rows come.
    void replyShapes_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("quantas");
        QTest::newRow("vazio") << QByteArray(R"({"vazio": true})") << 0;
        QTest::newRow("nothing") << QByteArray("null") << 0;
        QTest::newRow("rows in data") << QByteArray(R"({"data": [{"codtarefa": 1}, {"codtarefa": 2}]})") << 2;
        QTest::newRow("rows in a record in data")
            << QByteArray(R"({"data": {"a": {"codtarefa": 1}, "b": {"codtarefa": 2}, "c": {"codtarefa": 3}}})") << 3;
        QTest::newRow("data vazio") << QByteArray(R"({"data": {"vazio": true}})") << 0;
        QTest::newRow("the rows themselves") << QByteArray(Linhas) << 2;
        QTest::newRow("an empty list") << QByteArray("[]") << 0;
    }
    void replyShapes()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(int, quantas);
        respondeTodos(json(resposta.constData()));
        QVERIFY(abre(Pendentes));
        QCOMPARE(linhas()->count(), quantas);
        QCOMPARE(hLabel()->isVisible(), quantas == 0);
        if (quantas == 0)
            QVERIFY(linhas()->list().isSame(app().aArrayVazio));
        QCOMPARE(app().aArrayVazio.size(), 0);

        // The rows of a later reply take the notice's place.
        respondeTodos(json(Linhas));
        ordem()->setIndex(Modulo::OrdemCriacao, true);
        QTRY_COMPARE(linhas()->count(), 2);
        QVERIFY(!hLabel()->isVisible());
    }

    // Only the reply of the last request fills the list: a slow first load does not overwrite a later order.
    void lastRequestWins()
    {
        gw.on("tf_tarefa.getTarefas", [](const Value &pedido) {
            if (pedido["ordemretorno"] == Value("dtagendamento asc"))
                return GatewayReply::success(json(R"([{"codtarefa": "velha"}])")).delayed(400);
            return GatewayReply::success(json(Linhas));
        });
        QVERIFY(nav()->pushView(Modulo::NomeTela, json(Pendentes)));
        ordem()->setIndex(Modulo::OrdemLeitura, true);
        QTRY_COMPARE(gw.requestsTo("tf_tarefa.getTarefas").size(), 2);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(linhas()->count(), 2);
        QCOMPARE(linhas()->list()[0]["codtarefa"], Value("812"));
    }

    // The stroke follows the schedule in the device's zone against the server's clock; the dates are written in the
    // profile's zone.
    void strokeColours_data()
    {
        QTest::addColumn<QByteArray>("tarefa");
        QTest::addColumn<uint>("cor"); // 0: none
        const auto caso = [](const char *nome, const QString &tarefa, QRgb cor) {
            QTest::newRow(nome) << tarefa.toUtf8() << uint(cor);
        };
        const QString hoje = QStringLiteral(R"("dtagendamento": %1)").arg(MeioDiaHoje);
        caso("due later today",
             QStringLiteral(R"({%1, "usahoraminuto": "1", "agendahora": "15", "agendaminuto": "0"})").arg(hoje),
             TarefasDetalhes::Hoje);
        caso("passed today",
             QStringLiteral(R"({%1, "usahoraminuto": "1", "agendahora": 8, "agendaminuto": 59})").arg(hoje),
             TarefasDetalhes::Atrasada);
        caso("today at 00:00 without a time of day",
             QStringLiteral(R"({%1, "usahoraminuto": "0", "agendahora": "0", "agendaminuto": "0"})").arg(hoje),
             TarefasDetalhes::Hoje);
        caso("today by day, its hour passed",
             QStringLiteral(R"({%1, "usahoraminuto": "0", "agendahora": "8", "agendaminuto": "0"})").arg(hoje),
             TarefasDetalhes::Hoje);
        caso("yesterday on the device, today in the profile's zone",
             QStringLiteral(R"({"dtagendamento": %1, "usahoraminuto": "0", "agendahora": "0", "agendaminuto": "0"})")
                 .arg(MeioDiaOntem),
             TarefasDetalhes::Atrasada);
        caso("tomorrow",
             QStringLiteral(R"({"dtagendamento": %1, "usahoraminuto": "1", "agendahora": "8", "agendaminuto": "0"})")
                 .arg(MeioDiaAmanha),
             TarefasDetalhes::Adiantada);
        caso("no schedule", QStringLiteral(R"({"dtagendamento": 0, "usahoraminuto": "1"})"), TarefasDetalhes::Atrasada);
        caso("no schedule at all", QStringLiteral("{}"), TarefasDetalhes::Atrasada);
        caso("an hour that forms no time",
             QStringLiteral(R"({%1, "usahoraminuto": "1", "agendahora": "abc", "agendaminuto": "0"})").arg(hoje),
             TarefasDetalhes::Atrasada);
        const QString amanha
            = QStringLiteral(R"("dtagendamento": %1, "agendahora": "8", "agendaminuto": "0")").arg(MeioDiaAmanha);
        caso("executed", QStringLiteral(R"({%1, "dtexecucao": "1717500000"})").arg(amanha), TarefasDetalhes::Executada);
        caso("executed at \"0\"", QStringLiteral(R"({%1, "dtexecucao": "0"})").arg(amanha), TarefasDetalhes::Adiantada);
        caso("every N days, executed",
             QStringLiteral(R"({%1, "agendatipo": "2", "dtexecucao": 1717500000})").arg(amanha),
             TarefasDetalhes::Repetida);
        caso("on days of the week", QStringLiteral(R"({%1, "agendatipo": 3})").arg(amanha), TarefasDetalhes::Repetida);
        caso("monthly", QStringLiteral(R"({%1, "agendatipo": 4})").arg(amanha), TarefasDetalhes::Adiantada);
        caso("cancelled, whatever else holds",
             QStringLiteral(R"({%1, "agendatipo": 2, "dtexecucao": 1717500000, "dtcancelamento": "1717500000"})")
                 .arg(amanha),
             TarefasDetalhes::Cancelada);
    }
    void strokeColours()
    {
        QFETCH(QByteArray, tarefa);
        QFETCH(uint, cor);
        const testutil::DeviceZone zona("Asia/Tokyo");
        fx->signIn(perfil(R"({"sincronia": 7200000})"));
        platform::Device::setClock([] { return Agora * 1000 - Sincronia; });
        const QColor traco = TarefasDetalhes::corDoTraco(json(tarefa.constData()));
        platform::Device::setClock({});
        QCOMPARE(traco.isValid() ? uint(traco.rgb() & 0xFFFFFF) : 0u, cor);
    }

    // The texts of a row: nicknames from the profile, the dates in the profile's zone or " - ".
    void rowTexts()
    {
        const testutil::DeviceZone zona("Asia/Tokyo");
        const TarefasDetalhes::Linha linha = TarefasDetalhes::linha(json(R"({
            "codtarefa": 812, "assunto": "Contrato", "nomeprojeto": "Infra", "nomeempresa": "Padaria",
            "de": 53, "para": "99", "dtcriacao": 1717549200, "dtleitura": "0", "dtagendamento": "",
            "naolida": 1})"));
        QCOMPARE(linha.lblCodigo, QString("Código: 812"));
        QCOMPARE(linha.lblAssunto, QString("Contrato"));
        QCOMPARE(linha.lblProjeto, QString("Infra"));
        QCOMPARE(linha.lblCliente, QString("Padaria"));
        QCOMPARE(linha.lblDe, QString("carla"));
        QCOMPARE(linha.lblPara, QString());
        QCOMPARE(linha.dtCriada, QString("04/06/24"));
        QCOMPARE(linha.dtLida, QString(" - "));
        QCOMPARE(linha.dtAgendada, QString(" - "));
        QVERIFY(linha.naoLida);
        for (const Value &nenhuma : {Value(0), Value("-5"), Value(-5), Value(), Value::null()})
            QCOMPARE(TarefasDetalhes::data(nenhuma), QString(" - "));
    }

    // A tap opens the task only past the module and access-type tests; a refusal sends nothing.
    void tapRules_data()
    {
        QTest::addColumn<QByteArray>("membros");
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<int>("linha"); // a row of LinhasDoToque
        QTest::addColumn<QString>("aviso"); // empty: the task opens
        const QByteArray pendentes(Pendentes);
        const QByteArray historico(HistoricoEmpresa);
        const QString tarefa = "Infelizmente você não tem permissão para acessar esta tarefa !";
        const QString recurso = "Infelizmente você não tem permissão para acessar este recurso.";
        QTest::newRow("type 1") << QByteArray(R"({"tf_codtipo": "1"})") << pendentes << 1 << "";
        QTest::newRow("type 0") << QByteArray(R"({"tf_codtipo": "0"})") << pendentes << 0 << tarefa;
        QTest::newRow("module denied") << QByteArray(R"({"tf_codtipo": 1, "modulosnegados": "6"})") << pendentes << 0
                                       << recurso;
        QTest::newRow("type 2, someone else's, pending list")
            << QByteArray(R"({"tf_codtipo": 2})") << pendentes << 1 << "";
        QTest::newRow("type 2, someone else's, saved filter")
            << QByteArray(R"({"tf_codtipo": 2})") << QByteArray(Filtro) << 1 << "";
        QTest::newRow("type 2, someone else's, history")
            << QByteArray(R"({"tf_codtipo": 2})") << historico << 1 << tarefa;
        QTest::newRow("type 2, the user's, history") << QByteArray(R"({"tf_codtipo": 2})") << historico << 0 << "";
        QTest::newRow("type 2, sent by the user, history")
            << QByteArray(R"({"tf_codtipo": 2})") << historico << 2 << "";
        QTest::newRow("type 3, history") << QByteArray(R"({"tf_codtipo": 3})") << historico << 1 << "";
        QTest::newRow("type 4, history") << QByteArray(R"({"tf_codtipo": 4})") << historico << 1 << "";
    }
    void tapRules()
    {
        QFETCH(QByteArray, membros);
        QFETCH(QByteArray, entrada);
        QFETCH(int, linha);
        QFETCH(QString, aviso);
        fx->signIn(perfil(membros.constData()));
        respondeTodos(json(LinhasDoToque));
        QVERIFY(abre(entrada.constData()));
        gw.clear();
        QVERIFY(tarefasteste::toca(linhas(), linha));
        if (aviso.isEmpty()) {
            QTRY_COMPARE(nav()->classNames().constLast(), QString("TarefaView"));
            const Value codigo = nav()->dataAt(nav()->length() - 1);
            QCOMPARE(codigo, json(LinhasDoToque)[linha]["codtarefa"]);
            QTRY_COMPARE(AMF::emAndamento(), 0);
            return;
        }
        const QList<testutil::Caixa> caixas = testutil::caixas(lista());
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas.at(0).texto, aviso);
        QCOMPARE(caixas.at(0).tipo, int(comum::MessageDlg::ATENCAO));
        QCOMPARE(nav()->classNames().constLast(), Modulo::NomeTela);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requests().size(), 0);
        QVERIFY(lista()->findChild<QWidget *>("vExterno")->isEnabled());
    }

    // Opening an unread row marks its alert read: the request reaches the server although the list is gone by the
    // time it is answered. A read row sends no mark.
    void openingMarksTheAlertRead()
    {
        gw.on("alertas.setLeuAlerta", [](const Value &) { return GatewayReply::success(Value(true)).delayed(300); });
        respondeTodos(json(Linhas));
        QVERIFY(abre(Pendentes));
        const QPointer<Modulo> vista = lista();
        QVERIFY(tarefasteste::toca(linhas(), 0));
        QTRY_VERIFY(vista.isNull());
        QTRY_COMPARE(gw.requestsTo("alertas.setLeuAlerta").size(), 1);
        QCOMPARE(canonicalJson(campos(gw.requestsTo("alertas.setLeuAlerta").at(0))),
                 canonicalJson(json(R"({"codusuario": "51", "codigo": "5101"})")));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(testutil::caixas(app().activeView()).size(), 0);

        QVERIFY(nav()->popView());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QVERIFY(tarefasteste::toca(linhas(), 1));
        QTRY_COMPARE(nav()->classNames().constLast(), QString("TarefaView"));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requestsTo("alertas.setLeuAlerta").size(), 1);
    }

    // The profile's refresh time sets a repeating timer, except on a history list; each tick asks the list's own
    // request again, but not while the last one is unanswered.
    void refreshTimer_data()
    {
        QTest::addColumn<QByteArray>("opcao");
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<int>("intervalo"); // -1: no timer
        QTest::newRow("5 minutes") << QByteArray(R"({"vazio": false, "valor": 5})") << QByteArray(Pendentes) << 300000;
        QTest::newRow("saved filter") << QByteArray(R"({"vazio": false, "valor": "2"})") << QByteArray(Filtro)
                                      << 120000;
        QTest::newRow("not set") << QByteArray(R"({"vazio": true, "valor": 5})") << QByteArray(Pendentes) << -1;
        QTest::newRow("0 minutes") << QByteArray(R"({"vazio": false, "valor": 0})") << QByteArray(Pendentes) << -1;
        QTest::newRow("no option") << QByteArray("null") << QByteArray(Pendentes) << -1;
        QTest::newRow("history") << QByteArray(R"({"vazio": false, "valor": 5})") << QByteArray(HistoricoUsuario) << -1;
    }
    void refreshTimer()
    {
        QFETCH(QByteArray, opcao);
        QFETCH(QByteArray, entrada);
        QFETCH(int, intervalo);
        Value p = perfil();
        p.set("opcoesgerais", Value::record({{"tempoatualizacaolistagem", json(opcao.constData())}}));
        fx->signIn(p);
        respondeTodos(json(Linhas));
        QVERIFY(abre(entrada.constData()));
        const QTimer *timer = lista()->findChild<QTimer *>("timerAtualizacaoTela");
        QCOMPARE(timer ? timer->interval() : -1, intervalo);
        if (timer)
            QVERIFY(timer->isActive());
    }
    void refreshTick()
    {
        Value p = perfil();
        p.set("opcoesgerais", json(R"({"tempoatualizacaolistagem": {"vazio": false, "valor": 5}})"));
        fx->signIn(p);
        int vezes = 0;
        gw.on("tf_tarefa.getFiltro", [&vezes](const Value &) {
            return GatewayReply::success(json(vezes++ == 0 ? Linhas : "[]")).delayed(300);
        });
        QVERIFY(nav()->pushView(Modulo::NomeTela, json(Filtro)));
        QTimer *timer = lista()->findChild<QTimer *>("timerAtualizacaoTela");
        QVERIFY(timer);
        // A tick while the load is unanswered asks nothing more.
        QTRY_COMPARE(gw.requestsTo("tf_tarefa.getFiltro").size(), 1);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(AMF::emAndamento(), 1);
        QTRY_COMPARE(linhas()->count(), 2);
        // Once answered, a tick asks the same again and its reply replaces the rows.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QTRY_COMPARE(gw.requestsTo("tf_tarefa.getFiltro").size(), 2);
        QCOMPARE(canonicalJson(campos(gw.requestsTo("tf_tarefa.getFiltro").at(1))),
                 canonicalJson(campos(gw.requestsTo("tf_tarefa.getFiltro").at(0))));
        QTRY_VERIFY(hLabel()->isVisible());
        QCOMPARE(linhas()->count(), 0);
        QCOMPARE(AMF::emAndamento(), 0);
    }
};

QTEST_MAIN(TestListaTarefas)
#include "tst_listatarefas.moc"
