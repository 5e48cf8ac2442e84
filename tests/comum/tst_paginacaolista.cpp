#include "comum/PaginacaoLista.h"
#include "comum/Sessao.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

using comum::PaginacaoLista;
using platform::Value;
using testutil::json;
using Tipo = PaginacaoLista::Tipo;

Q_DECLARE_METATYPE(PaginacaoLista::Tipo)

namespace {

// Rows {codigo: k} for each key of a JSON list of keys.
Value linhas(const char *chaves)
{
    std::vector<Value> lista;
    const Value lidas = json(chaves);
    for (const Value &chave : lidas.items())
        lista.push_back(Value::record({{"codigo", chave}}));
    return Value::list(std::move(lista));
}

// The keys of the rows held, as a list to compare with json().
Value chavesDe(const PaginacaoLista &paginacao)
{
    std::vector<Value> chaves;
    for (const Value &linha : paginacao.linhas().items())
        chaves.push_back(linha.has("codigo") ? linha["codigo"] : Value::null());
    return Value::list(std::move(chaves));
}

PaginacaoLista::Opcoes porCodigo(const QString &membro = QStringLiteral("itens"))
{
    PaginacaoLista::Opcoes opcoes;
    opcoes.chave = QStringLiteral("codigo");
    opcoes.membroLinhas = membro;
    return opcoes;
}

// A list holding the rows of those keys, as a first page leaves it.
PaginacaoLista comLinhas(const char *chaves, PaginacaoLista::Opcoes opcoes = porCodigo())
{
    PaginacaoLista paginacao(std::move(opcoes));
    Value pedido;
    const PaginacaoLista::Pedido primeira = paginacao.pedir(Tipo::Primeira, pedido);
    paginacao.receber(primeira, Value::record({{"itens", linhas(chaves)}}));
    return paginacao;
}

} // namespace

// The paging of the list screens: what a page request sends and how each kind of reply joins the rows held.
class TestPaginacaoLista : public QObject
{
    Q_OBJECT

private slots:
    // minlimit is the rows held and ultimo the last of them for a next page; a first page and a refresh start at 0.
    void pagingFields_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<int>("minlimit");
        QTest::addColumn<int>("ultimo");
        QTest::newRow("first page of an empty list") << QByteArray("[]") << Tipo::Primeira << 0 << 0;
        QTest::newRow("first page again with rows held") << QByteArray("[1,2,3]") << Tipo::Primeira << 0 << 0;
        QTest::newRow("refresh with rows held") << QByteArray("[1,2,3]") << Tipo::Novas << 0 << 0;
        QTest::newRow("next page of an empty list") << QByteArray("[]") << Tipo::Proxima << 0 << -1;
        QTest::newRow("next page after one row") << QByteArray("[1]") << Tipo::Proxima << 1 << 0;
        QByteArray vinteCinco = "[1";
        for (int i = 2; i <= 25; ++i)
            vinteCinco += ',' + QByteArray::number(i);
        QTest::newRow("next page after 25 rows") << vinteCinco + ']' << Tipo::Proxima << 25 << 24;
    }
    void pagingFields()
    {
        QFETCH(QByteArray, held);
        QFETCH(Tipo, tipo);
        QFETCH(int, minlimit);
        QFETCH(int, ultimo);
        PaginacaoLista paginacao = comLinhas(held.constData());
        Value pedido = json(R"({"codusuario": "7", "excluidos": 1})");
        paginacao.pedir(tipo, pedido);
        QCOMPARE(pedido["minlimit"], Value(minlimit));
        QCOMPARE(pedido["maxlimit"], Value(25));
        QCOMPARE(pedido["ultimo"], Value(ultimo));
        // The list's own fields stay; the fields it does not use are not sent.
        QCOMPARE(pedido["codusuario"], Value("7"));
        QCOMPARE(pedido["excluidos"], Value(1));
        QCOMPARE(pedido.keys(), QStringList({"codusuario", "excluidos", "minlimit", "maxlimit", "ultimo"}));
    }

    // The order, the columns, the units and the last total go only when the list sends them; the total goes back as
    // the last reply that gave one gave it, "" until then, and a reply's 0, "" or missing total keeps it.
    void optionalFieldsAndTotal()
    {
        QObject dono;
        comum::Sessao sessao(&dono);
        sessao.aUserLogged = json(R"({"unidades": [{"codunidade": 3}, {"codunidade": "12"}, {"descricao": "x"}]})");

        PaginacaoLista::Opcoes opcoes;
        opcoes.maxlimit = 100;
        opcoes.enviaOrdem = true;
        opcoes.enviaTotal = true;
        opcoes.enviaUnidades = true;
        opcoes.camposgrid = Value::list({"codticket", "titulo"});
        PaginacaoLista paginacao(opcoes);
        paginacao.setOrdem(PaginacaoLista::ordemRetorno(QStringLiteral("dtabertura"), true));

        Value pedido;
        PaginacaoLista::Pedido primeira = paginacao.pedir(Tipo::Primeira, pedido);
        QCOMPARE(pedido.keys(),
                 QStringList({"ordemretorno", "camposgrid", "codunidadesacesso", "minlimit", "maxlimit", "ultimo",
                              "qtderegistros"}));
        QCOMPARE(pedido["ordemretorno"], Value("dtabertura desc"));
        QVERIFY(testutil::sameData(pedido["camposgrid"], json(R"(["codticket", "titulo"])")));
        QCOMPARE(pedido["codunidadesacesso"], Value("3,12"));
        QCOMPARE(pedido["maxlimit"], Value(100));
        QCOMPARE(pedido["qtderegistros"], Value(""));

        const struct
        {
            const char *resposta;
            Value total;
        } respostas[] = {
            {R"({"data": [{"codigo": 1}], "qtderegistros": "40"})", Value("40")},
            {R"({"data": [], "qtderegistros": 0})", Value("40")},
            {R"({"data": [], "qtderegistros": ""})", Value("40")},
            {R"({"data": [], "qtderegistros": "0"})", Value("40")},
            {R"({"data": []})", Value("40")},
            {R"({"vazio": true, "qtderegistros": 41})", Value(41)},
        };
        for (const auto &passo : respostas) {
            paginacao.receber(primeira, json(passo.resposta));
            QCOMPARE(paginacao.total(), passo.total);
            pedido = Value::record();
            primeira = paginacao.pedir(Tipo::Primeira, pedido);
            QCOMPARE(pedido["qtderegistros"], passo.total);
        }

        // A new order is the first page again, with the new order and the last total.
        paginacao.setOrdem(PaginacaoLista::ordemRetorno(QString(), false));
        pedido = Value::record();
        paginacao.pedir(Tipo::Primeira, pedido);
        QCOMPARE(pedido["ordemretorno"], Value("1 asc"));
        QCOMPARE(pedido["qtderegistros"], Value(41));

        // A user without business units sends "".
        sessao.aUserLogged = json(R"({"unidades": []})");
        pedido = Value::record();
        paginacao.pedir(Tipo::Proxima, pedido);
        QCOMPARE(pedido["codunidadesacesso"], Value(""));
    }

    // Each kind of reply on the rows held: a first page replaces them, a next page appends, a refresh puts unseen
    // rows on top in reply order; rows whose key is held, or came earlier in the reply, are skipped.
    void merging_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QByteArray>("depois");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("quantas");
        QTest::addColumn<bool>("mostraVazio");
        const auto linha = [](const char *nome, const char *held, Tipo tipo, const char *resposta, const char *depois,
                              int inicio, int quantas, bool mostraVazio) {
            QTest::newRow(nome) << QByteArray(held) << tipo << QByteArray(resposta) << QByteArray(depois) << inicio
                                << quantas << mostraVazio;
        };
        linha("first page replaces, in reply order", "[1,2]", Tipo::Primeira,
              R"({"itens":[{"codigo":9},{"codigo":8}]})", "[9,8]", 0, 2, false);
        linha("first page keeps what the server sent twice", "[]", Tipo::Primeira,
              R"({"itens":[{"codigo":9},{"codigo":9}]})", "[9,9]", 0, 2, false);
        linha("first page: the empty marker", "[1,2]", Tipo::Primeira, R"({"itens":{"vazio":true}})", "[]", 0, 0, true);
        linha("first page: vazio at the top", "[1]", Tipo::Primeira, R"({"vazio":true})", "[]", 0, 0, true);
        linha("first page: rows null", "[1]", Tipo::Primeira, R"({"itens":null})", "[]", 0, 0, true);
        linha("first page: an empty list is no empty marker", "[1]", Tipo::Primeira, R"({"itens":[]})", "[]", 0, 0,
              false);

        linha("next page appends", "[1,2]", Tipo::Proxima, R"({"itens":[{"codigo":3},{"codigo":4}]})", "[1,2,3,4]", 2,
              2, false);
        linha("next page skips a row held (added on the server between pages)", "[5,4,3]", Tipo::Proxima,
              R"({"itens":[{"codigo":"3"},{"codigo":2},{"codigo":1}]})", "[5,4,3,2,1]", 3, 2, false);
        linha("next page: a row twice in the reply", "[1]", Tipo::Proxima, R"({"itens":[{"codigo":2},{"codigo":2.0}]})",
              "[1,2]", 1, 1, false);
        linha("next page when every row is held", "[1,2]", Tipo::Proxima, R"({"itens":[{"codigo":1},{"codigo":2}]})",
              "[1,2]", 2, 0, false);
        linha("next page: the empty marker with rows held", "[1,2]", Tipo::Proxima, R"({"itens":{"vazio":true}})",
              "[1,2]", 2, 0, false);
        linha("next page: the empty marker on an empty list", "[]", Tipo::Proxima, R"({"itens":{"vazio":true}})", "[]",
              0, 0, true);
        linha("next page: rows missing on an empty list", "[]", Tipo::Proxima, R"({})", "[]", 0, 0, true);

        linha("refresh: A, B, C on top in order", "[1,2]", Tipo::Novas,
              R"({"itens":[{"codigo":"A"},{"codigo":"B"},{"codigo":"C"},{"codigo":1},{"codigo":2}]})",
              R"(["A","B","C",1,2])", 0, 3, false);
        linha("refresh: only rows held", "[1,2]", Tipo::Novas, R"({"itens":[{"codigo":"1"},{"codigo":2}]})", "[1,2]", 0,
              0, false);
        linha("refresh: a row twice in the reply goes in once", "[1]", Tipo::Novas,
              R"({"itens":[{"codigo":7},{"codigo":"7"},{"codigo":1}]})", "[7,1]", 0, 1, false);
        linha("refresh: the empty marker keeps the rows", "[1,2]", Tipo::Novas, R"({"itens":{"vazio":true}})", "[1,2]",
              0, 0, true);

        // The server's loose equality: texts of the same value are two keys, a text and a number one.
        linha("\"05\" is not \"5\"", R"(["5"])", Tipo::Novas, R"({"itens":[{"codigo":"05"}]})", R"(["05","5"])", 0, 1,
              false);
        linha("\"05\" is 5", "[5]", Tipo::Novas, R"({"itens":[{"codigo":"05"}]})", "[5]", 0, 0, false);
        linha("true is 1", R"(["1"])", Tipo::Proxima, R"({"itens":[{"codigo":true}]})", R"(["1"])", 1, 0, false);
        linha("rows without a key are never taken for another", R"([null])", Tipo::Proxima,
              R"({"itens":[{"x":1},{"codigo":null},{"codigo":""},{"codigo":" "}]})", R"([null,null,null,""," "])", 1, 4,
              false);
    }
    void merging()
    {
        QFETCH(QByteArray, held);
        QFETCH(Tipo, tipo);
        QFETCH(QByteArray, resposta);
        QFETCH(QByteArray, depois);
        QFETCH(int, inicio);
        QFETCH(int, quantas);
        QFETCH(bool, mostraVazio);
        PaginacaoLista paginacao = comLinhas(held.constData());
        const Value antes = paginacao.linhas();
        Value pedido;
        const PaginacaoLista::Pedido enviado = paginacao.pedir(tipo, pedido);
        const PaginacaoLista::Pagina pagina = paginacao.receber(enviado, json(resposta.constData()));
        QVERIFY(pagina.aplicada);
        QVERIFY2(testutil::sameData(chavesDe(paginacao), json(depois.constData())),
                 chavesDe(paginacao).toJson().constData());
        QCOMPARE(pagina.inicio, qsizetype(inicio));
        QCOMPARE(pagina.quantas, qsizetype(quantas));
        QCOMPARE(pagina.mostraVazio, mostraVazio);
        // A first page gives a new list; the others change the one held, in place.
        QCOMPARE(pagina.novaLista, tipo == Tipo::Primeira);
        QCOMPARE(paginacao.linhas().isSame(antes), tipo != Tipo::Primeira);
    }

    // A list that puts each newer row on top as it comes: the reply's last unseen row ends up first.
    void refreshReversed()
    {
        PaginacaoLista::Opcoes opcoes = porCodigo();
        opcoes.novasInvertidas = true;
        PaginacaoLista paginacao = comLinhas("[1,2]", opcoes);
        Value pedido;
        const PaginacaoLista::Pedido novas = paginacao.pedir(Tipo::Novas, pedido);
        const PaginacaoLista::Pagina pagina = paginacao.receber(
            novas, json(R"({"itens":[{"codigo":"A"},{"codigo":2},{"codigo":"B"},{"codigo":"A"},{"codigo":"C"}]})"));
        QCOMPARE(pagina.quantas, qsizetype(3));
        QVERIFY2(testutil::sameData(chavesDe(paginacao), json(R"(["C","B","A",1,2])")),
                 chavesDe(paginacao).toJson().constData());
        // A next page still goes at the end in reply order.
        paginacao.receber(paginacao.pedir(Tipo::Proxima, pedido), json(R"({"itens":[{"codigo":3},{"codigo":4}]})"));
        QVERIFY(testutil::sameData(chavesDe(paginacao), json(R"(["C","B","A",1,2,3,4])")));
    }

    // The rows may be the reply itself, or in its "data".
    void rowsMember()
    {
        PaginacaoLista::Opcoes opcoes = porCodigo(QString());
        PaginacaoLista propria(opcoes);
        Value pedido;
        propria.receber(propria.pedir(Tipo::Primeira, pedido), linhas("[1,2]"));
        QVERIFY(testutil::sameData(chavesDe(propria), json("[1,2]")));
        QVERIFY(propria.receber(propria.pedir(Tipo::Proxima, pedido), json(R"({"vazio":true})")).vazia);

        PaginacaoLista porData; // "data" unless told otherwise, no key
        porData.receber(porData.pedir(Tipo::Primeira, pedido), Value::record({{"data", linhas("[4]")}}));
        porData.receber(porData.pedir(Tipo::Proxima, pedido), Value::record({{"data", linhas("[4]")}}));
        QVERIFY(testutil::sameData(chavesDe(porData), json("[4,4]")));
    }

    // A first page, a blanking or an adopted list starts anew: replies asked before it change nothing.
    void staleRepliesAreDropped()
    {
        PaginacaoLista paginacao = comLinhas("[1,2]");
        Value pedido;
        const PaginacaoLista::Pedido proxima = paginacao.pedir(Tipo::Proxima, pedido);
        const PaginacaoLista::Pedido novas = paginacao.pedir(Tipo::Novas, pedido);
        const PaginacaoLista::Pedido primeira = paginacao.pedir(Tipo::Primeira, pedido); // a filter changed
        QVERIFY(!paginacao.receber(proxima, Value::record({{"itens", linhas("[3]")}})).aplicada);
        QVERIFY(!paginacao.receber(novas, Value::record({{"itens", linhas("[0]")}})).aplicada);
        QVERIFY(testutil::sameData(chavesDe(paginacao), json("[1,2]")));
        QVERIFY(paginacao.receber(primeira, Value::record({{"itens", linhas("[7]")}})).aplicada);
        QVERIFY(testutil::sameData(chavesDe(paginacao), json("[7]")));

        const PaginacaoLista::Pedido antesDeLimpar = paginacao.pedir(Tipo::Proxima, pedido);
        paginacao.limpa();
        QVERIFY(!paginacao.receber(antesDeLimpar, Value::record({{"itens", linhas("[8]")}})).aplicada);
        QCOMPARE(paginacao.quantidade(), 0);
    }

    // An adopted list (a view's data object) is the list held: the pages go into it.
    void adoptedList()
    {
        PaginacaoLista paginacao(porCodigo());
        const Value dados = linhas("[1]");
        paginacao.adotaLinhas(dados);
        Value pedido;
        paginacao.receber(paginacao.pedir(Tipo::Novas, pedido), Value::record({{"itens", linhas("[2,1]")}}));
        QVERIFY(paginacao.linhas().isSame(dados));
        QVERIFY(testutil::sameData(chavesDe(paginacao), json("[2,1]")));
        paginacao.adotaLinhas(Value("not a list"));
        QVERIFY(paginacao.linhas().isList());
        QCOMPARE(paginacao.quantidade(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPaginacaoLista)
#include "tst_paginacaolista.moc"
