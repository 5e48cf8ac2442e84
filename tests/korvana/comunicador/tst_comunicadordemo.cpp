/*
 * Runs the chat end to end through the real screens: sign-in, the menu's tile, the list of
 * co-workers and the conversation window, with a chat server process started by the test. Helpers
 * look widgets up afresh in whatever view is active, because navigation replaces that view; those
 * that can find nothing return null, false or an empty list, so waits can poll them. The one
 * scenario is strictly ordered: its second half counts on the bubbles and the connection left by
 * the first.
 */
#include "comum/Imagens.h"
#include "controls/Button.h"
#include "controls/TextArea.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/ComunicadorView.h"
#include "korvana/comunicador/JanelaView.h"
#include "korvana/comunicador/Mensagem.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/DemoGatewayProcess.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "tst_demoutil.h"

#include <QtTest/QtTest>

using korvana::comunicador::Chat;
using korvana::comunicador::ComunicadorView;
using korvana::comunicador::JanelaView;
using korvana::comunicador::Mensagem;
using platform::Value;

// The chat as a person tries it in scripts/demo: signed in with the demo account against the demo gateway, the
// communicator opened from the main menu and connected to the test chat server program, where the scripted
// co-worker Bruno answers.
class TestComunicadorDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestComunicadorDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    platform::View *ativa() { return app().navigator()->activeView(); }
    template<typename T>
    T *filho(const char *nome)
    {
        // Null both when no view is active and when the active one has no child of that type and
        // name, so a wait must test the pointer before using it.
        return ativa() ? ativa()->findChild<T *>(QString::fromLatin1(nome)) : nullptr;
    }
    skins::SkinnableButton *tile() { return filho<skins::SkinnableButton>("btnComunicadorpp"); }
    // Taps the row of co-worker 8 in the communicator's list.
    bool tocaBruno()
    {
        auto *lista = filho<platform::RecordList>("comunicadorList");
        if (!lista)
            return false;
        for (int linha = 0; linha < lista->count(); ++linha) {
            // Compared as text, so the row matches whether the code is held as the number 8 or the
            // string "8".
            if (lista->records()->record(linha)["codusuario"].toText() == u"8") {
                // visualRect gives viewport coordinates, so the click goes to the viewport and not
                // to the list itself.
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                  lista->visualRect(lista->model()->index(linha, 0)).center());
                return true;
            }
        }
        return false;
    }
    QStringList textos()
    {
        QStringList t;
        // On another screen the result is empty, which a polling caller reads as not there yet.
        if (auto *janela = qobject_cast<JanelaView *>(ativa())) {
            for (const Value &b : janela->baloes().items())
                t << Mensagem::textoVisivel(b["mensagem"]["mensagem"].toText());
        }
        return t;
    }

private slots:
    void initTestCase() { GuiTest::initTestCase(); }
    void init() { GuiTest::init(); }
    void cleanup()
    {
        Chat::esvazia();
        GuiTest::cleanup();
    }

    void chatWithTheScriptedColleague()
    {
        // A phone held upright.
        app().isTablet = false;
        app().resize(360, 640);
        app().show();
        QVERIFY(chatteste::entraComContaDemo(app()));

        // The demo's chat server with its co-worker, on a port of the test's own.
        testutil::DemoGatewayProcess servidor(
            testutil::DemoGatewayProcess::tool(QStringLiteral("testchat"), QStringLiteral("korvana-testchat")));
        // The 8 in this argument is the code tocaBruno looks for. The server must be running
        // before its port is read, and the port is set before the transport is created.
        QVERIFY2(servidor.start({"--colleague", "acme:8:Bruno Lima:Suporte"}), servidor.output().constData());
        app().chatPorta = QString::number(servidor.port());
        Chat::criaTransporteDaSessao();
        QVERIFY(Chat::socket);

        QTRY_VERIFY(tile() && tile()->isVisible());
        tile()->click();
        QTRY_VERIFY(qobject_cast<ComunicadorView *>(ativa()));
        filho<controls::Button>("btnConectar")->click();
        QTRY_COMPARE(app().chat().btnStatusConexao->label(), Chat::Online);
        QTRY_COMPARE(filho<controls::Button>("btnConectar")->label(), QString("Desconectar"));
        // Once: the tap leaves the list.
        QVERIFY(QTest::qWaitFor([&] { return tocaBruno(); }));
        QTRY_VERIFY(qobject_cast<JanelaView *>(ativa()));

        // A message reaches the double check, then Bruno answers.
        auto *campo = filho<controls::TextArea>("txtMensagem");
        campo->setFocus();
        QTest::keyClicks(campo, "Oi, <Bruno> & cia");
        QTest::keyClick(campo, Qt::Key_Return);
        // value(0) yields an empty string while there is no bubble yet, where [0] would be out of
        // range.
        QTRY_COMPARE(textos().value(0), QString("Oi, <Bruno> & cia"));
        // Taken once and then polled, so this handle must share the bubble's record to see the
        // receipt arrive.
        const Value proprio = qobject_cast<JanelaView *>(ativa())->baloes()[0];
        QTRY_COMPARE_WITH_TIMEOUT(Mensagem::imgStatus(proprio), comum::Imagens::imgChecks10ci, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(textos().size(), 2, 8000);
        QCOMPARE(textos()[1], QString::fromUtf8("Recebi: “Oi, <Bruno> & cia”"));
        QCOMPARE(qobject_cast<JanelaView *>(ativa())->baloes()[1]["proprio"], Value(false));

        // Sent, and left before the answer: it waits, marks Bruno and the menu's tile.
        campo->setText("Até já");
        QTest::keyClick(campo, Qt::Key_Return);
        // No wait between the send and this pop: an answer that found the window open would be
        // shown at once and not be left pending. The popped window gets deleted, so campo must not
        // be used from here on.
        QVERIFY(app().navigator()->popView());
        QTRY_COMPARE_WITH_TIMEOUT(app().chat().oMsgNova.size(), 1, 8000);
        QVERIFY(app().navigator()->popView());
        // tile() is dereferenced at once, so the menu must already be the active view when popView
        // returns.
        QTRY_COMPARE(tile()->skinClass(), QString("TDrsComunicadorAlerta"));
        tile()->click();
        QTRY_VERIFY(qobject_cast<ComunicadorView *>(ativa()));
        // qWaitFor stops at the first true. QTRY_VERIFY evaluates its expression again after it
        // holds, and that second tap would find no list and fail.
        QVERIFY(QTest::qWaitFor([&] { return tocaBruno(); }));
        QTRY_VERIFY(qobject_cast<JanelaView *>(ativa()));
        QVERIFY(qobject_cast<JanelaView *>(ativa())->data()["msgnova"].truthy());
        // Four bubbles: the first text and its answer from the earlier window, then "Até já" and
        // the answer that waited, at index 3. A fifth would mean the waiting message was shown
        // twice.
        QTRY_COMPARE(textos().size(), 4);
        QCOMPARE(textos()[3], QString::fromUtf8("Recebi: “Até já”"));
        QCOMPARE(app().chat().oMsgNova.size(), 0);
        QVERIFY(app().navigator()->popView());
        QVERIFY(app().navigator()->popView());
        // Started after both pops, so only the tile's change of skin is timed. The limit comes to
        // 550 ms and includes the polling steps of QTRY_COMPARE.
        QElapsedTimer desde;
        desde.start();
        QTRY_COMPARE(tile()->skinClass(), QString("TDrsButtonComunicador"));
        QVERIFY2(desde.elapsed() < 300 + 250, qPrintable(QString::number(desde.elapsed())));

        // Disconnected from the screen.
        app().chat().btnStatusConexao->click();
        // Both pops led back to the menu, so here the status button opens the communicator without
        // the tile.
        QTRY_VERIFY(qobject_cast<ComunicadorView *>(ativa()));
        filho<controls::Button>("btnConectar")->click();
        QTRY_COMPARE(app().chat().btnStatusConexao->label(), Chat::Offline);
        // Going offline also empties the list of co-workers.
        QTRY_COMPARE(filho<platform::RecordList>("comunicadorList")->count(), 0);
    }
};

QTEST_MAIN(TestComunicadorDemo)
#include "tst_comunicadordemo.moc"
