#include "support/DemoGatewayProcess.h"
#include "support/GatewayProbe.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using platform::Value;
using testutil::callGateway;
using testutil::DemoGatewayProcess;

namespace {

const char *Empresas = "{\"folder\":\"custom\",\"metodo\":\"getResultados\",\"tabela\":\"cli_empresas\","
                       "\"camposretorno\":\"*\",\"ordemretorno\":\"razaosocial asc\",\"whereplus\":\"\","
                       "\"tipoformulario\":\"empresas\",\"conteudo\":%1}";

} // namespace

// The demo server's result methods: search conditions and orders are read as data, checked against the held
// definitions; a record comes whole with its links and the count of the records that hang on it.
class TestDemoResultados : public QObject
{
    Q_OBJECT

    DemoGatewayProcess program;

    Value pede(const QString &pedido)
    {
        const testutil::GatewayOutcome r = callGateway(program.url(), testutil::json(pedido.toUtf8().constData()));
        return r.kind == QLatin1String("result") ? r.value["data"] : Value();
    }

    QStringList codigos(const Value &dados)
    {
        QStringList s;
        for (const Value &linha : dados.items())
            s << linha["codempresa"].toText();
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(program.start({}), program.output().constData());
    }

    void condicoes_data()
    {
        QTest::addColumn<QString>("conteudo");
        QTest::addColumn<QStringList>("empresas");
        QTest::newRow("all") << R"([{"tipo":"no_filter"}])" << QStringList{"207", "206", "205"};
        QTest::newRow("text, any case and accent")
            << R"([{"tabela":"cli_empresas","campo":"razaosocial","tipo":"1","valor":"METALURGICA"}])" << QStringList{"206"};
        QTest::newRow("a quote is only a character")
            << "[{\"tabela\":\"cli_empresas\",\"campo\":\"razaosocial\",\"tipo\":\"1\",\"valor\":\"' or '1'='1\"}]" << QStringList{};
        QTest::newRow("unit list") << R"([{"tabela":"cli_empresas","campo":"codunidade","tipo":"24","valor":"O;2"}])"
                                   << QStringList{"207"};
        QTest::newRow("none of") << R"([{"tabela":"cli_empresas","campo":"codunidade","tipo":"24","valor":"D;2"}])"
                                 << QStringList{"206", "205"};
        QTest::newRow("their users")
            << R"([{"tabela":"cli_usuarios","campo":"nome","tipo":"1","valor":"elisa","formulario":"clientes"}])"
            << QStringList{"206"};
    }
    void condicoes()
    {
        QFETCH(QString, conteudo);
        const Value dados = pede(QString(Empresas).arg(conteudo));
        QFETCH(QStringList, empresas);
        if (empresas.isEmpty())
            QVERIFY(dados["vazio"].truthy());
        else
            QCOMPARE(codigos(dados), empresas);
    }

    void recusa_data()
    {
        QTest::addColumn<QString>("pedido");
        const QString base = QString(Empresas).arg("[]");
        QTest::newRow("free query text") << QString(base).replace(R"("whereplus":"")", R"("whereplus":"1=1")");
        QTest::newRow("unknown table") << QString(base).replace(R"("tabela":"cli_empresas")", R"("tabela":"usuarios")");
        QTest::newRow("unknown order") << QString(base).replace("razaosocial asc", "senha; drop table x");
        QTest::newRow("order direction") << QString(base).replace("razaosocial asc", "razaosocial sideways");
        QTest::newRow("unknown field")
            << QString(Empresas).arg(R"([{"tabela":"cli_empresas","campo":"senha","tipo":"1","valor":"x"}])");
        QTest::newRow("field of another table")
            << QString(Empresas).arg(R"([{"tabela":"cli_outra","campo":"razaosocial","tipo":"1","valor":"x"}])");
    }
    void recusa()
    {
        QFETCH(QString, pedido);
        const Value dados = pede(pedido);
        QVERIFY(dados["error"].truthy());
    }

    void colaboradorVinculado()
    {
        // A record saved without a linked co-worker is linked to nobody: the user's own restriction lists it.
        const Value salvo = pede(R"({"folder":"custom","metodo":"setCustom","formulario":"clientes",)"
                                 R"("conteudo":[{"campo":"nome","valor":"Zeca Livre"}]})");
        QVERIFY(salvo["valorchave"].truthy());
        const QString pedido = R"({"folder":"custom","metodo":"getResultados","tabela":"cli_usuarios",)"
                               R"("camposretorno":"*","ordemretorno":"nome asc","whereplus":"","tipoformulario":"clientes",)"
                               R"("conteudo":[{"tabela":"cli_usuarios","campo":"drscodusuariovinculado","tipo":"24","valor":"%1"}]})";
        QStringList nomes;
        const Value outro = pede(QString(pedido).arg("O;0;9"));
        for (const Value &linha : outro.items())
            nomes << linha["nome"].toText();
        QCOMPARE(nomes, QStringList{"Zeca Livre"});
        QCOMPARE(pede(QString(pedido).arg("O;0;7")).size(), 4);
    }

    void vinculoExato()
    {
        // The users that hang on company 205 under the companies' resource "f:1", and none under "f:"
        const QString pedido = R"({"folder":"custom","metodo":"getResultados","tabela":"cli_usuarios",)"
                               R"("camposretorno":"*","ordemretorno":"nome asc","whereplus":"","tipoformulario":"clientes",)"
                               R"("conteudo":[{"tabela":"cli_usuarios","campo":"drscodigoreferencia","tipo":11,"valor":"205"},)"
                               R"({"tabela":"cli_usuarios","campo":"drsrecurso","tipo":1,"valor":"%1"}]})";
        QCOMPARE(pede(QString(pedido).arg("f:1")).size(), 2);
        QVERIFY(pede(QString(pedido).arg("f:"))["vazio"].truthy());
    }

    void semCampoDeOrdem()
    {
        const Value dados = pede(QString(Empresas).arg("[]").replace("razaosocial asc", " asc"));
        QCOMPARE(dados.size(), 3);
    }

    void registro()
    {
        Value dados = pede(R"({"folder":"formularios","metodo":"getResultados","formulario":"empresas","valorchave":205})");
        QCOMPARE(dados["dadoscustom"]["razaosocial"], Value("Padaria Estrela Ltda."));
        QCOMPARE(dados["dadoscustom"]["integracao"].size(), 3);
        QCOMPARE(dados["dadoscustom"]["drsqtdeformularios"], Value(2));
        QCOMPARE(dados["customform"]["campochave"], Value("codempresa"));
        dados = pede(R"({"folder":"formularios","metodo":"getResultados","formulario":"clientes","valorchave":"307"})");
        QCOMPARE(dados["dadoscustom"]["nomecompleto"], Value("Elisa Prado"));
        QVERIFY(dados["dadoscustom"]["integracao"].isList());
        dados = pede(R"({"folder":"formularios","metodo":"getResultados","formulario":"empresas","valorchave":"999"})");
        QVERIFY(dados["vazio"].truthy());
    }
};

QTEST_MAIN(TestDemoResultados)
#include "tst_demoresultados.moc"
