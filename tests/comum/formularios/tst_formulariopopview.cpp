#include "comum/formularios/Custom.h"
#include "comum/formularios/FormularioPopView.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/PerfilUsuario.h"
#include "platform/shell/ViewNavigator.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

using comum::formularios::Custom;
using comum::formularios::FormularioPopView;
using platform::Value;

namespace {

Value definicao(const QString &nome, const QString &legenda, const char *vinculados = "[]")
{
    return testutil::json(QString("{\"main\":{\"codform\":\"%1\",\"formulario\":\"%2\",\"tabela\":\"t_%2\",\"campochave\":\"cod\", \"descricaopaleta\":\"%3\",\"formulariosvinculados\":%4}, \"campos\":[{\"nomecampo\":\"nome\",\"tipocampo\":\"1\",\"coluna\":1,\"label\":\"Nome\", \"enviarvalorporpost\":0}]}")
                              .arg(nome.size())
                              .arg(nome, legenda, QString::fromLatin1(vinculados))
                              .toUtf8()
                              .constData());
}

} // namespace

// The form screen: its sections in search mode, one open at a time, and a record in view mode with the buttons it
// has something for.
class TestFormularioPopView : public testutil::GuiTest
{
    Q_OBJECT

    void entra()
    {
        Value perfil = testutil::json("{\"codusuario\":\"51\",\"codgrupoacesso\":\"7\",\"apelido\":\"ana\"}");
        Value mapa = Value::record();
        mapa.set("empresas", definicao("empresas", "Empresa cliente", "[\"clientes\",\"avulso\"]"));
        mapa.set("clientes", definicao("clientes", "Usuário cliente"));
        perfil.set("aCustom", mapa);
        fx->signIn(perfil);
        korvana::PerfilUsuario::copiaFormularios(perfil, app().aCustom);
    }

    FormularioPopView *abre(const Value &dados)
    {
        if (!app().navigator()->pushView("FormularioPopView", dados))
            return nullptr;
        auto *tela = qobject_cast<FormularioPopView *>(app().activeView());
        if (!tela || !QTest::qWaitFor([tela] { return tela->custom() && tela->custom()->bCriado; }, 2000))
            return nullptr;
        return tela;
    }

    static QStringList estados(const FormularioPopView *tela)
    {
        QStringList s;
        for (QAbstractButton *c : tela->cabecalhos()) {
            auto *b = qobject_cast<controls::Button *>(c);
            s << c->text() + (b->skinClass() == "paletaInativa" ? ":aberta" : ":fechada");
        }
        return s;
    }

private slots:
    void secoesDaPesquisa()
    {
        entra();
        gw.on("custom.getEstrutura", [](const Value &) { return testutil::GatewayReply::success(testutil::json("{\"vazio\":true}")); });
        FormularioPopView *tela = abre(testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"filtro\", \"oItem\":{\"dadoscustom\":{\"nome\":\"não mostrado\"}}}"));
        QVERIFY(tela);
        QCOMPARE(estados(tela),
                 (QStringList{"Empresa cliente:aberta", "Usuário cliente:fechada", "avulso:fechada"}));
        QVERIFY(tela->btnPesquisar()->isVisibleTo(tela));
        QCOMPARE(tela->cFiltro(), tela->custom());
        QTRY_COMPARE(tela->custom()->metodo, QString("filtroRegistro"));
        QVERIFY(!tela->custom()->oItem.isRecord());

        QAbstractButton *segundo = tela->cabecalhos().at(1);
        segundo->click();
        QCOMPARE(estados(tela),
                 (QStringList{"Empresa cliente:fechada", "Usuário cliente:aberta", "avulso:fechada"}));
        QCOMPARE(tela->cFiltro()->formulario, QString("clientes"));
        QCOMPARE(tela->cFiltro()->objectName(), QString("ctmclientes"));
        QVERIFY(tela->custom()->isHidden());
        segundo->click();
        QCOMPARE(estados(tela),
                 (QStringList{"Empresa cliente:fechada", "Usuário cliente:fechada", "avulso:fechada"}));
        QCOMPARE(tela->cFiltro()->formulario, QString("clientes"));
        QCOMPARE(tela->vGroupOpened(), tela->cFiltro());

        // The linked form that the session does not hold was asked for; its "vazio" answer leaves it empty.
        QTRY_COMPARE(gw.requestsTo("custom.getEstrutura").size(), 1);
        tela->btnCancelar()->click();
        QTRY_VERIFY(!qobject_cast<FormularioPopView *>(app().activeView()));
    }

    void semListaDeCampos()
    {
        // A definition without fields starts its build and stops: the busy indicator does not stay.
        Value perfil = testutil::json("{\"codusuario\":\"51\",\"codgrupoacesso\":\"7\"}");
        Value mapa = Value::record();
        mapa.set("empresas", testutil::json("{\"main\":{\"codform\":\"1\",\"formulario\":\"empresas\"},\"campos\":null}"));
        perfil.set("aCustom", mapa);
        fx->signIn(perfil);
        QVERIFY(app().navigator()->pushView("FormularioPopView", testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"filtro\"}")));
        auto *tela = qobject_cast<FormularioPopView *>(app().activeView());
        QVERIFY(tela);
        QSignalSpy inicio(tela->custom(), &Custom::isMontaEstrutura);
        QVERIFY(inicio.wait(1000));
        QTRY_VERIFY(tela->bi()->isHidden());
        QVERIFY(!tela->custom()->bCriado);
    }

    void registroVisto_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("registro");
        QTest::addColumn<bool>("integracao");
        QTest::addColumn<bool>("formularios");
        QTest::newRow("links and key") << "empresas" << "{\"cod\":\"9\",\"nome\":\"Padaria\",\"integracao\":[{\"a\":1},{\"a\":2}]}"
                                       << true << true;
        QTest::newRow("no links") << "empresas" << "{\"cod\":\"9\",\"nome\":\"Padaria\",\"integracao\":[]}" << false << true;
        QTest::newRow("no key") << "empresas" << "{\"nome\":\"Padaria\"}" << false << false;
        QTest::newRow("no linked forms") << "clientes" << "{\"cod\":\"3\",\"nome\":\"Carla\",\"integracao\":[{\"a\":1}]}"
                                         << true << false;
    }
    void registroVisto()
    {
        entra();
        QFETCH(QString, formulario);
        Value dados = Value::record({{"formulario", formulario}, {"currentState", "browse"}});
        QFETCH(QString, registro);
        dados.set("oItem", Value::record({{"dadoscustom", testutil::json(registro.toUtf8().constData())}}));
        FormularioPopView *tela = abre(dados);
        QVERIFY(tela);
        QCOMPARE(tela->cabecalhos().size(), 1);
        QVERIFY(!tela->btnPesquisar()->isVisibleTo(tela));
        QTRY_COMPARE(tela->custom()->getDadosFormulario()["nome"].toText(), dados["oItem"]["dadoscustom"]["nome"].toText());
        QVERIFY(tela->custom()->visualizando());
        QFETCH(bool, integracao);
        QCOMPARE(!tela->vIntegracao()->isHidden(), integracao);
        QFETCH(bool, formularios);
        QCOMPARE(!tela->hFormulario()->isHidden(), formularios);
    }

    void rotuloDosFormularios()
    {
        entra();
        FormularioPopView *tela = abre(testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"browse\", \"oItem\":{\"dadoscustom\":{\"cod\":\"9\",\"drsqtdeformularios\":3}}}"));
        QVERIFY(tela);
        tela->findChild<QAbstractButton *>("btnFormulario")->click();
        QTRY_COMPARE(app().activeView()->data()["formularioLabel"], Value("Formulários (3)"));
        QCOMPARE(app().activeView()->data()["oCodigoReferencia"], Value("9"));
        QCOMPARE(app().activeView()->data()["currentState"], Value("paletaParaPopup"));
    }
};

QTEST_MAIN(TestFormularioPopView)
#include "tst_formulariopopview.moc"
