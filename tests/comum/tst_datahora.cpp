#include "comum/DataHora.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

#include <ctime>

using comum::DataHora;
using platform::Device;
using platform::Value;

namespace {

// 22:13:20 UTC on 14 November 2023, a Tuesday.
constexpr qint64 Instante = 1700000000;
// 22 July 2023, summer time in Europe.
constexpr qint64 InstanteVerao = 1690000000;

// Puts the process in another device zone for the life of the object.
class ZonaDoAparelho
{
public:
    explicit ZonaDoAparelho(const QByteArray &zona)
        : m_anterior(qgetenv("TZ"))
        , m_tinha(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zona);
        tzset();
    }
    ~ZonaDoAparelho()
    {
        if (m_tinha)
            qputenv("TZ", m_anterior);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_anterior;
    bool m_tinha;
};

} // namespace

class TestDataHora : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<korvana::KorvanaMobile> m_app;
    qint64 m_relogio = 0;

    void perfil(const char *json) { m_app->aUserLogged = testutil::json(json); }

private slots:
    void init()
    {
        m_app = std::make_unique<korvana::KorvanaMobile>();
        m_relogio = Instante * 1000 + 250;
        Device::setClock([this] { return m_relogio; });
    }

    void cleanup()
    {
        Device::setClock({});
        m_app.reset();
        comum::language::idioma = QString();
    }

    void formatKinds_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        const QString pt = "pt_BR";
        QTest::newRow("1") << pt << 1 << "14/11/23 19:13";
        QTest::newRow("2") << pt << 2 << "14/11/23";
        QTest::newRow("3") << pt << 3 << "14/11/23 19:13";
        QTest::newRow("4") << pt << 4 << "14/11/23";
        QTest::newRow("5") << pt << 5 << "14/11/2023 19:13";
        QTest::newRow("6") << pt << 6 << "19";
        QTest::newRow("7") << pt << 7 << "13";
        QTest::newRow("8") << pt << 8 << "19:13";
        QTest::newRow("9") << pt << 9 << "14";
        QTest::newRow("10") << pt << 10 << "11";
        QTest::newRow("11") << pt << 11 << "2023";
        QTest::newRow("12") << pt << 12 << "2023-11-14";
        QTest::newRow("13") << pt << 13 << "19:13:20";
        QTest::newRow("14") << pt << 14 << "14/11/2023 19:13:20";
        QTest::newRow("15") << pt << 15 << "14/11/2023";
        QTest::newRow("16") << pt << 16 << "20";
        QTest::newRow("17") << pt << 17 << "2023/11/14 19:13:20";
        QTest::newRow("18") << pt << 18 << "2023-11-14 19:13";
        QTest::newRow("19 short weekday") << pt << 19 << "Ter";
        // Small letters and apostrophes are copied as they stand.
        QTest::newRow("20 month name") << pt << 20 << "dd 'de' Novembro";
        QTest::newRow("21") << pt << 21 << "2023/11/14 19:13:20.000";
        QTest::newRow("22") << pt << 22 << "2023/11";
        QTest::newRow("23") << pt << 23 << "2023/11/14 19:13";
        QTest::newRow("24") << pt << 24 << "14/11/23 19:13:20";
        QTest::newRow("default when the kind does not exist") << pt << 99 << "14/11/23 19:13";
        const QString en = "en_US";
        QTest::newRow("en 1") << en << 1 << "11/14/23 19:13";
        QTest::newRow("en 2") << en << 2 << "11/14/23";
        QTest::newRow("en 5") << en << 5 << "11/14/2023 19:13";
        QTest::newRow("en 14") << en << 14 << "11/14/2023 19:13:20";
        QTest::newRow("en 15") << en << 15 << "11/14/2023";
        QTest::newRow("en 19") << en << 19 << "Tue";
        QTest::newRow("en 20") << en << 20 << "November dd";
        QTest::newRow("es 1 as Portuguese") << "es_MX" << 1 << "14/11/23 19:13";
        QTest::newRow("es 14 as Portuguese") << "es_MX" << 14 << "14/11/2023 19:13:20";
    }
    void formatKinds()
    {
        QFETCH(QString, idioma);
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        m_app->idioma = idioma;
        perfil(R"({"timezone":-10800})");
        QCOMPARE(DataHora::formatarData(Instante, tipo), texto);
        // The time entry reads kind 14 by position.
        if (tipo == 14)
            QCOMPARE(texto.mid(11, 2) + texto.mid(14, 2) + texto.mid(17, 2), QString("191320"));
    }

    void formatarDataReadsItsSeconds()
    {
        perfil(R"({"timezone":-10800})");
        for (int tipo = 1; tipo <= 24; ++tipo) {
            QCOMPARE(DataHora::formatarData(0, tipo), QString(""));
            QCOMPARE(DataHora::formatarData("0", tipo), QString(""));
            QCOMPARE(DataHora::formatarData("", tipo), QString(""));
            QCOMPARE(DataHora::formatarData("ontem", tipo), QString(""));
            QCOMPARE(DataHora::formatarData(QString::number(Instante), tipo), DataHora::formatarData(Instante, tipo));
        }
        QCOMPARE(DataHora::formatarData("1700000000.9", 13), QString("19:13:20"));
        QCOMPARE(DataHora::formatarData(Value(1700000000.9), 13), QString("19:13:20"));
        // Beyond 32 bits: 2106-02-07 06:28:16 UTC.
        QCOMPARE(DataHora::formatarData(qint64(1) << 32, 17), QString("2106/02/07 03:28:16"));
        QCOMPARE(DataHora::formatarData(std::numeric_limits<qint64>::max(), 1), QString(""));
    }

    void beforeSignInServerTimeIsTheDeviceClockInUtc()
    {
        QVERIFY(m_app->aUserLogged.isAbsent());
        QCOMPARE(DataHora::getDataServidor(), Instante);
        QCOMPARE(DataHora::getDataServidor(), DataHora::getDataCliente());
        QCOMPARE(DataHora::getDataServidorMilisegundo(), m_relogio);
        QCOMPARE(DataHora::formatarData(Instante, 13), QString("22:13:20"));
    }

    void serverTimeAddsTheOffsetAtEveryCall()
    {
        perfil(R"({"sincronia":-1500})");
        QCOMPARE(DataHora::getDataServidorMilisegundo(), m_relogio - 1500);
        QCOMPARE(DataHora::getDataServidor(), Instante - 2);
        QCOMPARE(DataHora::getDataCliente(), Instante);
        QCOMPARE(DataHora::getDataClienteMilisegundo(), m_relogio);
        QCOMPARE(DataHora::getRealDateServer().toMSecsSinceEpoch(), m_relogio - 1500);
        m_app->aUserLogged.set("sincronia", "3600000");
        QCOMPARE(DataHora::getDataServidor(), Instante + 3600);
    }

    // Whatever the device's zone and its daylight-saving state, a server time shows at the profile's offset.
    void deviceZoneDoesNotMoveServerTimes_data()
    {
        QTest::addColumn<QByteArray>("zona");
        QTest::addColumn<qint64>("agora");
        QTest::newRow("Berlin in winter") << QByteArray("Europe/Berlin") << Instante;
        QTest::newRow("Berlin in summer") << QByteArray("Europe/Berlin") << InstanteVerao;
        QTest::newRow("Sao Paulo") << QByteArray("America/Sao_Paulo") << Instante;
        QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << Instante;
        QTest::newRow("UTC") << QByteArray("UTC") << Instante;
    }
    void deviceZoneDoesNotMoveServerTimes()
    {
        QFETCH(QByteArray, zona);
        QFETCH(qint64, agora);
        const ZonaDoAparelho aparelho(zona);
        m_relogio = agora * 1000;
        if (zona == "Europe/Berlin") {
            // The zone really is in force, so the texts below are no accident of a UTC machine.
            QCOMPARE(QDateTime::fromSecsSinceEpoch(InstanteVerao).offsetFromUtc(), 7200);
            QCOMPARE(QDateTime::fromSecsSinceEpoch(Instante).offsetFromUtc(), 3600);
        }
        perfil(R"({"timezone":-10800})");
        QCOMPARE(DataHora::formatarData(Instante, 14), QString("14/11/2023 19:13:20"));
        QCOMPARE(DataHora::formatarData(InstanteVerao, 14), QString("22/07/2023 01:26:40"));
        // Europe's spring change, 2024-03-31 01:00 UTC, on both sides.
        QCOMPARE(DataHora::formatarData(1711846799, 13), QString("21:59:59"));
        QCOMPARE(DataHora::formatarData(1711846800, 13), QString("22:00:00"));
        perfil(R"({"timezone":3600})");
        QCOMPARE(DataHora::formatarData(InstanteVerao, 13), QString("05:26:40"));
    }

    void midnightIsTheDeviceZonesDay()
    {
        const ZonaDoAparelho aparelho("Europe/Berlin");
        perfil(R"({"sincronia":0})");
        // 23:13:20 in Berlin on 14 November.
        QCOMPARE(DataHora::getDataServidor(true), qint64(1699916400));
        QCOMPARE(DataHora::getDataCliente(true), qint64(1699916400));
        QCOMPARE(DataHora::getRealDateServer(true), QDateTime(QDate(2023, 11, 14), QTime(0, 0)));
        // An hour later the server is on the next day there.
        perfil(R"({"sincronia":3600000})");
        QCOMPARE(DataHora::getDataServidor(true), qint64(1699916400 + 86400));
        QCOMPARE(DataHora::getDataCliente(true), qint64(1699916400));
        QCOMPARE(DataHora::getFullData(), QString("20231114231320"));
        QCOMPARE(DataHora::formatarDataStringToDataNumber("2024-06-05", "-"), qint64(1717538400));
    }

    void elapsedTime_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<qint64>("segundos");
        QTest::addColumn<bool>("curto");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << "" << qint64(0) << false << "1 minuto";
        QTest::newRow("59") << "" << qint64(59) << false << "1 minuto";
        QTest::newRow("59 short") << "" << qint64(59) << true << "< 1 min";
        QTest::newRow("59 en") << "en_US" << qint64(59) << false << "1 minute";
        QTest::newRow("negative") << "" << qint64(-300) << false << "1 minuto";
        QTest::newRow("60") << "" << qint64(60) << false << "1 min ";
        QTest::newRow("60 short") << "" << qint64(60) << true << "1 min ";
        QTest::newRow("one hour reads in minutes") << "" << qint64(3600) << false << "60 min ";
        QTest::newRow("3601") << "" << qint64(3601) << false << "1 h ";
        QTest::newRow("7200") << "" << qint64(7200) << false << "2 hs ";
        QTest::newRow("one day reads in hours") << "" << qint64(86400) << false << "24 hs ";
        QTest::newRow("1 d 1 h 1 min 1 s") << "" << qint64(90061) << false << "1 dia 1 h ";
        QTest::newRow("1 d 1 h en") << "en_US" << qint64(90061) << false << "1 day 1 h ";
        QTest::newRow("three days less a second") << "" << qint64(259199) << false << "2 dias 23 hs ";
        QTest::newRow("259200") << "" << qint64(259200) << false << "3 dias ";
        QTest::newRow("259200 es") << "es_MX" << qint64(259200) << false << "3 días ";
    }
    void elapsedTime()
    {
        QFETCH(QString, idioma);
        QFETCH(qint64, segundos);
        QFETCH(bool, curto);
        QFETCH(QString, texto);
        m_app->idioma = idioma;
        QCOMPARE(DataHora::formatarTempoDecorrido(segundos, curto), texto);
    }

    void dateTextToTimestamp_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("separador");
        QTest::addColumn<qint64>("segundos");
        QTest::newRow("year, month, day") << "2024/06/05"
                                          << "/" << qint64(1717545600);
        QTest::newRow("other separator") << "2024-06-05"
                                         << "-" << qint64(1717545600);
        QTest::newRow("no separator") << "20240605"
                                      << "/" << qint64(0);
        QTest::newRow("wrong separator") << "2024-06-05"
                                         << "/" << qint64(0);
        QTest::newRow("no such day") << "2024/02/30"
                                     << "/" << qint64(0);
        QTest::newRow("no day") << "2024/06"
                                << "/" << qint64(0);
        QTest::newRow("empty separator") << "2024/06/05"
                                         << "" << qint64(0);
    }
    void dateTextToTimestamp()
    {
        QFETCH(QString, texto);
        QFETCH(QString, separador);
        QFETCH(qint64, segundos);
        const ZonaDoAparelho aparelho("UTC");
        QCOMPARE(DataHora::formatarDataStringToDataNumber(texto, separador), segundos);
    }

    void typedDateTimeToIsoOrder()
    {
        QCOMPARE(DataHora::formatarDataToDateTime("05/06/2024 10:30"), QString("2024-06-05 10:30"));
        QCOMPARE(DataHora::formatarDataToDateTime("05/06/2024"), QString(""));
        m_app->idioma = "en_US";
        QCOMPARE(DataHora::formatarDataToDateTime("06/05/2024 10:30"), QString("2024-06-05 10:30"));
    }

    void dateTimeValuesShowTheirOwnFields()
    {
        const QDateTime valor(QDate(2024, 6, 5), QTime(7, 8, 9, 45), Qt::UTC);
        QCOMPARE(DataHora::getData(valor), QString("05/06/2024"));
        QCOMPARE(DataHora::getHora(valor), QString("07:08:09"));
        QCOMPARE(DataHora::formatarDate(valor, 21), QString("2024/06/05 07:08:09.045"));
        QCOMPARE(DataHora::formatarDate(valor), QString("05/06/24 07:08"));
        QCOMPARE(DataHora::formatarPadrao(valor, "[YYYY|YY|MM|DD|JJ|NN|SS|QQQ] D/M"),
                 QString("[2024|24|06|05|07|08|09|045] 5/6"));
        QCOMPARE(DataHora::formatarDate(QDateTime(), 1), QString(""));
        QVERIFY(DataHora::validaData("05/06/2024"));
        QVERIFY(!DataHora::validaData("5/6/2024"));
        QVERIFY(DataHora::formatarDateTime("05/06/2024 10:30").isNull());
        QVERIFY(DataHora::formatarDateTimeBD("05/06/2024 10:30").isNull());
    }
};

QTEST_MAIN(TestDataHora)
#include "tst_datahora.moc"
