#include "comum/clientes/Component.h"
#include "controls/Button.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/TelaVazia.h"
#include "support/ValueTestUtils.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using platform::Value;
using testutil::json;

// The customer-company field: what setFromItem takes and what item gives back, the search button's pick screen and
// the history button's message.
class TestCustomerCompanyField : public testutil::GuiTest
{
    Q_OBJECT

    platform::View *tela = nullptr;

    template<typename T>
    T *novo()
    {
        auto *campo = new T(tela);
        testutil::coluna(tela)->addWidget(campo);
        return campo;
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
    }

    void companyFromItem_data()
    {
        QTest::addColumn<QByteArray>("registro");
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("branco");
        QTest::newRow("blank") << QByteArray(R"({"codempresa": 0, "nomeempresa": ""})") << qint64(0) << "" << true;
        QTest::newRow("nothing given") << QByteArray("{}") << qint64(0) << "" << true;
        QTest::newRow("null members") << QByteArray(R"({"codempresa": null, "nomeempresa": null})") << qint64(0) << ""
                                      << true;
        QTest::newRow("a company") << QByteArray(R"({"codempresa": "12", "nomeempresa": "Acme"})") << qint64(12)
                                   << "Acme" << false;
    }
    // setFromItem first empties the field, then takes each member given.
    void companyFromItem()
    {
        QFETCH(QByteArray, registro);
        QFETCH(qint64, codigo);
        QFETCH(QString, nome);
        QFETCH(bool, branco);
        auto *campo = novo<comum::clientes::Component>();
        campo->setFromItem(json(R"({"codempresa": 3, "nomeempresa": "Antiga"})"));
        campo->setFromItem(json(registro.constData()));
        QCOMPARE(campo->codEmpresa(), codigo);
        QCOMPARE(campo->nomeEmpresa(), nome);
        QCOMPARE(campo->emBranco(), branco);
        QCOMPARE(campo->item()["codempresa"].toInt(), codigo);
        QCOMPARE(campo->item()["nomeempresa"].toText(), nome);
    }

    // A typed name without a chosen company is not blank; the history button says so only without a company.
    void companyTypedAndHistory()
    {
        auto *campo = novo<comum::clientes::Component>();
        campo->mostrarHistorico = true;
        campo->show();
        QVERIFY(campo->btnHistorico()->isVisibleTo(campo));
        QVERIFY(!campo->btnVisualizar()->isVisibleTo(campo));
        campo->edtEmpresa()->setText("Acme");
        QVERIFY(!campo->emBranco());
        QCOMPARE(campo->codEmpresa(), 0);
        campo->btnHistorico()->click();
        QTRY_COMPARE(testutil::caixas(app().activeView()).size(), 1);
        QCOMPARE(testutil::caixas(app().activeView()).at(0).texto, QString("Nenhum usuário foi selecionado!"));
    }

    // The search button opens the company form in pick mode.
    void companySearch()
    {
        auto *campo = novo<comum::clientes::Component>();
        campo->mostrarLimpar = false;
        campo->btnBuscar()->click();
        QTRY_COMPARE(app().navigator()->classNames().constLast(), QString("FormularioPopView"));
        const Value dados = app().activeView()->data();
        QCOMPARE(dados["formulario"].toText(), QString("empresas"));
        QCOMPARE(dados["currentState"].toText(), QString("selecionar"));
        QCOMPARE(dados["mostrarLimpar"].strictEquals(Value(false)), true);
        QCOMPARE(dados["title"].toText(), QString("Filtro de Pesquisa de Empresas Clientes"));
    }

};

QTEST_MAIN(TestCustomerCompanyField)
#include "tst_component.moc"
