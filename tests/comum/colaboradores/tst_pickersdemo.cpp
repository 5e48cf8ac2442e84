/*
 * Runs the unit pickers, the co-worker selector with its details panel, and the photo control
 * together against the demo gateway, signed in with the demo account. Each test starts from the
 * menu, pushes an empty view and places the controls in it. Values that arrive by request are
 * awaited with the QTRY macros, the rest compared at once. The expected names, codes and photo
 * files come from the demo data, so a change there has to be matched here.
 */
#include "comum/AMF.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/Detalhes.h"
#include "comum/colaboradores/ImageAir.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/unidade/ComboBox.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "platform/shell/ViewNavigator.h"
#include "support/DemoAccount.h"
#include "support/GuiTest.h"
#include "support/TelaVazia.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using comum::colaboradores::Seleciona;
using comum::unidade::ComboBox;
using platform::Value;

namespace {

// Takes the descriptions in list order, so the comparisons below also fix the order of the units.
QStringList descricoes(const Value &lista)
{
    QStringList textos;
    for (const Value &item : lista.items())
        textos << item["descricao"].toText();
    return textos;
}

} // namespace

// The pickers against the standalone local gateway with its demo data, as scripts/demo runs it: the demo user's
// unit lists, a co-worker found by code, his details and photos.
class TestPickersDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestPickersDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private slots:
    void init()
    {
        // This init hides the base class's slot of the same name, so the base set-up runs only
        // through this call, and it comes before app() is used.
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(entraComContaDemo());
        QCOMPARE(app().navigator()->classNames(), QStringList({"Login", "MenuView"}));
    }

    // The controls are children of the pushed view, which deletes them along with itself.
    void unitsAndCoWorkers()
    {
        platform::View *tela = testutil::pushTelaVazia(app());
        QVERIFY(tela);
        auto *propria = new ComboBox(tela);
        auto *todas = new ComboBox(tela);
        todas->mostrarTodasUnidades = true;
        auto *ci = new ComboBox(tela);
        ci->modulo = "CI";
        auto *selecao = new Seleciona(tela);
        for (QWidget *w : std::initializer_list<QWidget *>{propria, todas, ci, selecao})
            testutil::coluna(tela)->addWidget(w);
        // mostrarTodasUnidades and modulo are set before this first build.
        for (ComboBox *picker : {propria, todas, ci})
            picker->pblMostraComponente();
        QCOMPARE(descricoes(propria->lista()), QStringList({"Matriz São Paulo", "Filial Campinas"}));
        QCOMPARE(propria->codunidade(), 1);
        // Only this list is awaited; the other two are already there when the build returns.
        QTRY_COMPARE(descricoes(todas->lista()), QStringList({"Matriz São Paulo", "Filial Campinas", "Filial Santos"}));
        // The communicator's units come with the demo profile.
        QCOMPARE(descricoes(ci->lista()), QStringList({"Matriz São Paulo"}));
        QVERIFY(todas->isVisibleTo(tela));

        selecao->pblMostraComponente();
        selecao->setColaborador(8);
        // The field must hold the co-worker before the button is pressed, because the panel asks
        // for whoever the field holds at that moment.
        QTRY_COMPARE(selecao->apelido(), QString("Bruno Lima"));
        auto *campo = selecao->cbColaborador();
        campo->btnInformacao()->click();
        comum::colaboradores::Detalhes *painel = campo->popColaborador();
        QTRY_COMPARE(painel->lblCargo()->text(), QString("Analista de suporte"));
        QCOMPARE(painel->lblNomeCompleto()->text(), QString("Bruno Lima"));
        // A failed photo also ends the loading, but leaves the unavailable picture as the source,
        // so the file name is checked only after this wait.
        QTRY_VERIFY(!painel->imgFotoGrande()->carregando());
        QVERIFY(painel->imgFotoGrande()->source().endsWith("/fotos/bruno.png"));

        comum::colaboradores::ImageAir miniatura;
        // The spy is attached before the load starts, so complete() cannot be missed. The very
        // small size asks for the "min_" file, unlike the panel's large photo.
        QSignalSpy pronta(&miniatura, &comum::colaboradores::ImageAir::complete);
        miniatura.setFotoColaboradorMuitoPequena("9");
        QTRY_COMPARE(pronta.size(), 1);
        QVERIFY(miniatura.source().endsWith("/fotos/min_carla.png"));
        QCOMPARE(miniatura.pixmap().isNull(), false);
    }
};

QTEST_MAIN(TestPickersDemo)
#include "tst_pickersdemo.moc"
