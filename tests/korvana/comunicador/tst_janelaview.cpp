#include "comum/Imagens.h"
#include "controls/Button.h"
#include "controls/TextArea.h"
#include "korvana/comunicador/ComunicadorView.h"
#include "korvana/comunicador/JanelaView.h"
#include "korvana/comunicador/Mensagem.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "tst_telasutil.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

using korvana::comunicador::JanelaView;
using korvana::comunicador::Mensagem;
using korvana::comunicador::MensagemRenderer;
using platform::Value;
using testutil::json;

namespace {

const QString Janela = QStringLiteral("acme_12_57@");

// A message of co-worker 57 as the server delivers it: stamped, in the conversation with him unless told.
Value dele(const QString &id, const QString &texto, const QString &idjanela = Janela)
{
    return Value::record({{"tipo", "mensagem"},
                          {"mensagem", texto},
                          {"idjanela", idjanela},
                          {"codusuario", 57},
                          {"idmensagem", id},
                          {"dataenviou", telasteste::Relogio},
                          {"operadores", json(R"([{"codusuario":"12"},{"codusuario":57}])")}});
}

Value entrada(bool msgnova)
{
    Value e = json(R"({"idjanela":"acme_12_57@","nomeoperador":"Caio","grupo":0,"codusuarioconversa":57})");
    e.set("operadores", json(R"([{"codusuario":57,"nome":"Caio"},{"codusuario":"12"}])"));
    e.set("msgnova", msgnova);
    return e;
}

QStringList textos(const Value &baloes)
{
    QStringList t;
    for (const Value &b : baloes.items())
        t << b["mensagem"]["mensagem"].toText();
    return t;
}

} // namespace

// The conversation window: what it shows on opening and afterwards, each message once; sending; the typing
// indicator; the bubbles' looks.
class TestJanelaView : public telasteste::TesteDeTela
{
    Q_OBJECT

    telasteste::GravaSocket *socket = nullptr;

    JanelaView *janela(bool msgnova = false) { return abre<JanelaView>("JanelaView", entrada(msgnova)); }
    controls::TextArea *campo(JanelaView *j) { return j->findChild<controls::TextArea *>("txtMensagem"); }
    QWidget *digitando(JanelaView *j) { return j->findChild<QWidget *>("groupDigitando"); }
    platform::RecordList *caixa(JanelaView *j) { return j->findChild<platform::RecordList *>("boxMensagens"); }
    // The window's bubbles once the list has caught up.
    Value mostrados(JanelaView *j)
    {
        QCoreApplication::processEvents();
        return j->baloes();
    }

private slots:
    void init()
    {
        prepara();
        socket = comSocket();
        roster(R"([{"codusuario":57,"nome":"Caio"},{"codusuario":"60","nome":"Bia"}])");
        JanelaView::tempoDigitando = 10000;
    }
    void cleanup() { encerra(); }

    // Opening: the history, then the partner's pending messages, each once; they leave the pending list with his
    // marks, while the messages of others stay. A group message of his that waits shows too.
    void opensWithHistoryAndPending()
    {
        modelo().setJanelaAtiva(Janela);
        modelo().enviarToOperador(Value::record({{"tipo", "mensagem"}, {"mensagem", "oi"}, {"idjanela", Janela}}));
        modelo().setJanelaAtiva("0");
        modelo().onEnviadoFromOperador(dele("a", "um"));
        modelo().onEnviadoFromOperador(dele("b", "dois"));
        Value daBia = dele("c", "da Bia", "acme_12_60@");
        daBia.set("codusuario", "60");
        modelo().onEnviadoFromOperador(daBia);
        modelo().onEnviadoFromOperador(dele("d", "no grupo", "acme_12_57_60_grupo@5"));
        QCOMPARE(chat().oMsgNova.size(), 4);
        QCOMPARE(chat().dpColaboradores[1]["countmessage"], Value(3));

        JanelaView *j = janela(true);
        QVERIFY(j);
        QCOMPARE(modelo().idjanelaAtiva(), Janela);
        // The marks go at once, the pending messages at the next turn.
        const Value caio = chat().dpColaboradores[1];
        QCOMPARE(caio["codusuario"], Value(57));
        QCOMPARE(caio["msgnova"], Value(false));
        QCOMPARE(caio["countmessage"], Value(0));
        QCOMPARE(chat().countMessage, 0);
        QCOMPARE(chat().dpColaboradores[0]["msgnova"], Value(true));

        QCOMPARE(textos(mostrados(j)), QStringList({"oi", "um", "dois", "no grupo"}));
        QCOMPARE(chat().oMsgNova.size(), 1);
        QVERIFY(chat().oMsgNova[0].isSame(daBia));

        // What comes while the window is open shows at once; a message of another conversation stays pending.
        modelo().onEnviadoFromOperador(dele("e", "três"));
        Value outra = dele("f", "de novo", "acme_12_60@");
        outra.set("codusuario", "60");
        modelo().onEnviadoFromOperador(outra);
        QCOMPARE(textos(mostrados(j)).last(), QString("três"));
        QCOMPARE(chat().oMsgNova.size(), 2);
    }

    // Without pending messages marked, only the history shows and the pending list stays as it is.
    void opensWithoutPendingMark()
    {
        modelo().setJanelaAtiva("0");
        modelo().onEnviadoFromOperador(dele("a", "um"));
        JanelaView *j = janela(false);
        QCOMPARE(textos(mostrados(j)), QStringList({"um"}));
        // The history's copy was the pending one: it is shown, so it leaves the list.
        QCOMPARE(chat().oMsgNova.size(), 0);
        QCOMPARE(modelo().idjanelaAtiva(), Janela);
        // It opens ready for typing.
        QTRY_VERIFY(j->findChild<QWidget *>("txtMensagem")->isAncestorOf(QApplication::focusWidget())
                    || j->findChild<QWidget *>("txtMensagem") == QApplication::focusWidget());
    }

    // A record whose bubble exists refreshes it: the server's copy adds no bubble, a receipt turns the mark into
    // the double check.
    void existingBubbleRefreshes()
    {
        JanelaView *j = janela();
        QTest::keyClicks(campo(j), "oi");
        QTest::keyClick(campo(j), Qt::Key_Return);
        Value baloes = mostrados(j);
        QCOMPARE(baloes.size(), 1);
        Value balao = baloes[0];
        QCOMPARE(balao["proprio"], Value(true));
        // Not connected: the error mark.
        QCOMPARE(Mensagem::imgStatus(balao), comum::Imagens::imgError10ci);

        Value copia = socket->mensagens[0].deepCopy();
        copia.set("dataenviou", telasteste::Relogio + 5);
        modelo().onEnviadoFromOperador(copia);
        QCOMPARE(mostrados(j).size(), 1);

        // The receipt redraws the bubble at once.
        QSignalSpy redesenho(caixa(j)->records(), &QAbstractItemModel::dataChanged);
        modelo().onEnviadoCRecFromOperador(Value::record(
            {{"tipo", "mensagem"}, {"idmensagem", balao["idmensagem"]}, {"datarecebeu", telasteste::Relogio + 9}}));
        QCOMPARE(redesenho.size(), 1);
        QCOMPARE(redesenho[0][0].value<QModelIndex>().row(), 0);
        QTRY_COMPARE(Mensagem::imgStatus(balao), comum::Imagens::imgChecks10ci);
        // The co-worker's bubbles carry no mark.
        modelo().onEnviadoFromOperador(dele("x", "ok"));
        QCOMPARE(mostrados(j).size(), 2);
        QVERIFY(Mensagem::imgStatus(j->baloes()[1]).isNull());
    }

    // Enter sends, with Ctrl or Shift it does not; a blank text is not sent; the field empties after a send, and the
    // up arrow on an empty field brings back the last text as typed.
    void sending_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<QString>("enviado"); // "" for nothing sent
        QTest::newRow("enter") << "  a < b & c &#65;  " << int(Qt::NoModifier) << "a &lt; b & c &amp;#65;";
        QTest::newRow("ctrl+enter") << "oi" << int(Qt::ControlModifier) << "";
        QTest::newRow("shift+enter") << "oi" << int(Qt::ShiftModifier) << "";
        QTest::newRow("blank") << " \t " << int(Qt::NoModifier) << "";
    }
    void sending()
    {
        QFETCH(QString, texto);
        QFETCH(int, modificadores);
        QFETCH(QString, enviado);
        JanelaView *j = janela();
        campo(j)->setFocus();
        campo(j)->setText(texto);
        QTest::keyClick(campo(j), Qt::Key_Return, Qt::KeyboardModifiers(modificadores));
        if (enviado.isEmpty()) {
            QVERIFY(socket->mensagens.isEmpty());
            QVERIFY(mostrados(j).size() == 0);
            QVERIFY(!campo(j)->text().isEmpty());
            return;
        }
        QCOMPARE(socket->mensagens.size(), 1);
        const Value m = socket->mensagens[0];
        QCOMPARE(m["mensagem"], Value(enviado));
        QCOMPARE(m["tipo"], Value("mensagem"));
        QCOMPARE(m["idjanela"], Value(Janela));
        QCOMPARE(m["grupo"], Value(0));
        QCOMPARE(m["operadores"].size(), 2);
        QCOMPARE(campo(j)->text(), QString());
        // The own bubble reads as typed.
        QCOMPARE(Mensagem::textoVisivel(mostrados(j)[0]["mensagem"]["mensagem"].toText()), QString("a < b & c &#65;"));

        QTest::keyClick(campo(j), Qt::Key_Up);
        QCOMPARE(campo(j)->text(), QString("a < b & c &#65;"));
        // With a text in the field the arrow only moves the cursor.
        campo(j)->setText("outro");
        QTest::keyClick(campo(j), Qt::Key_Up);
        QCOMPARE(campo(j)->text(), QString("outro"));
        // The send button sends too, at once again.
        j->findChild<controls::Button *>("btnEnviar")->click();
        QCOMPARE(socket->mensagens.size(), 2);
    }

    // A typing signal shows the co-worker's nickname until the time runs out, a message arrives or the user sends.
    void typingIndicator()
    {
        JanelaView::tempoDigitando = 150;
        JanelaView *j = janela();
        const Value sinal = json(R"({"tipo":"digitando","idjanela":"acme_12_57@","codusuario":57})");
        QVERIFY(!digitando(j)->isVisible());
        modelo().onEnviadoFromOperador(sinal);
        QVERIFY(digitando(j)->isVisible());
        QCOMPARE(j->findChild<QLabel *>("lblOperador")->text(), QString("Caio"));
        QTRY_VERIFY_WITH_TIMEOUT(!digitando(j)->isVisible(), 2000);

        // Every signal counts the time anew.
        JanelaView::tempoDigitando = 1000;
        modelo().onEnviadoFromOperador(sinal);
        QTest::qWait(300);
        modelo().onEnviadoFromOperador(sinal);
        QVERIFY(j->findChild<QTimer *>("timerDigitando")->remainingTime() > 850);

        JanelaView::tempoDigitando = 10000;
        modelo().onEnviadoFromOperador(sinal);
        QVERIFY(digitando(j)->isVisible());
        modelo().onEnviadoFromOperador(dele("a", "pronto"));
        QVERIFY(!digitando(j)->isVisible());

        modelo().onEnviadoFromOperador(sinal);
        campo(j)->setText("ok");
        QTest::keyClick(campo(j), Qt::Key_Enter);
        QVERIFY(!digitando(j)->isVisible());
        // A signal of someone not among the co-workers shows no name.
        modelo().onEnviadoFromOperador(json(R"({"tipo":"digitando","idjanela":"acme_12_57@","codusuario":99})"));
        QCOMPARE(j->findChild<QLabel *>("lblOperador")->text(), QString());
    }

    // A burst comes into the list over as many turns as its measuring takes, every message once and in order.
    void burstShownWhole()
    {
        JanelaView *j = janela();
        constexpr int Quantas = 400;
        for (int i = 0; i < Quantas; ++i)
            modelo().onEnviadoFromOperador(dele(QString::number(i), QString("mensagem número %1 de uma rajada").arg(i)));
        QCOMPARE(j->baloes().size(), Quantas);
        QTRY_COMPARE(j->mostrados().size(), Quantas);
        QCOMPARE(caixa(j)->count(), Quantas);
        for (int i = 0; i < Quantas; ++i)
            QCOMPARE(j->mostrados()[i]["idmensagem"], Value(QString::number(i)));
    }

    // A window taken off the screen acts on nothing more, before it is deleted and after.
    void leftWindowHearsNothing()
    {
        JanelaView::tempoDigitando = 50;
        QVERIFY(abre<korvana::comunicador::ComunicadorView>("ComunicadorView"));
        QPointer<JanelaView> j = janela();
        modelo().onEnviadoFromOperador(json(R"({"tipo":"digitando","idjanela":"acme_12_57@","codusuario":57})"));
        QVERIFY(app().navigator()->popView());
        // Retired, not yet deleted: the model's records are dropped.
        QVERIFY(j);
        modelo().setJanelaAtiva(Janela);
        const Value pendente = dele("a", "um");
        chat().oMsgNova.append(pendente);
        modelo().onEnviadoFromOperador(pendente);
        QCOMPARE(j->baloes().size(), 0);
        QCOMPARE(chat().oMsgNova.size(), 1);
        QTRY_VERIFY(!j);
        modelo().onEnviadoFromOperador(dele("b", "dois"));
        modelo().onEnviadoFromOperador(json(R"({"tipo":"digitando","idjanela":"acme_12_57@","codusuario":57})"));
        modelo().onEnviadoCRecFromOperador(
            json(R"({"tipo":"mensagem","idmensagem":"a","datarecebeu":5})"));
        QTest::qWait(100);
    }

    // What a reader sees of a text the wire keeps escaped.
    void visibleText_data()
    {
        QTest::addColumn<QString>("fio");
        QTest::addColumn<QString>("visto");
        QTest::newRow("signs") << "a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos;" << "a <b> & \"c\" 'd'";
        QTest::newRow("numeric") << "&#60;&#x3E;&#X263a;&#233;" << QString::fromUtf8("<>☺é");
        QTest::newRow("a disarmed reference reads as typed") << "&amp;#65;" << "&#65;";
        QTest::newRow("no character") << "&#0;&#xD800;&#1114112;" << QString(3, QChar(0xFFFD));
        QTest::newRow("not references") << "& &x; &#; &#x; &nbsp; &lt" << "& &x; &#; &#x; &nbsp; &lt";
        QTest::newRow("digits beyond ASCII") << QString::fromUtf8("&#x٣; &#٣; &#x一;") << QString::fromUtf8("&#x٣; &#٣; &#x一;");
        QTest::newRow("raw tags stay text") << "<b>x</b>" << "<b>x</b>";
    }
    void visibleText()
    {
        QFETCH(QString, fio);
        QFETCH(QString, visto);
        QCOMPARE(Mensagem::textoVisivel(fio), visto);
    }

    // A bubble draws what a reader sees: a text the wire keeps escaped looks the same as one with the signs typed.
    void bubbleDrawsTheTextAsRead()
    {
        JanelaView *j = janela();
        modelo().onEnviadoFromOperador(dele("a", "a &lt;b&gt; &amp; c &#233;"));
        modelo().onEnviadoFromOperador(dele("b", QString::fromUtf8("a <b> & c é")));
        const Value baloes = mostrados(j);
        platform::RecordList *lista = caixa(j);
        QTRY_VERIFY(lista->visualRect(lista->model()->index(1, 0)).height() > 0);
        const QImage imagem = lista->viewport()->grab().toImage();
        const auto balao = [&](int linha) {
            const QRect row = lista->visualRect(lista->model()->index(linha, 0));
            return imagem.copy(MensagemRenderer::retangulo(baloes[linha], row.width()).translated(row.topLeft()));
        };
        QVERIFY(balao(0) == balao(1));
    }

    // The time of a message: the server's stamp, else the client's, in the profile's zone.
    void sentTime()
    {
        Value perfil = json(telasteste::Perfil);
        perfil.set("timezone", -10800);
        fx->signIn(perfil);
        // 2026-12-26 12:52:41.999 UTC.
        Value m = json(R"({"dataenviouflex":1798289561999,"dataenviou":0})");
        QCOMPARE(Mensagem::hora(m), QString("09:52"));
        m.set("dataenviou", 1798289621000);
        QCOMPARE(Mensagem::hora(m), QString("09:53"));
    }

    // Own bubbles at the right with the tail pointing right, the co-worker's at the left pointing left, each in its
    // colour; an empty text shows no ground.
    void bubbleLooks()
    {
        JanelaView *j = janela();
        campo(j)->setText("meu texto");
        QTest::keyClick(campo(j), Qt::Key_Return);
        modelo().onEnviadoFromOperador(dele("a", "o dele"));
        modelo().onEnviadoFromOperador(dele("b", ""));
        const Value baloes = mostrados(j);
        QCOMPARE(baloes.size(), 3);
        platform::RecordList *lista = caixa(j);
        QTRY_VERIFY(lista->visualRect(lista->model()->index(2, 0)).height() > 0);
        const QImage imagem = lista->viewport()->grab().toImage();
        const auto cor = [&](int linha, int dx, int dy, bool direita) {
            const QRect row = lista->visualRect(lista->model()->index(linha, 0));
            const QRect b = MensagemRenderer::retangulo(baloes[linha], row.width()).translated(row.topLeft());
            const QPoint p = direita ? QPoint(b.right() + dx, b.bottom() + dy) : QPoint(b.left() - dx, b.bottom() + dy);
            return QColor(imagem.pixel(p));
        };
        const int largura = lista->viewport()->width();
        const QRect proprio = MensagemRenderer::retangulo(baloes[0], largura);
        const QRect outro = MensagemRenderer::retangulo(baloes[1], largura);
        QCOMPARE(proprio.right(), largura - Mensagem::PadRightProprio - 1);
        QCOMPARE(outro.left(), Mensagem::PadLeftOutro);
        // Inside each bubble, then in its tail just outside its lower corner, then beyond the tail.
        QCOMPARE(cor(0, -10, -3, true), Mensagem::CorPropria);
        QCOMPARE(cor(0, 3, 0, true), Mensagem::CorPropria);
        QCOMPARE(cor(0, 3, 0, false), MensagemRenderer::Fundo);
        QCOMPARE(cor(0, 14, 0, true), MensagemRenderer::Fundo);
        QCOMPARE(cor(1, -10, -3, false), Mensagem::CorOutra);
        QCOMPARE(cor(1, 3, 0, false), Mensagem::CorOutra);
        QCOMPARE(cor(1, 3, 0, true), MensagemRenderer::Fundo);
        QCOMPARE(cor(2, -10, -3, false), MensagemRenderer::Fundo);
        QCOMPARE(cor(2, 3, 0, false), MensagemRenderer::Fundo);
    }
};

QTEST_MAIN(TestJanelaView)
#include "tst_janelaview.moc"
