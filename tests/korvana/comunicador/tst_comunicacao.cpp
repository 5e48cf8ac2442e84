/*
 * Drives the conversation model directly, with no network: recording transports take the place of
 * the real ones, and a fixed device clock makes every generated time and id predictable. Each test
 * starts from a fresh signed-in application object, usually installs one recorder, hands the model
 * a message or a receipt, then checks what the recorder got, which signals fired and what the
 * history and the pending list hold. The message id counter belongs to the process and not to the
 * fixture, so it runs on from test to test and the order of the tests matters.
 */
#include "korvana/BlinkTimer.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/ModuleAlerts.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/Comunicacao.h"
#include "platform/device/Device.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

#include <optional>

using korvana::comunicador::Chat;
using korvana::comunicador::Comunicacao;
using korvana::comunicador::SessaoChat;
using platform::Value;
using testutil::json;

namespace {

// Server time: the device clock plus the profile's offset.
constexpr qint64 Relogio = 1798277561000;
// Must equal the "sincronia" written into Perfil below, since the two are not linked. With both at
// 127, the time the model stamps is 1798277561000 + 127 = 1798277561127.
constexpr qint64 Sincronia = 127;
constexpr qint64 Agora = Relogio + Sincronia;

// User ids come both as numbers and as text (57, but "12" and "60") so that the tests also cover
// comparisons between the two forms.
const char *const Perfil = R"({"codusuario":"12","nome":"Ana","sincronia":127,
    "colaboradores":[{"codusuario":57},{"codusuario":"60"}]})";
// Conversation ids as Comunicacao::idJanela builds them: the lower user id first, here the
// signed-in user 12 and then the co-worker.
const QString Janela = QStringLiteral("acme_12_57@");
const QString Outra = QStringLiteral("acme_12_60@");

// Transports that keep what the model hands them instead of sending it.
template<typename Base>
class Gravador : public Base
{
public:
    using Base::Base;
    QList<Value> mensagens;
    QList<Value> confirmacoes;
    // The copy is taken at the moment of the call. The model goes on using the same record for the
    // echo, the history and later receipts, and a shared record would show those changes instead
    // of what was really handed over.
    void enviarToOperador(const Value &mensagem) override { mensagens << mensagem.deepCopy(); }
    void enviarCRecToOperador(const Value &confirmacao) override { confirmacoes << confirmacao.deepCopy(); }
};
using GravaSocket = Gravador<korvana::comunicador::ChatSocket>;
using GravaFms = Gravador<korvana::comunicador::ChatFms>;

// A message as the conversation window builds it.
Value daJanela(const QString &texto, const QString &idjanela = Janela)
{
    // Leaves out the id, the sender and the times, which the model has to add. With no
    // "dataenviou" the record counts as unstamped, so its echo calls for no receipt. The
    // participants include the sender, 12, which lets receipts() check that only the one who
    // confirmed is marked.
    return Value::record({{"tipo", "mensagem"},
                          {"mensagem", texto},
                          {"idjanela", idjanela},
                          {"operadores", json(R"([{"codusuario":57,"nome":"Caio"},{"codusuario":"12"}])")},
                          {"grupo", 0}});
}

} // namespace

// The conversation model: completing, sending and echoing the user's messages, confirming and applying receipts,
// keeping the history and routing each record to the window on screen or to the pending list.
class TestComunicacao : public QObject
{
    Q_OBJECT

    std::optional<testutil::AppFixture> fx;
    // Null until comSocket() or comFms() runs, so a test must call one of them before reading a
    // recorder. init() clears both pointers, so none is carried over from an earlier test.
    GravaSocket *socket = nullptr;
    GravaFms *fms = nullptr;

    // Usable only between init() and cleanup(); outside them the optional is empty and must not be
    // dereferenced.
    korvana::KorvanaMobile &app() { return fx->app(); }
    Comunicacao &modelo() { return app().chat().comunicador(); }
    // The recorder must be in the holder before the model sends, because the model finds its
    // transport there. It is never told to connect, so an empty session is enough.
    void comSocket()
    {
        socket = new GravaSocket(SessaoChat{}, &app());
        Chat::instala(socket);
    }
    // The choice of transport changes the records themselves: with this one the messages and
    // receipts also carry "idmensagemflex", which the tests over the socket recorder check is
    // absent.
    void comFms()
    {
        fms = new GravaFms(SessaoChat{}, &app());
        Chat::instala(fms);
    }

private slots:
    // Runs once, before the first init(). sendCompletesAndEchoes() expects an id ending in
    // "_12_1_flex", which holds only while no test declared above it sends a message, as Qt Test
    // runs the slots in order of declaration.
    void initTestCase()
    {
        // Nothing has made a message id yet in this process.
        QCOMPARE(Comunicacao::idmensagemcount(), 0u);
    }
    void init()
    {
        // Set before the application object exists, so that nothing done while it is built or
        // signed in sees the real time.
        platform::Device::setClock([] { return Relogio; });
        fx.emplace(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php"));
        fx->signIn(json(Perfil));
        socket = nullptr;
        fms = nullptr;
    }
    void cleanup()
    {
        // The transport holder is static and outlives the fixture, so it is emptied while the
        // application object is still there. This also leaves sendWithoutTransport() with no
        // transport.
        Chat::esvazia();
        fx.reset();
    }

    void conversationId_data()
    {
        QTest::addColumn<Value>("a");
        QTest::addColumn<Value>("b");
        QTest::addColumn<QString>("id");
        QTest::newRow("numeric order") << Value(57) << Value("12") << "acme_12_57@";
        QTest::newRow("either way") << Value("12") << Value(57) << "acme_12_57@";
        // As text "10" sorts before "9" and would give acme_10_9@. Both sides must arrive at the
        // same id for a conversation, so the order has to be numeric.
        QTest::newRow("not by text") << Value("9") << Value("10") << "acme_9_10@";
    }
    void conversationId()
    {
        QFETCH(Value, a);
        QFETCH(Value, b);
        QFETCH(QString, id);
        QCOMPARE(Comunicacao::idJanela(QStringLiteral("acme"), a, b), id);
    }

    // The message the window built goes out completed, and the same record shows at once in the window, before any
    // answer; an unstamped echo asks for no receipt.
    void sendCompletesAndEchoes()
    {
        comSocket();
        // Makes this the conversation on screen; otherwise the echo would join the pending list
        // and no window signal would fire.
        modelo().setJanelaAtiva(Janela);
        QSignalSpy esconde(&modelo(), &Comunicacao::esconderDigitando);
        QSignalSpy mostra(&modelo(), &Comunicacao::mostrarMensagem);
        Value mensagem = daJanela("oi");
        modelo().enviarToOperador(mensagem);

        QCOMPARE(socket->mensagens.size(), 1);
        const Value enviada = socket->mensagens[0];
        QCOMPARE(enviada["dataenviouflex"], Value(Agora));
        QCOMPARE(enviada["codusuario"], Value("12"));
        // The id is time, user, counter and suffix, here 1798277561127_12_1_flex.
        QCOMPARE(enviada["idmensagem"], Value(QString::number(Agora) + "_12_1_flex"));
        QCOMPARE(enviada["mensagemEnviada"], Value(true));
        QVERIFY(!enviada.has("idmensagemflex"));
        QCOMPARE(enviada["mensagem"], Value("oi"));
        QVERIFY(socket->confirmacoes.isEmpty());

        QCOMPARE(esconde.size(), 1);
        QCOMPARE(mostra.size(), 1);
        // Identity, not equal content: the window, the history and the caller hold one record, so
        // a receipt stamped on it later is seen by all three.
        QVERIFY(mostra[0][0].value<Value>().isSame(mensagem));
        const Value historico = modelo().mensagens(Janela);
        QCOMPARE(historico.size(), 1);
        QVERIFY(historico[0].isSame(mensagem));
        QCOMPARE(app().chat().oMsgNova.size(), 0);
    }

    // A new counter value keeps ids apart within one millisecond; a typing signal is sent but not echoed.
    void idsWithinOneMillisecond()
    {
        comSocket();
        modelo().setJanelaAtiva(Janela);
        QSignalSpy mostra(&modelo(), &Comunicacao::mostrarMensagem);
        QSignalSpy digitando(&modelo(), &Comunicacao::mostrarDigitando);
        // Read here and not assumed, since earlier tests have already moved the counter on.
        const quint32 antes = Comunicacao::idmensagemcount();
        modelo().enviarToOperador(daJanela("um"));
        modelo().enviarToOperador(daJanela("dois"));
        modelo().enviarToOperador(json(R"({"tipo":"digitando","idjanela":"acme_12_57@"})"));
        QCOMPARE(socket->mensagens.size(), 3);
        const QString prefixo = QString::number(Agora) + "_12_";
        QCOMPARE(socket->mensagens[0]["idmensagem"], Value(prefixo + QString::number(antes + 1) + "_flex"));
        QCOMPARE(socket->mensagens[1]["idmensagem"], Value(prefixo + QString::number(antes + 2) + "_flex"));
        // The typing signal uses up a counter value as well, hence three steps for two visible
        // messages.
        QCOMPARE(Comunicacao::idmensagemcount(), antes + 3);
        QCOMPARE(mostra.size(), 2);
        QCOMPARE(digitando.size(), 0);
        QCOMPARE(modelo().mensagens(Janela).size(), 2);
    }

    // Without a transport nothing is sent, yet the message is echoed.
    void sendWithoutTransport()
    {
        // No recorder is installed here: echo and history must not depend on a transport being
        // present.
        modelo().setJanelaAtiva(Janela);
        QSignalSpy mostra(&modelo(), &Comunicacao::mostrarMensagem);
        modelo().enviarToOperador(daJanela("oi"));
        QCOMPARE(mostra.size(), 1);
        QCOMPARE(modelo().mensagens(Janela).size(), 1);
    }

    // Where an arriving record goes, and which arrivals are confirmed.
    void arrival_data()
    {
        QTest::addColumn<QByteArray>("registro");
        QTest::addColumn<bool>("recibo"); // a receipt is sent
        QTest::addColumn<QString>("sinais"); // the window's signals, in order: e(sconder), m(ostrar), d(igitando)
        QTest::addColumn<bool>("pendente"); // it joins oMsgNova
        QTest::addColumn<bool>("guardada"); // it joins the history
        QTest::newRow("stamped message on screen")
            << QByteArray(R"({"tipo":"mensagem","idjanela":"acme_12_57@","idmensagem":"9_57_1_flex",)"
                          R"("dataenviou":1000,"codusuario":57})")
            << true << "em" << false << true;
        // "dataenviou" is text here, and "1000" must count as a stamp just as the number does.
        QTest::newRow("stamped message of another conversation")
            << QByteArray(R"({"tipo":"mensagem","idjanela":"acme_12_60@","idmensagem":"9_60_1_flex",)"
                          R"("dataenviou":"1000","codusuario":"60"})")
            << true << "" << true << true;
        QTest::newRow("group message: never on screen")
            << QByteArray(R"({"tipo":"mensagem","idjanela":"acme_12_57_60_grupo@5","idmensagem":"9_60_2_flex",)"
                          R"("dataenviou":1000,"codusuario":60,"grupo":1})")
            << true << "" << true << true;
        // A "dataenviou" of 0 means the same as none: no receipt goes out, although the record has
        // an id, but it is still shown and kept.
        QTest::newRow("unstamped message") << QByteArray(R"({"tipo":"mensagem","idjanela":"acme_12_57@",)"
                                                         R"("idmensagem":"9_57_1_flex","dataenviou":0})")
                                           << false << "em" << false << true;
        // A receipt refers to its message by id, so without one nothing is confirmed; the message
        // is still queued and kept.
        QTest::newRow("stamped message without id")
            << QByteArray(R"({"tipo":"mensagem","idjanela":"acme_12_60@","dataenviou":1000,"codusuario":60})") << false
            << "" << true << true;
        // Carries a stamp and an id on purpose: the kind alone rules out the receipt and the
        // history.
        QTest::newRow("typing on screen") << QByteArray(R"({"tipo":"digitando","idjanela":"acme_12_57@",)"
                                                        R"("codusuario":57,"dataenviou":1000,"idmensagem":"x"})")
                                          << false << "d" << false << false;
        QTest::newRow("typing elsewhere")
            << QByteArray(R"({"tipo":"digitando","idjanela":"acme_12_60@","codusuario":60})") << false << "" << false
            << false;
        QTest::newRow("another kind leaves no trace")
            << QByteArray(R"({"tipo":"convite","idjanela":"acme_12_57@","dataenviou":1000,"idmensagem":"x"})") << false
            << "" << false << false;
    }
    void arrival()
    {
        QFETCH(QByteArray, registro);
        QFETCH(bool, recibo);
        QFETCH(QString, sinais);
        QFETCH(bool, pendente);
        QFETCH(bool, guardada);
        comSocket();
        modelo().setJanelaAtiva(Janela);
        QString vistos;
        // The three signals write to one string so that their order is checked too: "em" means the
        // typing hint was hidden before the message was shown. A spy for each signal could only
        // count them.
        connect(&modelo(), &Comunicacao::esconderDigitando, this, [&] { vistos += u'e'; });
        connect(&modelo(), &Comunicacao::mostrarMensagem, this, [&] { vistos += u'm'; });
        connect(&modelo(), &Comunicacao::mostrarDigitando, this, [&] { vistos += u'd'; });
        korvana::BlinkTimer *timer = app().alertas().timer("comunicador");

        const Value mensagem = json(registro.constData());
        modelo().onEnviadoFromOperador(mensagem);
        QCOMPARE(vistos, sinais);
        QCOMPARE(socket->confirmacoes.size(), recibo ? 1 : 0);
        if (recibo) {
            const Value c = socket->confirmacoes[0];
            QCOMPARE(c["idmensagem"], mensagem["idmensagem"]);
            QCOMPARE(c["tipo"], Value("mensagem"));
            QCOMPARE(c["idjanela"], mensagem["idjanela"]);
            QCOMPARE(c["codusuario"], mensagem["codusuario"]);
            // The receipt bears the time of confirming, 1798277561127, and not the message's own
            // 1000.
            QCOMPARE(c["dataenviouflex"], Value(Agora));
            QVERIFY(!c.has("idmensagemflex"));
        }
        QCOMPARE(app().chat().oMsgNova.size(), pendente ? 1 : 0);
        if (pendente) {
            QVERIFY(app().chat().oMsgNova[0].isSame(mensagem));
            // Queued: the blink timer was started, and stopped again by the unread marks.
            QVERIFY(!timer->isActive());
        }
        // Keeping and queuing are separate: the history takes messages shown on screen as well as
        // pending ones.
        QCOMPARE(modelo().quantidadeMensagens(), guardada ? 1 : 0);
    }

    // A message of a conversation not on screen marks its sender in the roster.
    void pendingMarksTheRoster()
    {
        comSocket();
        // The roster has user 60 as text while the message below has it as a number; the two must
        // still match. pblOperadoresSync() then carries this roster into dpColaboradores, where
        // the marks are checked.
        app().chat().aOperadores = json(R"([{"codusuario":"60","nome":"Bia"},{"codusuario":57,"nome":"Caio"}])");
        app().pblOperadoresSync();
        // No conversation has the id "0", so every message counts as being off screen.
        modelo().setJanelaAtiva(QStringLiteral("0"));
        modelo().onEnviadoFromOperador(
            json(R"({"tipo":"mensagem","idjanela":"acme_12_60@","idmensagem":"a","dataenviou":5,"codusuario":60})"));
        const Value bia = app().chat().dpColaboradores[0];
        QCOMPARE(bia["msgnova"], Value(true));
        QCOMPARE(bia["countmessage"], Value(1));
        QVERIFY(!app().chat().dpColaboradores[1].has("msgnova"));
        QCOMPARE(app().chat().countMessage, 1);
    }

    // A receipt lands on the first record held with its id, and on the participant who confirmed.
    void receipts_data()
    {
        QTest::addColumn<QByteArray>("recibo");
        QTest::addColumn<bool>("aplicado");
        // The confirming user is the text "57" while the participant is the number 57, and the two
        // must match.
        QTest::newRow("applied") << QByteArray(R"({"tipo":"mensagem","datarecebeu":777,"codusuariorecebeu":"57"})")
                                 << true;
        QTest::newRow("not received yet") << QByteArray(R"({"tipo":"mensagem","datarecebeu":0})") << false;
        QTest::newRow("no time") << QByteArray(R"({"tipo":"mensagem"})") << false;
        QTest::newRow("another kind") << QByteArray(R"({"tipo":"digitando","datarecebeu":777})") << false;
        QTest::newRow("unknown id") << QByteArray(R"({"tipo":"mensagem","datarecebeu":777,"idmensagem":"nenhuma"})")
                                    << false;
    }
    void receipts()
    {
        QFETCH(QByteArray, recibo);
        QFETCH(bool, aplicado);
        comSocket();
        Value propria = daJanela("oi");
        modelo().enviarToOperador(propria);
        // The server's copy, stamped, is held beside it.
        Value copia = propria.deepCopy();
        // Only the stamp tells the copy from the original; the id stays the same, so the receipt
        // below has two candidates.
        copia.set("dataenviou", 500);
        modelo().onEnviadoFromOperador(copia);
        // The copy is added, not merged: two records with one id, the user's own first.
        QCOMPARE(modelo().mensagens(Janela).size(), 2);

        Value confirmacao = json(recibo.constData());
        // Only the "unknown id" row brings its own id; the others are pointed at the message just
        // sent.
        if (!confirmacao.has("idmensagem"))
            confirmacao.set("idmensagem", propria["idmensagem"]);
        modelo().onEnviadoCRecFromOperador(confirmacao);
        QCOMPARE(propria.has("datarecebeu"), aplicado);
        // The search stops at the first match, so the second record with this id stays unmarked.
        QVERIFY(!copia.has("datarecebeu"));
        const Value participante = propria["operadores"][0];
        QCOMPARE(participante["datarecebeu"], aplicado ? Value(777) : Value());
        QVERIFY(!propria["operadores"][1].has("datarecebeu"));
        if (aplicado)
            QCOMPARE(Chat::imagemStatus(propria, comum::Imagem()), comum::Imagens::imgChecks10ci);
    }

    // With the media server, the server's copy is filed under the id this client made, and receipts name both.
    void mediaServerIds()
    {
        comFms();
        Value propria = daJanela("oi");
        modelo().enviarToOperador(propria);
        QCOMPARE(fms->mensagens.size(), 1);
        const Value id = propria["idmensagem"];
        // Over this transport the client's id also travels as "idmensagemflex", so it survives
        // when the server puts its own in "idmensagem".
        QCOMPARE(fms->mensagens[0]["idmensagemflex"], id);

        Value copia = fms->mensagens[0].deepCopy();
        copia.set("idmensagem", "srv-1");
        copia.set("dataenviou", 500);
        modelo().onEnviadoFromOperador(copia);
        // The model rewrites the arriving record in place: the client's id returns to "idmensagem"
        // and "srv-1" moves to "idmensagemori". Both records of the message can then be found
        // under one id.
        QCOMPARE(copia["idmensagem"], id);
        QCOMPARE(copia["idmensagemori"], Value("srv-1"));
        QCOMPARE(fms->confirmacoes.size(), 1);
        QCOMPARE(fms->confirmacoes[0]["idmensagem"], Value("srv-1"));
        QCOMPARE(fms->confirmacoes[0]["idmensagemflex"], id);

        // No record is held under "srv-1" any more, so the receipt can only be matched through
        // "idmensagemflex".
        modelo().onEnviadoCRecFromOperador(
            Value::record({{"tipo", "mensagem"}, {"idmensagem", "srv-1"}, {"idmensagemflex", id}, {"datarecebeu", 9}}));
        QCOMPARE(propria["datarecebeu"], Value(9));
    }

    // The history keeps the last messages of each conversation; receipts for those gone are ignored.
    void boundedHistory()
    {
        comSocket();
        Value primeira;
        // The bound is inclusive, so one message more than the limit is sent: "0" is dropped and
        // "1" becomes the oldest one kept.
        for (int i = 0; i <= Comunicacao::LimiteHistorico; ++i) {
            Value mensagem = daJanela(QString::number(i));
            modelo().enviarToOperador(mensagem);
            // Shares the record with the history and keeps it alive after it is dropped, so the
            // end of the test can tell whether a late receipt still reached it.
            if (i == 0)
                primeira = mensagem;
        }
        modelo().onEnviadoFromOperador(daJanela("outra conversa", Outra));
        const Value historico = modelo().mensagens(Janela);
        QCOMPARE(historico.size(), Comunicacao::LimiteHistorico);
        QCOMPARE(historico[0]["mensagem"], Value("1"));
        QCOMPARE(modelo().mensagens(Outra).size(), 1);
        // The limit applies to each conversation, not to the total: a full one plus a single
        // message in the other makes the limit + 1.
        QCOMPARE(modelo().quantidadeMensagens(), Comunicacao::LimiteHistorico + 1);

        modelo().onEnviadoCRecFromOperador(
            Value::record({{"tipo", "mensagem"}, {"idmensagem", primeira["idmensagem"]}, {"datarecebeu", 9}}));
        QVERIFY(!primeira.has("datarecebeu"));
    }
};

// Supplies main(). The moc include after it is needed because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestComunicacao)
#include "tst_comunicacao.moc"
