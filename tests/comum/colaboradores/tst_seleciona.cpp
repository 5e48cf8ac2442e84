#include "comum/AMF.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/Detalhes.h"
#include "comum/colaboradores/FiltroCheckListOperador.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/telefone/CallNumber.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "controls/FiltroCheckList.h"
#include "skins/SkinnableRadioButton.h"
#include "controls/TextInput.h"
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

using comum::colaboradores::Component;
using comum::colaboradores::FiltroCheckListOperador;
using comum::colaboradores::Seleciona;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;

// The co-worker selector in its two faces: the field that the server fills by code (only the latest call's reply,
// and none after the view is gone), its details panel, and the filter button's expressions.
class TestSeleciona : public testutil::GuiTest
{
    Q_OBJECT

    platform::View *tela = nullptr;

    Seleciona *novo()
    {
        auto *selecao = new Seleciona(tela);
        testutil::coluna(tela)->addWidget(selecao);
        selecao->pblMostraComponente();
        return selecao;
    }
    // The co-workers the server knows, each reply after `atraso` ms (by code).
    void servidor(QHash<QString, int> atraso = {})
    {
        gw.on("cadastro.getColaborador", [atraso](const Value &pedido) {
            const QString codigo = pedido["codusuariofiltro"].toText();
            const QHash<QString, QString> apelidos{{"12", "Bia"}, {"40", "Rui"}};
            const GatewayReply resposta = apelidos.contains(codigo)
                ? GatewayReply::success(Value::record({{"codusuario", codigo}, {"apelido", apelidos[codigo]},
                                                       {"codunidade", 2}}))
                : GatewayReply::success(json(R"({"vazio": true})"));
            return resposta.delayed(atraso.value(codigo));
        });
        gw.on("perfil.getAmigosDetalhes", [](const Value &pedido) {
            return GatewayReply::success(Value::record({{"codusuario", pedido["codperfil"]},
                                                       {"apelido", "Bia"},
                                                       {"nome", "Beatriz"},
                                                       {"sobrenome", "Reis"},
                                                       {"cargo", "<b>Analista</b>"},
                                                       {"departamento", "Suporte"},
                                                       {"cidade", "Campinas"},
                                                       {"uf", "SP"},
                                                       {"comosou", "Atenta."},
                                                       {"drsramal", "2031"},
                                                       {"telefone", json(R"([{"telefone": "1932345678"}])")}}));
        });
    }
    void espera() { QTRY_COMPARE(comum::AMF::emAndamento(), 0); }

private slots:
    void init()
    {
        GuiTest::init();
        fx->signIn(json(R"({"codusuario": "12", "apelido": "Bia", "colaboradores": [
            {"codusuario": "12", "apelido": "Bia", "enabled": "1"}, {"codusuario": 30, "apelido": "Zé", "enabled": "0"},
            {"codusuario": 40, "apelido": "Rui", "enabled": 1}]})"));
        app().resize(360, 640);
        app().show();
        tela = testutil::pushTelaVazia(app());
        QVERIFY(tela);
    }

    void codesWithoutARequest_data()
    {
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<qint64>("codusuario");
        QTest::addColumn<quint64>("semSinal");
        QTest::newRow("0") << qint64(0) << qint64(0) << quint64(0);
        QTest::newRow("-1") << qint64(-1) << qint64(-1) << quint64(0);
    }
    // A code of 0 or less empties the field and asks nothing.
    void codesWithoutARequest()
    {
        QFETCH(qint64, codigo);
        QFETCH(qint64, codusuario);
        QFETCH(quint64, semSinal);
        Seleciona *selecao = novo();
        selecao->setColaborador(codigo);
        QCOMPARE(selecao->codusuario(), codusuario);
        QCOMPARE(selecao->codusuarioUnsigned(), semSinal);
        QCOMPARE(selecao->codusuarioSelecionado().toText(), QString::number(codusuario));
        QCOMPARE(selecao->sResultado(), QString(""));
        QTest::qWait(30);
        QVERIFY(gw.requestsTo("cadastro.getColaborador").isEmpty());
    }

    // A known code fills the nickname without the busy indicator; the code answers from the call on. An unknown
    // one leaves the field empty and the code set; clearing keeps the code too.
    void fillsFromTheServer()
    {
        servidor();
        Seleciona *selecao = novo();
        QSignalSpy mudou(selecao, &Seleciona::change);
        selecao->cbColaborador()->setPrompt("escolha");
        selecao->setColaborador(12);
        QCOMPARE(selecao->codusuario(), 12);
        QTRY_COMPARE(selecao->cbColaborador()->text(), QString("Bia"));
        QCOMPARE(selecao->cbColaborador()->edtColaborador()->prompt(), QString(""));
        QCOMPARE(selecao->apelido(), QString("Bia"));
        QCOMPARE(selecao->sResultado(), QString("Bia"));
        QVERIFY(selecao->codusuarioIsCodUsuarioLogado());
        const Value pedido = gw.requestsTo("cadastro.getColaborador").at(0);
        QCOMPARE(pedido["codusuariofiltro"].toText(), QString("12"));
        QVERIFY(pedido["requestnotgetalerta"].looseEquals(Value(1)));
        QVERIFY(mudou.isEmpty()); // a fill in code is no choice

        selecao->setColaborador(77);
        QCOMPARE(selecao->cbColaborador()->text(), QString(""));
        espera();
        QCOMPARE(selecao->cbColaborador()->text(), QString(""));
        QCOMPARE(selecao->codusuario(), 77);
        QVERIFY(!selecao->codusuarioIsCodUsuarioLogado());

        selecao->setColaborador(40);
        QTRY_COMPARE(selecao->apelido(), QString("Rui"));
        selecao->pblLimpaCampos();
        QCOMPARE(selecao->apelido(), QString(""));
        QCOMPARE(selecao->codusuario(), 40);
    }

    // Two quick calls whose replies come back in reverse order: the latest call's co-worker stays.
    void onlyTheLatestReplyFills()
    {
        servidor({{"12", 150}, {"40", 10}});
        Seleciona *selecao = novo();
        selecao->setColaborador(12);
        selecao->setColaborador(40);
        QTRY_COMPARE(selecao->apelido(), QString("Rui"));
        espera();
        QCOMPARE(selecao->apelido(), QString("Rui"));
        QCOMPARE(selecao->codusuario(), 40);
        QCOMPARE(gw.requestsTo("cadastro.getColaborador").size(), 2);
    }

    // A reply that comes after the view was popped changes nothing.
    void replyAfterTheViewIsGone()
    {
        servidor({{"12", 80}});
        QPointer<Seleciona> selecao = novo();
        selecao->setColaborador(12);
        QVERIFY(app().navigator()->popView());
        espera();
        QVERIFY(!selecao || selecao->apelido().isEmpty());
    }

    // The details panel: opened without a co-worker it asks nothing; each press asks for the field's co-worker.
    void details()
    {
        servidor();
        Seleciona *selecao = novo();
        Component *campo = selecao->cbColaborador();
        QVERIFY(!campo->popDetalhes()->isVisibleTo(campo));
        campo->btnInformacao()->setMinIntervalClick(0);
        campo->btnInformacao()->click();
        QVERIFY(campo->popDetalhes()->isVisibleTo(campo));
        QCOMPARE(campo->popColaborador()->lblApelido()->text(), QString(""));
        QTest::qWait(30);
        QVERIFY(gw.requestsTo("perfil.getAmigosDetalhes").isEmpty());

        for (qint64 codigo : {12, 40}) {
            selecao->setColaborador(codigo);
            QTRY_VERIFY(campo->oItem.isRecord());
            campo->btnInformacao()->click();
            QTRY_COMPARE(gw.requestsTo("perfil.getAmigosDetalhes").size(), codigo == 12 ? 1 : 2);
            const Value pedido = gw.requestsTo("perfil.getAmigosDetalhes").last();
            QCOMPARE(pedido["codperfil"], Value(QString::number(codigo)));
            QCOMPARE(pedido["codunidade"], Value("2"));
        }
        comum::colaboradores::Detalhes *painel = campo->popColaborador();
        QTRY_COMPARE(painel->lblApelido()->text(), QString("Bia"));
        QCOMPARE(painel->lblNomeCompleto()->text(), QString("Beatriz Reis"));
        // The server's words are shown as words, never as markup.
        QCOMPARE(painel->lblCargo()->textFormat(), Qt::PlainText);
        QCOMPARE(painel->lblCidade()->text(), QString("Campinas - SP"));
        QCOMPARE(painel->drsCallNumber()->lblRamal()->text(), QString("2031"));
        QCOMPARE(painel->detalhesAmigoObj["tipoCliente"].toText(), QString("U"));
        QCOMPARE(painel->detalhesAmigoObj["codusuario"].toText(), QString("40"));
    }

    // Two presses whose replies come back in reverse order, and a press without a co-worker after one with: the
    // panel shows the latest press's co-worker, or stays empty.
    void detailsOnlyTheLatestReply()
    {
        servidor();
        gw.on("perfil.getAmigosDetalhes", [](const Value &pedido) {
            const QString codigo = pedido["codperfil"].toText();
            return GatewayReply::success(Value::record({{"codusuario", codigo}, {"apelido", "apelido " + codigo}}))
                .delayed(codigo == "12" ? 150 : 10);
        });
        Seleciona *selecao = novo();
        Component *campo = selecao->cbColaborador();
        campo->btnInformacao()->setMinIntervalClick(0);
        comum::colaboradores::Detalhes *painel = campo->popColaborador();
        selecao->setColaborador(12);
        QTRY_VERIFY(campo->oItem.isRecord());
        campo->btnInformacao()->click();
        selecao->setColaborador(40);
        QTRY_VERIFY(campo->oItem.isRecord());
        campo->btnInformacao()->click();
        QTRY_COMPARE(painel->lblApelido()->text(), QString("apelido 40"));
        espera();
        QCOMPARE(painel->lblApelido()->text(), QString("apelido 40"));
        QCOMPARE(painel->detalhesAmigoObj["codusuario"].toText(), QString("40"));

        campo->btnInformacao()->click();
        selecao->setColaborador(0);
        campo->btnInformacao()->click();
        espera();
        QCOMPARE(painel->lblApelido()->text(), QString(""));
        QCOMPARE(gw.requestsTo("perfil.getAmigosDetalhes").size(), 3);
    }

    void filterChoices_data()
    {
        QTest::addColumn<bool>("nenhumDe");
        QTest::addColumn<bool>("letra");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("labels");
        QTest::newRow("any of") << false << true << "O;12;40" << "O;Bia;Rui";
        QTest::newRow("none of") << true << true << "D;12;40" << "D;Bia;Rui";
        QTest::newRow("without the letter") << true << false << "12;40" << "Bia;Rui";
    }
    // The filter face writes a confirmed choice in its order, shows the selected look while it holds one, and
    // reports it; a unit change clears it.
    void filterChoices()
    {
        QFETCH(bool, nenhumDe);
        QFETCH(bool, letra);
        QFETCH(QString, resultado);
        QFETCH(QString, labels);
        Seleciona *selecao = novo();
        selecao->usarFiltroCheckList = true;
        selecao->retornarLetra = letra;
        selecao->pblMostraComponente();
        QVERIFY(!selecao->cbColaborador()->isVisibleTo(selecao));
        QVERIFY(selecao->clColaborador()->isVisibleTo(selecao));
        QCOMPARE(selecao->sResultado(), QString(""));
        QVERIFY(selecao->codusuarioSelecionado().isNull());

        QSignalSpy mudou(selecao, &Seleciona::change);
        FiltroCheckListOperador *filtro = selecao->clColaborador();
        filtro->aceitaEscolha(json(R"([{"codusuario": 12, "apelido": "Bia"}, {"codusuario": "40", "apelido": "Rui"}])"),
                              nenhumDe);
        QCOMPARE(selecao->sResultado(), resultado);
        QCOMPARE(selecao->sLabelResultados(), labels);
        QCOMPARE(selecao->codusuarioSelecionado().toText(), resultado);
        QVERIFY(filtro->btnSelecionar()->selected());
        QCOMPARE(filtro->btnSelecionar()->skinClass(), QString("TDrsButtonVermelho"));
        QCOMPARE(mudou.size(), 1);

        selecao->pblTrocouUnidade();
        QCOMPARE(selecao->sResultado(), QString(""));
        QVERIFY(!filtro->btnSelecionar()->selected());
        QCOMPARE(filtro->btnSelecionar()->skinClass(), QString("ButtonPadraoSkin"));

        // An empty choice still reports, and leaves nothing.
        filtro->aceitaEscolha(Value::list(), nenhumDe);
        QCOMPARE(selecao->sResultado(), QString(""));
        QCOMPARE(mudou.size(), 2);
    }

    // The filter button's pop-up offers the active co-workers, ticked from the expression held; its OK writes the
    // ticked ones in the list's order with the operator chosen. Without the active test every co-worker is offered.
    void filterPopup()
    {
        Seleciona *selecao = novo();
        selecao->usarFiltroCheckList = true;
        selecao->pblMostraComponente();
        FiltroCheckListOperador *filtro = selecao->clColaborador();
        filtro->btnSelecionar()->click();
        controls::FiltroCheckListPop *popup = filtro->popup();
        QVERIFY(popup);
        QCOMPARE(popup->chkList()->checkBoxes().size(), 2);
        QVERIFY(!popup->rbE()->isVisibleTo(popup));
        QSignalSpy mudou(selecao, &Seleciona::change);
        popup->chkList()->checkBoxes().at(1)->click();
        popup->chkList()->checkBoxes().at(0)->click();
        popup->rbD()->click();
        popup->btnOk()->click();
        QCOMPARE(selecao->sResultado(), QString("D;12;40"));
        QCOMPARE(selecao->sLabelResultados(), QString("D;Bia;Rui"));
        QCOMPARE(mudou.size(), 1);
        QTRY_VERIFY(!filtro->popup() || !filtro->popup()->isVisible());

        // Opened again, the expression's co-workers and operator are ticked.
        QTRY_VERIFY(filtro->btnSelecionar()->isEnabled());
        filtro->btnSelecionar()->setMinIntervalClick(0);
        filtro->btnSelecionar()->click();
        popup = filtro->popup();
        QVERIFY(popup);
        QVERIFY(popup->rbD()->selected());
        QVERIFY(popup->chkList()->checkBoxes().at(0)->selected());
        QVERIFY(popup->chkList()->checkBoxes().at(1)->selected());
        popup->btnCancelar()->click();
        QCOMPARE(selecao->sResultado(), QString("D;12;40"));
        QCOMPARE(mudou.size(), 1);

        selecao->setSomenteAtivos(false);
        QTRY_VERIFY(filtro->btnSelecionar()->isEnabled());
        filtro->btnSelecionar()->click();
        QCOMPARE(filtro->popup()->chkList()->checkBoxes().size(), 3);
        filtro->popup()->btnCancelar()->click();
    }

    // A restored all-of expression is answered as it is, never expanded; the composition from a list of
    // co-workers.
    void restoredAndComposed()
    {
        FiltroCheckListOperador filtro;
        filtro.setSResultado("E;1;2");
        filtro.pblPintarFundo();
        QCOMPARE(filtro.pblGetResultadoTodos(), QString("E;1;2"));
        QVERIFY(filtro.btnSelecionar()->selected());
        QVERIFY(filtro.pblGetResultadoFromColaboradores().isNull());
        filtro.colaboradores = json(R"([{"codusuario": 3, "apelido": "Ana"}, {"codusuario": 5, "apelido": "Rui"}])");
        QCOMPARE(filtro.pblGetResultadoFromColaboradores().toText(), QString("O;3;5"));
        QCOMPARE(filtro.pblGetResultadoLabelFromColaboradores().toText(), QString("O;Ana;Rui"));
        filtro.colaboradores = Value::list();
        QCOMPARE(filtro.pblGetResultadoFromColaboradores().toText(), QString(""));
        filtro.locLimpaCampos();
        QCOMPARE(filtro.sResultado(), QString(""));
        QVERIFY(!filtro.btnSelecionar()->selected());
    }

    // Shown without its owner asking, the selector shows its face once on its own; an owner's showing stands.
    void showsItsFaceOnItsOwn()
    {
        auto *selecao = new Seleciona(tela);
        selecao->usarFiltroCheckList = true;
        testutil::coluna(tela)->addWidget(selecao);
        selecao->show();
        QVERIFY(selecao->clColaborador()->isVisibleTo(selecao));
        QVERIFY(!selecao->cbColaborador()->isVisibleTo(selecao));
    }
};

QTEST_MAIN(TestSeleciona)
#include "tst_seleciona.moc"
