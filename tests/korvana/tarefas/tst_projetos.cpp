#include "comum/AMF.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/DateInput.h"
#include "controls/ListSpark.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/ProjetosDetalhes.h"
#include "korvana/tarefas/TarefasProjeto.h"
#include "korvana/tarefas/TarefasProjetoForm.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "tarefasteste.h"
#include "testgateway/TestGateway.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QtTest/QtTest>

using comum::AMF;
using korvana::tarefas::ProjetosDetalhes;
using korvana::tarefas::TarefasProjetoForm;
using platform::Value;
using tarefasteste::campos;
using tarefasteste::perfil;
using testutil::canonicalJson;
using testutil::GatewayReply;
using testutil::json;

namespace {

const char *const DoMenu = R"({"fromHistorico": false, "tipo": "pendentes", "currentState": null})";

const char *const Projetos = R"([
    {"codprojeto": "401", "nomeprojeto": "Infraestrutura", "inicio": "1717500600", "final": "0",
     "qtdetarefas": "12", "perconclusao": "24.996"},
    {"codprojeto": "402", "nomeprojeto": "ERP", "inicio": "", "final": "1717609500", "qtdetarefas": "3",
     "perconclusao": "abc"}
])";

// The project 401 as the server sends it: its people named by code only, one of them not among the profile's
// co-workers.
const char *const Projeto = R"({
    "nomeprojeto": "Infraestrutura", "alertadias": "2", "alertahoras": "4", "alertaminutos": "30",
    "descricao": "Rede e servidores", "status": "P", "inicio": 1717500600, "final": 0,
    "colaboradores": [{"codusuario": "54", "papel": "dev"}, {"codusuario": 53}, {"codusuario": "52"},
                      {"codusuario": "99"}],
    "responsaveis": {"vazio": true}})";

} // namespace

// The project list (its loads by status and "show all", the rows' pies and periods, what a tap hands on) and the
// project form (the project's fields, its people sorted by nickname, the pickers).
class TestProjetos : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    template<typename W>
    W *parte(const char *nome)
    {
        return app().activeView()->findChild<W *>(nome);
    }
    QList<Value> cargas() { return gw.requestsTo("projetos.getProjetos"); }
    bool abreLista(const char *entrada = DoMenu)
    {
        gw.on("projetos.getProjetos", [](const Value &) { return GatewayReply::success(json(Projetos)); });
        if (!nav()->pushView("TarefasProjeto", json(entrada)))
            return false;
        return QTest::qWaitFor([] { return AMF::emAndamento() == 0; });
    }
    TarefasProjetoForm *form() { return qobject_cast<TarefasProjetoForm *>(app().activeView()); }
    bool abreForm(const Value &entrada, const Value &projeto)
    {
        gw.on("projetos.getProjeto", [projeto](const Value &) { return GatewayReply::success(projeto.deepCopy()); });
        if (!nav()->pushView("TarefasProjetoForm", entrada) || !form())
            return false;
        return QTest::qWaitFor([] { return AMF::emAndamento() == 0; });
    }
    static QStringList apelidos(const Value &pessoas)
    {
        QStringList lista;
        for (const Value &p : pessoas.items())
            lista.append(p["apelido"].toText());
        return lista;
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
        GuiTest::cleanup();
    }

    // The pie follows the whole percent once the completion is rounded to hundredths.
    void pies_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<Value>("perconclusao");
        QTest::addColumn<QString>("icone");
        QTest::newRow("24.996 rounds up") << "pt_BR" << Value("24.996") << "pcnt25";
        QTest::newRow("24.994") << "pt_BR" << Value("24.994") << "pcnt0";
        QTest::newRow("99.99") << "pt_BR" << Value("99.99") << "pcnt75";
        QTest::newRow("100") << "pt_BR" << Value("100") << "pcnt100";
        QTest::newRow("50,5") << "pt_BR" << Value("50,5") << "pcnt50";
        QTest::newRow("75%") << "pt_BR" << Value("75%") << "pcnt75";
        QTest::newRow("0") << "pt_BR" << Value("0") << "pcnt0";
        QTest::newRow("a number") << "pt_BR" << Value(49.5) << "pcnt25";
        QTest::newRow("24.996 in US English") << "en_US" << Value("24.996") << "pcnt25";
        QTest::newRow("50,5 in US English") << "en_US" << Value("50,5") << "pcnt50";
        QTest::newRow("abc") << "pt_BR" << Value("abc") << "";
        QTest::newRow("empty") << "pt_BR" << Value("") << "";
        QTest::newRow("above 100") << "pt_BR" << Value("101") << "";
        QTest::newRow("below 0") << "pt_BR" << Value("-5") << "";
    }
    void pies()
    {
        QFETCH(QString, idioma);
        QFETCH(Value, perconclusao);
        QFETCH(QString, icone);
        app().idioma = idioma;
        QCOMPARE(ProjetosDetalhes::icone(perconclusao), icone);
    }

    // The first load asks for the active projects; a status button for its own; the "show all" box, offered only
    // with its right, for every status, and every later load asks for every project too.
    void loads()
    {
        QVERIFY(abreLista());
        QCOMPARE(app().activeView()->title(), QString("Projetos"));
        QVERIFY(!parte<QWidget>("hMostrarTodos")->isVisible());
        QCOMPARE(parte<platform::RecordList>("listProjetos")->count(), 2);
        QCOMPARE(canonicalJson(campos(cargas().at(0))),
                 canonicalJson(json(R"({"codusuario": "51", "status": "A", "camposgrid": "*",
                                        "todosprojetos": false})")));
        QTest::mouseClick(parte<controls::Button>("btnConcluidos"), Qt::LeftButton);
        QTRY_COMPARE(cargas().size(), 2);
        QCOMPARE(cargas().at(1)["status"], Value("C"));
        QCOMPARE(cargas().at(1)["todosprojetos"], Value(false));

        fx->signIn(perfil(R"({"permissoes": 8194})"));
        QVERIFY(abreLista());
        QVERIFY(parte<QWidget>("hMostrarTodos")->isVisible());
        QTest::mouseClick(parte<controls::CheckBox>("chkMostrarTodos"), Qt::LeftButton);
        QTRY_COMPARE(cargas().size(), 4);
        QCOMPARE(cargas().at(3)["status"], Value::null());
        QVERIFY(cargas().at(3).has("status"));
        QCOMPARE(cargas().at(3)["todosprojetos"], Value(true));
        QTest::mouseClick(parte<controls::Button>("btnPausados"), Qt::LeftButton);
        QTRY_COMPARE(cargas().size(), 5);
        QCOMPARE(cargas().at(4)["status"], Value("P"));
        QCOMPARE(cargas().at(4)["todosprojetos"], Value(true));
        for (const char *botao : {"btnAtivos", "btnCancelados"}) {
            QTest::mouseClick(parte<controls::Button>(botao), Qt::LeftButton);
            QTRY_COMPARE(AMF::emAndamento(), 0);
        }
        QCOMPARE(cargas().at(5)["status"], Value("A"));
        QCOMPARE(cargas().at(6)["status"], Value("X"));
    }
    // No projects: the notice over the empty list; the busy state lasts until the reply.
    void replies()
    {
        gw.on("projetos.getProjetos",
              [](const Value &) { return GatewayReply::success(json(R"({"vazio": true})")).delayed(200); });
        QVERIFY(nav()->pushView("TarefasProjeto", json(DoMenu)));
        QVERIFY(parte<QWidget>("bi")->isVisible());
        QVERIFY(!parte<QWidget>("vExterno")->isEnabled());
        QVERIFY(!parte<QLabel>("noScraps")->isVisible());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QVERIFY(parte<QLabel>("noScraps")->isVisible());
        QCOMPARE(parte<platform::RecordList>("listProjetos")->count(), 0);
        QVERIFY(!parte<QWidget>("bi")->isVisible());
        QVERIFY(parte<QWidget>("vExterno")->isEnabled());
    }
    void rows()
    {
        QVERIFY(abreLista());
        const Value linhas = parte<platform::RecordList>("listProjetos")->list();
        QCOMPARE(ProjetosDetalhes::periodo(linhas[0]), QString("04/06/24 a  - "));
        QCOMPARE(ProjetosDetalhes::periodo(linhas[1]), QString(" -  a 05/06/24"));
    }

    // A tap hands the form the list's own data object, the project written into it; a list pushed without a
    // `tipo` hands a new one that shows the project only.
    void rowTap_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("from the task menu")
            << QByteArray(DoMenu) << QByteArray(R"({"fromHistorico": false, "tipo": "pendentes", "currentState": null,
                              "nomeprojeto": "ERP", "codprojeto": "402"})");
        QTest::newRow("without a kind") << QByteArray(
            "{}") << QByteArray(R"({"tipo": "mostrar", "iTipoFiltro": 1, "nomeprojeto": "ERP", "codprojeto": "402",
                              "fromHistorico": false})");
    }
    void rowTap()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(QByteArray, esperado);
        QVERIFY(abreLista(entrada.constData()));
        QVERIFY(tarefasteste::toca(parte<platform::RecordList>("listProjetos"), 1));
        QCOMPARE(nav()->classNames().constLast(), QString("TarefasProjetoForm"));
        QCOMPARE(canonicalJson(nav()->dataAt(nav()->length() - 1)), canonicalJson(json(esperado.constData())));
        QTRY_COMPARE(gw.requestsTo("projetos.getProjeto").size(), 1);
        QCOMPARE(canonicalJson(campos(gw.requestsTo("projetos.getProjeto").at(0))),
                 canonicalJson(json(R"({"codusuario": "51", "codprojeto": "402"})")));
    }

    // The form shows the project: the status by its letter, the people with the profile's nicknames, sorted in
    // character-code order (the one missing from the profile first, with no name); it stays editable, with the
    // pickers open.
    void formShowsTheProject()
    {
        QVERIFY(abreForm(json(R"({"tipo": "pendentes", "codprojeto": "401", "nomeprojeto": "Infraestrutura"})"),
                         json(Projeto)));
        QCOMPARE(form()->title(), QString("Infraestrutura"));
        QCOMPARE(form()->currentState(), TarefasProjetoForm::nenhum);
        QCOMPARE(parte<controls::TextInput>("edtNomeProjeto")->text(), QString("Infraestrutura"));
        QCOMPARE(parte<controls::TextInput>("edtAlertaDias")->text(), QString("2"));
        QCOMPARE(parte<controls::TextInput>("edtAlertaHoras")->text(), QString("4"));
        QCOMPARE(parte<controls::TextInput>("edtAlertaMinutos")->text(), QString("30"));
        QCOMPARE(parte<controls::TextArea>("edtDescricao")->text(), QString("Rede e servidores"));
        QCOMPARE(parte<controls::TextInput>("cbxStatus")->text(), QString("Pausado"));
        QCOMPARE(canonicalJson(form()->statusEscolhido()), canonicalJson(json(R"({"label": "Pausado", "data": "P"})")));
        QCOMPARE(parte<controls::DateInput>("dtInicio")->textValido(), QString("04/06/2024"));
        QCOMPARE(parte<controls::DateInput>("dtFinal")->textValido(), QString());
        QCOMPARE(apelidos(form()->colaboradores()), QStringList({"", "Bruno", "Diego", "carla"}));
        QCOMPARE(form()->colaboradores()[2]["papel"], Value("dev"));
        QCOMPARE(form()->colaboradores()[2]["codgrupo"], Value("9"));
        QCOMPARE(parte<platform::RecordList>("ltColaboradores")->count(), 4);
        QCOMPARE(form()->responsaveis().size(), 0);
        QVERIFY(parte<controls::TextInput>("edtNomeProjeto")->editable());
        QVERIFY(parte<QWidget>("colaboradorGroup")->isVisible());
        QVERIFY(parte<QWidget>("responsavelGroup")->isVisible());
        QCOMPARE(parte<platform::RecordList>("sColaborador")->count(), 4);
        QVERIFY(!parte<QWidget>("bi")->isVisible());
    }
    // A status outside the list shows none.
    void otherStatus()
    {
        Value projeto = json(Projeto);
        projeto.set("status", "Z");
        QVERIFY(abreForm(json(R"({"tipo": "pendentes", "codprojeto": 401})"), projeto));
        QCOMPARE(parte<controls::TextInput>("cbxStatus")->text(), QString());
    }
    // Picking people adds each one that is not there yet, once, and sorts the list again.
    void addPeople()
    {
        Value projeto = json(Projeto);
        projeto.set("responsaveis", json(R"([{"codusuario": "52"}])"));
        QVERIFY(abreForm(json(R"({"tipo": "pendentes", "codprojeto": "401"})"), projeto));
        auto *picker = parte<controls::ListSpark>("sResponsavel");
        // Ana (51), Bruno (52, already there) and carla (53, a numeric code in the profile).
        for (int linha : {0, 1, 2})
            picker->selectionModel()->select(picker->model()->index(linha, 0), QItemSelectionModel::Select);
        QTest::mouseClick(parte<QWidget>("responsavelGroup")->findChild<controls::Button *>("btnOk"), Qt::LeftButton);
        QCOMPARE(apelidos(form()->responsaveis()), QStringList({"Ana", "Bruno", "carla"}));
        QCOMPARE(canonicalJson(form()->responsaveis()[2]),
                 canonicalJson(json(R"({"codusuario": 53, "apelido": "carla", "codgrupo": "4"})")));
        QCOMPARE(parte<platform::RecordList>("ltResponsaveis")->count(), 3);
        QVERIFY(!parte<QWidget>("responsavelGroup")->isVisible());

        // The co-workers' picker: cancel closes it and adds nobody.
        picker = parte<controls::ListSpark>("sColaborador");
        picker->selectionModel()->select(picker->model()->index(0, 0), QItemSelectionModel::Select);
        QTest::mouseClick(parte<QWidget>("colaboradorGroup")->findChild<controls::Button *>("btnCancela"),
                          Qt::LeftButton);
        QVERIFY(!parte<QWidget>("colaboradorGroup")->isVisible());
        QCOMPARE(form()->colaboradores().size(), 4);
        QVERIFY(parte<QWidget>("vExterno")->isEnabled());
    }
    // Shown only, the loaded fields are read-only and the pickers closed; a failed load leaves the fields editable.
    void readOnly()
    {
        const Value entrada = json(R"({"tipo": "mostrar", "iTipoFiltro": 1, "codprojeto": "401"})");
        QVERIFY(abreForm(entrada, json(Projeto)));
        QCOMPARE(form()->currentState(), TarefasProjetoForm::mostrar);
        for (const char *campo : {"edtNomeProjeto", "edtAlertaDias", "edtAlertaHoras", "edtAlertaMinutos"})
            QVERIFY2(!parte<controls::TextInput>(campo)->editable(), campo);
        for (const char *campo : {"dtInicio", "dtFinal"})
            QVERIFY2(!parte<controls::DateInput>(campo)->editable(), campo);
        QVERIFY(!parte<controls::TextArea>("edtDescricao")->editable());
        QVERIFY(!parte<QWidget>("colaboradorGroup")->isVisible());
        QVERIFY(!parte<QWidget>("responsavelGroup")->isVisible());

        gw.on("projetos.getProjeto", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1, "msg": "Falhou"})"));
        });
        QVERIFY(nav()->pushView("TarefasProjetoForm", entrada));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QVERIFY(parte<controls::TextInput>("edtNomeProjeto")->editable());
        QVERIFY(parte<controls::TextArea>("edtDescricao")->editable());
        QVERIFY(parte<controls::DateInput>("dtInicio")->editable());
        QCOMPARE(parte<controls::TextInput>("cbxStatus")->text(), QString("Ativo"));
        QVERIFY(parte<QWidget>("vExterno")->isEnabled());
    }
    // The server's "no such project" leaves the form as it was built: empty, active and editable.
    void unknownProject()
    {
        QVERIFY(abreForm(json(R"({"tipo": "mostrar", "codprojeto": "499"})"), json(R"({"vazio": true})")));
        QCOMPARE(gw.requestsTo("projetos.getProjeto").size(), 1);
        QCOMPARE(parte<controls::TextInput>("cbxStatus")->text(), QString("Ativo"));
        QCOMPARE(canonicalJson(form()->statusEscolhido()), canonicalJson(json(R"({"label": "Ativo", "data": "A"})")));
        QCOMPARE(parte<controls::TextInput>("edtNomeProjeto")->text(), QString());
        QVERIFY(parte<controls::TextInput>("edtNomeProjeto")->editable());
        QVERIFY(parte<controls::DateInput>("dtInicio")->editable());
        QCOMPARE(form()->colaboradores().size(), 0);
        QCOMPARE(form()->responsaveis().size(), 0);
    }
    // Without a project code the form asks nothing and shows an empty project, active.
    void noProject()
    {
        for (const char *entrada : {R"({"tipo": "pendentes", "codprojeto": ""})", R"({"tipo": "pendentes",
                                     "codprojeto": 0})",
                                    R"({"tipo": "pendentes"})"}) {
            QVERIFY(nav()->pushView("TarefasProjetoForm", json(entrada)));
            QCOMPARE(AMF::emAndamento(), 0);
            QCOMPARE(parte<controls::TextInput>("cbxStatus")->text(), QString("Ativo"));
            QCOMPARE(parte<controls::TextInput>("edtNomeProjeto")->text(), QString());
            QCOMPARE(form()->colaboradores().size(), 0);
            QVERIFY(nav()->popView());
        }
        QCOMPARE(gw.requestsTo("projetos.getProjeto").size(), 0);
    }
    // Enter goes from the alert days to the hours, the minutes and the description.
    void enterMovesOn()
    {
        QVERIFY(abreForm(json(R"({"tipo": "pendentes", "codprojeto": "401"})"), json(Projeto)));
        parte<controls::TextInput>("edtAlertaDias")->textDisplay()->setFocus();
        for (const char *proximo : {"edtAlertaHoras", "edtAlertaMinutos"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(parte<QWidget>(proximo)->isAncestorOf(QApplication::focusWidget())
                        || parte<QWidget>(proximo) == QApplication::focusWidget());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), parte<QWidget>("edtDescricao"));
    }
};

QTEST_MAIN(TestProjetos)
#include "tst_projetos.moc"
