#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "controls/FiltroCheckList.h"
#include "platform/shell/ModalPopup.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/shell/Opacity.h"
#include "skins/SkinnableRadioButton.h"
#include "support/AppFixture.h"
#include "support/ScreenFixture.h"
#include "support/ValueTestUtils.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using controls::FiltroCheckList;
using controls::FiltroCheckListPop;
using platform::Value;
using testutil::json;

namespace {

QStringList marcados(const FiltroCheckListPop *popup)
{
    QStringList nomes;
    for (const controls::CheckBox *caixa : popup->chkList()->checkBoxes()) {
        if (caixa->selected())
            nomes << caixa->objectName();
    }
    return nomes;
}

QString operador(const FiltroCheckListPop *popup)
{
    if (popup->rbE()->selected())
        return "E";
    if (popup->rbD()->selected())
        return "D";
    return popup->rbOU()->selected() ? "O" : "";
}

} // namespace

class TestFiltroCheckList : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testutil::ScreenFixture> m_tela;
    FiltroCheckList *m_filtro = nullptr;
    QStringList m_eventos;
    QList<Value> m_itens;

    FiltroCheckListPop *abre()
    {
        m_filtro->btnSelecionar()->click();
        return m_filtro->popup();
    }
    void marca(FiltroCheckListPop *popup, int indice) { popup->chkList()->checkBoxes().at(indice)->click(); }

private slots:
    void init()
    {
        m_tela = std::make_unique<testutil::ScreenFixture>();
        QVERIFY(m_tela->tela());
        m_filtro = new FiltroCheckList;
        m_filtro->btnSelecionar()->setMinIntervalClick(0);
        m_filtro->oItem = json(R"([{"label":"A","data":1},{"label":"B","data":2},{"label":"C","data":3}])");
        m_filtro->setOCampo(json(R"({"nomecampo":"codstatus"})"));
        m_tela->tela()->adicionar(m_filtro);
        m_eventos.clear();
        m_itens.clear();
        connect(m_filtro, &FiltroCheckList::isDone, this, [this] { m_eventos << "isDone"; });
        connect(m_filtro, &FiltroCheckList::okJanela, this, [this](const Value &item) {
            m_eventos << "okJanela";
            m_itens << item;
        });
        connect(m_filtro, &FiltroCheckList::change, this, [this] { m_eventos << "change"; });
    }

    void cleanup() { m_tela.reset(); }

    void okWithNothingTickedGivesNoConditionAndStillReports()
    {
        m_filtro->setSResultado("O;2");
        m_filtro->pblPintarFundo();
        FiltroCheckListPop *popup = abre();
        QVERIFY(popup && platform::ModalPopup::aberto(popup));
        QCOMPARE(platform::opacity(m_tela->tela()->conteudo()), platform::ModalPopup::Opacidade);
        marca(popup, 1); // unticks B
        popup->btnOk()->click();

        QCOMPARE(m_filtro->sResultado(), QString());
        QCOMPARE(m_filtro->sLabelResultados(), QString());
        QCOMPARE(m_filtro->btnSelecionar()->skinClass(), QString("ButtonPadraoSkin"));
        QCOMPARE(m_eventos, QStringList({"isDone", "okJanela", "change"}));
        QVERIFY(testutil::sameData(
            m_itens.value(0), json(R"({"oCampo":{"nomecampo":"codstatus"},"sResultado":"","sLabelResultados":""})")));
        QVERIFY(!platform::ModalPopup::aberto(popup));
        QCOMPARE(platform::opacity(m_tela->tela()->conteudo()), 1.0);
    }

    void ticksBecomeAnExpressionInListOrder()
    {
        m_filtro->visibleRadioButtonE = true;
        FiltroCheckListPop *popup = abre();
        QVERIFY(popup->rbE()->isVisible());
        marca(popup, 1);
        marca(popup, 0);
        popup->rbE()->click();
        popup->btnOk()->click();
        QCOMPARE(m_filtro->sResultado(), QString("E;1;2"));
        QCOMPARE(m_filtro->sLabelResultados(), QString("E;A;B"));
        QCOMPARE(m_filtro->btnSelecionar()->skinClass(), QString("TDrsButtonVermelho"));
        QCOMPARE(m_itens.value(0).get("sResultado").toText(), QString("E;1;2"));

        m_filtro->pblLimpaSelecao();
        QCOMPARE(m_filtro->sResultado(), QString());
        QCOMPARE(m_filtro->btnSelecionar()->skinClass(), QString("ButtonPadraoSkin"));
        QVERIFY(marcados(popup).isEmpty());
    }

    // Each opening rebuilds operator and ticks from the stored value; only its first part is the operator.
    void reopeningRebuildsTheTicks_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QStringList>("marcados");
        const QString codigos = R"([{"label":"A","data":1},{"label":"B","data":2},{"label":"C","data":3}])";
        QTest::newRow("none-of") << "D;2" << codigos << "D" << QStringList{"2"};
        QTest::newRow("empty") << "" << codigos << "O" << QStringList{};
        QTest::newRow("a value no choice holds") << "O;9" << codigos << "O" << QStringList{};
        QTest::newRow("all-of while its button is hidden") << "E;1;3" << codigos << "E" << QStringList{"1", "3"};
        QTest::newRow("choices named like the letters")
            << "O;E;D" << R"([{"label":"e","data":"E"},{"label":"d","data":"D"},{"label":"o","data":"O"}])" << "O"
            << QStringList{"E", "D"};
    }
    void reopeningRebuildsTheTicks()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, choices);
        QFETCH(QString, operador);
        QFETCH(QStringList, marcados);
        m_filtro->oItem = json(choices.toUtf8().constData());
        m_filtro->setSResultado(guardado);
        FiltroCheckListPop *popup = abre();
        QCOMPARE(::operador(popup), operador);
        QCOMPARE(::marcados(popup), marcados);
        popup->btnOk()->click();
        if (!marcados.isEmpty())
            QCOMPARE(m_filtro->sResultado(), guardado);
    }

    void cancelKeepsTheValueAndReportsNothing()
    {
        m_filtro->setSResultado("O;1");
        m_filtro->setSLabelResultados("O;A");
        m_filtro->pblPintarFundo();
        FiltroCheckListPop *popup = abre();
        marca(popup, 2);
        popup->rbD()->click();
        popup->btnCancelar()->click();
        QCOMPARE(m_filtro->sResultado(), QString("O;1"));
        QCOMPARE(m_filtro->sLabelResultados(), QString("O;A"));
        QCOMPARE(m_filtro->btnSelecionar()->skinClass(), QString("TDrsButtonVermelho"));
        QVERIFY(m_eventos.isEmpty());
        QVERIFY(!platform::ModalPopup::aberto(popup));

        // The next opening shows the stored value, not what was cancelled.
        popup = abre();
        QCOMPARE(::operador(popup), QString("O"));
        QCOMPARE(::marcados(popup), QStringList{"1"});
    }

    void theSearchSpellsOutEveryAllowedValue()
    {
        m_filtro->oItemOrigem = json(R"([{"codstatus":1},{"codstatus":2},{"codstatus":3}])");
        m_filtro->setSResultado("D;2");
        QCOMPARE(m_filtro->pblGetResultadoTodos(), QString("O;1;3"));
        QCOMPARE(m_filtro->pblGetResultado(), QString("O;1;3"));
        QCOMPARE(m_filtro->pblGetResultado(true), QString("D;2"));
    }

    // Leaving the screen with the pop-up open takes filter and pop-up along, and nothing is reported.
    void leavingTheScreenWithThePopupOpen()
    {
        QPointer<FiltroCheckListPop> popup = abre();
        QPointer<FiltroCheckList> filtro = m_filtro;
        QVERIFY(m_tela->app().navigator()->pushView("Outra"));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!filtro);
        QVERIFY(!popup);
        QVERIFY(m_eventos.isEmpty());
    }

    void theChoicesComeBackFromTheLastPopup()
    {
        const Value escolhas = m_filtro->oItem;
        abre()->btnCancelar()->click();
        m_filtro->oItem = Value::null();
        m_filtro->pblRecuperarItemDaJanela();
        QCOMPARE(m_filtro->oItem.size(), escolhas.size());
        QCOMPARE(m_filtro->oItem.at(2).get("label").toText(), QString("C"));
    }
};

QTEST_MAIN(TestFiltroCheckList)
#include "tst_filtrochecklist.moc"
