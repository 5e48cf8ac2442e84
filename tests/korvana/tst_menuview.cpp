#include "korvana/BlinkTimer.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/MenuView.h"
#include "korvana/ModuleAlerts.h"
#include "platform/shell/ActionBar.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/Skin.h"
#include "skins/SkinnableButton.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"
#include "tst_menuviewutil.h"

#include <QPointer>
#include <QTimer>
#include <QtTest/QtTest>

#include <optional>

using korvana::KorvanaMobile;
using korvana::MenuView;
using platform::Value;
using skins::SkinnableButton;

namespace {

const QSize Retrato(360, 640);
const QSize Paisagem(640, 360);
const QSize TabletRetrato(800, 1280);
const QSize TabletPaisagem(1280, 800);

// The module tiles whose look the refresh sets by their module's blink timer, with their button in each layout
// (portrait phone, portrait tablet, landscape phone, landscape tablet).
struct Modulo
{
    const char *timer;
    std::array<const char *, 4> botoes;
    const char *normal;
    const char *alerta;
};
const std::array<Modulo, 6> Modulos = {{
    {"recadoTimer",
     {"btnRecadospp", "btnRecadospt", "btnRecadoslp", "btnRecadoslt"},
     "TDrsButtonRecados",
     "TDrsRecadosAlerta"},
    {"forumTimer", {"btnForumpp", "btnForumpt", "btnForumlp", "btnForumlt"}, "TDrsButtonForum", "TDrsForumAlerta"},
    {"alertaTimer",
     {"btnTarefaspp", "btnTarefaspt", "btnTarefaslp", "btnTarefaslt"},
     "TDrsButtonTarefas",
     "TDrsTarefasAlerta"},
    {"conhecimentoTimer",
     {"btnConhecimentopp", "btnConhecimentopt", "btnConhecimentolp", "btnConhecimentolt"},
     "TDrsButtonConhecimento",
     "TDrsConhecimentoAlerta"},
    {"ticketInternoTimer",
     {"btnSolicitaopp", "btnSolicitaopt", "btnSolicitacaolp", "btnSolicitacaolt"},
     "TDrsButtonSolicitacoes",
     "TDrsSolicitacaoAlerta"},
    {"ticketTimer",
     {"btnHelpDeskpp", "btnHelpDeskpt", "btnHelpDesklp", "btnHelpDesklt"},
     "TDrsButtonHelpDesk",
     "TDrsHelpDeskAlerta"},
}};

QStringList nomesVisiveis(const QWidget *view)
{
    QStringList nomes;
    for (const SkinnableButton *botao : view->findChildren<SkinnableButton *>()) {
        if (botao->isVisibleTo(view))
            nomes << (botao->objectName().isEmpty() ? botao->skinClass() : botao->objectName());
    }
    nomes.sort();
    return nomes;
}

QStringList nomesDoLayout(int layout)
{
    QStringList nomes{"TDrsButtonClientes", "TDrsButtonUsuarios"};
    if (layout < 2)
        nomes << (layout == 0 ? "btnComunicadorpp" : "btnComunicadorpt");
    for (const Modulo &modulo : Modulos)
        nomes << modulo.botoes[layout];
    nomes.sort();
    return nomes;
}

} // namespace

// The main menu: its layout states, the tile taps, the settings button and the look refresh.
class TestMenuView : public QObject
{
    Q_OBJECT

    std::optional<testutil::AppFixture> fx;

    KorvanaMobile &app() { return fx->app(); }
    QStringList pilha() { return app().navigator()->classNames(); }

    MenuView *abreMenu(QSize tamanho, bool tablet = false) { return menuteste::abreMenu(app(), tamanho, tablet); }
    static SkinnableButton *tile(const MenuView *menu, bool retrato, const QString &look)
    {
        return menuteste::tile(menu, retrato, look);
    }
    static SkinnableButton *botao(const MenuView *menu, const char *nome)
    {
        return menu->findChild<SkinnableButton *>(QString::fromLatin1(nome));
    }
    korvana::BlinkTimer *timer(const char *nome)
    {
        return app().findChild<korvana::BlinkTimer *>(QString::fromLatin1(nome));
    }

private slots:
    void init() { fx.emplace(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php")); }
    void cleanup() { fx.reset(); }

    // Until it is first sized the menu stands in portraitPhone, whatever the device.
    void portraitPhoneBeforeTheFirstSizing()
    {
        app().isTablet = true;
        QVERIFY(app().navigator()->pushView(QStringLiteral("MenuView")));
        auto *menu = qobject_cast<MenuView *>(app().activeView());
        QVERIFY(menu);
        QCOMPARE(menu->currentState(), MenuView::portraitPhone);
        QCOMPARE(menu->title(), QString("Início"));
        QVERIFY(menu->bi->isHidden());
        QVERIFY(menu->vExterno->isEnabled());
        QVERIFY(menu->vExternol->isEnabled());
        // The window shown: the first sizing gives the real state.
        app().resize(TabletPaisagem);
        app().show();
        QTRY_COMPARE(menu->currentState(), MenuView::landscapeTablet);
    }

    // The state follows the view's shape and the device kind; each state shows its own layout's buttons, in their
    // normal looks.
    void layoutStates_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<int>("layout");
        QTest::newRow("phone, portrait") << QSize(320, 480) << false << MenuView::portraitPhone << 0;
        QTest::newRow("phone, landscape") << QSize(480, 320) << false << MenuView::landscapePhone << 2;
        QTest::newRow("phone, square") << QSize(400, 400) << false << MenuView::landscapePhone << 2;
        QTest::newRow("phone, one unit taller") << QSize(400, 401) << false << MenuView::portraitPhone << 0;
        QTest::newRow("tablet, portrait") << QSize(800, 1200) << true << MenuView::portraitTablet << 1;
        QTest::newRow("tablet, landscape") << QSize(1200, 800) << true << MenuView::landscapeTablet << 3;
        QTest::newRow("tablet, square") << QSize(900, 900) << true << MenuView::landscapeTablet << 3;
    }
    void layoutStates()
    {
        QFETCH(QSize, tamanho);
        QFETCH(bool, tablet);
        QFETCH(QString, estado);
        QFETCH(int, layout);
        app().isTablet = tablet;
        MenuView menu;
        QCOMPARE(menu.currentState(), MenuView::portraitPhone);
        menu.resize(tamanho);
        menu.show();
        QTRY_COMPARE(menu.currentState(), estado);
        QCOMPARE(menu.isPortrait(), layout < 2);
        QCOMPARE(menu.isTablet(), tablet);
        QCOMPARE(menu.vExterno->isVisibleTo(&menu), layout < 2);
        QCOMPARE(menu.vExternol->isVisibleTo(&menu), layout >= 2);
        const QStringList nomes = nomesVisiveis(&menu);
        QCOMPARE(nomes.size(), layout < 2 ? 9 : 8);
        QCOMPARE(nomes, nomesDoLayout(layout));
        for (const Modulo &modulo : Modulos)
            QCOMPARE(botao(&menu, modulo.botoes[layout])->skinClass(), QString(modulo.normal));
        QCOMPARE(botao(&menu, layout % 2 ? "btnComunicadorpt" : "btnComunicadorpp")->skinClass(),
                 QString("TDrsButtonComunicador"));
    }

    // Every tile, in either orientation: the busy indicator, the tile group of that orientation disabled, and the
    // tile's target pushed with its data object. With no blink timer running the shortcut tiles open the module's
    // menu and nothing is asked of the server.
    void tileTaps_data()
    {
        QTest::addColumn<bool>("retrato");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<QByteArray>("dados"); // empty: no data object
        const QByteArray clientes = "{\"formulario\":\"empresas\",\"currentState\":\"filtro\",\"title\":\"Clientes\"}";
        const QByteArray usuarios = "{\"formulario\":\"clientes\",\"currentState\":\"filtro\",\"title\":\"Usuários\"}";
        const struct
        {
            const char *look;
            const char *alvo;
            QByteArray dados;
        } tiles[] = {
            {"TDrsButtonComunicador", "ComunicadorView", {}},
            {"TDrsButtonRecados", "RecadosView", {}},
            {"TDrsButtonForum", "ForumView", {}},
            {"TDrsButtonTarefas", "TarefasMenu", {}},
            {"TDrsButtonConhecimento", "GestaoCArvoresView", {}},
            {"TDrsButtonSolicitacoes", "SolicitacaoMenu", {}},
            {"TDrsButtonHelpDesk", "HelpDeskMenu", {}},
            {"TDrsButtonClientes", "FormularioPopView", clientes},
            {"TDrsButtonUsuarios", "FormularioPopView", usuarios},
        };
        for (const bool retrato : {true, false}) {
            for (const auto &t : tiles) {
                if (!retrato && QByteArray(t.look) == "TDrsButtonComunicador")
                    continue;
                QTest::addRow("%s, %s", retrato ? "portrait" : "landscape", t.look)
                    << retrato << false << QString(t.look) << QString(t.alvo) << t.dados;
            }
        }
        // The tablet buttons share their tile's tap.
        QTest::newRow("tablet portrait, TDrsButtonForum")
            << true << true << QString("TDrsButtonForum") << QString("ForumView") << QByteArray();
        QTest::newRow("tablet landscape, TDrsButtonUsuarios")
            << false << true << QString("TDrsButtonUsuarios") << QString("FormularioPopView") << usuarios;
    }
    void tileTaps()
    {
        QFETCH(bool, retrato);
        QFETCH(bool, tablet);
        QFETCH(QString, look);
        QFETCH(QString, alvo);
        QFETCH(QByteArray, dados);
        QPointer<MenuView> menu
            = abreMenu(tablet ? (retrato ? TabletRetrato : TabletPaisagem) : (retrato ? Retrato : Paisagem), tablet);
        QVERIFY(menu);
        SkinnableButton *botao = tile(menu, retrato, look);
        QVERIFY(botao);
        QTest::mouseClick(botao, Qt::LeftButton);

        // The tapped instance stays busy, the other orientation's group usable.
        QVERIFY(menu);
        QVERIFY(!menu->bi->isHidden());
        QCOMPARE(menu->vExterno->isEnabled(), !retrato);
        QCOMPARE(menu->vExternol->isEnabled(), retrato);
        QCOMPARE(pilha(), QStringList({"Login", "MenuView", alvo}));
        const Value dado = app().navigator()->dataAt(2);
        if (dados.isEmpty())
            QVERIFY2(dado.isAbsent(), qPrintable(dado.debugText()));
        else
            QVERIFY2(testutil::sameData(dado, testutil::json(dados.constData())), qPrintable(dado.debugText()));
        QTRY_VERIFY(!menu);
    }

    // The settings button stands in the navigation slot, the chat status button stays in the action slot; a tap
    // opens the settings at once, leaving the menu as it was.
    void settingsButton()
    {
        QPointer<MenuView> menu = abreMenu(Retrato);
        QCOMPARE(menu->btnConfiguracoes->skinClass(), QString("ButtonSettings"));
        QCOMPARE(app().actionBar()->navigationContent(), menu->btnConfiguracoes);
        QCOMPARE(app().actionBar()->actionContent(), app().chat().btnStatusConexao);
        QTest::mouseClick(menu->btnConfiguracoes, Qt::LeftButton);
        QCOMPARE(pilha(), QStringList({"Login", "MenuView", "Configuracoes"}));
        QVERIFY(app().navigator()->dataAt(2).isAbsent());
        QVERIFY(menu);
        QVERIFY(menu->bi->isHidden());
        QVERIFY(menu->vExterno->isEnabled());
        QVERIFY(menu->vExternol->isEnabled());
        // The views below the settings inherit the back button again.
        QCOMPARE(app().actionBar()->navigationContent(), app().btnVoltar());
    }

    // The communicator tile of the device kind follows the unread chat messages, in either orientation.
    void communicatorFollowsUnreadMessages_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("nome");
        QTest::newRow("phone, portrait") << Retrato << false << "btnComunicadorpp";
        QTest::newRow("phone, landscape") << Paisagem << false << "btnComunicadorpp";
        QTest::newRow("tablet, portrait") << TabletRetrato << true << "btnComunicadorpt";
    }
    void communicatorFollowsUnreadMessages()
    {
        QFETCH(QSize, tamanho);
        QFETCH(bool, tablet);
        QFETCH(QString, nome);
        MenuView *menu = abreMenu(tamanho, tablet);
        QCOMPARE(menu->alertaTimer->interval(), MenuView::IntervaloAlerta);
        QCOMPARE(MenuView::IntervaloAlerta, 300);
        QVERIFY(menu->alertaTimer->isActive());
        QVERIFY(!menu->alertaTimer->isSingleShot());
        auto *botao = menu->findChild<SkinnableButton *>(nome);
        QVERIFY(botao);

        QElapsedTimer desde;
        desde.start();
        app().chat().oMsgNova.append(Value::record({{"codusuario", 7}}));
        QTRY_COMPARE(botao->skinClass(), QString("TDrsComunicadorAlerta"));
        // One tick at most, with room for a slow machine.
        QVERIFY2(desde.elapsed() < 300 + 250, qPrintable(QString::number(desde.elapsed())));

        // The chat's own blink timer plays no part.
        app().chat().oMsgNova.clear();
        app().alertas().timer("comunicador")->start();
        QTRY_COMPARE(botao->skinClass(), QString("TDrsButtonComunicador"));
    }

    // The look rule of the other module tiles, on the button of the current layout only: the alert look while the
    // module's timer runs and its colour is white, the normal look otherwise.
    void moduleLookRule_data()
    {
        QTest::addColumn<int>("modulo");
        for (int i = 0; i < int(Modulos.size()); ++i)
            QTest::addRow("%s", Modulos[i].timer) << i;
    }
    void moduleLookRule()
    {
        QFETCH(int, modulo);
        const Modulo &m = Modulos[modulo];
        MenuView *menu = abreMenu(Retrato);
        menu->alertaTimer->stop(); // ticks by hand only
        SkinnableButton *retrato = botao(menu, m.botoes[0]);
        SkinnableButton *paisagem = botao(menu, m.botoes[2]);
        const struct
        {
            bool roda;
            quint32 cor;
            const char *look;
        } casos[] = {
            {true, 0xFFFFFF, m.alerta},
            {true, 0xFF6666, m.normal},
            {false, 0xFF6666, m.normal},
            {false, 0xFFFFFF, m.normal},
        };
        for (const auto &caso : casos) {
            caso.roda ? timer(m.timer)->start() : timer(m.timer)->stop();
            timer(m.timer)->setCor(caso.cor);
            menu->timerComplete();
            QCOMPARE(retrato->skinClass(), QString(caso.look));
        }
        // Only the module's own timer counts.
        for (const Modulo &outro : Modulos)
            timer(outro.timer)->start();
        timer(m.timer)->stop();
        for (const Modulo &outro : Modulos)
            timer(outro.timer)->setCor(0xFFFFFF);
        menu->timerComplete();
        QCOMPARE(retrato->skinClass(), QString(m.normal));

        // Turned to landscape, the refresh sets the landscape button and leaves the portrait one as it stands.
        timer(m.timer)->start();
        app().resize(Paisagem);
        QTRY_COMPARE(menu->currentState(), MenuView::landscapePhone);
        menu->timerComplete();
        QCOMPARE(paisagem->skinClass(), QString(m.alerta));
        QCOMPARE(retrato->skinClass(), QString(m.normal));
    }

    // A running blink timer makes its tile alternate between the two looks as the refresh ticks.
    void runningTimerBlinks()
    {
        MenuView *menu = abreMenu(Retrato);
        SkinnableButton *botao = this->botao(menu, "btnHelpDeskpp");
        app().alertas().timer("helpdesk")->start();
        for (int vez = 0; vez < 2; ++vez) {
            QTRY_COMPARE(botao->skinClass(), QString("TDrsHelpDeskAlerta"));
            QTRY_COMPARE(botao->skinClass(), QString("TDrsButtonHelpDesk"));
        }
        app().alertas().timer("helpdesk")->stop();
        app().alertas().timer("helpdesk")->setCor(0xFF6666);
        QTRY_COMPARE(botao->skinClass(), QString("TDrsButtonHelpDesk"));
        app().alertas().timer("helpdesk")->setCor(0xFFFFFF);
    }

    // A look that stays due is not rebuilt on a tick: the tile keeps the same look instance.
    void unchangedLookIsKept()
    {
        MenuView *menu = abreMenu(Retrato);
        SkinnableButton *recados = botao(menu, "btnRecadospp");
        SkinnableButton *comunicador = botao(menu, "btnComunicadorpp");
        const QPointer<skins::Skin> normal = recados->skin();
        app().chat().oMsgNova.append(Value::record({{"codusuario", 7}}));
        QTRY_COMPARE(comunicador->skinClass(), QString("TDrsComunicadorAlerta"));
        const QPointer<skins::Skin> alerta = comunicador->skin();
        QSignalSpy ticks(menu->alertaTimer, &QTimer::timeout);
        QTRY_VERIFY(ticks.size() >= 2);
        QVERIFY(normal && alerta);
        QCOMPARE(recados->skin(), normal.data());
        QCOMPARE(comunicador->skin(), alerta.data());
    }

    // The refresh belongs to its instance: it goes when the navigator lets the menu go, and a menu shown again is
    // a new instance with a refresh of its own.
    void refreshEndsWithTheInstance()
    {
        QPointer<MenuView> menu = abreMenu(Retrato);
        const QPointer<QTimer> refresh = menu->alertaTimer;
        QVERIFY(refresh->isActive());
        QVERIFY(app().navigator()->pushView(QStringLiteral("RecadosView")));
        QTRY_VERIFY(!menu && !refresh);
        QVERIFY(app().navigator()->popView());
        auto *novo = qobject_cast<MenuView *>(app().activeView());
        QVERIFY(novo && novo->alertaTimer->isActive());
        QVERIFY(novo->bi->isHidden());
    }
};

QTEST_MAIN(TestMenuView)
#include "tst_menuview.moc"
