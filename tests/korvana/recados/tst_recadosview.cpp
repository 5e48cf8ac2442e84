#include "comum/AMF.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "korvana/CacheFotosColaboradores.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/recados/RecadosDetalhes.h"
#include "korvana/recados/RecadosView.h"
#include "platform/shell/ListPull.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/RecordingExternalBrowser.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QtTest/QtTest>

#include <memory>

using comum::AMF;
using korvana::recados::RecadosDetalhes;
using korvana::recados::RecadosView;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;
using Elemento = RecadosDetalhes::Elemento;

namespace {

// A note of the server's with that code, the other fields as given.
Value nota(const QString &codigo, const char *campos = "{}")
{
    Value n = json(campos);
    n.set("codrecado", codigo);
    if (!n.has("apelido"))
        n.set("apelido", QStringLiteral("Remetente %1").arg(codigo));
    if (!n.has("recado"))
        n.set("recado", QStringLiteral("Recado %1").arg(codigo));
    return n;
}

// {recados: [notes of those codes]}.
Value pagina(const QStringList &codigos)
{
    Value lista = Value::list();
    for (const QString &codigo : codigos)
        lista.append(nota(codigo));
    return Value::record({{"recados", lista}});
}

QStringList numeros(int de, int ate)
{
    QStringList codigos;
    for (int i = de; i <= ate; ++i)
        codigos << QString::number(i);
    return codigos;
}

const Value Vazio = json(R"({"recados": {"vazio": true}})");

} // namespace

// The notes list against the in-process gateway: what it asks for on opening, on a pull-down, at the end of the list
// and under the archived filter, how each reply joins the rows, and the row's marks, answered-note panel and answer.
class TestRecadosView : public testutil::GuiTest
{
    Q_OBJECT

    RecadosView *view() { return qobject_cast<RecadosView *>(app().activeView()); }
    template<typename W>
    W *parte(const char *nome)
    {
        return view()->findChild<W *>(nome);
    }
    platform::RecordList *linhas() { return parte<platform::RecordList>("rptRecados"); }
    RecadosDetalhes *detalhes() { return qobject_cast<RecadosDetalhes *>(linhas()->itemRenderer()); }
    QWidget *vp() { return linhas()->viewport(); }
    bool ocupada() { return !parte<QWidget>("bi")->isHidden(); }
    QList<Value> pedidos() { return gw.requestsTo("recados.getRecados"); }
    QStringList codigosMostrados()
    {
        QStringList codigos;
        for (const Value &linha : linhas()->list().items())
            codigos << linha["codrecado"].toText();
        return codigos;
    }

    // The replies of getRecados, one per request in order; the last one answers every later request.
    void respostas(QList<Value> lista)
    {
        auto fila = std::make_shared<QList<Value>>(std::move(lista));
        gw.on("recados.getRecados", [fila](const Value &) {
            const Value proxima = fila->size() > 1 ? fila->takeFirst() : fila->constFirst();
            return GatewayReply::success(proxima);
        });
    }
    void responde(const QString &metodo, const Value &data)
    {
        gw.on(metodo, [data](const Value &) { return GatewayReply::success(data); });
    }
    // Opens the notes list and waits for its first page.
    void abre()
    {
        QVERIFY(app().navigator()->pushView("RecadosView"));
        QVERIFY(view());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QTRY_VERIFY(!ocupada());
        QCoreApplication::processEvents(); // the rows are laid out
    }
    void esperaResposta()
    {
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QTRY_VERIFY(!ocupada());
        QCoreApplication::processEvents();
    }

    // A hand on the list: points in the list's coordinates, where a resting finger stays put while the rows move.
    QPoint em(QPoint p) { return p - vp()->pos(); }
    void arrasta(QPoint de, int dy)
    {
        QTest::mousePress(vp(), Qt::LeftButton, {}, em(de));
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(vp(), em(de + QPoint(0, dy * i / 5)));
        QTest::mouseRelease(vp(), Qt::LeftButton, {}, em(de + QPoint(0, dy)));
    }
    // Pulled down beyond the top by 100 and let go.
    void puxa() { arrasta(QPoint(vp()->width() / 2, 20), 100); }
    // Dragged up until a release finds the last row in view and asks for more.
    void rolaAteOFim()
    {
        for (int i = 0; i < 60 && !ocupada(); ++i)
            arrasta(QPoint(vp()->width() / 2, vp()->height() - 10), -290);
        QVERIFY(ocupada());
    }
    // A tap on an element of a row.
    void toca(int linha, Elemento elemento)
    {
        const QModelIndex indice = linhas()->model()->index(linha, 0);
        linhas()->scrollTo(indice);
        QCoreApplication::processEvents();
        const QRect row = linhas()->visualRect(indice).adjusted(0, 0, 0, -1);
        const QRect area = detalhes()->area(elemento, linhas()->records()->record(linha), row);
        QVERIFY2(!area.isEmpty(), "the row shows no such element");
        QTest::mouseClick(vp(), Qt::LeftButton, {},
                          elemento == Elemento::Link ? area.topLeft() + QPoint(4, 8) : area.center());
    }

private slots:
    void init()
    {
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
        QCoreApplication::processEvents();
        fx->signIn(json(R"({"codusuario": "51", "codgrupoacesso": 7, "apelido": "Ana", "timezone": -10800})"));
    }

    // Opening asks for the first page of the active notes with exactly the list's fields, and shows the notes in the
    // reply's order.
    void opening()
    {
        respostas({pagina({"9", "3", "12"})});
        abre();
        QCOMPARE(view()->title(), QString("Recados"));
        QCOMPARE(pedidos().size(), 1);
        const Value pedido = pedidos().at(0);
        const Value esperado = json(R"({"codusuario": "51", "codperfil": "51", "favoritos": false, "privados": false,
                                        "excluidos": 0, "minlimit": 0, "maxlimit": 25, "ultimo": 0})");
        for (const QString &campo : esperado.keys())
            QVERIFY2(pedido[campo].strictEquals(esperado[campo]), qPrintable(campo + ": " + pedido[campo].debugText()));
        for (const char *campo : {"ordemretorno", "camposgrid", "qtderegistros"})
            QVERIFY2(!pedido.has(campo), campo);
        QCOMPARE(codigosMostrados(), QStringList({"9", "3", "12"}));
        QVERIFY(parte<QLabel>("lblNenhumRecado")->isHidden());
        QVERIFY(parte<QWidget>("vExterno")->isEnabled());
        QVERIFY(!parte<controls::Button>("btnAtivos")->isEnabled());
        QVERIFY(parte<controls::Button>("btnArquivados")->isEnabled());
    }

    // The empty marker shows the no-notes label; an empty list shows neither rows nor the label.
    void emptyFirstPage_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<bool>("rotulo");
        QTest::newRow("the empty marker") << QByteArray(R"({"recados": {"vazio": true}})") << true;
        QTest::newRow("vazio at the top") << QByteArray(R"({"vazio": true})") << true;
        QTest::newRow("an empty list") << QByteArray(R"({"recados": []})") << false;
    }
    void emptyFirstPage()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(bool, rotulo);
        respostas({json(resposta.constData())});
        abre();
        QCOMPARE(linhas()->count(), 0);
        QCOMPARE(!parte<QLabel>("lblNenhumRecado")->isHidden(), rotulo);
        QCOMPARE(parte<QLabel>("lblNenhumRecado")->height(), rotulo ? 70 : 0);
    }

    // What a row shows of a note, element by element; dates in the profile's zone (UTC-3 here).
    void rowElements_data()
    {
        QTest::addColumn<QByteArray>("campos");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("favorito");
        QTest::addColumn<QString>("privado");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("fromResposta");
        QTest::addColumn<bool>("anexo");
        const QString em = comum::language::lg(49);
        QTest::newRow("every mark") << QByteArray(R"({"data": 1700000000, "favorito": "1", "privado": "1",
                     "naolido": "1", "fromresposta": 15, "integracao": [{"source": "x"}]})")
                                    << "14/11/2023"
                                    << "19:13"
                                    << "favoritosOn"
                                    << "privadoOn" << true << em + "15" << true;
        QTest::newRow("no mark") << QByteArray(R"({"data": "1700000000", "favorito": "0", "privado": "0",
                     "naolido": "0", "fromresposta": "0", "integracao": []})")
                                 << "14/11/2023"
                                 << "19:13"
                                 << "favoritosOff"
                                 << "privadoOff" << false << QString() << false;
        QTest::newRow("flags as numbers") << QByteArray(R"({"data": 1700046000, "favorito": 1, "privado": 0,
                     "naolido": 1, "fromresposta": "3201"})")
                                          << "15/11/2023"
                                          << "08:00"
                                          << "favoritosOn"
                                          << "privadoOff" << true << em + "3201" << false;
        QTest::newRow("naolido true; fields missing")
            << QByteArray(R"({"naolido": true})") << QString() << QString() << "favoritosOff"
            << "privadoOff" << true << QString() << false;
        QTest::newRow("naolido as the text \"true\"")
            << QByteArray(R"({"naolido": "true", "data": 0})") << QString() << QString() << "favoritosOff"
            << "privadoOff" << false << QString() << false;
    }
    void rowElements()
    {
        QFETCH(QByteArray, campos);
        QFETCH(QString, data);
        QFETCH(QString, hora);
        QFETCH(QString, favorito);
        QFETCH(QString, privado);
        QFETCH(bool, novo);
        QFETCH(QString, fromResposta);
        QFETCH(bool, anexo);
        const Value n = nota("1", campos.constData());
        QCOMPARE(RecadosDetalhes::data(n), data);
        QCOMPARE(RecadosDetalhes::hora(n), hora);
        QCOMPARE(RecadosDetalhes::iconeFavorito(n), favorito);
        QCOMPARE(RecadosDetalhes::iconePrivado(n), privado);
        QCOMPARE(RecadosDetalhes::novo(n), novo);
        QCOMPARE(RecadosDetalhes::textoFromResposta(n), fromResposta);
        QCOMPARE(RecadosDetalhes::anexo(n), anexo ? QString("Este item do tópico possui um anexo") : QString());

        // Rows are as high as what they show, and a shown row has each element in its place.
        RecadosDetalhes renderer;
        const QRect linha(0, 0, 360, renderer.altura(n, 360));
        QCOMPARE(renderer.area(Elemento::FromResposta, n, linha).isEmpty(), fromResposta.isEmpty());
        QVERIFY(linha.contains(renderer.area(Elemento::Responder, n, linha)));
        QCOMPARE(renderer.elementoEm(n, linha, renderer.area(Elemento::Favorito, n, linha).center()),
                 Elemento::Favorito);
        QCOMPARE(renderer.elementoEm(n, linha, renderer.area(Elemento::Privado, n, linha).center()), Elemento::Privado);
    }

    // The sender's photo comes only from a bare file name in the photo cache; any other name, or a file not there,
    // shows none.
    void photo_data()
    {
        QTest::addColumn<QString>("fotoprincipal");
        QTest::addColumn<bool>("mostra");
        QTest::newRow("a photo in the cache") << "ana.png" << true;
        QTest::newRow("not in the cache") << "bruno.png" << false;
        QTest::newRow("a way out of the folder") << "../ana.png" << false;
        QTest::newRow("a path inside it") << "fotos/ana.png" << false;
        QTest::newRow("an absolute path")
            << QDir(korvana::CacheFotosColaboradores::storageDir()).filePath("ana.png") << false;
        QTest::newRow("a hidden file") << ".ana.png" << false;
        QTest::newRow("no name") << "" << false;
    }
    void photo()
    {
        QFETCH(QString, fotoprincipal);
        QFETCH(bool, mostra);
        QVERIFY(QDir().mkpath(korvana::CacheFotosColaboradores::storageDir()));
        QFile arquivo(korvana::CacheFotosColaboradores::arquivo("ana.png"));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("png");
        arquivo.close();
        Value n = nota("1");
        n.set("fotoprincipal", fotoprincipal);
        QCOMPARE(RecadosDetalhes::foto(n), mostra ? arquivo.fileName() : QString());
    }

    // The note's text is rich text, sanitised: "&lt;br&gt;" is a line break, and neither an image nor a script
    // address survives; only an http, https or mailto link is live, and a tap on it opens the browser.
    void richText_data()
    {
        QTest::addColumn<QString>("recado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("abre"); // what a tap on the text's start opens, "" for nothing
        QTest::newRow("line breaks stored escaped") << "um&lt;br&gt;dois<br>três"
                                                    << "um<br>dois<br>três" << QString();
        QTest::newRow("a file image") << R"(<img src="file:///etc/passwd">foto)"
                                      << "foto" << QString();
        QTest::newRow("a script link") << R"-(<a href="javascript:alert(1)">clique aqui</a>)-"
                                       << "clique aqui" << QString();
        QTest::newRow("a web link") << R"(<a href="https://intranet.acme.example/ramais">intranet</a>)"
                                    << "<a href='https://intranet.acme.example/ramais'>intranet</a>"
                                    << "https://intranet.acme.example/ramais";
        QTest::newRow("kept mark-up, dropped script")
            << "<b>negrito</b> &amp; <font color='#C0392B'>cor</font><script>alert(1)</script>"
            << "<b>negrito</b> &amp; <font color='#C0392B'>cor</font>" << QString();
    }
    void richText()
    {
        QFETCH(QString, recado);
        QFETCH(QString, mostrado);
        QFETCH(QString, abre);
        Value n = nota("1");
        n.set("recado", recado);
        QCOMPARE(RecadosDetalhes::textoRico(n), mostrado);

        testutil::RecordingExternalBrowser navegador;
        respostas({Value::record({{"recados", Value::list({n})}})});
        this->abre();
        toca(0, Elemento::Link);
        if (abre.isEmpty()) {
            QVERIFY(navegador.opened.isEmpty());
        } else {
            QCOMPARE(navegador.opened.size(), 1);
            QCOMPARE(navegador.opened.at(0).address, QUrl(abre));
        }
        // A tap on the text is no other element's.
        QCOMPARE(gw.requests().size(), 1);
    }

    // Pulled down beyond the top and let go, the list asks for the first page again and puts the notes it does not
    // hold on top, in the reply's order; the held rows stay as they were. It asks nothing else, even with its last
    // row in view. An empty reply shows the no-notes label over the rows.
    void pullDownRefresh()
    {
        respostas({pagina({"4", "5", "6"}), pagina({"A", "B", "5", "C", "B", "4"}), Vazio});
        abre();
        const Value antes = linhas()->list();
        const Value quatro = antes.at(0);

        QTest::mousePress(vp(), Qt::LeftButton, {}, em(QPoint(180, 20)));
        QTest::mouseMove(vp(), em(QPoint(180, 60)));
        QTest::mouseMove(vp(), em(QPoint(180, 120)));
        QVERIFY(parte<QLabel>("pullIndicator")->isVisible());
        QCOMPARE(parte<QLabel>("pullIndicator")->text(), QString("Solte para atualizar"));
        QTest::mouseRelease(vp(), Qt::LeftButton, {}, em(QPoint(180, 120)));
        QVERIFY(ocupada());
        QVERIFY(!parte<QWidget>("vExterno")->isEnabled());
        esperaResposta();

        QCOMPARE(pedidos().size(), 2);
        for (const char *campo : {"minlimit", "ultimo"})
            QCOMPARE(pedidos().at(1)[campo], Value(0));
        QCOMPARE(pedidos().at(1)["maxlimit"], Value(25));
        QCOMPARE(pedidos().at(1)["excluidos"], Value(0));
        QCOMPARE(codigosMostrados(), QStringList({"A", "B", "C", "4", "5", "6"}));
        QVERIFY(linhas()->list().at(3).isSame(quatro));
        QVERIFY(parte<QLabel>("lblNenhumRecado")->isHidden());

        puxa();
        esperaResposta();
        QCOMPARE(pedidos().size(), 3);
        QCOMPARE(codigosMostrados(), QStringList({"A", "B", "C", "4", "5", "6"}));
        QVERIFY(!parte<QLabel>("lblNenhumRecado")->isHidden());
    }

    // Let go with the last row in view, the list asks for the next page after the rows it holds and appends it;
    // a note added on the server in between, which brings the last held note again, shows once. A next page that
    // comes back empty changes nothing.
    void nextPage()
    {
        respostas({pagina(numeros(1, 25)), pagina(numeros(25, 30)), Vazio});
        abre();
        QCOMPARE(linhas()->count(), 25);
        QCOMPARE(pedidos().size(), 1);

        rolaAteOFim();
        esperaResposta();
        QCOMPARE(pedidos().size(), 2);
        QCOMPARE(pedidos().at(1)["minlimit"], Value(25));
        QCOMPARE(pedidos().at(1)["ultimo"], Value(24));
        QCOMPARE(pedidos().at(1)["maxlimit"], Value(25));
        QCOMPARE(codigosMostrados(), numeros(1, 30));
        // Where the user was: the rows came in below.
        QVERIFY(linhas()->verticalScrollBar()->value() > 0);

        rolaAteOFim();
        esperaResposta();
        QCOMPARE(pedidos().size(), 3);
        QCOMPARE(pedidos().at(2)["minlimit"], Value(30));
        QCOMPARE(pedidos().at(2)["ultimo"], Value(29));
        QCOMPARE(codigosMostrados(), numeros(1, 30));
        QVERIFY(parte<QLabel>("lblNenhumRecado")->isHidden());
    }

    // On an empty list every release asks for a page from 0 with ultimo -1; its notes go in and hide the label, and
    // the empty marker shows it again only while no note is held.
    void releaseOnAnEmptyList()
    {
        respostas({Vazio, pagina({"1", "2"}), Vazio});
        abre();
        QVERIFY(!parte<QLabel>("lblNenhumRecado")->isHidden());
        QTest::mouseClick(vp(), Qt::LeftButton, {}, QPoint(180, 100));
        esperaResposta();
        QCOMPARE(pedidos().at(1)["minlimit"], Value(0));
        QCOMPARE(pedidos().at(1)["ultimo"], Value(-1));
        QCOMPARE(codigosMostrados(), QStringList({"1", "2"}));
        QVERIFY(parte<QLabel>("lblNenhumRecado")->isHidden());

        QTest::mouseClick(vp(), Qt::LeftButton, {}, QPoint(180, 400));
        esperaResposta();
        QCOMPARE(pedidos().at(2)["minlimit"], Value(2));
        QCOMPARE(pedidos().at(2)["ultimo"], Value(1));
        QCOMPARE(codigosMostrados(), QStringList({"1", "2"}));
        QVERIFY(parte<QLabel>("lblNenhumRecado")->isHidden());
    }

    // While a request runs nothing else is asked: the busy list takes no release.
    void oneRequestAtATime()
    {
        gw.on("recados.getRecados", [](const Value &) { return GatewayReply::success(pagina({"1"})).delayed(300); });
        QVERIFY(app().navigator()->pushView("RecadosView"));
        QVERIFY(ocupada());
        QTest::mouseClick(vp(), Qt::LeftButton, {}, QPoint(180, 100));
        puxa();
        QTRY_VERIFY(!ocupada());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(pedidos().size(), 1);
    }

    // The archived filter asks for its first page with excluidos 1, and every later request carries it; the active
    // filter goes back to 0. The filter in force has its button disabled.
    void archivedFilter()
    {
        respostas({pagina(numeros(1, 25))});
        abre();
        QTest::mouseClick(parte<controls::Button>("btnArquivados"), Qt::LeftButton);
        esperaResposta();
        QCOMPARE(view()->boolExcluidos(), 1);
        QVERIFY(!parte<controls::Button>("btnArquivados")->isEnabled());
        QVERIFY(parte<controls::Button>("btnAtivos")->isEnabled());
        puxa();
        esperaResposta();
        rolaAteOFim();
        esperaResposta();
        QCOMPARE(pedidos().size(), 4);
        for (int i = 1; i < 4; ++i)
            QCOMPARE(pedidos().at(i)["excluidos"], Value(1));
        QCOMPARE(pedidos().at(1)["minlimit"], Value(0));
        QCOMPARE(pedidos().at(3)["minlimit"], Value(25));

        QTest::mouseClick(parte<controls::Button>("btnAtivos"), Qt::LeftButton);
        esperaResposta();
        QCOMPARE(pedidos().at(4)["excluidos"], Value(0));
        QCOMPARE(pedidos().at(4)["minlimit"], Value(0));
        QVERIFY(parte<controls::Button>("btnArquivados")->isEnabled());
        QVERIFY(!parte<controls::Button>("btnAtivos")->isEnabled());
    }

    // The favourite mark sends "1" for a note that is no favourite (its field missing included) and "0" for one that
    // is, and flips on the reply, not before. An error reply flips nothing and leaves the list busy.
    void favourite()
    {
        respostas({Value::record({{"recados", Value::list({nota("7")})}})});
        gw.on("recados.favoritosRecados",
              [](const Value &) { return GatewayReply::success(json(R"({"ok": true})")).delayed(100); });
        abre();
        const Value recado = linhas()->records()->record(0);
        toca(0, Elemento::Favorito);
        QVERIFY(ocupada());
        QVERIFY(!recado.has("favorito"));
        esperaResposta();
        QCOMPARE(recado["favorito"], Value("1"));
        toca(0, Elemento::Favorito);
        esperaResposta();
        QCOMPARE(recado["favorito"], Value("0"));

        const QList<Value> enviados = gw.requestsTo("recados.favoritosRecados");
        QCOMPARE(enviados.size(), 2);
        QCOMPARE(enviados.at(0)["favorito"], Value("1"));
        QCOMPARE(enviados.at(1)["favorito"], Value("0"));
        for (const Value &enviado : enviados) {
            QCOMPARE(enviado["codrecado"], Value("7"));
            QCOMPARE(enviado["codusuario"], Value("51"));
        }
        QCOMPARE(gw.requestsTo("recados.getRecados").size(), 1);

        gw.on("recados.favoritosRecados", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1000, "msg": "Falhou"})"));
        });
        toca(0, Elemento::Favorito);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QTRY_COMPARE(testutil::caixas(view()).size(), 1);
        QCOMPARE(recado["favorito"], Value("0"));
        QVERIFY(ocupada());
        QVERIFY(!parte<QWidget>("vExterno")->isEnabled());
    }

    // The private mark makes a public note private on the reply; on a private note it sends nothing and changes
    // nothing.
    void privateMark()
    {
        respostas({Value::record(
            {{"recados", Value::list({nota("7", R"({"privado": "0"})"), nota("8", R"({"privado": 1})")})}})});
        responde("recados.privadosRecados", json(R"({"ok": true})"));
        abre();
        toca(1, Elemento::Privado);
        // The release then finds the last row in view, as every release on rows that fit does.
        esperaResposta();
        QCOMPARE(gw.requestsTo("recados.privadosRecados").size(), 0);
        QCOMPARE(linhas()->records()->record(1)["privado"], Value(1));

        toca(0, Elemento::Privado);
        esperaResposta();
        const QList<Value> enviados = gw.requestsTo("recados.privadosRecados");
        QCOMPARE(enviados.size(), 1);
        QCOMPARE(enviados.at(0)["codrecado"], Value("7"));
        QCOMPARE(enviados.at(0)["codusuario"], Value("51"));
        QCOMPARE(linhas()->records()->record(0)["privado"], Value("1"));
    }

    // The answered-note line asks for the note answered and shows it in the panel above the list: its sender, its
    // date with the year in four digits and its text; another tap replaces it, the close button hides it, and an
    // empty reply opens it with empty labels.
    void answeredNote()
    {
        respostas({Value::record(
            {{"recados",
              Value::list({nota("20", R"({"fromresposta": "15"})"), nota("21", R"({"fromresposta": 16})")})}})});
        gw.on("recados.getRecadoNumero", [](const Value &pedido) {
            if (pedido["codrecado"] == Value("15"))
                return GatewayReply::success(json(
                    R"({"apelido": "Bruno Lima", "data": 1700000000, "recado": "<b>Bom dia</b>&lt;br&gt;Tudo certo?"})"));
            return GatewayReply::success(json(R"({"vazio": true})"));
        });
        abre();
        QCOMPARE(view()->currentState(), RecadosView::nenhum);
        QVERIFY(parte<QWidget>("painelFromResposta")->isHidden());
        toca(0, Elemento::FromResposta);
        esperaResposta();
        QCOMPARE(gw.requestsTo("recados.getRecadoNumero").at(0)["codrecado"], Value("15"));
        QCOMPARE(gw.requestsTo("recados.getRecadoNumero").at(0)["codusuario"], Value("51"));
        QCOMPARE(view()->currentState(), RecadosView::fromresposta);
        QVERIFY(!parte<QWidget>("painelFromResposta")->isHidden());
        QCOMPARE(parte<QLabel>("fromapelido")->text(), QString("Bruno Lima"));
        QCOMPARE(parte<QLabel>("fromdata")->text(), QString("14/11/2023 19:13"));
        QCOMPARE(parte<platform::RichLabel>("fromrecado")->text(), QString("<b>Bom dia</b><br>Tudo certo?"));

        toca(1, Elemento::FromResposta);
        esperaResposta();
        QCOMPARE(gw.requestsTo("recados.getRecadoNumero").at(1)["codrecado"], Value(16));
        QCOMPARE(view()->currentState(), RecadosView::fromresposta);
        QCOMPARE(parte<QLabel>("fromapelido")->text(), QString());
        QCOMPARE(parte<QLabel>("fromdata")->text(), QString());
        QCOMPARE(parte<platform::RichLabel>("fromrecado")->text(), QString());

        QTest::mouseClick(parte<controls::Button>("btnFecharFromResposta"), Qt::LeftButton);
        QCOMPARE(view()->currentState(), RecadosView::nenhum);
        QVERIFY(parte<QWidget>("painelFromResposta")->isHidden());
    }

    // The answer label opens the compose view with the note itself, marked as an answer; the new-note button opens
    // the recipient picker.
    void answerAndNewNote()
    {
        respostas({Value::record({{"recados", Value::list({nota("20"), nota("21")})}})});
        abre();
        const Value recado = linhas()->records()->record(1);
        toca(1, Elemento::Responder);
        QTRY_COMPARE(app().navigator()->classNames(), QStringList({"Login", "RecadosView", "EnviarRecadoView"}));
        const Value dado = app().navigator()->dataAt(2);
        QVERIFY(dado.isSame(recado));
        QCOMPARE(dado["tipo"], Value("responder"));
        QCOMPARE(dado["codrecado"], Value("21"));
        // The release that ended the tap finds the list gone and asks for no page.
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(pedidos().size(), 1);

        QVERIFY(app().navigator()->popView());
        QTRY_VERIFY(view());
        esperaResposta();
        QTest::mouseClick(parte<controls::Button>("btnEnviarRecado"), Qt::LeftButton);
        QTRY_COMPARE(app().navigator()->classNames(), QStringList({"Login", "RecadosView", "SelecionarColaboradores"}));
        QVERIFY(app().navigator()->dataAt(2).isAbsent());
    }
};

QTEST_MAIN(TestRecadosView)
#include "tst_recadosview.moc"
