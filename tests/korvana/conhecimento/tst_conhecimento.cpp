/*
 * Runs the knowledge-base screens inside the real application object, with gateway replies
 * scripted by method name. A typical test registers its replies, pushes a view, waits until no AMF
 * call is in flight, then checks both the widgets and the requests the gateway recorded. The order
 * matters, because a view sends its fetch as it opens. The helpers look widgets up by object name
 * in whichever view is active, so the same call reads another screen after a push or pop. Row
 * building and formatting are checked apart from that, by calling the static functions directly
 * with JSON values.
 */
#include "comum/AMF.h"
#include "comum/Imagens.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/conhecimento/GestaoCAlertas.h"
#include "korvana/conhecimento/GestaoCArvoresView.h"
#include "korvana/conhecimento/GestaoCListaPendencias.h"
#include "korvana/conhecimento/LinhaAlternada.h"
#include "platform/shell/HtmlView.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RichLabel.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest/QtTest>

using comum::AMF;
using korvana::conhecimento::GC_AlertasDetalhes;
using korvana::conhecimento::GC_PendenciasDetalhes;
using korvana::conhecimento::GestaoCRamosView;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;

namespace {

// Compared character for character with the box on screen. Qt Test decodes a plain char string in
// a data row as UTF-8, so this source must stay in UTF-8 for the accented letter to match.
const char *const Aviso = "O Korvana mobile não abre esse tipo de conhecimento.";

// Gathers one member of each row, in row order, as text. Going through text makes a code held as 1
// or as "1" compare alike, so tests that care about the type must compare Values instead.
QStringList campo(const Value &linhas, const char *nome)
{
    QStringList valores;
    for (const Value &linha : linhas.items())
        valores << linha[nome].toText();
    return valores;
}

} // namespace

// The knowledge base against the in-process gateway: trees and branches, what a tap does by kind, the four item
// views and their mark-read, and the alert list.
class TestConhecimento : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    // Asked for afresh at each use: a pointer kept from before a push or pop would still mean the
    // earlier view. Tests that fetch a data column also called tela must write this->tela(), since
    // the local hides this method.
    platform::View *tela() { return app().activeView(); }
    // Searches all descendants of the active view and gives null when none has that object name
    // and type.
    platform::RecordList *lista(const char *nome) { return tela()->findChild<platform::RecordList *>(nome); }
    // Reads the bar's own hidden flag rather than isVisible(), which would also be false whenever
    // a parent is not shown.
    bool ocupada() { return !tela()->findChild<QProgressBar *>("bi")->isHidden(); }
    // isEnabled() is also false when a parent is disabled, so true means the user can really reach
    // the content.
    bool habilitada() { return tela()->findChild<QWidget *>("vExterno")->isEnabled(); }
    // Scripts a success reply for one gateway method. Registering the same method again replaces
    // the earlier reply, which trees() and questions() use to go from an empty answer to a filled
    // one. A non-zero atraso keeps the request pending long enough for a test to act in between.
    void responde(const QString &metodo, const char *data, int atraso = 0)
    {
        // Parsed here and captured by value, because the handler runs long after this function and
        // its arguments are gone.
        const Value v = json(data);
        gw.on(metodo, [v, atraso](const Value &) { return GatewayReply::success(v).delayed(atraso); });
    }
    // Clicks the middle of a row through the viewport, the widget that receives an item view's
    // mouse events. A failed check here returns from this helper only: the test is marked failed,
    // yet its next statements still run.
    void toca(platform::RecordList *lst, int linha)
    {
        // Lets pending layout and model events run first; visualRect() could otherwise describe a
        // row that has no place yet.
        QCoreApplication::processEvents();
        const QRect area = lst->visualRect(lst->model()->index(linha, 0));
        QVERIFY(area.isValid());
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, area.center());
    }
    // Spins the event loop until the count of running calls is zero, or fails at the QTRY timeout.
    // It returns at once when nothing is running, so call it after the step that starts the fetch,
    // not before.
    void espera() { QTRY_COMPARE(AMF::emAndamento(), 0); }
    // The list pulled down beyond its top and let go.
    void puxa(platform::RecordList *lst)
    {
        QWidget *vp = lst->viewport();
        const QPoint de(vp->width() / 2, 10);
        QTest::mousePress(vp, Qt::LeftButton, {}, de);
        // Six moves of 20 pixels take the pointer from y = 10 to y = 130, so the list sees a
        // gradual drag. The release below is at the same point as the last move.
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(vp, de + QPoint(0, i * 20));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, de + QPoint(0, 120));
        QCoreApplication::processEvents();
    }

private slots:
    // Qt Test calls this before every test function and again for every data row. It hides the
    // base class's init(), which therefore has to be called by name, and first, since the steps
    // below use the application it prepares.
    void init()
    {
        GuiTest::init();
        // A portrait size; htmlItem() later swaps the two numbers to make the page view see a new
        // size.
        app().resize(360, 640);
        app().show();
        // Clicks, row rectangles and grabbed pixels need a window that is really on screen. If
        // this check fails, the test function is not run.
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
        // Expectations further down rest on this profile: user "7" appears in the alert request,
        // co-worker 8 supplies the nickname in checklistRow(), and time zone 0 makes the expected
        // dates independent of an offset.
        fx->signIn(json(R"({"codusuario": "7", "apelido": "Ana", "timezone": 0,
            "colaboradores": [{"codusuario": "8", "apelido": "Bruno", "foto": ""}]})"));
        // Leaves a view under the one being tested, so that popping has somewhere to land.
        QVERIFY(nav()->pushView("MenuView"));
        // Several views send this call by themselves when opened from an unread alert, so a reply
        // is in place for every test.
        responde("alertas.setLeuAlerta", R"({"vazio": false})");
    }

    // The trees in the server's order, or the notice; a tap opens the tree's branches at level 0.
    void trees()
    {
        // An object with vazio in place of an array is how the scripted server says there is
        // nothing to list; the notice then takes the list's place.
        responde("conhecimento.getArvores", R"({"vazio": true})");
        QVERIFY(nav()->pushView("GestaoCArvoresView"));
        espera();
        QCOMPARE(gw.requestsTo("conhecimento.getArvores").size(), 1);
        QVERIFY(!lista("listArvores")->isVisible());
        auto *nenhuma = tela()->findChild<QLabel *>("lblNenhuma");
        QVERIFY(nenhuma->isVisible());
        QCOMPARE(nenhuma->height(), 60);

        // The codes come as a string and as a number on purpose. The second one, 1, must reach the
        // branch request below still as a number.
        responde("conhecimento.getArvores", R"([{"codarvore": "2", "nomearvore": "RH"},
                                               {"codarvore": 1, "nomearvore": "Suporte"}])");
        // Set before the tap, because the branch view asks for its rows as soon as it opens.
        responde("conhecimento.getRamos", R"({"ramos": {"vazio": true}})");
        QVERIFY(nav()->pushView("GestaoCArvoresView"));
        espera();
        QCOMPARE(campo(lista("listArvores")->list(), "nomearvore"), QStringList({"RH", "Suporte"}));
        QVERIFY(!tela()->findChild<QLabel *>("lblNenhuma")->isVisible());
        // Row 1 is the second tree, so the title, and the code 1 in the request, also prove that
        // the tapped row was used and not the first.
        toca(lista("listArvores"), 1);
        QTRY_COMPARE(tela()->className(), QString("GestaoCRamosView"));
        QCOMPARE(tela()->data()["nivel"], Value(0));
        QCOMPARE(tela()->title(), QString("Suporte"));
        espera();
        QCOMPARE(gw.requestsTo("conhecimento.getRamos").at(0)["codarvore"], Value(1));
        // An empty tree: no rows, and the screen usable.
        QCOMPARE(lista("listRamos")->count(), 0);
        QVERIFY(!ocupada());
        QVERIFY(habilitada());
    }

    // One row per branch in the order received, folders and their contents at one depth; entries without a code
    // are left out and those after them still show.
    void branchRows_data()
    {
        // codigos and icones run in parallel: entry i of each describes row i of the result, so
        // both need one entry per row that is kept.
        QTest::addColumn<QByteArray>("ramos");
        QTest::addColumn<QStringList>("codigos");
        QTest::addColumn<QStringList>("icones");
        QTest::newRow("folder, item, item")
            << QByteArray(R"([{"codramo": "01", "tiporamo": "0"}, {"codramo": "0101", "tiporamo": "1"},
                             {"codramo": "02", "tiporamo": "2"}])")
            << QStringList{"01", "0101", "02"} << QStringList{"folder", "arrow", "arrow"};
        // Codes two, four and six digits long come out as four plain rows, with no nesting. Only
        // kind 0 gets the folder icon.
        QTest::newRow("sub-folders flat")
            << QByteArray(R"([{"codramo": "01", "tiporamo": "0"}, {"codramo": "0101", "tiporamo": "0"},
                             {"codramo": "010101", "tiporamo": "4"}, {"codramo": "010102", "tiporamo": "8"}])")
            << QStringList{"01", "0101", "010101", "010102"} << QStringList{"folder", "folder", "arrow", "arrow"};
        // "0201" comes without any "02" before it. It must neither vanish nor stop the rows after
        // it.
        QTest::newRow("a branch out of place still shows")
            << QByteArray(R"([{"codramo": "01", "tiporamo": "1"}, {"codramo": "0201", "tiporamo": "1"},
                             {"codramo": "03", "tiporamo": "1"}])")
            << QStringList{"01", "0201", "03"} << QStringList{"arrow", "arrow", "arrow"};
        // Five entries give two rows: an empty code, a null one and a missing one are dropped,
        // while "01" before and "02" after them stay. The last kind is the number 9, which counts
        // like a string would.
        QTest::newRow("empty and null codes skipped")
            << QByteArray(R"([{"codramo": "", "tiporamo": "1"}, {"codramo": "01", "tiporamo": "3"},
                             {"codramo": null, "tiporamo": "1"}, {"tiporamo": "1"}, {"codramo": "02", "tiporamo": 9}])")
            << QStringList{"01", "02"} << QStringList{"arrow", "arrow"};
        // "08" gets no icon although 8 does, so kinds match by their exact text and not by numeric
        // value. A missing kind is treated like an unknown one: the row stays, without an icon.
        QTest::newRow("kinds without an item have no icon")
            << QByteArray(R"([{"codramo": "01", "tiporamo": "5"}, {"codramo": "02", "tiporamo": "08"},
                             {"codramo": "03"}])")
            << QStringList{"01", "02", "03"} << QStringList{"", "", ""};
        QTest::newRow("no list") << QByteArray(R"({"vazio": true})") << QStringList{} << QStringList{};
    }
    void branchRows()
    {
        QFETCH(QByteArray, ramos);
        QFETCH(QStringList, codigos);
        QFETCH(QStringList, icones);
        Value entrada = json(ramos.constData());
        // The content code stands for the branch's code, to see which rows came.
        for (const Value &ramo : entrada.items()) {
            // The changes made through r must show up in entrada, which is what LocMakeTree
            // receives below. This works because copying a Value shares the underlying object; a
            // deepCopy() here would leave the rows without content code and name.
            Value r = ramo;
            r.set("codconteudo", ramo["codramo"]);
            r.set("nomeramo", QStringLiteral("Ramo ") + ramo["codramo"].toText());
        }
        // Called directly, with no screen or gateway involved, so a failure here lies in the row
        // building itself.
        const Value linhas = GestaoCRamosView::LocMakeTree(entrada, 0);
        QCOMPARE(campo(linhas, "conteudo"), codigos);
        QCOMPARE(campo(linhas, "icone"), icones);
        // Ties each label to its own row: "Ramo 0101" must sit beside content "0101". The loop has
        // nothing to check when the result is empty, which the comparisons above already cover.
        for (const Value &linha : linhas.items())
            QCOMPARE(linha["label"].toText(), "Ramo " + linha["conteudo"].toText());
    }

    // A tap on a branch acts on its kind: the item's view with the row, the notice for kinds 3 and 9, nothing for
    // folders and unknown kinds; the list stays usable.
    void tapByKind_data()
    {
        // An empty tela means the branch list stays on top, and an empty aviso means no box
        // appears. With both empty, the tap has no visible effect.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("0 folder") << "0" << "" << "";
        QTest::newRow("1 text") << "1" << "GestaoCInformacaoView" << "";
        QTest::newRow("2 questions") << "2" << "GestaoCPerguntasRespostas" << "";
        QTest::newRow("3") << "3" << "" << Aviso;
        QTest::newRow("4 checklist") << "4" << "GestaoCListaPendencias" << "";
        QTest::newRow("5") << "5" << "" << "";
        QTest::newRow("8 page") << "8" << "GestaoCInformacaoHTML" << "";
        QTest::newRow("9") << "9" << "" << Aviso;
    }
    void tapByKind()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tela);
        QFETCH(QString, aviso);
        // The kind is inserted between quotes, so each case arrives as a string. qPrintable()'s
        // buffer lives until the end of this statement, which is enough because responde() parses
        // it before returning.
        responde("conhecimento.getRamos", qPrintable(QStringLiteral(R"({"ramos": [{"codramo": "01", "nomeramo": "Item",
            "tiporamo": "%1", "codconteudo": "31"}]})").arg(tipo)));
        // Replies for the three fetches are ready in every case, so that whichever view opens gets
        // an answer and espera() can finish.
        responde("conhecimento.getInformacao", R"({"texto": ""})");
        responde("conhecimento.getPerguntasRespostas", R"({"items": {"vazio": true}})");
        responde("conhecimento.getListaPendencias", R"({"pendentes": {"vazio": true}, "concluidas": {"vazio": true}})");
        QVERIFY(nav()->pushView("GestaoCRamosView", json(R"({"codarvore": "1", "nivel": 0})")));
        espera();
        toca(lista("listRamos"), 0);
        // Gives a wrongly opened view or box the chance to appear before the checks that nothing
        // happened.
        QCoreApplication::processEvents();
        if (!tela.isEmpty()) {
            QTRY_COMPARE(this->tela()->className(), tela);
            // The row's conteudo comes from the branch's codconteudo and its label from nomeramo;
            // the item view receives them as its data.
            QCOMPARE(this->tela()->data()["conteudo"], Value("31"));
            QCOMPARE(this->tela()->data()["label"], Value("Item"));
            espera();
            // A branch row carries no unread flag, so opening the item must not mark any alert.
            QVERIFY(gw.requestsTo("alertas.setLeuAlerta").isEmpty());
            return;
        }
        QCOMPARE(this->tela()->className(), QString("GestaoCRamosView"));
        const QList<testutil::Caixa> caixas = testutil::caixas(this->tela());
        QCOMPARE(caixas.size(), aviso.isEmpty() ? 0 : 1);
        if (!aviso.isEmpty())
            QCOMPARE(caixas.at(0).texto, aviso);
        QVERIFY(!ocupada());
        QVERIFY(habilitada());
    }

    // Each item view fetches its content by the entry's conteudo and marks the alert read exactly once when, and
    // only when, it came from an unread alert.
    void markReadOnce_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<bool>("marca");
        // Three views times four origins give twelve rows, plus the loose one at the end. The page
        // view is left to htmlItem(), since it marks again on each resize and would not fit the
        // exactly-once rule.
        const char *const telas[] = {"GestaoCInformacaoView", "GestaoCPerguntasRespostas", "GestaoCListaPendencias"};
        for (const char *t : telas) {
            QTest::addRow("%s from a branch", t) << QString(t) << QByteArray(R"({"conteudo": "31", "label": "X"})")
                                                 << false;
            QTest::addRow("%s from an unread alert", t)
                << QString(t) << QByteArray(R"({"conteudo": "31", "naolida": "1", "codigo": "5201"})") << true;
            QTest::addRow("%s from an alert read", t)
                << QString(t) << QByteArray(R"({"conteudo": "31", "naolida": "0", "codigo": "5201"})") << false;
            QTest::addRow("%s from a notification", t)
                << QString(t) << QByteArray(R"({"conteudo": "31", "naolida": "0", "label": "X"})") << false;
        }
        // Flag and codes as numbers instead of strings: 1 must count as unread just like "1". The
        // checks compare codes as text, so 5201 and "5201" both pass.
        QTest::newRow("loose unread flag") << "GestaoCInformacaoView"
                                           << QByteArray(R"({"conteudo": 31, "naolida": 1, "codigo": 5201})") << true;
    }
    void markReadOnce()
    {
        QFETCH(QString, tela);
        QFETCH(QByteArray, entrada);
        QFETCH(bool, marca);
        responde("conhecimento.getInformacao", R"({"texto": "<b>Texto</b>"})");
        responde("conhecimento.getPerguntasRespostas", R"({"items": []})");
        responde("conhecimento.getListaPendencias", R"({"pendentes": [], "concluidas": []})");
        QVERIFY(nav()->pushView(tela, json(entrada.constData())));
        espera();
        QCOMPARE(gw.requestsTo("alertas.setLeuAlerta").size(), marca ? 1 : 0);
        if (marca)
            QCOMPARE(gw.requestsTo("alertas.setLeuAlerta").at(0)["codigo"].toText(), QString("5201"));
        // Counts every knowledge fetch, whatever its method, so a view that asks twice or also
        // calls another view's method fails, even if its own request is right.
        int buscas = 0;
        for (const testutil::GatewayRequest &pedido : gw.requests()) {
            if (pedido.method.startsWith("conhecimento.get")) {
                ++buscas;
                QCOMPARE(pedido.request["codconteudo"].toText(), QString("31"));
            }
        }
        QCOMPARE(buscas, 1);
        QVERIFY(!ocupada());
    }

    // The text item shows its rich text sanitised; a failed fetch leaves the view busy.
    void textItem()
    {
        // The script element must go together with its content, while the bold and line-break tags
        // survive.
        responde("conhecimento.getInformacao", R"({"texto": "<b>Rede</b><script>x()</script><br>linha 2"})");
        QVERIFY(nav()->pushView("GestaoCInformacaoView", json(R"({"conteudo": "31", "label": "Rede"})")));
        espera();
        auto *texto = tela()->findChild<platform::RichLabel *>("txtDescricao");
        QCOMPARE(texto->text(), QString("<b>Rede</b><br>linha 2"));
        QCOMPARE(tela()->title(), QString("Rede"));

        // Takes over from the success reply above. The second view is a new one with its own
        // label, so the empty text checked below cannot be left over from the first.
        gw.on("conhecimento.getInformacao", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1, "msg": "falhou"})"));
        });
        QVERIFY(nav()->pushView("GestaoCInformacaoView", json(R"({"conteudo": "32"})")));
        espera();
        QVERIFY(ocupada());
        QVERIFY(tela()->findChild<platform::RichLabel *>("txtDescricao")->text().isEmpty());
    }

    // The page item: shown through the HTML view, asked for again at a new size (with the mark again), and a reply
    // that comes after the view left shows nowhere.
    void htmlItem()
    {
        responde("conhecimento.getInformacao",
                 R"({"texto": "<p>Manual<script>alert('x')</script> <a href='javascript:x()'>js</a></p>"})");
        QVERIFY(nav()->pushView("GestaoCInformacaoHTML", json(R"({"conteudo": "32", "naolida": "1", "codigo": 9})")));
        espera();
        auto *pagina = tela()->findChild<platform::HtmlView *>("webView");
        QVERIFY(pagina);
        QVERIFY(pagina->toPlainText().startsWith("Manual"));
        QVERIFY(!pagina->toPlainText().contains("alert"));
        // Checked on the markup, since a link's target never shows in the plain text.
        QVERIFY(!pagina->toHtml().contains("javascript"));
        QCOMPARE(gw.requestsTo("conhecimento.getInformacao").size(), 1);
        QCOMPARE(gw.requestsTo("alertas.setLeuAlerta").size(), 1);

        // A new size makes the view fetch the page again and, as its entry is still the unread
        // one, send the mark again: both counts go from 1 to 2.
        app().resize(640, 360);
        espera();
        QCOMPARE(gw.requestsTo("conhecimento.getInformacao").size(), 2);
        QCOMPARE(gw.requestsTo("alertas.setLeuAlerta").size(), 2);
        QVERIFY(!ocupada());

        // Popping while the page is on its way: it shows nowhere, and the menu below is usable.
        QVERIFY(nav()->popView());
        espera();
        // The delay keeps the reply on its way while the view is pushed and popped straight after.
        responde("conhecimento.getInformacao", R"({"texto": "<p>TARDIA</p>"})", 200);
        QVERIFY(nav()->pushView("GestaoCInformacaoHTML", json(R"({"conteudo": "33"})")));
        QVERIFY(nav()->popView());
        // The count of running calls does not depend on the view, so this still waits for the
        // reply after the view has been popped.
        espera();
        QCOMPARE(gw.requestsTo("conhecimento.getInformacao").size(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(tela()->className(), QString("MenuView"));
        // Searches the whole application and not just the active view, so late content in a
        // detached or covered page view is found too.
        for (const platform::HtmlView *v : app().findChildren<platform::HtmlView *>())
            QVERIFY(!v->toPlainText().contains("TARDIA"));
        QVERIFY(testutil::caixas(tela()).isEmpty());
    }

    // Questions in the server's order on rows alternating white and light grey; an empty item is an empty list.
    void questions()
    {
        responde("conhecimento.getPerguntasRespostas", R"({"items": [
            {"ordem": "1", "pergunta": "P1", "resposta": "R1"}, {"ordem": 2, "pergunta": "P2", "resposta": "R2"},
            {"ordem": "3", "pergunta": "P3", "resposta": "R3"}]})");
        QVERIFY(nav()->pushView("GestaoCPerguntasRespostas", json(R"({"conteudo": "34"})")));
        espera();
        QCOMPARE(campo(lista("list")->list(), "pergunta"), QStringList({"P1", "P2", "P3"}));
        // Even rows are white and odd ones grey; row 2 shows that the pattern repeats and does not
        // merely single out the first row.
        QCOMPARE(korvana::conhecimento::LinhaAlternada::fundo(0), QColor(Qt::white));
        QCOMPARE(korvana::conhecimento::LinhaAlternada::fundo(1), QColor(0xEC, 0xF0, 0xF1));
        QCOMPARE(korvana::conhecimento::LinhaAlternada::fundo(2), QColor(Qt::white));
        // Drawn so: the second row's ground is the grey (once the list has settled at the window's size).
        const auto chao = [this](int linha) {
            // Samples the picture as drawn, two pixels in from the row's top right corner, to hit
            // the background and not the text.
            const QImage imagem = lista("list")->viewport()->grab().toImage();
            const QRect area = lista("list")->visualRect(lista("list")->model()->index(linha, 0));
            return QColor(imagem.pixel(area.right() - 2, area.top() + 2));
        };
        // Retries until the grey appears, as the first grabs may come before the final layout.
        // Once it has, row 0 can be compared without retrying.
        QTRY_COMPARE(chao(1), QColor(0xEC, 0xF0, 0xF1));
        QCOMPARE(chao(0), QColor(Qt::white));

        responde("conhecimento.getPerguntasRespostas", R"({"items": {"vazio": true}})");
        QVERIFY(nav()->pushView("GestaoCPerguntasRespostas", json(R"({"conteudo": "35"})")));
        espera();
        QCOMPARE(lista("list")->count(), 0);
        QVERIFY(!ocupada());
    }

    // The checklist opens on its pending entries; the button switches lists without asking again.
    void checklistCycle()
    {
        // The pending list is empty and the done list is not, so the row count alone tells which
        // of the two is showing.
        responde("conhecimento.getListaPendencias", R"({"pendentes": {"vazio": true}, "concluidas": [
            {"pendencia": "A", "concluida": "1"}, {"pendencia": "B", "concluida": 1}]})");
        QVERIFY(nav()->pushView("GestaoCListaPendencias", json(R"({"conteudo": "33"})")));
        espera();
        auto *botao = tela()->findChild<controls::Button *>("btnTrocar");
        botao->setMinIntervalClick(0); // a test taps faster than a hand
        QCOMPARE(tela()->currentState(), QString("pendentes"));
        QCOMPARE(lista("list")->count(), 0);
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(tela()->currentState(), QString("concluidos"));
        QCOMPARE(campo(lista("list")->list(), "pendencia"), QStringList({"A", "B"}));
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(tela()->currentState(), QString("pendentes"));
        QCOMPARE(lista("list")->count(), 0);
        // One request after two switches: both lists came with the first reply and are kept by the
        // view.
        QCOMPARE(gw.requestsTo("conhecimento.getListaPendencias").size(), 1);
    }

    // The picture of an entry, and who recorded it when.
    void checklistRow_data()
    {
        // The value of concluida decides: 0, "0" and the empty string are pending, "1" is done,
        // and an absent member also counts as done. The last column holds the complete label, not
        // only the nickname.
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("pendente");
        QTest::addColumn<QString>("apelido");
        QTest::newRow("0") << QByteArray(R"({"concluida": 0, "codusuario": "8", "dataatual": 0})") << true
                           << "Bruno em ";
        QTest::newRow("\"0\"") << QByteArray(R"({"concluida": "0", "codusuario": 8})") << true << "Bruno em ";
        // User 99 is not among the signed-in user's co-workers, so the name part stays empty.
        // 86400 seconds is exactly one day after the epoch, hence 2 January 1970 at midnight in
        // time zone 0.
        QTest::newRow("\"\"") << QByteArray(R"({"concluida": "", "codusuario": "99", "dataatual": 86400})") << true
                              << " em 02/01/70 00:00";
        QTest::newRow("\"1\"") << QByteArray(R"({"concluida": "1"})") << false << " em ";
        QTest::newRow("absent") << QByteArray(R"({"pendencia": "x"})") << false << " em ";
    }
    void checklistRow()
    {
        QFETCH(QByteArray, item);
        QFETCH(bool, pendente);
        QFETCH(QString, apelido);
        const Value v = json(item.constData());
        QCOMPARE(GC_PendenciasDetalhes::img(v),
                 pendente ? comum::Imagens::imgPendencias16 : comum::Imagens::imgCheck16);
        QCOMPARE(GC_PendenciasDetalhes::lblApelido(v), apelido);
    }

    // A pull asks for the newest alerts and puts each unseen one on top as it comes; the known one is not repeated.
    // A screen built anew shows the alerts it came with.
    void alertRefresh()
    {
        // The view starts with its alerts passed as push data; its first fetch only comes with the
        // pull.
        QVERIFY(nav()->pushView("GestaoCAlertas", json(R"([{"codigo": "1", "tiporamo": "1", "nomeramo": "Velho"}])")));
        QCOMPARE(tela()->title(), QString("ALERTAS"));
        // The reply is delayed so that the busy state, and the second pull, can be observed while
        // the fetch is running.
        responde("alertas.getAlertasConhecimento", R"({"alertas": [
            {"codigo": "A", "tiporamo": "1"}, {"codigo": 1, "tiporamo": "1"}, {"codigo": "B", "tiporamo": "1"}]})",
                 100);
        puxa(lista("listTarefas"));
        QTRY_VERIFY(ocupada());
        QVERIFY(!habilitada());
        // A pull while the fetch runs starts nothing.
        puxa(lista("listTarefas"));
        espera();
        const QList<Value> pedidos = gw.requestsTo("alertas.getAlertasConhecimento");
        QCOMPARE(pedidos.size(), 1);
        // Compared with strictEquals(), so the type counts as well: the user code must be a string
        // and the limits numbers. Only the members listed here are checked.
        const Value esperado = json(R"({"codusuario": "7", "minlimit": 0, "maxlimit": 25, "ultimo": 0, "naolida": false})");
        for (const platform::Member &m : esperado.members())
            QVERIFY2(pedidos.at(0)[m.key].strictEquals(m.value), qPrintable(m.key));
        // Starting from "1", A goes on top giving A, 1; the number 1 matches the known "1" and is
        // skipped; B goes on top giving B, A, 1.
        QCOMPARE(campo(lista("listTarefas")->list(), "codigo"), QStringList({"B", "A", "1"}));
        QVERIFY(!ocupada());

        // Coming back rebuilds the screen from the data it was pushed with, so the fetched A and B
        // are gone and only "1" remains.
        QVERIFY(nav()->pushView("MenuView"));
        QVERIFY(nav()->popView());
        QCOMPARE(campo(lista("listTarefas")->list(), "codigo"), QStringList({"1"}));
    }

    // A tap opens the alert's item with the alert as the entry; kinds without a view leave the list usable.
    void alertTap_data()
    {
        // tipo is raw JSON here, inserted without added quotes: "\"8\"" becomes a string and 2 a
        // number, so both forms of the kind are covered.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("\"8\"") << "\"8\"" << "GestaoCInformacaoHTML" << "";
        QTest::newRow("2") << "2" << "GestaoCPerguntasRespostas" << "";
        QTest::newRow("9") << "9" << "" << Aviso;
        QTest::newRow("5") << "5" << "" << "";
        QTest::newRow("0") << "\"0\"" << "" << "";
    }
    void alertTap()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tela);
        QFETCH(QString, aviso);
        responde("conhecimento.getInformacao", R"({"texto": "x"})");
        responde("conhecimento.getPerguntasRespostas", R"({"items": []})");
        QVERIFY(nav()->pushView("GestaoCAlertas", json(qPrintable(QStringLiteral(R"([{"codigo": "5201",
            "naolida": "1", "tipo": "1", "codconteudo": "31", "nomeramo": "Rede", "tiporamo": %1}])").arg(tipo)))));
        // No wait is needed before the tap, because the rows come with the push and not from the
        // gateway.
        toca(lista("listTarefas"), 0);
        QCoreApplication::processEvents();
        if (!tela.isEmpty()) {
            QTRY_COMPARE(this->tela()->className(), tela);
            // The alert's codconteudo and nomeramo must reach the item view as conteudo and label,
            // the same names a branch row uses.
            const Value entrada = this->tela()->data();
            QCOMPARE(entrada["conteudo"], Value("31"));
            QCOMPARE(entrada["label"], Value("Rede"));
            espera();
            // The alert is unread, so opening its item sends exactly one mark; a tap that opens
            // nothing, checked at the end, must send none.
            QCOMPARE(gw.requestsTo("alertas.setLeuAlerta").size(), 1);
            return;
        }
        QCOMPARE(this->tela()->className(), QString("GestaoCAlertas"));
        QCOMPARE(testutil::caixas(this->tela()).size(), aviso.isEmpty() ? 0 : 1);
        QVERIFY(!ocupada());
        QVERIFY(habilitada());
        QVERIFY(gw.requestsTo("alertas.setLeuAlerta").isEmpty());
    }

    void alertRow_data()
    {
        // Reason 1 gives the text whether it comes as a string or a number, and any date that is 0
        // or absent is shown as a bare dash between spaces.
        QTest::addColumn<QByteArray>("alerta");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("data");
        QTest::newRow("modified") << QByteArray(R"({"tipo": "1", "data": 86400})") << "MODIFICADO"
                                  << "02/01/70 00:00";
        QTest::newRow("other reason, no date") << QByteArray(R"({"tipo": 2, "data": 0})") << "" << " - ";
        QTest::newRow("date absent") << QByteArray(R"({"tipo": 1})") << "MODIFICADO" << " - ";
    }
    void alertRow()
    {
        QFETCH(QByteArray, alerta);
        QFETCH(QString, motivo);
        QFETCH(QString, data);
        const Value v = json(alerta.constData());
        QCOMPARE(GC_AlertasDetalhes::geraMotivo(v), motivo);
        // The icon follows the reason: an alert without a reason text must have a null image too,
        // and one with text must have an image.
        QCOMPARE(GC_AlertasDetalhes::geraImg(v).isNull(), motivo.isEmpty());
        QCOMPARE(GC_AlertasDetalhes::lblData(v), data);
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestConhecimento)
#include "tst_conhecimento.moc"
