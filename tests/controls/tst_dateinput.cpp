#include "comum/language.h"
#include "controls/DateInput.h"
#include "controls/FormItemContainer.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/View.h"
#include "support/LocalApp.h"
#include "support/Typing.h"
#include "support/ValueTestUtils.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using controls::DateInput;
using platform::Value;

namespace {

// The device's clock: 02:00 UTC on 20 May 2024, 11:00 in Tokyo; the server runs an hour ahead.
const qint64 Relogio = QDateTime(QDate(2024, 5, 20), QTime(2, 0), Qt::UTC).toMSecsSinceEpoch();

qint64 meiaNoite(int ano, int mes, int dia)
{
    return QDate(ano, mes, dia).startOfDay().toSecsSinceEpoch();
}

// A date input in a window with another field to take the focus.
struct Tela
{
    QWidget window;
    DateInput *input = new DateInput(&window);
    controls::TextInput *other = new controls::TextInput(&window);
    Tela()
    {
        window.resize(400, 420);
        input->setGeometry(10, 10, 300, 40);
        other->setGeometry(10, 370, 200, 30);
    }
    bool show() { return testutil::showFocused(window, field()); }
    QLineEdit *field() const { return input->ti()->textDisplay(); }
    QString text() const { return input->ti()->text(); }
    void key(int key) { QTest::keyClick(field(), Qt::Key(key)); }
    void key(char c) { QTest::keyClick(field(), c); }
};

} // namespace

class TestDateInput : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testutil::LocalApp> m_local;

    void idioma(const QString &codigo) { m_local->app().idioma = codigo; }

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    // The device in Tokyo, the profile three hours west of UTC.
    void init()
    {
        m_local = std::make_unique<testutil::LocalApp>("pt_BR", "Asia/Tokyo", Relogio);
        m_local->app().aUserLogged = testutil::json(R"({"timezone":-10800,"sincronia":3600000})");
    }
    void cleanup() { m_local.reset(); }

    void readingTheTypedDate_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("day"); // null: no date (0)
        QTest::addColumn<QString>("asTyped");
        const auto row = [](const char *name, const char *idioma, const char *typed, QDate day, const char *asTyped) {
            QTest::newRow(name) << idioma << typed << day << asTyped;
        };
        row("day first in pt_BR", "pt_BR", "05/10/2024", QDate(2024, 10, 5), "2024/10/05 00:00:00.000");
        row("day first in es_MX", "es_MX", "05/10/2024", QDate(2024, 10, 5), "2024/10/05 00:00:00.000");
        row("month first in en_US", "en_US", "05/10/2024", QDate(2024, 5, 10), "2024/05/10 00:00:00.000");
        row("the 31st of February rolls over", "pt_BR", "31/02/2024", QDate(2024, 3, 2), "2024/02/31 00:00:00.000");
        row("month 13 rolls over", "pt_BR", "15/13/2024", QDate(2025, 1, 15), "2024/13/15 00:00:00.000");
        row("day 0 rolls back", "pt_BR", "0/1/2024", QDate(2023, 12, 31), "2024/1/0 00:00:00.000");
        row("single digits", "pt_BR", "1/5/2024", QDate(2024, 5, 1), "2024/5/1 00:00:00.000");
        row("after 2038", "pt_BR", "19/01/2040", QDate(2040, 1, 19), "2040/01/19 00:00:00.000");
        row("no year", "pt_BR", "10/05", QDate(), "/05/10 00:00:00.000");
        row("an empty year", "pt_BR", "10/05/", QDate(), "/05/10 00:00:00.000");
        row("year 0", "pt_BR", "10/05/0", QDate(), "0/05/10 00:00:00.000");
        row("a year past any calendar", "pt_BR", "1/1/99999999999999999999", QDate(),
            "99999999999999999999/1/1 00:00:00.000");
        row("one part", "pt_BR", "2024", QDate(), "");
        row("empty", "pt_BR", "", QDate(), "");
    }

    void readingTheTypedDate()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, typed);
        QFETCH(QDate, day);
        QFETCH(QString, asTyped);
        this->idioma(idioma);
        DateInput input;
        input.setValueString(typed);
        const qint64 expected = day.isValid() ? day.startOfDay().toSecsSinceEpoch() : 0;
        QCOMPARE(input.getValue(), expected);
        QCOMPARE(input.date(), expected);
        QCOMPARE(input.getValueDateTimeString(), asTyped);
        QCOMPARE(input.textValido(), typed);
        // The reading of the typed day is a day of the device's zone, whatever the profile's.
        QCOMPARE(input.getValueString(), day.isValid() ? day.toString("yyyy-MM-dd") : "");
        QCOMPARE(input.getDia(), day.isValid() ? day.toString("dd") : "");
        QCOMPARE(input.getMes(), day.isValid() ? day.toString("MM") : "");
        QCOMPARE(input.getAno(), day.isValid() ? day.toString("yyyy") : "");
    }

    void theOtherStringForms()
    {
        DateInput input;
        input.setValueString("1/5/2024");
        QCOMPARE(input.getValueDateTimeString("-", false), QString("2024-5-1"));
    }

    void pastingKeepsDigitsAndSlashes()
    {
        Tela tela;
        QVERIFY(tela.show());
        QApplication::clipboard()->setText("ab12/0x5/2024");
        tela.field()->paste();
        QCOMPARE(tela.text(), QString("12/05/2024"));
    }

    void showingAYearMonthDayValue_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dashes, time cut") << "pt_BR" << Value("2024-05-10 13:45:00") << "-"
                                          << "10/05/2024";
        QTest::newRow("dashes in en_US") << "en_US" << Value("2024-05-10 13:45:00") << "-"
                                         << "05/10/2024";
        QTest::newRow("as written") << "pt_BR" << Value("2024/5/1") << "/"
                                    << "1/5/2024";
        QTest::newRow("a leading blank stays") << "pt_BR" << Value(" 2024/05/10") << "/"
                                               << "10/05/ 2024";
        QTest::newRow("two parts") << "pt_BR" << Value("10/05") << "/"
                                   << "";
        QTest::newRow("four parts") << "pt_BR" << Value("2024/05/10/1") << "/"
                                    << "";
        QTest::newRow("null") << "pt_BR" << Value::null() << "/"
                              << "";
    }

    void showingAYearMonthDayValue()
    {
        QFETCH(QString, idioma);
        QFETCH(Value, value);
        QFETCH(QString, separator);
        QFETCH(QString, shown);
        this->idioma(idioma);
        DateInput input;
        input.setValueString("01/01/2000");
        input.setValueDateTimeString(value, separator);
        QCOMPARE(input.ti()->text(), shown);
    }

    // A server timestamp shows as the day it is in the profile's zone: 02:00 UTC on 5 October is still the 4th there,
    // though already the 5th on the device.
    void setValueShowsTheProfilesDay()
    {
        DateInput input;
        input.setValue(QDateTime(QDate(2024, 10, 5), QTime(2, 0), Qt::UTC).toSecsSinceEpoch());
        QCOMPARE(input.ti()->text(), QString("04/10/2024"));
        idioma("en_US");
        input.setValue(QDateTime(QDate(2024, 10, 5), QTime(12, 0), Qt::UTC).toSecsSinceEpoch());
        QCOMPARE(input.ti()->text(), QString("10/05/2024"));
        input.setValue(0);
        QCOMPARE(input.ti()->text(), QString(""));
    }

    // Today is the server clock's day on the device: the 20th in Tokyo (the 19th in the profile's zone).
    void todayAndEmptyKeys()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.key(Qt::Key_H);
        QCOMPARE(tela.text(), QString("20/05/2024"));
        tela.key(Qt::Key_L);
        QCOMPARE(tela.text(), QString(""));
        tela.key(Qt::Key_T);
        QCOMPARE(tela.text(), QString("20/05/2024"));
        QCOMPARE(tela.input->getValue(), meiaNoite(2024, 5, 20));
    }

    // "+" and Page Up open the count field at 1, "-" and Page Down at -1, the field's date written out first; in
    // the count field the same keys count, and Enter moves the date by days or months.
    void theCountField_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<QList<int>>("keys"); // then pressed in the count field
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("moved");
        QTest::newRow("plus") << int('+') << QList<int>({'+', '+'}) << "1"
                              << "+" << 3 << "04/05/2024";
        QTest::newRow("minus") << int('-') << QList<int>({'-'}) << "-1"
                               << "-" << -2 << "29/04/2024";
        QTest::newRow("page up") << int(Qt::Key_PageUp) << QList<int>() << "1"
                                 << "PU" << 1 << "01/06/2024";
        QTest::newRow("page down") << int(Qt::Key_PageDown) << QList<int>({Qt::Key_PageUp, Qt::Key_PageDown}) << "-1"
                                   << "PD" << -1 << "01/04/2024";
    }

    void theCountField()
    {
        QFETCH(int, opening);
        QFETCH(QList<int>, keys);
        QFETCH(QString, opened);
        QFETCH(QString, mode);
        QFETCH(int, count);
        QFETCH(QString, moved);
        Tela tela;
        QVERIFY(tela.show());
        QApplication::clipboard()->setText("1/5/2024");
        tela.field()->paste();
        // The sign typed over a selection leaves the date it counts from.
        tela.field()->selectAll();
        if (opening == '+' || opening == '-')
            tela.key(char(opening));
        else
            tela.key(opening);
        QCOMPARE(tela.text(), QString("01/05/2024"));
        QVERIFY(tela.input->contadorAberto());
        QCOMPARE(tela.input->tiAdd()->parentWidget(), &tela.window);
        QCOMPARE(tela.input->tiAdd()->pos(), QPoint(10 + 35, 10 + 22));
        QCOMPARE(tela.input->tiAdd()->text(), opened);
        QCOMPARE(tela.input->countMode(), mode);
        QVERIFY(tela.input->tiAdd()->textDisplay()->hasFocus());
        for (int key : keys) {
            if (key == '+' || key == '-')
                QTest::keyClick(tela.input->tiAdd()->textDisplay(), char(key));
            else
                QTest::keyClick(tela.input->tiAdd()->textDisplay(), Qt::Key(key));
        }
        QCOMPARE(tela.input->count(), count);
        QCOMPARE(tela.input->tiAdd()->text(), QString::number(count));
        QCOMPARE(tela.input->baseDate(), meiaNoite(2024, 5, 1));
        QCOMPARE(tela.text(), QString("01/05/2024")); // counting alone moves nothing
        QTest::keyClick(tela.input->tiAdd()->textDisplay(), Qt::Key_Return);
        QCOMPARE(tela.text(), moved);
        QVERIFY(!tela.input->contadorAberto());
        QVERIFY(tela.field()->hasFocus());
    }

    // A typed count replaces the count; an empty field leaves it.
    void typingACount()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.key('+');
        testutil::typeText(tela.input->tiAdd()->textDisplay(), "12");
        QCOMPARE(tela.input->count(), 12);
        tela.input->tiAdd()->textDisplay()->selectAll();
        QTest::keyClick(tela.input->tiAdd()->textDisplay(), Qt::Key_Backspace);
        QCOMPARE(tela.input->count(), 12);
        // The count field's base is today when the field holds no date.
        QCOMPARE(tela.input->baseDate(), meiaNoite(2024, 5, 20));
    }

    void theShortcutsActOnlyWhileEditable()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.input->setValueString("01/05/2024");
        QCOMPARE(tela.input->ti()->getStyle("styleName").toString(), QString(""));
        tela.input->setEditable(false);
        QVERIFY(!tela.input->ti()->editable());
        QCOMPARE(tela.input->ti()->getStyle("styleName").toString(), QString("TextInputNotEditable"));
        QSignalSpy opened(tela.input, &DateInput::dateChooserOpen);
        for (int key : {int(Qt::Key_H), int(Qt::Key_T), int(Qt::Key_L), int(Qt::Key_PageUp), int(Qt::Key_Up)})
            tela.key(key);
        tela.key('+');
        QCOMPARE(tela.text(), QString("01/05/2024"));
        QVERIFY(!tela.input->contadorAberto());
        QCOMPARE(opened.size(), 0);
        tela.input->setEditable(true);
        tela.input->setEnabled(false);
        QCOMPARE(tela.input->ti()->getStyle("styleName").toString(), QString("TextInputNotEditable"));
    }

    // Up opens the chooser at its own last choice; each change writes its day, Enter writes and closes, Escape closes.
    void theDateChooser()
    {
        Tela tela;
        QVERIFY(tela.show());
        QSignalSpy opened(tela.input, &DateInput::dateChooserOpen);
        QSignalSpy closed(tela.input, &DateInput::dateChooserClose);
        QCalendarWidget *dc = tela.input->dc();
        QCOMPARE(dc->selectedDate(), QDate(2024, 5, 20)); // the device's date at first
        tela.key(Qt::Key_Down);
        QVERIFY(tela.input->calendarioAberto());
        QCOMPARE(dc->parentWidget(), &tela.window);
        QCOMPARE(dc->x(), (400 - dc->width()) / 2);
        QVERIFY(dc->geometry().bottom() < 420);
        QCOMPARE(opened.size(), 1);
        QVERIFY(dc->isAncestorOf(QApplication::focusWidget()) || dc->hasFocus());
        QCOMPARE(tela.text(), QString(""));

        dc->setSelectedDate(QDate(2024, 6, 15));
        QCOMPARE(tela.text(), QString("15/06/2024"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!tela.input->calendarioAberto());
        QCOMPARE(dc->parentWidget(), tela.input);
        QCOMPARE(closed.size(), 1);
        QVERIFY(tela.field()->hasFocus());

        tela.input->setValueString("01/01/2020");
        tela.key(Qt::Key_Up);
        QCOMPARE(dc->selectedDate(), QDate(2024, 6, 15));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!tela.input->calendarioAberto());
        QCOMPARE(tela.text(), QString("01/01/2020"));
        QCOMPARE(closed.size(), 2);
        QVERIFY(tela.field()->hasFocus());

        // A tap on a day writes it with the device's day and closes.
        tela.key(Qt::Key_Up);
        emit dc->clicked(QDate(2024, 7, 1));
        QCOMPARE(tela.text(), QString("15/06/2024"));
        QVERIFY(!tela.input->calendarioAberto());
    }

    // Closing tells of the chooser only when it was open.
    void dateChooserCloseOnlyWhenItWasOpen()
    {
        Tela tela;
        QVERIFY(tela.show());
        QSignalSpy closed(tela.input, &DateInput::dateChooserClose);
        tela.input->pblEscondeCalendario();
        tela.key('+');
        QVERIFY(tela.input->contadorAberto());
        tela.input->pblEscondeCalendario();
        QVERIFY(!tela.input->contadorAberto());
        QCOMPARE(closed.size(), 0);
        tela.key(Qt::Key_Up);
        tela.field()->setFocus();
        QVERIFY(!tela.input->calendarioAberto());
        QCOMPARE(closed.size(), 1);
    }

    // Focus leaving an overlay closes both 150 ms later, and the focus stays where it went.
    void theOverlaysCloseAfterTheFocusLeaves_data()
    {
        QTest::addColumn<int>("opening");
        QTest::newRow("date chooser") << int(Qt::Key_Up);
        QTest::newRow("count field") << int(Qt::Key_PageUp);
    }

    void theOverlaysCloseAfterTheFocusLeaves()
    {
        QFETCH(int, opening);
        Tela tela;
        QVERIFY(tela.show());
        tela.key(opening);
        const auto open = [&tela] {
            return tela.input->calendarioAberto() || tela.input->contadorAberto();
        };
        QVERIFY(open());
        QElapsedTimer elapsed;
        elapsed.start();
        tela.other->setFocus();
        QVERIFY(open());
        // Shortly after the focus left, not at once and not seconds later (with room for a loaded machine).
        QTRY_VERIFY_WITH_TIMEOUT(!open(), 1000);
        QVERIFY(elapsed.elapsed() >= 140);
        QVERIFY(tela.other->textDisplay()->hasFocus());
    }

    // A request to focus the control, made on it or through a plain widget pointer, leaves the focus alone.
    void focusRequestsAreIgnored()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.other->setFocus();
        QVERIFY(tela.other->textDisplay()->hasFocus());
        tela.input->setFocus();
        static_cast<QWidget *>(tela.input)->setFocus(Qt::OtherFocusReason);
        QVERIFY(tela.other->textDisplay()->hasFocus());
    }

    // An overlay open when the control goes goes with it; one its overlay parent took down with it is made again.
    void theOverlaysLiveAsLongAsTheControl()
    {
        QWidget window;
        window.resize(400, 400);
        auto *glass = new QWidget(&window);
        glass->setGeometry(window.rect());
        auto *input = new DateInput(&window);
        input->setGeometry(10, 10, 300, 40);
        input->setObjPai(glass);
        QVERIFY(testutil::showFocused(window, input->ti()->textDisplay()));
        QTest::keyClick(input->ti()->textDisplay(), Qt::Key_Down);
        QPointer<QCalendarWidget> chooser = input->dc();
        QCOMPARE(chooser->parentWidget(), glass);
        delete input;
        QVERIFY(chooser.isNull());

        auto *other = new DateInput(&window);
        other->setObjPai(glass);
        other->ti()->setFocus();
        QTest::keyClick(other->ti()->textDisplay(), Qt::Key_Up);
        QVERIFY(other->calendarioAberto());
        delete glass;
        QVERIFY(!other->calendarioAberto());
        other->setObjPai(&window);
        other->ti()->setFocus();
        QTest::keyClick(other->ti()->textDisplay(), Qt::Key_Up);
        QVERIFY(other->calendarioAberto());
        QCOMPARE(other->dc()->parentWidget(), &window);
    }

    // The overlays go to the owner past form rows, to the one set, or to the window when the owner is a view.
    void theOverlayParent()
    {
        QWidget group;
        auto *row = new controls::FormItem;
        auto *input = new DateInput;
        row->addElement(input);
        auto *container = new controls::FormItemContainer({row, new QWidget, new QWidget});
        auto *column = new QVBoxLayout(&group);
        column->addWidget(container);
        input->pblEscondeCalendario();
        QCOMPARE(input->objPai(), &group);

        QWidget glass;
        DateInput set;
        set.setObjPai(&glass);
        set.pblEscondeCalendario();
        QCOMPARE(set.objPai(), &glass);

        QWidget window;
        auto *view = new platform::View(&window);
        auto *inView = new DateInput(view);
        inView->pblEscondeCalendario();
        QCOMPARE(inView->objPai(), &window);
    }
};

QTEST_MAIN(TestDateInput)
#include "tst_dateinput.moc"
