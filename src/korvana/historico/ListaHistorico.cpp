#include "korvana/historico/ListaHistorico.h"

#include "comum/AMF.h"
#include "comum/ArrayUtil.h"
#include "comum/PaginacaoLista.h"
#include "comum/unidade/Lista.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvana::historico {

using platform::Value;

namespace {

bool vazio(const Value &v)
{
    return v.isNullish() || (v.isRecord() && v[u"vazio"].truthy());
}

} // namespace

ListaHistorico::ListaHistorico(const Partes &partes, platform::ItemRenderer *renderer, QWidget *parent)
    : View(parent)
    , m_listaSaiComAviso(partes.listaSaiComAviso)
    , m_lista(tarefas::tela::lista(partes.nomeLista, renderer, this))
    , m_aviso(tarefas::tela::aviso(partes.textoAviso, this))
{
    tarefas::tela::fundoBranco(this);
    setTitle(partes.titulo);
    m_aviso->setObjectName(QString::fromLatin1(partes.nomeAviso));
    m_lista->setList(m_linhas);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_aviso);
    layout->addWidget(m_lista, 1);
    layout->addStretch(0);
    connect(m_lista, &platform::RecordList::itemClicked, this, [this](const Value &linha, int indice) {
        if (linha.isRecord() && indice >= 0 && indice < m_linhas.size())
            tocou(m_linhas.at(indice), indice);
    });
}

ListaHistorico::~ListaHistorico() = default;

Value ListaHistorico::camposComuns(const QString &campo, bool descendente)
{
    Value campos = Value::record({{QStringLiteral("codunidadesacesso"), comum::unidade::Lista::getCodUnidadesAcesso()}});
    if (!campo.isNull())
        campos.set(QStringLiteral("ordemretorno"), comum::PaginacaoLista::ordemRetorno(campo, descendente));
    return campos;
}

void ListaHistorico::primeiraPagina(Value &campos)
{
    campos.set(QStringLiteral("minlimit"), 0);
    campos.set(QStringLiteral("maxlimit"), 100);
    campos.set(QStringLiteral("ultimo"), 0);
}

qint64 ListaHistorico::tipoBusca(const Value &consulta)
{
    return consulta.isRecord() ? consulta[u"tipoBusca"].toInt() : 0;
}

void ListaHistorico::creationComplete()
{
    const std::optional<Pedido> p = pedido(data());
    if (!p)
        return;
    const QString membro = p->membroLinhas;
    comum::AMF::send(this, p->folder, p->metodo, [this, membro](const Value &resposta) { recebe(resposta, membro); },
                     p->campos);
}

void ListaHistorico::recebe(const Value &resposta, const QString &membro)
{
    const Value linhas = membro.isEmpty() ? resposta : resposta[membro];
    const bool nada = vazio(resposta) || vazio(linhas) || !(linhas.isList() || linhas.isRecord());
    m_linhas = nada ? Value::list() : comum::ArrayUtil::toArray(linhas);
    m_lista->setList(m_linhas);
    const bool aviso = m_linhas.size() == 0;
    m_aviso->setVisible(aviso);
    if (m_listaSaiComAviso)
        m_lista->setVisible(!aviso);
}

void ListaHistorico::tocou(const Value &, qsizetype) { }

void ListaHistorico::abreHistorico(const Value &linha) const
{
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(QStringLiteral("HistoricoView"),
                                        Value::record({{QStringLiteral("tipoBusca"), 1}, {QStringLiteral("oItem"), linha}})));
}

} // namespace korvana::historico
