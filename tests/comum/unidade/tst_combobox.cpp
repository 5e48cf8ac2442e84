#include "comum/AMF.h"
#include "comum/unidade/ComboBox.h"
#include "comum/unidade/Lista.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/TelaVazia.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using comum::unidade::ComboBox;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;

namespace {

const char *Perfil = R"({"codusuario": "51", "codgrupoacesso": 7, "apelido": "Ana",
    "unidadedefault": {"codunidade": 2},
    "unidades": [{"codunidade": 1, "descricao": "Matriz"}, {"codunidade": 2, "descricao": "Filial"}]})";

const char *Ativas = R"([{"codunidade": 1, "descricao": "Matriz"}, {"codunidade": 2, "descricao": "Filial"},
                         {"codunidade": 3, "descricao": "Santos"}])";

QStringList descricoes(const Value &lista)
{
    QStringList textos;
    for (const Value &item : lista.items())
        textos << item["descricao"].toText();
    return textos;
}

} // namespace

// The business-unit picker: its list from the profile or, once per session, from the server; what it selects and
// when it shows itself; the loading state; replies after an error and after its view is gone.
class TestUnidadeComboBox : public testutil::GuiTest
{
    Q_OBJECT

    platform::View *tela = nullptr;

    ComboBox *novo()
    {
        auto *picker = new ComboBox(tela);
        testutil::coluna(tela)->addWidget(picker);
        return picker;
    }
    Value perfil() { return app().aUserLogged; }

private slots:
    void init()
    {
        GuiTest::init();
        fx->signIn(json(Perfil));
        app().multiUnidades = true;
        app().resize(360, 640);
        app().show();
        tela = testutil::pushTelaVazia(app());
        QVERIFY(tela);
    }

    void profileUnits_data()
    {
        QTest::addColumn<QByteArray>("unidades");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<qint64>("preset");
        QTest::addColumn<qint64>("filtrada");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<qint64>("escolhida");
        QTest::addColumn<bool>("visivel");
        const QByteArray duas = R"([{"codunidade": 1, "descricao": "Matriz"}, {"codunidade": 2, "descricao": "Filial"}])";
        const QByteArray uma = R"([{"codunidade": 1, "descricao": "Matriz"}])";
        QTest::newRow("the default unit") << duas << false << qint64(-1) << qint64(-1)
                                          << QStringList{"Matriz", "Filial"} << qint64(2) << true;
        QTest::newRow("a preset unit") << duas << false << qint64(1) << qint64(-1) << QStringList{"Matriz", "Filial"}
                                       << qint64(1) << true;
        QTest::newRow("a preset unit not listed: the first, not the default")
            << duas << false << qint64(9) << qint64(-1) << QStringList{"Matriz", "Filial"} << qint64(1) << true;
        QTest::newRow("one unit: hidden, still selected")
            << uma << false << qint64(-1) << qint64(-1) << QStringList{"Matriz"} << qint64(1) << false;
        QTest::newRow("one unit and unit 0: shown, unit 0 blank")
            << uma << true << qint64(-1) << qint64(-1) << QStringList{"", "Matriz"} << qint64(0) << true;
        QTest::newRow("the profile's unit 0 is dropped")
            << QByteArray(R"([{"codunidade": "0", "descricao": "Sem"}, {"codunidade": 1, "descricao": "Matriz"}])")
            << false << qint64(-1) << qint64(-1) << QStringList{"Matriz"} << qint64(1) << false;
        QTest::newRow("the profile's unit 0 shows the unit-0 text")
            << QByteArray(R"([{"codunidade": 1, "descricao": "Matriz"}, {"codunidade": 0, "descricao": "Sem"}])")
            << true << qint64(-1) << qint64(-1) << QStringList{"Matriz", ""} << qint64(1) << true;
        QTest::newRow("one unit of the profile's") << duas << false << qint64(-1) << qint64(1)
                                                   << QStringList{"Matriz"} << qint64(1) << false;
        QTest::newRow("no units") << QByteArray("[]") << false << qint64(-1) << qint64(-1) << QStringList{}
                                  << qint64(-1) << false;
    }
    void profileUnits()
    {
        QFETCH(QByteArray, unidades);
        QFETCH(bool, zero);
        QFETCH(qint64, preset);
        QFETCH(qint64, filtrada);
        QFETCH(QStringList, lista);
        QFETCH(qint64, escolhida);
        QFETCH(bool, visivel);
        Value p = perfil();
        p.set("unidades", json(unidades.constData()));
        ComboBox *picker = novo();
        picker->usarCodUnidadeZero = zero;
        picker->setCodunidade(preset);
        picker->intCodUnidadeFiltrada = filtrada;
        picker->pblMostraComponente();
        QCOMPARE(descricoes(picker->lista()), lista);
        QCOMPARE(picker->codunidade(), escolhida);
        QCOMPARE(picker->codunidadeSelecionada().toText(), QString::number(escolhida));
        QCOMPARE(picker->isVisibleTo(tela), visivel);
        QCOMPARE(picker->lblUnidade()->isVisibleTo(picker), visivel);
        for (const auto &pedido : gw.requests())
            QVERIFY(!pedido.method.startsWith("unidades."));
        // The profile's own list is left as it was.
        QCOMPARE(perfil()["unidades"].size(), json(unidades.constData()).size());
    }

    // A company without units never shows the picker; the default unit stands in for a missing choice.
    void notMultiUnit()
    {
        app().multiUnidades = false;
        ComboBox *picker = novo();
        picker->pblMostraComponente();
        QVERIFY(!picker->isVisibleTo(tela));
        QCOMPARE(picker->codunidade(), 2);
        picker->pblLimpaCampos();
        QCOMPARE(picker->codunidade(), -1);
        QCOMPARE(picker->codunidadeordefault(), 2);
        QCOMPARE(picker->descricao(), QString(""));
    }

    void serverLists_data()
    {
        QTest::addColumn<QString>("qual");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("cache");
        QTest::newRow("administered") << "administracao" << "getUnidadesAdmin" << "unidadesadmin";
        QTest::newRow("all active") << "todas" << "getUnidadesAtivas" << "unidadesativas";
        QTest::newRow("communicator") << "ci" << "getUnidadesAcessoCI" << "unidadesci";
    }
    // Each server list is asked for once a session: the reply fills the profile's cache and its mark, and a second
    // picker takes it from there without a request.
    void serverLists()
    {
        QFETCH(QString, qual);
        QFETCH(QString, metodo);
        QFETCH(QString, cache);
        gw.on("unidades." + metodo, [](const Value &) { return GatewayReply::success(json(Ativas)).delayed(50); });
        auto configura = [&](ComboBox *picker) {
            picker->administracao = qual == "administracao";
            picker->mostrarTodasUnidades = qual == "todas";
            picker->modulo = qual == "ci" ? "ci" : "";
            picker->setCodunidade(3);
        };
        ComboBox *primeiro = novo();
        configura(primeiro);
        primeiro->pblMostraComponente();
        QCOMPARE(primeiro->currentState(), QString("carregando"));
        QCOMPARE(primeiro->cbxUnidade()->lookState(), QString("carregando"));
        QTRY_COMPARE(descricoes(primeiro->lista()), QStringList({"Matriz", "Filial", "Santos"}));
        QCOMPARE(primeiro->currentState(), QString(""));
        QCOMPARE(primeiro->codunidade(), 3);
        QVERIFY(primeiro->isVisibleTo(tela));
        QCOMPARE(gw.requestsTo("unidades." + metodo).size(), 1);
        const Value pedido = gw.requestsTo("unidades." + metodo).at(0);
        QCOMPARE(pedido["modulo"].toText(), QString(qual == "ci" ? "ci" : ""));
        QVERIFY(pedido["requestnotgetalerta"].looseEquals(Value(1)));
        QCOMPARE(descricoes(perfil()[cache]), QStringList({"Matriz", "Filial", "Santos"}));

        ComboBox *segundo = novo();
        configura(segundo);
        segundo->pblMostraComponente();
        QCOMPARE(descricoes(segundo->lista()), QStringList({"Matriz", "Filial", "Santos"}));
        QCOMPARE(segundo->currentState(), QString(""));
        QTest::qWait(100);
        QCOMPARE(gw.requestsTo("unidades." + metodo).size(), 1);
    }

    // A list that came back empty is cached as empty, and a reply that is no list as none: neither is asked again.
    void emptyReplies_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<bool>("lista");
        QTest::newRow("vazio") << QByteArray(R"({"vazio": true})") << true;
        QTest::newRow("not a list") << QByteArray(R"({"algo": 1})") << false;
    }
    void emptyReplies()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(bool, lista);
        gw.on("unidades.getUnidadesAtivas", [&](const Value &) { return GatewayReply::success(json(resposta)); });
        ComboBox *picker = novo();
        picker->mostrarTodasUnidades = true;
        picker->pblMostraComponente();
        QTRY_COMPARE(picker->currentState(), QString(""));
        QCOMPARE(perfil()["unidadesativas"].isList(), lista);
        QCOMPARE(perfil()["unidadesativas"].size(), 0);
        QCOMPARE(picker->lista().size(), 0);
        QVERIFY(!picker->isVisibleTo(tela));
        ComboBox *outro = novo();
        outro->mostrarTodasUnidades = true;
        outro->pblMostraComponente();
        QCOMPARE(outro->currentState(), QString(""));
        QCOMPARE(gw.requestsTo("unidades.getUnidadesAtivas").size(), 1);
    }

    // A communicator list already in the profile, even an empty one, is not asked for.
    void communicatorListInProfile()
    {
        Value p = perfil();
        p.set("unidadesci", Value::list());
        ComboBox *picker = novo();
        picker->modulo = "CI";
        picker->pblMostraComponente();
        QCOMPARE(picker->lista().size(), 0);
        QTest::qWait(50);
        QVERIFY(gw.requestsTo("unidades.getUnidadesAcessoCI").isEmpty());
    }

    // An error reply is shown, adds no mark and leaves the picker loading; the list is asked for again later, by
    // the same picker even when it sends one request at a time, and by another picker.
    void errorAsksAgain()
    {
        int vez = 0;
        gw.on("unidades.getUnidadesAtivas", [&](const Value &) {
            return ++vez <= 2 ? GatewayReply::error(json(R"({"error": true, "errno": 5, "msg": "falhou"})"))
                              : GatewayReply::success(json(Ativas));
        });
        ComboBox *picker = novo();
        picker->mostrarTodasUnidades = true;
        picker->usarCacheMetodo = true;
        picker->pblMostraComponente();
        QTRY_COMPARE(testutil::caixas(app().activeView()).size(), 1);
        QCOMPARE(picker->currentState(), QString("carregando"));
        QVERIFY(perfil()["unidadescarregadas"].isAbsent());
        QVERIFY(perfil()["unidadesativas"].isAbsent());

        picker->pblMostraComponente();
        QTRY_COMPARE(gw.requestsTo("unidades.getUnidadesAtivas").size(), 2);
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QCOMPARE(picker->lista().size(), 0);

        ComboBox *outro = novo();
        outro->mostrarTodasUnidades = true;
        outro->pblMostraComponente();
        QTRY_COMPARE(outro->lista().size(), 3);
        QCOMPARE(gw.requestsTo("unidades.getUnidadesAtivas").size(), 3);
        QCOMPARE(outro->currentState(), QString(""));
    }

    // One request at a time with usarCacheMetodo: its reply fills the picker. Without it each showing asks.
    void oneFetchAtATime_data()
    {
        QTest::addColumn<bool>("cacheMetodo");
        QTest::addColumn<int>("pedidos");
        QTest::newRow("one at a time") << true << 1;
        QTest::newRow("each showing") << false << 2;
    }
    void oneFetchAtATime()
    {
        QFETCH(bool, cacheMetodo);
        QFETCH(int, pedidos);
        gw.on("unidades.getUnidadesAdmin", [](const Value &) { return GatewayReply::success(json(Ativas)).delayed(50); });
        ComboBox *picker = novo();
        picker->administracao = true;
        picker->usarCacheMetodo = cacheMetodo;
        picker->pblMostraComponente();
        picker->pblMostraComponente();
        QTRY_COMPARE(picker->lista().size(), 3);
        QTRY_COMPARE(gw.requestsTo("unidades.getUnidadesAdmin").size(), pedidos);
        QTRY_COMPARE(qsizetype(perfil()["unidadescarregadas"].size()), qsizetype(pedidos));
        QVERIFY(!picker->usarStateCarregando || picker->currentState().isEmpty());
    }

    // A reply that comes after the picker's view was popped still fills the session's cache, and touches nothing
    // of the view.
    void replyAfterViewIsGone()
    {
        gw.on("unidades.getUnidadesAtivas", [](const Value &) { return GatewayReply::success(json(Ativas)).delayed(80); });
        ComboBox *picker = novo();
        picker->mostrarTodasUnidades = true;
        picker->pblMostraComponente();
        QSignalSpy mudou(picker, &ComboBox::change);
        picker->dispatchChangeOnSetCodUnidade = true;
        QVERIFY(app().navigator()->popView());
        QTRY_VERIFY(perfil()["unidadesativas"].isList());
        QVERIFY(mudou.isEmpty());
        QVERIFY(comum::unidade::Lista::unidadeEstaCarregada(0, "getUnidadesAtivas"));
    }

    // A reply that comes after another profile was installed is not stored: the new user's session holds neither
    // that list nor its mark, and asks for its own.
    void replyAfterAnotherProfile()
    {
        gw.on("unidades.getUnidadesAtivas", [](const Value &) { return GatewayReply::success(json(Ativas)).delayed(80); });
        ComboBox *picker = novo();
        picker->mostrarTodasUnidades = true;
        picker->pblMostraComponente();
        app().aUserLogged = json(R"({"codusuario": "52", "apelido": "Rui", "unidades": []})");
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QVERIFY(perfil()["unidadesativas"].isAbsent());
        QVERIFY(!comum::unidade::Lista::unidadeEstaCarregada(0, "getUnidadesAtivas"));
    }

    void checkList_data()
    {
        QTest::addColumn<QByteArray>("unidades");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("nothing chosen: every unit")
            << QByteArray(R"([{"codunidade": 1, "descricao": "Matriz"}, {"codunidade": 2, "descricao": "Filial"}])")
            << false << QStringList{"Matriz", "Filial"} << "O;1;2";
        QTest::newRow("unit 0 offered, as Não Informada")
            << QByteArray(R"([{"codunidade": 1, "descricao": "Matriz"}])") << true
            << QStringList{"Não Informada", "Matriz"} << "O;0;1";
        QTest::newRow("no units") << QByteArray("[]") << false << QStringList{} << "";
    }
    // In check-list mode the picker's value lists every offered unit while nothing is chosen, and nothing without
    // units; it selects no single unit.
    void checkList()
    {
        QFETCH(QByteArray, unidades);
        QFETCH(bool, zero);
        QFETCH(QStringList, lista);
        QFETCH(QString, resultado);
        Value p = perfil();
        p.set("unidades", json(unidades.constData()));
        ComboBox *picker = novo();
        picker->usarFiltroCheckList = true;
        picker->usarCodUnidadeZero = zero;
        picker->pblMostraComponente();
        QCOMPARE(descricoes(picker->clUnidade()->oItem), lista);
        QCOMPARE(picker->sResultado(), resultado);
        QCOMPARE(picker->sLabelResultados(), QString(""));
        QCOMPARE(picker->codunidadeSelecionada().isNull(), resultado.isEmpty());
        QCOMPARE(picker->codunidadeSelecionada().toText(), resultado);
        QCOMPARE(picker->codunidade(), -1);
        QVERIFY(picker->clUnidade()->isVisibleTo(picker));
        QVERIFY(!picker->cbxUnidade()->isVisibleTo(picker));
    }

    // A choice confirmed in the pop-up is the picker's change; the next fill drops it.
    void checkListChoice()
    {
        ComboBox *picker = novo();
        picker->usarFiltroCheckList = true;
        picker->pblMostraComponente();
        QSignalSpy mudou(picker, &ComboBox::change);
        picker->clUnidade()->btnSelecionar()->click();
        controls::FiltroCheckListPop *popup = picker->clUnidade()->popup();
        QVERIFY(popup);
        popup->chkList()->checkBoxes().at(1)->click();
        popup->btnOk()->click();
        QCOMPARE(mudou.size(), 1);
        QCOMPARE(picker->sResultado(), QString("O;2"));
        QCOMPARE(picker->sLabelResultados(), QString("O;Filial"));
        picker->pblMostraComponente();
        QCOMPARE(picker->sResultado(), QString("O;1;2"));
        QCOMPARE(picker->sLabelResultados(), QString(""));
    }

    // A choice restored while the server's list is on its way is applied again when the list arrives.
    void restoredBeforeTheListArrives()
    {
        gw.on("unidades.getUnidadesAtivas", [](const Value &) { return GatewayReply::success(json(Ativas)).delayed(50); });
        ComboBox *picker = novo();
        picker->usarFiltroCheckList = true;
        picker->mostrarTodasUnidades = true;
        picker->pblMostraComponente();
        controls::FiltroCheckList *lista = picker->clUnidade();
        lista->pblRecuperarItemDaJanela();
        lista->setSLabelResultados("O;Santos");
        lista->setSResultado("O;3");
        lista->pblPintarFundo();
        QTRY_COMPARE(picker->lista().size(), 3);
        QCOMPARE(picker->sResultado(), QString("O;3"));
        QCOMPARE(picker->sLabelResultados(), QString("O;Santos"));
        QCOMPARE(lista->btnSelecionar()->skinClass(), QString("TDrsButtonVermelho"));
    }

    // change(): the user's pick, and every fill with dispatchChangeOnSetCodUnidade; the change-unit button.
    void events()
    {
        ComboBox *picker = novo();
        QSignalSpy mudou(picker, &ComboBox::change);
        picker->pblMostraComponente();
        QCOMPARE(mudou.size(), 0);
        picker->dispatchChangeOnSetCodUnidade = true;
        picker->pblMostraComponente();
        QCOMPARE(mudou.size(), 1);
        picker->cbxUnidade()->setIndex(0, true);
        QCOMPARE(mudou.size(), 2);
        QCOMPARE(picker->codunidade(), 1);
        QCOMPARE(picker->descricao(), QString("Matriz"));

        QSignalSpy trocar(picker, &ComboBox::trocarUnidade);
        QVERIFY(!picker->btnTrocarUnidade()->isVisibleTo(picker));
        picker->trocarUnidadeVisible = true;
        picker->trocarUnidadeEnabled = false;
        picker->pblMostraComponente();
        QVERIFY(picker->btnTrocarUnidade()->isVisibleTo(picker));
        QVERIFY(!picker->btnTrocarUnidade()->isEnabled());
        picker->trocarUnidadeEnabled = true;
        picker->pblMostraComponente();
        picker->btnTrocarUnidade()->click();
        QCOMPARE(trocar.size(), 1);
    }
};

QTEST_MAIN(TestUnidadeComboBox)
#include "tst_combobox.moc"
