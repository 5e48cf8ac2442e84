#include "korvana/tarefas/Modulo.h"

#include "comum/AMF.h"
#include "comum/ArrayUtil.h"
#include "comum/MessageDlg.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "comum/unidade/Lista.h"
#include "controls/ComboBox.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/tarefas/AcessoTarefas.h"
#include "korvana/tarefas/TarefasDetalhes.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/RecordList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace korvana::tarefas {

using comum::AMF;
using platform::Value;

namespace {

const QString ChaveOrdem = QStringLiteral("ordernartf");

Value vazia()
{
    const KorvanaMobile *app = KorvanaMobile::instance();
    return app ? app->aArrayVazio : Value::list();
}

// The rows of a list reply: nothing (or `vazio`), a record whose `data` holds the rows, or the rows themselves; a
// record of rows gives its values in order.
Value linhasDaResposta(const Value &data)
{
    if (AcessoTarefas::vazio(data))
        return {};
    if (data.isRecord() && data.has(u"data")) {
        const Value linhas = data[u"data"];
        return AcessoTarefas::vazio(linhas) ? Value() : comum::ArrayUtil::toArray(linhas);
    }
    return comum::ArrayUtil::toArray(data);
}

} // namespace

Modulo::Modulo(QWidget *parent)
    : View(parent)
    , mySharedObject(KorvanaMobile::LOJA_LOGIN)
    , vExterno(new QWidget(this))
    , cbxOrdernar(new controls::ComboBox(vExterno))
    , bi(tela::indicador(this))
    , hLabel(tela::aviso(QStringLiteral("Nenhuma tarefa encontrada."), vExterno))
    , listTarefas(tela::lista("listTarefas", new TarefasDetalhes, vExterno))
{
    tela::fundoBranco(this);
    vExterno->setObjectName(QStringLiteral("vExterno"));
    hLabel->setObjectName(QStringLiteral("hLabel"));

    cbxOrdernar->setObjectName(QStringLiteral("cbxOrdernar"));
    cbxOrdernar->setUseCursor(false);
    cbxOrdernar->setDataProviderArray(entradasOrdem());

    listTarefas->setList(vazia());

    auto *ordem = new QHBoxLayout;
    ordem->setContentsMargins(12, 8, 12, 8);
    ordem->setSpacing(8);
    ordem->addWidget(tela::rotulo(QStringLiteral("Ordenar por"), vExterno));
    ordem->addWidget(cbxOrdernar, 1);
    auto *interno = new QVBoxLayout(vExterno);
    interno->setContentsMargins(0, 0, 0, 0);
    interno->setSpacing(0);
    interno->addLayout(ordem);
    interno->addWidget(hLabel);
    interno->addWidget(listTarefas, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(vExterno, 1);

    connect(cbxOrdernar, &controls::ComboBox::change, this, &Modulo::cbxOrdernar_changeHandler);
    connect(listTarefas, &platform::RecordList::itemClicked, this,
            [this](const Value &linha) { listTarefas_clickHandler(linha); });
}

Modulo::~Modulo() = default;

Value Modulo::entradasOrdem()
{
    const auto entrada = [](const char *label, const char *campo) {
        return Value::record({{QStringLiteral("label"), Value(label)}, {QStringLiteral("data"), Value(campo)}});
    };
    return Value::list(
        {entrada("Criação", "dtcriacao"), entrada("Leitura", "dtleitura"), entrada("Agendamento", "dtagendamento")});
}

int Modulo::indiceInicial(const Value &armazenado, bool historico)
{
    if (historico)
        return OrdemCriacao;
    if (armazenado.isNullish() || (armazenado.isText() && armazenado.textValue().isEmpty()))
        return OrdemAgendamento;
    bool ok = armazenado.isNumber();
    double indice = armazenado.toNumber();
    if (armazenado.isText())
        indice = armazenado.textValue().trimmed().toInt(&ok);
    if (!ok || indice != double(qint64(indice)) || indice < OrdemCriacao || indice > OrdemAgendamento)
        return OrdemCriacao;
    return int(indice);
}

void Modulo::creationComplete()
{
    const Value entrada = data();
    fromHistorico = entrada[u"fromHistorico"].truthy();
    iTipoFiltro = int(entrada[u"iTipoFiltro"].toInt());

    switch (iTipoFiltro) {
    case PENDENTES:
        subtitle = u' ' + comum::language::lg(8298);
        break;
    case DELEGADAS:
        subtitle = u' ' + comum::language::lg(8306);
        break;
    default:
        subtitle = u' ' + comum::language::lg(5691);
    }
    setTitle(QStringLiteral("Tarefas") + subtitle);

    const int indice = indiceInicial(mySharedObject.getValorCampo(ChaveOrdem), fromHistorico);
    cbxOrdernar->setIndex(indice);
    pblMostraComponente();
}

void Modulo::pblMostraComponente()
{
    pblTimerAtualizacaoTela();
    pblIniciarFiltro();
}

void Modulo::pblIniciarFiltro()
{
    if (fromHistorico) {
        ordemCampo = QStringLiteral("dtcriacao");
        ordemDesc = true;
    } else {
        ordemCampo = cbxOrdernar->selectedItem()[u"data"].toText();
        ordemDesc = false;
    }
    locCarregaTarefas();
}

void Modulo::pblTimerAtualizacaoTela()
{
    if (fromHistorico)
        return;
    const Value opcao = comum::Utils::userLogged()[u"opcoesgerais"][u"tempoatualizacaolistagem"];
    const double minutos = opcao[u"valor"].toNumber();
    if (opcao[u"vazio"].looseEquals(Value(true)) || !(minutos > 0))
        return;
    if (!timerAtualizacaoTela) {
        timerAtualizacaoTela = new QTimer(this);
        timerAtualizacaoTela->setObjectName(QStringLiteral("timerAtualizacaoTela"));
        connect(timerAtualizacaoTela, &QTimer::timeout, this, &Modulo::timerAtualizacaoTela_tick);
    }
    const double ms = minutos * 60000;
    timerAtualizacaoTela->start(ms < std::numeric_limits<int>::max() ? int(ms) : std::numeric_limits<int>::max());
}

bool Modulo::ehFiltro() const
{
    return data()[u"tipo"].toText() == QLatin1StringView("filtradas");
}

void Modulo::locCarregaTarefas()
{
    if (ehFiltro()) {
        locGetDadosGrid(QStringLiteral("tf_tarefa"), QStringLiteral("getFiltro"),
                        Value::record({{QStringLiteral("codfiltro"), data()[u"codfiltro"]}}));
        return;
    }
    if (fromHistorico) {
        oItem = data()[u"oItem"];
        const qint64 tipoBusca = oItem[u"tipoBusca"].toInt();
        QString metodo;
        if (tipoBusca == 1)
            metodo = QStringLiteral("getHistoricoUsuarioTarefas");
        else if (tipoBusca == 5)
            metodo = QStringLiteral("getHistoricoClienteTarefas");
        else
            return;
        locGetDadosGrid(QStringLiteral("clientes"), metodo,
                        Value::record({{QStringLiteral("codempresa"), oItem[u"parametros"][u"codempresa"]},
                                       {QStringLiteral("codunidadesacesso"), comum::unidade::Lista::getCodUnidadesAcesso()}}));
        return;
    }
    locGetDadosGrid(QStringLiteral("tf_tarefa"), QStringLiteral("getTarefas"),
                    Value::record({{QStringLiteral("tipo"), iTipoFiltro},
                                   {QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()}}));
}

void Modulo::locGetDadosGrid(const QString &folder, const QString &metodo, Value pedido)
{
    const QString campo = ordemCampo.isEmpty() ? QStringLiteral("1") : ordemCampo;
    pedido.set(QStringLiteral("ordemretorno"), campo + (ordemDesc ? QStringLiteral(" desc") : QStringLiteral(" asc")));
    pedido.set(QStringLiteral("camposgrid"), QStringLiteral("*"));
    const int sequencia = ++m_sequencia;
    m_ocupado = true;
    bi->show();
    vExterno->setEnabled(false);
    AMF::send(
        this, folder, metodo, [this, sequencia](const Value &resposta) { lisGetDados(resposta, sequencia); }, pedido);
}

void Modulo::lisGetDados(const Value &data, int sequencia)
{
    if (sequencia != m_sequencia)
        return;
    m_ocupado = false;
    bi->hide();
    vExterno->setEnabled(true);
    Value linhas = linhasDaResposta(data);
    if (linhas.isEmptyList())
        linhas = vazia();
    listTarefas->setList(linhas);
    hLabel->setVisible(listTarefas->count() == 0);
}

void Modulo::cbxOrdernar_changeHandler()
{
    const int indice = cbxOrdernar->selectedIndex();
    if (indice < 0)
        return;
    // A store that refuses the write has warned the user; the new order applies all the same.
    mySharedObject.setValorCampo(ChaveOrdem, indice);
    ordemCampo = cbxOrdernar->selectedItem()[u"data"].toText();
    locCarregaTarefas();
}

void Modulo::timerAtualizacaoTela_tick()
{
    if (!m_ocupado)
        locCarregaTarefas();
}

void Modulo::listTarefas_clickHandler(const Value &linha)
{
    if (!linha.isRecord())
        return;
    if (AcessoTarefas::moduloNegado()) {
        comum::MessageDlg::atencao(comum::language::lg(10017));
        return;
    }
    const qint64 tipo = AcessoTarefas::tipoAcesso();
    bool pode = tipo != 0;
    if (tipo == 2 && fromHistorico)
        pode = AcessoTarefas::ehUsuario(linha[u"para"]) || AcessoTarefas::ehUsuario(linha[u"de"]);
    if (!pode) {
        comum::MessageDlg::atencao(comum::language::lg(1404));
        return;
    }
    // The mark goes out even though this list is gone by the time it is answered.
    AcessoTarefas::marcaAlertaLido(this, linha);
    tela::abreTarefa(this, bi, vExterno, linha[u"codtarefa"]);
}

} // namespace korvana::tarefas
