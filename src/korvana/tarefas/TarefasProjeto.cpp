#include "korvana/tarefas/TarefasProjeto.h"

#include "comum/AMF.h"
#include "comum/ArrayUtil.h"
#include "comum/Utils.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/AcessoTarefas.h"
#include "korvana/tarefas/ProjetosDetalhes.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace korvana::tarefas {

using platform::Value;

namespace {

struct Status
{
    const char *estado;
    const char *letra;
};

constexpr Status Estados[] = {{"ativos", "A"}, {"pausados", "P"}, {"concluidos", "C"}, {"cancelados", "X"}};

} // namespace

TarefasProjeto::TarefasProjeto(QWidget *parent)
    : View(parent)
    , vExterno(new QWidget(this))
    , bi(tela::indicador(this))
    , hMostrarTodos(new QWidget(vExterno))
    , chkMostrarTodos(new controls::CheckBox(hMostrarTodos))
    , noScraps(tela::aviso(QStringLiteral("Nenhum projeto encontrado."), vExterno))
    , listProjetos(tela::lista("listProjetos", new ProjetosDetalhes, vExterno))
{
    setTitle(QStringLiteral("Projetos"));
    tela::fundoBranco(this);
    vExterno->setObjectName(QStringLiteral("vExterno"));
    hMostrarTodos->setObjectName(QStringLiteral("hMostrarTodos"));
    chkMostrarTodos->setObjectName(QStringLiteral("chkMostrarTodos"));
    chkMostrarTodos->setLabel(QStringLiteral("Mostrar todos os projetos"));
    chkMostrarTodos->setFont(platform::Fonts::font(14));
    QPalette cores = chkMostrarTodos->palette();
    cores.setColor(QPalette::WindowText, tela::Tinta);
    chkMostrarTodos->setPalette(cores);
    noScraps->setObjectName(QStringLiteral("noScraps"));

    const auto botao = [this](const char *nome, const char *look, const QString &legenda, const char *estado) {
        auto *b = new controls::Button(legenda, vExterno);
        b->setObjectName(QString::fromLatin1(nome));
        b->setStyle(QStringLiteral("skinClass"), QString::fromLatin1(look));
        b->setToolTip(legenda);
        b->setHeight(44);
        const QString palavra = QString::fromLatin1(estado);
        connect(b, &controls::Button::clicked, this, [this, palavra] { pblCarregar(palavra); });
        return b;
    };
    btnAtivos = botao("btnAtivos", "TDrsButtonAtivos", QStringLiteral("Ativos"), "ativos");
    btnPausados = botao("btnPausados", "TDrsButtonPausados", QStringLiteral("Pausados"), "pausados");
    btnConcluidos = botao("btnConcluidos", "TDrsButtonConcluidos", QStringLiteral("Concluídos"), "concluidos");
    btnCancelados = botao("btnCancelados", "TDrsButtonCancelados", QStringLiteral("Cancelados"), "cancelados");
    // A click, once the box has changed, asks for every status.
    connect(chkMostrarTodos, &controls::CheckBox::change, this, [this] { pblCarregar(QString()); });

    // Two by two, so that each caption fits a phone's width.
    auto *botoes = new QGridLayout;
    botoes->setContentsMargins(12, 8, 12, 4);
    botoes->setSpacing(6);
    botoes->addWidget(btnAtivos, 0, 0);
    botoes->addWidget(btnPausados, 0, 1);
    botoes->addWidget(btnConcluidos, 1, 0);
    botoes->addWidget(btnCancelados, 1, 1);
    auto *linhaTodos = new QHBoxLayout(hMostrarTodos);
    linhaTodos->setContentsMargins(12, 4, 12, 4);
    linhaTodos->addWidget(chkMostrarTodos);
    auto *interno = new QVBoxLayout(vExterno);
    interno->setContentsMargins(0, 0, 0, 0);
    interno->setSpacing(0);
    interno->addLayout(botoes);
    interno->addWidget(hMostrarTodos);
    interno->addWidget(noScraps);
    interno->addWidget(listProjetos, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(vExterno, 1);

    connect(listProjetos, &platform::RecordList::itemClicked, this,
            [this](const Value &projeto) { listProjetos_clickHandler(projeto); });
}

Value TarefasProjeto::statusDe(const QString &estado)
{
    for (const Status &s : Estados) {
        if (estado == QLatin1StringView(s.estado))
            return Value(s.letra);
    }
    return Value::null();
}

void TarefasProjeto::creationComplete()
{
    pblCarregar(QStringLiteral("ativos"));
}

void TarefasProjeto::pblCarregar(const QString &estado)
{
    setCurrentState(data()[u"currentState"].toText());
    hMostrarTodos->setVisible(AcessoTarefas::podeVerTodosProjetos());
    noScraps->hide();
    bi->show();
    vExterno->setEnabled(false);
    const KorvanaMobile *app = KorvanaMobile::instance();
    listProjetos->setList(app ? app->aArrayVazio : Value::list());

    comum::AMF::send(
        this, QStringLiteral("projetos"), QStringLiteral("getProjetos"),
        [this](const Value &resposta) { lisGetProjetos(resposta); },
        Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()},
                       {QStringLiteral("status"), statusDe(estado)},
                       {QStringLiteral("camposgrid"), QStringLiteral("*")},
                       {QStringLiteral("todosprojetos"), chkMostrarTodos->selected()}}));
}

void TarefasProjeto::lisGetProjetos(const Value &data)
{
    if (AcessoTarefas::vazio(data))
        noScraps->show();
    else
        listProjetos->setList(comum::ArrayUtil::toArray(data));
    bi->hide();
    vExterno->setEnabled(true);
}

void TarefasProjeto::listProjetos_clickHandler(const Value &projeto)
{
    platform::ViewNavigator *nav = navigator();
    if (!projeto.isRecord() || !nav)
        return;
    // From the task menu the form gets the list's own data object, with the project written into it.
    Value entrada = data();
    if (!entrada.isRecord() || !entrada.has(u"tipo"))
        entrada = Value::record({{QStringLiteral("tipo"), Value("mostrar")}, {QStringLiteral("iTipoFiltro"), 1}});
    entrada.set(QStringLiteral("nomeprojeto"), projeto[u"nomeprojeto"]);
    entrada.set(QStringLiteral("codprojeto"), projeto[u"codprojeto"]);
    entrada.set(QStringLiteral("fromHistorico"), false);
    static_cast<void>(nav->pushView(QStringLiteral("TarefasProjetoForm"), entrada));
}

} // namespace korvana::tarefas
