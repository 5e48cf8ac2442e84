#include "platform/shell/ItemRenderer.h"
#include "platform/shell/ListPull.h"
#include "platform/shell/RecordList.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QScrollEvent>
#include <QSignalSpy>
#include <QtTest/QtTest>

using platform::ListPull;
using platform::RecordList;
using platform::Value;

namespace {

class Linha : public platform::ItemRenderer
{
public:
    Linha() { setRowHeight(40); }

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                     const QStyleOptionViewItem &) const override
    {
        drawLine(painter, rect, record["n"].toText());
    }
};

Value linhas(int quantas)
{
    Value lista = Value::list();
    for (int i = 0; i < quantas; ++i)
        lista.append(Value::record({{"n", i}}));
    return lista;
}

} // namespace

// Pulling a list down and releasing it, with the mouse: the position and last row in view told at each release, the
// rows moved with the drag, and no tap after a drag.
class TestListPull : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> janela;
    RecordList *lista = nullptr;
    ListPull *puxa = nullptr;

    // The events go to the rows' viewport, which moves down while they are pulled: points are given in the list's
    // coordinates, where a resting pointer stays put.
    QWidget *vp() { return lista->viewport(); }
    QPoint em(QPoint p) { return p - vp()->pos(); }
    void aperta(QPoint p) { QTest::mousePress(vp(), Qt::LeftButton, {}, em(p)); }
    void move(QPoint p) { QTest::mouseMove(vp(), em(p)); }
    void solta(QPoint p) { QTest::mouseRelease(vp(), Qt::LeftButton, {}, em(p)); }
    // A press, moves of `dy` in steps and a release, as a hand makes them.
    void arrasta(QPoint de, int dy)
    {
        aperta(de);
        const int passos = 5;
        for (int i = 1; i <= passos; ++i)
            move(de + QPoint(0, dy * i / passos));
        solta(de + QPoint(0, dy));
    }

private slots:
    void init()
    {
        janela = std::make_unique<QWidget>();
        janela->resize(240, 300);
        lista = new RecordList(janela.get());
        lista->setGeometry(0, 0, 240, 300);
        lista->setItemRenderer(new Linha);
        puxa = new ListPull(lista);
        puxa->indicator()->setText(QStringLiteral("Solte para atualizar"));
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }
    void cleanup() { janela.reset(); }

    // A tap tells the position and the row at the foot of the view, and stays a tap; with fewer rows than the view
    // holds the last row is in view, and with none the last row is -1.
    void releaseOfATap_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::addColumn<int>("ultima");
        QTest::newRow("a long list") << 50 << 7;
        QTest::newRow("rows that fit") << 3 << 2;
        QTest::newRow("no rows") << 0 << -1;
    }
    void releaseOfATap()
    {
        QFETCH(int, quantas);
        QFETCH(int, ultima);
        lista->setList(linhas(quantas));
        QSignalSpy soltou(puxa, &ListPull::released);
        QSignalSpy tocou(lista, &RecordList::itemClicked);
        QTest::mouseClick(vp(), Qt::LeftButton, {}, QPoint(100, 20));
        QCOMPARE(soltou.size(), 1);
        QCOMPARE(soltou.at(0).at(0).toInt(), 0);
        QCOMPARE(soltou.at(0).at(1).toInt(), ultima);
        QCOMPARE(tocou.size(), quantas > 0 ? 1 : 0);
    }

    // Dragging up scrolls the rows with the pointer; the release tells where the list stands, and the row under it
    // is not tapped.
    void dragScrolls()
    {
        lista->setList(linhas(50));
        QSignalSpy soltou(puxa, &ListPull::released);
        QSignalSpy tocou(lista, &RecordList::itemClicked);
        arrasta(QPoint(100, 250), -200);
        QCOMPARE(lista->verticalScrollBar()->value(), 200);
        QCOMPARE(soltou.size(), 1);
        QCOMPARE(soltou.at(0).at(0).toInt(), 200);
        QCOMPARE(soltou.at(0).at(1).toInt(), 12);
        QCOMPARE(tocou.size(), 0);
        QCOMPARE(lista->selectedIndex(), -1);

        // Dragged to the end, the last row is in view.
        arrasta(QPoint(100, 280), -2000);
        QCOMPARE(soltou.at(1).at(1).toInt(), 49);
        // And a tap afterwards is a tap again.
        QTest::mouseClick(vp(), Qt::LeftButton, {}, QPoint(100, 20));
        QCOMPARE(tocou.size(), 1);
    }

    // Dragged down beyond its top the list comes away from it with the strip in the gap, its position below 0; the
    // release tells that position, puts the rows back and taps nothing. A drag shorter than the threshold is a tap.
    void pullBeyondTheTop_data()
    {
        QTest::addColumn<int>("quantas");
        QTest::newRow("a long list") << 50;
        QTest::newRow("rows that fit") << 3;
        QTest::newRow("no rows") << 0;
    }
    void pullBeyondTheTop()
    {
        QFETCH(int, quantas);
        lista->setList(linhas(quantas));
        QCoreApplication::processEvents(); // the scroll bar takes its place
        const QRect repouso = lista->viewport()->geometry();
        QSignalSpy soltou(puxa, &ListPull::released);
        QSignalSpy puxou(puxa, &ListPull::pulled);
        QSignalSpy tocou(lista, &RecordList::itemClicked);

        aperta(QPoint(100, 20));
        move(QPoint(100, 40));
        move(QPoint(100, 80));
        QVERIFY(puxa->position() < 0);
        QVERIFY(puxa->indicator()->isVisible());
        QVERIFY(puxa->indicator()->height() > 0);
        QVERIFY(lista->viewport()->geometry().top() > repouso.top());
        move(QPoint(100, 120));
        solta(QPoint(100, 120));

        QCOMPARE(soltou.size(), 1);
        QCOMPARE(soltou.at(0).at(0).toInt(), -100);
        QCOMPARE(soltou.at(0).at(1).toInt(), quantas == 50 ? 7 : quantas - 1);
        QCOMPARE(tocou.size(), 0);
        QVERIFY(!puxa->indicator()->isVisible());
        QCOMPARE(lista->viewport()->geometry(), repouso);
        QCOMPARE(puxa->position(), 0);
        QVERIFY(!puxou.isEmpty());
        QCOMPARE(puxou.constLast().at(0).toInt(), 0);

        // A hand's tremble on a tap pulls nothing.
        const int tremor = ListPull::dragThreshold() - 1;
        aperta(QPoint(100, 20));
        move(QPoint(100, 20 + tremor));
        solta(QPoint(100, 20 + tremor));
        QCOMPARE(soltou.size(), 2);
        QCOMPARE(soltou.at(1).at(0).toInt(), 0);
        QCOMPARE(tocou.size(), quantas > 0 ? 1 : 0);
    }

    // A touch is scrolled by the list's flick gesture, which tells its overshoot of the top by scroll events; lifting
    // the finger then tells the position below 0, once.
    void touchPull()
    {
        lista->setList(linhas(3));
        QCoreApplication::processEvents();
        QSignalSpy soltou(puxa, &ListPull::released);
        const std::unique_ptr<QPointingDevice> dedo(QTest::createTouchDevice());
        const QPoint ponto = vp()->mapTo(janela.get(), QPoint(100, 20));
        QTest::touchEvent(janela.get(), dedo.get()).press(0, ponto, janela.get());
        QScrollEvent puxado(QPointF(0, -40), QPointF(0, -40), QScrollEvent::ScrollUpdated);
        QApplication::sendEvent(vp(), &puxado);
        QCOMPARE(puxa->position(), -40);
        QVERIFY(puxa->indicator()->isVisible());
        QTest::touchEvent(janela.get(), dedo.get()).release(0, ponto + QPoint(0, 40), janela.get());
        QCOMPARE(soltou.size(), 1);
        QCOMPARE(soltou.at(0).at(0).toInt(), -40);
        QCOMPARE(soltou.at(0).at(1).toInt(), 2);
    }
};

QTEST_MAIN(TestListPull)
#include "tst_listpull.moc"
