#include "controls/FiltroCheckList.h"

#include "comum/ExpressaoFiltro.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "skins/SkinnableRadioButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace controls {

using platform::Value;

namespace {
constexpr int AlturaLista = 260;
}

FiltroCheckListPop::FiltroCheckListPop(QWidget *parent)
    : FiltroPopup(QStringLiteral("FiltroCheckListPop"), parent)
    , m_chkList(new CheckBoxList)
{
    auto *grupo = new QButtonGroup(this);
    m_rbOU = radio(QStringLiteral("OU"), "rbOU", grupo);
    m_rbE = radio(QStringLiteral("E"), "rbE", grupo);
    m_rbD = radio(QStringLiteral("<>"), "rbD", grupo);
    auto *operadores = new QHBoxLayout;
    operadores->setSpacing(16);
    operadores->addWidget(m_rbOU);
    operadores->addWidget(m_rbE);
    operadores->addWidget(m_rbD);
    operadores->addStretch();
    adicionar(operadores);

    m_chkList->setObjectName(QStringLiteral("chkList"));
    auto *rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    // The list's own look: white, inside an inset border of one unit.
    rolagem->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rolagem->setLineWidth(1);
    rolagem->setFixedHeight(AlturaLista);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setWidget(m_chkList);
    adicionar(rolagem);

    m_btnTodos = botao(comum::language::lg(8247), "btnTodos");
    m_btnNenhum = botao(comum::language::lg(8248), "btnNenhum");
    auto *selecao = new QHBoxLayout;
    selecao->setSpacing(1);
    selecao->addWidget(m_btnTodos);
    selecao->addWidget(m_btnNenhum);
    adicionar(selecao);

    connect(m_btnTodos, &QAbstractButton::clicked, this, [this] {
        if (oItem.isList())
            m_chkList->selectAll(true);
    });
    connect(m_btnNenhum, &QAbstractButton::clicked, this, [this] { m_chkList->selectAll(false); });
    connect(btnOk(), &QAbstractButton::clicked, this, &FiltroCheckListPop::isDone);
}

void FiltroCheckListPop::pblMostraComponente()
{
    m_rbOU->setVisible(visibleRadioButtonOU);
    m_rbE->setVisible(visibleRadioButtonE);
    m_rbD->setVisible(visibleRadioButtonD);
}

void FiltroCheckListPop::espPreparaCampos()
{
    m_chkList->selectAll(false);
}

FiltroCheckList::FiltroCheckList(QWidget *parent)
    : FiltroBotao(parent)
{ }

FiltroCheckList::~FiltroCheckList()
{
    // An open pop-up stands on the view, not on the filter.
    delete m_popup;
}

void FiltroCheckList::abrir()
{
    delete m_popup;
    auto *popup = new FiltroCheckListPop(this);
    m_popup = popup;
    CheckBoxList *lista = popup->chkList();
    lista->setLabelField(labelField);
    lista->setDataField(dataField);
    lista->setDataProvider(oItem);
    // Packed tight in the pop-up: two units above and below, one between the boxes.
    lista->layout()->setContentsMargins(0, 2, 0, 2);
    lista->layout()->setSpacing(1);
    popup->oItem = oItem;
    connect(popup, &FiltroCheckListPop::isDone, this, &FiltroCheckList::ok);
    connect(popup, &FiltroCheckListPop::cancelado, this, &FiltroCheckList::cancelar);
    popup->visibleRadioButtonE = visibleRadioButtonE;
    popup->pblMostraComponente();
    if (!abrirSobreAVista(popup))
        return;

    // The stored value back as ticks: its first part is the operator, the others values.
    popup->rbOU()->setSelected(true);
    const QStringList partes = m_sResultado.split(QLatin1Char(';'));
    if (!m_sResultado.isEmpty()) {
        const QString letra = partes.constFirst();
        if (letra == QLatin1String("E"))
            popup->rbE()->setSelected(true);
        else if (letra == QLatin1String("D"))
            popup->rbD()->setSelected(true);
        Value marcados = Value::list();
        for (qsizetype i = 1; i < partes.size(); ++i) {
            if (partes.at(i).isEmpty())
                continue;
            for (const Value &escolha : oItem.items()) {
                if (comum::ExpressaoFiltro::corresponde(partes.at(i), escolha.get(dataField)))
                    marcados.append(Value::record({{dataField, escolha.get(dataField)}}));
            }
        }
        lista->setSelectedItems(marcados);
    }
    const QList<CheckBox *> caixas = lista->checkBoxes();
    if (!caixas.isEmpty())
        caixas.constFirst()->setFocus(Qt::OtherFocusReason);
    else
        popup->btnOk()->setFocus(Qt::OtherFocusReason);
}

void FiltroCheckList::ok()
{
    const QPointer<FiltroCheckListPop> popup = m_popup;
    if (!popup)
        return;
    QStringList valores;
    QStringList labels;
    const Value escolhidos = popup->chkList()->selectedItems();
    for (const Value &escolha : escolhidos.items()) {
        valores << escolha.get(dataField).toText();
        labels << escolha.get(labelField).toText();
    }
    m_sResultado.clear();
    m_sLabelResultados.clear();
    if (!valores.isEmpty()) {
        const QString letra = popup->rbE()->selected()   ? QStringLiteral("E")
                              : popup->rbD()->selected() ? QStringLiteral("D")
                                                          : QStringLiteral("O");
        m_sResultado = letra + QLatin1Char(';') + valores.join(QLatin1Char(';'));
        m_sLabelResultados = letra + QLatin1Char(';') + labels.join(QLatin1Char(';'));
    }
    pblPintarFundo();
    emit isDone();
    emit okJanela(Value::record({{QStringLiteral("oCampo"), oCampo()},
                                 {QStringLiteral("sResultado"), m_sResultado},
                                 {QStringLiteral("sLabelResultados"), m_sLabelResultados}}));
    emit change();
    if (popup)
        fecharPopup(popup);
}

void FiltroCheckList::cancelar()
{
    if (m_popup)
        fecharPopup(m_popup);
}

QString FiltroCheckList::pblGetResultadoTodos() const
{
    return comum::ExpressaoFiltro::expandir(m_sResultado, oItemOrigem, oCampo().get("nomecampo").toText());
}

void FiltroCheckList::pblLimpaSelecao()
{
    m_sLabelResultados.clear();
    m_sResultado.clear();
    pblPintarFundo();
    if (m_popup)
        m_popup->chkList()->selectAll(false);
}

void FiltroCheckList::pblPintarFundo()
{
    pintarBotao(!m_sResultado.isEmpty());
}

void FiltroCheckList::pblRecuperarItemDaJanela()
{
    if (oItem.isNullish() && m_popup && !m_popup->chkList()->dataProvider().isEmptyList())
        oItem = m_popup->chkList()->dataProvider();
}

void FiltroCheckList::pblLimpaCampos()
{
    m_sResultado.clear();
    m_sLabelResultados.clear();
    oItem = Value::null();
    oItemOrigem = Value::null();
    pblPintarFundo();
}

} // namespace controls
