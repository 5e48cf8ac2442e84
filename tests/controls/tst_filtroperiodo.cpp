#include "comum/language.h"
#include "controls/Button.h"
#include "controls/DateInput.h"
#include "controls/FiltroPeriodo.h"
#include "controls/PeriodoInput.h"
#include "controls/TextInput.h"
#include "platform/shell/ModalPopup.h"
#include "platform/shell/Opacity.h"
#include "support/ScreenFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using controls::FiltroPeriodo;
using controls::FiltroPeriodoPop;
using platform::Value;

namespace {

const QString Maio = "2024/05/01 00:00:00.000";
const QString Junho = "2024/06/30 00:00:00.000";

void digita(controls::TextInput *campo, const QString &texto)
{
    campo->setText(QString());
    QTest::keyClicks(campo->textDisplay(), texto);
}

} // namespace

class TestFiltroPeriodo : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testutil::ScreenFixture> m_tela;
    FiltroPeriodo *m_filtro = nullptr;

    FiltroPeriodoPop *abre()
    {
        m_filtro->btnSelecionar()->click();
        return m_filtro->popup();
    }
    QList<QWidget *> caixas() const
    {
        QList<QWidget *> result;
        for (QWidget *painel : m_tela->tela()->overlays()) {
            if (painel->objectName() == "MessageDlg")
                result << painel;
        }
        return result;
    }

private slots:
    void init()
    {
        comum::language::idioma = QString();
        m_tela = std::make_unique<testutil::ScreenFixture>();
        QVERIFY(m_tela->tela());
        m_filtro = new FiltroPeriodo;
        m_filtro->btnSelecionar()->setMinIntervalClick(0);
        m_filtro->setOCampo(Value::record({{"nomecampo", "dataabertura"}}));
        m_tela->tela()->adicionar(m_filtro);
    }

    void cleanup() { m_tela.reset(); }

    void okGivesTheModesExpression_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("inicio"); // a date as year/month/day, or a count
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<bool>("vermelho");
        QTest::addColumn<bool>("emBranco");
        QTest::addColumn<QString>("reaberto"); // the mode the next opening shows
        QTest::newRow("date, none") << "data" << "" << "" << "" << false << true << "data";
        QTest::newRow("date") << "data" << "2024/05/01" << "" << Maio << true << false << "data";
        // A lone ";" reads back as two empty day counts.
        QTest::newRow("period, no dates") << "periodo" << "" << "" << ";" << false << true << "tempo";
        QTest::newRow("period, first date only")
            << "periodo" << "2024/05/01" << "" << Maio + ";" << true << false << "periodo";
        QTest::newRow("period") << "periodo" << "2024/05/01" << "2024/06/30" << Maio + ";" + Junho << true << false
                                << "periodo";
        QTest::newRow("elapsed days") << "tempo" << "30" << "0" << "30;0" << true << false << "tempo";
    }
    void okGivesTheModesExpression()
    {
        QFETCH(QString, modo);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, resultado);
        QFETCH(bool, vermelho);
        QFETCH(bool, emBranco);
        QFETCH(QString, reaberto);
        QSignalSpy prontos(m_filtro, &FiltroPeriodo::isDone);
        QSignalSpy janelas(m_filtro, &FiltroPeriodo::okJanela);
        FiltroPeriodoPop *popup = abre();
        QVERIFY(platform::ModalPopup::aberto(popup));
        popup->setModo(modo);
        controls::PeriodoInput *periodo = popup->edtPeriodo();
        if (modo == "tempo") {
            digita(periodo->edtTempoCorridoIni(), inicio);
            digita(periodo->edtTempoCorridoFim(), fim);
        } else {
            periodo->dataini()->setValueDateTimeString(Value(inicio));
            periodo->datafim()->setValueDateTimeString(Value(fim));
        }
        popup->btnOk()->click();

        QVERIFY(!platform::ModalPopup::aberto(popup));
        QCOMPARE(platform::opacity(m_tela->tela()->conteudo()), 1.0);
        QCOMPARE(m_filtro->sResultado(), resultado);
        QCOMPARE(m_filtro->emBranco(), emBranco);
        QCOMPARE(m_filtro->resultado(), emBranco ? QString() : resultado);
        QCOMPARE(m_filtro->btnSelecionar()->skinClass(),
                 QString(vermelho ? "TDrsButtonVermelho" : "ButtonPadraoSkin"));
        QCOMPARE(prontos.count(), 1);
        QCOMPARE(janelas.count(), 1);
        const Value item = janelas.first().first().value<Value>();
        QCOMPARE(item.get("sResultado").toText(), resultado);
        QCOMPARE(item.get("oCampo").get("nomecampo").toText(), QString("dataabertura"));
        QVERIFY(!item.has("sLabelResultados"));

        // The next opening shows the value again, in its mode.
        popup = abre();
        QCOMPARE(popup->modo(), reaberto);
        if (modo == "tempo") {
            QCOMPARE(periodo->edtTempoCorridoIni()->text(), inicio);
            QCOMPARE(periodo->edtTempoCorridoFim()->text(), fim);
            QVERIFY(popup->lblInfoPeriodo()->text().startsWith(comum::language::lg(5902) + ": "));
        } else if (reaberto == modo) {
            QCOMPARE(periodo->getValue(), resultado);
        }
    }

    // A longer count would open again as a period in seconds, and the next OK would turn it into a date.
    void aDayCountTakesThreeDigits()
    {
        FiltroPeriodoPop *popup = abre();
        popup->setModo("tempo");
        digita(popup->edtPeriodo()->edtTempoCorridoIni(), "1000");
        digita(popup->edtPeriodo()->edtTempoCorridoFim(), "0");
        popup->btnOk()->click();
        QCOMPARE(m_filtro->sResultado(), QString("100;0"));
        popup = abre();
        QCOMPARE(popup->modo(), QString("tempo"));
        popup->btnOk()->click();
        QCOMPARE(m_filtro->sResultado(), QString("100;0"));
    }

    void aMissingCountWarnsAboveThePopupWhichStaysOpen()
    {
        m_filtro->setSResultado(Maio);
        FiltroPeriodoPop *popup = abre();
        popup->setModo("tempo");
        digita(popup->edtPeriodo()->edtTempoCorridoIni(), "30");
        QSignalSpy prontos(m_filtro, &FiltroPeriodo::isDone);
        popup->btnOk()->click();

        QCOMPARE(caixas().size(), 1);
        QWidget *caixa = caixas().first();
        QCOMPARE(caixa->findChild<QLabel *>("lblMensagem")->text(), comum::language::lg(5907));
        // The box is what a tap on its middle reaches: it stands above the pop-up.
        QWidget *tocado = m_tela->tela()->childAt(caixa->geometry().center());
        QVERIFY(tocado && (tocado == caixa || caixa->isAncestorOf(tocado)));
        QVERIFY(platform::ModalPopup::aberto(popup));
        QCOMPARE(prontos.count(), 0);
        QCOMPARE(m_filtro->sResultado(), Maio);

        caixa->findChild<controls::Button *>("btnOk")->click();
        QVERIFY(caixas().isEmpty());
        QVERIFY(platform::ModalPopup::aberto(popup));
        QCOMPARE(platform::opacity(m_tela->tela()->conteudo()), platform::ModalPopup::Opacidade);
    }

    void eachOkReportsOnce()
    {
        QSignalSpy prontos(m_filtro, &FiltroPeriodo::isDone);
        QSignalSpy janelas(m_filtro, &FiltroPeriodo::okJanela);
        for (int vez = 1; vez <= 5; ++vez) {
            abre()->btnOk()->click();
            QCOMPARE(prontos.count(), vez);
            QCOMPARE(janelas.count(), vez);
        }
    }

    void cancelAndClearing()
    {
        m_filtro->setSResultado("30;0");
        m_filtro->pblPintarFundo();
        QSignalSpy prontos(m_filtro, &FiltroPeriodo::isDone);
        FiltroPeriodoPop *popup = abre();
        popup->setModo("data");
        popup->edtPeriodo()->dataini()->setValueDateTimeString(Value("2024/05/01"));
        popup->btnCancelar()->click();
        QVERIFY(!platform::ModalPopup::aberto(popup));
        QCOMPARE(m_filtro->sResultado(), QString("30;0"));
        QCOMPARE(prontos.count(), 0);
        popup = abre();
        QCOMPARE(popup->modo(), QString("tempo"));
        QCOMPARE(popup->edtPeriodo()->getValueTempoCorrido(), QString("30;0"));
        popup->btnCancelar()->click();

        m_filtro->pblLimpaSelecao();
        QCOMPARE(m_filtro->sResultado(), QString());
        QCOMPARE(m_filtro->btnSelecionar()->skinClass(), QString("ButtonPadraoSkin"));
        popup = abre();
        QCOMPARE(popup->modo(), QString("data"));
        QCOMPARE(popup->edtPeriodo()->getValue(), QString());
        QCOMPARE(popup->lblTitulo()->text(), comum::language::lg(1553) + ":");
    }
};

QTEST_MAIN(TestFiltroPeriodo)
#include "tst_filtroperiodo.moc"
