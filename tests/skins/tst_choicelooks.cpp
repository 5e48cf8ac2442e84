#include "platform/shell/Fonts.h"
#include "platform/shell/Opacity.h"
#include "skins/CheckBox3States.h"
#include "skins/CheckBoxSkin.h"
#include "skins/NumericStepperSkin.h"
#include "skins/SkinRegistry.h"
#include "skins/SkinnableCheckBox.h"
#include "skins/SkinnableNumericStepper.h"
#include "skins/SkinnableRadioButton.h"
#include "skins/TDrsRadioButton.h"
#include "support/LookPictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QtTest>

using skins::CheckBox3States;
using skins::SkinnableCheckBox;

namespace {

const QStringList EightStates{
    "up", "over", "down", "disabled", "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"};

// A check box wearing a look, in a window of its own so that it takes clicks.
struct Box
{
    SkinnableCheckBox box;
    explicit Box(const char *look, QSize size = {140, 26})
    {
        box.setLabel(QString::fromUtf8("Concluído"));
        box.setSkinClass(QString::fromLatin1(look));
        box.resize(size);
    }
    CheckBox3States *three() const { return qobject_cast<CheckBox3States *>(box.skin()); }
};

QImage part(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QColor rgba(QRgb rgb, qreal alpha)
{
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(float(alpha));
    return color;
}

bool near(const QColor &a, const QColor &b)
{
    return a.rgb() == b.rgb() && qAbs(a.alphaF() - b.alphaF()) < 0.002;
}

} // namespace

class TestChoiceLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    // The check list's look: the ticked picture in the selected states, the empty one in the others, each made once;
    // it stands ticked until the host reports, and a disabled ticked box shows the same picture as an enabled one.
    void theCheckListLookShowsOnePicturePerSelection()
    {
        Box host("checkboxSkin");
        auto *look = qobject_cast<skins::CheckBoxSkin *>(host.box.skin());
        QVERIFY(look);
        QCOMPARE(look->stateNames().size(), 8);
        QVERIFY(look->setCurrentState("disabledAndSelected") || look->currentState() == "disabledAndSelected");

        QWidget bare;
        bare.setProperty("label", "x");
        skins::Skin *fresh = skins::SkinRegistry::instance().create("checkboxSkin");
        fresh->attach(&bare);
        QCOMPARE(fresh->currentState(), QString("disabledAndSelected"));
        QCOMPARE(qobject_cast<skins::CheckBoxSkin *>(fresh)->pictureShown(), QString("checkbox"));

        for (const QString &state : EightStates) {
            look->setCurrentState(state);
            QCOMPARE(look->pictureShown(), state.endsWith("AndSelected") ? QString("checkbox") : "checkbox_limpo");
        }
        const int pieces = int(look->children().size());
        for (const QString &state : EightStates)
            look->setCurrentState(state);
        QCOMPARE(int(look->children().size()), pieces);

        host.box.setSelected(true);
        QCOMPARE(look->currentState(), QString("upAndSelected"));
        QWidget *ticked = look->part("checkbox");
        const QImage enabled = part(ticked);
        host.box.setEnabled(false);
        QCOMPARE(look->currentState(), QString("disabledAndSelected"));
        QCOMPARE(part(ticked), enabled);
        QCOMPARE(platform::opacity(look), 1.0);

        host.box.setLabel("Pendente");
        QCOMPARE(look->part<QLabel>("labelDisplay")->text(), QString("Pendente"));
    }

    // Clicks move the answer 0, 1, 2, 0, the host selected while it is 1 or 2, one change a click; the host's own
    // flip never happens, also when the host was selected from outside.
    void threeClicksCycleTheAnswer()
    {
        Box host("CheckBox3States");
        host.box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.box));
        QSignalSpy changes(&host.box, &SkinnableCheckBox::change);
        // The look stops the click: no listener of the host's click hears of it.
        QSignalSpy clicks(&host.box, &QAbstractButton::clicked);
        QList<int> values;
        QList<bool> selected;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(&host.box, Qt::LeftButton);
            values << host.three()->selectedValue();
            selected << host.box.selected();
        }
        QCOMPARE(values, QList<int>({1, 2, 0}));
        QCOMPARE(selected, QList<bool>({true, true, false}));
        QCOMPARE(changes.size(), 3);

        host.box.setSelected(true);
        QCOMPARE(host.three()->selectedValue(), 0);
        selected.clear();
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(&host.box, Qt::LeftButton);
            selected << host.box.selected();
        }
        QCOMPARE(selected, QList<bool>({true, true, false}));

        // The space key clicks as a tap does.
        host.box.setFocus();
        QTest::keyClick(&host.box, Qt::Key_Space);
        QCOMPARE(host.three()->selectedValue(), 1);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(changes.size(), 7);
        // Pressing and letting go away from the box is no click.
        QTest::mousePress(&host.box, Qt::LeftButton);
        QTest::mouseRelease(&host.box, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(host.three()->selectedValue(), 1);
        QVERIFY(!host.box.isDown());
    }

    void writtenValuesLeaveTheHostAlone()
    {
        Box host("CheckBox3States");
        host.box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.box));
        // A stored search of "1;2" restores 2: the host stays unselected.
        const QString state = host.three()->currentState();
        host.three()->setSelectedValue(QString("1;2").section(';', 1).toInt());
        QCOMPARE(host.three()->selectedValue(), 2);
        QVERIFY(!host.box.selected());
        QCOMPARE(host.three()->currentState(), state);
        host.box.setSelected(true);
        QCOMPARE(host.three()->selectedValue(), 2);

        // A value no click knows stays; the click still tells, and leaves the host as it was.
        host.three()->setSelectedValue(7);
        QSignalSpy changes(&host.box, &SkinnableCheckBox::change);
        QTest::mouseClick(&host.box, Qt::LeftButton);
        QCOMPARE(host.three()->selectedValue(), 7);
        QVERIFY(host.box.selected());
        QCOMPARE(changes.size(), 1);
    }

    void theThreeAnswersLookDifferent()
    {
        Box host("CheckBox3States");
        QWidget *area = host.three()->part("checkDisplay");
        QVERIFY(area);
        QList<QImage> drawn;
        for (int value : {0, 1, 2}) {
            host.three()->setSelectedValue(value);
            drawn << part(area);
        }
        QVERIFY(drawn[0] != drawn[1]);
        QVERIFY(drawn[1] != drawn[2]);
        QVERIFY(drawn[0] != drawn[2]);
        QVERIFY(host.three()->checkMarkFill() != QColor());
    }

    // The stops, the solid fill and the rectangles of each state.
    void threeStateColoursByState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<int>>("rectangles");
        QTest::addColumn<QList<int>>("stops"); // the stops that differ from the base, with the colours below
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<double>("solidAlpha");
        QTest::addColumn<double>("opacity");
        const QList<int> resting{1, 2, 3, 4};
        const QList<int> pressed{1, 2, 3, 5, 6, 7, 8};
        const QList<QColor> over{QColor(0xBBBDBD), QColor(0x9FA0A1), rgba(0xFFFFFF, 0.33), rgba(0xFFFFFF, 0.0396)};
        const QList<QColor> down{rgba(0xFFFFFF, 0), rgba(0xFFFFFF, 0.57),   QColor(0xAAAAAA),
                                 QColor(0x929496),  rgba(0x000000, 0.6375), rgba(0x000000, 0.85)};
        for (const char *suffix : {"", "AndSelected"}) {
            const auto name = [suffix](const char *state) {
                return QString::fromLatin1(state) + suffix;
            };
            QTest::newRow(qPrintable(name("up")))
                << name("up") << resting << QList<int>() << QList<QColor>() << 0.33 << 1.0;
            QTest::newRow(qPrintable(name("over")))
                << name("over") << resting << QList<int>({3, 4, 5, 6}) << over << 0.33 << 1.0;
            QTest::newRow(qPrintable(name("down")))
                << name("down") << pressed << QList<int>({1, 2, 3, 4, 7, 8}) << down << 0.0 << 1.0;
            QTest::newRow(qPrintable(name("disabled")))
                << name("disabled") << resting << QList<int>() << QList<QColor>() << 0.33 << 0.5;
        }
    }

    void threeStateColoursByState()
    {
        QFETCH(QString, state);
        QFETCH(QList<int>, rectangles);
        QFETCH(QList<int>, stops);
        QFETCH(QList<QColor>, colours);
        QFETCH(double, solidAlpha);
        QFETCH(double, opacity);
        Box host("CheckBox3States");
        CheckBox3States *look = host.three();
        QList<QColor> base;
        for (int n = 1; n <= 8; ++n)
            base << look->gradientStop(n);
        QCOMPARE(look->rectanglesBuilt(), QList<int>({1, 2, 3, 4}));
        QVERIFY(look->setCurrentState(state) || state == "up");
        QCOMPARE(look->rectangles(), rectangles);
        for (int n = 1; n <= 8; ++n) {
            const qsizetype changed = stops.indexOf(n);
            const QColor expected = changed >= 0 ? colours.at(changed) : base.at(n - 1);
            QVERIFY2(near(look->gradientStop(n), expected), qPrintable(QString("stop %1").arg(n)));
        }
        QCOMPARE(qRound(look->solidFill().alphaF() * 100), qRound(solidAlpha * 100));
        QCOMPARE(platform::opacity(look), opacity);
        // Leaving a state keeps what it made.
        look->setCurrentState("up");
        QVERIFY(look->rectanglesBuilt().size() >= 4);
        if (rectangles.contains(5))
            QCOMPARE(look->rectanglesBuilt(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void theLabelIsPlacedByItsStyles_data()
    {
        QTest::addColumn<QVariant>("placement");
        QTest::addColumn<QVariant>("gap");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("check");
        const int side = CheckBox3States::CheckSide;
        // A look 200 by 60.
        QTest::newRow("unset: right, 5 away")
            << QVariant() << QVariant() << QRect(side + 5, 5, 200 - side - 5, 54) << QRect(0, 22, side, side);
        QTest::newRow("a gap of 7.9 counts 7")
            << QVariant() << QVariant(7.9) << QRect(side + 7, 5, 200 - side - 7, 54) << QRect(0, 22, side, side);
        QTest::newRow("LEFT") << QVariant("LEFT") << QVariant() << QRect(0, 5, 200 - side - 5, 54)
                              << QRect(200 - side, 22, side, side);
        QTest::newRow("bottom") << QVariant("bottom") << QVariant(4) << QRect(0, side + 4, 200, 60 - side - 4)
                                << QRect(92, 0, side, side);
        QTest::newRow("top") << QVariant("top") << QVariant(4) << QRect(0, 0, 200, 60 - side - 4)
                             << QRect(92, 60 - side, side, side);
        QTest::newRow("unknown: right") << QVariant("middle") << QVariant() << QRect(side + 5, 5, 200 - side - 5, 54)
                                        << QRect(0, 22, side, side);
    }

    void theLabelIsPlacedByItsStyles()
    {
        QFETCH(QVariant, placement);
        QFETCH(QVariant, gap);
        QFETCH(QRect, label);
        QFETCH(QRect, check);
        Box host("CheckBox3States", {200, 60});
        host.box.show();
        host.box.setStyle("labelPlacement", placement);
        host.box.setStyle("gap", gap);
        QCOMPARE(host.three()->part("labelDisplay")->geometry(), label);
        QCOMPARE(host.three()->part("checkDisplay")->geometry(), check);
    }

    // The style name is not a placement style: a new name does not place the label again.
    void onlyThePlacementStylesPlaceTheLabel()
    {
        Box host("CheckBox3States", {200, 60});
        host.box.show();
        host.box.setStyle("labelPlacement", "left");
        QWidget *label = host.three()->part("labelDisplay");
        label->move(50, 50);
        host.box.setStyle("styleName", "Outro");
        QCOMPARE(label->pos(), QPoint(50, 50));
        host.box.setStyle("gap", 5);
        QCOMPARE(label->pos(), QPoint(0, 5));
    }

    void theRadioLookByState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<int>>("stops");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<QColor>("solid");
        QTest::addColumn<bool>("dot");
        QTest::addColumn<double>("opacity");
        const QColor sheen = rgba(0xFFFFFF, 0.33);
        QTest::newRow("up") << "up" << QList<int>() << QList<QColor>() << sheen << false << 1.0;
        QTest::newRow("over") << "over" << QList<int>({3, 4, 5, 6})
                              << QList<QColor>(
                                     {QColor(0xBBBDBD), QColor(0x9FA0A1), rgba(0xFFFFFF, 0.22), rgba(0xFFFFFF, 0.22)})
                              << rgba(0xFFFFFF, 0.22) << false << 1.0;
        QTest::newRow("down") << "down" << QList<int>({1, 2, 3, 4, 5, 6})
                              << QList<QColor>({rgba(0xFFFFFF, 0), rgba(0xFFFFFF, 0.57), QColor(0xAAAAAA),
                                                QColor(0x929496), rgba(0x939393, 0.4), rgba(0xB1B1B1, 0.1)})
                              << rgba(0x939393, 0.33) << false << 1.0;
        QTest::newRow("disabled") << "disabled" << QList<int>() << QList<QColor>() << sheen << false << 0.5;
        QTest::newRow("upAndSelected") << "upAndSelected" << QList<int>() << QList<QColor>() << sheen << true << 1.0;
        QTest::newRow("disabledAndSelected")
            << "disabledAndSelected" << QList<int>() << QList<QColor>() << sheen << true << 0.5;
    }

    void theRadioLookByState()
    {
        QFETCH(QString, state);
        QFETCH(QList<int>, stops);
        QFETCH(QList<QColor>, colours);
        QFETCH(QColor, solid);
        QFETCH(bool, dot);
        QFETCH(double, opacity);
        skins::SkinnableRadioButton radio;
        radio.setLabel("Sim");
        radio.setSkinClass("TDrsRadioButton");
        radio.resize(100, 24);
        auto *look = qobject_cast<skins::TDrsRadioButton *>(radio.skin());
        QVERIFY(look);
        QCOMPARE(look->currentState(), QString("up"));
        QVERIFY(!look->secondMarkBuilt());
        QList<QColor> base;
        for (int n = 1; n <= 6; ++n)
            base << look->gradientStop(n);
        look->setCurrentState(state);
        for (int n = 1; n <= 6; ++n) {
            const qsizetype changed = stops.indexOf(n);
            QVERIFY2(near(look->gradientStop(n), changed >= 0 ? colours.at(changed) : base.at(n - 1)),
                     qPrintable(QString("stop %1").arg(n)));
        }
        QVERIFY(near(look->solidFill(), solid));
        QCOMPARE(look->dotShown(), dot);
        QCOMPARE(look->secondMarkBuilt(), dot);
        // The dot is part of the look, so it dims with the rest of it.
        QCOMPARE(look->part("dot")->parentWidget(), look);
        QCOMPARE(platform::opacity(look), opacity);
    }

    // A selected radio wears its dot in the host's symbol colour.
    void theRadioHostDrivesItsDot()
    {
        skins::SkinnableRadioButton radio;
        radio.setSkinClass("TDrsRadioButton");
        radio.resize(60, 24);
        radio.show();
        QVERIFY(QTest::qWaitForWindowExposed(&radio));
        auto *look = qobject_cast<skins::TDrsRadioButton *>(radio.skin());
        QCOMPARE(look->dotFill(), QColor(Qt::black));
        radio.setStyle("symbolColor", 0x2980B9);
        QCOMPARE(look->dotFill(), QColor(0x2980B9));
        QTest::mouseClick(&radio, Qt::LeftButton);
        QVERIFY(radio.isChecked());
        QCOMPARE(look->currentState(), QString("overAndSelected"));
        QTest::mouseClick(&radio, Qt::LeftButton);
        QVERIFY(radio.isChecked()); // a click never unselects a radio
    }

    // The stepper's buttons: the base gradient up and disabled, their own stops hovered and held; a release away
    // from the button gives the base gradient back.
    void theStepperButtonsFollowThePointer()
    {
        QWidget window;
        window.resize(120, 60);
        skins::SkinnableButton button(&window);
        button.setSkinClass("NumericStepperIncrementButton");
        button.setGeometry(10, 10, 16, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *look = qobject_cast<skins::NumericStepperButtonSkin *>(button.skin());
        QVERIFY(look);
        using Look = skins::NumericStepperButtonSkin;
        const auto stops = [look] {
            return std::make_pair(look->fillStop1(), look->fillStop2());
        };
        QCOMPARE(stops(), std::make_pair(Look::BaseStop1, Look::BaseStop2));
        QTest::mouseMove(&button, QPoint(8, 10));
        QTRY_COMPARE(look->currentState(), QString("over"));
        QCOMPARE(stops(), std::make_pair(QColor(0xC2C2C2), QColor(0xADAEAF)));
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(stops(), std::make_pair(QColor(0xAEB0B1), QColor(0xA1A3A5)));
        // Dragged off while held, then let go there.
        const QPointF away(90, 40);
        QMouseEvent drag(QEvent::MouseMove, away, button.mapToGlobal(away), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&button, &drag);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, away.toPoint());
        QVERIFY(look->currentState() != "down");
        QTest::mouseMove(&window, QPoint(100, 50));
        QTRY_COMPARE(look->currentState(), QString("up"));
        QCOMPARE(stops(), std::make_pair(Look::BaseStop1, Look::BaseStop2));
        button.setEnabled(false);
        QCOMPARE(stops(), std::make_pair(Look::BaseStop1, Look::BaseStop2));
    }

    // A disabled stepper dims as a whole; its buttons keep their own disabled look, the base gradient.
    void aDisabledStepperDimsAsAWhole()
    {
        skins::SkinnableNumericStepper stepper;
        stepper.setSkinClass("TimeEntryNumericStepper");
        stepper.resize(90, 26);
        QVERIFY(stepper.incrementButton() && stepper.decrementButton() && stepper.textDisplay());
        QCOMPARE(stepper.skin()->currentState(), QString("normal"));
        // The buttons lie in the right end, which the time entry leaves uncovered.
        QVERIFY(stepper.incrementButton()->geometry().left() >= qRound(90 * 0.82));
        stepper.setEnabled(false);
        QCOMPARE(stepper.skin()->currentState(), QString("disabled"));
        QCOMPARE(platform::opacity(stepper.skin()), 0.5);
        auto *button = qobject_cast<skins::SkinnableButton *>(stepper.incrementButton());
        QCOMPARE(button->skin()->currentState(), QString("disabled"));
        auto *buttonLook = qobject_cast<skins::NumericStepperButtonSkin *>(button->skin());
        QCOMPARE(buttonLook->fillStop1(), skins::NumericStepperButtonSkin::BaseStop1);
        QCOMPARE(platform::opacity(buttonLook), 1.0);
        QVERIFY(stepper.minimumSizeHint().height() >= 21);
    }

    // The stepper host: its buttons step within the limits and tell only real steps; typing is taken on Enter.
    void theStepperStepsWithinItsLimits()
    {
        skins::SkinnableNumericStepper stepper;
        stepper.resize(80, 26);
        stepper.setMinimum(-1);
        stepper.setMaximum(2);
        stepper.setValue(1);
        QSignalSpy changes(&stepper, &skins::SkinnableNumericStepper::change);
        stepper.incrementButton()->click();
        QCOMPARE(stepper.value(), 2.0);
        stepper.incrementButton()->click();
        QCOMPARE(stepper.value(), 2.0);
        QCOMPARE(changes.size(), 1);
        stepper.setValue(-5);
        QCOMPARE(stepper.value(), -1.0);
        QCOMPARE(changes.size(), 1);
        stepper.textDisplay()->setText("0");
        emit stepper.textDisplay()->editingFinished();
        QCOMPARE(stepper.value(), 0.0);
        QCOMPARE(changes.size(), 2);
    }

    // Every look of these families draws its states as its stored picture.
    void drawsItsStatesAsItsPicture_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("value"); // the three-state answer drawn
        QTest::newRow("checkboxSkin") << "checkboxSkin"
                                      << "check" << QSize(130, 26) << 0;
        for (int value : {0, 1, 2})
            QTest::addRow("CheckBox3States-%d", value) << "CheckBox3States"
                                                       << "check" << QSize(130, 26) << value;
        QTest::newRow("TDrsRadioButton") << "TDrsRadioButton"
                                         << "radio" << QSize(130, 26) << 0;
        QTest::newRow("TimeEntryNumericStepper") << "TimeEntryNumericStepper"
                                                 << "stepper" << QSize(90, 26) << 0;
        QTest::newRow("NumericStepperIncrementButton") << "NumericStepperIncrementButton"
                                                       << "button" << QSize(16, 13) << 0;
        QTest::newRow("NumericStepperDecrementButton") << "NumericStepperDecrementButton"
                                                       << "button" << QSize(16, 13) << 0;
    }

    void drawsItsStatesAsItsPicture()
    {
        QFETCH(QString, look);
        QFETCH(QString, host);
        QFETCH(QSize, size);
        QFETCH(int, value);
        std::unique_ptr<QWidget> widget;
        skins::SkinnableComponent *component = nullptr;
        if (host == "check" || host == "radio") {
            auto *box = host == "check" ? new SkinnableCheckBox : new skins::SkinnableRadioButton;
            box->setLabel(QString::fromUtf8("Concluído"));
            widget.reset(box);
            component = box;
        } else if (host == "stepper") {
            auto *stepper = new skins::SkinnableNumericStepper;
            stepper->setMaximum(99);
            stepper->setValue(42);
            widget.reset(stepper);
            component = stepper;
        } else {
            auto *button = new skins::SkinnableButton;
            widget.reset(button);
            component = button;
        }
        component->setSkinClass(look);
        widget->resize(size);
        if (auto *three = qobject_cast<CheckBox3States *>(component->skin()))
            three->setSelectedValue(value);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        // Pictured at rest: no focus frame, no caret.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        const QString failure = testutil::compareWithStoredPicture(testutil::drawLookStates(*widget, component->skin()),
                                                                   QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(TestChoiceLooks)
#include "tst_choicelooks.moc"
