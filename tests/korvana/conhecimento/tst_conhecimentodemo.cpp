/*
 * Drives the app with simulated clicks and key presses and reads the outcome from the view on top
 * of the navigator. The lookup helpers start at the active view on every call, so after a
 * navigation the same name finds the new view's parts, while a pointer kept from before still
 * means the old one. Tapping a row or going back also waits for the calls in flight; a plain
 * toca() does not, so espera() follows the taps that load data.
 */
#include "comum/AMF.h"
#include "controls/Button.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "korvana/BlinkTimer.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/ModuleAlerts.h"
#include "platform/device/Screen.h"
#include "platform/shell/HtmlView.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/DemoAccount.h"
#include "support/GuiTest.h"
#include "support/RecordingExternalBrowser.h"

#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QtTest/QtTest>

using platform::Value;

// The knowledge base and the forum tried as a new user would, against the standalone local gateway answering from
// its demo data (as scripts/demo runs it): open the knowledge base, a tree, a text item, the HTML page and its
// links, a checklist and the alerts; then the forum: search, open a topic, page through it and reply. With
// KORVANA_SCREENS_DIR set, each step is also written there as a PNG.
class TestConhecimentoDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestConhecimentoDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    // Number of the last picture written. Qt Test runs the test functions on one object, so the
    // count goes on from knowledgeBase() into forum().
    int passo = 0;

    platform::ViewNavigator *nav() { return app().navigator(); }
    QString topo() { return nav()->classNames().constLast(); }
    platform::View *tela() { return app().activeView(); }
    template<typename W>
    W *parte(const char *nome)
    {
        return tela()->findChild<W *>(nome);
    }
    // Does nothing when the folder is not named or cannot be made. The number rises only when a
    // picture is taken and is padded to two digits: the first call gives
    // conhecimento-01-trees.png.
    void foto(const QString &nome)
    {
        const QString pasta = qEnvironmentVariable("KORVANA_SCREENS_DIR");
        if (pasta.isEmpty() || !QDir().mkpath(pasta))
            return;
        QTest::qWait(200);
        app().grab().save(
            QDir(pasta).filePath(QStringLiteral("conhecimento-%1-%2.png").arg(++passo, 2, 10, QChar('0')).arg(nome)));
    }
    // The first processEvents() lets queued events start their calls, since a count of 0 read
    // earlier would end the wait too soon. The second delivers what the last reply has queued.
    void espera()
    {
        QCoreApplication::processEvents();
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
    }
    void toca(QWidget *alvo) { QTest::mouseClick(alvo, Qt::LeftButton); }
    // Scrolls first because the click goes to a point of the viewport, where a row scrolled out of
    // sight cannot be hit. visualRect() is in viewport coordinates, hence the click on viewport()
    // and not on the list itself.
    void tocaLinha(const char *lista, int linha)
    {
        auto *lst = parte<platform::RecordList>(lista);
        QVERIFY(lst);
        QCoreApplication::processEvents();
        lst->scrollTo(lst->model()->index(linha, 0));
        const QRect area = lst->visualRect(lst->model()->index(linha, 0));
        QVERIFY(area.isValid());
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, area.center());
        espera();
    }
    // The row of a list whose field reads so; -1 when none does.
    int linhaCom(const char *lista, const char *campo, const QString &valor)
    {
        const Value linhas = parte<platform::RecordList>(lista)->list();
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (linhas.at(i)[campo].toText() == valor)
                return int(i);
        }
        return -1;
    }
    void volta()
    {
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        espera();
    }
    skins::SkinnableButton *tile(const char *nome) { return tela()->findChild<skins::SkinnableButton *>(nome); }

private slots:
    void init()
    {
        // The metrics are set before the base class prepares the test and reset after it has
        // cleaned up, so they hold throughout. The window is a third of this screen on each side:
        // 1080 / 3 = 360 and 1920 / 3 = 640.
        platform::Screen::setMetrics({QSize(1080, 1920), 480});
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(entraComContaDemo());
        espera();
    }
    void cleanup()
    {
        GuiTest::cleanup();
        platform::Screen::resetMetrics();
    }

    // The items are opened from the same branch list, so volta() has to run before the next
    // tocaLinha(), which looks for the list in whatever view is active.
    void knowledgeBase()
    {
        testutil::RecordingExternalBrowser navegador;
        toca(tile("btnConhecimentopp"));
        espera();
        QCOMPARE(topo(), QString("GestaoCArvoresView"));
        QCOMPARE(parte<platform::RecordList>("listArvores")->count(), 2);
        foto("trees");

        tocaLinha("listArvores", 0);
        QCOMPARE(topo(), QString("GestaoCRamosView"));
        QCOMPARE(parte<platform::RecordList>("listRamos")->count(), 9);
        foto("branches");

        // A text item.
        tocaLinha("listRamos", linhaCom("listRamos", "label", "Procedimentos de rede"));
        QCOMPARE(topo(), QString("GestaoCInformacaoView"));
        QVERIFY(parte<platform::RichLabel>("txtDescricao")->text().contains("<b>Procedimentos de rede</b>"));
        foto("text-item");
        volta();

        // The page: no script, its anchor link scrolls, its web link goes to the browser, its script link is dead.
        tocaLinha("listRamos", linhaCom("listRamos", "label", "Manual da VPN"));
        QCOMPARE(topo(), QString("GestaoCInformacaoHTML"));
        auto *pagina = parte<platform::HtmlView>("webView");
        QTRY_VERIFY(pagina->toPlainText().contains("Manual da VPN"));
        QVERIFY(!pagina->toPlainText().contains("document.location"));
        QVERIFY(!pagina->toHtml().contains("javascript"));
        QVERIFY(!pagina->toHtml().contains("tracker.example"));
        foto("html-item");
        // Finds the first occurrence of the text and clicks between its first and second letters,
        // because a point right at the start could miss the link. It does not scroll, so the text
        // must be in view already.
        const auto tocaTexto = [pagina](const QString &texto) {
            const QTextCursor achado = pagina->document()->find(texto);
            QVERIFY(!achado.isNull());
            QTextCursor meio(pagina->document());
            meio.setPosition(achado.selectionStart() + 1);
            QTest::mouseClick(pagina->viewport(), Qt::LeftButton, {}, pagina->cursorRect(meio).center());
        };
        tocaTexto("portal da intranet");
        QCOMPARE(navegador.opened.size(), 1);
        QCOMPARE(navegador.opened.at(0).address, QUrl("https://intranet.acme.example/vpn"));
        tocaTexto("Não é um link");
        QCOMPARE(navegador.opened.size(), 1);
        QCOMPARE(topo(), QString("GestaoCInformacaoHTML"));
        // Comes last of the three links because it moves the page, and tocaTexto() clicks a text
        // where it stands.
        tocaTexto("Ir para a instalação");
        QTRY_VERIFY(pagina->verticalScrollBar()->value() > 0);
        foto("html-anchor");
        volta();

        // A checklist, both of its lists.
        tocaLinha("listRamos", linhaCom("listRamos", "label", "Instalação de impressora"));
        QCOMPARE(topo(), QString("GestaoCListaPendencias"));
        QCOMPARE(parte<platform::RecordList>("list")->count(), 2);
        foto("checklist-pending");
        // Both lists appear in the same widget, so after the switch the content of the first row
        // is checked; a count alone would not tell which list is up.
        toca(parte<controls::Button>("btnTrocar"));
        QCOMPARE(parte<platform::RecordList>("list")->list().at(0)["pendencia"], Value("Ligar a impressora na rede"));
        foto("checklist-done");
        volta();

        // The questions; a kind this app does not open says so.
        tocaLinha("listRamos", linhaCom("listRamos", "label", "Perguntas frequentes"));
        QCOMPARE(topo(), QString("GestaoCPerguntasRespostas"));
        QCOMPARE(parte<platform::RecordList>("list")->count(), 4);
        foto("questions");
        volta();
        tocaLinha("listRamos", linhaCom("listRamos", "label", "Vídeo de treinamento"));
        QCOMPARE(topo(), QString("GestaoCRamosView"));
        QCOMPARE(testutil::caixas(tela()).size(), 1);
        foto("not-shown-kind");

        // The alerts while the knowledge base blinks: the unread ones, and a pull brings the newer on top.
        while (topo() != QLatin1StringView("MenuView"))
            QVERIFY(nav()->popView());
        // The same tile opened the trees at the start of this test. While its timer runs, a tap
        // leads to the alerts instead, so the test waits for the alert skin before tapping.
        app().alertas().timer("conhecimento")->start();
        QTRY_COMPARE(tile("btnConhecimentopp")->skinClass(), QString("TDrsConhecimentoAlerta"));
        toca(tile("btnConhecimentopp"));
        espera();
        QCOMPARE(topo(), QString("GestaoCAlertas"));
        auto *alertas = parte<platform::RecordList>("listTarefas");
        QCOMPARE(alertas->count(), 3);
        QWidget *vp = alertas->viewport();
        // The pull starts 10 pixels below the top edge, halfway across, and goes down in six moves
        // of 20, at y = 30, 50 and so on to 130, where the button is released.
        const QPoint de(vp->width() / 2, 10);
        QTest::mousePress(vp, Qt::LeftButton, {}, de);
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(vp, de + QPoint(0, i * 20));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, de + QPoint(0, 120));
        espera();
        QCOMPARE(alertas->count(), 5);
        QCOMPARE(alertas->records()->record(0)["codigo"], Value("5205"));
        foto("alerts");
        tocaLinha("listTarefas", linhaCom("listTarefas", "codigo", "5201"));
        QCOMPARE(topo(), QString("GestaoCInformacaoView"));
        // Back on the alerts: the ones it was opened with, ready for another tap or pull.
        volta();
        QCOMPARE(topo(), QString("GestaoCAlertas"));
        QCOMPARE(parte<platform::RecordList>("listTarefas")->count(), 3);
        QVERIFY(parte<QWidget>("vExterno")->isEnabled());
        QVERIFY(parte<QWidget>("bi")->isHidden());
    }

    void forum()
    {
        toca(tile("btnForumpp"));
        espera();
        QCOMPARE(topo(), QString("ForumView"));
        QCOMPARE(parte<platform::RecordList>("forumList")->count(), 5);
        foto("topics");

        auto *busca = parte<controls::TextInput>("searchTxt");
        busca->setText("férias");
        // Return has to reach the line edit inside the TextInput. The pointer serves the later
        // searches too, as the view stays the same until a topic is opened.
        QLineEdit *edicao = busca->findChild<QLineEdit *>();
        edicao->setFocus();
        QTest::keyClick(edicao, Qt::Key_Return);
        espera();
        QCOMPARE(parte<platform::RecordList>("forumList")->count(), 1);
        foto("search");
        busca->setText("nada disso");
        QTest::keyClick(edicao, Qt::Key_Return);
        espera();
        QVERIFY(parte<QWidget>("lblNenhumForum")->isVisible());
        busca->setText("férias");
        QTest::keyClick(edicao, Qt::Key_Return);
        espera();
        QVERIFY(!parte<QWidget>("lblNenhumForum")->isVisible());

        tocaLinha("forumList", 0);
        QCOMPARE(topo(), QString("ForumItemsView"));
        QCOMPARE(tela()->title(), QString("Férias coletivas de dezembro"));
        QCOMPARE(parte<platform::RichLabel>("lblContador")->text(), QString("Mostrando <b>1 - 25</b> de <b>40</b>"));
        foto("interactions");
        QScrollBar *barra = parte<platform::RecordList>("forumItemsList")->verticalScrollBar();
        // The bar has a range only once the rows overflow the laid-out list; until then setValue()
        // would change nothing and no next page would be asked for.
        QTRY_VERIFY(barra->maximum() > 0);
        barra->setValue(barra->maximum());
        espera();
        QCOMPARE(parte<platform::RichLabel>("lblContador")->text(), QString("Mostrando <b>1 - 40</b> de <b>40</b>"));

        toca(parte<controls::Button>("btnResponder"));
        QCOMPARE(topo(), QString("ResponderForumView"));
        parte<controls::TextArea>("edtMensagem")->setText("Conto com a escala <b>até sexta</b>.");
        foto("reply");
        toca(parte<controls::Button>("btnEnviar"));
        espera();
        QTRY_COMPARE(topo(), QString("ForumItemsView"));
        // The interactions are loaded again once the reply view has closed; without this wait the
        // rows from before the reply could be read.
        espera();
        const Value primeira = parte<platform::RecordList>("forumItemsList")->records()->record(0);
        // The markup typed into the message comes back as text, its angle brackets turned into
        // entities. The new interaction stands at row 0 and raises the total from 40 to 41, while
        // the list is back to its first 25 rows.
        QCOMPARE(primeira["texto"], Value("Conto com a escala &lt;b&gt;até sexta&lt;/b&gt;."));
        QCOMPARE(parte<platform::RichLabel>("lblContador")->text(), QString("Mostrando <b>1 - 25</b> de <b>41</b>"));
        foto("replied");
        // Back on the topics: the whole list again, ready for another search.
        volta();
        QCOMPARE(topo(), QString("ForumView"));
        QCOMPARE(parte<platform::RecordList>("forumList")->count(), 5);
        QVERIFY(parte<QWidget>("vExterno")->isEnabled());
        QVERIFY(parte<controls::TextInput>("searchTxt")->text().isEmpty());
    }
};

QTEST_MAIN(TestConhecimentoDemo)
#include "tst_conhecimentodemo.moc"
