#include "controls/Button.h"
#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"
#include "skins/Skin.h"
#include "skins/SkinRegistry.h"
#include "skins/SkinnableButton.h"
#include "support/LookPictures.h"

#include <QLabel>
#include <QtTest/QtTest>

using skins::Skin;

namespace {

// The look's content shown now, in drawing order, each piece named by a letter in the order the pieces first
// appeared (the letters persist in names across calls).
QString shownContent(const Skin *skin, QList<const QWidget *> &names)
{
    QString shown;
    for (const QObject *child : skin->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || !widget->isVisibleTo(skin))
            continue;
        if (!names.contains(widget))
            names.append(widget);
        shown += QChar(char16_t(u'A' + names.indexOf(widget)));
    }
    return shown;
}

QStringList objectNamesIn(const Skin *skin)
{
    QStringList result;
    for (const QObject *child : skin->findChildren<QObject *>()) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
            result.append(child->objectName());
    }
    result.sort();
    return result;
}

const QStringList ButtonStates{"disabled", "down", "over", "up"};

} // namespace

class TestButtonLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    // For every button look: its states in declared order, its first state, what each state shows, that content is
    // built once and shown again across state changes, which labels follow the host's label, and its named parts.
    void statesAndContent_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QStringList>("states");
        // Per state, in declared order: the content shown, as letters in the order the pieces first appear while
        // the states are entered in declared order from the first one ("AB": A with B drawn over it).
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("captions");
        QTest::addColumn<QStringList>("parts");

        const QStringList same{"A", "A", "A", "A"};
        const QStringList none;
        auto row = [](const char *look, const QStringList &states, const QStringList &shown, int captions,
                      const QStringList &parts) {
            QTest::newRow(look) << look << states << shown << captions << parts;
        };
        // Label looks.
        row("ButtonPadraoSkin", ButtonStates, same, 1, none);
        row("TDrsButton", {"up", "over", "down", "disabled"}, same, 1, none);
        row("TDrsButtonVermelho", ButtonStates, {"AB", "A", "A", "A"}, 2, none);
        row("paletaInativa", ButtonStates, {"", "A", "", "B"}, 2, none);
        row("TDrsButtonLabel", ButtonStates, {"A", "B", "", "A"}, 2, none);
        row("TDrsButtonAmarelo", ButtonStates, {"AB", "AB", "AB", "AB"}, 1, none);
        row("ButtonNavy", ButtonStates, {"AB", "AB", "AB", "AB"}, 1, none);
        row("ButtonBlueGrey", ButtonStates, {"AB", "AB", "AB", "AB"}, 1, none);
        row("TDrsButtonConectar", ButtonStates, same, 1, {"btnLabel"});
        row("ButtonNovaMensagem", ButtonStates, same, 1, {"btnLabel", "btnSair", "icn_voltar"});
        // Picture looks.
        for (const char *look : {"ButtonDesvincularSkin", "ButtonInformacaoSkin", "ButtonPesquisarSkin",
                                 "TDrsButtonLupa", "ButtonTelefoneSkin"})
            row(look, ButtonStates, same, 0, none);
        // Labelled looks.
        for (const char *look :
             {"ButtonTodos", "ButtonNenhum", "ButtonDepartamento", "ButtonEnviar", "ButtonEnviarPrivado"})
            row(look, ButtonStates, same, 1, none);
        // Pressed-look looks: the second look only while held down.
        for (const char *look : {"ButtonEnviarRecados", "TDrsButtonPausados", "TDrsButtonCancelados",
                                 "TDrsButtonAtivos", "TDrsButtonConcluidos"})
            row(look, ButtonStates, {"A", "B", "A", "A"}, 2, none);
        // Marked-look looks: the second look while disabled, alone or over the first.
        row("ButtonArquivados", ButtonStates, {"A", "B", "B", "B"}, 2, none);
        row("ButtonAtivos", ButtonStates, {"AB", "A", "A", "A"}, 2, none);
        // The action bar's buttons.
        row("ButtonVoltar", ButtonStates, same, 0, none);
        row("ButtonSettings", ButtonStates, same, 0, none);
        row("TDrsButtonChat", ButtonStates, same, 1, {"btnChatOffline", "btnLabel", "icn_user"});
    }

    void statesAndContent()
    {
        QFETCH(QString, look);
        QFETCH(QStringList, states);
        QFETCH(QStringList, shown);
        QFETCH(int, captions);
        QFETCH(QStringList, parts);

        // A bare host: its label is a plain property, and it reports no state until the test enters one.
        QWidget host;
        host.resize(160, 44);
        host.setProperty("label", "Primeiro");
        Skin *skin = skins::SkinRegistry::instance().create(look);
        QVERIFY(skin);
        skin->attach(&host); // the host owns its look
        QCOMPARE(skin->stateNames(), states);
        QCOMPARE(skin->currentState(), states.first());

        QList<const QWidget *> names;
        QStringList seen;
        for (const QString &state : states) {
            QVERIFY(skin->setCurrentState(state) || state == states.first());
            QCOMPARE(skin->currentState(), state);
            seen.append(shownContent(skin, names));
        }
        QCOMPARE(seen, shown);

        // Entered again, each state shows the very same pieces: nothing is built twice.
        const int pieces = int(skin->children().size());
        for (int round = 0; round < 2; ++round) {
            for (qsizetype i = 0; i < states.size(); ++i) {
                skin->setCurrentState(states.at(i));
                QCOMPARE(shownContent(skin, names), shown.at(i));
            }
        }
        QCOMPARE(int(skin->children().size()), pieces);
        const QString letters = shown.join(QString());
        QCOMPARE(int(names.size()), int(QSet<QChar>(letters.begin(), letters.end()).size()));

        // Every caption, shown or not, follows the host's label.
        host.setProperty("label", "Segundo");
        QList<QLabel *> labels;
        for (QLabel *label : skin->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                labels.append(label);
        }
        QCOMPARE(int(labels.size()), captions);
        for (const QLabel *label : std::as_const(labels))
            QCOMPARE(label->text(), QString("Segundo"));

        QCOMPARE(objectNamesIn(skin), parts);
    }

    // Each look draws every one of its states as its stored picture, pixel for pixel.
    void drawsItsStatesAsItsPicture_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QSize>("size"); // empty: the look's own size
        QTest::addColumn<bool>("tablet");

        // The action bar's buttons take their size from the screen kind.
        for (const char *look : {"ButtonVoltar", "ButtonSettings"}) {
            QTest::addRow("%s-tablet", look) << look << QSize() << true;
            QTest::addRow("%s-phone", look) << look << QSize() << false;
        }
        const auto sized = [](QSize size, std::initializer_list<const char *> looks) {
            for (const char *look : looks)
                QTest::newRow(look) << look << size << false;
        };
        sized({150, 44}, {"ButtonPadraoSkin",     "TDrsButton",           "TDrsButtonVermelho", "TDrsButtonAmarelo",
                          "ButtonNavy",           "ButtonBlueGrey",       "TDrsButtonConectar", "ButtonNovaMensagem",
                          "ButtonTodos",          "ButtonNenhum",         "ButtonDepartamento", "ButtonEnviar",
                          "ButtonEnviarPrivado",  "ButtonEnviarRecados",  "TDrsButtonAtivos",   "TDrsButtonPausados",
                          "TDrsButtonConcluidos", "TDrsButtonCancelados", "ButtonAtivos",       "ButtonArquivados"});
        sized({300, 40}, {"paletaInativa", "TDrsButtonLabel"});
        sized({32, 32}, {"ButtonInformacaoSkin", "ButtonPesquisarSkin", "TDrsButtonLupa", "ButtonTelefoneSkin"});
        sized({22, 22}, {"ButtonDesvincularSkin"});
    }

    void drawsItsStatesAsItsPicture()
    {
        QFETCH(QString, look);
        QFETCH(QSize, size);
        QFETCH(bool, tablet);

        // A tablet of 1280 x 800 at 160 dpi, a phone of 720 x 1280 at 320 dpi.
        platform::Screen::setMetrics(tablet ? platform::Screen::Metrics{QSize(1280, 800), 160}
                                            : platform::Screen::Metrics{QSize(720, 1280), 320});
        const auto resetScreen = qScopeGuard([] { platform::Screen::resetMetrics(); });
        skins::SkinnableButton host;
        host.setLabel(QString::fromUtf8("Concluídos"));
        host.setSkinClass(look);
        QVERIFY(host.skin());
        host.resize(size.isEmpty() ? host.sizeHint() : size);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QString failure = testutil::compareWithStoredPicture(testutil::drawLookStates(host, host.skin()),
                                                                   QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void everyLookIsInTheCatalogue()
    {
        const QStringList names = skins::SkinRegistry::instance().classNames();
        for (const char *look : {"ActionBarSkin",         "ButtonVoltar",         "ButtonSettings",
                                 "TDrsButtonChat",        "ScrollBarSkin",        "paletaInativa",
                                 "TDrsButtonLabel",       "TDrsButtonAmarelo",    "ButtonNavy",
                                 "ButtonBlueGrey",        "TDrsButtonConectar",   "ButtonNovaMensagem",
                                 "ButtonDesvincularSkin", "ButtonInformacaoSkin", "ButtonPesquisarSkin",
                                 "TDrsButtonLupa",        "ButtonTelefoneSkin",   "ButtonTodos",
                                 "ButtonNenhum",          "ButtonDepartamento",   "ButtonEnviar",
                                 "ButtonEnviarPrivado",   "ButtonEnviarRecados",  "TDrsButtonPausados",
                                 "TDrsButtonCancelados",  "TDrsButtonAtivos",     "TDrsButtonConcluidos",
                                 "ButtonArquivados",      "ButtonAtivos"})
            QVERIFY2(names.contains(look), look);
    }

    // The app's Button drives a pressed look through its real states: held down the second look, released the
    // first again (the same instance), disabled the first.
    void aProjectStatusButtonShowsItsSecondLookWhileHeldDown()
    {
        controls::Button button("Ativos");
        button.setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButtonAtivos"));
        button.resize(120, 44);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        Skin *skin = button.skin();
        QList<const QWidget *> names;
        QCOMPARE(shownContent(skin, names), QString("A"));
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(skin->currentState(), QString("down"));
        QCOMPARE(shownContent(skin, names), QString("B"));
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(shownContent(skin, names), QString("A"));
        button.setEnabled(false);
        QCOMPARE(skin->currentState(), QString("disabled"));
        QCOMPARE(shownContent(skin, names), QString("A"));
        QCOMPARE(int(names.size()), 2);
    }

    // The notes list's two filters: the chosen one is disabled and marks itself.
    void theNotesFiltersMarkTheChoiceInForce()
    {
        controls::Button ativos("Ativos");
        controls::Button arquivados("Arquivados");
        ativos.setStyle(QStringLiteral("skinClass"), QStringLiteral("ButtonAtivos"));
        arquivados.setStyle(QStringLiteral("skinClass"), QStringLiteral("ButtonArquivados"));
        QList<const QWidget *> ativosNames;
        QList<const QWidget *> arquivadosNames;
        QCOMPARE(shownContent(ativos.skin(), ativosNames), QString("A"));

        // The archived filter chosen: its second look alone; the active button its first look.
        arquivados.setEnabled(false);
        QCOMPARE(shownContent(arquivados.skin(), arquivadosNames), QString("A"));
        QCOMPARE(shownContent(ativos.skin(), ativosNames), QString("A"));
        const QWidget *marked = arquivadosNames.first();

        // The active filter chosen: its first look with its second over it; the archived button its first look.
        arquivados.setEnabled(true);
        ativos.setEnabled(false);
        QCOMPARE(shownContent(ativos.skin(), ativosNames), QString("AB"));
        QCOMPARE(shownContent(arquivados.skin(), arquivadosNames), QString("B"));
        QVERIFY(!marked->isVisibleTo(arquivados.skin()));
    }
};

QTEST_MAIN(TestButtonLooks)
#include "tst_buttonlooks.moc"
