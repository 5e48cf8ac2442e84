#include "platform/shell/ItemRenderer.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "support/ValueTestUtils.h"

#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QtTest/QtTest>

using platform::ItemRenderer;
using platform::RecordList;
using platform::Value;
using testutil::json;

namespace {

// A renderer that notes which records it painted and how often it was measured; with `alto` set, rows whose
// record has {alto: true} are three times as high.
class Contador : public ItemRenderer
{
public:
    explicit Contador(bool uniforme = true)
        : m_uniforme(uniforme)
    {
        setRowHeight(40);
    }

    bool uniformHeight() const override { return m_uniforme; }

    mutable QList<Value> pintados;
    mutable int medidas = 0;

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                     const QStyleOptionViewItem &) const override
    {
        pintados.append(record);
        drawLine(painter, rect, record["nome"].toText());
    }
    int recordHeight(const Value &record, int width) const override
    {
        ++medidas;
        Q_ASSERT(width > 0);
        return record["alto"].truthy() ? 3 * rowHeight() : rowHeight();
    }

private:
    bool m_uniforme;
};

Value linhas(int quantas)
{
    Value lista = Value::list();
    for (int i = 0; i < quantas; ++i)
        lista.append(Value::record({{"nome", QStringLiteral("Linha %1").arg(i)}, {"n", i}}));
    return lista;
}

int widgetsIn(const QWidget &w)
{
    return int(w.findChildren<QWidget *>().size());
}

// Gives the list a new counting renderer and shows it at that size.
Contador *mostra(RecordList &lista, bool uniforme = true, QSize tamanho = QSize(360, 400))
{
    auto *renderer = new Contador(uniforme);
    lista.setItemRenderer(renderer);
    lista.resize(tamanho);
    lista.show();
    if (!QTest::qWaitForWindowExposed(&lista))
        qWarning("the list was not shown");
    return renderer;
}

// The rows painted by one full repaint of the list.
QList<Value> pintaAgora(RecordList &lista, Contador &renderer)
{
    QCoreApplication::processEvents(); // the list lays its rows out at the next turn of the event loop
    renderer.pintados.clear();
    lista.grab();
    return renderer.pintados;
}

} // namespace

class TestRecordList : public QObject
{
    Q_OBJECT

private slots:
    // A thousand rows are painted, not built: no widget per row, only the rows in sight are painted (at the top
    // and after scrolling to the end), and with uniform rows one row is measured, not a thousand.
    void thousandRowsAreVirtual()
    {
        RecordList lista;
        Contador *renderer = mostra(lista);
        const int vazia = widgetsIn(lista);

        const Value mil = linhas(1000);
        lista.setList(mil);
        QCOMPARE(lista.count(), 1000);
        QCOMPARE(widgetsIn(lista), vazia);
        const int visiveis = 400 / 40 + 1;

        QList<Value> pintados = pintaAgora(lista, *renderer);
        QVERIFY2(!pintados.isEmpty() && pintados.size() <= visiveis, qPrintable(QString::number(pintados.size())));
        QVERIFY(pintados.first().isSame(mil[0]));

        lista.scrollToBottom();
        pintados = pintaAgora(lista, *renderer);
        QVERIFY2(!pintados.isEmpty() && pintados.size() <= visiveis, qPrintable(QString::number(pintados.size())));
        QVERIFY(pintados.last().isSame(mil[999]));
        QCOMPARE(lista.verticalScrollBar()->value(), lista.verticalScrollBar()->maximum());
        QCOMPARE(lista.verticalScrollBar()->maximum(), 1000 * 40 - lista.viewport()->height());
        QCOMPARE(renderer->medidas, 0);
        QCOMPARE(widgetsIn(lista), vazia);
    }

    // A finger dragged up the list scrolls it, as on a phone, and a finger's tap still opens a row.
    void touchDragScrolls()
    {
        RecordList lista;
        mostra(lista);
        lista.setList(linhas(200));
        QCoreApplication::processEvents();
        QCOMPARE(lista.verticalScrollBar()->value(), 0);

        static QPointingDevice *tela = QTest::createTouchDevice();
        QTest::touchEvent(lista.viewport(), tela).press(0, QPoint(100, 350));
        for (int y = 340; y >= 40; y -= 20) {
            QTest::qWait(10);
            QTest::touchEvent(lista.viewport(), tela).move(0, QPoint(100, y));
        }
        QTest::touchEvent(lista.viewport(), tela).release(0, QPoint(100, 40));
        QTRY_VERIFY(lista.verticalScrollBar()->value() > 100);
        QScroller::scroller(lista.viewport())->stop(); // no need to wait for the flick to die down

        QSignalSpy toques(&lista, &RecordList::itemClicked);
        const int linha = lista.indexAt(QPoint(100, 100)).row();
        QTest::touchEvent(lista.viewport(), tela).press(0, QPoint(100, 100));
        QTest::touchEvent(lista.viewport(), tela).release(0, QPoint(100, 100));
        QTRY_COMPARE(toques.size(), 1);
        QCOMPARE(toques.at(0).at(1).toInt(), linha);
    }

    // Rows of their own heights are measured with the list's width and laid out one under the other.
    void rowsOfTheirOwnHeight()
    {
        RecordList lista;
        Contador *renderer = mostra(lista, false, QSize(300, 400));
        QVERIFY(!lista.uniformItemSizes());
        lista.setList(json(R"([{"nome":"a"},{"nome":"b","alto":true},{"nome":"c"}])"));
        QCoreApplication::processEvents();

        const auto rect = [&lista](int row) {
            return lista.visualRect(lista.model()->index(row, 0));
        };
        QCOMPARE(rect(0).height(), 40);
        QCOMPARE(rect(1).height(), 120);
        QCOMPARE(rect(2).top(), 160);
        QCOMPARE(rect(1).width(), lista.viewport()->width());
        QVERIFY(renderer->medidas >= 3);
    }

    // A tap selects the row and hands its record (the list's own handle) with its row number.
    void tapGivesTheRecord()
    {
        RecordList lista;
        mostra(lista);
        const Value rows = linhas(50);
        lista.setList(rows);
        QCOMPARE(lista.selectedIndex(), -1);
        QVERIFY(lista.selectedItem().isAbsent());

        QSignalSpy toques(&lista, &RecordList::itemClicked);
        const QRect linha = lista.visualRect(lista.model()->index(3, 0));
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, linha.center());
        QCOMPARE(toques.size(), 1);
        QVERIFY(toques.at(0).at(0).value<Value>().isSame(rows[3]));
        QCOMPARE(toques.at(0).at(1).toInt(), 3);
        QCOMPARE(lista.selectedIndex(), 3);
        QVERIFY(lista.selectedItem().isSame(rows[3]));

        // Scrolled down, a tap gives the row under the finger, not the one that was there before.
        lista.scrollTo(lista.model()->index(40, 0), QAbstractItemView::PositionAtTop);
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, QPoint(20, 60));
        QCOMPARE(toques.size(), 2);
        QCOMPARE(toques.at(1).at(1).toInt(), 41);
        QVERIFY(toques.at(1).at(0).value<Value>().isSame(rows[41]));

        // Below the last row there is nothing to tap.
        lista.setList(linhas(2));
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, QPoint(20, 300));
        QCOMPARE(toques.size(), 2);
    }

    // A new list shows its own rows, the selection goes, and changes made in place show once the model is told.
    void newListShowsItsRows()
    {
        RecordList lista;
        Contador *renderer = mostra(lista);

        lista.setList(linhas(5));
        lista.selectionModel()->select(lista.model()->index(4, 0), QItemSelectionModel::Select);
        Value outra = json(R"([{"nome":"x"},{"nome":"y"}])");
        lista.setList(outra);
        QCOMPARE(lista.count(), 2);
        QCOMPARE(lista.selectedIndex(), -1);
        QList<Value> pintados = pintaAgora(lista, *renderer);
        QCOMPARE(pintados.size(), 2);
        QVERIFY(pintados.at(0).isSame(outra[0]) && pintados.at(1).isSame(outra[1]));

        // The owner appends to its list and edits a row, then tells the model.
        outra.append(json(R"({"nome":"z"})"));
        lista.records()->refresh();
        QCOMPARE(lista.count(), 3);
        outra[0].set("nome", "x2");
        lista.records()->refreshRow(0);
        pintados = pintaAgora(lista, *renderer);
        QCOMPARE(pintados.size(), 3);
        QCOMPARE(pintados.at(0)["nome"], Value("x2"));

        // The record of a row is at the user role of any index.
        QVERIFY(lista.model()->index(2, 0).data(Qt::UserRole).value<Value>().isSame(outra[2]));
        QVERIFY(platform::RecordListModel::record(lista.model()->index(1, 0)).isSame(outra[1]));
        QVERIFY(lista.records()->record(3).isAbsent());
        QVERIFY(lista.records()->record(-1).isAbsent());
    }

    // A shared empty list blanks the list and stays the list shown, so its identity tells that no rows are shown;
    // anything that is not a list shows no rows either.
    void whatShowsNoRows_data()
    {
        QTest::addColumn<QByteArray>("valor");
        QTest::newRow("empty list") << QByteArray("[]");
        QTest::newRow("record") << QByteArray(R"({"nome":"só"})");
        QTest::newRow("vazio") << QByteArray(R"({"vazio":true})");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("text") << QByteArray(R"("x")");
    }
    void whatShowsNoRows()
    {
        QFETCH(QByteArray, valor);
        RecordList lista;
        auto *renderer = new Contador;
        lista.setItemRenderer(renderer);
        lista.resize(200, 200);
        lista.setList(linhas(3));
        const Value dado = json(valor.constData());
        lista.setList(dado);
        QCOMPARE(lista.count(), 0);
        QVERIFY(lista.list().isSame(dado));
        QVERIFY(pintaAgora(lista, *renderer).isEmpty());
    }

    // A new renderer replaces the old one, and a null one changes nothing.
    void rendererReplaced()
    {
        RecordList lista;
        QPointer<Contador> primeiro = new Contador;
        lista.setItemRenderer(primeiro);
        QCOMPARE(primeiro->parent(), &lista);
        auto *segundo = new Contador(false);
        lista.setItemRenderer(segundo);
        QVERIFY(primeiro.isNull());
        QCOMPARE(lista.itemDelegate(), segundo);
        QVERIFY(!lista.uniformItemSizes());
        lista.setItemRenderer(nullptr);
        QCOMPARE(lista.itemRenderer(), segundo);
    }
};

QTEST_MAIN(TestRecordList)
#include "tst_recordlist.moc"
