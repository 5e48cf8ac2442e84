#include "comum/AMF.h"
#include "comum/formularios/FormularioPopView.h"
#include "comum/formularios/Modulo.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/PerfilUsuario.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Callback.h"
#include "skins/LabelItemRenderer.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using comum::formularios::Custom;
using comum::formularios::FormularioPopView;
using comum::formularios::Modulo;
using platform::Value;
using testutil::GatewayReply;

namespace {

Value definicao(const char *codform, const char *formulario, const char *tabela, const char *chave,
                const char *ordem, const char *extra = "")
{
    return testutil::json(QString("{\"main\":{\"codform\":\"%1\",\"formulario\":\"%2\",\"tabela\":\"%3\","
                                  "\"campochave\":\"%4\",\"campoordenacao\":\"%5\"%6},\"campos\":[]}")
                              .arg(codform, formulario, tabela, chave, ordem, extra)
                              .toUtf8()
                              .constData());
}

// The request as the list wrote it, without the envelope that every request carries.
Value semEnvelope(const Value &pedido)
{
    static const QStringList envelope{"folder",   "metodo",  "codusuario", "codgrupoacesso", "empresalogada",
                                      "horacliente", "ativo", "timezone",   "idioma",         "mobile",
                                      "versaomobile", "osmobile", "requestnotgetalerta"};
    Value proprio = Value::record();
    for (const platform::Member &m : pedido.members()) {
        if (!envelope.contains(m.key))
            proprio.set(m.key, m.value);
    }
    return proprio;
}

QStringList rotulos(const Modulo *modulo)
{
    QStringList s;
    const auto *renderer = qobject_cast<skins::LabelItemRenderer *>(modulo->listConsulta()->itemRenderer());
    for (const Value &linha : modulo->listConsulta()->list().items())
        s << skins::LabelItemRenderer::labelOf(linha, renderer->labelField());
    return s;
}

const char *TresLinhas = "[{\"codempresa\":\"1\",\"codcliente\":\"11\",\"codvisita\":\"21\",\"nomeempresa\":\"Alfa\","
                         "\"nomecompleto\":\"Ana\",\"cfc_opdescricao\":\"Visita 1\"},"
                         "{\"codempresa\":\"2\",\"codcliente\":\"12\",\"codvisita\":\"22\",\"nomeempresa\":\"Beta\","
                         "\"nomecompleto\":\"Bruno\",\"cfc_opdescricao\":\"Visita 2\"},"
                         "{\"codempresa\":\"3\",\"codcliente\":\"13\",\"codvisita\":\"23\",\"nomeempresa\":\"Gama\","
                         "\"nomecompleto\":\"Carla\",\"cfc_opdescricao\":\"Visita 3\"}]";

const char *CondicaoNome = "[{\"tabela\":\"t\",\"campo\":\"nome\",\"tipo\":\"1\",\"valor\":\"a\"}]";

} // namespace

// The result list of a form: its request, its rows and counter, the linked co-worker restriction, the search right,
// and opening a record.
class TestModulo : public testutil::GuiTest
{
    Q_OBJECT

    std::unique_ptr<QWidget> host;

    void entra(const char *perfilExtra = "")
    {
        Value perfil = testutil::json(QString("{\"codusuario\":\"51\",\"codgrupoacesso\":\"7\",\"grupoacesso\":\"Suporte\","
                                              "\"apelido\":\"ana\"%1}")
                                          .arg(perfilExtra)
                                          .toUtf8()
                                          .constData());
        Value mapa = Value::record();
        mapa.set("empresas", definicao("1", "empresas", "cli_empresas", "codempresa", "razaosocial"));
        mapa.set("clientes", definicao("2", "clientes", "cli_usuarios", "codcliente", "nome"));
        mapa.set("visitas", definicao("40", "visitas", "frm_visitas", "codvisita", "data",
                                      ",\"usarcodusuariovinculado\":\"1\","
                                      "\"grupos_visualizadadostodoscolaboradores\":\"3;4\""));
        mapa.set("gerentes", definicao("41", "gerentes", "frm_gerentes", "codvisita", "data",
                                       ",\"usarcodusuariovinculado\":\"1\","
                                       "\"grupos_visualizadadostodoscolaboradores\":\"3;7\""));
        mapa.set("restrito", definicao("42", "restrito", "frm_restrito", "cod", "cod",
                                       ",\"grupos_pesquisanegada\":\"Comercial;Suporte\""));
        perfil.set("aCustom", mapa);
        fx->signIn(perfil);
        korvana::PerfilUsuario::copiaFormularios(perfil, app().aCustom);
        // The app asks for its notifications when its window shows.
        gw.on("notificacoes.getNotifications",
              [](const Value &) { return GatewayReply::success(testutil::json("{\"vazio\":true}")); });
    }

    Modulo *lista(const QString &formulario, const Value &filtro, const QString &metodo = {})
    {
        host = std::make_unique<QWidget>();
        auto *modulo = new Modulo(host.get());
        modulo->formulario = formulario;
        modulo->aFiltro = filtro;
        modulo->metodo = metodo;
        host->resize(360, 480);
        modulo->resize(360, 480);
        host->show();
        return modulo;
    }

    void toca(Modulo *modulo, int linha)
    {
        platform::RecordList *l = modulo->listConsulta();
        QTRY_VERIFY(l->isVisible() && l->count() > linha);
        // The rows are laid out before a tap can find one.
        QTRY_VERIFY(!l->visualRect(l->model()->index(linha, 0)).isEmpty());
        const QRect r = l->visualRect(l->model()->index(linha, 0));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void cleanup()
    {
        host.reset();
        GuiTest::cleanup();
    }

    void consulta_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("perfil");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("empresas")
            << "empresas" << ""
            << "{\"tabela\":\"cli_empresas\",\"camposretorno\":\"*\",\"ordemretorno\":\"razaosocial asc\","
               "\"whereplus\":\"\",\"tipoformulario\":\"empresas\",\"conteudo\":%1}"
            << QStringList{"Alfa", "Beta", "Gama"};
        QTest::newRow("clientes")
            << "clientes" << ""
            << "{\"tabela\":\"cli_usuarios\",\"camposretorno\":\"*\",\"ordemretorno\":\"nome asc\","
               "\"whereplus\":\"\",\"tipoformulario\":\"clientes\",\"conteudo\":%1}"
            << QStringList{"Ana", "Bruno", "Carla"};
        QTest::newRow("another form")
            << "gerentes" << ""
            << "{\"tabela\":\"frm_gerentes\",\"camposretorno\":\"*\",\"ordemretorno\":\"data asc\","
               "\"whereplus\":\"\",\"tipoformulario\":\"gerentes\",\"conteudo\":%1}"
            << QStringList{"Visita 1", "Visita 2", "Visita 3"};
        // Customer records held per unit: the two unit fields; "Suporte_su" denied makes the search without unit.
        QTest::newRow("companies by unit")
            << "empresas" << ",\"opcoesgerais\":{\"clienteusuarioporunidade\":\"1\"}"
            << "{\"tabela\":\"cli_empresas\",\"camposretorno\":\"*\",\"ordemretorno\":\"razaosocial asc\","
               "\"whereplus\":\"\",\"tipoformulario\":\"empresas\",\"conteudo\":%1,"
               "\"isclienteusuarioporunidade\":true,\"buscapermissaosemunidade\":false}"
            << QStringList{"Alfa", "Beta", "Gama"};
        QTest::newRow("other forms are never by unit")
            << "gerentes" << ",\"opcoesgerais\":{\"clienteusuarioporunidade\":\"1\"}"
            << "{\"tabela\":\"frm_gerentes\",\"camposretorno\":\"*\",\"ordemretorno\":\"data asc\","
               "\"whereplus\":\"\",\"tipoformulario\":\"gerentes\",\"conteudo\":%1}"
            << QStringList{"Visita 1", "Visita 2", "Visita 3"};
    }
    void consulta()
    {
        QFETCH(QString, perfil);
        entra(perfil.toUtf8().constData());
        app().multiUnidades = true;
        gw.on("custom.getResultados", [](const Value &) { return GatewayReply::success(testutil::json(TresLinhas)); });
        QFETCH(QString, formulario);
        Modulo *modulo = lista(formulario, testutil::json(CondicaoNome));
        QVERIFY(!modulo->bi()->isHidden());
        QTRY_VERIFY(!modulo->hContador()->isHidden());
        QVERIFY(modulo->bi()->isHidden());

        const QList<Value> pedidos = gw.requestsTo("custom.getResultados");
        QCOMPARE(pedidos.size(), 1);
        QFETCH(QString, esperado);
        const Value quer = testutil::json(esperado.arg(CondicaoNome).toUtf8().constData());
        QCOMPARE(testutil::canonicalJson(semEnvelope(pedidos.first())), testutil::canonicalJson(quer));

        QFETCH(QStringList, linhas);
        QCOMPARE(rotulos(modulo), linhas);
        QCOMPARE(modulo->lblContador()->text(), QString("Mostrando 1 - 3 de 3"));
        QVERIFY(modulo->hRegistro()->isHidden());
        QCOMPARE(modulo->UltimoCatalogo, 2);
    }

    void semRegistros()
    {
        // No rows, then three, then none again: the no-records row and the counter follow each reply.
        entra();
        QList<Value> respostas{testutil::json("{\"vazio\":true}"), testutil::json(TresLinhas), Value::list()};
        gw.on("custom.getResultados", [&respostas](const Value &) { return GatewayReply::success(respostas.takeFirst()); });
        Modulo *modulo = lista("empresas", Value::list());
        QTRY_VERIFY(!modulo->hRegistro()->isHidden());
        QVERIFY(modulo->hContador()->isHidden());
        QVERIFY(modulo->listConsulta()->isHidden());

        modulo->pblIniciarFiltro();
        QTRY_VERIFY(!modulo->hContador()->isHidden());
        QVERIFY(modulo->hRegistro()->isHidden());
        QVERIFY(!modulo->listConsulta()->isHidden());
        QCOMPARE(modulo->lblContador()->text(), QString("Mostrando 1 - 3 de 3"));

        modulo->pblIniciarFiltro();
        QTRY_VERIFY(!modulo->hRegistro()->isHidden());
        QVERIFY(modulo->hContador()->isHidden());
        QCOMPARE(modulo->listConsulta()->count(), 0);
    }

    void ultimaRespostaFica()
    {
        // Two queries out: the reply that arrives last stays, though it answers the older query.
        entra();
        int n = 0;
        gw.on("custom.getResultados", [&n](const Value &) {
            return ++n == 1 ? GatewayReply::success(testutil::json(TresLinhas)).delayed(300)
                            : GatewayReply::success(testutil::json("{\"vazio\":true}"));
        });
        Modulo *modulo = lista("empresas", Value::list());
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 1);
        modulo->pblIniciarFiltro();
        QTRY_VERIFY(!modulo->hRegistro()->isHidden());
        QTRY_VERIFY(!modulo->hContador()->isHidden());
        QVERIFY(modulo->hRegistro()->isHidden());
    }

    void colaboradorVinculado_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("enviado"); // %1: the user's default linked co-worker condition
        QTest::newRow("all records become the user's") << "visitas" << "[{\"tipo\":\"no_filter\"}]" << "[%1]";
        QTest::newRow("added after the filter") << "visitas" << CondicaoNome
                                                << "[{\"tabela\":\"t\",\"campo\":\"nome\",\"tipo\":\"1\",\"valor\":\"a\"},%1]";
        QTest::newRow("a chosen co-worker stays alone")
            << "visitas" << "[{\"campo\":\"drscodusuariovinculado\",\"tipo\":\"24\",\"valor\":\"O;9\"}]"
            << "[{\"campo\":\"drscodusuariovinculado\",\"tipo\":\"24\",\"valor\":\"O;9\"}]";
        QTest::newRow("a group that sees everyone") << "gerentes" << "[{\"tipo\":\"no_filter\"}]"
                                                    << "[{\"tipo\":\"no_filter\"}]";
        QTest::newRow("a form without the rule") << "empresas" << "[{\"tipo\":\"no_filter\"}]"
                                                 << "[{\"tipo\":\"no_filter\"}]";
    }
    void colaboradorVinculado()
    {
        entra();
        gw.on("custom.getResultados", [](const Value &) { return GatewayReply::success(testutil::json(TresLinhas)); });
        QFETCH(QString, formulario);
        QFETCH(QString, filtro);
        Modulo *modulo = lista(formulario, testutil::json(filtro.toUtf8().constData()));
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 1);
        // A second query of the same list keeps the condition and adds none.
        modulo->pblIniciarFiltro();
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 2);

        Value condicao = Custom::getFiltroCodUsuarioVinculado(app().aCustom[formulario]["main"]);
        QCOMPARE(condicao["valor"], Value("O;0;51"));
        QFETCH(QString, enviado);
        const Value quer = testutil::json(enviado.arg(QString::fromUtf8(condicao.toJson())).toUtf8().constData());
        for (const Value &pedido : gw.requestsTo("custom.getResultados"))
            QCOMPARE(testutil::canonicalJson(pedido["conteudo"]), testutil::canonicalJson(quer));
    }

    void semDireitoDePesquisa()
    {
        // The user's access group may not search the form: nothing goes out, nothing shows, no box, no screen.
        entra();
        Modulo *modulo = lista("restrito", Value::list());
        QTest::qWait(100);
        modulo->pblIniciarFiltro();
        modulo->pblBuscar();
        QTest::qWait(100);
        QCOMPARE(gw.requestsTo("custom.getResultados").size(), 0);
        QVERIFY(modulo->hContador()->isHidden());
        QVERIFY(modulo->hRegistro()->isHidden());
        QVERIFY(testutil::caixas(app().activeView()).isEmpty());
        QVERIFY(!qobject_cast<FormularioPopView *>(app().activeView()));
    }

    void semDefinicao()
    {
        // A form the session does not hold: no request, and the busy indicator stays.
        entra();
        Modulo *modulo = lista("desconhecido", Value::list());
        QTest::qWait(100);
        QCOMPARE(gw.requestsTo("custom.getResultados").size(), 0);
        QVERIFY(!modulo->bi()->isHidden());
    }

    void abreRegistro_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("abre");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("a record") << "{\"dadoscustom\":{\"codempresa\":\"2\",\"nomeempresa\":\"Beta\"}}" << true << false;
        QTest::newRow("customer not given")
            << "{\"clienteusuarionaoinformado\":true,\"dadoscustom\":{\"codempresa\":\"2\"}}" << false << true;
        QTest::newRow("no record") << "{\"vazio\":true}" << false << false;
        QTest::newRow("no values") << "{\"dadoscustom\":{\"vazio\":true}}" << false << false;
        QTest::newRow("no dadoscustom") << "{\"customform\":{}}" << false << false;
    }
    void abreRegistro()
    {
        entra();
        QFETCH(QString, resposta);
        gw.on("custom.getResultados", [](const Value &) { return GatewayReply::success(testutil::json(TresLinhas)); });
        gw.on("formularios.getResultados",
              [resposta](const Value &) { return GatewayReply::success(testutil::json(resposta.toUtf8().constData())); });
        gw.on("custom.getEstrutura", [](const Value &) { return GatewayReply::success(testutil::json("{\"vazio\":true}")); });
        Modulo *modulo = lista("empresas", Value::list());
        toca(modulo, 1);
        QTRY_COMPARE(gw.requestsTo("formularios.getResultados").size(), 1);
        QCOMPARE(testutil::canonicalJson(semEnvelope(gw.requestsTo("formularios.getResultados").first())),
                 testutil::canonicalJson(testutil::json("{\"formulario\":\"empresas\",\"valorchave\":\"2\"}")));
        QFETCH(bool, abre);
        QFETCH(bool, aviso);
        if (abre) {
            QTRY_VERIFY(qobject_cast<FormularioPopView *>(app().activeView()));
            const Value dados = app().activeView()->data();
            QCOMPARE(dados["currentState"], Value("browse"));
            QCOMPARE(dados["title"], Value("Visualizando um Registro"));
            QCOMPARE(dados["oItem"]["formulario"], Value("empresas"));
            QCOMPARE(dados["oItem"]["dadoscustom"]["nomeempresa"], Value("Beta"));
        } else {
            QTRY_COMPARE(comum::AMF::emAndamento(), 0);
            QTest::qWait(50);
            QVERIFY(!qobject_cast<FormularioPopView *>(app().activeView()));
        }
        if (aviso) {
            QTRY_VERIFY(!testutil::caixas(app().activeView()).isEmpty());
            QCOMPARE(testutil::caixas(app().activeView()).size(), 1);
            QCOMPARE(testutil::caixas(app().activeView()).first().texto, QString("Cliente e/ou Usuário não informado."));
        }
    }

    void respostaDepoisDeSair()
    {
        // The screen is left while the record's request is out: its late reply opens nothing over what shows now.
        entra();
        gw.on("custom.getResultados", [](const Value &) { return GatewayReply::success(testutil::json(TresLinhas)); });
        gw.on("formularios.getResultados", [](const Value &) {
            return GatewayReply::success(testutil::json("{\"dadoscustom\":{\"codempresa\":\"2\"}}")).delayed(200);
        });
        host = std::make_unique<platform::View>();
        auto *modulo = new Modulo(host.get());
        modulo->formulario = "empresas";
        host->resize(360, 480);
        modulo->resize(360, 480);
        host->show();
        toca(modulo, 1);
        QTRY_COMPARE(gw.requestsTo("formularios.getResultados").size(), 1);
        // Taken off by the navigator, not yet reaped.
        platform::retire(host.get());
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QTest::qWait(50);
        QVERIFY(!qobject_cast<FormularioPopView *>(app().activeView()));
    }

    void selecionar()
    {
        // In pick mode a tap only reports the row.
        entra();
        gw.on("custom.getResultados", [](const Value &) { return GatewayReply::success(testutil::json(TresLinhas)); });
        Modulo *modulo = lista("empresas", Value::list(), "selecionar");
        QSignalSpy escolhas(modulo, &Modulo::selecionar);
        toca(modulo, 2);
        QTRY_COMPARE(escolhas.size(), 1);
        QCOMPARE(escolhas.first().first().value<Value>()["nomeempresa"], Value("Gama"));
        QTest::qWait(50);
        QCOMPARE(gw.requestsTo("formularios.getResultados").size(), 0);
    }
};

QTEST_MAIN(TestModulo)
#include "tst_modulo.moc"
