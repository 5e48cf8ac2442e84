#include "comum/AMF.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/TextArea.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/MenuView.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/Screen.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/ComboBoxSkin.h"
#include "skins/SkinnableButton.h"
#include "support/DemoAccount.h"
#include "support/GuiTest.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest/QtTest>

using platform::Value;

// The service desk tried as a new user would, against the standalone local gateway answering from its demo data
// (as scripts/demo runs it): open the help desk, page through the tickets, change their order, open a ticket, add a
// private note, open a saved filter and the alerts; then the same for the internal requests. With
// KORVANA_SCREENS_DIR set, each step is also written there as a PNG.
class TestHelpDeskDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestHelpDeskDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    platform::ViewNavigator *nav() { return app().navigator(); }
    QString topo() { return nav()->classNames().constLast(); }
    platform::View *tela() { return app().activeView(); }
    template<typename W>
    W *parte(const char *nome)
    {
        return tela()->findChild<W *>(nome);
    }
    void foto(const QString &nome) { GuiTest::foto("servico", nome, 2); }
    void espera()
    {
        QCoreApplication::processEvents();
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
    }
    void toca(QWidget *alvo) { QTest::mouseClick(alvo, Qt::LeftButton); }
    void tocaLinha(const char *lista, int linha)
    {
        auto *lst = parte<platform::RecordList>(lista);
        QVERIFY(lst);
        QCoreApplication::processEvents();
        const QRect area = lst->visualRect(lst->model()->index(linha, 0));
        QVERIFY(area.isValid());
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, area.center());
    }
    // The list dragged up, a thumb's stroke at a time, until letting go at its end brings the next page.
    void arrastaAteOFim(const char *lista)
    {
        auto *lst = parte<platform::RecordList>(lista);
        QWidget *vp = lst->viewport();
        const int antes = lst->count();
        for (int vez = 0; vez < 40 && lst->count() == antes; ++vez) {
            const QPoint de(vp->width() / 2, vp->height() - 20);
            QTest::mousePress(vp, Qt::LeftButton, {}, de);
            for (int i = 1; i <= 6; ++i)
                QTest::mouseMove(vp, de - QPoint(0, i * 70));
            QTest::mouseRelease(vp, Qt::LeftButton, {}, de - QPoint(0, 420));
            espera();
        }
    }
    // The list pulled down beyond its top and let go.
    void puxa(const char *lista)
    {
        QWidget *vp = parte<platform::RecordList>(lista)->viewport();
        const QPoint de(vp->width() / 2, 10);
        QTest::mousePress(vp, Qt::LeftButton, {}, de);
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(vp, de + QPoint(0, i * 20));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, de + QPoint(0, 120));
        espera();
    }
    QString contador() { return parte<platform::RichLabel>("lblContador")->text(); }
    // An order picked as the person would: the combo opened and a row of its list tapped.
    void escolheOrdem(int posicao, const QString &nome)
    {
        auto *ordem = parte<controls::ComboBox>("cbxOrdernar");
        QTest::mouseClick(ordem->openButton(), Qt::LeftButton);
        QVERIFY(ordem->isOpen());
        foto(nome);
        platform::RecordList *opcoes = qobject_cast<skins::ComboBoxSkin *>(ordem->skin())->dataGroup();
        QTest::mouseClick(opcoes->viewport(), Qt::LeftButton, {},
                          opcoes->visualRect(opcoes->model()->index(posicao, 0)).center());
        QVERIFY(!ordem->isOpen());
        espera();
    }
    void menu()
    {
        while (topo() != QLatin1StringView("MenuView"))
            QVERIFY(nav()->popView());
    }
    // The app comes back to the front: the notifications waiting show, and back from them is the menu.
    void notificacoes()
    {
        app().lifecycle()->notifyActivated();
        QTRY_COMPARE(topo(), QString("ListaNotificacoes"));
        espera();
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        QTRY_COMPARE(topo(), QString("MenuView"));
    }
    skins::SkinnableButton *tile(const char *nome) { return tela()->findChild<skins::SkinnableButton *>(nome); }

private slots:
    void init()
    {
        // A 5-inch phone.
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

    void helpDesk()
    {
        toca(tile("btnHelpDeskpp"));
        QCOMPARE(topo(), QString("HelpDeskMenu"));
        foto("helpdesk-menu");

        // The pending tickets, a page at a time.
        tocaLinha("list", 0);
        QCOMPARE(topo(), QString("HelpDeskView"));
        espera();
        QCOMPARE(contador(), QString("Mostrando <b>1 - 25</b> de <b>69</b>"));
        foto("tickets");
        arrastaAteOFim("listTickets");
        QCOMPARE(contador(), QString("Mostrando <b>1 - 50</b> de <b>69</b>"));
        arrastaAteOFim("listTickets");
        QCOMPARE(contador(), QString("Mostrando <b>1 - 69</b> de <b>69</b>"));
        foto("tickets-all");

        // By change date, which the device remembers.
        escolheOrdem(1, "tickets-order");
        QCOMPARE(contador(), QString("Mostrando <b>1 - 25</b> de <b>69</b>"));
        foto("tickets-by-change");

        // A ticket, and a private note on it.
        const Value linha = parte<platform::RecordList>("listTickets")->records()->record(2);
        tocaLinha("listTickets", 2);
        QCOMPARE(topo(), QString("HelpDeskTicket"));
        espera();
        auto *interacoes = parte<platform::RecordList>("listinteracoes");
        const int antes = interacoes->count();
        QVERIFY(antes >= 2);
        foto("ticket");
        toca(parte<controls::Button>("btnInserirPrivada"));
        QCOMPARE(topo(), QString("HelpDeskMsgPrivada"));
        QTest::keyClicks(parte<controls::TextArea>("edtMsgPrivada"), "Cliente pediu retorno por telefone.");
        QTest::keyClick(parte<controls::TextArea>("edtMsgPrivada"), Qt::Key_Return);
        QTest::keyClicks(parte<controls::TextArea>("edtMsgPrivada"), "Ligar depois das 14h.");
        foto("private-note");
        toca(parte<controls::Button>("btnGravarPrivada"));
        QTRY_COMPARE(topo(), QString("HelpDeskTicket"));
        espera();
        interacoes = parte<platform::RecordList>("listinteracoes");
        QCOMPARE(interacoes->count(), antes + 1);
        const Value nota = interacoes->records()->record(antes);
        QCOMPARE(nota["descricao"], Value("Cliente pediu retorno por telefone.<br>Ligar depois das 14h."));
        QCOMPARE(linha["codticket"], nav()->dataAt(nav()->length() - 1)["codticket"]);
        interacoes->scrollToBottom();
        foto("ticket-with-note");

        // A saved filter.
        QVERIFY(nav()->popView());
        QVERIFY(nav()->popView());
        QCOMPARE(topo(), QString("HelpDeskMenu"));
        tocaLinha("list", 1);
        QCOMPARE(topo(), QString("HelpDeskFiltrosGravados"));
        QCOMPARE(parte<platform::RecordList>("listFiltros")->count(), 3);
        foto("ticket-filters");
        tocaLinha("listFiltros", 1);
        QCOMPARE(topo(), QString("HelpDeskView"));
        espera();
        QVERIFY(parte<platform::RecordList>("listTickets")->count() > 0);
        QVERIFY(QRegularExpression("^Mostrando <b>1 - \\d+</b> de <b>\\d+</b>$").match(contador()).hasMatch());
        foto("urgent-tickets");

        // The alerts: coming back to the app brings the waiting notifications, and the help desk blinks for its own;
        // its tile then opens the unread alerts, and a pull-down brings the rest on top.
        menu();
        notificacoes();
        QTRY_COMPARE(tile("btnHelpDeskpp")->skinClass(), QString("TDrsHelpDeskAlerta"));
        toca(tile("btnHelpDeskpp"));
        espera();
        QCOMPARE(topo(), QString("HelpDeskAlertas"));
        QCOMPARE(parte<platform::RecordList>("listTarefas")->count(), 1);
        foto("ticket-alerts");
        puxa("listTarefas");
        auto *alertas = parte<platform::RecordList>("listTarefas");
        QCOMPARE(alertas->count(), 4);
        QCOMPARE(alertas->records()->record(0)["codigo"], Value("5406"));
        QCOMPARE(alertas->records()->record(3)["codigo"], Value("5401"));
        foto("ticket-alerts-refreshed");
        tocaLinha("listTarefas", 0);
        QCOMPARE(topo(), QString("HelpDeskTicket"));
        espera();
        QVERIFY(parte<platform::RecordList>("listinteracoes")->count() > 0);
        foto("alert-ticket");
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        QCOMPARE(topo(), QString("HelpDeskAlertas"));
        QCOMPARE(parte<platform::RecordList>("listTarefas")->count(), 4);
    }

    void requests()
    {
        toca(tile("btnSolicitaopp"));
        QCOMPARE(topo(), QString("SolicitacaoMenu"));
        foto("requests-menu");

        tocaLinha("list", 0);
        QCOMPARE(topo(), QString("SolicitacaoView"));
        espera();
        QCOMPARE(contador(), QString("Mostrando <b>1 - 25</b> de <b>33</b>"));
        foto("requests");
        arrastaAteOFim("listSolicitacao");
        QCOMPARE(contador(), QString("Mostrando <b>1 - 33</b> de <b>33</b>"));

        escolheOrdem(1, "requests-order");
        foto("requests-by-change");

        tocaLinha("listSolicitacao", 0);
        QCOMPARE(topo(), QString("SolicitacaoTicket"));
        espera();
        QVERIFY(parte<platform::RecordList>("listinteracoes")->count() >= 2);
        QVERIFY(!parte<controls::Button>("btnInserirPrivada"));
        foto("request");

        QVERIFY(nav()->popView());
        QVERIFY(nav()->popView());
        tocaLinha("list", 1);
        QCOMPARE(topo(), QString("SolicitacaoFiltrosGravados"));
        QCOMPARE(parte<platform::RecordList>("listFiltros")->count(), 2);
        foto("request-filters");
        tocaLinha("listFiltros", 1);
        espera();
        QCOMPARE(contador(), QString("Mostrando <b>1 - 4</b> de <b>4</b>"));
        foto("concluded-requests");

        menu();
        notificacoes();
        QTRY_COMPARE(tile("btnSolicitaopp")->skinClass(), QString("TDrsSolicitacaoAlerta"));
        toca(tile("btnSolicitaopp"));
        espera();
        QCOMPARE(topo(), QString("SolicitacoesAlertas"));
        QCOMPARE(parte<platform::RecordList>("listSolicitacoes")->count(), 4);
        foto("request-alerts");
        tocaLinha("listSolicitacoes", 0);
        QCOMPARE(topo(), QString("SolicitacaoTicket"));
        espera();
        QVERIFY(parte<platform::RecordList>("listinteracoes")->count() > 0);
        foto("alert-request");
    }
};

QTEST_MAIN(TestHelpDeskDemo)
#include "tst_helpdeskdemo.moc"
