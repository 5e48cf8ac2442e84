#include "korvana/helpdesk/ComboBoxHD.h"

#include "comum/AMF.h"
#include "comum/Dono.h"
#include "comum/StringUtil.h"
#include "comum/Utils.h"
#include "comum/unidade/ComboBox.h"
#include "comum/unidade/ComboBoxUnidade.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"

#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace korvana::helpdesk {

using comum::unidade::ComboBoxUnidade;
using platform::Value;

namespace {

const QString Carregando = QStringLiteral("carregando");

QString chave(qint64 codunidade)
{
    return QString::number(codunidade);
}

// Stores a unit's list as the server sent it and marks it, in the profile that asked for it.
void guarda(Value perfil, const ListaHD &tipo, qint64 codunidade, const Value &lista)
{
    if (!perfil.isSame(comum::Utils::userLogged()))
        return;
    Value inf = ComboBoxUnidade::infHD(perfil);
    Value cache = inf[tipo.cache];
    if (!cache.isRecord()) {
        cache = Value::record();
        inf.set(tipo.cache, cache);
    }
    cache.set(chave(codunidade), lista);
    ComboBoxUnidade::carregouUnidade(codunidade, tipo.metodoUnidade);
}

} // namespace

QList<qint64> codigosDaExpressao(const QString &expressao)
{
    QList<qint64> codigos;
    for (const QString &parte : expressao.mid(2).split(u';', Qt::SkipEmptyParts))
        codigos << parte.trimmed().toLongLong();
    return codigos;
}

ComboBoxHD::ComboBoxHD(const ListaHD &lista, const QString &legenda, QWidget *parent)
    : PickerHD(parent)
    , m_tipo(lista)
    , m_boxGlass(new QVBoxLayout)
    , m_label(new QLabel(legenda, this))
    , m_bi(new QProgressBar(this))
    , m_combo(new controls::ComboBox(this))
    , m_checkList(new controls::FiltroCheckList(this))
{
    m_label->setObjectName(QStringLiteral("lblCaption"));
    m_bi->setObjectName(QStringLiteral("bi"));
    m_bi->setRange(0, 0);
    m_bi->setTextVisible(false);
    m_bi->setMaximumHeight(6);
    m_combo->setLabelField(lista.nome);
    m_combo->setUseCursor(false);
    m_checkList->labelField = lista.nome;
    m_checkList->dataField = lista.codigo;
    m_checkList->btnSelecionar()->setLabel(legenda);
    m_checkList->setVisible(false);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    m_boxGlass->setContentsMargins(0, 0, 0, 0);
    m_boxGlass->addWidget(m_label);
    coluna->addLayout(m_boxGlass);
    coluna->addWidget(m_combo);
    coluna->addWidget(m_checkList);
    m_bi->setVisible(false);

    connect(m_combo, &controls::ComboBox::change, this, &PickerHD::change);
    connect(m_checkList, &controls::FiltroCheckList::okJanela, this, &PickerHD::change);
    setCurrentState(Carregando);
}

ComboBoxHD::~ComboBoxHD() = default;

void ComboBoxHD::setCurrentState(const QString &state)
{
    m_currentState = state;
    m_combo->setCurrentState(state);
    const bool ocupado = m_tipo.ocupado && state == Carregando;
    if (ocupado && m_boxGlass->indexOf(m_bi) < 0)
        m_boxGlass->insertWidget(1, m_bi);
    else if (!ocupado && m_boxGlass->indexOf(m_bi) >= 0)
        m_boxGlass->removeWidget(m_bi);
    m_bi->setVisible(ocupado);
}

void ComboBoxHD::pblTrocouUnidade()
{
    comum::unidade::ComboBox *unidade = cbxHD ? cbxHD->cbxUnidade() : nullptr;
    if (unidade && !unidade->usarFiltroCheckList && unidade->codunidade() != -1) {
        const qint64 codunidade = unidade->codunidade();
        if (!ComboBoxUnidade::unidadeEstaCarregada(codunidade, m_tipo.metodoUnidade)) {
            buscaUnidade(codunidade);
            return;
        }
    } else if (unidade && unidade->usarFiltroCheckList && !unidade->sResultado().isEmpty()) {
        QList<qint64> faltam;
        for (qint64 codigo : codigosDaExpressao(unidade->sResultado()))
            if (!ComboBoxUnidade::unidadeEstaCarregada(codigo, m_tipo.metodoUnidade) && !faltam.contains(codigo))
                faltam << codigo;
        if (!faltam.isEmpty()) {
            buscaUnidades(faltam);
            return;
        }
    }
    pblMostraComponente();
    setCurrentState(QString());
}

void ComboBoxHD::buscaUnidade(qint64 codunidade)
{
    setCurrentState(Carregando);
    // The list goes into the profile that asked for it even when this picker is gone by the time it comes.
    const Value perfil = comum::Utils::userLogged();
    QObject *aplicacao = comum::Utils::application();
    QPointer<ComboBoxHD> picker(this);
    const ListaHD tipo = m_tipo;
    comum::AMF::Opcoes opcoes;
    opcoes.showWait = false;
    comum::AMF::send(
        aplicacao ? aplicacao : this, tipo.pasta, tipo.metodoUnidade,
        [picker, tipo, perfil, codunidade](const Value &data) {
            guarda(perfil, tipo, codunidade, data);
            if (picker && comum::donoVivo(picker))
                picker->mostraBuscada();
        },
        Value::record({{QStringLiteral("codunidade"), codunidade}}), opcoes);
}

void ComboBoxHD::buscaUnidades(const QList<qint64> &codigos)
{
    setCurrentState(Carregando);
    const Value perfil = comum::Utils::userLogged();
    QObject *aplicacao = comum::Utils::application();
    QPointer<ComboBoxHD> picker(this);
    const ListaHD tipo = m_tipo;
    Value pedido = Value::list();
    for (qint64 codigo : codigos)
        pedido.append(codigo);
    comum::AMF::Opcoes opcoes;
    opcoes.showWait = false;
    comum::AMF::send(
        aplicacao ? aplicacao : this, tipo.pasta, tipo.metodoUnidades,
        [picker, tipo, perfil](const Value &data) {
            // A unit the reply leaves out gets no mark, and is asked for again at the next reload.
            for (const Value &elemento : data.items())
                if (elemento.isRecord() && elemento.has(u"codunidade"))
                    guarda(perfil, tipo, elemento[u"codunidade"].toInt(), elemento[tipo.membro]);
            if (picker && comum::donoVivo(picker))
                picker->mostraBuscada();
        },
        Value::record({{QStringLiteral("codunidades"), pedido}}), opcoes);
}

void ComboBoxHD::mostraBuscada()
{
    pblMostraComponente();
    setCurrentState(QString());
    // A preset shown with change() has already made the link show the lists filtered by this one again.
    if (!m_mudouAoMostrar)
        emit listaMostrada();
}

Value ComboBoxHD::listaDaUnidade(qint64 codunidade) const
{
    const Value lista = comum::Utils::userLogged()[u"inf_hd"][m_tipo.cache][chave(codunidade)];
    return lista.isList() ? lista : Value::list();
}

void ComboBoxHD::pblMostraComponente()
{
    comum::unidade::ComboBox *unidade = cbxHD ? cbxHD->cbxUnidade() : nullptr;
    m_mudouAoMostrar = false;
    Value entradas = Value::list();
    if (unidade && unidade->usarFiltroCheckList && !unidade->sResultado().isEmpty()) {
        QSet<QString> vistos;
        std::vector<std::pair<QString, Value>> ordenadas;
        for (qint64 codunidade : codigosDaExpressao(unidade->sResultado())) {
            const Value lista = listaDaUnidade(codunidade);
            for (const Value &entrada : lista.items()) {
                const QString codigo = entrada[m_tipo.codigo].toText();
                if (vistos.contains(codigo))
                    continue;
                vistos.insert(codigo);
                Value copia = entrada.deepCopy();
                const QString ordem = comum::StringUtil::retirarAcentos(copia[m_tipo.nome].toText());
                copia.set(m_tipo.ordem, ordem);
                ordenadas.emplace_back(ordem.toCaseFolded(), copia);
            }
        }
        std::stable_sort(ordenadas.begin(), ordenadas.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (auto &[ordem, entrada] : ordenadas)
            entradas.append(entrada);
    } else {
        const qint64 codunidade = unidade && unidade->codunidade() != -1 ? unidade->codunidade()
                                                                         : comum::Utils::CodUnidadeDefault();
        const Value lista = listaDaUnidade(codunidade);
        for (const Value &entrada : lista.items())
            entradas.append(entrada.deepCopy());
    }

    Value oferecidas = Value::list();
    for (const Value &entrada : entradas.items()) {
        Value copia = entrada;
        prepara(copia);
        if (passa(copia))
            oferecidas.append(copia);
    }

    m_label->setVisible(showLabel);
    m_combo->setVisible(!usarFiltroCheckList);
    m_checkList->setVisible(usarFiltroCheckList);
    if (usarFiltroCheckList) {
        m_checkList->setOCampo(Value::record({{QStringLiteral("nomecampo"), m_tipo.codigo}}));
        m_checkList->oItem = oferecidas;
        m_checkList->oItemOrigem = oferecidas;
        m_checkList->pblLimpaSelecao();
        return;
    }
    m_combo->setDataProviderArray(oferecidas);
    m_combo->setIndex(-1);
    if (m_preset != -1) {
        m_combo->setIndexData(Value(m_preset), m_tipo.codigo);
        if (mudaNoPreset()) {
            m_mudouAoMostrar = true;
            emit change();
        }
    }
}

void ComboBoxHD::pblLimpaCampos()
{
    if (usarFiltroCheckList)
        m_checkList->pblLimpaSelecao();
}

qint64 ComboBoxHD::codigo() const
{
    const Value item = m_combo->selectedItem();
    return item.isRecord() ? item[m_tipo.codigo].toInt() : -1;
}

Value ComboBoxHD::itemSelecionado() const
{
    const Value item = m_combo->selectedItem();
    return item.isRecord() ? item : Value::null();
}

QString ComboBoxHD::sResultado() const
{
    return m_tipo.expande ? m_checkList->pblGetResultadoTodos() : m_checkList->sResultado();
}

QString ComboBoxHD::sLabelResultados() const
{
    return m_checkList->sLabelResultados();
}

QString ComboBoxHD::pblGetResultadoTodos() const
{
    return m_checkList->pblGetResultadoTodos();
}

bool ComboBoxHD::desativada(const Value &entrada) const
{
    return !m_tipo.desativado.isEmpty() && !mostrarInativos && entrada[m_tipo.desativado].looseEquals(Value(true));
}

bool ComboBoxHD::ehPreset(const Value &entrada) const
{
    return m_preset != -1 && entrada[m_tipo.codigo].looseEquals(Value(m_preset));
}

comum::unidade::PickerHD *ComboBoxHD::departamentoLigado() const
{
    return cbxHD ? cbxHD->cbxDepartamento() : nullptr;
}

comum::unidade::PickerHD *ComboBoxHD::categoriaLigada() const
{
    return cbxHD ? cbxHD->cbxCategoria() : nullptr;
}

} // namespace korvana::helpdesk
