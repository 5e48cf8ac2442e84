#include "comum/language.h"
#include "controls/DateInput.h"
#include "controls/MonthYearInput.h"
#include "controls/PeriodoInput.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "platform/shell/Fonts.h"
#include "skins/SkinnableNumericStepper.h"
#include "support/LocalApp.h"
#include "support/Typing.h"
#include "support/ValueTestUtils.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QtTest>

using controls::MonthYearInput;
using controls::PeriodoInput;
using platform::Value;

namespace {

// The device clock: noon UTC on 20 May 2024.
const qint64 Relogio = QDateTime(QDate(2024, 5, 20), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();

struct Tela
{
    QWidget window;
    MonthYearInput *input = new MonthYearInput(&window);
    controls::TextInput *other = new controls::TextInput(&window);
    Tela()
    {
        window.resize(300, 100);
        input->move(10, 10);
        other->setGeometry(10, 60, 200, 30);
    }
    bool show() { return testutil::showFocused(window, field()); }
    QLineEdit *field() const { return input->ti()->textDisplay(); }
};

} // namespace

class TestMonthYearPeriod : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testutil::LocalApp> m_local;

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }
    void init() { m_local = std::make_unique<testutil::LocalApp>("pt_BR", "America/Sao_Paulo", Relogio); }
    void cleanup() { m_local.reset(); }

    void settingAMonth_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown"); // "" : nothing changes
        QTest::addColumn<int>("stepper");
        QTest::newRow("two-digit year") << "5/24"
                                        << "05/2024" << 202405;
        QTest::newRow("six characters") << "052024"
                                        << "05/2024" << 202405;
        QTest::newRow("six characters, no range check") << "202412"
                                                        << "20/2412" << 241220;
        QTest::newRow("the last year") << "1/2050"
                                       << "01/2050" << 205001;
        QTest::newRow("a third part") << "5/24/99"
                                      << "05/2024" << 202405;
        QTest::newRow("month 13") << "13/2024"
                                  << "" << 0;
        QTest::newRow("before 2000") << "12/1999"
                                     << "" << 0;
        QTest::newRow("month 0") << "0/2024"
                                 << "" << 0;
        QTest::newRow("no year") << "5/"
                                 << "" << 0;
        QTest::newRow("empty") << ""
                               << "" << 0;
    }

    void settingAMonth()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QFETCH(int, stepper);
        MonthYearInput input;
        // Made empty, the stepper on this month.
        QCOMPARE(input.ti()->text(), QString(""));
        QCOMPARE(input.ns()->value(), 202405.0);
        input.setValue("03/2031");
        input.setValue(given);
        QCOMPARE(input.ti()->text(), shown.isEmpty() ? QString("03/2031") : shown);
        QCOMPARE(input.ns()->value(), double(stepper == 0 ? 203103 : stepper));
        input.pblLimpaCampos();
        QCOMPARE(input.ti()->text(), shown.isEmpty() ? QString("03/2031") : shown);
    }

    void readingTheField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value"); // null: none
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::newRow("5/24") << "5/24"
                              << "05/2024"
                              << "05"
                              << "2024";
        QTest::newRow("six characters") << "202412"
                                        << "20/2412"
                                        << "20"
                                        << "2412";
        QTest::newRow("five characters") << "20241" << QString() << QString() << QString();
        QTest::newRow("month 13") << "13/2024" << QString() << QString() << QString();
        QTest::newRow("three-digit year") << "05/202" << QString() << QString() << QString();
    }

    void readingTheField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QFETCH(QString, month);
        QFETCH(QString, year);
        MonthYearInput input;
        input.ti()->setText(typed);
        QCOMPARE(input.getValue(), value);
        QCOMPARE(input.getValue().isNull(), value.isNull());
        QCOMPARE(input.text(), value);
        QCOMPARE(input.getMonth(), month);
        QCOMPARE(input.getYear(), year);
        QCOMPARE(input.ti()->text(), typed); // the field keeps what was typed
        QCOMPARE(input.ns()->value(), 202405.0);
    }

    // Stepping crosses the year ends, and stops at 2000 and 2050; the next step goes on from the month shown.
    void steppingAtTheYearEnds_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("to");
        QTest::newRow("up from December") << "12/2024" << 1 << "01/2025";
        QTest::newRow("down from January") << "01/2024" << -1 << "12/2023";
        QTest::newRow("up from the last month") << "12/2050" << 1 << "12/2050";
        QTest::newRow("down from the first month") << "01/2000" << -1 << "01/2000";
    }

    void steppingAtTheYearEnds()
    {
        QFETCH(QString, from);
        QFETCH(int, direction);
        QFETCH(QString, to);
        Tela tela;
        QVERIFY(tela.show());
        tela.input->setValue(from);
        QTest::mouseClick(direction > 0 ? tela.input->ns()->incrementButton() : tela.input->ns()->decrementButton(),
                          Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(tela.input->ti()->text(), to);
        QVERIFY(tela.field()->hasFocus());
        QTest::mouseClick(direction > 0 ? tela.input->ns()->decrementButton() : tela.input->ns()->incrementButton(),
                          Qt::LeftButton, {}, QPoint(4, 4));
        const QString back = to == from ? (direction > 0 ? "11/2050" : "02/2000") : from;
        QCOMPARE(tela.input->ti()->text(), back);
    }

    void theKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *name, int key, int modifiers, const char *shown) {
            QTest::newRow(name) << key << modifiers << shown;
        };
        row("up", Qt::Key_Up, 0, "06/2026");
        row("down", Qt::Key_Down, 0, "04/2026");
        row("page up", Qt::Key_PageUp, 0, "05/2027");
        row("page down", Qt::Key_PageDown, 0, "05/2025");
        row("H", Qt::Key_H, 0, "05/2024");
        row("T", Qt::Key_T, 0, "05/2024");
        row("P", Qt::Key_P, 0, "01/2024");
        row("U", Qt::Key_U, 0, "12/2024");
        row("plus", '+', 0, "06/2026");
        row("minus", '-', 0, "04/2026");
        row("ctrl plus", '+', Qt::ControlModifier, "05/2027");
        row("ctrl minus", '-', Qt::ControlModifier, "05/2025");
    }

    void theKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        Tela tela;
        QVERIFY(tela.show());
        tela.input->setValue("05/2026");
        tela.field()->selectAll();
        if (key == '+' || key == '-')
            QTest::keyClick(tela.field(), char(key), Qt::KeyboardModifiers(modifiers));
        else
            QTest::keyClick(tela.field(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(tela.input->ti()->text(), shown);
    }

    void theKeysActOnlyWhileEditable()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.input->setValue("05/2026");
        tela.input->setEditable(false);
        for (int key : {int(Qt::Key_Up), int(Qt::Key_H), int(Qt::Key_PageUp)})
            QTest::keyClick(tela.field(), Qt::Key(key));
        QCOMPARE(tela.input->ti()->text(), QString("05/2026"));
        QVERIFY(!tela.input->ns()->isEnabled());
        // A letter never stays in the field.
        tela.input->setEditable(true);
        tela.input->ti()->setText("");
        testutil::typeText(tela.field(), "x5/2");
        QCOMPARE(tela.input->ti()->text(), QString("5/2"));
        QSignalSpy commits(tela.input, &MonthYearInput::valueCommit);
        tela.input->setValue("07/2030");
        QVERIFY(commits.size() >= 1);
    }

    void thePeriodsValues_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<bool>("endShown");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("both") << "pt_BR" << true << "2024/05/01 00:00:00.000;2024/05/31 00:00:00.000"
                              << "2024/05/01 00:00:00.0002024/05/31 00:00:00.000"
                              << "De: 01/05/2024 até 31/05/2024";
        QTest::newRow("end hidden") << "pt_BR" << false << "2024/05/01 00:00:00.000"
                                    << "2024/05/01 00:00:00.000"
                                    << "Data: 01/05/2024";
        QTest::newRow("en_US") << "en_US" << true << "2024/01/05 00:00:00.000;2024/31/05 00:00:00.000"
                               << "2024/01/05 00:00:00.0002024/31/05 00:00:00.000"
                               << "From: 01/05/2024 until 31/05/2024";
    }

    void thePeriodsValues()
    {
        QFETCH(QString, idioma);
        QFETCH(bool, endShown);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, formatted);
        m_local->app().idioma = idioma;
        PeriodoInput period;
        period.dataini()->setValueString("01/05/2024");
        period.datafim()->setValueString("31/05/2024");
        period.setDataFinalVisible(endShown);
        QCOMPARE(period.getValue(), value);
        QCOMPARE(period.text(), text);
        QCOMPARE(period.getValueStringFormatado(), formatted);
    }

    void thePeriodsNumbersAndSetters()
    {
        PeriodoInput period;
        QCOMPARE(period.getValueNumber(), QString("0;0"));
        period.setDataFinalVisible(false);
        QCOMPARE(period.getValueNumber(), QString("0"));
        period.setDataFinalVisible(true);
        period.setValueDateTimeString("2024/05/01", "2024/5/31");
        QCOMPARE(period.dataini()->textValido(), QString("01/05/2024"));
        QCOMPARE(period.datafim()->textValido(), QString("31/5/2024"));
        QCOMPARE(period.getValueNumber(),
                 QString("%1;%2")
                     .arg(QDate(2024, 5, 1).startOfDay().toSecsSinceEpoch())
                     .arg(QDate(2024, 5, 31).startOfDay().toSecsSinceEpoch()));
        period.setValue(0, QDateTime(QDate(2024, 6, 2), QTime(15, 0), Qt::UTC).toSecsSinceEpoch());
        QCOMPARE(period.dataini()->textValido(), QString(""));
        QCOMPARE(period.datafim()->textValido(), QString("02/06/2024"));
        period.setEditable(false);
        QVERIFY(!period.dataini()->editable() && !period.datafim()->editable());
    }

    // A hidden end keeps its room.
    void hidingTheEndKeepsItsRoom()
    {
        PeriodoInput period;
        period.resize(300, 200);
        period.show();
        QVERIFY(QTest::qWaitForWindowExposed(&period));
        const QRect before = period.dataini()->geometry();
        const QSize box = period.boxContainer()->sizeHint();
        period.setDataFinalVisible(false);
        QVERIFY(!period.datafim()->isVisible() && !period.separador()->isVisible());
        QCOMPARE(period.boxContainer()->sizeHint(), box);
        QCOMPARE(period.dataini()->geometry(), before);
        QVERIFY(period.boxContainer()->isVisible());
        QVERIFY(!period.boxContainerTempoCorrido()->isVisible());
        period.mostrarTempoCorrido(true);
        QVERIFY(!period.boxContainer()->isVisible());
        QVERIFY(period.boxContainerTempoCorrido()->isVisible());
    }

    // Elapsed days counted back from the server clock's day, the larger count first.
    void elapsedDays()
    {
        m_local->app().aUserLogged = testutil::json(R"({"sincronia":0})");
        PeriodoInput period;
        QLabel info;
        period.lblInfoPeriodo = &info;
        period.setValueTempoCorrido("30", "");
        QCOMPARE(period.getValueTempoCorrido(), QString(""));
        period.pblChangeTempoCorrido();
        QCOMPARE(info.text(), QString(""));

        period.setValueTempoCorrido("10", "3");
        QCOMPARE(period.getValueTempoCorrido(), QString("10;3"));
        period.pblChangeTempoCorrido();
        QCOMPARE(info.text(), QString("Período entre: 10/05/2024 a 17/05/2024"));
        period.setValueTempoCorrido("3", "10");
        period.pblChangeTempoCorrido();
        QCOMPARE(period.infoPeriodo(), QString("Período entre: 10/05/2024 a 17/05/2024"));

        // Typing a count explains again, across months and years.
        period.edtTempoCorridoIni()->textDisplay()->selectAll();
        testutil::typeText(period.edtTempoCorridoIni()->textDisplay(), "140");
        QCOMPARE(info.text(), QString("Período entre: 01/01/2024 a 10/05/2024"));
        QSignalSpy told(&period, &PeriodoInput::infoPeriodoChanged);
        period.edtTempoCorridoFim()->textDisplay()->selectAll();
        QTest::keyClick(period.edtTempoCorridoFim()->textDisplay(), Qt::Key_Backspace);
        QCOMPARE(info.text(), QString(""));
        QCOMPARE(told.size(), 1);
    }

    // The dates lay their overlays past the period input, on its owner.
    void theDatesOverlays()
    {
        QWidget popup;
        popup.resize(400, 400);
        auto *period = new PeriodoInput(&popup);
        period->setGeometry(0, 0, 400, 120);
        QSignalSpy opened(period, &PeriodoInput::dateChooserOpen);
        QSignalSpy closed(period, &PeriodoInput::dateChooserClose);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        period->datafim()->ti()->setFocus();
        QTest::keyClick(period->datafim()->ti()->textDisplay(), Qt::Key_Down);
        QCOMPARE(period->datafim()->objPai(), &popup);
        QCOMPARE(period->datafim()->dc()->parentWidget(), &popup);
        period->datafim()->pblEscondeCalendario();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(closed.size(), 1);
    }
};

QTEST_MAIN(TestMonthYearPeriod)
#include "tst_monthyearperiod.moc"
