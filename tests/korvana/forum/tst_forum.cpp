/*
 * Checks the forum views and their rows by pushing views, clicking and typing, with a prepared
 * reply for each gateway method and the requests read back afterwards. A test sets its replies
 * with responde() before the step that triggers the call, and setting a method again changes what
 * it answers from then on; espera() then waits until nothing is in flight. The row tests hand
 * plain data to static functions of ForumDetalhes and ForumItemsDetalhes and open no forum view.
 * The views share the app's aArrayVazio, which has to stay empty however their lists fill.
 */
#include "comum/AMF.h"
#include "controls/Button.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/forum/ForumItemsView.h"
#include "korvana/forum/ForumView.h"
#include "platform/device/Screen.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RichLabel.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QtTest/QtTest>

using comum::AMF;
using korvana::forum::ForumDetalhes;
using korvana::forum::ForumItemsDetalhes;
using korvana::forum::ForumItemsView;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;

namespace {

// One field of the rows as text, in row order, so that a comparison also checks the sorting.
QStringList campo(const Value &linhas, const char *nome)
{
    QStringList valores;
    for (const Value &linha : linhas.items())
        valores << linha[nome].toText();
    return valores;
}

// n interactions, coded from `primeiro` on.
Value interacoes(int n, int primeiro = 1)
{
    // The codes run without gaps: interacoes(16, 25) gives 25 to 40. openTopic() uses this to make
    // a second page overlap the first by one row.
    Value lista = Value::list();
    for (int i = 0; i < n; ++i)
        lista.append(Value::record({{"coditem", QString::number(primeiro + i)}, {"codusuario", "8"}, {"texto", "t"}}));
    return lista;
}

} // namespace

// The forum against the in-process gateway: the topic list and its search, the topic's interactions with their
// count, refresh and next page, and the reply.
class TestForum : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    platform::View *tela() { return app().activeView(); }
    template<typename W>
    W *parte(const char *nome)
    {
        return tela()->findChild<W *>(nome);
    }
    platform::RecordList *lista(const char *nome) { return parte<platform::RecordList>(nome); }
    // isHidden() asks for the widget's own state, so the answer does not depend on its parents
    // being on screen.
    bool ocupada() { return !parte<QProgressBar>("bi")->isHidden(); }
    bool habilitada() { return parte<QWidget>("vExterno")->isEnabled(); }
    void responde(const QString &metodo, const Value &data, int atraso = 0)
    {
        // The data and the delay are captured by value because the handler is called later, when
        // the arguments of this function are gone.
        gw.on(metodo, [data, atraso](const Value &) { return GatewayReply::success(data).delayed(atraso); });
    }
    void espera() { QTRY_COMPARE(AMF::emAndamento(), 0); }
    void busca(const QString &texto)
    {
        auto *campoBusca = parte<controls::TextInput>("searchTxt");
        campoBusca->setText(texto);
        QLineEdit *edicao = campoBusca->findChild<QLineEdit *>();
        QVERIFY(edicao);
        edicao->setFocus();
        // Starts the search without waiting for it, which lets a test look at the view while the
        // reply is still out.
        QTest::keyClick(edicao, Qt::Key_Return);
    }
    void toca(platform::RecordList *lst, int linha)
    {
        // Rows just received may not be laid out yet; handling the pending events first gives
        // visualRect() a real place to click.
        QCoreApplication::processEvents();
        const QRect area = lst->visualRect(lst->model()->index(linha, 0));
        QVERIFY(area.isValid());
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, area.center());
    }

private slots:
    void init()
    {
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
        // Later checks rest on this data: code 7 goes out in the requests, time zone 0 fits the
        // dates expected for 86400, and Bruno, code 8, is the colleague whose name an interaction
        // row shows. interactionRow() also relies on his photo name leading out of its folder.
        fx->signIn(json(R"({"codusuario": "7", "apelido": "Ana", "timezone": 0,
            "colaboradores": [{"codusuario": "8", "apelido": "Bruno", "foto": "../bruno.png"}]})"));
        QVERIFY(nav()->pushView("MenuView"));
    }

    // The whole list and the search go in their own shapes, with their null members; blanks are a search, the
    // empty text the whole list, blanked first. A found-nothing reply shows the notice; a later reply with topics
    // shows the list again.
    void listAndSearch()
    {
        responde("forum.getForums", json(R"({"data": {"vazio": true}})"));
        QVERIFY(nav()->pushView("ForumView"));
        espera();
        QCOMPARE(tela()->title(), QString("Fórum"));
        const Value completo = gw.requestsTo("forum.getForums").at(0);
        QCOMPARE(completo["codusuario"], Value("7"));
        QVERIFY(completo["palavrachave"].isNull());
        QVERIFY(completo["textobusca"].isNull());
        QVERIFY(!completo.has("todos"));
        QVERIFY(!completo.has("codtopico"));
        auto *nenhum = parte<QLabel>("lblNenhumForum");
        QVERIFY(nenhum->isVisible());
        QCOMPARE(nenhum->height(), 40);
        QVERIFY(!lista("forumList")->isVisible());
        // With nothing found, the list shows the app's shared empty array itself and not a copy.
        // The rows of the next search must not be added to that array, which is why its size is
        // checked again below.
        QVERIFY(lista("forumList")->list().isSame(app().aArrayVazio));

        responde("forum.getForums", json(R"({"data": [{"codtopico": "1", "titulo": "Férias"}]})"));
        busca("   ");
        espera();
        const Value pesquisa = gw.requestsTo("forum.getForums").constLast();
        // Three blanks go out as they are: the search text is not trimmed, so it does not count as
        // empty.
        QCOMPARE(pesquisa["textobusca"], Value("   "));
        QVERIFY(pesquisa["palavrachave"].isNull());
        QVERIFY(pesquisa["codtopico"].isNull());
        QCOMPARE(pesquisa["todos"], Value(false));
        QCOMPARE(pesquisa["desativados"], Value(false));
        QVERIFY(lista("forumList")->isVisible());
        QVERIFY(!nenhum->isVisible());
        QCOMPARE(campo(lista("forumList")->list(), "titulo"), QStringList({"Férias"}));
        QVERIFY(app().aArrayVazio.size() == 0);

        // The empty text asks for the whole list, blanking the rows at once.
        responde("forum.getForums", json(R"({"data": [{"codtopico": "2", "titulo": "Outro"}]})"), 200);
        busca("");
        // The reply is held back, so right after the key press the list can be seen blanked and
        // the view busy; an immediate answer could hide both.
        QCOMPARE(lista("forumList")->count(), 0);
        QVERIFY(ocupada());
        espera();
        const Value denovo = gw.requestsTo("forum.getForums").constLast();
        QVERIFY(denovo["textobusca"].isNull());
        QVERIFY(!denovo.has("todos"));
        QCOMPARE(campo(lista("forumList")->list(), "titulo"), QStringList({"Outro"}));
        QVERIFY(!ocupada());
    }

    // A topic's row: bold by the truth of naolido, the marker only when it is loosely true.
    void topicRow_data()
    {
        QTest::addColumn<QByteArray>("naolido");
        QTest::addColumn<bool>("negrito");
        QTest::addColumn<bool>("novo");
        // The text "0" tells the two rules apart. It is not empty, so it counts as true and the
        // row is bold; compared loosely with true it becomes the number 0, which does not equal 1,
        // so there is no marker. The text "1" becomes 1 and passes both.
        QTest::newRow("\"0\"") << QByteArray(R"("0")") << true << false;
        QTest::newRow("\"1\"") << QByteArray(R"("1")") << true << true;
        QTest::newRow("true") << QByteArray("true") << true << true;
        QTest::newRow("1") << QByteArray("1") << true << true;
        QTest::newRow("false") << QByteArray("false") << false << false;
        QTest::newRow("0") << QByteArray("0") << false << false;
        QTest::newRow("\"\"") << QByteArray(R"("")") << false << false;
        QTest::newRow("absent") << QByteArray() << false << false;
    }
    void topicRow()
    {
        QFETCH(QByteArray, naolido);
        QFETCH(bool, negrito);
        QFETCH(bool, novo);
        // An empty column stands for a topic without the member and gives an empty object.
        // Otherwise the JSON is put together in a temporary that lives until the end of this
        // statement, so json() has to read it there.
        const Value topico = json(naolido.isEmpty() ? "{}" : ("{\"naolido\": " + naolido + "}").constData());
        QCOMPARE(ForumDetalhes::negrito(topico), negrito);
        QCOMPARE(ForumDetalhes::novo(topico), novo);
    }

    void topicRowParts()
    {
        QCOMPARE(ForumDetalhes::lblData(json(R"({"dtmodificacao": 0})")), QString());
        QCOMPARE(ForumDetalhes::lblData(json(R"({"dtmodificacao": "x"})")), QString());
        // The date is in seconds and may come as text: 86400 is one day after the start of 1970.
        // Zero and text that is no number give an empty label.
        QCOMPARE(ForumDetalhes::lblData(json(R"({"dtmodificacao": "86400"})")), QString("02/01/1970"));
        QVERIFY(ForumDetalhes::lblInteracoes(json(R"({"interacoes": 12})")).endsWith(" 12"));
        platform::Screen::setMetrics({QSize(1080, 1920), 480});
        // Of a width of 600 the title gets 400 in portrait, which leaves 200 for the rest, and 475
        // in landscape, which leaves 125.
        QCOMPARE(ForumDetalhes::larguraTitulo(600), 400);
        platform::Screen::setMetrics({QSize(1920, 1080), 480});
        QCOMPARE(ForumDetalhes::larguraTitulo(600), 475);
        platform::Screen::resetMetrics();
    }

    // A tap hands the topic's view a new record of its code and title; that view asks for its interactions only
    // once the topic list has answered, and counts them.
    void openTopic()
    {
        responde("forum.getForums", json(R"({"data": [{"codtopico": "77", "titulo": "Férias", "naolido": "1",
            "interacoes": 40, "dtmodificacao": 0}]})"));
        QVERIFY(nav()->pushView("ForumView"));
        espera();
        // Set only after the first load, for the reload that the tap brings. Holding this answer
        // back opens the gap in which the check after qWait(50) must find no request for
        // interactions.
        responde("forum.getForums", json(R"({"data": {"vazio": true}})"), 200);
        responde("forum.getInteracoes", json(qPrintable(QStringLiteral(R"({"qtderegistros": 40, "interacoes": %1})")
                                                            .arg(QString::fromUtf8(interacoes(25).toJson())))));
        gw.clear();
        toca(lista("forumList"), 0);
        QTRY_COMPARE(tela()->className(), QString("ForumItemsView"));
        // Two members and no more: naolido, interacoes and dtmodificacao stay behind in the row.
        QVERIFY(testutil::sameData(tela()->data(), json(R"({"codtopico": "77", "titulo": "Férias"})")));
        QCOMPARE(tela()->title(), QString("Férias"));
        QTest::qWait(50);
        QCOMPARE(gw.requestsTo("forum.getInteracoes").size(), 0);
        espera();
        QCOMPARE(gw.requests().at(0).method, QString("forum.getForums"));
        const Value pedido = gw.requestsTo("forum.getInteracoes").at(0);
        // Only the members listed here are compared, but strictly by type as well: the user and
        // topic codes go as text, the limits and ultimo as numbers.
        const Value esperado = json(R"({"codusuario": "7", "minlimit": 0, "maxlimit": 25, "ultimo": 0, "codtopico": "77"})");
        for (const platform::Member &m : esperado.members())
            QVERIFY2(pedido[m.key].strictEquals(m.value), qPrintable(m.key));
        QCOMPARE(lista("forumItemsList")->count(), 25);
        QCOMPARE(parte<platform::RichLabel>("lblContador")->text(),
                 QString("Mostrando <b>1 - 25</b> de <b>40</b>"));
        QVERIFY(!ocupada());

        // Scrolled to its end, the list asks for the next page and skips the interactions it holds.
        responde("forum.getInteracoes", json(qPrintable(QStringLiteral(R"({"ultimo": {"qtde": 40}, "interacoes": %1})")
                                                            .arg(QString::fromUtf8(interacoes(16, 25).toJson())))));
        QScrollBar *barra = lista("forumItemsList")->verticalScrollBar();
        QTRY_VERIFY(barra->maximum() > 0);
        barra->setValue(barra->maximum());
        espera();
        const Value proxima = gw.requestsTo("forum.getInteracoes").constLast();
        QCOMPARE(proxima["minlimit"], Value(25));
        QCOMPARE(proxima["ultimo"], Value(24));
        // The second page brought 16 interactions, coded 25 to 40. Code 25 was already held, so
        // there are 25 + 16 - 1 = 40 rows. The total now comes from ultimo.qtde, whereas the first
        // page gave it in qtderegistros.
        QCOMPARE(lista("forumItemsList")->count(), 40);
        QCOMPARE(parte<platform::RichLabel>("lblContador")->text(),
                 QString("Mostrando <b>1 - 40</b> de <b>40</b>"));

        // The counting line's first word is the catalogue's, in the user's language; "de" is the same in all.
        const QString antes = app().idioma;
        app().idioma = QStringLiteral("en_US");
        const QString emIngles = ForumItemsView::contador(40, Value(40));
        // Put back before the comparison, because a failing QCOMPARE leaves the function at once
        // and the language would stay changed.
        app().idioma = antes;
        QCOMPARE(emIngles, QString("Showing <b>1 - 40</b> de <b>40</b>"));
    }

    // From a notification, with the code alone; an empty first page shows the notice, and a tap on it brings the
    // newest interactions on top, each as it comes, into a list of the view's own.
    void emptyTopicAndRefresh()
    {
        responde("forum.getForums", json(R"({"data": {"vazio": true}})"));
        responde("forum.getInteracoes", json(R"({"interacoes": {"vazio": true}})"));
        QVERIFY(nav()->pushView("ForumItemsView", json(R"({"codtopico": 5})")));
        espera();
        // With no titulo in the data the view falls back to this title; openTopic() saw the
        // topic's own.
        QCOMPARE(tela()->title(), QString("Notificações"));
        auto *aviso = parte<QLabel>("noScraps");
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->height(), 70);
        QCOMPARE(parte<platform::RichLabel>("lblContador")->text(), QString());
        QVERIFY(lista("forumItemsList")->list().isSame(app().aArrayVazio));

        // A refresh that finds nothing shows the notice again.
        QTest::mouseClick(aviso, Qt::LeftButton);
        espera();
        QVERIFY(aviso->isVisible());

        responde("forum.getInteracoes", json(R"({"ultimo": {"qtde": 3}, "interacoes": [
            {"coditem": "A"}, {"coditem": "B"}, {"coditem": "C"}]})"));
        QTest::mouseClick(aviso, Qt::LeftButton);
        espera();
        // Each interaction goes in at the top in the order it comes: A, then B above it, then C
        // above both.
        QCOMPARE(campo(lista("forumItemsList")->list(), "coditem"), QStringList({"C", "B", "A"}));
        // Until now the list held the shared empty array, which ForumView shows as well. The view
        // has to switch to an array of its own before it inserts, or these rows would turn up
        // there too.
        QVERIFY(!lista("forumItemsList")->list().isSame(app().aArrayVazio));
        QCOMPARE(app().aArrayVazio.size(), 0);
        QVERIFY(!aviso->isVisible());
        QCOMPARE(parte<platform::RichLabel>("lblContador")->text(), QString("Mostrando <b>1 - 3</b> de <b>3</b>"));
        const Value pedido = gw.requestsTo("forum.getInteracoes").constLast();
        QCOMPARE(pedido["minlimit"], Value(0));
        QCOMPARE(pedido["codtopico"], Value(5));

        // With rows listed, a refresh skips those it holds (the page's own count answers for the total).
        auto *view = qobject_cast<ForumItemsView *>(tela());
        QVERIFY(view);
        responde("forum.getInteracoes", json(R"({"interacoes": [{"coditem": "D"}, {"coditem": "A"}, {"coditem": "E"}]})"));
        view->pblCarregaForumItemNovos();
        espera();
        // The reply D, A, E meets the rows C, B, A: D goes on top, A is skipped because it is held
        // already, and E goes above D, which makes five rows.
        QCOMPARE(campo(lista("forumItemsList")->list(), "coditem"), QStringList({"E", "D", "C", "B", "A"}));
        QCOMPARE(parte<platform::RichLabel>("lblContador")->text(), QString("Mostrando <b>1 - 5</b> de <b>5</b>"));
    }

    // What a row shows of an interaction.
    void interactionRow()
    {
        // Escaped markup is decoded, so the line break becomes a real one. In the next check a
        // script element is dropped together with its content.
        QCOMPARE(ForumItemsDetalhes::textoRico(json(R"({"texto": "um&lt;br&gt;dois"})")), QString("um<br>dois"));
        QCOMPARE(ForumItemsDetalhes::textoRico(json(R"({"texto": "<script>x</script><b>ok</b>"})")),
                 QString("<b>ok</b>"));
        const Value estranho = json(R"({"codusuario": "99", "data": "0"})");
        // User 99 is not among the colleagues given in init(), so the row has neither a name nor a
        // photo.
        QCOMPARE(ForumItemsDetalhes::apelido(estranho), QString());
        QCOMPARE(ForumItemsDetalhes::foto(estranho), QString());
        QCOMPARE(ForumItemsDetalhes::lblData(estranho), QString());
        QCOMPARE(ForumItemsDetalhes::lblData(json(R"({"data": ""})")), QString());
        QCOMPARE(ForumItemsDetalhes::lblData(json(R"({"data": "86400"})")), QString("02/01/70 00:00"));
        // Here the code is the number 8, while the colleague signed in with the text "8"; the two
        // still have to match.
        const Value bruno = json(R"({"codusuario": 8, "naolido": "1"})");
        QCOMPARE(ForumItemsDetalhes::apelido(bruno), QString("Bruno"));
        QVERIFY(ForumItemsDetalhes::novo(bruno));
        // A photo name that leads out of the photo folder shows nothing.
        QCOMPARE(ForumItemsDetalhes::foto(bruno), QString());
    }

    // The reply goes escaped and closes its view; an error keeps the text and the view usable.
    void reply()
    {
        responde("forum.getForums", json(R"({"data": {"vazio": true}})"));
        responde("forum.getInteracoes", json(R"({"interacoes": {"vazio": true}})"));
        QVERIFY(nav()->pushView("ForumItemsView", json(R"({"codtopico": "77", "titulo": "Férias"})")));
        espera();
        auto *responder = parte<controls::Button>("btnResponder");
        QTest::mouseClick(responder, Qt::LeftButton);
        QTRY_COMPARE(tela()->className(), QString("ResponderForumView"));
        QCOMPARE(tela()->title(), QString("Responder Fórum"));

        gw.on("forum.setInteracao", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1, "msg": "Tópico fechado"})"));
        });
        parte<controls::TextArea>("edtMensagem")->setText("Olá <b>todos</b>\nfim");
        auto *enviar = parte<controls::Button>("btnEnviar");
        // The button enforces a minimum interval between clicks. At 0 the second tap, which
        // follows soon after the first, still counts.
        enviar->setMinIntervalClick(0);
        QTest::mouseClick(enviar, Qt::LeftButton);
        espera();
        QCOMPARE(tela()->className(), QString("ResponderForumView"));
        QCOMPARE(parte<controls::TextArea>("edtMensagem")->text(), QString("Olá <b>todos</b>\nfim"));
        QVERIFY(!ocupada());
        QVERIFY(habilitada());

        responde("forum.setInteracao", json(R"({"ok": true})"));
        QTest::mouseClick(enviar, Qt::LeftButton);
        espera();
        const Value enviado = gw.requestsTo("forum.setInteracao").constLast();
        QCOMPARE(enviado["texto"], Value("Olá &lt;b&gt;todos&lt;/b&gt;\nfim"));
        QCOMPARE(enviado["codtopico"], Value("77"));
        QCOMPARE(enviado["codusuario"], Value("7"));
        QCOMPARE(enviado["integracao"], Value(""));
        QTRY_COMPARE(tela()->className(), QString("ForumItemsView"));
        // Lets the calls made on returning to the interactions end before the next tap.
        espera();

        // An empty reply is sent as well.
        QTest::mouseClick(parte<controls::Button>("btnResponder"), Qt::LeftButton);
        QTRY_COMPARE(tela()->className(), QString("ResponderForumView"));
        QTest::mouseClick(parte<controls::Button>("btnEnviar"), Qt::LeftButton);
        espera();
        QCOMPARE(gw.requestsTo("forum.setInteracao").constLast()["texto"], Value(""));
    }
};

QTEST_MAIN(TestForum)
#include "tst_forum.moc"
