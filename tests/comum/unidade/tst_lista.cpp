#include "comum/Sessao.h"
#include "comum/unidade/Lista.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using comum::unidade::Lista;
using platform::Value;
using testutil::json;

// The session's load marks, the unit codes of list requests, and the allowed and denied units in words.
class TestLista : public QObject
{
    Q_OBJECT

    QObject dono;
    comum::Sessao *sessao = nullptr;

    void perfil(const char *texto) { sessao->aUserLogged = json(texto); }

private slots:
    void init() { sessao = new comum::Sessao(&dono); }
    void cleanup() { delete sessao; }

    // A mark covers one method and one unit (compared loosely); equal marks may pile up, and unloading one removes
    // them all; a profile without marks gets its list at the first mark.
    void marks()
    {
        perfil(R"({"apelido": "Ana"})");
        QVERIFY(!Lista::unidadeEstaCarregada(0, "getUnidadesAtivas"));
        Lista::carregouUnidade(0, "getUnidadesAtivas");
        Lista::carregouUnidade(0, "getUnidadesAtivas");
        Lista::carregouUnidade(4, "getColaboradores");
        QCOMPARE(sessao->aUserLogged["unidadescarregadas"].size(), 3);
        QVERIFY(Lista::unidadeEstaCarregada("0", "getUnidadesAtivas"));
        QVERIFY(!Lista::unidadeEstaCarregada(0, "getUnidadesAdmin"));
        QVERIFY(Lista::unidadeEstaCarregada("4", "getColaboradores"));
        QVERIFY(!Lista::unidadeEstaCarregada(0, "getColaboradores"));

        Lista::descarregarUnidade(0, "getUnidadesAtivas");
        QVERIFY(!Lista::unidadeEstaCarregada(0, "getUnidadesAtivas"));
        QVERIFY(Lista::unidadeEstaCarregada(4, "getColaboradores"));

        // A new profile starts with no marks.
        perfil(R"({"apelido": "Ana"})");
        QVERIFY(!Lista::unidadeEstaCarregada(4, "getColaboradores"));
    }

    // Without a profile nothing is marked, and nothing breaks.
    void noProfile()
    {
        Lista::carregouUnidade(0, "getUnidadesAtivas");
        QVERIFY(!Lista::unidadeEstaCarregada(0, "getUnidadesAtivas"));
        QCOMPARE(Lista::getCodUnidadesAcesso(), QString(""));
        QVERIFY(!Lista::encontrouUnidade(0));
    }

    void codUnidadesAcesso_data()
    {
        QTest::addColumn<QByteArray>("unidades");
        QTest::addColumn<QString>("codigos");
        QTest::newRow("two") << QByteArray(R"([{"codunidade": 3}, {"codunidade": 7}])") << "3,7";
        QTest::newRow("texts, in order") << QByteArray(R"([{"codunidade": "9"}, {"codunidade": "2"}])") << "9,2";
        QTest::newRow("none") << QByteArray("[]") << "";
        QTest::newRow("a unit without code") << QByteArray(R"([{"codunidade": 3}, {"descricao": "x"}])") << "3";
    }
    void codUnidadesAcesso()
    {
        QFETCH(QByteArray, unidades);
        QFETCH(QString, codigos);
        sessao->aUserLogged = Value::record({{"unidades", json(unidades.constData())}});
        QCOMPARE(Lista::getCodUnidadesAcesso(), codigos);
        QCOMPARE(Lista::encontrouUnidade(3), codigos.startsWith("3"));
    }

    void descriptions_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QByteArray>("nomeadas");
        QTest::addColumn<QString>("texto");
        // Allowed and denied each sorted by description, letter case aside.
        QTest::newRow("allowed named") << "permitidas" << QByteArray(R"([{"codunidade": 1}, {"codunidade": "2"}])")
                                       << "Unidades Permitidas: filial b, Matriz\n\nUnidades Negadas: Filial A";
        QTest::newRow("all allowed") << "permitidas"
                                     << QByteArray(R"([{"codunidade": 1}, {"codunidade": 2}, {"codunidade": 3}])")
                                     << "Unidades Permitidas: Todas\n\nUnidades Negadas: Nenhuma";
        QTest::newRow("none allowed") << "permitidas" << QByteArray("[]")
                                      << "Unidades Permitidas: Nenhuma\n\nUnidades Negadas: Todas";
        // Named units that the list does not hold, and empty entries, are skipped.
        QTest::newRow("denied named") << "negadas" << QByteArray(R"([null, {"codunidade": 3}, {"codunidade": 99}])")
                                      << "Unidades Permitidas: filial b, Matriz\n\nUnidades Negadas: Filial A";
        QTest::newRow("none denied") << "negadas" << QByteArray("[]")
                                     << "Unidades Permitidas: Todas\n\nUnidades Negadas: Nenhuma";
        // The allowed in the order named, then their short names where they have any.
        QTest::newRow("with short names")
            << "apelido" << QByteArray(R"([{"codunidade": 3}, {"codunidade": 1}])")
            << "Unidades Permitidas: Filial A, Matriz\n\nColaboradores: , Mtz\n\nUnidades Negadas: filial b";
        QTest::newRow("no short names") << "apelido" << QByteArray(R"([{"codunidade": 3}, {"codunidade": 2}])")
                                        << "Unidades Permitidas: Filial A, filial b\n\nUnidades Negadas: Matriz";
    }
    void descriptions()
    {
        QFETCH(QString, como);
        QFETCH(QByteArray, nomeadas);
        QFETCH(QString, texto);
        Lista lista;
        lista.setTodasUnidades(json(R"([{"codunidade": 1, "descricao": "Matriz", "apelido": "Mtz"},
                                        {"codunidade": 2, "descricao": "filial b", "apelido": ""},
                                        {"codunidade": 3, "descricao": "Filial A"}])"));
        const Value l = json(nomeadas.constData());
        const QString escrito = como == "permitidas" ? lista.pblGetDescricaoFromPermitidas(l)
            : como == "negadas"                      ? lista.pblGetDescricaoFromNegadas(l)
                                                     : lista.pblGetDescricaoApelidoFromPermitidas(l);
        QCOMPARE(escrito, texto);
    }

    // The one-sided texts and the codes, and what an empty list gives on each side.
    void sides()
    {
        Lista lista;
        QCOMPARE(lista.pblGetDescricaoPermitidasFromNegadas(Value::list()), QString("Nenhuma"));
        QCOMPARE(lista.pblGetDescricaoPermitidasFromPermitidas(Value::list()), QString("Todas"));

        lista.setTodasUnidades(json(R"([{"codunidade": 5, "descricao": "B"}, {"codunidade": 4, "descricao": "a"}])"));
        QCOMPARE(lista.pblGetDescricaoNegadasFromNegadas(json(R"([{"codunidade": 5}])")), QString("B"));
        QCOMPARE(lista.codUnidadesNegadasString(), QString("5"));
        QCOMPARE(lista.codUnidadesPermitidasString(), QString("4"));
        QCOMPARE(lista.pblGetDescricaoPermitidasFromNegadas(Value::list()), QString("Todas"));
        QCOMPARE(lista.codUnidadesPermitidasString(), QString("4,5"));

        lista.pblLimpaCampos();
        QCOMPARE(lista.TodasUnidades().size(), 0);
        QCOMPARE(lista.UnidadesPermitidas().size(), 0);
    }
};

QTEST_MAIN(TestLista)
#include "tst_lista.moc"
