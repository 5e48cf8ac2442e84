#include "comum/ExpressaoPeriodo.h"

#include <QtTest/QtTest>

namespace ExpressaoPeriodo = comum::ExpressaoPeriodo;
using Forma = comum::ExpressaoPeriodo::Leitura::Forma;

Q_DECLARE_METATYPE(Forma)

class TestExpressaoPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void emBranco_data()
    {
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<bool>("branco");
        QTest::addColumn<bool>("temValor");
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("period without dates") << ";" << true << false;
        QTest::newRow("first date only") << "2024/5/1 00:00:00.000;" << false << true;
        QTest::newRow("second date only") << ";2024/5/1 00:00:00.000" << false << true;
        QTest::newRow("elapsed days") << "30;0" << false << true;
        QTest::newRow("one date") << "2024/5/1 00:00:00.000" << false << true;
    }
    void emBranco()
    {
        QFETCH(QString, expressao);
        QFETCH(bool, branco);
        QFETCH(bool, temValor);
        QCOMPARE(ExpressaoPeriodo::emBranco(expressao), branco);
        QCOMPARE(ExpressaoPeriodo::resultado(expressao), branco ? QString() : expressao);
        QCOMPARE(ExpressaoPeriodo::temValor(expressao), temValor);
    }

    void leitura_data()
    {
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<Forma>("forma");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<qint64>("segundosPrimeiro");
        QTest::addColumn<qint64>("segundosSegundo");
        const QString maio = "2024/5/1 00:00:00.000";
        const QString junho = "2024/6/30 00:00:00.000";
        QTest::newRow("empty: date mode, no date") << "" << Forma::DataSegundos << "data" << "" << "" << 0ll << 0ll;
        QTest::newRow("one date text") << maio << Forma::Data << "data" << maio << "" << 0ll << 0ll;
        QTest::newRow("one date in seconds")
            << "1714532400" << Forma::DataSegundos << "data" << "" << "" << 1714532400ll << 0ll;
        QTest::newRow("not a number: no date") << "abc" << Forma::DataSegundos << "data" << "" << "" << 0ll << 0ll;
        QTest::newRow("period of two texts")
            << maio + ";" + junho << Forma::Periodo << "periodo" << maio << junho << 0ll << 0ll;
        QTest::newRow("period, first text only")
            << maio + ";" << Forma::Periodo << "periodo" << maio << "" << 0ll << 0ll;
        QTest::newRow("period, second text only")
            << ";" + junho << Forma::Periodo << "periodo" << "" << junho << 0ll << 0ll;
        QTest::newRow("elapsed days") << "30;0" << Forma::TempoCorrido << "tempo" << "30" << "0" << 0ll << 0ll;
        QTest::newRow("three digits each: elapsed days")
            << "365;999" << Forma::TempoCorrido << "tempo" << "365" << "999" << 0ll << 0ll;
        QTest::newRow("four digits: seconds")
            << "1000;0" << Forma::PeriodoSegundos << "periodo" << "1000" << "0" << 1000ll << 0ll;
        QTest::newRow("four digits second: seconds")
            << "0;1000" << Forma::PeriodoSegundos << "periodo" << "0" << "1000" << 0ll << 1000ll;
        QTest::newRow("a lone separator: empty counts")
            << ";" << Forma::TempoCorrido << "tempo" << "" << "" << 0ll << 0ll;
        QTest::newRow("period in seconds") << "1714532400;1719716400" << Forma::PeriodoSegundos << "periodo"
                                           << "1714532400" << "1719716400" << 1714532400ll << 1719716400ll;
        QTest::newRow("three parts of text: one date")
            << maio + ";;x" << Forma::Data << "data" << maio + ";;x" << "" << 0ll << 0ll;
    }
    void leitura()
    {
        QFETCH(QString, expressao);
        QFETCH(Forma, forma);
        QFETCH(QString, modo);
        QFETCH(QString, primeiro);
        QFETCH(QString, segundo);
        QFETCH(qint64, segundosPrimeiro);
        QFETCH(qint64, segundosSegundo);
        const ExpressaoPeriodo::Leitura lida = ExpressaoPeriodo::ler(expressao);
        QCOMPARE(lida.forma, forma);
        QCOMPARE(lida.modo(), modo);
        if (forma != Forma::DataSegundos) {
            QCOMPARE(lida.primeiro, primeiro);
            QCOMPARE(lida.segundo, segundo);
        }
        QCOMPARE(lida.segundosPrimeiro, segundosPrimeiro);
        QCOMPARE(lida.segundosSegundo, segundosSegundo);
    }
};

QTEST_GUILESS_MAIN(TestExpressaoPeriodo)
#include "tst_expressaoperiodo.moc"
