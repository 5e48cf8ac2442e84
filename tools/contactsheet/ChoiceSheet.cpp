#include "ChoiceSheet.h"

#include "ContactSheet.h"
#include "Staging.h"
#include "comum/telefone/CallNumber.h"
#include "comum/telefone/Component.h"
#include "controls/CheckBoxList.h"
#include "controls/DateInput.h"
#include "controls/DateTimeInput.h"
#include "controls/MonthYearInput.h"
#include "controls/PeriodoInput.h"
#include "controls/RadioButtonGroupBox.h"
#include "controls/StarList.h"
#include "controls/TextInput.h"
#include "controls/TimeEntry.h"
#include "korvana/KorvanaMobile.h"
#include "skins/CheckBox3States.h"
#include "skins/Skin.h"
#include "skins/SkinnableButton.h"
#include "skins/SkinnableCheckBox.h"
#include "skins/SkinnableNumericStepper.h"
#include "skins/SkinnableRadioButton.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using platform::Value;

namespace contactsheet {

namespace {

const QStringList kStates{"up", "over", "down", "disabled"};

Value records(const QStringList &labels)
{
    Value list = Value::list();
    for (int i = 0; i < labels.size(); ++i)
        list.append(Value::record({{"label", labels.at(i)}, {"data", i + 1}}));
    return list;
}

// One check box or radio look in a state: a host of that look, its look put in the state.
QImage toggle(bool radio, const QString &look, const QString &state, int answer = 0)
{
    std::unique_ptr<skins::SkinnableCheckBox> host(radio ? new skins::SkinnableRadioButton
                                                         : new skins::SkinnableCheckBox);
    host->setLabel(QString::fromUtf8("Concluído"));
    host->setSkinClass(look);
    host->resize(120, 26);
    if (auto *three = qobject_cast<skins::CheckBox3States *>(host->skin()))
        three->setSelectedValue(answer);
    host->show();
    QImage image = shot(*host);
    host->skin()->setCurrentState(state);
    return host->grab().toImage();
}

void toggles(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Check boxes and radio buttons (checkboxSkin, CheckBox3States, TDrsRadioButton)"));
    for (const char *suffix : {"", "AndSelected"}) {
        QList<ContactSheet::View> views;
        for (const QString &state : kStates)
            views.append({toggle(false, QStringLiteral("checkboxSkin"), state + QLatin1String(suffix)), kView});
        sheet.addCell(
            QStringLiteral("checkboxSkin: up, over, down, disabled%1").arg(QLatin1String(*suffix ? ", selected" : "")),
            views);
    }
    for (int answer : {0, 1, 2}) {
        QList<ContactSheet::View> views;
        for (const QString &state : kStates)
            views.append({toggle(false, QStringLiteral("CheckBox3States"), state, answer), kView});
        static const char *const names[] = {"0, no answer", "1, yes", "2, no"};
        sheet.addCell(
            QStringLiteral("CheckBox3States answering %1: up, over, down, disabled").arg(QLatin1String(names[answer])),
            views);
    }
    for (const char *suffix : {"", "AndSelected"}) {
        QList<ContactSheet::View> views;
        for (const QString &state : kStates)
            views.append({toggle(true, QStringLiteral("TDrsRadioButton"), state + QLatin1String(suffix)), kView});
        sheet.addCell(QStringLiteral("TDrsRadioButton: up, over, down, disabled%1")
                          .arg(QLatin1String(*suffix ? ", selected" : "")),
                      views);
    }
}

void steppers(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Numeric steppers (TimeEntryNumericStepper and its buttons)"));
    const auto stepper = [](bool enabled) {
        skins::SkinnableNumericStepper host;
        host.setSkinClass(QStringLiteral("TimeEntryNumericStepper"));
        host.setMaximum(99);
        host.setValue(42);
        host.resize(90, 26);
        host.setEnabled(enabled);
        return shot(host);
    };
    sheet.addCell(QStringLiteral("normal, disabled"), {{stepper(true), kView}, {stepper(false), kView}});
    for (const char *look : {"NumericStepperIncrementButton", "NumericStepperDecrementButton"}) {
        QList<ContactSheet::View> views;
        for (const QString &state : kStates) {
            skins::SkinnableButton button;
            button.setSkinClass(QString::fromLatin1(look));
            button.resize(24, 20);
            shot(button);
            button.skin()->setCurrentState(state);
            views.append({button.grab().toImage(), kView});
        }
        sheet.addCell(QStringLiteral("%1: up, over, down, disabled").arg(QLatin1String(look)), views);
    }
}

void choiceLists(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("CheckBoxList, RadioButtonGroupBox, StarList"));
    const Value choices = records({"Telefone", "E-mail", "Chat", "Visita"});
    const auto list = [&](bool browse) {
        controls::CheckBoxList list;
        list.resize(180, 130);
        list.setDataProvider(choices);
        list.setValues(QStringLiteral("1;3"));
        if (browse) {
            list.setBrowser(true);
            list.setValues(QStringLiteral("1;3"));
        }
        return shot(list);
    };
    sheet.addCell(QStringLiteral("CheckBoxList editing, two ticked; browsing, the chosen labels"),
                  {{list(false), kView}, {list(true), kView}});

    const auto radios = [&](bool horizontal, bool editable) {
        controls::RadioButtonGroupBox group;
        group.resize(horizontal ? 330 : 150, horizontal ? 34 : 110);
        group.setDataProvider(records({"Baixa", "Normal", "Alta"}));
        if (horizontal)
            group.setHorizontalLayout();
        group.setSelectedValue(2);
        group.setEditable(editable);
        return shot(group);
    };
    sheet.addCell(QStringLiteral("RadioButtonGroupBox: a column, a row, read-only"),
                  {{radios(false, true), kView}, {radios(true, true), kView}, {radios(false, false), kView}});

    const auto stars = [](int rating, bool enabled) {
        controls::StarList list;
        list.resize(130, 34);
        list.setValue(rating);
        list.setEnabled(enabled);
        return shot(list);
    };
    sheet.addCell(
        QStringLiteral("StarList: none, 3, 5, 3 disabled"),
        {{stars(0, true), kView}, {stars(3, true), kView}, {stars(5, true), kView}, {stars(3, false), kView}});
}

void sendKey(QWidget *target, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void dates(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("DateInput, TimeEntry, DateTimeInput, MonthYearInput, PeriodoInput"));
    const QRect row(10, 10, 200, 40);
    const auto date = [&](const std::function<void(controls::DateInput &)> &setUp,
                          const std::function<void(controls::DateInput &)> &after = {}, QSize room = {220, 60}) {
        return staged(
            room, row,
            [&](QWidget *window) {
                auto *input = new controls::DateInput(window);
                setUp(*input);
                return input;
            },
            [&](QWidget *widget) {
                if (after)
                    after(*static_cast<controls::DateInput *>(widget));
            });
    };
    sheet.addCell(QStringLiteral("DateInput: typed, read-only, empty"),
                  {{date([](controls::DateInput &d) { d.setValueString(QStringLiteral("05/10/2024")); }), kView},
                   {date([](controls::DateInput &d) {
                        d.setValueString(QStringLiteral("05/10/2024"));
                        d.setEditable(false);
                    }),
                    kView},
                   {date([](controls::DateInput &) {}), kView}});
    sheet.addCell(QStringLiteral("the date chooser opened by the Down key; the count field opened by \"+\""),
                  {{date([](controls::DateInput &d) { d.setValueString(QStringLiteral("05/10/2024")); },
                         [](controls::DateInput &d) {
                             d.ti()->textDisplay()->setFocus();
                             d.dc()->setSelectedDate(QDate(2024, 10, 5));
                             sendKey(d.ti()->textDisplay(), Qt::Key_Down);
                         },
                         {300, 280}),
                    kView},
                   {date([](controls::DateInput &d) { d.setValueString(QStringLiteral("05/10/2024")); },
                         [](controls::DateInput &d) {
                             d.ti()->textDisplay()->setFocus();
                             sendKey(d.ti()->textDisplay(), Qt::Key_Plus, QStringLiteral("+"));
                             sendKey(d.tiAdd()->textDisplay(), Qt::Key_Plus, QStringLiteral("+"));
                         },
                         {220, 80}),
                    kView}});

    const auto time = [](bool is24Hour, bool seconds) {
        controls::TimeEntry entry;
        entry.setIs24Hour(is24Hour);
        entry.setShowSeconds(seconds);
        entry.setHourMinute(9, 5, 30);
        entry.resize(entry.sizeHint());
        return shot(entry);
    };
    sheet.addCell(QStringLiteral("TimeEntry: 12 hours, 24 hours, 24 hours with seconds"),
                  {{time(false, false), kView}, {time(true, false), kView}, {time(true, true), kView}});

    controls::DateTimeInput pair;
    pair.resize(520, 40);
    pair.setValue(QDate(2024, 5, 10).startOfDay().toSecsSinceEpoch(), QStringLiteral("08"), QStringLiteral("30"),
                  QDate(2024, 5, 12).startOfDay().toSecsSinceEpoch(), QStringLiteral("18"), QStringLiteral("00"));
    sheet.addCell(QStringLiteral("DateTimeInput: start and end with their times"), {{shot(pair), kView}});

    const auto month = [](const QString &value) {
        controls::MonthYearInput input;
        input.resize(input.sizeHint());
        input.setValue(value);
        return shot(input);
    };
    sheet.addCell(QStringLiteral("MonthYearInput: 05/2024, empty"),
                  {{month(QStringLiteral("5/24")), kView}, {month(QString()), kView}});

    const auto period = [](bool elapsed, bool endShown) {
        // With the label under it that the period filter gives it for the explanation.
        QWidget holder;
        holder.resize(300, 130);
        auto *column = new QVBoxLayout(&holder);
        column->setContentsMargins(0, 0, 0, 0);
        auto *input = new controls::PeriodoInput;
        auto *info = new QLabel;
        column->addWidget(input);
        column->addWidget(info);
        input->lblInfoPeriodo = info;
        input->dataini()->setValueString(QStringLiteral("01/05/2024"));
        input->datafim()->setValueString(QStringLiteral("31/05/2024"));
        input->setDataFinalVisible(endShown);
        input->mostrarTempoCorrido(elapsed);
        if (elapsed) {
            input->setValueTempoCorrido(QStringLiteral("10"), QStringLiteral("3"));
            input->pblChangeTempoCorrido();
        }
        return shot(holder);
    };
    sheet.addCell(QStringLiteral("PeriodoInput: two dates, one date, elapsed days with their explanation"),
                  {{period(false, true), kView}, {period(false, false), kView}, {period(true, true), kView}});
}

void phones(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Phones (telefone.Component, CallNumber)"));
    const Value list = Value::list({Value::record({{"telefone", "3133334444"}, {"descricao", "Comercial"}}),
                                    Value::record({{"telefone", "31999998888"}, {"descricao", "Celular"}}),
                                    Value::record({{"telefone", "9998888"}, {"descricao", "Casa"}})});
    comum::telefone::Component component;
    component.resize(420, 80);
    component.aTelefones = list;
    component.pblMostraComponente();
    sheet.addCell(QStringLiteral("three phones in 420 units: three shown"), {{shot(component), kView}});
    comum::telefone::CallNumber panel;
    panel.resize(300, 110);
    panel.oItem = Value::record({{"apelido", "Ana"}, {"drsramal", "2201"}, {"telefone", list}});
    panel.pblMostraComponente();
    comum::telefone::CallNumber semRamal;
    semRamal.resize(300, 110);
    semRamal.oItem = Value::record({{"apelido", "Bruno"}});
    semRamal.pblMostraComponente();
    sheet.addCell(QStringLiteral("CallNumber: an extension and phones; no extension"),
                  {{shot(panel), kView}, {shot(semRamal), kView}});
}

} // namespace

void addChoiceSections(ContactSheet &sheet, korvana::KorvanaMobile &app)
{
    app.idioma = QStringLiteral("pt_BR");
    toggles(sheet);
    steppers(sheet);
    choiceLists(sheet);
    dates(sheet);
    phones(sheet);
}

} // namespace contactsheet
