/*
 * Opens message boxes over a real view and answers them by mouse and keyboard, checking what is
 * shown and what reaches the listener. init() builds an application whose first view is Tela. A
 * test calls MessageDlg, finds the box among the active view's overlays through caixas(), and taps
 * a button, often through toca(). The listener from registra() appends its result to m_resultados,
 * where the number of entries shows whether it ran once or not at all. cleanup() destroys the
 * application and flushes pending deletions, so no box is carried into the next test.
 */
#include "comum/Imagens.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/Opacity.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/ValueTestUtils.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QtTest>

#include <algorithm>
#include <numeric>

using comum::MessageDlg;
using controls::Button;
using platform::Value;

namespace {

// A view with a content group (its first content element) holding two inputs.
class Tela : public platform::View
{
public:
    Tela()
    {
        conteudo = new QWidget(this);
        auto *layout = new QVBoxLayout(conteudo);
        primeiro = new QLineEdit(conteudo);
        segundo = new QLineEdit(conteudo);
        layout->addWidget(primeiro);
        layout->addWidget(segundo);
    }
    // This is the widget whose opacity the tests read: 0.5 under an open box and 1.0 once a box
    // has closed.
    QWidget *conteudo;
    // primeiro holds the focus before a box opens, and segundo is the field that a box is told to
    // focus when it closes.
    QLineEdit *primeiro;
    QLineEdit *segundo;
};

// An empty view to navigate to, so that Tela is left while its box is still open.
class Outra : public platform::View
{
};

// The order of overlays() is kept, and the tests rely on it being the order of opening: the first
// box is at index 0 and a later one after it.
QList<QWidget *> caixas(const platform::View *view)
{
    QList<QWidget *> result;
    for (QWidget *painel : view->overlays()) {
        if (painel->objectName() == "MessageDlg")
            result << painel;
    }
    return result;
}

// The box's buttons from left to right.
QList<Button *> botoes(const QWidget *caixa)
{
    // findChildren() follows the object tree and not the screen, so the buttons are sorted by x.
    // The positions compare correctly because the buttons sit in one row.
    QList<Button *> result = caixa->findChildren<Button *>();
    std::sort(result.begin(), result.end(), [](Button *a, Button *b) { return a->x() < b->x(); });
    return result;
}

QStringList legendas(const QWidget *caixa)
{
    QStringList result;
    for (const Button *botao : botoes(caixa))
        result << botao->label();
    return result;
}

// Returns null when no button has the caption, so a caller must check the result or be sure of the
// caption.
Button *botao(const QWidget *caixa, const QString &legenda)
{
    for (Button *candidato : botoes(caixa)) {
        if (candidato->label() == legenda)
            return candidato;
    }
    return nullptr;
}

QImage imagemDaCaixa(const QWidget *caixa)
{
    // A box of unknown kind has no image label. The null image returned then differs from any real
    // icon.
    const auto *figura = caixa->findChild<QLabel *>("imgTipo");
    return figura ? figura->pixmap().toImage() : QImage();
}

} // namespace

class TestMessageDlg : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<platform::NavigatorApplication> m_app;
    // Filled in the order of the calls and emptied by init(), so its size counts the answers
    // within one test.
    QList<Value> m_resultados;

    // Null when the active view is not a Tela, as after moving to Outra, or when there is no view
    // left.
    Tela *tela() const { return dynamic_cast<Tela *>(m_app->activeView()); }
    // The listener holds this and not a copy of the list, so results arrive in the member that the
    // tests read.
    MessageDlg::Listener registra()
    {
        return [this](const Value &resultado) {
            m_resultados << resultado;
        };
    }
    void toca(QWidget *caixa, const QString &legenda)
    {
        // A failed QVERIFY2 returns from this helper alone. The test is marked as failed, but the
        // caller goes on to its next line.
        Button *alvo = botao(caixa, legenda);
        QVERIFY2(alvo, qPrintable(legenda));
        QTest::mouseClick(alvo, Qt::LeftButton);
    }

private slots:
    void init()
    {
        // With no language stored the catalogue answers in Portuguese, and the tests compare
        // captions such as "Sim" and "Não" literally.
        comum::language::idioma = QString();
        m_resultados.clear();
        m_app = std::make_unique<platform::NavigatorApplication>();
        // The views are registered by name before setFirstView() and start(), which refer to them
        // by that name.
        m_app->navigator()->registry().registerView<Tela>("Tela");
        m_app->navigator()->registry().registerView<Outra>("Outra");
        m_app->setFirstView("Tela");
        m_app->start();
        m_app->show();
        // Sizes, visibility, clicks and focus are checked on real widgets, so the window has to be
        // on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
        QVERIFY(tela());
    }

    void cleanup()
    {
        m_app.reset();
        // Deleting with deleteLater() waits for an event loop. Sending those events here frees the
        // widgets now and not in the middle of the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void messageAloneIsAnAttentionBoxWithOneOk()
    {
        MessageDlg::show("Primeira linha\nsegunda");
        const QList<QWidget *> abertas = caixas(tela());
        QCOMPARE(abertas.size(), 1);
        QWidget *caixa = abertas.first();
        // The box is 310 pixels wide, and its button row takes 308 of them, so a lone button is
        // 308 wide.
        QCOMPARE(caixa->width(), 310);
        QCOMPARE(caixa->geometry().center().x(), tela()->rect().center().x());
        QCOMPARE(caixa->findChild<QLabel *>("lblMensagem")->text(), QString("Primeira linha\nsegunda"));
        QCOMPARE(imagemDaCaixa(caixa), comum::Imagens::imgAlertaAtencao.pixmap(QSize(20, 20)).toImage());
        QCOMPARE(legendas(caixa), QStringList({comum::language::lg(8245)}));
        QCOMPARE(botoes(caixa).first()->width(), 308);
        QCOMPARE(botoes(caixa).first()->height(), 40);
        QCOMPARE(botoes(caixa).first()->skinClass(), QString("TDrsButton"));
        QCOMPARE(platform::opacity(tela()->conteudo), 0.5);
    }

    void kindsSettleImageAndButtons_data()
    {
        // The kind is a Value and not a number because it may also arrive as text: "1003" must
        // work like 1003, and "erro" counts as an unknown kind.
        QTest::addColumn<Value>("tipo");
        QTest::addColumn<uint>("pedidos");
        QTest::addColumn<QString>("imagem"); // "" for none
        QTest::addColumn<QStringList>("legendas");
        // The relative widths of the buttons, from left to right.
        QTest::addColumn<QList<int>>("partes");

        const QStringList ok{"OK"};
        const QList<int> inteiro{2};
        const uint simNao = MessageDlg::YES | MessageDlg::NO;
        // The buttons asked for count for a confirmation only. The other kinds show a single OK
        // even when yes and no are requested.
        QTest::newRow("attention asked for yes/no") << Value(1000) << simNao << "imgAlertaAtencao" << ok << inteiro;
        QTest::newRow("information") << Value(1001) << simNao << "imgAlertaInformacao" << ok << inteiro;
        QTest::newRow("error") << Value(1003) << simNao << "imgAlertaErro" << ok << inteiro;
        QTest::newRow("success") << Value(1004) << simNao << "imgAlertaSucesso" << ok << inteiro;
        QTest::newRow("kind as text") << Value("1003") << 0u << "imgAlertaErro" << ok << inteiro;
        // A confirmation that names no buttons gets yes and no.
        QTest::newRow("confirmation, no buttons")
            << Value(1002) << 0u << "imgAlertaConfirmacao" << QStringList({"Sim", "Não"}) << QList<int>({1, 1});
        QTest::newRow("confirmation, ok and cancel")
            << Value(1002) << (MessageDlg::OK | MessageDlg::CANCEL) << "imgAlertaConfirmacao"
            << QStringList({"OK", "Cancela"}) << QList<int>({2, 2});
        // OK weighs 2 and yes 1. With one gap, 307 pixels are shared, which gives about 204.7 and
        // 102.3.
        QTest::newRow("confirmation, ok and yes")
            << Value(1002) << (MessageDlg::OK | MessageDlg::YES) << "imgAlertaConfirmacao" << QStringList({"OK", "Sim"})
            << QList<int>({2, 1});
        // 15 is all four bits, 1 + 2 + 4 + 8. Three gaps leave 305 pixels for 6 shares, so OK and
        // cancel get about 101.7 each, yes and no about 50.8.
        QTest::newRow("confirmation, all four")
            << Value(1002) << 15u << "imgAlertaConfirmacao" << QStringList({"OK", "Sim", "Não", "Cancela"})
            << QList<int>({2, 1, 1, 2});
        // An unknown kind still opens a box that can be closed: no image and one OK.
        QTest::newRow("unknown kind") << Value(1005) << simNao << "" << ok << inteiro;
        QTest::newRow("unknown kind, no buttons") << Value(7) << 0u << "" << ok << inteiro;
        QTest::newRow("kind that is no number") << Value("erro") << 0u << "" << ok << inteiro;
    }

    void kindsSettleImageAndButtons()
    {
        QFETCH(Value, tipo);
        QFETCH(uint, pedidos);
        QFETCH(QString, imagem);
        QFETCH(QStringList, legendas);
        QFETCH(QList<int>, partes);

        MessageDlg::show("Mensagem", tipo, nullptr, {}, pedidos);
        QWidget *caixa = caixas(tela()).value(0);
        QVERIFY(caixa);
        // The fetched variable hides the function of the same name, so the function is called
        // through the global scope.
        QCOMPARE(::legendas(caixa), legendas);
        if (imagem.isEmpty())
            QVERIFY(!caixa->findChild<QLabel *>("imgTipo"));
        else
            QCOMPARE(imagemDaCaixa(caixa), comum::Imagens::img(imagem).pixmap(QSize(20, 20)).toImage());

        // The buttons share the 308-pixel row by their shares, 1 pixel apart.
        const QList<Button *> lista = botoes(caixa);
        const int soma = std::accumulate(partes.begin(), partes.end(), 0);
        const double livre = 308 - (lista.size() - 1);
        for (int i = 0; i < lista.size(); ++i) {
            // Widths are whole pixels and the shares are not, hence the tolerance of one pixel.
            QVERIFY2(qAbs(lista[i]->width() - livre * partes[i] / soma) <= 1, qPrintable(lista[i]->label()));
            QCOMPARE(
                lista[i]->skinClass(),
                QString(lista[i]->label() == "OK" || lista[i]->label() == "Sim" ? "TDrsButton" : "TDrsButtonVermelho"));
        }
    }

    void tappedButtonReachesTheListener_data()
    {
        QTest::addColumn<uint>("tipo");
        QTest::addColumn<uint>("pedidos");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<int>("detail");
        QTest::newRow("attention, OK") << MessageDlg::ATENCAO << 0u << "OK" << 4;
        QTest::newRow("error, OK") << MessageDlg::ERRO << 0u << "OK" << 4;
        // The requests are sums of bits: 3 is yes (1) with no (2), and 12 is OK (4) with cancel
        // (8). The detail reported is the bit of the tapped button.
        QTest::newRow("question, No") << MessageDlg::CONFIRMACAO << 3u << "Não" << 2;
        QTest::newRow("question, Cancel") << MessageDlg::CONFIRMACAO << 12u << "Cancela" << 8;
    }

    void tappedButtonReachesTheListener()
    {
        QFETCH(uint, tipo);
        QFETCH(uint, pedidos);
        QFETCH(QString, legenda);
        QFETCH(int, detail);
        MessageDlg::show("Mensagem", tipo, nullptr, registra(), pedidos);
        QWidget *caixa = caixas(tela()).value(0);
        Button *alvo = botao(caixa, legenda);
        QTest::mouseClick(alvo, Qt::LeftButton);
        QCOMPARE(m_resultados.size(), 1);
        QCOMPARE(m_resultados[0]["detail"], Value(detail));
        // The field is absent, not false, when the box has no check box.
        QVERIFY(!m_resultados[0].has("selected"));
        QVERIFY(caixas(tela()).isEmpty());
        QCOMPARE(platform::opacity(tela()->conteudo), 1.0);

        // alvo is clicked again after its box has left the overlays, so the box must not be
        // deleted within the first click.
        QTest::mouseClick(alvo, Qt::LeftButton); // the box answers one tap
        QCOMPARE(m_resultados.size(), 1);
    }

    // The box takes the keyboard focus on its default button, where a ring shows it: Enter answers the button with
    // the focus, Escape the box's cancel, or its OK when that is all it has.
    void keysAnswerTheBox_data()
    {
        QTest::addColumn<uint>("tipo");
        QTest::addColumn<uint>("pedidos");
        QTest::addColumn<uint>("padrao"); // botaodefault
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("tabs"); // Tab presses before the key
        QTest::addColumn<int>("detail");
        QTest::newRow("OK, Enter") << MessageDlg::ERRO << 0u << 0u << int(Qt::Key_Return) << 0 << 4;
        QTest::newRow("OK, keypad Enter") << MessageDlg::ATENCAO << 0u << 0u << int(Qt::Key_Enter) << 0 << 4;
        QTest::newRow("OK, Escape") << MessageDlg::ERRO << 0u << 0u << int(Qt::Key_Escape) << 0 << 4;
        QTest::newRow("yes/no, Enter") << MessageDlg::CONFIRMACAO << 3u << 0u << int(Qt::Key_Return) << 0 << 1;
        // Without a cancel button, Escape answers no, as if it had been tapped, and the listener
        // is told 2.
        QTest::newRow("yes/no, Escape") << MessageDlg::CONFIRMACAO << 3u << 0u << int(Qt::Key_Escape) << 0 << 2;
        // The focus starts on yes. One Tab moves it to no, and Enter answers that button.
        QTest::newRow("yes/no, Tab then Enter") << MessageDlg::CONFIRMACAO << 3u << 0u << int(Qt::Key_Return) << 1
                                               << 2;
        // The default is given as a button bit. 2 puts the first focus on no, so Enter reports 2
        // without a Tab.
        QTest::newRow("default no, Enter") << MessageDlg::CONFIRMACAO << 3u << 2u << int(Qt::Key_Return) << 0 << 2;
        QTest::newRow("OK/cancel, Escape") << MessageDlg::CONFIRMACAO << 12u << 0u << int(Qt::Key_Escape) << 0 << 8;
    }
    void keysAnswerTheBox()
    {
        QFETCH(uint, tipo);
        QFETCH(uint, pedidos);
        QFETCH(uint, padrao);
        QFETCH(int, tecla);
        QFETCH(int, tabs);
        QFETCH(int, detail);
        // The focus starts in the view, so the check below proves that the box took it away.
        tela()->primeiro->setFocus();
        MessageDlg::show("Mensagem", tipo, nullptr, registra(), pedidos, padrao);
        QWidget *caixa = caixas(tela()).value(0);
        QVERIFY(caixa);
        // The focus may move only after events have run, so this waits for it.
        QTRY_VERIFY(caixa->isAncestorOf(QApplication::focusWidget()));
        const QWidget *anel = caixa->findChild<QWidget *>("anelFoco");
        QVERIFY(anel && anel->isVisible());
        // The two geometries compare directly, which needs the ring and the button to have the
        // same parent origin.
        QCOMPARE(anel->geometry(), QApplication::focusWidget()->geometry());
        // The focus widget is read anew on each pass, because a Tab changes which widget must
        // receive the next key.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
        QCOMPARE(m_resultados.size(), 1);
        QCOMPARE(m_resultados[0]["detail"], Value(detail));
        QVERIFY(caixas(tela()).isEmpty());
    }

    // A text taller than the view keeps the box inside it, its buttons on screen, and the text scrolls.
    void aLongTextScrollsInsideTheView()
    {
        // A view 400 pixels high cannot show 80 lines, so the box has to limit its own height.
        m_app->resize(360, 400);
        QString texto;
        for (int i = 0; i < 80; ++i)
            texto += QStringLiteral("Linha %1 de uma mensagem longa do servidor.\n").arg(i);
        MessageDlg::show(texto, MessageDlg::ERRO, nullptr, registra());
        QWidget *caixa = caixas(tela()).value(0);
        QVERIFY(caixa);
        // The box gets its final size once layout events have run, so the check is repeated until
        // it holds.
        QTRY_VERIFY(tela()->rect().contains(caixa->geometry()));
        Button *ok = botao(caixa, "OK");
        QVERIFY(ok);
        // The button's position is relative to its parent, so it is mapped to the view before the
        // rectangles are compared.
        QVERIFY(tela()->rect().contains(QRect(ok->mapTo(tela(), QPoint(0, 0)), ok->size())));
        const auto *rolagem = caixa->findChild<QAbstractScrollArea *>();
        // A maximum above zero means that part of the text lies outside the visible area and can
        // be scrolled to.
        QVERIFY(rolagem && rolagem->verticalScrollBar()->maximum() > 0);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(m_resultados.size(), 1);

        // A short text takes no more room than it needs.
        MessageDlg::show("Curta", MessageDlg::ERRO);
        // The long box has left the overlays after its OK, so index 0 is now the short one.
        caixa = caixas(tela()).value(0);
        QVERIFY(caixa->height() < 200);
        QCOMPARE(caixa->findChild<QAbstractScrollArea *>()->verticalScrollBar()->maximum(), 0);
    }

    void shortcutsShowTheirKind()
    {
        // The four boxes stay open together, and the loop matches them to the names by their order
        // of opening.
        MessageDlg::atencao("a", registra());
        MessageDlg::informacao("b");
        MessageDlg::erro("c");
        MessageDlg::sucesso("d");
        const QList<QWidget *> abertas = caixas(tela());
        QCOMPARE(abertas.size(), 4);
        const char *nomes[] = {"imgAlertaAtencao", "imgAlertaInformacao", "imgAlertaErro", "imgAlertaSucesso"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(imagemDaCaixa(abertas[i]), comum::Imagens::img(nomes[i]).pixmap(QSize(20, 20)).toImage());
            QCOMPARE(legendas(abertas[i]), QStringList({"OK"}));
        }
    }

    void confirmacaoCallsOnYesOnly()
    {
        MessageDlg::confirmacao("Excluir?", registra());
        QCOMPARE(legendas(caixas(tela()).value(0)), QStringList({"Sim", "Não"}));
        // No closes the box without calling the listener. The second round shows that yes does
        // call it, with detail 1.
        toca(caixas(tela()).value(0), "Não");
        QVERIFY(caixas(tela()).isEmpty());
        QVERIFY(m_resultados.isEmpty());

        MessageDlg::confirmacao("Excluir?", registra());
        toca(caixas(tela()).value(0), "Sim");
        QCOMPARE(m_resultados.size(), 1);
        QCOMPARE(m_resultados[0]["detail"], Value(1));
    }

    void closingAStackedBoxRestoresTheViewAtOnce()
    {
        MessageDlg::show("primeira");
        MessageDlg::show("segunda");
        const QList<QWidget *> abertas = caixas(tela());
        QCOMPARE(abertas.size(), 2);
        QCOMPARE(abertas[1]->findChild<QLabel *>("lblMensagem")->text(), QString("segunda"));
        // Both boxes cover the same spot, so the widget found at the centre tells which one is on
        // top.
        QCOMPARE(abertas[1]->pos(), abertas[0]->pos());
        // childAt() returns the innermost widget, which may be the box itself or something inside
        // it.
        QWidget *porCima = tela()->childAt(abertas[1]->geometry().center());
        QVERIFY(porCima == abertas[1] || abertas[1]->isAncestorOf(porCima));

        toca(abertas[1], "OK");
        QCOMPARE(caixas(tela()), QList<QWidget *>({abertas[0]}));
        // The view is fully opaque again although the first box is still open: closing one box
        // ends the dimming for all of them.
        QCOMPARE(platform::opacity(tela()->conteudo), 1.0);

        toca(abertas[0], "OK");
        QVERIFY(caixas(tela()).isEmpty());
        QCOMPARE(platform::opacity(tela()->conteudo), 1.0);
    }

    void focoHasTheFocusBeforeTheListenerRuns()
    {
        // hasFocus() is true only in the active window, so the window is activated before the
        // focus is checked.
        m_app->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_app.get()));
        tela()->primeiro->setFocus();
        QVERIFY(tela()->primeiro->hasFocus());

        QLineEdit *foco = tela()->segundo;
        bool tinhaOFoco = false;
        // The listener records the focus at the moment it runs. Checking after the tap alone would
        // not show whether the focus moved before or after the call.
        MessageDlg::show("Campo obrigatório", MessageDlg::ATENCAO, foco,
                         [&](const Value &) { tinhaOFoco = foco->hasFocus(); });
        toca(caixas(tela()).value(0), "OK");
        QVERIFY(tinhaOFoco);
        QVERIFY(foco->hasFocus());
    }

    void checkBoxReportsSelected_data()
    {
        QTest::addColumn<bool>("inicial");
        QTest::addColumn<bool>("clicar");
        QTest::addColumn<bool>("selected");
        QTest::newRow("left alone") << true << false << true;
        QTest::newRow("cleared") << true << true << false;
        QTest::newRow("ticked") << false << true << true;
    }

    void checkBoxReportsSelected()
    {
        QFETCH(bool, inicial);
        QFETCH(bool, clicar);
        QFETCH(bool, selected);
        const Value opcoes = Value::record({{"checkBox", true}, {"selected", inicial}, {"label", "Não perguntar"}});
        MessageDlg::confirmacao("Sair?", registra(), opcoes);
        QWidget *caixa = caixas(tela()).value(0);
        auto *marca = caixa->findChild<QCheckBox *>();
        QVERIFY(marca);
        QCOMPARE(marca->text(), QString("Não perguntar"));
        // The check box stands above the message. Both positions are mapped to the box because the
        // two may have different parents.
        QVERIFY(marca->mapTo(caixa, QPoint(0, 0)).y()
                < caixa->findChild<QLabel *>("lblMensagem")->mapTo(caixa, QPoint(0, 0)).y());
        // The click goes near the left edge, on the tick mark, since the centre of a wide check
        // box can miss its active area.
        if (clicar)
            QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(8, marca->height() / 2));
        toca(caixa, "Sim");
        QCOMPARE(m_resultados.size(), 1);
        QCOMPARE(m_resultados[0]["selected"], Value(selected));
    }

    void captionListRenamesButtons_data()
    {
        QTest::addColumn<Value>("labelbotoes");
        QTest::addColumn<QStringList>("legendas");
        // The id is a button bit and may be text: "2" renames no and leaves yes with its standard
        // caption.
        QTest::newRow("bit as text") << testutil::json(R"([{"id": "2", "label": "Recusar"}])")
                                     << QStringList({"Sim", "Recusar"});
        // An empty caption is ignored, so the button never ends up blank.
        QTest::newRow("empty caption") << testutil::json(R"([{"id": 2, "label": ""}])") << QStringList({"Sim", "Não"});
        QTest::newRow("first entry wins")
            << testutil::json(R"([{"id": 1, "label": "Aceitar"}, {"id": 1, "label": "Outro"}])")
            << QStringList({"Aceitar", "Não"});
        // A value of the wrong type renames nothing and does not keep the box from opening.
        QTest::newRow("not a list") << Value("Recusar") << QStringList({"Sim", "Não"});
    }

    void captionListRenamesButtons()
    {
        QFETCH(Value, labelbotoes);
        QFETCH(QStringList, legendas);
        // 3 asks for yes and no, 0 names no default button, and the caption list is the last
        // argument.
        MessageDlg::show("?", MessageDlg::CONFIRMACAO, nullptr, {}, 3, 0, nullptr, labelbotoes);
        QCOMPARE(::legendas(caixas(tela()).value(0)), legendas);
    }

    void messageThatIsNoTextIsShownAsADump()
    {
        // A record given as the message is shown as compact JSON, so its contents still reach the
        // user.
        MessageDlg::show(testutil::json(R"({"errno": 5, "msg": "falhou"})"));
        QCOMPARE(caixas(tela()).value(0)->findChild<QLabel *>("lblMensagem")->text(),
                 QString(R"({"errno":5,"msg":"falhou"})"));
    }

    void boxLeavesWithItsView()
    {
        MessageDlg::show("Mensagem", MessageDlg::ATENCAO, nullptr, registra());
        // QPointer becomes null when the widget is destroyed, which lets the test watch both the
        // box and its view disappear.
        QPointer<QWidget> caixa = caixas(tela()).value(0);
        QPointer<platform::View> anterior = tela();
        QVERIFY(m_app->navigator()->pushView("Outra"));
        // The old view may be destroyed after pushView() has returned, so this waits. The box has
        // to be gone by then.
        QTRY_VERIFY(!anterior);
        QVERIFY(!caixa);
        // Losing the view is not an answer, so the listener is not called.
        QVERIFY(m_resultados.isEmpty());
        QVERIFY(m_app->activeView()->overlays().isEmpty());
    }

    void noViewNoBox()
    {
        // With no active view there is nothing to lay a box over, and show() must simply return.
        m_app->navigator()->popAll();
        MessageDlg::show("Sem tela", MessageDlg::ATENCAO, nullptr, registra()); // neither a crash nor a call
        QVERIFY(m_resultados.isEmpty());
    }
};

QTEST_MAIN(TestMessageDlg)
#include "tst_messagedlg.moc"
