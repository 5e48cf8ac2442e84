#include "korvana/helpdesk/ListaTickets.h"

#include "comum/AMF.h"
#include "comum/SharedObject.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/ComboBox.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ItemRenderer.h"
#include "platform/shell/ListPull.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace korvana::helpdesk {

using comum::PaginacaoLista;
using platform::Value;

namespace {

constexpr int TextoMostrando = 5561;
constexpr int AlturaAviso = 40;

struct Ordem
{
    const char *label;
    const char *campo;
};

constexpr Ordem Ordens[] = {
    {"Data de criação", "dtabertura"},
    {"Data de alteração", "dtalteracao"},
    {"Previsão", "ordemprevisaodtalteracao"},
};

PaginacaoLista::Opcoes opcoesDaLista()
{
    PaginacaoLista::Opcoes opcoes;
    opcoes.maxlimit = 25;
    opcoes.chave = QStringLiteral("codticket");
    opcoes.membroLinhas = QStringLiteral("data");
    opcoes.enviaOrdem = true;
    opcoes.enviaTotal = true;
    return opcoes;
}

// The position the device remembers: nothing stored reads as the first order; anything but a whole number names
// none.
int posicaoGravada(const Value &gravada)
{
    if (gravada.isText() && gravada.textValue().isEmpty())
        return ListaTickets::OrdemCriacao;
    const double numero = gravada.toNumber();
    if (gravada.isBool() || !std::isfinite(numero) || numero != std::floor(numero) || numero < 0 || numero > 9)
        return -1;
    return int(numero);
}

// A page's rows carry their number and age as whole numbers.
void normaliza(Value &linha)
{
    if (!linha.isRecord())
        return;
    linha.set(QStringLiteral("codticket"), linha[u"codticket"].toInt());
    linha.set(QStringLiteral("tempoalteracao"), linha[u"tempoalteracao"].toInt());
}

} // namespace

ListaTickets::ListaTickets(const TipoTicket &tipo, platform::ItemRenderer *renderer, const QString &nomeLista,
                           QWidget *parent)
    : TelaServico(parent)
    , m_tipo(tipo)
    , m_paginacao(opcoesDaLista())
    , cbxOrdernar(new controls::ComboBox(vExterno))
    , lblContador(new platform::RichLabel(vExterno))
    , m_lista(novaLista(nomeLista, renderer))
    , m_puxar(new platform::ListPull(m_lista))
    , noScraps(novoAviso(QStringLiteral("Nenhum item a mostrar.")))
{
    setTitle(tipo.titulo);

    auto *barra = new QWidget(vExterno);
    barra->setObjectName(QStringLiteral("barraOrdem"));
    barra->setStyleSheet(QStringLiteral("#barraOrdem { background: #F4F6F7; border-bottom: 1px solid #E5E8E8; }"));
    auto *linha = new QHBoxLayout(barra);
    linha->setContentsMargins(12, 6, 12, 6);
    linha->setSpacing(10);
    cbxOrdernar->setParent(barra);
    cbxOrdernar->setObjectName(QStringLiteral("cbxOrdernar"));
    cbxOrdernar->setUseCursor(false);
    cbxOrdernar->setPrompt(QStringLiteral("Ordenar por"));
    cbxOrdernar->setMinimumWidth(150);
    lblContador->setParent(barra);
    lblContador->setObjectName(QStringLiteral("lblContador"));
    lblContador->setFont(platform::Fonts::font(13));
    lblContador->setStyleSheet(QStringLiteral("color: #516270;"));
    lblContador->hide();
    linha->addWidget(cbxOrdernar, 1);
    linha->addWidget(lblContador, 0, Qt::AlignVCenter | Qt::AlignRight);

    conteudo->addWidget(barra);
    conteudo->addWidget(noScraps);
    conteudo->addWidget(m_lista, 1);

    connect(cbxOrdernar, &controls::ComboBox::change, this, &ListaTickets::cbxOrdernar_change);
    connect(m_puxar, &platform::ListPull::released, this, &ListaTickets::list_mouseUp);
    connect(m_lista, &platform::RecordList::itemClicked, this, [this](const Value &linha) { list_itemClick(linha); });
}

qint64 ListaTickets::qtdeRegistros() const
{
    const Value total = m_paginacao.total();
    return total.isAbsent() ? -1 : total.toInt();
}

void ListaTickets::creationComplete()
{
    mostraOcupada();
    m_lista->setList(m_paginacao.linhas());

    // The orders of the kind: the forecast only where the kind's help desk works with forecasts.
    const bool previsao = m_tipo.ramoPerfil()[u"configuracoes"][u"utilizarprevisao"].looseEquals(Value(1));
    Value ordens = Value::list();
    for (int i = 0; i < (previsao ? 3 : 2); ++i)
        ordens.append(Value::record({{QStringLiteral("label"), QString::fromUtf8(Ordens[i].label)},
                                     {QStringLiteral("data"), QString::fromLatin1(Ordens[i].campo)}}));
    cbxOrdernar->setDataProviderArray(ordens);

    // The stored order applies to the very first request; one that is not offered (any more) is not applied.
    const comum::SharedObject loja(KorvanaMobile::LOJA_LOGIN);
    const int posicao = posicaoGravada(loja.getValorCampo(m_tipo.chaveOrdem));
    if (posicao >= 0 && posicao < ordens.size()) {
        cbxOrdernar->setIndex(posicao);
        OrdemCampo = QString::fromLatin1(Ordens[posicao].campo);
    } else {
        cbxOrdernar->setIndex(-1);
    }
    pblCarregaPendentes();
}

void ListaTickets::pblCarregaPendentes()
{
    locPedePagina(PaginacaoLista::Tipo::Primeira);
}

void ListaTickets::locPedePagina(PaginacaoLista::Tipo tipo)
{
    mostraOcupada();
    // A saved filter's record is itself the request, sent again each time; the pending items get a new one.
    Value pedido = data();
    QString metodo;
    if (pedido.isRecord()) {
        metodo = pedido[u"metodo"].toText();
        if (metodo.isEmpty())
            metodo = QStringLiteral("getFiltro");
    } else {
        metodo = m_tipo.metodoPendentes;
        pedido = Value::record(
            {{QStringLiteral("codoperador"), comum::Utils::CodUsuarioLogado().toText()}, {m_tipo.campoPendentes, 1}});
    }
    m_paginacao.setOrdem(PaginacaoLista::ordemRetorno(OrdemCampo, false));
    const PaginacaoLista::Pedido pagina = m_paginacao.pedir(tipo, pedido);
    comum::AMF::send(
        this, m_tipo.pasta, metodo, [this, pagina](const Value &resposta) { lisPagina(pagina, resposta); }, pedido);
}

void ListaTickets::lisPagina(const PaginacaoLista::Pedido &pedido, const Value &resposta)
{
    const PaginacaoLista::Pagina pagina = m_paginacao.receber(pedido, resposta);
    if (!pagina.aplicada)
        return;
    Value linhas = m_paginacao.linhas();
    for (qsizetype i = pagina.inicio; i < pagina.inicio + pagina.quantas; ++i) {
        Value linha = linhas.at(i);
        normaliza(linha);
    }
    if (pagina.novaLista)
        m_lista->setList(linhas);
    else if (pagina.quantas > 0)
        m_lista->records()->refresh();

    // A reply without rows: on a first page the empty notice takes the list's place; a next page changes nothing.
    const bool semLinhas = PaginacaoLista::linhasDe(resposta, m_paginacao.opcoes().membroLinhas).isEmptyList();
    if (semLinhas && pedido.tipo == PaginacaoLista::Tipo::Primeira) {
        m_lista->hide();
        lblContador->hide();
        noScraps->setFixedHeight(AlturaAviso);
        noScraps->show();
    } else if (!semLinhas) {
        m_lista->show();
        lblContador->show();
        noScraps->hide();
    }
    locMostraContador();
    terminaOcupada();
}

void ListaTickets::locMostraContador()
{
    const qint64 total = qtdeRegistros();
    const qsizetype quantas = m_paginacao.quantidade();
    if (total <= 0 && quantas == 0)
        return;
    // Numbers only: the total is read as one, never shown as the server wrote it.
    QString texto = comum::language::lg(TextoMostrando) + QStringLiteral("<b>1 - ") + QString::number(quantas)
        + QStringLiteral("</b>");
    if (total > 0)
        texto += QStringLiteral(" de <b>") + QString::number(total) + QStringLiteral("</b>");
    lblContador->setText(texto);
}

void ListaTickets::cbxOrdernar_change()
{
    const int posicao = cbxOrdernar->selectedIndex();
    if (posicao < 0 || posicao >= cbxOrdernar->entryCount())
        return;
    // The store's own warning tells when the device keeps no choice; the order applies here all the same.
    comum::SharedObject(KorvanaMobile::LOJA_LOGIN).setValorCampo(m_tipo.chaveOrdem, posicao);
    OrdemCampo = QString::fromLatin1(Ordens[posicao].campo);
    locPedePagina(PaginacaoLista::Tipo::Primeira);
}

void ListaTickets::list_mouseUp(int posicao, int ultimaVisivel)
{
    Q_UNUSED(posicao)
    // While more rows are there than are held: a total of 60 is reached in three pages.
    const qsizetype quantas = m_paginacao.quantidade();
    if (ocupada() || quantas == 0 || ultimaVisivel != quantas - 1 || qtdeRegistros() <= quantas)
        return;
    // After the release has reached the rows: a tap on the last row opens it, and the screen then asks nothing.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isRetired() && !ocupada())
                locPedePagina(PaginacaoLista::Tipo::Proxima);
        },
        Qt::QueuedConnection);
}

void ListaTickets::list_itemClick(const Value &linha)
{
    if (linha.isAbsent() || !m_tipo.pblPodeAcessarTicket(linha))
        return;
    mostraOcupada();
    abre(m_tipo.telaDetalhe, linha);
}

} // namespace korvana::helpdesk
