#include "comum/AMF.h"
#include "comum/unidade/ComboBox.h"
#include "comum/unidade/ComboBoxUnidade.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/helpdesk/ComboBoxCategoria.h"
#include "korvana/helpdesk/ComboBoxClassificacao.h"
#include "korvana/helpdesk/ComboBoxDepartamento.h"
#include "korvana/helpdesk/ComboBoxStatus.h"
#include "platform/shell/ViewNavigator.h"
#include "support/DemoAccount.h"
#include "support/GuiTest.h"
#include "support/TelaVazia.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using platform::Value;

namespace {

QStringList nomes(const Value &lista, const QString &campo)
{
    QStringList textos;
    for (const Value &item : lista.items())
        textos << item[campo].toText();
    return textos;
}

} // namespace

// The help-desk pickers against the standalone local gateway with its demo data, as scripts/demo runs it: one
// unit's lists, then the lists of several units in one request each.
class TestHelpDeskPickersDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestHelpDeskPickersDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private slots:
    void init()
    {
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(entraComContaDemo());
        QCOMPARE(app().navigator()->classNames(), QStringList({"Login", "MenuView"}));
    }

    void oneUnitThenSeveral()
    {
        platform::View *tela = testutil::pushTelaVazia(app());
        QVERIFY(tela);
        auto *unidade = new comum::unidade::ComboBox(tela);
        auto *link = new comum::unidade::ComboBoxUnidade(tela);
        auto *dep = new korvana::helpdesk::ComboBoxDepartamento(tela);
        auto *cat = new korvana::helpdesk::ComboBoxCategoria(tela);
        auto *cls = new korvana::helpdesk::ComboBoxClassificacao(tela);
        auto *sts = new korvana::helpdesk::ComboBoxStatus(tela);
        for (QWidget *w : std::initializer_list<QWidget *>{unidade, link, dep, cat, cls, sts})
            testutil::coluna(tela)->addWidget(w);
        link->setCbxUnidade(unidade);
        link->setCbxDepartamento(dep);
        link->setCbxCategoria(cat);
        link->cbxClassificacao = cls;
        link->cbxStatus = sts;
        for (korvana::helpdesk::ComboBoxHD *picker : std::initializer_list<korvana::helpdesk::ComboBoxHD *>{dep, cat, cls, sts})
            picker->cbxHD = link;
        dep->setCoddepartamento(1);
        cat->setCodcategoria(1);
        unidade->pblMostraComponente();
        for (korvana::helpdesk::ComboBoxHD *picker : std::initializer_list<korvana::helpdesk::ComboBoxHD *>{dep, cat, cls, sts})
            picker->pblTrocouUnidade();
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QCOMPARE(nomes(dep->combo()->dataProviderArray(), "descricao"),
                 QStringList({"Suporte técnico", "Financeiro", "Comercial"}));
        QCOMPARE(dep->coddepartamento(), 1);
        cls->pblMostraComponente();
        QCOMPARE(nomes(cls->combo()->dataProviderArray(), "classificacao"),
                 QStringList({"Dúvida", "Problema", "Troca de toner", "Lentidão"}));
        QCOMPARE(sts->combo()->entryCount(), 4);

        // Several units: the unit and help-desk pickers turn into check lists.
        unidade->usarFiltroCheckList = true;
        unidade->pblMostraComponente();
        for (korvana::helpdesk::ComboBoxHD *picker : std::initializer_list<korvana::helpdesk::ComboBoxHD *>{dep, cat, cls, sts})
            picker->usarFiltroCheckList = true;
        unidade->clUnidade()->setSResultado("O;1;2");
        emit unidade->clUnidade()->okJanela(Value::record());
        // The pickers ask the gateway one after another, so each list is awaited on its own.
        QTRY_COMPARE(dep->currentState(), QString(""));
        QTRY_COMPARE(nomes(dep->checkList()->oItem, "descricao"),
                     QStringList({"Comercial", "Financeiro", "Infraestrutura", "Suporte técnico"}));
        QTRY_COMPARE(nomes(sts->checkList()->oItem, "descricao"),
                     QStringList({"Aberto", "Aguardando cliente", "Concluído", "Em atendimento"}));
        QTRY_COMPARE(nomes(cat->checkList()->oItem, "descricaocompleta").size(), 7);
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
    }
};

QTEST_MAIN(TestHelpDeskPickersDemo)
#include "tst_pickersdemo.moc"
