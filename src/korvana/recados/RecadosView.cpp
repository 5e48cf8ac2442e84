#include "korvana/recados/RecadosView.h"

#include "comum/AMF.h"
#include "comum/Browser.h"
#include "comum/DataHora.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "korvana/recados/Partes.h"
#include "korvana/recados/RecadosDetalhes.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ListPull.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableScrollBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace korvana::recados {

using comum::AMF;
using comum::PaginacaoLista;
using platform::Value;

namespace {

const QString Pasta = QStringLiteral("recados");

PaginacaoLista::Opcoes paginacao()
{
    PaginacaoLista::Opcoes opcoes;
    opcoes.maxlimit = RecadosView::LimiteCatalogo;
    opcoes.chave = QStringLiteral("codrecado");
    opcoes.membroLinhas = QStringLiteral("recados");
    return opcoes;
}

} // namespace

RecadosView::RecadosView(QWidget *parent)
    : View(parent)
    , m_paginas(paginacao())
    , bi(barraOcupado(this))
    , vExterno(new QWidget(this))
    , btnAtivos(botao(QStringLiteral("btnAtivos"), QStringLiteral("Ativos"), QStringLiteral("ButtonAtivos"), vExterno))
    , btnArquivados(botao(QStringLiteral("btnArquivados"), QStringLiteral("Arquivados"),
                          QStringLiteral("ButtonArquivados"), vExterno))
    , btnEnviarRecado(botao(QStringLiteral("btnEnviarRecado"), QStringLiteral("Novo"),
                            QStringLiteral("ButtonEnviarRecados"), vExterno))
    , lblNenhumRecado(rotulo(QStringLiteral("lblNenhumRecado"), 15, false, vExterno))
    , rptRecados(new platform::RecordList(vExterno))
    , m_detalhes(new RecadosDetalhes)
    , m_puxa(new platform::ListPull(rptRecados))
    , painelFromResposta(new QWidget(this))
    , fromapelido(rotulo(QStringLiteral("fromapelido"), 15, true, painelFromResposta))
    , fromdata(rotulo(QStringLiteral("fromdata"), 12, false, painelFromResposta))
    , fromrecado(new platform::RichLabel(painelFromResposta))
    , btnFecharFromResposta(botao(QStringLiteral("btnFecharFromResposta"), QStringLiteral("Fechar"),
                                  QStringLiteral("TDrsButton"), painelFromResposta))
{
    setTitle(comum::language::lg(6056));
    states()->addState(nenhum);
    states()->addState(fromresposta);
    states()->includeIn(painelFromResposta, {fromresposta});

    // The note a note answers, above the list until closed.
    painelFromResposta->setObjectName(QStringLiteral("painelFromResposta"));
    painelFromResposta->setAttribute(Qt::WA_StyledBackground);
    painelFromResposta->setStyleSheet(
        QStringLiteral("#painelFromResposta { background: #FDF2E9; border-bottom: 1px solid #E5E8E8; }"));
    fromdata->setStyleSheet(QStringLiteral("color: #7F8C8D;"));
    fromrecado->setObjectName(QStringLiteral("fromrecado"));
    fromrecado->setFont(platform::Fonts::font(14));
    btnFecharFromResposta->setHeight(32);
    auto *cabecalho = new QHBoxLayout;
    auto *quem = new QVBoxLayout;
    quem->setSpacing(2);
    quem->addWidget(fromapelido);
    quem->addWidget(fromdata);
    cabecalho->addLayout(quem, 1);
    cabecalho->addWidget(btnFecharFromResposta, 0, Qt::AlignTop);
    auto *painel = new QVBoxLayout(painelFromResposta);
    painel->setContentsMargins(12, 10, 12, 10);
    painel->addLayout(cabecalho);
    painel->addWidget(fromrecado);

    lblNenhumRecado->setText(QStringLiteral("Nenhum recado."));
    lblNenhumRecado->setAlignment(Qt::AlignCenter);
    lblNenhumRecado->setStyleSheet(QStringLiteral("color: #7F8C8D;"));
    mostraNenhumRecado(false);

    rptRecados->setObjectName(QStringLiteral("rptRecados"));
    rptRecados->setItemRenderer(m_detalhes);
    rptRecados->setVerticalScrollBar(new skins::SkinnableScrollBar(Qt::Vertical));
    // The rows of a long page are measured a batch at a time, so that the first ones show at once.
    rptRecados->setLayoutMode(QListView::Batched);
    rptRecados->setBatchSize(40);
    rptRecados->setAutoScroll(false);
    m_puxa->indicator()->setText(QStringLiteral("Solte para atualizar"));

    // The list opens on the active notes: that filter's button marks it, disabled.
    btnAtivos->setEnabled(false);
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 8, 8, 8);
    barra->setSpacing(8);
    barra->addWidget(btnAtivos);
    barra->addWidget(btnArquivados);
    barra->addStretch(1);
    barra->addWidget(btnEnviarRecado);

    auto *conteudo = new QVBoxLayout(vExterno);
    conteudo->setContentsMargins(0, 0, 0, 0);
    conteudo->setSpacing(0);
    conteudo->addLayout(barra);
    conteudo->addWidget(lblNenhumRecado);
    conteudo->addWidget(rptRecados, 1);
    vExterno->setObjectName(QStringLiteral("vExterno"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(painelFromResposta);
    layout->addWidget(vExterno, 1);

    fundoBranco(this);

    connect(btnAtivos, &controls::Button::clicked, this, &RecadosView::locFiltroAtivos);
    connect(btnArquivados, &controls::Button::clicked, this, &RecadosView::locFiltroArquivados);
    connect(btnEnviarRecado, &controls::Button::clicked, this, [this] {
        if (platform::ViewNavigator *nav = navigator())
            static_cast<void>(nav->pushView(QStringLiteral("SelecionarColaboradores")));
    });
    connect(btnFecharFromResposta, &controls::Button::clicked, this, &RecadosView::fechaFromResposta);
    connect(m_puxa, &platform::ListPull::released, this, &RecadosView::rptRecados_mouseUpHandler);
    connect(m_detalhes, &RecadosDetalhes::responder, this, &RecadosView::locResponder);
    const auto abreLink = [](const QUrl &url) {
        comum::Browser::navigateToURL(Value(url.toString()));
    };
    connect(m_detalhes, &RecadosDetalhes::linkActivated, this, abreLink);
    connect(fromrecado, &platform::RichLabel::linkActivated, this, abreLink);
    setCurrentState(nenhum);
}

RecadosView::~RecadosView() = default;

void RecadosView::creationComplete()
{
    connect(m_detalhes, &RecadosDetalhes::favoritosRecado, this, &RecadosView::locFavoritosRecado);
    connect(m_detalhes, &RecadosDetalhes::privadosRecado, this, &RecadosView::locPrivadosRecado);
    connect(m_detalhes, &RecadosDetalhes::fromRespostaTocada, this, &RecadosView::locShowFromResposta);
    setCurrentState(nenhum);
    locMostraRecados();
}

void RecadosView::locMostraRecados()
{
    ocupa();
    m_paginas.limpa();
    rptRecados->setList(m_paginas.linhas());
    pblGetRecados();
}

void RecadosView::pblGetRecados()
{
    mostraNenhumRecado(false);
    pedeRecados(PaginacaoLista::Tipo::Primeira);
}

void RecadosView::pblGetRecadosNovos()
{
    mostraNenhumRecado(false);
    pedeRecados(PaginacaoLista::Tipo::Novas);
}

void RecadosView::pblGetProximo()
{
    mostraNenhumRecado(false);
    ocupa();
    pedeRecados(PaginacaoLista::Tipo::Proxima);
}

void RecadosView::pedeRecados(PaginacaoLista::Tipo tipo)
{
    const Value usuario = comum::Utils::CodUsuarioLogado();
    Value pedido = Value::record({{QStringLiteral("codusuario"), usuario},
                                  {QStringLiteral("codperfil"), usuario},
                                  {QStringLiteral("favoritos"), false},
                                  {QStringLiteral("privados"), false},
                                  {QStringLiteral("excluidos"), m_boolExcluidos}});
    const PaginacaoLista::Pedido enviado = m_paginas.pedir(tipo, pedido);
    AMF::send(
        this, Pasta, QStringLiteral("getRecados"), [this, enviado](const Value &data) { lisGetRecados(enviado, data); },
        pedido);
}

void RecadosView::lisGetRecados(const PaginacaoLista::Pedido &pedido, const Value &data)
{
    const PaginacaoLista::Pagina pagina = m_paginas.receber(pedido, data);
    if (pagina.aplicada) {
        if (pagina.novaLista)
            rptRecados->setList(m_paginas.linhas());
        else if (pagina.quantas > 0)
            rptRecados->records()->refresh();
        if (pagina.mostraVazio)
            mostraNenhumRecado(true);
    }
    libera();
}

void RecadosView::locFiltroAtivos()
{
    filtra(0);
}

void RecadosView::locFiltroArquivados()
{
    filtra(1);
}

void RecadosView::filtra(int excluidos)
{
    ocupa();
    m_boolExcluidos = excluidos;
    btnArquivados->setEnabled(excluidos == 0);
    btnAtivos->setEnabled(excluidos == 1);
    m_paginas.limpa();
    rptRecados->setList(m_paginas.linhas());
    pblGetRecados();
}

void RecadosView::locFavoritosRecado(int linha)
{
    const Value recado = rptRecados->records()->record(linha);
    if (!recado.isRecord())
        return;
    ocupa();
    const bool era = recado[QStringLiteral("favorito")].looseEquals(Value("1"));
    AMF::send(
        this, Pasta, QStringLiteral("favoritosRecados"),
        [this, recado](const Value &) {
            libera();
            Value marcado = recado;
            marcado.set(QStringLiteral("favorito"),
                        recado[QStringLiteral("favorito")].looseEquals(Value("1")) ? Value("0") : Value("1"));
            rptRecados->records()->refreshRow(linhaDe(recado));
        },
        Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()},
                       {QStringLiteral("codrecado"), recado[QStringLiteral("codrecado")]},
                       {QStringLiteral("favorito"), era ? Value("0") : Value("1")}}));
}

void RecadosView::locPrivadosRecado(int linha)
{
    const Value recado = rptRecados->records()->record(linha);
    if (!recado.isRecord())
        return;
    ocupa();
    // A private note stays private: nothing makes it public again here.
    if (recado[QStringLiteral("privado")].looseEquals(Value("1"))) {
        libera();
        return;
    }
    AMF::send(
        this, Pasta, QStringLiteral("privadosRecados"),
        [this, recado](const Value &) {
            libera();
            Value marcado = recado;
            marcado.set(QStringLiteral("privado"), Value("1"));
            rptRecados->records()->refreshRow(linhaDe(recado));
        },
        Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()},
                       {QStringLiteral("codrecado"), recado[QStringLiteral("codrecado")]}}));
}

void RecadosView::locShowFromResposta(int linha)
{
    const Value recado = rptRecados->records()->record(linha);
    if (!recado.isRecord())
        return;
    ocupa();
    AMF::send(
        this, Pasta, QStringLiteral("getRecadoNumero"),
        [this](const Value &data) {
            setCurrentState(fromresposta);
            fromapelido->setText(data[QStringLiteral("apelido")].toText());
            fromdata->setText(comum::DataHora::formatarData(data[QStringLiteral("data")], 5));
            // The note's text as its row shows it: rich text, sanitised, never the mark-up itself.
            fromrecado->setText(RecadosDetalhes::textoRico(data));
            libera();
        },
        Value::record({{QStringLiteral("codrecado"), recado[QStringLiteral("fromresposta")]},
                       {QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()}}));
}

void RecadosView::fechaFromResposta()
{
    setCurrentState(nenhum);
}

void RecadosView::locResponder(int linha)
{
    Value recado = rptRecados->records()->record(linha);
    if (!recado.isRecord())
        return;
    recado.set(QStringLiteral("tipo"), Value("responder"));
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(QStringLiteral("EnviarRecadoView"), recado));
}

void RecadosView::rptRecados_mouseUpHandler(int posicao, int ultimaLinha)
{
    // One request at a time: none while one runs; and none once the tap of this release has left the list.
    if (!bi->isHidden() || isRetired())
        return;
    if (posicao < 0) {
        ocupa();
        pblGetRecadosNovos();
    } else if (ultimaLinha == rptRecados->count() - 1) {
        ocupa();
        pblGetProximo();
    }
}

void RecadosView::ocupa()
{
    bi->show();
    vExterno->setEnabled(false);
}

void RecadosView::libera()
{
    bi->hide();
    vExterno->setEnabled(true);
}

void RecadosView::mostraNenhumRecado(bool mostra)
{
    lblNenhumRecado->setVisible(mostra);
    lblNenhumRecado->setFixedHeight(mostra ? 70 : 0);
}

int RecadosView::linhaDe(const Value &recado) const
{
    const Value linhas = m_paginas.linhas();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (linhas.at(i).isSame(recado))
            return int(i);
    }
    return -1;
}

} // namespace korvana::recados
