#include "korvana/tarefas/TarefasProjetoForm.h"

#include "comum/AMF.h"
#include "comum/ArrayUtil.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/DateInput.h"
#include "controls/ListSpark.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "korvana/tarefas/AcessoTarefas.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ItemRenderer.h"
#include "platform/shell/RecordListModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace korvana::tarefas {

using platform::Value;

namespace {

constexpr int AlturaPessoa = 40;
constexpr int PessoasVisiveis = 5;

// A person as the lists show them: the nickname and, in brackets, the department group, when the profile names it.
QString rotuloPessoa(const Value &pessoa)
{
    const QString grupo
        = comum::ArrayUtil::searchArray(comum::Utils::userLogged()[u"grupos"], QStringLiteral("codgrupo"),
                                        QStringLiteral("nomegrupo"), pessoa[u"codgrupo"])
              .toText();
    const QString apelido = pessoa[u"apelido"].toText();
    return grupo.isEmpty() ? apelido : apelido + QStringLiteral(" (") + grupo + u')';
}

class PessoaDetalhes : public platform::ItemRenderer
{
public:
    PessoaDetalhes() { setRowHeight(AlturaPessoa); }

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                     const QStyleOptionViewItem &) const override
    {
        painter->setFont(platform::Fonts::font(14));
        painter->setPen(tela::Tinta);
        drawLine(painter, rect.adjusted(10, 0, -10, 0), rotuloPessoa(record));
    }
};

void ordenaPorApelido(Value &lista)
{
    std::vector<Value> itens = lista.items();
    // Plain character-code order, capitals before small letters.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const Value &a, const Value &b) { return a[u"apelido"].toText() < b[u"apelido"].toText(); });
    lista.clear();
    for (Value &item : itens)
        lista.append(std::move(item));
}

controls::TextInput *campoTexto(const char *nome, QWidget *pai)
{
    auto *campo = new controls::TextInput(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    return campo;
}

controls::ListSpark *listaPessoas(const char *nome, QWidget *pai)
{
    auto *lista = new controls::ListSpark(pai);
    lista->setObjectName(QString::fromLatin1(nome));
    lista->setItemRenderer(new PessoaDetalhes);
    lista->setFixedHeight(AlturaPessoa + 2);
    return lista;
}

} // namespace

TarefasProjetoForm::TarefasProjetoForm(QWidget *parent)
    : View(parent)
    , bi(tela::indicador(this))
    , vExterno(new QWidget)
{
    states()->addStates({nenhum, mostrar});
    setTitle(QStringLiteral("Projeto"));
    tela::fundoBranco(this);
    vExterno->setObjectName(QStringLiteral("vExterno"));
    tela::fundoBranco(vExterno);
    auto *rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(vExterno);

    edtNomeProjeto = campoTexto("edtNomeProjeto", vExterno);
    edtAlertaDias = campoTexto("edtAlertaDias", vExterno);
    edtAlertaHoras = campoTexto("edtAlertaHoras", vExterno);
    edtAlertaMinutos = campoTexto("edtAlertaMinutos", vExterno);
    for (controls::TextInput *numero : {edtAlertaDias, edtAlertaHoras, edtAlertaMinutos}) {
        numero->setRestrict(QStringLiteral("0-9"));
        numero->setFixedWidth(56);
    }
    edtDescricao = new controls::TextArea(vExterno);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setFixedHeight(80);
    cbxStatus = campoTexto("cbxStatus", vExterno);
    cbxStatus->setEditable(false);
    dtInicio = new controls::DateInput(vExterno);
    dtInicio->setObjectName(QStringLiteral("dtInicio"));
    dtFinal = new controls::DateInput(vExterno);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    ltColaboradores = listaPessoas("ltColaboradores", vExterno);
    ltResponsaveis = listaPessoas("ltResponsaveis", vExterno);
    colaboradorGroup = picker(QStringLiteral("colaboradorGroup"), QStringLiteral("Adicionar colaboradores"),
                              sColaborador, btnColaboradorOk, btnColaboradorCancela);
    responsavelGroup = picker(QStringLiteral("responsavelGroup"), QStringLiteral("Adicionar responsáveis"),
                              sResponsavel, btnResponsavelOk, btnResponsavelCancela);

    auto *alerta = new QHBoxLayout;
    alerta->setSpacing(6);
    const auto unidade = [&](controls::TextInput *campo, const QString &nome) {
        alerta->addWidget(campo);
        alerta->addWidget(tela::legenda(nome, vExterno));
    };
    unidade(edtAlertaDias, QStringLiteral("dias"));
    unidade(edtAlertaHoras, QStringLiteral("horas"));
    unidade(edtAlertaMinutos, QStringLiteral("minutos"));
    alerta->addStretch(1);
    auto *periodo = new QGridLayout;
    periodo->setHorizontalSpacing(12);
    periodo->addWidget(tela::legenda(QStringLiteral("Início"), vExterno), 0, 0);
    periodo->addWidget(tela::legenda(QStringLiteral("Término"), vExterno), 0, 1);
    periodo->addWidget(dtInicio, 1, 0);
    periodo->addWidget(dtFinal, 1, 1);

    auto *conteudo = new QVBoxLayout(vExterno);
    conteudo->setContentsMargins(16, 12, 16, 12);
    conteudo->setSpacing(6);
    conteudo->addWidget(tela::legenda(QStringLiteral("Nome do projeto"), vExterno));
    conteudo->addWidget(edtNomeProjeto);
    conteudo->addWidget(tela::legenda(QStringLiteral("Alertar com antecedência de"), vExterno));
    conteudo->addLayout(alerta);
    conteudo->addWidget(tela::legenda(QStringLiteral("Descrição"), vExterno));
    conteudo->addWidget(edtDescricao);
    conteudo->addWidget(tela::legenda(QStringLiteral("Status"), vExterno));
    conteudo->addWidget(cbxStatus);
    conteudo->addLayout(periodo);
    conteudo->addWidget(tela::legenda(QStringLiteral("Colaboradores"), vExterno));
    conteudo->addWidget(ltColaboradores);
    conteudo->addWidget(colaboradorGroup);
    conteudo->addWidget(tela::legenda(QStringLiteral("Responsáveis pelo projeto"), vExterno));
    conteudo->addWidget(ltResponsaveis);
    conteudo->addWidget(responsavelGroup);
    conteudo->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(rolagem, 1);

    connect(btnColaboradorOk, &controls::Button::clicked, this, &TarefasProjetoForm::lisAddColaborador);
    connect(btnResponsavelOk, &controls::Button::clicked, this, &TarefasProjetoForm::lisAddResponsavel);
    connect(btnColaboradorCancela, &controls::Button::clicked, this, [this] { fechaPicker(colaboradorGroup); });
    connect(btnResponsavelCancela, &controls::Button::clicked, this, [this] { fechaPicker(responsavelGroup); });
    // Enter moves on through the alert fields to the description.
    connect(edtAlertaDias, &controls::TextInput::enter, this, [this] { edtAlertaHoras->setFocus(); });
    connect(edtAlertaHoras, &controls::TextInput::enter, this, [this] { edtAlertaMinutos->setFocus(); });
    connect(edtAlertaMinutos, &controls::TextInput::enter, this, [this] { edtDescricao->setFocus(); });
}

QWidget *TarefasProjetoForm::picker(const QString &nome, const QString &titulo, controls::ListSpark *&lista,
                                    controls::Button *&ok, controls::Button *&cancela)
{
    auto *grupo = new QWidget(vExterno);
    grupo->setObjectName(nome);
    lista = listaPessoas(nome == QLatin1StringView("colaboradorGroup") ? "sColaborador" : "sResponsavel", grupo);
    lista->setSelectionMode(QAbstractItemView::MultiSelection);
    lista->setFixedHeight(PessoasVisiveis * AlturaPessoa + 2);
    ok = tela::botao(comum::language::lg(8245), "btnOk", "TDrsButton", grupo);
    cancela = tela::botao(comum::language::lg(205), "btnCancela", "TDrsButtonVermelho", grupo);
    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto *layout = new QVBoxLayout(grupo);
    layout->setContentsMargins(0, 4, 0, 8);
    layout->addWidget(tela::rotulo(titulo, grupo, 13, true));
    layout->addWidget(lista);
    layout->addLayout(botoes);
    return grupo;
}

Value TarefasProjetoForm::listaStatus()
{
    const auto status = [](int chave, const char *letra) {
        return Value::record(
            {{QStringLiteral("label"), comum::language::lg(chave)}, {QStringLiteral("data"), Value(letra)}});
    };
    return Value::list({status(1312, "A"), status(1313, "X"), status(1314, "C"), status(1315, "P")});
}

Value TarefasProjetoForm::participantes(const Value &lista)
{
    const Value colaboradores = comum::Utils::userLogged()[u"colaboradores"];
    Value pessoas = Value::list();
    for (const Value &item : lista.items()) {
        if (!item.isRecord())
            continue;
        Value pessoa = item;
        for (const char *campo : {"apelido", "codgrupo"}) {
            const QString nome = QString::fromLatin1(campo);
            pessoa.set(
                nome,
                comum::ArrayUtil::searchArray(colaboradores, QStringLiteral("codusuario"), nome, item[u"codusuario"])
                    .toText());
        }
        pessoas.append(pessoa);
    }
    ordenaPorApelido(pessoas);
    return pessoas;
}

void TarefasProjetoForm::adiciona(Value &lista, const Value &escolhidos)
{
    for (const Value &pessoa : escolhidos.items()) {
        if (comum::ArrayUtil::searchIndexArray(lista, QStringLiteral("codusuario"), pessoa[u"codusuario"]) >= 0)
            continue;
        lista.append(Value::record({{QStringLiteral("codusuario"), pessoa[u"codusuario"]},
                                    {QStringLiteral("apelido"), pessoa[u"apelido"]},
                                    {QStringLiteral("codgrupo"), pessoa[u"codgrupo"]}}));
    }
    ordenaPorApelido(lista);
}

void TarefasProjetoForm::creationComplete()
{
    const bool soLeitura = data()[u"tipo"].toText() == mostrar;
    setCurrentState(soLeitura ? mostrar : nenhum);
    const QString nome = data()[u"nomeprojeto"].toText();
    if (!nome.isEmpty())
        setTitle(nome);
    // The pickers are there to be used while the form can be changed.
    colaboradorGroup->setVisible(!soLeitura);
    responsavelGroup->setVisible(!soLeitura);
    pblMostraComponente();
}

void TarefasProjetoForm::pblMostraComponente()
{
    m_status = listaStatus()[0];
    cbxStatus->setText(m_status[u"label"].toText());
    const Value fonte = comum::Utils::userLogged()[u"colaboradores"];
    sColaborador->setList(fonte.isList() ? fonte : Value::list());
    sResponsavel->setList(fonte.isList() ? fonte : Value::list());

    const Value codprojeto = data()[u"codprojeto"];
    if (codprojeto.truthy() && !codprojeto.looseEquals(Value(0)))
        comum::AMF::send(
            this, QStringLiteral("projetos"), QStringLiteral("getProjeto"),
            [this](const Value &resposta) { lisGetProjeto(resposta); },
            Value::record({{QStringLiteral("codprojeto"), codprojeto}}));
    // The form can be used while the project loads, under the gateway's own busy indicator.
    bi->hide();
    vExterno->setEnabled(true);
}

void TarefasProjetoForm::lisGetProjeto(const Value &data)
{
    if (!data.isRecord() || AcessoTarefas::vazio(data))
        return;
    edtNomeProjeto->setText(data[u"nomeprojeto"].toText());
    edtAlertaDias->setText(data[u"alertadias"].toText());
    edtAlertaHoras->setText(data[u"alertahoras"].toText());
    edtAlertaMinutos->setText(data[u"alertaminutos"].toText());
    edtDescricao->setText(data[u"descricao"].toText());

    const Value status
        = comum::ArrayUtil::searchArray(listaStatus(), QStringLiteral("data"), QString(), data[u"status"]);
    cbxStatus->setText(status[u"label"].toText());
    m_status = Value::record(
        {{QStringLiteral("label"), status[u"label"].toText()}, {QStringLiteral("data"), data[u"status"]}});

    dtInicio->setValue(data[u"inicio"].toInt());
    dtFinal->setValue(data[u"final"].toInt());
    if (!AcessoTarefas::vazio(data[u"colaboradores"])) {
        m_colaboradores = participantes(data[u"colaboradores"]);
        mostraPessoas(ltColaboradores, m_colaboradores);
    }
    if (!AcessoTarefas::vazio(data[u"responsaveis"])) {
        m_responsaveis = participantes(data[u"responsaveis"]);
        mostraPessoas(ltResponsaveis, m_responsaveis);
    }
    if (currentState() == mostrar) {
        for (controls::TextInput *campo : {edtNomeProjeto, edtAlertaDias, edtAlertaHoras, edtAlertaMinutos})
            campo->setEditable(false);
        dtInicio->setEditable(false);
        dtFinal->setEditable(false);
        edtDescricao->setEditable(false);
    }
}

void TarefasProjetoForm::mostraPessoas(controls::ListSpark *lista, const Value &pessoas)
{
    lista->setList(pessoas);
    lista->setFixedHeight(int(std::clamp<qsizetype>(pessoas.size(), 1, PessoasVisiveis)) * AlturaPessoa + 2);
}

void TarefasProjetoForm::fechaPicker(QWidget *grupo)
{
    grupo->hide();
    vExterno->setEnabled(true);
}

namespace {

// The picked entries of a picker, in the picker's order.
Value escolhidos(const controls::ListSpark *picker)
{
    QModelIndexList linhas = picker->selectionModel()->selectedRows();
    std::sort(linhas.begin(), linhas.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    Value lista = Value::list();
    for (const QModelIndex &linha : linhas)
        lista.append(platform::RecordListModel::record(linha));
    return lista;
}

} // namespace

void TarefasProjetoForm::lisAddColaborador()
{
    adiciona(m_colaboradores, escolhidos(sColaborador));
    mostraPessoas(ltColaboradores, m_colaboradores);
    fechaPicker(colaboradorGroup);
}

void TarefasProjetoForm::lisAddResponsavel()
{
    adiciona(m_responsaveis, escolhidos(sResponsavel));
    mostraPessoas(ltResponsaveis, m_responsaveis);
    fechaPicker(responsavelGroup);
}

} // namespace korvana::tarefas
