#include "comum/AMF.h"
#include "controls/Button.h"
#include "controls/ListSpark.h"
#include "controls/TextArea.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/recados/CheckList.h"
#include "korvana/recados/EnviarRecadoView.h"
#include "korvana/recados/SelecionarColaboradores.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/Typing.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QtTest/QtTest>

using comum::AMF;
using korvana::recados::CheckList;
using korvana::recados::EnviarRecadoView;
using korvana::recados::SelecionarColaboradores;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;

namespace {

// Co-workers of three departments, two of them not enabled in ways the server writes it.
const char *Perfil = R"({
    "codusuario": "51", "codgrupoacesso": 7, "apelido": "Ana",
    "grupos": [{"codgrupo": "3", "nomegrupo": "Suporte"}, {"codgrupo": "4", "nomegrupo": "Comercial"},
               {"codgrupo": "9", "nomegrupo": "Diretoria"}],
    "colaboradores": [
        {"codusuario": "51", "apelido": "Ana", "enabled": "1", "codgrupo": "3"},
        {"codusuario": "52", "apelido": "bruno", "enabled": 1, "codgrupo": "4"},
        {"codusuario": "53", "apelido": "Érica", "enabled": true, "codgrupo": 4},
        {"codusuario": "54", "apelido": "Zeca", "enabled": "0", "codgrupo": "3"},
        {"codusuario": "55", "apelido": "Caio", "enabled": "1", "codgrupo": "3"},
        {"codusuario": "56", "apelido": "Dora", "codgrupo": "4"},
        {"codusuario": "57", "apelido": "Edu", "enabled": false, "codgrupo": "9"}
    ]})";

QStringList apelidos(const Value &lista, const char *campo = "apelido")
{
    QStringList nomes;
    for (const Value &item : lista.items())
        nomes << item[campo].toText();
    return nomes;
}

} // namespace

// Writing notes: the recipient picker (only enabled co-workers, narrowed by department, each recipient once by shown
// name) and the compose view with its two sends, the typed text escaped, and what follows a send or a failure.
class TestEnviarRecado : public testutil::GuiTest
{
    Q_OBJECT

    platform::View *tela() { return app().activeView(); }
    template<typename W>
    W *parte(const char *nome)
    {
        return tela()->findChild<W *>(nome);
    }
    controls::Button *botao(const char *nome)
    {
        controls::Button *b = parte<controls::Button>(nome);
        if (b)
            b->setMinIntervalClick(0); // a test taps faster than a hand
        return b;
    }
    CheckList *marcas() { return parte<CheckList>("chkList"); }
    void marca(int linha)
    {
        const QRect area = marcas()->visualRect(marcas()->model()->index(linha, 0));
        QTest::mouseClick(marcas()->viewport(), Qt::LeftButton, {}, area.center());
    }
    void escolheDepartamento(int linha)
    {
        QTest::mouseClick(botao("btnDepartamento"), Qt::LeftButton);
        auto *lista = parte<controls::ListSpark>("lDepartamento");
        QCoreApplication::processEvents();
        const QRect area = lista->visualRect(lista->model()->index(linha, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, area.center());
    }
    void abrePicker()
    {
        QVERIFY(app().navigator()->pushView("SelecionarColaboradores"));
        QCOMPARE(tela()->title(), QString("Colaboradores"));
        QCoreApplication::processEvents();
    }
    void abreCompose(const Value &dados)
    {
        QVERIFY(app().navigator()->pushView("EnviarRecadoView", dados));
        QCoreApplication::processEvents();
    }
    void digita(const QString &texto) { testutil::typeText(parte<controls::TextArea>("txtRecado"), texto); }

private slots:
    void init()
    {
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
        QCoreApplication::processEvents();
        fx->signIn(json(Perfil));
    }

    // Only enabled co-workers are offered, in the profile's order, none checked; the departments are the all entry
    // and the profile's groups.
    void offered()
    {
        abrePicker();
        QCOMPARE(apelidos(marcas()->dataProvider()), QStringList({"Ana", "bruno", "Érica", "Caio"}));
        QVERIFY(marcas()->selectedItems().isNull());
        QCOMPARE(apelidos(parte<controls::ListSpark>("lDepartamento")->dataProviderArray(), "nomegrupo"),
                 QStringList({"Todos", "Suporte", "Comercial", "Diretoria"}));
    }

    // A department shows its enabled co-workers only, each choice clearing the checks; the all entry shows them all
    // again. All and none act on what is shown.
    void departments()
    {
        abrePicker();
        marca(0);
        escolheDepartamento(2); // Comercial
        QCOMPARE(apelidos(marcas()->dataProvider()), QStringList({"bruno", "Érica"}));
        QCOMPARE(parte<controls::Button>("btnDepartamento")->label(), QString("Comercial"));
        QVERIFY(marcas()->selectedItems().isNull());
        // Choosing closes the list and gives the co-workers back.
        QVERIFY(parte<QWidget>("vExterno")->isEnabled());
        QTest::mouseClick(botao("btnTodos"), Qt::LeftButton);
        QCOMPARE(apelidos(marcas()->selectedItems()), QStringList({"bruno", "Érica"}));
        QTest::mouseClick(botao("btnNenhum"), Qt::LeftButton);
        QVERIFY(marcas()->selectedItems().isNull());

        escolheDepartamento(3); // Diretoria: nobody enabled
        QCOMPARE(marcas()->count(), 0);
        QTest::mouseClick(botao("btnTodos"), Qt::LeftButton);
        QVERIFY(marcas()->selectedItems().isNull());
        QTest::mouseClick(botao("btnConfirmar"), Qt::LeftButton);
        QCOMPARE(app().navigator()->classNames().constLast(), QString("SelecionarColaboradores"));

        escolheDepartamento(0); // Todos
        QTest::mouseClick(botao("btnTodos"), Qt::LeftButton);
        QCOMPARE(apelidos(marcas()->selectedItems()), QStringList({"Ana", "bruno", "Érica", "Caio"}));
    }

    // The department list opens over the co-workers, which wait meanwhile, and either department button closes it.
    void departmentListOpensAndCloses()
    {
        abrePicker();
        auto *lista = parte<controls::ListSpark>("lDepartamento");
        QTest::mouseClick(botao("btnDepartamento"), Qt::LeftButton);
        QCOMPARE(lista->maximumHeight(), SelecionarColaboradores::AlturaDepartamentos);
        QVERIFY(lista->isVisible());
        QVERIFY(!parte<QWidget>("vExterno")->isEnabled());
        QTest::mouseClick(botao("btnFecharDepartamentos"), Qt::LeftButton);
        QCOMPARE(lista->maximumHeight(), 0);
        QVERIFY(!lista->isVisible());
        QVERIFY(parte<QWidget>("vExterno")->isEnabled());
    }

    // Confirming with nobody checked does nothing; otherwise the compose view gets each checked co-worker once, by
    // shown name in character-code order (capitals, then small letters, then accented ones).
    void confirm()
    {
        abrePicker();
        QTest::mouseClick(botao("btnConfirmar"), Qt::LeftButton);
        QCOMPARE(app().navigator()->classNames().constLast(), QString("SelecionarColaboradores"));
        for (int linha : {2, 1, 3})
            marca(linha);
        QTest::mouseClick(botao("btnConfirmar"), Qt::LeftButton);
        QTRY_COMPARE(app().navigator()->classNames().constLast(), QString("EnviarRecadoView"));
        const Value dados = app().navigator()->dataAt(app().navigator()->length() - 1);
        QCOMPARE(dados["tipo"], Value("novo"));
        QVERIFY(testutil::sameData(dados["colaboradores"], json(R"([
            {"codperfil": "55", "apelido": "Caio", "codgrupo": "3"},
            {"codperfil": "52", "apelido": "bruno", "codgrupo": "4"},
            {"codperfil": "53", "apelido": "Érica", "codgrupo": 4}])")));
        QCOMPARE(parte<QLabel>("lblPara")->text(), QString("Para: Caio, bruno, Érica"));
    }
    void recipientsOnce()
    {
        const Value marcados = json(R"([{"codusuario": "9", "apelido": "b"}, {"codusuario": 9, "apelido": "b"},
                                        {"codusuario": "10", "apelido": "B"}, {"codusuario": "11", "apelido": "á"},
                                        {"codusuario": "12", "apelido": "z"}])");
        QCOMPARE(apelidos(SelecionarColaboradores::destinatarios(marcados), "codperfil"),
                 QStringList({"10", "9", "12", "11"}));
    }

    // The picker's notes button opens a notes list over it.
    void notesButton()
    {
        gw.on("recados.getRecados",
              [](const Value &) { return GatewayReply::success(json(R"({"recados": {"vazio": true}})")); });
        abrePicker();
        QTest::mouseClick(botao("btnRecados"), Qt::LeftButton);
        QTRY_COMPARE(app().navigator()->classNames(), QStringList({"Login", "SelecionarColaboradores", "RecadosView"}));
        QTRY_COMPARE(AMF::emAndamento(), 0);
    }

    // Each send goes out with the typed text's "<" and ">" escaped and the fields of its kind; after it a fresh notes
    // list stands above the main menu, and back reaches the menu.
    void sends_data()
    {
        QTest::addColumn<QByteArray>("dados");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QByteArray>("esperado");
        const QByteArray novo = R"({"tipo": "novo", "colaboradores": [{"codperfil": "52", "apelido": "bruno",
                                     "codgrupo": "4"}]})";
        QTest::newRow("a new note, public")
            << novo << "inserirBtn"
            << "recados.setRecadosLote"
            << QByteArray(R"({"privado": "0", "recado": "a &lt;b&gt; b", "fromresposta": 0, "codusuario": "51",
                  "integracao": null, "colaboradores": [{"codperfil": "52", "apelido": "bruno", "codgrupo": "4"}]})");
        QTest::newRow("a new note, private")
            << novo << "btnPrivado"
            << "recados.setRecadosLote"
            << QByteArray(R"({"privado": "1", "recado": "a &lt;b&gt; b", "fromresposta": 0, "codusuario": "51",
                  "integracao": null, "colaboradores": [{"codperfil": "52", "apelido": "bruno", "codgrupo": "4"}]})");
        QTest::newRow("an answer to a public note")
            << QByteArray(R"({"tipo": "responder", "codrecado": "30", "codremetente": "52", "privado": "0",
                  "codproduto": 12, "apelido": "bruno"})")
            << "inserirBtn"
            << "recados.setRecados"
            << QByteArray(R"({"codusuario": "51", "codperfil": "52", "privado": "0", "recado": "a &lt;b&gt; b",
                  "codproduto": 12, "fromresposta": "30"})");
        QTest::newRow("an answer to a note without codproduto")
            << QByteArray(R"({"tipo": "responder", "codrecado": 31, "codremetente": 53, "privado": "1"})")
            << "btnPrivado"
            << "recados.setRecados"
            << QByteArray(R"({"codusuario": "51", "codperfil": 53, "privado": "1", "recado": "a &lt;b&gt; b",
                  "codproduto": 0, "fromresposta": 31})");
        QTest::newRow("codproduto null")
            << QByteArray(R"({"tipo": "responder", "codrecado": 31, "codremetente": 53, "privado": "0",
                  "codproduto": null})")
            << "inserirBtn"
            << "recados.setRecados"
            << QByteArray(R"({"codusuario": "51", "codperfil": 53, "privado": "0", "recado": "a &lt;b&gt; b",
                  "codproduto": 0, "fromresposta": 31})");
    }
    void sends()
    {
        QFETCH(QByteArray, dados);
        QFETCH(QString, botao);
        QFETCH(QString, metodo);
        QFETCH(QByteArray, esperado);
        gw.on(metodo, [](const Value &) { return GatewayReply::success(json(R"({"ok": true})")); });
        gw.on("recados.getRecados",
              [](const Value &) { return GatewayReply::success(json(R"({"recados": {"vazio": true}})")); });
        abreCompose(json(dados.constData()));
        QTRY_VERIFY(parte<controls::TextArea>("txtRecado")->hasFocus());
        digita(QStringLiteral("a <b> b"));
        QTest::mouseClick(this->botao(qPrintable(botao)), Qt::LeftButton);
        QVERIFY(!parte<QWidget>("vExterno")->isEnabled());
        QTRY_COMPARE(app().navigator()->classNames(), QStringList({"MenuView", "RecadosView"}));
        QTRY_COMPARE(AMF::emAndamento(), 0);

        const QList<Value> enviados = gw.requestsTo(metodo);
        QCOMPARE(enviados.size(), 1);
        const Value pedido = enviados.at(0);
        const Value campos = json(esperado.constData());
        for (const QString &campo : campos.keys())
            QVERIFY2(testutil::sameData(pedido[campo], campos[campo]),
                     qPrintable(campo + ": " + pedido[campo].debugText()));
        // The other send is not made.
        QCOMPARE(gw.requestsTo(metodo == "recados.setRecados" ? "recados.setRecadosLote" : "recados.setRecados").size(),
                 0);

        QVERIFY(app().navigator()->popView());
        QTRY_COMPARE(app().navigator()->classNames(), QStringList({"MenuView"}));
    }

    // An answer to a private note offers the private send only; a public one and a new note offer both. An empty text
    // is sent as it is.
    void sendButtons_data()
    {
        QTest::addColumn<QByteArray>("dados");
        QTest::addColumn<bool>("publico");
        QTest::newRow("new note") << QByteArray(R"({"tipo": "novo", "colaboradores": []})") << true;
        QTest::newRow("answer to a public note") << QByteArray(R"({"tipo": "responder", "privado": "0"})") << true;
        QTest::newRow("answer to a public note, 0") << QByteArray(R"({"tipo": "responder", "privado": 0})") << true;
        QTest::newRow("answer to a private note") << QByteArray(R"({"tipo": "responder", "privado": "1"})") << false;
    }
    void sendButtons()
    {
        QFETCH(QByteArray, dados);
        QFETCH(bool, publico);
        abreCompose(json(dados.constData()));
        QCOMPARE(!parte<controls::Button>("inserirBtn")->isHidden(), publico);
        QVERIFY(!parte<controls::Button>("btnPrivado")->isHidden());

        gw.setFallback([](const Value &) { return GatewayReply::success(json(R"({"ok": true})")); });
        QTest::mouseClick(botao("btnPrivado"), Qt::LeftButton);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        const QString metodo
            = json(dados.constData())["tipo"] == Value("novo") ? "recados.setRecadosLote" : "recados.setRecados";
        QCOMPARE(gw.requestsTo(metodo).size(), 1);
        QCOMPARE(gw.requestsTo(metodo).at(0)["recado"], Value(""));
    }

    // A failed send leaves the typed text and the view usable: the gateway client shows the failure, and the next
    // press sends again.
    void failedSendKeepsTheText()
    {
        gw.on("recados.setRecadosLote", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1000, "msg": "Servidor ocupado"})"));
        });
        abreCompose(json(R"({"tipo": "novo", "colaboradores": [{"codperfil": "52", "apelido": "bruno"}]})"));
        digita(QStringLiteral("Não perca isto"));
        QTest::mouseClick(botao("inserirBtn"), Qt::LeftButton);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QTRY_COMPARE(testutil::caixas(tela()).size(), 1);
        QCOMPARE(testutil::caixas(tela()).at(0).texto, QString("Servidor ocupado"));
        QCOMPARE(app().navigator()->classNames().constLast(), QString("EnviarRecadoView"));
        QCOMPARE(parte<controls::TextArea>("txtRecado")->text(), QString("Não perca isto"));
        QVERIFY(parte<QWidget>("vExterno")->isEnabled());
        QVERIFY(parte<QWidget>("bi")->isHidden());

        gw.on("recados.setRecadosLote", [](const Value &) { return GatewayReply::success(json(R"({"ok": true})")); });
        gw.on("recados.getRecados",
              [](const Value &) { return GatewayReply::success(json(R"({"recados": {"vazio": true}})")); });
        QTest::mouseClick(botao("inserirBtn"), Qt::LeftButton);
        QTRY_COMPARE(app().navigator()->classNames(), QStringList({"MenuView", "RecadosView"}));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requestsTo("recados.setRecadosLote").size(), 2);
        QCOMPARE(gw.requestsTo("recados.setRecadosLote").at(1)["recado"], Value("Não perca isto"));
    }
};

QTEST_MAIN(TestEnviarRecado)
#include "tst_enviarrecado.moc"
