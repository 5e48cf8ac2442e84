#include "comum/language.h"
#include "controls/DateTimeInput.h"
#include "controls/TextInput.h"
#include "controls/TimeEntry.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/Fonts.h"
#include "skins/SkinnableNumericStepper.h"
#include "support/AppFixture.h"
#include "support/DeviceZone.h"
#include "support/LocalApp.h"
#include "support/Typing.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QtTest>

using controls::DateTimeInput;
using controls::TextInput;
using controls::TimeEntry;
using platform::Value;

namespace {

// The instant a date field shows as that day: its midnight in the profile's zone (UTC, with no profile).
qint64 dia(int ano, int mes, int d)
{
    return QDate(ano, mes, d).startOfDay(Qt::UTC).toSecsSinceEpoch();
}

// A time entry in a window, with another field to take the focus.
struct Tela
{
    QWidget window;
    TimeEntry *entry = new TimeEntry(&window);
    TextInput *other = new TextInput(&window);
    explicit Tela(bool is24Hour, bool seconds = false)
    {
        window.resize(300, 120);
        entry->setIs24Hour(is24Hour);
        entry->setShowSeconds(seconds);
        entry->move(10, 10);
        entry->resize(entry->sizeHint());
        other->setGeometry(10, 80, 200, 30);
    }
    bool show() { return testutil::showFocused(window, other); }
    QLineEdit *display(TextInput *field) const { return field->textDisplay(); }
    void touch(TextInput *field) { QTest::mouseClick(display(field), Qt::LeftButton); }
    void step(int direction)
    {
        QAbstractButton *button
            = direction > 0 ? entry->timeStepper()->incrementButton() : entry->timeStepper()->decrementButton();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
    }
    void type(TextInput *field, const QString &text)
    {
        field->setFocus();
        display(field)->selectAll();
        if (text.isEmpty())
            QTest::keyClick(display(field), Qt::Key_Backspace);
        else
            testutil::typeText(display(field), text);
    }
    void leave() { other->setFocus(); }
};

} // namespace

class TestTimeEntry : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testutil::LocalApp> m_local;

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }
    void init() { m_local = std::make_unique<testutil::LocalApp>("pt_BR", "UTC"); }
    void cleanup() { m_local.reset(); }

    void aNewEntry()
    {
        TimeEntry entry;
        QCOMPARE(entry.getHoraCompleta(), QString("00:00:00"));
        QCOMPARE(entry.am_pm(), QString("am"));
        QCOMPARE(entry.focusedField(), entry.hourText());
        QVERIFY(entry.amPMText()->isVisibleTo(&entry));
        QVERIFY(!entry.secondText()->isVisibleTo(&entry));
        QCOMPARE(entry.timeStepper()->skinClass(), QString("TimeEntryNumericStepper"));
    }

    // The stepper wraps at the ends of the range of the field it steps.
    void steppingWraps_data()
    {
        QTest::addColumn<bool>("is24Hour");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("24h: up from 23") << true << "hour" << 23 << 1 << 0 << "00";
        QTest::newRow("24h: down from 0") << true << "hour" << 0 << -1 << 23 << "23";
        QTest::newRow("24h: up from 9") << true << "hour" << 9 << 1 << 10 << "10";
        // The ends themselves are in range.
        QTest::newRow("24h: up from 22") << true << "hour" << 22 << 1 << 23 << "23";
        QTest::newRow("24h: down from 1") << true << "hour" << 1 << -1 << 0 << "00";
        QTest::newRow("12h: up from 11") << false << "hour" << 11 << 1 << 12 << "12";
        QTest::newRow("12h: down from 2") << false << "hour" << 2 << -1 << 1 << "01";
        QTest::newRow("minute: up from 58") << true << "minute" << 58 << 1 << 59 << "59";
        QTest::newRow("12h: up from 12") << false << "hour" << 12 << 1 << 1 << "01";
        QTest::newRow("12h: down from 1") << false << "hour" << 1 << -1 << 12 << "12";
        QTest::newRow("minute: up from 59") << true << "minute" << 59 << 1 << 0 << "00";
        QTest::newRow("minute: down from 0") << false << "minute" << 0 << -1 << 59 << "59";
        QTest::newRow("second: up from 59") << true << "second" << 59 << 1 << 0 << "00";
        QTest::newRow("second: down from 0") << true << "second" << 0 << -1 << 59 << "59";
    }

    void steppingWraps()
    {
        QFETCH(bool, is24Hour);
        QFETCH(QString, field);
        QFETCH(int, start);
        QFETCH(int, direction);
        QFETCH(int, value);
        QFETCH(QString, shown);
        Tela tela(is24Hour, true);
        QVERIFY(tela.show());
        const int hour = field == "hour" ? start : 5;
        tela.entry->setHourMinute(hour, field == "minute" ? start : 30, field == "second" ? start : 30);
        TextInput *text = field == "hour" ? tela.entry->hourText()
            : field == "minute"           ? tela.entry->minuteText()
                                          : tela.entry->secondText();
        tela.touch(text);
        QCOMPARE(tela.entry->focusedField(), text);
        tela.step(direction);
        const int got = field == "hour" ? tela.entry->hour()
            : field == "minute"         ? tela.entry->minute()
                                        : tela.entry->second();
        QCOMPARE(got, value);
        QCOMPARE(text->text(), shown);
        QCOMPARE(tela.entry->timeStepper()->value(), double(value));
        QVERIFY(text->textDisplay()->hasFocus());
        // Stepping back returns where it started.
        tela.step(-direction);
        QCOMPARE(text->text(), QString("%1").arg(start, 2, 10, QChar('0')));
    }

    // A typed number out of range is replaced at once.
    void typingOutOfRange_data()
    {
        QTest::addColumn<bool>("is24Hour");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("minute 75") << true << "minute"
                                   << "75"
                                   << "59";
        QTest::newRow("second 61") << false << "second"
                                   << "61"
                                   << "59";
        QTest::newRow("hour 30 in 24h") << true << "hour"
                                        << "30"
                                        << "23";
        QTest::newRow("hour 30 in 12h") << false << "hour"
                                        << "30"
                                        << "12";
        QTest::newRow("hour 11 in 12h") << false << "hour"
                                        << "11"
                                        << "11";
        QTest::newRow("no hour in 12h") << false << "hour"
                                        << ""
                                        << "12";
        QTest::newRow("no hour in 24h") << true << "hour"
                                        << ""
                                        << "";
    }

    void typingOutOfRange()
    {
        QFETCH(bool, is24Hour);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Tela tela(is24Hour, true);
        QVERIFY(tela.show());
        TextInput *text = field == "hour" ? tela.entry->hourText()
            : field == "minute"           ? tela.entry->minuteText()
                                          : tela.entry->secondText();
        tela.type(text, typed);
        QCOMPARE(text->text(), shown);
        QCOMPARE(text->errorString(), QString());
        QCOMPARE(tela.entry->timeStepper()->value(), double(shown.toInt()));
    }

    void leavingAField()
    {
        Tela tela(true);
        QVERIFY(tela.show());
        tela.type(tela.entry->minuteText(), "7");
        QCOMPARE(tela.entry->minute(), 0);
        tela.leave();
        QCOMPARE(tela.entry->minuteText()->text(), QString("07"));
        QCOMPARE(tela.entry->minute(), 7);

        tela.type(tela.entry->hourText(), "9");
        tela.leave();
        QCOMPARE(tela.entry->hour(), 9);
        QCOMPARE(tela.entry->hourText()->text(), QString("09"));
    }

    // The arrow keys move the stepper alone: the hour is taken from its field on leaving, so it stays; the minute is
    // taken from the stepper.
    void theArrowKeysMoveTheStepperOnly()
    {
        Tela tela(true);
        QVERIFY(tela.show());
        tela.entry->setHourMinute(8, 5);
        tela.touch(tela.entry->hourText());
        QTest::keyClick(tela.display(tela.entry->hourText()), Qt::Key_Up);
        QTest::keyClick(tela.display(tela.entry->hourText()), Qt::Key_Right);
        QCOMPARE(tela.entry->timeStepper()->value(), 10.0);
        QCOMPARE(tela.entry->hourText()->text(), QString("08"));
        tela.leave();
        QCOMPARE(tela.entry->hour(), 8);
        QCOMPARE(tela.entry->hourText()->text(), QString("08"));

        tela.touch(tela.entry->minuteText());
        QTest::keyClick(tela.display(tela.entry->minuteText()), Qt::Key_Down);
        QTest::keyClick(tela.display(tela.entry->minuteText()), Qt::Key_Left);
        QCOMPARE(tela.entry->timeStepper()->value(), 3.0);
        QCOMPARE(tela.entry->minuteText()->text(), QString("05"));
        tela.leave();
        QCOMPARE(tela.entry->minute(), 3);

        // Down from 0 wraps to the highest hour.
        tela.entry->setHourMinute(0, 0);
        tela.touch(tela.entry->hourText());
        QTest::keyClick(tela.display(tela.entry->hourText()), Qt::Key_Down);
        QCOMPARE(tela.entry->timeStepper()->value(), 23.0);
    }

    void amAndPm()
    {
        Tela tela(false);
        QVERIFY(tela.show());
        tela.touch(tela.entry->amPMText());
        QCOMPARE(tela.entry->timeStepper()->minimum(), -99.0);
        QTest::keyClick(tela.display(tela.entry->amPMText()), Qt::Key_Down);
        QCOMPARE(tela.entry->am_pm(), QString("pm"));
        QCOMPARE(tela.entry->amPMText()->text(), QString("pm"));
        testutil::typeText(tela.display(tela.entry->amPMText()), "x");
        QCOMPARE(tela.entry->amPMText()->text(), QString("pm"));
        tela.step(1);
        QCOMPARE(tela.entry->am_pm(), QString("am"));
        tela.step(-1);
        QCOMPARE(tela.entry->am_pm(), QString("pm"));
        // The wide limits stay once the am/pm field was touched.
        tela.touch(tela.entry->minuteText());
        QCOMPARE(tela.entry->timeStepper()->maximum(), 99.0);
        tela.entry->setEditable(false);
        tela.touch(tela.entry->amPMText());
        QTest::keyClick(tela.display(tela.entry->amPMText()), Qt::Key_Up);
        QCOMPARE(tela.entry->am_pm(), QString("pm"));
        QVERIFY(!tela.entry->timeStepper()->isEnabled());
    }

    void theSetters()
    {
        TimeEntry entry;
        entry.setHourMinuteString("9", "5");
        QCOMPARE(entry.getHoraCompleta(), QString("09:05:00"));
        QCOMPARE(entry.getHourMinute(), QString("09:05"));
        QCOMPARE(entry.hour(), 9);
        QCOMPARE(entry.defaultHour, std::optional<int>(9));
        QVERIFY(testutil::sameData(entry.timeValue(), testutil::json(R"({"hour":9,"minute":5,"second":0})")));
        QCOMPARE(entry.getHoraCompleta("-"), QString("09-05-00"));

        // An hour above 12 shows as its remainder in 12-hour mode.
        entry.setHour(13);
        QCOMPARE(entry.hourText()->text(), QString("01"));

        // A server timestamp in the profile's zone: 22:13:20 UTC is 19:13:20 three hours west.
        m_local->app().aUserLogged = testutil::json(R"({"timezone":-10800})");
        entry.setIs24Hour(true);
        entry.setFromValue(1700000000);
        QCOMPARE(entry.getHoraCompleta(), QString("19:13:20"));

        entry.hourText()->setText("07");
        entry.updateVariables();
        QCOMPARE(entry.hour(), 7);
        entry.limpar();
        QCOMPARE(entry.getHoraCompleta(), QString("00:00:00"));
        QCOMPARE(entry.hour(), 0);
        QCOMPARE(entry.defaultHour, std::optional<int>(0));
    }

    // The stepper's buttons stick out at the right of the row, which covers the rest of it.
    void theStepperSitsUnderTheRowsEnd_data()
    {
        QTest::addColumn<bool>("is24Hour");
        QTest::addColumn<double>("covered");
        QTest::newRow("12h") << false << 0.74;
        QTest::newRow("24h") << true << 0.82;
    }

    void theStepperSitsUnderTheRowsEnd()
    {
        QFETCH(bool, is24Hour);
        QFETCH(double, covered);
        Tela tela(is24Hour);
        QVERIFY(tela.show());
        const QWidget *box = tela.entry->timeBox();
        const skins::SkinnableNumericStepper *stepper = tela.entry->timeStepper();
        QCOMPARE(stepper->x(), qRound(box->width() - covered * stepper->width()));
        const QRect buttons = stepper->incrementButton()->geometry().translated(stepper->pos());
        QVERIFY(buttons.left() >= box->geometry().right());
        QVERIFY(tela.entry->rect().contains(buttons));
        QVERIFY(stepper->height() >= 21);
    }

    void thePairsValue_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("no end date") << dia(2024, 5, 10) << qint64(0) << "2024-05-10 08:30;"
                                     << "2024/05/10 00:00:00.000";
        QTest::newRow("both") << dia(2024, 5, 10) << dia(2024, 5, 12) << "2024-05-10 08:30;2024-05-12 18:05"
                              << "2024/05/10 00:00:00.0002024/05/12 00:00:00.000";
        QTest::newRow("no dates") << qint64(0) << qint64(0) << ";"
                                  << "";
    }

    void thePairsValue()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QString, value);
        QFETCH(QString, text);
        DateTimeInput pair;
        pair.setValue(start, "8", "30", end, "18", "5");
        QCOMPARE(pair.getValue(), value);
        QCOMPARE(pair.text(), text);
        QCOMPARE(pair.property("text").toString(), text);
    }

    // Days given as text keep their dates in every device zone: the fields show them in the profile's zone.
    void thePairsTextDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<Value>("items");
        QTest::addColumn<QString>("value");
        const Value dois = Value::list({"2024-03-05 10:30", "2024-03-06 11:00"});
        const Value quatro = Value::list({"2024/03/05", "10:30", "2024/03/06", "11:00"});
        for (const char *zone : {"Asia/Tokyo", "Europe/Berlin", "America/Sao_Paulo"}) {
            QTest::addRow("%s, two texts", zone) << QByteArray(zone) << dois << "2024-03-05 10:30;2024-03-06 11:00";
            QTest::addRow("%s, four items", zone) << QByteArray(zone) << quatro << "2024-03-05 10:30;2024-03-06 11:00";
        }
    }
    void thePairsTextDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(Value, items);
        QFETCH(QString, value);
        const testutil::DeviceZone device(zone);
        DateTimeInput pair;
        pair.setValue(items);
        QCOMPARE(pair.getValue(), value);
    }

    void thePairsOtherSetters()
    {
        DateTimeInput pair;
        pair.setValue(0, "00:00", dia(2024, 6, 1), "23:59");
        QCOMPARE(pair.getValue(), QString(";2024-06-01 23:59"));
        pair.setValue(Value::list({"2024-05-10 08:30", "2024-05-11 09:45"}));
        QCOMPARE(pair.getValue(), QString("2024-05-10 08:30;2024-05-11 09:45"));
        pair.setValue(Value::list({dia(2024, 1, 2), "07:15", "0000-00-00", "10:00"}));
        QCOMPARE(pair.getValue(), QString("2024-01-02 07:15;"));
        pair.setValue(Value::list({"x"}));
        QCOMPARE(pair.getValue(), QString("2024-01-02 07:15;"));
    }

    void thePairsStatesAndFlags_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("hideEnd");
        QTest::addColumn<bool>("hideTimes");
        QTest::addColumn<QString>("shown"); // start time, caption, end date, end time
        QTest::newRow("base") << "" << false << false << "1111";
        QTest::newRow("start's time") << "exibirHoraDataInicio" << false << false << "1110";
        QTest::newRow("end's time") << "exibirHoraDataFinal" << false << false << "0111";
        QTest::newRow("both times") << "exibirHoraDataAmbos" << false << false << "1111";
        QTest::newRow("no times") << "exibirHoraDataAmbos" << false << true << "0110";
        QTest::newRow("no end") << "exibirHoraDataAmbos" << true << false << "1000";
    }

    void thePairsStatesAndFlags()
    {
        QFETCH(QString, state);
        QFETCH(bool, hideEnd);
        QFETCH(bool, hideTimes);
        QFETCH(QString, shown);
        DateTimeInput pair;
        pair.setCurrentState(state);
        pair.setOcultarPeriodoFinal(hideEnd);
        pair.setOcultarHoraAmbos(hideTimes);
        QString got;
        for (const QWidget *part :
             {static_cast<const QWidget *>(pair.teHoraInicio()), static_cast<const QWidget *>(pair.caption()),
              static_cast<const QWidget *>(pair.datafim()), static_cast<const QWidget *>(pair.teHoraFinal())})
            got += part->isVisibleTo(&pair) ? '1' : '0';
        QCOMPARE(got, shown);
        QVERIFY(pair.dataini()->isVisibleTo(&pair));
        QCOMPARE(pair.caption()->text(), QString("até"));
    }

    void thePairsEditingAndOverlays()
    {
        QWidget form;
        QWidget glass;
        auto *pair = new DateTimeInput(&form);
        pair->setPermiteEdicao(false);
        QVERIFY(!pair->dataini()->editable() && !pair->datafim()->editable());
        QVERIFY(!pair->teHoraInicio()->editable() && !pair->teHoraFinal()->editable());
        // The date inputs lay their overlays past the pair: on the form, or on the glass an owner gives.
        pair->dataini()->pblEscondeCalendario();
        QCOMPARE(pair->dataini()->objPai(), &form);
        pair->setObjPai(&glass);
        pair->datafim()->pblEscondeCalendario();
        QCOMPARE(pair->datafim()->objPai(), &glass);
        QSignalSpy opened(pair, &DateTimeInput::dateChooserOpen);
        form.resize(600, 400);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        pair->setPermiteEdicao(true);
        pair->dataini()->ti()->setFocus();
        QTest::keyClick(pair->dataini()->ti()->textDisplay(), Qt::Key_Up);
        QCOMPARE(opened.size(), 1);
    }
};

QTEST_MAIN(TestTimeEntry)
#include "tst_timeentry.moc"
