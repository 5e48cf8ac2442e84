#include "comum/AMF.h"
#include "controls/Button.h"
#include "controls/ListSpark.h"
#include "controls/TextArea.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/MenuView.h"
#include "korvana/recados/CheckList.h"
#include "korvana/recados/EnviarRecadoView.h"
#include "korvana/recados/RecadosDetalhes.h"
#include "korvana/recados/RecadosView.h"
#include "korvana/recados/SelecionarColaboradores.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/Screen.h"
#include "platform/shell/ListPull.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/DemoAccount.h"
#include "support/GuiTest.h"
#include "support/Typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest/QtTest>

using korvana::recados::RecadosDetalhes;
using korvana::recados::RecadosView;
using platform::Value;

// The notes tried as a new user would, against the standalone local gateway with its demo data (as scripts/demo runs
// it): sign in, open the notes from a note's notification, scroll to the end, open the note an answer answers, write
// a note to two co-workers, find it on top of the list, and again from the menu's notes tile. With KORVANA_SCREENS_DIR
// set, each step is also written there as a PNG.
class TestRecadosDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestRecadosDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    QStringList pilha() { return app().navigator()->classNames(); }
    template<typename V>
    V *tela()
    {
        return dynamic_cast<V *>(app().activeView());
    }
    template<typename W>
    W *parte(const char *nome)
    {
        W *achado = app().activeView()->findChild<W *>(nome);
        if (!achado)
            qWarning("no %s on %s", nome, qPrintable(app().activeView()->className()));
        return achado;
    }
    platform::RecordList *linhas() { return parte<platform::RecordList>("rptRecados"); }
    void foto(const QString &nome) { GuiTest::foto("recados", nome); }
    // A press, moves and a release on the list, a finger's drag of dy.
    void arrasta(int dy)
    {
        QWidget *vp = linhas()->viewport();
        const QPoint de(vp->width() / 2, dy < 0 ? vp->height() - 20 : 20);
        QTest::mousePress(vp, Qt::LeftButton, {}, de);
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(vp, de + QPoint(0, dy * i / 6) - vp->pos());
        QTest::mouseRelease(vp, Qt::LeftButton, {}, de + QPoint(0, dy) - vp->pos());
    }
    // A tap on a point of a row, in the row's own coordinates.
    void tocaNaLinha(int linha, const QPoint &ponto)
    {
        platform::RecordList *lst = linhas();
        lst->scrollTo(lst->model()->index(linha, 0));
        QCoreApplication::processEvents();
        const QRect area = lst->visualRect(lst->model()->index(linha, 0));
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, area.topLeft() + ponto);
    }
    QLineEdit *campo(const char *nome) { return tela<korvana::Login>()->findChild<QLineEdit *>(nome); }

private slots:
    void init()
    {
        platform::Screen::setMetrics({QSize(1080, 1920), 480});
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(tela<korvana::Login>());
    }
    void cleanup()
    {
        GuiTest::cleanup();
        platform::Screen::resetMetrics();
    }

    void walkThroughTheNotes()
    {
        const testutil::DemoAccount conta = testutil::demoAccount();
        campo("edtEmail")->setText(conta.email);
        campo("edtSenha")->setText(conta.senha);
        campo("edtSigla")->setText(conta.sigla);
        QTest::mouseClick(tela<korvana::Login>()->findChild<controls::Button *>("btnEntrar"), Qt::LeftButton);
        QTRY_COMPARE(pilha(), QStringList({"Login", "MenuView"}));
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        // The co-workers' photos are in before the notes show them.
        QTRY_COMPARE(app().cacheFotos->emAndamento(), 0);

        // Coming back to the app brings the waiting notifications; the note's entry opens the notes, a first page of
        // 25 active notes, newest first.
        app().lifecycle()->notifyActivated();
        QTRY_COMPARE(pilha().constLast(), QString("ListaNotificacoes"));
        auto *avisos = parte<platform::RecordList>("lstNotificacoes");
        QTRY_VERIFY(avisos->count() > 0);
        int aviso = -1;
        for (int i = 0; i < avisos->count() && aviso < 0; ++i) {
            if (avisos->records()->record(i)["recurso"] == Value("r"))
                aviso = i;
        }
        QVERIFY(aviso >= 0);
        QTest::mouseClick(avisos->viewport(), Qt::LeftButton, {},
                          avisos->visualRect(avisos->model()->index(aviso, 0)).center());
        QTRY_VERIFY(tela<RecadosView>());
        QTRY_COMPARE(linhas()->count(), 25);
        QTRY_VERIFY(parte<QWidget>("bi")->isHidden());
        QCOMPARE(tela<RecadosView>()->title(), QString("Recados"));
        const Value primeira = linhas()->records()->record(0);
        QCOMPARE(primeira["apelido"], Value("Bruno Lima"));
        QVERIFY(!RecadosDetalhes::foto(primeira).isEmpty());
        foto("notes");

        // Scrolling to the end and letting go brings the next page; letting go there again finds nothing more.
        for (int i = 0; i < 12 && linhas()->count() == 25; ++i) {
            arrasta(-400);
            QTRY_VERIFY(parte<QWidget>("bi")->isHidden());
        }
        QCOMPARE(linhas()->count(), 35);
        foto("notes-next-page");
        arrasta(-400);
        QTRY_VERIFY(parte<QWidget>("bi")->isHidden());
        QCOMPARE(linhas()->count(), 35);
        QVERIFY(parte<QLabel>("lblNenhumRecado")->isHidden());

        // An answer's line opens the note it answers above the list.
        int resposta = -1;
        for (int i = 0; i < linhas()->count() && resposta < 0; ++i) {
            if (!RecadosDetalhes::textoFromResposta(linhas()->records()->record(i)).isEmpty())
                resposta = i;
        }
        QVERIFY(resposta >= 0);
        // The line sits under the name and date, at the left of the text column.
        tocaNaLinha(resposta, QPoint(12 + 44 + 10 + 20, 52 + 9));
        QTRY_COMPARE(tela<RecadosView>()->currentState(), RecadosView::fromresposta);
        QTRY_VERIFY(parte<QWidget>("bi")->isHidden());
        QVERIFY(!parte<QLabel>("fromapelido")->text().isEmpty());
        QVERIFY(!parte<platform::RichLabel>("fromrecado")->text().isEmpty());
        foto("answered-note");
        QTest::mouseClick(parte<controls::Button>("btnFecharFromResposta"), Qt::LeftButton);
        QCOMPARE(tela<RecadosView>()->currentState(), RecadosView::nenhum);

        // A private note is answered privately only; back leaves the answer unwritten.
        int privada = -1;
        for (int i = 0; i < linhas()->count() && privada < 0; ++i) {
            if (linhas()->records()->record(i)["privado"] == Value("1"))
                privada = i;
        }
        QVERIFY(privada >= 0);
        {
            platform::RecordList *lst = linhas();
            const QModelIndex indice = lst->model()->index(privada, 0);
            lst->scrollTo(indice);
            QCoreApplication::processEvents();
            auto *detalhes = qobject_cast<RecadosDetalhes *>(lst->itemRenderer());
            const QRect area = detalhes->area(RecadosDetalhes::Elemento::Responder, lst->records()->record(privada),
                                              lst->visualRect(indice).adjusted(0, 0, 0, -1));
            QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, area.center());
        }
        QTRY_VERIFY(tela<korvana::recados::EnviarRecadoView>());
        QVERIFY(parte<controls::Button>("inserirBtn")->isHidden());
        QVERIFY(!parte<controls::Button>("btnPrivado")->isHidden());
        foto("answer-private");
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        QTRY_VERIFY(tela<RecadosView>());
        QTRY_COMPARE(linhas()->count(), 25);
        QTRY_VERIFY(parte<QWidget>("bi")->isHidden());

        // A new note: two co-workers picked, a text typed, sent.
        QTest::mouseClick(parte<controls::Button>("btnEnviarRecado"), Qt::LeftButton);
        QTRY_VERIFY(tela<korvana::recados::SelecionarColaboradores>());
        auto *chk = parte<korvana::recados::CheckList>("chkList");
        QTRY_COMPARE(chk->count(), 5);
        // The department list narrows the co-workers, and its all entry brings them back.
        const auto departamento = [this](int linha) {
            auto *botao = parte<controls::Button>("btnDepartamento");
            botao->setMinIntervalClick(0); // a hand takes longer than the button's guard between two taps
            QTest::mouseClick(botao, Qt::LeftButton);
            auto *lista = parte<controls::ListSpark>("lDepartamento");
            QTRY_VERIFY(lista->isVisible());
            foto("departments");
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualRect(lista->model()->index(linha, 0)).center());
            QTRY_VERIFY(!lista->isVisible());
        };
        departamento(1);
        QCOMPARE(chk->count(), 2);
        foto("department-chosen");
        departamento(0);
        QCOMPARE(chk->count(), 5);
        for (int linha : {2, 1}) {
            const QRect area = chk->visualRect(chk->model()->index(linha, 0));
            QTest::mouseClick(chk->viewport(), Qt::LeftButton, {}, area.center());
        }
        foto("picker");
        QTest::mouseClick(parte<controls::Button>("btnConfirmar"), Qt::LeftButton);
        QTRY_VERIFY(tela<korvana::recados::EnviarRecadoView>());
        QCOMPARE(parte<QLabel>("lblPara")->text(), QString("Para: Bruno Lima, Carla Mendes"));
        auto *texto = parte<controls::TextArea>("txtRecado");
        QTRY_VERIFY(texto->hasFocus());
        testutil::typeText(texto, QStringLiteral("Chego às 10h <amanhã>."));
        foto("compose");
        QTest::mouseClick(parte<controls::Button>("inserirBtn"), Qt::LeftButton);
        QTRY_COMPARE(pilha(), QStringList({"MenuView", "RecadosView"}));
        QTRY_COMPARE(linhas()->count(), 25);
        const Value nova = linhas()->records()->record(0);
        QCOMPARE(nova["apelido"], Value("Ana Souza"));
        QCOMPARE(nova["recado"], Value("Chego às 10h &lt;amanhã&gt;."));
        QCOMPARE(RecadosDetalhes::textoRico(nova), QString("Chego às 10h &lt;amanhã&gt;."));
        foto("sent");

        // Back leads home, and the menu's notes tile opens the notes again, the new one on top.
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        QTRY_COMPARE(pilha(), QStringList({"MenuView"}));
        QTest::mouseClick(tela<korvana::MenuView>()->findChild<skins::SkinnableButton *>("btnRecadospp"),
                          Qt::LeftButton);
        QTRY_COMPARE(pilha(), QStringList({"MenuView", "RecadosView"}));
        QTRY_COMPARE(linhas()->count(), 25);
        QCOMPARE(linhas()->records()->record(0)["codrecado"], nova["codrecado"]);
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
    }
};

QTEST_MAIN(TestRecadosDemo)
#include "tst_recadosdemo.moc"
