#include "comum/AMF.h"
#include "comum/language.h"
#include "comum/clientes/BotoesAtalho.h"
#include "comum/usuarios/BotoesAtalho.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/TelaVazia.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QAbstractButton>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using platform::Value;
using testutil::canonicalJson;
using testutil::GatewayReply;
using testutil::json;

namespace {

const char *const RegistroEmpresa = R"({"dadoscustom": {"codempresa": "205", "nomeempresa": "Padaria Estrela",
    "cidade": "Campinas"}, "customform": {"main": {"formulario": "empresas"}}})";

} // namespace

// The shortcut groups under a viewed customer record: what each button opens and hands over, and the refusals.
class TestBotoesAtalho : public testutil::GuiTest
{
    Q_OBJECT

    platform::View *tela = nullptr;
    platform::ViewNavigator *nav() { return app().navigator(); }

    template<typename T>
    T *grupo(const char *oItem)
    {
        auto *g = new T(tela);
        g->oItem = json(oItem);
        testutil::coluna(tela)->addWidget(g);
        return g;
    }
    // Taps a button of the group and gives the screen and data object it pushed (nothing when none).
    std::pair<QString, Value> toca(QWidget *g, const char *nome)
    {
        const int antes = nav()->length();
        g->findChild<QAbstractButton *>(nome)->click();
        if (!QTest::qWaitFor([] { return comum::AMF::emAndamento() == 0; }) || nav()->length() != antes + 1)
            return {};
        return {nav()->classNames().last(), nav()->dataAt(nav()->length() - 1)};
    }

private slots:
    void init()
    {
        GuiTest::init();
        fx->signIn(json(R"({"codusuario": "51", "apelido": "Ana"})"));
        app().resize(360, 640);
        app().show();
        tela = testutil::pushTelaVazia(app());
        QVERIFY(tela);
        gw.clear();
    }

    // The company group: its users titled with the company's name, the company's history naming the company, the
    // hours forms narrowed to the company.
    void companyGroup_data()
    {
        QTest::addColumn<QByteArray>("botao");
        QTest::addColumn<QString>("telaEsperada");
        QTest::addColumn<QByteArray>("dados");
        QTest::newRow("users") << QByteArray("btnUsuarios") << "UsuariosPop"
                               << QByteArray(R"({"codempresa": "205", "nomeempresa": "Padaria Estrela",
                                      "title": "Usuários do Cliente-Padaria Estrela"})");
        QTest::newRow("history") << QByteArray("btnHistorico") << "HistoricoView"
                                 << QByteArray(R"({"tipoBusca": 5, "oItem": {"nomecompleto": "Padaria Estrela",
                                        "dadoscustom": {"codempresa": "205", "nomeempresa": "Padaria Estrela",
                                        "cidade": "Campinas"}, "customform": {"main": {"formulario": "empresas"}}}})");
        QTest::newRow("hours") << QByteArray("btnHora") << "FormulariosView"
                               << QByteArray(R"({"formularioLabel": "Gerenciamento de Horas",
                                      "formularios": {"formulario": "horas", "recurso": "f:1", "oCodigoReferencia": "205"},
                                      "oItem": {"dadoscustom": {"codempresa": "205", "nomeempresa": "Padaria Estrela",
                                      "cidade": "Campinas"}, "customform": {"main": {"formulario": "empresas"}}}})");
    }
    void companyGroup()
    {
        QFETCH(QByteArray, botao);
        QFETCH(QString, telaEsperada);
        QFETCH(QByteArray, dados);
        auto *g = grupo<comum::clientes::BotoesAtalho>(RegistroEmpresa);
        const auto [empurrada, entregue] = toca(g, botao.constData());
        QCOMPARE(empurrada, telaEsperada);
        QCOMPARE(canonicalJson(entregue), canonicalJson(json(dados.constData())));
    }

    // The user group's company button: the unnamed company is refused with its warning and nothing is asked;
    // another company's record is fetched and opened in view mode, unless the server has no field values for it.
    void userCompany_data()
    {
        QTest::addColumn<QByteArray>("usuario");
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<bool>("abre");
        const QByteArray usuario(R"({"codcliente": "305", "codempresa": "205", "nomecompleto": "Carla"})");
        QTest::newRow("a company") << usuario << QByteArray(RegistroEmpresa) << true;
        QTest::newRow("no record") << usuario << QByteArray(R"({"vazio": true})") << false;
        QTest::newRow("record without field values") << usuario << QByteArray(R"({"dadoscustom": {"vazio": true}})")
                                                     << false;
        QTest::newRow("unnamed company") << QByteArray(R"({"codcliente": "308", "codempresa": 0})") << QByteArray() << false;
        QTest::newRow("unnamed company as text") << QByteArray(R"({"codcliente": "308", "codempresa": "0"})")
                                                 << QByteArray() << false;
        QTest::newRow("no company") << QByteArray(R"({"codcliente": "309"})") << QByteArray() << false;
    }
    void userCompany()
    {
        QFETCH(QByteArray, usuario);
        QFETCH(QByteArray, resposta);
        QFETCH(bool, abre);
        const Value registro = resposta.isEmpty() ? Value() : json(resposta.constData());
        gw.on("formularios.getResultados", [registro](const Value &) { return GatewayReply::success(registro); });
        auto *g = grupo<comum::usuarios::BotoesAtalho>(usuario.constData());
        const auto [empurrada, entregue] = toca(g, "btnCliente");
        if (resposta.isEmpty()) {
            QCOMPARE(gw.requests().size(), 0);
            QCOMPARE(empurrada, QString());
            const QList<testutil::Caixa> caixas = testutil::caixas(app().activeView());
            QCOMPARE(caixas.size(), 1);
            QCOMPARE(caixas.at(0).texto, comum::language::lg(1498));
            return;
        }
        const QList<Value> pedidos = gw.requestsTo("formularios.getResultados");
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.at(0)["formulario"], Value("empresas"));
        QCOMPARE(pedidos.at(0)["valorchave"], Value("205"));
        if (!abre) {
            QCOMPARE(empurrada, QString());
            return;
        }
        QCOMPARE(empurrada, QStringLiteral("FormularioPopView"));
        QCOMPARE(canonicalJson(entregue), canonicalJson(json((QByteArray(R"({"formulario": "empresas",
            "currentState": "browse", "title": "Visualizando um Registro", "oItem": )") + RegistroEmpresa + "}").constData())));
    }

    // The form screen shows a viewed customer record with its group: the company group with the whole record, the
    // user group with the field values, none for another form.
    void formScreenShowsTheGroup_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("grupo"); // empty: none
        QTest::newRow("company") << "empresas" << "comum::clientes::BotoesAtalho";
        QTest::newRow("customer user") << "clientes" << "comum::usuarios::BotoesAtalho";
        QTest::newRow("another form") << "contatos" << "";
    }
    void formScreenShowsTheGroup()
    {
        QFETCH(QString, formulario);
        QFETCH(QString, grupo);
        const Value registro = json(R"({"dadoscustom": {"codempresa": "205", "codcliente": "305"}})");
        QVERIFY(nav()->pushView("FormularioPopView", Value::record({{"formulario", formulario}, {"currentState", "browse"},
                                                                    {"oItem", registro}})));
        QWidget *caixa = app().activeView()->findChild<QWidget *>("boxBotoesAtalho");
        QTRY_COMPARE(caixa->isVisibleTo(app().activeView()), !grupo.isEmpty());
        auto *empresa = caixa->findChild<comum::clientes::BotoesAtalho *>();
        auto *usuario = caixa->findChild<comum::usuarios::BotoesAtalho *>();
        QCOMPARE(empresa != nullptr, grupo == QLatin1String("comum::clientes::BotoesAtalho"));
        QCOMPARE(usuario != nullptr, grupo == QLatin1String("comum::usuarios::BotoesAtalho"));
        if (empresa)
            QCOMPARE(canonicalJson(empresa->oItem), canonicalJson(registro));
        if (usuario)
            QCOMPARE(canonicalJson(usuario->oItem), canonicalJson(registro["dadoscustom"]));
        QVERIFY(QTest::qWaitFor([] { return comum::AMF::emAndamento() == 0; }));
    }

    // A company record that comes after the user has left the screen of the group opens nothing over the screen
    // the user went on to.
    void userCompanyAfterLeaving()
    {
        const Value registro = json(RegistroEmpresa);
        gw.on("formularios.getResultados", [registro](const Value &) { return GatewayReply::success(registro).delayed(300); });
        auto *g = grupo<comum::usuarios::BotoesAtalho>(R"({"codcliente": "305", "codempresa": "205"})");
        const QStringList abaixo = nav()->classNames().mid(0, nav()->length() - 1);
        g->findChild<QAbstractButton *>("btnCliente")->click();
        QTRY_COMPARE(comum::AMF::emAndamento(), 1);
        nav()->popView();
        QVERIFY(QTest::qWaitFor([] { return comum::AMF::emAndamento() == 0; }));
        QTest::qWait(50);
        QCOMPARE(nav()->classNames(), abaixo);
    }

    // The user group's history hands over the user's record itself.
    void userHistory()
    {
        auto *g = grupo<comum::usuarios::BotoesAtalho>(R"({"codcliente": "305", "codempresa": "205"})");
        const auto [empurrada, entregue] = toca(g, "btnHistorico");
        QCOMPARE(empurrada, QStringLiteral("HistoricoView"));
        QCOMPARE(canonicalJson(entregue),
                 canonicalJson(json(R"({"tipoBusca": 1, "oItem": {"codcliente": "305", "codempresa": "205"}})")));
    }
};

QTEST_MAIN(TestBotoesAtalho)
#include "tst_botoesatalho.moc"
