#include "comum/FotoColaborador.h"
#include "comum/Imagens.h"
#include "comum/Sessao.h"
#include "comum/colaboradores/Colaborador.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using comum::Imagens;
using comum::colaboradores::Colaborador;
using platform::Value;
using testutil::json;

// The co-worker look-ups: the photo addresses built from the sign-in's prefixes, with the unavailable pictures for
// no photo and for names that are no bare file name; the record by code; the sex label; the active test.
class TestColaborador : public QObject
{
    Q_OBJECT

    QObject dono;
    comum::Sessao *sessao = nullptr;

private slots:
    void init()
    {
        sessao = new comum::Sessao(&dono);
        sessao->strCaminhoFotosPequenas = "http://fotos.example/p/";
        sessao->strCaminhoFotosGrandes = "https://fotos.example/g/";
        sessao->aUserLogged = json(R"({"colaboradores": [
            {"codusuario": 7, "apelido": "Ana", "foto": "a.jpg"},
            {"codusuario": "8", "apelido": "Bruno", "foto": ""},
            {"codusuario": "9", "apelido": "Caio", "foto": "../segredo"}]})");
    }
    void cleanup() { delete sessao; }

    void addresses_data()
    {
        QTest::addColumn<QString>("foto");
        QTest::addColumn<QString>("grande");
        QTest::addColumn<QString>("pequena");
        QTest::addColumn<QString>("muitoPequena");
        const QString semG = Imagens::imgIndisponivelLarge.caminho();
        const QString semP = Imagens::imgIndisponivelSmall.caminho();
        const QString semMp = Imagens::imgIndisponivelVerySmall.caminho();
        QTest::newRow("a file") << "a.jpg" << "https://fotos.example/g/a.jpg" << "http://fotos.example/p/a.jpg"
                                << "http://fotos.example/p/min_a.jpg";
        QTest::newRow("a blank and a question mark stay in the name")
            << "a b?.jpg" << "https://fotos.example/g/a%20b%3F.jpg" << "http://fotos.example/p/a%20b%3F.jpg"
            << "http://fotos.example/p/min_a%20b%3F.jpg";
        QTest::newRow("no photo") << "" << semG << semP << semMp;
        QTest::newRow("a folder up") << "../x.jpg" << semG << semP << semMp;
        QTest::newRow("a path") << "a/b.jpg" << semG << semP << semMp;
        QTest::newRow("dot dot") << ".." << semG << semP << semMp;
        QTest::newRow("an address") << "http://elsewhere.example/x.jpg" << semG << semP << semMp;
        QTest::newRow("a scheme") << "javascript:x" << semG << semP << semMp;
        QTest::newRow("backslash") << "a\\b" << semG << semP << semMp;
    }
    void addresses()
    {
        QFETCH(QString, foto);
        QFETCH(QString, grande);
        QFETCH(QString, pequena);
        QFETCH(QString, muitoPequena);
        QCOMPARE(Colaborador::getNomeFotoGrande(foto), grande);
        QCOMPARE(Colaborador::getNomeFotoPequena(foto), pequena);
        QCOMPARE(Colaborador::getNomeFotoMuitoPequena(foto), muitoPequena);
    }

    // A prefix that is no web address gives no address to fetch.
    void prefixNotHttp()
    {
        sessao->strCaminhoFotosPequenas = "file:///etc/";
        QCOMPARE(Colaborador::getNomeFotoPequena("a.jpg"), Imagens::imgIndisponivelSmall.caminho());
        QVERIFY(!comum::FotoColaborador::endereco("ftp://x/", "a.jpg").isValid());
        QVERIFY(comum::FotoColaborador::endereco("HTTPS://x/", "a.jpg").isValid());
    }

    void records_data()
    {
        QTest::addColumn<Value>("codigo");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("nome");
        QTest::newRow("text code, numeric record")
            << Value("7") << "http://fotos.example/p/min_a.jpg" << "verysmall_a.jpg";
        QTest::newRow("no photo") << Value(8) << Imagens::imgIndisponivelVerySmall.caminho() << "";
        QTest::newRow("a name that is no file name") << Value("9") << Imagens::imgIndisponivelVerySmall.caminho() << "";
        QTest::newRow("not listed") << Value("70") << Imagens::imgIndisponivelVerySmall.caminho() << "";
    }
    void records()
    {
        QFETCH(Value, codigo);
        QFETCH(QString, caminho);
        QFETCH(QString, nome);
        const Value foto = Colaborador::getFotoMuitoPequena(codigo);
        QCOMPARE(foto["caminhoFoto"].toText(), caminho);
        QCOMPARE(foto["nomeFoto"].toText(), nome);
    }

    void sizesOfRecords()
    {
        QCOMPARE(Colaborador::getFotoGrande("7")["nomeFoto"].toText(), QString("large_a.jpg"));
        QCOMPARE(Colaborador::getFotoGrande("7")["caminhoFoto"].toText(), QString("https://fotos.example/g/a.jpg"));
        QCOMPARE(Colaborador::getFotoPequena(7)["nomeFoto"].toText(), QString("small_a.jpg"));
        QCOMPARE(Colaborador::getFotoPequena(70)["caminhoFoto"].toText(), Imagens::imgIndisponivelSmall.caminho());
        QCOMPARE(Colaborador::getFotoGrande(70)["caminhoFoto"].toText(), Imagens::imgIndisponivelLarge.caminho());
        QCOMPARE(Colaborador::getColaborador("8")["apelido"].toText(), QString("Bruno"));
        QVERIFY(Colaborador::getColaborador(70).isAbsent());
        sessao->aUserLogged = Value::record();
        QVERIFY(Colaborador::getColaborador(7).isAbsent());
        QCOMPARE(Colaborador::getFotoPequena(7)["caminhoFoto"].toText(), Imagens::imgIndisponivelSmall.caminho());
    }

    void sexo()
    {
        QCOMPARE(Colaborador::getSexo("M"), QString("Homem"));
        QCOMPARE(Colaborador::getSexo("F"), QString("Mulher"));
        QCOMPARE(Colaborador::getSexo("m"), QString(""));
        QCOMPARE(Colaborador::getSexo(""), QString(""));
    }

    void ativo_data()
    {
        QTest::addColumn<Value>("enabled");
        QTest::addColumn<bool>("ativo");
        QTest::newRow("\"1\"") << Value("1") << true;
        QTest::newRow("1") << Value(1) << true;
        QTest::newRow("true") << Value(true) << true;
        QTest::newRow("\"0\"") << Value("0") << false;
        QTest::newRow("0") << Value(0) << false;
        QTest::newRow("false") << Value(false) << false;
        QTest::newRow("missing") << Value() << false;
        QTest::newRow("\"\"") << Value("") << false;
    }
    void ativo()
    {
        QFETCH(Value, enabled);
        QFETCH(bool, ativo);
        Value registro = Value::record({{"codusuario", 1}});
        if (!enabled.isAbsent())
            registro.set("enabled", enabled);
        QCOMPARE(Colaborador::isAtivo(registro), ativo);
    }
};

QTEST_MAIN(TestColaborador)
#include "tst_colaborador.moc"
