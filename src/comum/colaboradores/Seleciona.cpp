/*
 * Puts two interchangeable controls behind one widget: a field for a single co-worker and a filter
 * button for several, with usarFiltroCheckList deciding which one is visible and answers
 * sResultado(). The other settings wait in the selector's public members and reach a child only
 * when pblMostraComponente() runs, so one changed later needs another call. The code given to
 * setColaborador() is also kept here, and codusuario() falls back on it while the field holds no
 * record.
 */
#include "comum/colaboradores/Seleciona.h"

#include "comum/StringUtil.h"
#include "comum/Utils.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/FiltroCheckListOperador.h"
#include "controls/TextInput.h"

#include <QHBoxLayout>

namespace comum::colaboradores {

using platform::Value;

Seleciona::Seleciona(QWidget *parent)
    : QWidget(parent)
    , m_campo(new Component(this))
    , m_filtro(new FiltroCheckListOperador(this))
{
    m_campo->setObjectName(QStringLiteral("cbColaborador"));
    m_filtro->setObjectName(QStringLiteral("clColaborador"));
    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(m_campo);
    linha->addWidget(m_filtro);
    m_filtro->setVisible(false);

    // A report from the field is passed on only when it leaves a code of 0 or more; with -1 the
    // owner hears nothing.
    connect(m_campo, &Component::selecionar, this, [this] {
        if (codusuario() > -1)
            emit change();
    });
    connect(m_filtro, &FiltroCheckListOperador::okJanela, this, &Seleciona::change);
}

Seleciona::~Seleciona() = default;

void Seleciona::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The right face once on its own, unless the owner has shown it already.
    if (!m_mostrado)
        setSomenteAtivos(somenteAtivos);
}

void Seleciona::setSomenteAtivos(bool somente)
{
    somenteAtivos = somente;
    pblMostraComponente();
}

void Seleciona::pblMostraComponente()
{
    // Set here rather than in showEvent(), so a call by the owner before the first showing counts
    // and an expression built since then is not cleared by that showing.
    m_mostrado = true;
    m_campo->setVisible(!usarFiltroCheckList);
    m_filtro->setVisible(usarFiltroCheckList);
    if (usarFiltroCheckList) {
        m_filtro->retornarLetra = retornarLetra;
        m_filtro->visibleRadioButtonOU = visibleRadioButtonOU;
        m_filtro->visibleRadioButtonE = visibleRadioButtonE;
        m_filtro->visibleRadioButtonD = visibleRadioButtonD;
        m_filtro->somenteAtivos = somenteAtivos;
        m_filtro->pblLimpaSelecao();
    } else {
        m_campo->mostrarTodasUnidades = mostrarTodasUnidades;
        m_campo->somenteAtivos = somenteAtivos;
        m_campo->filtroCustomizado = filtroCustomizado;
        m_campo->pblMostraComponente();
    }
}

void Seleciona::pblLimpaCampos()
{
    if (usarFiltroCheckList)
        m_filtro->pblLimpaSelecao();
    else
        m_campo->pblLimpaCampos();
}

void Seleciona::setColaborador(qint64 codigo)
{
    intCodUsuario = codigo;
    m_campo->setColaborador(codigo);
}

qint64 Seleciona::codusuario() const
{
    return m_campo->oItem.isRecord() ? m_campo->codusuario() : intCodUsuario;
}

quint64 Seleciona::codusuarioUnsigned() const
{
    const qint64 codigo = codusuario();
    // The -1 that stands for no co-worker becomes 0; cast directly it would wrap round to
    // 18446744073709551615.
    return codigo < 0 ? 0 : quint64(codigo);
}

bool Seleciona::codusuarioIsCodUsuarioLogado() const
{
    return QString::number(codusuario()) == Utils::CodUsuarioLogado().toText();
}

QString Seleciona::apelido() const
{
    return m_campo->oItem.isRecord() ? m_campo->oItem[u"apelido"].toText() : QStringLiteral("");
}

QString Seleciona::sResultado() const
{
    return usarFiltroCheckList ? m_filtro->pblGetResultadoTodos() : apelido();
}

QString Seleciona::sLabelResultados() const
{
    return usarFiltroCheckList ? m_filtro->sLabelResultados() : apelido();
}

Value Seleciona::codusuarioSelecionado() const
{
    if (!usarFiltroCheckList)
        return QString::number(codusuario());
    if (m_filtro->sResultado().isEmpty())
        return Value::null();
    return StringUtil::trim(m_filtro->sResultado());
}

bool Seleciona::editable() const
{
    return m_campo->editable();
}

void Seleciona::setEditable(bool editable)
{
    m_campo->setEditable(editable);
}

void Seleciona::setErrorString(const QString &texto)
{
    // Kept here as well, so errorString() answers for both faces; the filter face shows the text
    // only as a tooltip.
    m_errorString = texto;
    setToolTip(texto);
    if (!usarFiltroCheckList)
        m_campo->edtColaborador()->setErrorString(texto);
}

} // namespace comum::colaboradores
