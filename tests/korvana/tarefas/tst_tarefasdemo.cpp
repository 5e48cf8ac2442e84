#include "comum/AMF.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ListSpark.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/MenuView.h"
#include "korvana/tarefas/Modulo.h"
#include "korvana/tarefas/TarefaView.h"
#include "korvana/tarefas/TarefasProjetoForm.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/Screen.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/DemoAccount.h"
#include "support/GuiTest.h"
#include "tarefasteste.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest/QtTest>

using korvana::KorvanaMobile;
using platform::Value;

// The task module tried as a new user would, against the standalone local gateway answering from its demo data
// (as scripts/demo runs it): the task alerts that the blinking tasks tile opens, then from the task menu the
// delegated and the pending tasks, one task marked executed, the saved
// filters and the closed tasks, the projects and one project. With KORVANA_SCREENS_DIR set, each step is also
// written there as a PNG.
class TestTarefasDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestTarefasDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    platform::ViewNavigator *nav() { return app().navigator(); }
    QString topo() { return nav()->classNames().constLast(); }
    template<typename W>
    W *parte(const char *nome)
    {
        return app().activeView()->findChild<W *>(nome);
    }
    bool respondido()
    {
        return QTest::qWaitFor([] { return comum::AMF::emAndamento() == 0; });
    }
    void foto(const QString &nome) { GuiTest::foto("tarefas", nome); }
    // The row of the list whose member holds the value.
    static int linhaDe(const platform::RecordList *lista, const char *campo, const Value &valor)
    {
        const Value linhas = lista->list();
        for (int i = 0; i < linhas.size(); ++i) {
            if (linhas[i][campo].looseEquals(valor))
                return i;
        }
        return -1;
    }
    void volta()
    {
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        QVERIFY(respondido());
    }

private slots:
    void init()
    {
        platform::Screen::setMetrics({QSize(1080, 1920), 480});
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(qobject_cast<korvana::Login *>(app().activeView()));
    }
    void cleanup()
    {
        GuiTest::cleanup();
        platform::Screen::resetMetrics();
    }

    void walkThroughTasksAndProjects()
    {
        QVERIFY(entraComContaDemo());
        QVERIFY(respondido());

        // A task notification waits, so the tasks tile blinks and opens the unread task alerts.
        app().lifecycle()->notifyActivated();
        QTRY_COMPARE(topo(), QString("ListaNotificacoes"));
        QVERIFY(respondido());
        QTest::mouseClick(parte<controls::Button>("btnFechar"), Qt::LeftButton);
        QTRY_COMPARE(topo(), QString("MenuView"));
        auto *menu = qobject_cast<korvana::MenuView *>(app().activeView());
        QTRY_COMPARE(menu->currentState(), korvana::MenuView::portraitPhone);
        QTest::mouseClick(menu->findChild<skins::SkinnableButton *>("btnTarefaspp"), Qt::LeftButton);
        QTRY_COMPARE(topo(), QString("TarefasAlertas"));
        QCOMPARE(parte<platform::RecordList>("listTarefas")->count(), 2);
        foto("alerts");
        QVERIFY(tarefasteste::toca(parte<platform::RecordList>("listTarefas"), 1));
        QTRY_COMPARE(topo(), QString("TarefaView"));
        QVERIFY(respondido());
        QCOMPARE(parte<QLabel>("edtAssunto")->text(), QString("Atualizar inventário de notebooks"));
        foto("alert-task");
        volta();
        volta();

        // Seen, the alerts leave the tile to open the task menu.
        menu = qobject_cast<korvana::MenuView *>(app().activeView());
        QVERIFY(menu);
        QTest::mouseClick(menu->findChild<skins::SkinnableButton *>("btnTarefaspp"), Qt::LeftButton);
        QTRY_COMPARE(topo(), QString("TarefasMenu"));
        foto("menu");

        // The delegated tasks, each of them with someone else.
        QVERIFY(tarefasteste::toca(parte<platform::RecordList>("list"), 1));
        QTRY_COMPARE(topo(), korvana::tarefas::Modulo::NomeTela);
        QVERIFY(respondido());
        QCOMPARE(parte<platform::RecordList>("listTarefas")->count(), 3);
        foto("delegated");
        volta();

        // The pending tasks: each state of the schedule has its colour.
        QVERIFY(tarefasteste::toca(parte<platform::RecordList>("list"), 0));
        QTRY_COMPARE(topo(), korvana::tarefas::Modulo::NomeTela);
        QVERIFY(respondido());
        auto *lista = parte<platform::RecordList>("listTarefas");
        QVERIFY(lista->count() >= 5);
        QVERIFY(!parte<QLabel>("hLabel")->isVisible());
        QCOMPARE(app().activeView()->title(), QString("Tarefas Pendentes"));
        foto("pending");

        // The unread task from Bruno: its recipient may read, cancel or execute it.
        const int linha = linhaDe(lista, "codtarefa", Value("812"));
        QVERIFY(linha >= 0);
        lista->scrollTo(lista->model()->index(linha, 0));
        QVERIFY(tarefasteste::toca(lista, linha));
        QTRY_COMPARE(topo(), QString("TarefaView"));
        QVERIFY(respondido());
        auto *tarefa = qobject_cast<korvana::tarefas::TarefaView *>(app().activeView());
        QCOMPARE(parte<QLabel>("edtAssunto")->text(), QString("Revisar contrato de manutenção"));
        QCOMPARE(parte<QLabel>("lblFrom")->text(), QString("Bruno Lima"));
        QCOMPARE(tarefa->aAcoes().size(), 3);
        foto("task");

        // Marked executed, after the confirmation.
        QTest::mouseClick(parte<controls::Button>("btnAcoes"), Qt::LeftButton);
        foto("task-actions");
        QVERIFY(tarefasteste::toca(parte<controls::ListSpark>("sList"), 2));
        QVERIFY(parte<QWidget>("vgroupExecutada")->isVisible());
        foto("task-confirm");
        QTest::mouseClick(parte<QWidget>("vgroupExecutada")->findChild<controls::Button *>("btnSim"), Qt::LeftButton);
        QTRY_COMPARE(parte<QLabel>("lblDataTermino")->text(), QString("Executada:"));
        QVERIFY(respondido());
        QVERIFY(!parte<QLabel>("dtTermino")->text().isEmpty());
        QVERIFY(!parte<controls::Button>("btnAcoes")->isEnabled());
        foto("task-executed");

        // Back on the pending tasks, the executed one has gone.
        volta();
        QCOMPARE(topo(), korvana::tarefas::Modulo::NomeTela);
        QCOMPARE(linhaDe(parte<platform::RecordList>("listTarefas"), "codtarefa", Value("812")), -1);
        volta();

        // The saved filters; the closed tasks include the one just executed.
        QVERIFY(tarefasteste::toca(parte<platform::RecordList>("list"), 2));
        QTRY_COMPARE(topo(), QString("TarefasFiltrosGravados"));
        auto *filtros = parte<platform::RecordList>("listFiltros");
        QCOMPARE(filtros->count(), 4);
        foto("saved-filters");
        QVERIFY(tarefasteste::toca(filtros, linhaDe(filtros, "nome", Value("Encerradas"))));
        QTRY_COMPARE(topo(), korvana::tarefas::Modulo::NomeTela);
        QVERIFY(respondido());
        QVERIFY(linhaDe(parte<platform::RecordList>("listTarefas"), "codtarefa", Value("812")) >= 0);
        foto("closed-tasks");
        volta();
        volta();

        // The projects: the active ones, then every project of every status.
        QVERIFY(tarefasteste::toca(parte<platform::RecordList>("list"), 3));
        QTRY_COMPARE(topo(), QString("TarefasProjeto"));
        QVERIFY(respondido());
        QVERIFY(parte<platform::RecordList>("listProjetos")->count() >= 2);
        foto("projects");
        auto *todos = parte<controls::CheckBox>("chkMostrarTodos");
        QVERIFY(todos->isVisible());
        QTest::mouseClick(todos, Qt::LeftButton);
        QVERIFY(respondido());
        auto *projetos = parte<platform::RecordList>("listProjetos");
        QCOMPARE(projetos->count(), 7);
        foto("all-projects");

        // One project, with its people; it can be changed, so the pickers are open.
        QVERIFY(tarefasteste::toca(projetos, linhaDe(projetos, "codprojeto", Value("401"))));
        QTRY_COMPARE(topo(), QString("TarefasProjetoForm"));
        QVERIFY(respondido());
        auto *form = qobject_cast<korvana::tarefas::TarefasProjetoForm *>(app().activeView());
        QCOMPARE(form->title(), QString("Infraestrutura 2027"));
        QCOMPARE(form->colaboradores().size(), 3);
        QCOMPARE(form->responsaveis()[0]["apelido"], Value("Bruno Lima"));
        QVERIFY(parte<QWidget>("colaboradorGroup")->isVisible());
        foto("project");
        volta();
        QCOMPARE(topo(), QString("TarefasProjeto"));
    }
};

QTEST_MAIN(TestTarefasDemo)
#include "tst_tarefasdemo.moc"
