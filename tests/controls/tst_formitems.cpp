#include "controls/Button.h"
#include "controls/Controls.h"
#include "controls/FormItemContainer.h"
#include "controls/ListSpark.h"
#include "controls/Pesquisa.h"
#include "controls/TextInput.h"
#include "controls/listbox_pop.h"
#include "platform/device/Device.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/Opacity.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using namespace controls;
using platform::Value;

namespace {

qint64 g_nowMs = 100000;

QLabel *named(const QString &name, const QString &text = QString())
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

// The container's children in layout order, by object name.
QStringList order(const QWidget *container)
{
    QStringList names;
    for (int i = 0; i < container->layout()->count(); ++i) {
        QWidget *widget = container->layout()->itemAt(i)->widget();
        names << (widget ? widget->objectName() : QString());
    }
    return names;
}

class Tela : public platform::View
{
};

} // namespace

class TestFormItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(platform::Fonts::load());
        platform::Device::setClock([] { return g_nowMs; });
    }
    void cleanupTestCase() { platform::Device::setClock({}); }

    void aContainerMovesAllButItsLastTwoChildrenIntoItsRow_data()
    {
        QTest::addColumn<int>("children");
        QTest::addColumn<QStringList>("outside");
        QTest::addColumn<QStringList>("inRow");
        QTest::newRow("three") << 3 << QStringList{"c2", "c3", "row", "help"} << QStringList{"c1"};
        QTest::newRow("two") << 2 << QStringList{"c1", "c2", "row", "help"} << QStringList{};
        QTest::newRow("five") << 5 << QStringList{"c4", "c5", "row", "help"} << QStringList{"c1", "c2", "c3"};
    }

    void aContainerMovesAllButItsLastTwoChildrenIntoItsRow()
    {
        QFETCH(int, children);
        QFETCH(QStringList, outside);
        QFETCH(QStringList, inRow);
        QList<QWidget *> list;
        for (int i = 1; i <= children; ++i)
            list << named(QString("c%1").arg(i));
        FormItemContainer container(list);
        container.container1()->setObjectName("row");
        container.ajudaTexto()->setObjectName("help");
        QCOMPARE(order(&container), outside);
        QCOMPARE(order(container.container1()), inRow);
        QCOMPARE(container.texto()->parentWidget(), container.ajudaTexto());
    }

    void theFocusMarksTheContainerAndItsRow()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *row = new FormItem;
        auto *caption = named("LabelCustom", "Nome");
        auto *field = new QLineEdit;
        row->addElement(caption);
        row->addElement(field);
        row->drsAlturaAjuda = 44;
        row->drsLabel = named("extra", "obrigatório");
        row->addElement(row->drsLabel);
        FormItemContainer *marked = nullptr;
        row->setFocusInProperties = [&](FormItemContainer *c) {
            marked = c;
        };
        auto *container = new FormItemContainer({row, new QLabel("a"), new QLabel("b")});
        auto *elsewhere = new QLineEdit;
        layout->addWidget(container);
        layout->addWidget(elsewhere);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        elsewhere->setFocus();

        field->setFocus();
        QVERIFY(container->marcado());
        QCOMPARE(container->ajudaHeight(), 44);
        QCOMPARE(container->ajudaTexto()->height(), 44);
        QVERIFY(caption->font().bold());
        QVERIFY(row->drsLabel->font().bold());
        QCOMPARE(marked, container);
        elsewhere->setFocus();
        QVERIFY(!container->marcado());
        QVERIFY(!caption->font().bold());

        // A row that does not mark itself, and a container that does not.
        row->drsFocable = false;
        field->setFocus();
        QVERIFY(!caption->font().bold());
        elsewhere->setFocus();
        row->drsFocable = true;
        container->drsFocable = false;
        field->setFocus();
        QVERIFY(!caption->font().bold());
        QVERIFY(!container->marcado());
    }

    void aFocusedContainerScrollsIntoView_data()
    {
        QTest::addColumn<int>("containerHeight");
        QTest::addColumn<int>("expectedValue"); // -1: its bottom edge at the bottom of the view
        QTest::newRow("shorter than the view: its bottom shows") << 80 << -1;
        QTest::newRow("taller than the view: its top shows") << 400 << 600;
    }

    void aFocusedContainerScrollsIntoView()
    {
        QFETCH(int, containerHeight);
        QFETCH(int, expectedValue);
        QScrollArea area;
        area.resize(300, 200);
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *spacer = new QWidget;
        spacer->setFixedHeight(600);
        auto *field = new QLineEdit;
        auto *container = new FormItemContainer({field, new QWidget});
        container->setFixedHeight(containerHeight);
        column->addWidget(spacer);
        column->addWidget(container);
        area.setWidget(body);
        area.setWidgetResizable(true);
        area.show();
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        field->setFocus();
        const int visible = area.viewport()->height();
        const int expected = expectedValue < 0 ? 600 + containerHeight - visible : expectedValue;
        QCOMPARE(area.verticalScrollBar()->value(), expected);
    }

    void theListsEntriesAndFocusBorder()
    {
        QWidget window;
        auto *list = new ListSpark(&window);
        auto *other = new QLineEdit(&window);
        list->setGeometry(0, 0, 200, 150);
        other->setGeometry(0, 160, 200, 30);
        QVERIFY(list->dataProviderArray().isNull());
        QVERIFY(list->dataProviderArrayCollection().isNull());
        const Value entries = Value::list({Value::record({{"nome", "Ana"}}), Value::record({{"nome", "Bruno"}})});
        list->setLabelField("nome");
        list->setDataProviderArray(entries);
        QVERIFY(list->dataProviderArray().isSame(entries));
        QVERIFY(list->dataProviderArrayCollection().isSame(entries));
        QCOMPARE(list->count(), 2);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QCOMPARE(list->getStyle("borderColor").toUInt(), 0xAAAAAAu);
        list->setFocusLater();
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->getStyle("borderColor").toUInt(), 0x51ABD5u);
        QCOMPARE(list->grab().toImage().pixelColor(0, 75), QColor(0x51ABD5));
        other->setFocus();
        QCOMPARE(list->getStyle("borderColor").toUInt(), 0xAAAAAAu);
    }

    void theSearchBar()
    {
        Pesquisa bar;
        QSignalSpy searched(&bar, &Pesquisa::pesquisar);
        bar.setTextlabel("3 Ocorrências");
        bar.setText("rede");
        QCOMPARE(bar.textlabel(), QString());
        bar.setTextlabel("1 Ocorrência");
        QCOMPARE(bar.text(), QString("rede"));
        QTest::keyClick(bar.edtSearch()->textDisplay(), Qt::Key_Return);
        QCOMPARE(searched.size(), 1);
        g_nowMs += 10000;
        bar.btnSearch()->click();
        bar.btnSearch()->click(); // too soon: the tap guard swallows it
        QCOMPARE(searched.size(), 2);
    }

    void thePopUpListReportsATapAndCloses()
    {
        QWidget window;
        window.resize(360, 640);
        auto *view = new QWidget(&window);
        view->setGeometry(window.rect());
        QPointer<listbox_pop> pop = new listbox_pop;
        pop->setTitle("Prioridade");
        pop->setSlabelField("nome");
        pop->setCdataProvider(Value::list({Value::record({{"nome", "Alta"}}), Value::record({{"nome", "Baixa"}})}));
        QSignalSpy done(pop.data(), &listbox_pop::isDone);
        pop->abrir(view);
        window.show();
        QCOMPARE(pop->parentWidget(), &window);
        QCOMPARE(pop->geometry(), window.rect());
        QCOMPARE(platform::opacity(view), 0.2);

        // A tap below the rows selects nothing: nothing happens.
        ListSpark *list = pop->chkList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
        QCOMPARE(done.size(), 0);
        QVERIFY(pop->isVisible());

        int chosen = -2;
        connect(pop.data(), &listbox_pop::isDone, this, [&] { chosen = pop->chkList()->selectedIndex(); });
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
        QCOMPARE(done.size(), 1);
        QCOMPARE(chosen, 1);
        QVERIFY(!pop->isVisible());
        QCOMPARE(platform::opacity(view), 1.0);
        QTRY_VERIFY(!pop);
    }

    void okayClosesThePopUp()
    {
        QWidget view;
        QPointer<listbox_pop> pop = new listbox_pop(&view);
        pop->abrir(&view);
        QCOMPARE(pop->okayBtn()->label(), QString("OK"));
        pop->okayBtn_clickHandler();
        QCOMPARE(platform::opacity(&view), 1.0);
        QTRY_VERIFY(!pop);
    }

    void theOverlayLayerIsTheActiveView()
    {
        QWidget alone;
        auto *child = new QLabel(&alone);
        QCOMPARE(Controls::getPai(child), &alone);
        platform::NavigatorApplication app;
        app.navigator()->registry().registerView<Tela>("Tela");
        app.setFirstView("Tela");
        app.start();
        QVERIFY(app.activeView());
        QCOMPARE(Controls::getPai(child), app.activeView());
    }
};

QTEST_MAIN(TestFormItems)
#include "tst_formitems.moc"
