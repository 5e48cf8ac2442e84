#include "comum/Numero.h"
#include "comum/Sessao.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using comum::Utils;
using platform::Value;

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void sessionBeforeSignIn()
    {
        korvana::KorvanaMobile app;
        QCOMPARE(Utils::application(), static_cast<QObject *>(&app));
        QVERIFY(Utils::userLogged().isAbsent());
        QVERIFY(Utils::CodUsuarioLogado().isNull());
        QVERIFY(Utils::glbEmpresaLogada().isNull());
        QCOMPARE(Utils::CodUnidadeDefault(), 0);
    }

    void codUnidadeDefault_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("no default unit") << QByteArray(R"({"apelido":"ana"})") << qint64(0);
        QTest::newRow("code 0") << QByteArray(R"({"unidadedefault":{"codunidade":0}})") << qint64(0);
        QTest::newRow("code missing") << QByteArray(R"({"unidadedefault":{}})") << qint64(0);
        QTest::newRow("code as text") << QByteArray(R"({"unidadedefault":{"codunidade":"12"}})") << qint64(12);
        QTest::newRow("code as number") << QByteArray(R"({"unidadedefault":{"codunidade":7}})") << qint64(7);
    }
    void codUnidadeDefault()
    {
        QFETCH(QByteArray, profile);
        QFETCH(qint64, expected);
        korvana::KorvanaMobile app;
        app.aUserLogged = testutil::json(profile.constData());
        QCOMPARE(Utils::CodUnidadeDefault(), expected);
    }

    void readsTheSessionAtTheMomentOfTheCall()
    {
        korvana::KorvanaMobile app;
        app.CodUsuarioLogado = "42";
        app.glbEmpresaLogada = "acme";
        app.aUserLogged = testutil::json(R"({"apelido":"Ana"})");
        QCOMPARE(Utils::CodUsuarioLogado(), Value("42"));
        QCOMPARE(Utils::glbEmpresaLogada(), QString("acme"));
        QCOMPARE(Utils::ApelidoUsuarioLogado(), QString("Ana"));
    }

    // The shared services read the session alone: the application object is only its owner.
    void aSessionOfItsOwn()
    {
        QObject dono;
        comum::Sessao sessao(&dono);
        QCOMPARE(comum::Sessao::atual(), &sessao);
        sessao.CodUsuarioLogado = "7";
        sessao.glbEmpresaLogada = "acme";
        sessao.idioma = "en_US";
        QCOMPARE(Utils::application(), &dono);
        QCOMPARE(Utils::CodUsuarioLogado(), Value("7"));
        QCOMPARE(Utils::glbEmpresaLogada(), QString("acme"));
        QCOMPARE(comum::Numero::separadorDecimal(), QString("."));
        QCOMPARE(comum::language::lg(10110), comum::language::lg(10110, "en_US"));
        QVERIFY(comum::language::lg(10110) != comum::language::lg(10110, "pt_BR"));
    }

    void noApplicationObject()
    {
        QCOMPARE(Utils::application(), nullptr);
        QVERIFY(Utils::userLogged().isAbsent());
        QCOMPARE(Utils::CodUnidadeDefault(), 0);
    }
};

QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
