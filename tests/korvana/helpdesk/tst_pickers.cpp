#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/unidade/ComboBox.h"
#include "comum/unidade/ComboBoxUnidade.h"
#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/helpdesk/ComboBoxCategoria.h"
#include "korvana/helpdesk/ComboBoxClassificacao.h"
#include "korvana/helpdesk/ComboBoxDepartamento.h"
#include "korvana/helpdesk/ComboBoxStatus.h"
#include "platform/shell/View.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/TelaVazia.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QProgressBar>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using comum::unidade::ComboBoxUnidade;
using korvana::helpdesk::ComboBoxCategoria;
using korvana::helpdesk::ComboBoxClassificacao;
using korvana::helpdesk::ComboBoxDepartamento;
using korvana::helpdesk::ComboBoxHD;
using korvana::helpdesk::ComboBoxStatus;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;

namespace {

const char *Perfil = R"({"codusuario": "51", "codgrupoacesso": 7, "apelido": "Ana",
    "unidadedefault": {"codunidade": 2},
    "unidades": [{"codunidade": 1, "descricao": "Matriz"}, {"codunidade": 2, "descricao": "Filial"}],
    "inf_hd": {"departamentos": [{"coddepartamento": 1, "descricao": "Suporte"}],
               "categorias": [{"codcategoria": 1, "descricao": "Rede"}]}})";

// Of the default unit (2): the fixture of the filter rules.
const char *Departamentos = R"([{"coddepartamento": 1, "descricao": "Suporte"},
    {"coddepartamento": 2, "descricao": "Financeiro"}, {"coddepartamento": 5, "descricao": "Antigo", "desativado": "1"}])";
const char *Categorias = R"([{"codcategoria": 1, "descricao": "Rede", "coddepartamento": 1, "departamento": "Suporte", "codusuario": 8},
    {"codcategoria": 2, "descricao": "Fax", "coddepartamento": 1, "departamento": "Suporte", "desativada": true},
    {"codcategoria": 3, "descricao": "Boletos", "coddepartamento": 2, "departamento": "Financeiro"}])";
const char *Classificacoes = R"([
    {"codclass": 1, "classificacao": "Dúvida", "coddepartamento": 0, "codcategoria": 0},
    {"codclass": 2, "classificacao": "Obsoleta", "coddepartamento": 0, "codcategoria": 0, "desativada": 1},
    {"codclass": 3, "classificacao": "Lentidão", "coddepartamento": 1, "codcategoria": 0},
    {"codclass": 4, "classificacao": "Cabo", "coddepartamento": 1, "codcategoria": 1},
    {"codclass": 5, "classificacao": "Toner", "coddepartamento": 1, "codcategoria": 2},
    {"codclass": 6, "classificacao": "Cobrança", "coddepartamento": 2, "codcategoria": 0},
    {"codclass": 7, "classificacao": "Antiga", "coddepartamento": 1, "codcategoria": 1, "desativada": "1"}])";

QList<qint64> codigos(const Value &lista, const QString &campo)
{
    QList<qint64> saida;
    for (const Value &item : lista.items())
        saida << item[campo].toInt();
    return saida;
}

QStringList nomes(const Value &lista, const QString &campo)
{
    QStringList saida;
    for (const Value &item : lista.items())
        saida << item[campo].toText();
    return saida;
}

Value oferecidas(ComboBoxHD *picker)
{
    return picker->usarFiltroCheckList ? picker->checkList()->oItem : picker->combo()->dataProviderArray();
}

QStringList metodos(const QList<testutil::GatewayRequest> &pedidos)
{
    QStringList saida;
    for (const auto &pedido : pedidos)
        if (pedido.method.startsWith("hd_"))
            saida << pedido.method;
    return saida;
}

// Notes when the link tells it of a unit change.
template<typename T>
class Espiao : public T
{
public:
    Espiao(QStringList *registro, QWidget *parent)
        : T(parent)
        , m_registro(registro)
    { }
    void pblTrocouUnidade() override
    {
        m_registro->append(T::objectName());
        T::pblTrocouUnidade();
    }

private:
    QStringList *m_registro;
};

// Notes the name of a widget when it is hidden: a co-worker selector turned to its filter face hides its field
// face when it is shown again.
class EspiaoOculto : public QObject
{
public:
    EspiaoOculto(QStringList *registro, QObject *parent)
        : QObject(parent)
        , m_registro(registro)
    { }
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() == QEvent::Hide)
            m_registro->append(alvo->objectName());
        return false;
    }

private:
    QStringList *m_registro;
};

} // namespace

// The help-desk pickers and the unit link: loads once a session, merge and sort of several units, the filter rules,
// presets, and what a change of unit, department or category passes on.
class TestHelpDeskPickers : public testutil::GuiTest
{
    Q_OBJECT

    platform::View *tela = nullptr;

    template<typename T>
    T *novo(ComboBoxUnidade *link = nullptr)
    {
        auto *picker = new T(tela);
        picker->cbxHD = link;
        testutil::coluna(tela)->addWidget(picker);
        return picker;
    }
    ComboBoxUnidade *novoLink()
    {
        auto *link = new ComboBoxUnidade(tela);
        testutil::coluna(tela)->addWidget(link);
        return link;
    }
    comum::unidade::ComboBox *novaUnidade(bool checkList = false)
    {
        auto *unidade = new comum::unidade::ComboBox(tela);
        unidade->usarFiltroCheckList = checkList;
        testutil::coluna(tela)->addWidget(unidade);
        unidade->pblMostraComponente();
        return unidade;
    }
    Value perfil() { return app().aUserLogged; }
    // A unit's list as if fetched this session.
    void instala(const QString &cache, const QString &metodo, qint64 unidade, const char *lista)
    {
        Value inf = ComboBoxUnidade::infHD(perfil());
        if (!inf[cache].isRecord())
            inf.set(cache, Value::record());
        Value porUnidade = inf[cache];
        porUnidade.set(QString::number(unidade), json(lista));
        ComboBoxUnidade::carregouUnidade(unidade, metodo);
    }
    void instalaFixture()
    {
        instala("departamentosunidade", "getDepartamentosAcesso", 2, Departamentos);
        instala("categoriasunidade", "getCategoriasAcesso", 2, Categorias);
        instala("classificacoes", "getClassificacoesAcesso", 2, Classificacoes);
    }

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

    // A unit change reaches the set members in the fixed order, the help-desk pickers each starting its own request;
    // a link with no member set does nothing.
    void unitChangeOrder()
    {
        for (const char *metodo : {"hd_departamento.getDepartamentosAcesso", "hd_categoria.getCategoriasAcesso",
                                   "hd_classificacao.getClassificacoesAcesso", "hd_status.getStatusAcesso"})
            gw.on(metodo, [](const Value &) { return GatewayReply::success(Value::list()); });
        gw.on("cadastro.getColaborador", [](const Value &) { return GatewayReply::success(Value::list()); });
        comum::unidade::ComboBox *unidade = novaUnidade();
        ComboBoxUnidade *vazio = novoLink();
        vazio->setCbxUnidade(unidade);
        ComboBoxUnidade *link = novoLink();
        QStringList avisados;
        // Assigned in another order than the one they are told in.
        auto *status = new Espiao<ComboBoxStatus>(&avisados, tela);
        auto *classificacao = new Espiao<ComboBoxClassificacao>(&avisados, tela);
        auto *categoria = new Espiao<ComboBoxCategoria>(&avisados, tela);
        auto *departamento = new Espiao<ComboBoxDepartamento>(&avisados, tela);
        for (ComboBoxHD *picker : std::initializer_list<ComboBoxHD *>{status, classificacao, categoria, departamento})
            picker->cbxHD = link;
        link->cbxStatus = status;
        link->cbxClassificacao = classificacao;
        link->setCbxCategoria(categoria);
        link->setCbxDepartamento(departamento);
        link->setCbxUnidade(unidade);
        QVERIFY(!link->isVisibleTo(tela));
        // The co-worker selectors and the department group are seen by what their refresh does: a selector shown
        // in its field face and then set to its filter face hides the field, a group that signals each build.
        auto *espiao = new EspiaoOculto(&avisados, this);
        comum::colaboradores::Seleciona *selecoes[2] = {};
        for (int i = 0; i < 2; ++i) {
            selecoes[i] = new comum::colaboradores::Seleciona(tela);
            testutil::coluna(tela)->addWidget(selecoes[i]);
            selecoes[i]->show();
            QTRY_VERIFY(selecoes[i]->cbColaborador()->isVisible());
            selecoes[i]->cbColaborador()->setObjectName(i == 0 ? "selColaborador" : "selColaboradorItem");
            selecoes[i]->cbColaborador()->installEventFilter(espiao);
            selecoes[i]->usarFiltroCheckList = true;
        }
        link->selColaboradorItem = selecoes[1];
        link->selColaborador = selecoes[0];
        auto *grupo = new comum::colaboradores::ComboBoxGrupo(tela);
        grupo->dispatchChangeOnSetCodGrupo = true;
        connect(grupo, &comum::colaboradores::ComboBoxGrupo::change, this, [&avisados] { avisados << "cbxGrupo"; });
        link->cbxGrupo = grupo;

        unidade->cbxUnidade()->setIndex(0, true);
        QCOMPARE(avisados, QStringList({"ComboBoxDepartamento", "ComboBoxCategoria", "ComboBoxClassificacao",
                                        "ComboBoxStatus", "selColaborador", "selColaboradorItem", "cbxGrupo"}));
        for (ComboBoxHD *picker : std::initializer_list<ComboBoxHD *>{status, classificacao, categoria})
            QCOMPARE(picker->currentState(), QString("carregando"));
        QTRY_COMPARE(metodos(gw.requests()).size(), 4);
        for (ComboBoxHD *picker : std::initializer_list<ComboBoxHD *>{status, classificacao, categoria, departamento})
            QTRY_COMPARE(picker->currentState(), QString(""));
        QCOMPARE(gw.requestsTo("hd_status.getStatusAcesso").at(0)["codunidade"].toInt(), 1);
    }

    // One unit's list is fetched once a session: a second picker shows it at once. An empty reply is cached as
    // such; a failed one marks nothing and is asked again.
    void oneUnitOnce()
    {
        int vez = 0;
        gw.on("hd_status.getStatusAcesso", [&](const Value &pedido) {
            ++vez;
            if (pedido["codunidade"].toInt() == 1)
                return vez == 1 ? GatewayReply::error(json(R"({"error": true, "errno": 5, "msg": "falhou"})"))
                                : GatewayReply::success(json(R"({"vazio": true})"));
            return GatewayReply::success(json(R"([{"codstatus": 4, "descricao": "Aberto"},
                                                  {"codstatus": 1, "descricao": "Concluído"}])"))
                .delayed(30);
        });
        comum::unidade::ComboBox *unidade = novaUnidade();
        unidade->setCodunidade(1);
        unidade->pblMostraComponente();
        ComboBoxUnidade *link = novoLink();
        link->setCbxUnidade(unidade);
        auto *primeiro = novo<ComboBoxStatus>(link);
        link->cbxStatus = primeiro;
        QCOMPARE(primeiro->currentState(), QString("carregando"));

        primeiro->pblTrocouUnidade();
        QTRY_COMPARE(vez, 1);
        QTRY_VERIFY(!testutil::caixas(app().activeView()).isEmpty());
        QCOMPARE(primeiro->currentState(), QString("carregando"));
        QVERIFY(!link->pblUnidadeEstaCarregada(1, "getStatusAcesso"));

        primeiro->pblTrocouUnidade();
        QTRY_COMPARE(primeiro->currentState(), QString(""));
        QVERIFY(perfil()["inf_hd"]["status"]["1"]["vazio"].truthy());
        QCOMPARE(primeiro->combo()->entryCount(), 0);
        QCOMPARE(primeiro->codstatus(), -1);

        unidade->setCodunidade(2);
        unidade->pblMostraComponente();
        primeiro->setCodstatus(1);
        primeiro->pblTrocouUnidade();
        QVERIFY(primeiro->bi()->isVisibleTo(primeiro));
        QTRY_COMPARE(primeiro->currentState(), QString(""));
        QVERIFY(!primeiro->bi()->isVisibleTo(primeiro));
        // One unit keeps the server's order.
        QCOMPARE(nomes(oferecidas(primeiro), "descricao"), QStringList({"Aberto", "Concluído"}));
        QCOMPARE(primeiro->codstatus(), 1);

        auto *segundo = novo<ComboBoxStatus>(link);
        segundo->pblTrocouUnidade();
        QCOMPARE(segundo->currentState(), QString(""));
        QCOMPARE(segundo->combo()->entryCount(), 2);
        unidade->setCodunidade(1);
        unidade->pblMostraComponente();
        segundo->pblTrocouUnidade();
        QCOMPARE(segundo->combo()->entryCount(), 0);
        QTest::qWait(50);
        QCOMPARE(vez, 3);
        QCOMPARE(metodos(gw.requests()).size(), 3);
    }

    // Several units: only those not yet fetched are asked for, merged by code (the first unit named gives the
    // entry) and sorted by name without accents, ignoring case; a unit the reply leaves out is asked again.
    void severalUnits()
    {
        QList<Value> pedidos;
        gw.on("hd_departamento.getDepartamentosAcessoUnidades", [&](const Value &pedido) {
            pedidos << pedido["codunidades"];
            Value resposta = Value::list();
            const Value pedidas = pedido["codunidades"];
            for (const Value &codigo : pedidas.items()) {
                if (codigo.toInt() == 1)
                    resposta.append(json(R"({"codunidade": 1, "departamentos": [
                        {"coddepartamento": 1, "descricao": "suporte"}, {"coddepartamento": 3, "descricao": "Ética"}]})"));
                if (codigo.toInt() == 3)
                    resposta.append(json(R"({"codunidade": 3, "departamentos": [
                        {"coddepartamento": 7, "descricao": "auditoria"}]})"));
            }
            return GatewayReply::success(resposta);
        });
        instala("departamentosunidade", "getDepartamentosAcesso", 2, R"([{"coddepartamento": 1, "descricao": "Outro"},
            {"coddepartamento": 4, "descricao": "Expedição"}, {"coddepartamento": 2, "descricao": "Financeiro"}])");
        comum::unidade::ComboBox *unidade = novaUnidade(true);
        ComboBoxUnidade *link = novoLink();
        link->setCbxUnidade(unidade);
        auto *departamento = novo<ComboBoxDepartamento>(link);
        departamento->usarFiltroCheckList = true;
        link->setCbxDepartamento(departamento);

        unidade->clUnidade()->setSResultado("O;1;2");
        // The unit picker's check list signals when it is confirmed.
        emit unidade->clUnidade()->okJanela(Value::record());
        QTRY_COMPARE(departamento->currentState(), QString(""));
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.at(0).size(), 1);
        QCOMPARE(pedidos.at(0).at(0).toInt(), 1);
        QCOMPARE(nomes(oferecidas(departamento), "descricao"),
                 QStringList({"Ética", "Expedição", "Financeiro", "suporte"}));
        QCOMPARE(nomes(oferecidas(departamento), "descricaoSort"),
                 QStringList({"Etica", "Expedicao", "Financeiro", "suporte"}));
        QVERIFY(link->pblUnidadeEstaCarregada(1, "getDepartamentosAcesso"));

        unidade->clUnidade()->setSResultado("O;3;1;2");
        departamento->pblTrocouUnidade();
        QTRY_COMPARE(pedidos.size(), 2);
        QTRY_COMPARE(departamento->currentState(), QString(""));
        QCOMPARE(pedidos.at(1).size(), 1);
        QCOMPARE(pedidos.at(1).at(0).toInt(), 3);
        QCOMPARE(nomes(oferecidas(departamento), "descricao"),
                 QStringList({"auditoria", "Ética", "Expedição", "Financeiro", "suporte"}));
        departamento->pblTrocouUnidade();
        QTest::qWait(30);
        QCOMPARE(pedidos.size(), 2);

        // A unit missing from the reply is not marked: it is asked for again.
        unidade->clUnidade()->setSResultado("O;9;1");
        departamento->pblTrocouUnidade();
        QTRY_COMPARE(pedidos.size(), 3);
        QTRY_COMPARE(departamento->currentState(), QString(""));
        QVERIFY(!link->pblUnidadeEstaCarregada(9, "getDepartamentosAcesso"));
        departamento->pblTrocouUnidade();
        QTRY_COMPARE(pedidos.size(), 4);
        QCOMPARE(pedidos.at(3).at(0).toInt(), 9);

        // The flat lists of the ticket screens are untouched.
        QCOMPARE(nomes(perfil()["inf_hd"]["departamentos"], "descricao"), QStringList({"Suporte"}));
        QCOMPARE(nomes(perfil()["inf_hd"]["categorias"], "descricao"), QStringList({"Rede"}));
    }

    // The categories of several units are filtered by the departments' list: when the departments come back after the
    // categories, the categories show again then.
    void categoriesAfterALateDepartmentList()
    {
        gw.on("hd_departamento.getDepartamentosAcessoUnidades", [](const Value &) {
            return GatewayReply::success(json(R"([{"codunidade": 1, "departamentos": [
                {"coddepartamento": 1, "descricao": "Suporte"}]}])"))
                .delayed(300);
        });
        gw.on("hd_categoria.getCategoriasAcessoUnidades", [](const Value &) {
            return GatewayReply::success(json(R"([{"codunidade": 1, "categorias": [
                {"codcategoria": 5, "descricao": "Rede", "coddepartamento": 1, "departamento": "Suporte"}]}])"));
        });
        comum::unidade::ComboBox *unidade = novaUnidade(true);
        ComboBoxUnidade *link = novoLink();
        link->setCbxUnidade(unidade);
        auto *departamento = novo<ComboBoxDepartamento>(link);
        auto *categoria = novo<ComboBoxCategoria>(link);
        departamento->usarFiltroCheckList = true;
        categoria->usarFiltroCheckList = true;
        link->setCbxDepartamento(departamento);
        link->setCbxCategoria(categoria);

        unidade->clUnidade()->setSResultado("O;1");
        emit unidade->clUnidade()->okJanela(Value::record());
        QTRY_COMPARE(categoria->currentState(), QString(""));
        QCOMPARE(oferecidas(categoria).size(), 0);
        QTRY_COMPARE(departamento->currentState(), QString(""));
        QCOMPARE(nomes(oferecidas(categoria), "descricao"), QStringList({"Rede"}));
    }

    // The classifications are filtered by the chosen category: when the categories come back after the
    // classifications, the classifications show again then.
    void classificationsAfterALateCategoryList()
    {
        gw.on("hd_departamento.getDepartamentosAcesso",
              [](const Value &) { return GatewayReply::success(json(Departamentos)); });
        gw.on("hd_classificacao.getClassificacoesAcesso",
              [](const Value &) { return GatewayReply::success(json(Classificacoes)).delayed(100); });
        gw.on("hd_categoria.getCategoriasAcesso",
              [](const Value &) { return GatewayReply::success(json(Categorias)).delayed(300); });
        comum::unidade::ComboBox *unidade = novaUnidade();
        ComboBoxUnidade *link = novoLink();
        link->setCbxUnidade(unidade);
        auto *dep = novo<ComboBoxDepartamento>(link);
        auto *cat = novo<ComboBoxCategoria>(link);
        auto *cls = novo<ComboBoxClassificacao>(link);
        dep->setCoddepartamento(1);
        cat->setCodcategoria(1);
        link->setCbxDepartamento(dep);
        link->setCbxCategoria(cat);
        link->cbxClassificacao = cls;

        unidade->cbxUnidade()->setIndex(0, true);
        QTRY_COMPARE(cls->currentState(), QString(""));
        QCOMPARE(cat->currentState(), QString("carregando"));
        QCOMPARE(codigos(oferecidas(cls), "codclass"), QList<qint64>({1, 3}));
        QTRY_COMPARE(cat->currentState(), QString(""));
        QCOMPARE(cat->codcategoria(), 1);
        QCOMPARE(codigos(oferecidas(cls), "codclass"), QList<qint64>({1, 3, 4}));
    }

    // A late department list with a preset that dispatches change shows the categories again once, not twice.
    void lateListWithPresetChangeOnce()
    {
        gw.on("hd_departamento.getDepartamentosAcesso",
              [](const Value &) { return GatewayReply::success(json(Departamentos)).delayed(100); });
        instala("categoriasunidade", "getCategoriasAcesso", 1, Categorias);
        comum::unidade::ComboBox *unidade = novaUnidade();
        ComboBoxUnidade *link = novoLink();
        link->setCbxUnidade(unidade);
        auto *dep = novo<ComboBoxDepartamento>(link);
        auto *cat = novo<ComboBoxCategoria>(link);
        dep->setCoddepartamento(1);
        dep->dispatchChangeOnSetCodDepartamento = true;
        cat->setCodcategoria(1);
        cat->dispatchChangeOnSetCodCategoria = true;
        link->setCbxDepartamento(dep);
        link->setCbxCategoria(cat);
        QSignalSpy mudancas(cat, &ComboBoxCategoria::change);

        unidade->cbxUnidade()->setIndex(0, true);
        QCOMPARE(mudancas.size(), 1);
        QCOMPARE(cat->codcategoria(), -1);
        QTRY_COMPARE(dep->currentState(), QString(""));
        QCOMPARE(cat->codcategoria(), 1);
        QCOMPARE(mudancas.size(), 2);
    }

    // A several-units reply that is no list stores and marks nothing: the picker shows what it has, leaves the loading
    // state and asks again at the next reload.
    void severalUnitsNotAList()
    {
        gw.on("hd_status.getStatusAcessoUnidades",
              [](const Value &) { return GatewayReply::success(json(R"({"algo": 1})")); });
        comum::unidade::ComboBox *unidade = novaUnidade(true);
        ComboBoxUnidade *link = novoLink();
        link->setCbxUnidade(unidade);
        auto *status = novo<ComboBoxStatus>(link);
        status->usarFiltroCheckList = true;
        unidade->clUnidade()->setSResultado("O;1;2");
        status->pblTrocouUnidade();
        QTRY_COMPARE(status->currentState(), QString(""));
        QCOMPARE(status->checkList()->oItem.size(), 0);
        QVERIFY(perfil()["inf_hd"]["unidadescarregadas"].isAbsent());
        status->pblTrocouUnidade();
        QTRY_COMPARE(gw.requestsTo("hd_status.getStatusAcessoUnidades").size(), 2);
        QCOMPARE(gw.requestsTo("hd_status.getStatusAcessoUnidades").at(1)["codunidades"].size(), 2);
    }

    void classificationRules_data()
    {
        QTest::addColumn<bool>("checkList");
        QTest::addColumn<QString>("departamento"); // single: the department code; check list: its expression
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<qint64>("preset");
        QTest::addColumn<bool>("inativos");
        QTest::addColumn<QList<qint64>>("esperadas");
        using L = QList<qint64>;
        QTest::newRow("single: nothing chosen, general only") << false << "-1" << "-1" << qint64(-1) << false << L{1};
        QTest::newRow("single: department") << false << "1" << "-1" << qint64(-1) << false << L{1, 3};
        QTest::newRow("single: department and category") << false << "1" << "1" << qint64(-1) << false << L{1, 3, 4};
        QTest::newRow("single: a deactivated preset stays") << false << "1" << "1" << qint64(7) << false << L{1, 3, 4, 7};
        QTest::newRow("single: deactivated shown") << false << "1" << "1" << qint64(-1) << true << L{1, 2, 3, 4, 7};
        QTest::newRow("single: other department") << false << "2" << "-1" << qint64(-1) << false << L{1, 6};
        QTest::newRow("lists: nothing chosen") << true << "" << "" << qint64(-1) << false << L{1};
        QTest::newRow("lists: department") << true << "O;1" << "" << qint64(-1) << false << L{1, 3};
        QTest::newRow("lists: department and category") << true << "O;1" << "O;1" << qint64(-1) << false << L{1, 3, 4};
        QTest::newRow("lists: a deactivated preset is dropped")
            << true << "O;1" << "O;1" << qint64(7) << false << L{1, 3, 4};
        QTest::newRow("lists: category without department") << true << "" << "O;1" << qint64(-1) << false << L{};
        QTest::newRow("lists: two departments, one category")
            << true << "O;1;2" << "O;2" << qint64(-1) << false << L{1, 3, 5, 6};
    }
    void classificationRules()
    {
        QFETCH(bool, checkList);
        QFETCH(QString, departamento);
        QFETCH(QString, categoria);
        QFETCH(qint64, preset);
        QFETCH(bool, inativos);
        QFETCH(QList<qint64>, esperadas);
        instalaFixture();
        ComboBoxUnidade *link = novoLink();
        auto *dep = novo<ComboBoxDepartamento>(link);
        auto *cat = novo<ComboBoxCategoria>(link);
        auto *cla = novo<ComboBoxClassificacao>(link);
        dep->usarFiltroCheckList = cat->usarFiltroCheckList = checkList;
        link->setCbxDepartamento(dep);
        link->setCbxCategoria(cat);
        link->cbxClassificacao = cla;
        if (!checkList) {
            dep->setCoddepartamento(departamento.toLongLong());
            cat->setCodcategoria(categoria.toLongLong());
        }
        dep->pblTrocouUnidade();
        cat->pblTrocouUnidade();
        if (checkList) {
            dep->checkList()->setSResultado(departamento);
            cat->checkList()->setSResultado(categoria);
        }
        cla->mostrarInativos = inativos;
        cla->setCodclass(preset);
        cla->pblTrocouUnidade();
        QCOMPARE(codigos(oferecidas(cla), "codclass"), esperadas);
        QCOMPARE(cla->codclass(), checkList || !esperadas.contains(preset) ? -1 : preset);
        QVERIFY(metodos(gw.requests()).isEmpty());
    }

    void categoryRules_data()
    {
        QTest::addColumn<int>("departamento"); // 0 none linked, 1 single, 2 check list
        QTest::addColumn<QString>("valor");
        QTest::addColumn<qint64>("preset");
        QTest::addColumn<QList<qint64>>("esperadas");
        using L = QList<qint64>;
        QTest::newRow("no department picker") << 0 << "" << qint64(-1) << L{};
        QTest::newRow("single, none chosen") << 1 << "-1" << qint64(-1) << L{};
        QTest::newRow("single, department 1") << 1 << "1" << qint64(-1) << L{1};
        QTest::newRow("single, a deactivated preset stays") << 1 << "1" << qint64(2) << L{1, 2};
        QTest::newRow("list, nothing chosen: every department") << 2 << "" << qint64(-1) << L{1, 3};
        QTest::newRow("list, department 2") << 2 << "O;2" << qint64(-1) << L{3};
        QTest::newRow("list, none of department 2") << 2 << "D;2" << qint64(-1) << L{1};
        QTest::newRow("list, a deactivated preset is dropped") << 2 << "O;1" << qint64(2) << L{1};
    }
    void categoryRules()
    {
        QFETCH(int, departamento);
        QFETCH(QString, valor);
        QFETCH(qint64, preset);
        QFETCH(QList<qint64>, esperadas);
        instalaFixture();
        ComboBoxUnidade *link = novoLink();
        if (departamento) {
            auto *dep = novo<ComboBoxDepartamento>(link);
            dep->usarFiltroCheckList = departamento == 2;
            if (departamento == 1)
                dep->setCoddepartamento(valor.toLongLong());
            link->setCbxDepartamento(dep);
            dep->pblTrocouUnidade();
            if (departamento == 2)
                dep->checkList()->setSResultado(valor);
        }
        auto *cat = novo<ComboBoxCategoria>(link);
        cat->setCodcategoria(preset);
        cat->pblTrocouUnidade();
        QCOMPARE(codigos(oferecidas(cat), "codcategoria"), esperadas);
        if (!esperadas.isEmpty())
            QCOMPARE(oferecidas(cat).at(0)["descricaocompleta"].toText(),
                     esperadas.at(0) == 3 ? QString("Boletos (Financeiro)") : QString("Rede (Suporte)"));
    }

    void departmentRules_data()
    {
        QTest::addColumn<bool>("checkList");
        QTest::addColumn<qint64>("preset");
        QTest::addColumn<bool>("inativos");
        QTest::addColumn<QList<qint64>>("esperadas");
        using L = QList<qint64>;
        QTest::newRow("single") << false << qint64(-1) << false << L{1, 2};
        QTest::newRow("single, deactivated preset") << false << qint64(5) << false << L{1, 2, 5};
        QTest::newRow("list, deactivated preset") << true << qint64(5) << false << L{1, 2, 5};
        QTest::newRow("deactivated shown") << true << qint64(-1) << true << L{1, 2, 5};
    }
    void departmentRules()
    {
        QFETCH(bool, checkList);
        QFETCH(qint64, preset);
        QFETCH(bool, inativos);
        QFETCH(QList<qint64>, esperadas);
        instalaFixture();
        auto *dep = novo<ComboBoxDepartamento>();
        dep->usarFiltroCheckList = checkList;
        dep->mostrarInativos = inativos;
        dep->setCoddepartamento(preset);
        dep->pblTrocouUnidade();
        QCOMPARE(codigos(oferecidas(dep), "coddepartamento"), esperadas);
        QCOMPARE(dep->coddepartamento(), checkList ? -1 : preset);
        if (checkList)
            QCOMPARE(dep->sResultado(), QString("O;1;2;5"));
    }

    // A preset the list lacks selects nothing; with the change-on-preset flag "change" still comes.
    void presetNotListed()
    {
        instalaFixture();
        auto *dep = novo<ComboBoxDepartamento>();
        dep->dispatchChangeOnSetCodDepartamento = true;
        dep->setCoddepartamento(9);
        QSignalSpy mudou(dep, &ComboBoxHD::change);
        dep->pblTrocouUnidade();
        QCOMPARE(mudou.size(), 1);
        QCOMPARE(dep->coddepartamento(), -1);
        auto *cls = novo<ComboBoxClassificacao>();
        QSignalSpy nada(cls, &ComboBoxHD::change);
        cls->setCodclass(99);
        cls->pblTrocouUnidade();
        QVERIFY(nada.isEmpty());
    }

    // The filter value of a picker that was only ever in single mode.
    void singleModeResult()
    {
        instalaFixture();
        ComboBoxUnidade *link = novoLink();
        auto *dep = novo<ComboBoxDepartamento>(link);
        link->setCbxDepartamento(dep);
        auto *cat = novo<ComboBoxCategoria>(link);
        auto *cls = novo<ComboBoxClassificacao>(link);
        auto *sts = novo<ComboBoxStatus>(link);
        for (ComboBoxHD *picker : std::initializer_list<ComboBoxHD *>{dep, cat, cls, sts})
            picker->pblTrocouUnidade();
        QCOMPARE(dep->sResultado(), QString("O;-1"));
        QCOMPARE(cat->sResultado(), QString("O;-1"));
        QCOMPARE(cls->sResultado(), QString(""));
        QCOMPARE(sts->sResultado(), QString(""));
        QCOMPARE(dep->pblGetResultado(true), QString(""));
    }

    // A department change shows the categories and then the classifications again, without a request; a category
    // change makes its default operator the chosen co-worker, unless the link is told not to or the category picker
    // is a check list.
    void changesPassedOn_data()
    {
        QTest::addColumn<bool>("defineColaborador");
        QTest::newRow("sets the operator") << true;
        QTest::newRow("leaves the operator") << false;
    }
    void changesPassedOn()
    {
        QFETCH(bool, defineColaborador);
        gw.on("cadastro.getColaborador", [](const Value &) { return GatewayReply::success(Value::list()); });
        instalaFixture();
        ComboBoxUnidade *link = novoLink();
        auto *dep = novo<ComboBoxDepartamento>(link);
        auto *cat = novo<ComboBoxCategoria>(link);
        auto *cls = novo<ComboBoxClassificacao>(link);
        auto *sel = new comum::colaboradores::Seleciona(tela);
        testutil::coluna(tela)->addWidget(sel);
        link->setCbxDepartamento(dep);
        link->setCbxCategoria(cat);
        link->cbxClassificacao = cls;
        link->selColaborador = sel;
        link->setColaboradorOnChangeCategoria = defineColaborador;
        for (ComboBoxHD *picker : std::initializer_list<ComboBoxHD *>{dep, cat, cls})
            picker->pblTrocouUnidade();
        QCOMPARE(cat->combo()->entryCount(), 0);
        QCOMPARE(codigos(oferecidas(cls), "codclass"), QList<qint64>({1}));

        dep->combo()->setIndexData(Value(1), "coddepartamento", true);
        QCOMPARE(codigos(oferecidas(cat), "codcategoria"), QList<qint64>({1}));
        QCOMPARE(codigos(oferecidas(cls), "codclass"), QList<qint64>({1, 3}));
        const qint64 antes = sel->codusuario();
        cat->combo()->setIndex(0, true);
        QCOMPARE(codigos(oferecidas(cls), "codclass"), QList<qint64>({1, 3, 4}));
        QCOMPARE(sel->codusuario(), defineColaborador ? 8 : antes);

        // The classifications are filtered after the categories, by the preset the categories' re-show selected.
        cat->setCodcategoria(1);
        dep->combo()->setIndexData(Value(2), "coddepartamento", true);
        QCOMPARE(codigos(oferecidas(cls), "codclass"), QList<qint64>({1, 6}));
        dep->combo()->setIndexData(Value(1), "coddepartamento", true);
        QCOMPARE(cat->codcategoria(), 1);
        QCOMPARE(codigos(oferecidas(cls), "codclass"), QList<qint64>({1, 3, 4}));

        // A category check list has no chosen entry: its change leaves the co-worker as it was.
        auto *lista = novo<ComboBoxCategoria>(link);
        lista->usarFiltroCheckList = true;
        link->setCbxCategoria(lista);
        lista->pblTrocouUnidade();
        const qint64 escolhido = sel->codusuario();
        emit lista->checkList()->okJanela(Value::record());
        QCOMPARE(sel->codusuario(), escolhido);
        QVERIFY(metodos(gw.requests()).isEmpty());
    }

    // A profile without inf_hd: the first load makes it, with the caches and marks apart from the flat lists.
    void profileWithoutInfHD()
    {
        Value p = perfil();
        p.remove("inf_hd");
        gw.on("hd_categoria.getCategoriasAcesso", [](const Value &) { return GatewayReply::success(json(Categorias)); });
        ComboBoxUnidade *link = novoLink();
        link->setCbxUnidade(novaUnidade());
        QVERIFY(!link->pblUnidadeEstaCarregada(2, "getCategoriasAcesso"));
        auto *cat = novo<ComboBoxCategoria>(link);
        cat->pblTrocouUnidade();
        cat->pblTrocouUnidade();
        QTRY_COMPARE(cat->currentState(), QString(""));
        QVERIFY(perfil()["inf_hd"]["categoriasunidade"]["2"].isList());
        QVERIFY(perfil()["inf_hd"]["categorias"].isAbsent());
        QVERIFY(link->pblUnidadeEstaCarregada(2, "getCategoriasAcesso"));
        QVERIFY(!link->pblUnidadeEstaCarregada(2, "getStatusAcesso"));
        link->pblCarregouUnidade(2, "getCategoriasAcesso");
        QVERIFY(link->pblUnidadeEstaCarregada(2, "getCategoriasAcesso"));
        QCOMPARE(perfil()["inf_hd"]["unidadescarregadas"].size(), 3);
    }
};

QTEST_MAIN(TestHelpDeskPickers)
#include "tst_pickers.moc"
