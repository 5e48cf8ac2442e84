#include "korvana/tarefas/TarefaView.h"

#include "comum/AMF.h"
#include "comum/DataHora.h"
#include "comum/MessageDlg.h"
#include "comum/StringUtil.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/ListSpark.h"
#include "controls/TextArea.h"
#include "korvana/tarefas/AcessoTarefas.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/Opacity.h"
#include "platform/shell/ViewNavigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvana::tarefas {

using comum::AMF;
using comum::language;
using platform::Value;

namespace {

// Fields of an update's reply that replace the task's.
constexpr const char *CamposAtualizados[]
    = {"assunto", "descricao",  "dtleitura",  "dtagendamento", "dtexecucao",  "dtcancelamento",
       "obs",     "prioridade", "codempresa", "codprojeto",    "nomeprojeto", "para"};

constexpr int AlturaConfirmacao = 120;

// A date is set when it is not 0 (the number, "0" and "" all count as 0).
bool definida(const Value &data)
{
    return data.toInt() != 0;
}

// `podeEditar` and `podeAcessar` are false when they are false, 0, "0" or empty; a missing value is not false.
bool falso(const Value &flag)
{
    return !flag.isNullish() && flag.looseEquals(Value(0));
}

Value acao(int chave, const QString &codigo)
{
    return Value::record({{QStringLiteral("label"), language::lg(chave)}, {QStringLiteral("data"), codigo}});
}

Value pedido(const Value &codtarefa, const char *marca, const char *outra)
{
    return Value::record({{QStringLiteral("codtarefa"), codtarefa},
                          {QString::fromLatin1(marca), true},
                          {QString::fromLatin1(outra), true}});
}

QLabel *valor(QWidget *pai, const char *nome, bool negrito = false)
{
    QLabel *label = tela::rotulo(QString(), pai, negrito ? 16 : 14, negrito);
    label->setObjectName(QString::fromLatin1(nome));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TarefaView::TarefaView(QWidget *parent)
    : View(parent)
    , bi(tela::indicador(this))
    , sExterno(new QScrollArea(this))
    , vExterno(new QWidget)
{
    setTitle(QStringLiteral("Tarefa"));
    tela::fundoBranco(this);
    vExterno->setObjectName(QStringLiteral("vExterno"));
    sExterno->setObjectName(QStringLiteral("sExterno"));
    sExterno->setWidgetResizable(true);
    sExterno->setFrameShape(QFrame::NoFrame);
    sExterno->setWidget(vExterno);
    tela::fundoBranco(vExterno);

    lblVazio = tela::aviso(QStringLiteral("Tarefa não encontrada."), this);
    lblVazio->setObjectName(QStringLiteral("lblVazio"));

    edtAssunto = valor(vExterno, "edtAssunto", true);
    edtDescricao = valor(vExterno, "edtDescricao");
    lblFrom = valor(vExterno, "lblFrom");
    lblPara = valor(vExterno, "lblPara");
    edtPrioridade = valor(vExterno, "edtPrioridade");
    edtProjeto = valor(vExterno, "edtProjeto");
    edtCliente = valor(vExterno, "edtCliente");
    dtCriada = valor(vExterno, "dtCriada");
    dtAgendada = valor(vExterno, "dtAgendada");
    dtProximoAlerta = valor(vExterno, "dtProximoAlerta");
    dtLida = valor(vExterno, "dtLida");
    dtDespertador = valor(vExterno, "dtDespertador");
    dtDespertador->setText(QStringLiteral(" - "));
    lblDataTermino = tela::legenda(QStringLiteral("Término:"), vExterno);
    lblDataTermino->setObjectName(QStringLiteral("lblDataTermino"));
    dtTermino = valor(vExterno, "dtTermino");
    dtTermino->setText(QStringLiteral(" - "));
    lblAcao = valor(vExterno, "lblAcao");
    edtObs = new controls::TextArea(vExterno);
    edtObs->setObjectName(QStringLiteral("edtObs"));
    // Nothing saves what would be typed here.
    edtObs->setEditable(false);
    edtObs->setFixedHeight(72);

    auto *grade = new QGridLayout;
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(8);
    grade->setColumnStretch(1, 1);
    int linha = 0;
    const auto campo = [&](const QString &titulo, QWidget *conteudo) {
        grade->addWidget(tela::legenda(titulo, vExterno), linha, 0, Qt::AlignLeft | Qt::AlignTop);
        grade->addWidget(conteudo, linha++, 1);
    };
    campo(QStringLiteral("De:"), lblFrom);
    campo(QStringLiteral("Para:"), lblPara);
    campo(QStringLiteral("Prioridade:"), edtPrioridade);
    campo(QStringLiteral("Projeto:"), edtProjeto);
    campo(QStringLiteral("Cliente:"), edtCliente);
    campo(QStringLiteral("Criada:"), dtCriada);
    campo(QStringLiteral("Agendada:"), dtAgendada);
    campo(QStringLiteral("Despertador:"), dtDespertador);
    campo(QStringLiteral("Próximo alerta:"), dtProximoAlerta);
    campo(QStringLiteral("Lida:"), dtLida);
    grade->addWidget(lblDataTermino, linha, 0, Qt::AlignLeft | Qt::AlignTop);
    grade->addWidget(dtTermino, linha++, 1);
    campo(QStringLiteral("Ação:"), lblAcao);

    auto *conteudo = new QVBoxLayout(vExterno);
    conteudo->setContentsMargins(16, 12, 16, 12);
    conteudo->setSpacing(8);
    conteudo->addWidget(edtAssunto);
    conteudo->addWidget(edtDescricao);
    conteudo->addSpacing(4);
    conteudo->addLayout(grade);
    conteudo->addWidget(tela::legenda(QStringLiteral("Observações:"), vExterno));
    conteudo->addWidget(edtObs);
    conteudo->addStretch(1);

    btnAcoes = tela::botao(QStringLiteral("Ações"), "btnAcoes", "TDrsButton", this);
    btnAcoes->setEnabled(false);

    // The action panel, in its holder group.
    group = new QWidget(this);
    group->setObjectName(QStringLiteral("group"));
    vgroup = new QWidget(group);
    vgroup->setObjectName(QStringLiteral("vgroup"));
    sList = new controls::ListSpark(vgroup);
    sList->setObjectName(QStringLiteral("sList"));
    sList->setLabelField(QStringLiteral("label"));
    sList->setFixedHeight(3 * 48 + 2);
    btnFecharAcoes = tela::botao(QStringLiteral("Fechar"), "btnFecharAcoes", "TDrsButtonVermelho", vgroup);
    auto *painel = new QVBoxLayout(vgroup);
    painel->setContentsMargins(12, 8, 12, 8);
    painel->addWidget(tela::rotulo(QStringLiteral("Ações"), vgroup, 15, true));
    painel->addWidget(sList);
    painel->addWidget(btnFecharAcoes);
    auto *holder = new QVBoxLayout(group);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(vgroup);
    group->hide();

    vgroupCancelada
        = confirmacao(QStringLiteral("vgroupCancelada"), QStringLiteral("Deseja marcar esta tarefa como cancelada?"),
                      btnCancelaSim, btnCancelaNao);
    vgroupExecutada
        = confirmacao(QStringLiteral("vgroupExecutada"), QStringLiteral("Deseja marcar esta tarefa como executada?"),
                      btnExecutaSim, btnExecutaNao);

    auto *rodape = new QHBoxLayout;
    rodape->setContentsMargins(12, 8, 12, 12);
    rodape->addWidget(btnAcoes);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(lblVazio);
    layout->addWidget(sExterno, 1);
    layout->addWidget(group);
    layout->addWidget(vgroupCancelada);
    layout->addWidget(vgroupExecutada);
    layout->addLayout(rodape);

    connect(btnAcoes, &controls::Button::clicked, this, &TarefaView::abreAcoes);
    connect(btnFecharAcoes, &controls::Button::clicked, this, &TarefaView::fechaAcoes);
    connect(sList, &platform::RecordList::itemClicked, this, [this](const Value &escolhida) { locSLAcao(escolhida); });
    connect(btnCancelaSim, &controls::Button::clicked, this, [this] {
        const Value cancelamento = pedido(m_tarefa[u"codtarefa"], "dtcancelamento", "dtleitura");
        fechaConfirmacoes();
        fechaAcoes();
        ocupado(false);
        locAtualizarTarefa(cancelamento);
    });
    connect(btnExecutaSim, &controls::Button::clicked, this, [this] {
        fechaConfirmacoes();
        locAtualizarTarefa(pedido(m_tarefa[u"codtarefa"], "dtexecucao", "dtleitura"));
    });
    for (controls::Button *nao : {btnCancelaNao, btnExecutaNao}) {
        connect(nao, &controls::Button::clicked, this, [this] {
            fechaConfirmacoes();
            fechaAcoes();
            ocupado(false);
        });
    }
}

QWidget *TarefaView::confirmacao(const QString &nome, const QString &pergunta, controls::Button *&sim,
                                 controls::Button *&nao)
{
    auto *painel = new QWidget(this);
    painel->setObjectName(nome);
    painel->setFixedHeight(AlturaConfirmacao);
    QLabel *texto = tela::rotulo(pergunta, painel, 15);
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    sim = tela::botao(comum::language::lg(203), "btnSim", "TDrsButton", painel);
    nao = tela::botao(comum::language::lg(204), "btnNao", "TDrsButtonVermelho", painel);
    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(1);
    botoes->addWidget(sim);
    botoes->addWidget(nao);
    auto *layout = new QVBoxLayout(painel);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(texto, 1);
    layout->addLayout(botoes);
    painel->hide();
    return painel;
}

Value TarefaView::acoes(const Value &tarefa)
{
    const bool remetente = AcessoTarefas::ehUsuario(tarefa[u"de"]);
    const bool destinatario = AcessoTarefas::ehUsuario(tarefa[u"para"]);
    bool lida = destinatario;
    bool cancela = remetente || destinatario;
    bool executa = remetente || destinatario;

    const qint64 tipo = tarefa[u"agendatipo"].toInt();
    if (tipo == 2 || tipo == 3)
        executa = false;
    if (definida(tarefa[u"dtexecucao"]) || definida(tarefa[u"dtcancelamento"]))
        lida = cancela = executa = false;
    if (definida(tarefa[u"dtleitura"]))
        lida = false;
    if (tarefa[u"para"].looseEquals(Value("0"))) {
        lida = false;
        executa = false;
    }

    Value lista = Value::list();
    if (lida)
        lista.append(acao(5698, LC));
    if (cancela)
        lista.append(acao(5699, MX));
    if (executa)
        lista.append(acao(5700, ME));
    return lista;
}

QString TarefaView::despertador(const Value &tarefa)
{
    const qint64 tipo = tarefa[u"agendatipo"].toInt();
    if (tipo <= 0)
        return {};
    QString prefixo;
    switch (tipo) {
    case 1:
        prefixo = language::lg(5648) + QStringLiteral(", ");
        break;
    case 2:
        prefixo = language::lg(146) + tarefa[u"agendaacada"].toText() + language::lg(147);
        break;
    case 3: {
        for (const QString &codigo : tarefa[u"agendasemana"].toText().split(u';')) {
            bool ok = false;
            const int dia = codigo.trimmed().toInt(&ok);
            // A code outside the week has no name.
            if (ok && dia >= 1 && dia <= 7)
                prefixo += language::lg(147 + dia) + u',';
        }
        prefixo += u' ';
        break;
    }
    case 4:
        prefixo = language::lg(1612) + QStringLiteral(", ") + language::lg(9550) + u' '
            + comum::DataHora::formatarData(tarefa[u"dtagendamento"], 9) + QStringLiteral(", ");
        break;
    }
    return prefixo + QStringLiteral("as ") + comum::StringUtil::charLeft(tarefa[u"agendahora"].toText(), 2) + u':'
        + comum::StringUtil::charLeft(tarefa[u"agendaminuto"].toText(), 2);
}

bool TarefaView::aplicaAcesso(Value &tarefa)
{
    switch (AcessoTarefas::tipoAcesso()) {
    case 0:
    case 3:
        tarefa.set(QStringLiteral("podeEditar"), false);
        break;
    case 1:
        tarefa.set(QStringLiteral("podeEditar"), true);
        break;
    case 2:
        tarefa.set(QStringLiteral("podeEditar"),
                   AcessoTarefas::ehUsuario(tarefa[u"para"]) || AcessoTarefas::ehUsuario(tarefa[u"de"]));
        break;
    case 4:
        return !falso(tarefa[u"podeAcessar"]);
    }
    return true;
}

void TarefaView::creationComplete()
{
    // Whoever pushed the view, a user without the right to tasks sees none.
    int recusa = 0;
    if (AcessoTarefas::moduloNegado())
        recusa = 10017;
    else if (AcessoTarefas::tipoAcesso() == 0)
        recusa = 1404;
    if (recusa) {
        platform::ViewNavigator *nav = navigator();
        if (nav)
            nav->popView();
        comum::MessageDlg::atencao(language::lg(recusa));
        return;
    }

    ocupado(true);
    AMF::send(
        this, QStringLiteral("tf_tarefa"), QStringLiteral("getTarefa"),
        [this](const Value &resposta) { lisGetTarefa(resposta); },
        Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()},
                       {QStringLiteral("codtarefa"), data()},
                       {QStringLiteral("checarpermissao"), AcessoTarefas::tipoAcesso() == 4 ? 1 : 0}}));
}

void TarefaView::lisGetTarefa(const Value &data)
{
    if (!data.isRecord() || AcessoTarefas::vazio(data)) {
        bi->hide();
        sExterno->hide();
        lblVazio->show();
        return;
    }
    m_tarefa = data;
    if (!aplicaAcesso(m_tarefa)) {
        if (platform::ViewNavigator *nav = navigator())
            nav->popView();
        return;
    }
    pblCarregaDetalhes();
}

void TarefaView::ocupado(bool sim)
{
    bi->setVisible(sim);
    vExterno->setEnabled(!sim);
    sExterno->setEnabled(!sim);
}

void TarefaView::pblCarregaDetalhes()
{
    ocupado(true);
    const Value &t = m_tarefa;
    dtCriada->setText(comum::DataHora::formatarData(t[u"dtcriacao"], 1));
    dtAgendada->setText(comum::DataHora::formatarData(t[u"dtagendamento"], 2));
    dtProximoAlerta->setText(comum::DataHora::formatarData(t[u"proximoalerta"], 1));
    dtLida->setText(comum::DataHora::formatarData(t[u"dtleitura"], 1));
    lblFrom->setText(AcessoTarefas::apelido(t[u"de"]));
    lblPara->setText(AcessoTarefas::apelido(t[u"para"]));
    edtAssunto->setText(t[u"assunto"].toText());
    edtDescricao->setText(t[u"descricao"].toText());
    edtObs->setText(t[u"obs"].toText());
    edtProjeto->setText(t[u"nomeprojeto"].toText());
    edtCliente->setText(t[u"nomeempresa"].toText());
    const qint64 prioridade = t[u"prioridade"].toInt();
    if (prioridade >= 1 && prioridade <= 3)
        edtPrioridade->setText(language::lg(1326 + int(prioridade)));

    if (const QString linha = despertador(t); !linha.isEmpty())
        dtDespertador->setText(linha);
    if (definida(t[u"dtcancelamento"])) {
        lblDataTermino->setText(language::lg(5694));
        dtTermino->setText(comum::DataHora::formatarData(t[u"dtcancelamento"], 1));
    } else if (definida(t[u"dtexecucao"])) {
        lblDataTermino->setText(language::lg(5687) + u':');
        dtTermino->setText(comum::DataHora::formatarData(t[u"dtexecucao"], 1));
    }
    m_acoes = acoes(t);
    btnAcoes->setEnabled(m_acoes.size() > 0);
    setTitle(QStringLiteral("Tarefa ") + t[u"codtarefa"].toText());
    ocupado(false);
}

void TarefaView::abreAcoes()
{
    vExterno->setEnabled(true);
    platform::setOpacity(vExterno, 0.1);
    sList->setDataProviderArray(m_acoes);
    sList->clearSelection();
    btnAcoes->hide();
    group->show();
    vgroup->show();
}

void TarefaView::fechaAcoes()
{
    group->hide();
    btnAcoes->setVisible(vgroupCancelada->isHidden() && vgroupExecutada->isHidden());
    platform::setOpacity(vExterno, 1);
}

void TarefaView::abreConfirmacao(QWidget *painel)
{
    fechaAcoes();
    painel->show();
    btnAcoes->hide();
}

void TarefaView::fechaConfirmacoes()
{
    vgroupCancelada->hide();
    vgroupExecutada->hide();
    btnAcoes->setVisible(group->isHidden());
}

void TarefaView::locSLAcao(const Value &escolhida)
{
    if (!escolhida.isRecord())
        return;
    m_acao = escolhida;
    lblAcao->setText(escolhida[u"label"].toText());
    const QString codigo = escolhida[u"data"].toText();
    if (codigo == LC)
        locAtualizarTarefa(Value::record({{QStringLiteral("codtarefa"), m_tarefa[u"codtarefa"]},
                                          {QStringLiteral("dtleitura"), true},
                                          {QStringLiteral("solida"), true}}));
    else if (codigo == MX)
        abreConfirmacao(vgroupCancelada);
    else if (codigo == ME)
        abreConfirmacao(vgroupExecutada);
    vExterno->setEnabled(true);
    fechaAcoes();
}

void TarefaView::locAtualizarTarefa(const Value &pedidoAtualizacao)
{
    const qint64 tipo = AcessoTarefas::tipoAcesso();
    if (tipo == 3 || tipo == 0 || falso(m_tarefa[u"podeEditar"])) {
        comum::MessageDlg::atencao(language::lg(1655));
        ocupado(false);
        return;
    }
    AMF::send(
        this, QStringLiteral("tf_tarefa"), QStringLiteral("updateTarefa"),
        [this](const Value &resposta) { lisAtualizarTarefa(resposta); }, pedidoAtualizacao);
}

void TarefaView::lisAtualizarTarefa(const Value &data)
{
    if (!data.isRecord())
        return;
    for (const char *campo : CamposAtualizados) {
        if (data.has(QLatin1StringView(campo)))
            m_tarefa.set(QString::fromLatin1(campo), data[QLatin1StringView(campo)]);
    }
    // The screen shows the task as it now is, so an action done is not offered again.
    pblCarregaDetalhes();
}

} // namespace korvana::tarefas
