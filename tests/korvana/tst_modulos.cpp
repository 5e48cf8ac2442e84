#include "korvana/BlinkTimer.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/ModuleAlerts.h"
#include "korvana/Modulo.h"
#include "korvana/Modulos.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"

#include <QSet>
#include <QtTest/QtTest>

#include <optional>

using korvana::Modulo;
using korvana::Modulos;

// What each module's descriptor promises the shell holds together: every screen it names is registered, no two
// modules claim a resource code or a blink timer, and the main menu's tiles are the modules' in the list's order.
class TestModulos : public QObject
{
    Q_OBJECT

    std::optional<testutil::AppFixture> fx;

private slots:
    void init() { fx.emplace(QStringLiteral("http://127.0.0.1:9/korvana/services/handlernew.php")); }
    void cleanup() { fx.reset(); }

    void everyScreenNamedIsRegistered()
    {
        const platform::ViewRegistry &registry = fx->app().navigator()->registry();
        for (const Modulo *modulo : Modulos::todos()) {
            QVERIFY2(modulo->registerViews, qPrintable(modulo->nome));
            QStringList telas = modulo->telasVistas;
            for (const korvana::TileMenu &tile : modulo->tiles) {
                telas << tile.alvo;
                if (tile.atalho)
                    telas << tile.atalho->lista;
            }
            for (const QString &tela : telas)
                QVERIFY2(registry.contains(tela), qPrintable(modulo->nome + QStringLiteral(": ") + tela));
        }
        QVERIFY(registry.contains(QStringLiteral("ListaNotificacoes")));
    }

    void codesAndTimersBelongToOneModule()
    {
        QSet<QString> nomes, recursos, timers;
        for (const Modulo *modulo : Modulos::todos()) {
            QVERIFY2(!nomes.contains(modulo->nome), qPrintable(modulo->nome));
            nomes.insert(modulo->nome);
            QCOMPARE(Modulos::modulo(modulo->nome), modulo);
            for (const QString &recurso : modulo->recursos) {
                QVERIFY2(!recursos.contains(recurso), qPrintable(recurso));
                recursos.insert(recurso);
            }
            // A module that notifications start must have a timer to start, and something that stops it.
            QVERIFY2(modulo->pisca || modulo->recursos.isEmpty(), qPrintable(modulo->nome));
            QCOMPARE(modulo->recursos.isEmpty(), modulo->telasVistas.isEmpty());
            if (modulo->pisca) {
                QVERIFY2(!timers.contains(modulo->pisca->nome), qPrintable(modulo->pisca->nome));
                timers.insert(modulo->pisca->nome);
                korvana::BlinkTimer *timer = fx->app().alertas().timer(modulo->nome);
                QVERIFY(timer);
                QCOMPARE(timer->objectName(), modulo->pisca->nome);
            }
        }
        QCOMPARE(Modulos::modulo(QStringLiteral("nenhum")), nullptr);
    }

    void theMenuShowsTheModulesTiles()
    {
        QStringList esperadas;
        for (const Modulo *modulo : Modulos::todos()) {
            for (const korvana::TileMenu &tile : modulo->tiles)
                esperadas << tile.legenda;
        }
        QCOMPARE(esperadas,
                 QStringList({"Comunicador", "Recados", "Fórum", "Tarefas", "Conhecimento", "Solicitações", "Help Desk",
                              "Clientes", "Usuários"}));
    }
};

QTEST_MAIN(TestModulos)
#include "tst_modulos.moc"
