#include "comum/usuarios/Component.h"
#include "controls/ListSpark.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/View.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/TelaVazia.h"
#include "support/ValueTestUtils.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using platform::Value;
using testutil::json;

// The customer-user field: what setFromItem takes and what item gives back, the lock of its text input and its
// action list.
class TestCustomerUserField : public testutil::GuiTest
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

    void userFromItem_data()
    {
        QTest::addColumn<QByteArray>("registro");
        QTest::addColumn<bool>("aceitar");
        QTest::addColumn<bool>("travado");
        QTest::addColumn<bool>("ativo");
        QTest::newRow("a full user locks the text")
            << QByteArray(R"({"codcliente": 5, "codempresa": 2, "codunidade": 1, "nomecompleto": "Rui Alves",
                              "nomeempresa": "Acme", "notenabled": "0"})")
            << true << true << true;
        QTest::newRow("a code without a name stays open")
            << QByteArray(R"({"codcliente": 5, "nomecompleto": ""})") << true << false << true;
        QTest::newRow("without typing it stays closed")
            << QByteArray(R"({"codcliente": 5, "nomecompleto": ""})") << false << true << true;
        QTest::newRow("inactive by \"1\"") << QByteArray(R"({"codcliente": 5, "nomecompleto": "Rui", "notenabled": "1"})")
                                           << true << true << false;
        QTest::newRow("inactive by true") << QByteArray(R"({"codcliente": 5, "nomecompleto": "Rui", "notenabled": true})")
                                          << true << true << false;
    }
    void userFromItem()
    {
        QFETCH(QByteArray, registro);
        QFETCH(bool, aceitar);
        QFETCH(bool, travado);
        QFETCH(bool, ativo);
        auto *campo = novo<comum::usuarios::Component>();
        campo->aceitarDigitacao = aceitar;
        campo->setFromItem(json(registro.constData()));
        QCOMPARE(campo->digitavel(), !travado);
        QCOMPARE(campo->isAtivo(), ativo);
        QCOMPARE(campo->edtCliente()->focusPolicy() == Qt::NoFocus, travado);
        QCOMPARE(campo->codCliente, 5);

        // item() fed back keeps what it said, the active flag included.
        const Value item = campo->item();
        QCOMPARE(item["notenabled"].strictEquals(Value(!ativo)), true);
        auto *copia = novo<comum::usuarios::Component>();
        copia->setFromItem(item);
        QCOMPARE(copia->isAtivo(), ativo);
        QCOMPARE(copia->nomeCompleto(), campo->nomeCompleto());
        QCOMPARE(copia->item()["nomeempresa"].toText(), item["nomeempresa"].toText());

        // Emptying opens the text again as aceitarDigitacao says, and keeps the active flag.
        campo->limpaCampos();
        QVERIFY(campo->emBranco());
        QCOMPARE(campo->digitavel(), aceitar);
        QCOMPARE(campo->isAtivo(), ativo);
        QCOMPARE(campo->codEmpresa, 0);
    }

    // Direct writes leave the lock as it was; the text input's style follows editable and enabled.
    void userLockAndStyle()
    {
        auto *campo = novo<comum::usuarios::Component>();
        campo->aceitarDigitacao = true;
        campo->limpaCampos();
        QSignalSpy mudou(campo, &comum::usuarios::Component::nomeCompletoChanged);
        campo->codCliente = 9;
        campo->setNomeCompleto("Rui");
        campo->setNomeCompleto("Rui");
        QCOMPARE(mudou.size(), 1);
        QVERIFY(campo->digitavel());
        QCOMPARE(campo->edtCliente()->getStyle("styleName").toString(), QString());
        campo->editable = false;
        campo->limpaCampos();
        QCOMPARE(campo->edtCliente()->getStyle("styleName").toString(), QString("TextInputNotEditable"));
    }

    // The action list acts when its entry changes: the view entry twice reports once; history without a user says so.
    void userActions()
    {
        auto *campo = novo<comum::usuarios::Component>();
        campo->show();
        QSignalSpy ver(campo, &comum::usuarios::Component::visualizar);
        emit campo->list()->itemClicked(Value::record(), 1);
        emit campo->list()->itemClicked(Value::record(), 1);
        QCOMPARE(ver.size(), 1);
        emit campo->list()->itemClicked(Value::record(), 2);
        QTRY_COMPARE(testutil::caixas(app().activeView()).size(), 1);
        QCOMPARE(testutil::caixas(app().activeView()).at(0).texto, QString("Nenhum cliente foi selecionado!"));
    }
};

QTEST_MAIN(TestCustomerUserField)
#include "tst_component.moc"
