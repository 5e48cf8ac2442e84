#include "comum/Permissao.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using comum::Permissao;

namespace {

// The predicates in a fixed order, so that a table row can name the ones that must hold.
QStringList verdadeiros()
{
    const std::pair<const char *, bool> todos[] = {
        {"isMultiUnidades", Permissao::isMultiUnidades()},
        {"isClienteUsuarioPorUnidade", Permissao::isClienteUsuarioPorUnidade()},
        {"isAdministrador", Permissao::isAdministrador()},
        {"isAdministradorGeral", Permissao::isAdministradorGeral()},
        {"isAdministradorLocal", Permissao::isAdministradorLocal()},
        {"isAdministradorOrAdministradorGeral", Permissao::isAdministradorOrAdministradorGeral()},
        {"isAdministradorOrAdministradorLocal", Permissao::isAdministradorOrAdministradorLocal()},
        {"podeCadastrarUnidades", Permissao::podeCadastrarUnidades()},
    };
    QStringList nomes;
    for (const auto &[nome, valor] : todos) {
        if (valor)
            nomes << QString::fromLatin1(nome);
    }
    return nomes;
}

} // namespace

class TestPermissao : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { comum::language::idioma = QString(); }

    void nothingHoldsBeforeSignIn()
    {
        QVERIFY(verdadeiros().isEmpty());
        korvana::KorvanaMobile app;
        QVERIFY(verdadeiros().isEmpty());
    }

    void predicates_data()
    {
        QTest::addColumn<bool>("multiUnidades");
        QTest::addColumn<bool>("administradorGeral");
        QTest::addColumn<bool>("cadastroUnidades");
        QTest::addColumn<QByteArray>("perfil");
        QTest::addColumn<QStringList>("esperados");
        const QStringList nenhum;
        QTest::newRow("administrator without units")
            << false << false << false << QByteArray(R"({"permissoes":6})")
            << QStringList{"isAdministrador", "isAdministradorOrAdministradorGeral",
                           "isAdministradorOrAdministradorLocal"};
        QTest::newRow("bits as text") << false << false << false << QByteArray(R"({"permissoes":"2"})")
                                      << QStringList{"isAdministrador", "isAdministradorOrAdministradorGeral",
                                                     "isAdministradorOrAdministradorLocal"};
        QTest::newRow("no administrator bit") << false << false << false << QByteArray(R"({"permissoes":5})") << nenhum;
        QTest::newRow("non-numeric bits") << false << false << false << QByteArray(R"({"permissoes":"x"})") << nenhum;
        QTest::newRow("general administrator flag without units")
            << false << true << true << QByteArray(R"({"permissoes":0})") << nenhum;
        QTest::newRow("local administrator")
            << true << false << false << QByteArray(R"({"permissoes":2})")
            << QStringList{"isMultiUnidades", "isAdministradorLocal", "isAdministradorOrAdministradorLocal"};
        QTest::newRow("general administrator whatever the bits")
            << true << true << false << QByteArray(R"({"permissoes":0})")
            << QStringList{"isMultiUnidades", "isAdministradorGeral", "isAdministradorOrAdministradorGeral"};
        QTest::newRow("general administrator who may register units")
            << true << true << true << QByteArray(R"({"permissoes":2})")
            << QStringList{"isMultiUnidades", "isAdministradorGeral", "isAdministradorOrAdministradorGeral",
                           "podeCadastrarUnidades"};
        QTest::newRow("customer records per unit, \"0\" counts as set")
            << true << false << false << QByteArray(R"({"opcoesgerais":{"clienteusuarioporunidade":"0"}})")
            << QStringList{"isMultiUnidades", "isClienteUsuarioPorUnidade"};
        QTest::newRow("customer records per unit, 0 is not set")
            << true << false << false << QByteArray(R"({"opcoesgerais":{"clienteusuarioporunidade":0}})")
            << QStringList{"isMultiUnidades"};
        QTest::newRow("customer option in a company without units")
            << false << false << false << QByteArray(R"({"opcoesgerais":{"clienteusuarioporunidade":"1"}})") << nenhum;
        QTest::newRow("no general options")
            << true << false << false << QByteArray(R"({})") << QStringList{"isMultiUnidades"};
    }
    void predicates()
    {
        QFETCH(bool, multiUnidades);
        QFETCH(bool, administradorGeral);
        QFETCH(bool, cadastroUnidades);
        QFETCH(QByteArray, perfil);
        QFETCH(QStringList, esperados);
        korvana::KorvanaMobile app;
        app.multiUnidades = multiUnidades;
        app.administradorGeral = administradorGeral;
        app.cadastroUnidades = cadastroUnidades;
        app.aUserLogged = testutil::json(perfil.constData());
        QCOMPARE(verdadeiros(), esperados);
    }

    void calcularAtributos_data()
    {
        QTest::addColumn<qint64>("atributos");
        QTest::addColumn<qint64>("bit");
        QTest::addColumn<bool>("ligar");
        QTest::addColumn<qint64>("resultado");
        QTest::newRow("on, was off") << qint64(5) << qint64(2) << true << qint64(7);
        QTest::newRow("on, was on") << qint64(7) << qint64(2) << true << qint64(7);
        QTest::newRow("off, was on") << qint64(7) << qint64(2) << false << qint64(5);
        QTest::newRow("off, was off") << qint64(5) << qint64(2) << false << qint64(5);
    }
    void calcularAtributos()
    {
        QFETCH(qint64, atributos);
        QFETCH(qint64, bit);
        QFETCH(bool, ligar);
        QFETCH(qint64, resultado);
        QCOMPARE(Permissao::calcularAtributos(atributos, bit, ligar), resultado);
    }

    void frasePermissaoFollowsTheLanguage()
    {
        korvana::KorvanaMobile app;
        QCOMPARE(Permissao::frasePermissao(),
                 QString("Infelizmente você não tem Permissão para efetuar esta operação.\nConsulte o Administrador do "
                         "Sistema na sua empresa."));
        app.idioma = "en_US";
        QCOMPARE(Permissao::frasePermissao(),
                 QString("You do not have permission to perform this operation.\nPlease contact the System "
                         "Administrator."));
    }
};

QTEST_MAIN(TestPermissao)
#include "tst_permissao.moc"
