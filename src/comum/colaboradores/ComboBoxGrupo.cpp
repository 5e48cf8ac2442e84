/*
 * Builds the department list from the logged-in profile's `grupos` and shows it either in a combo
 * box or in a check-list filter. pblMostraComponente() reads the settings, so they must be set
 * before it is called; a later change to them takes effect at the next build. Both child controls
 * exist from construction, and a build shows one and hides the other. The result getters follow
 * usarFiltroCheckList too, while codgrupo() and nome() read the combo box in either mode.
 */
#include "comum/colaboradores/ComboBoxGrupo.h"

#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"

#include <QLabel>
#include <QVBoxLayout>

namespace comum::colaboradores {

using platform::Value;

namespace {

constexpr int TextoDepartamento = 5500;
constexpr int TextoTodos = 8247;

// Puts the all-departments entry of `codigo` first when `usar`, else drops the first entry of that code.
void entradaTodos(Value &lista, qint64 codigo, bool usar)
{
    // The search stops at the first match, so with `usar` off one call removes at most one entry,
    // and with `usar` on an entry the list already holds stays where it is.
    qsizetype indice = -1;
    for (qsizetype i = 0; i < lista.size() && indice < 0; ++i)
        if (lista.at(i)[u"codgrupo"].looseEquals(Value(codigo)))
            indice = i;
    if (usar && indice < 0)
        lista.insert(0, Value::record({{QStringLiteral("codgrupo"), codigo},
                                       {QStringLiteral("nomegrupo"), language::lg(TextoTodos)}}));
    else if (!usar && indice >= 0)
        lista.removeAt(indice);
}

} // namespace

ComboBoxGrupo::ComboBoxGrupo(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_combo(new controls::ComboBox(this))
    , m_checkList(new controls::FiltroCheckList(this))
{
    m_label->setObjectName(QStringLiteral("lblGrupo"));
    m_combo->setObjectName(QStringLiteral("cbxGrupo"));
    m_combo->setLabelField(QStringLiteral("nomegrupo"));
    m_combo->setUseCursor(false);
    m_checkList->setObjectName(QStringLiteral("clGrupo"));
    m_checkList->labelField = QStringLiteral("nomegrupo");
    m_checkList->dataField = QStringLiteral("codgrupo");
    m_checkList->setOCampo(Value::record({{QStringLiteral("nomecampo"), QStringLiteral("codgrupo")}}));
    m_checkList->btnSelecionar()->setLabel(language::lg(TextoDepartamento));
    m_checkList->setVisible(false);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    coluna->addWidget(m_label);
    coluna->addWidget(m_combo);
    coluna->addWidget(m_checkList);
    connect(m_combo, &controls::ComboBox::change, this, &ComboBoxGrupo::change);
    connect(m_checkList, &controls::FiltroCheckList::change, this, &ComboBoxGrupo::change);
}

ComboBoxGrupo::~ComboBoxGrupo() = default;

void ComboBoxGrupo::pblMostraComponente()
{
    // A null caption means unset and gives the catalogue text; a caption set to "" is not null and
    // is shown as it is.
    m_label->setText(grupoLabel.isNull() ? language::lg(TextoDepartamento) : grupoLabel);
    m_label->setVisible(showLabel);

    // The groups go into a fresh list, so the all-departments entries are added to or dropped from
    // this list and not the profile's own.
    Value lista = Value::list();
    const Value grupos = Utils::userLogged()[u"grupos"];
    for (const Value &grupo : grupos.items())
        lista.append(grupo);
    // Each insertion goes to the front, so the later call wins the first place: groups 12 and 40
    // with both settings on become 0, 999999, 12, 40.
    entradaTodos(lista, 999999, usarCodGrupo999999);
    entradaTodos(lista, 0, usarCodGrupoZero);

    m_combo->setVisible(!usarFiltroCheckList);
    m_checkList->setVisible(usarFiltroCheckList);
    // The preset and the fallback to the first entry belong to the combo box; the check list
    // starts each build with its selection cleared.
    if (usarFiltroCheckList) {
        m_checkList->oItem = lista;
        m_checkList->oItemOrigem = lista;
        m_checkList->pblLimpaSelecao();
        return;
    }
    m_combo->setDataProviderArray(lista);
    // The old position means nothing in the new list, so the choice starts from none, and the test
    // after the preset sees what this build selected.
    m_combo->setIndex(-1);
    if (m_preset != -1)
        m_combo->setIndexData(Value(m_preset), QStringLiteral("codgrupo"));
    // Without a preset that took hold, the first entry is chosen. An empty list stays at -1, and
    // codgrupo() then answers -1.
    if (m_combo->selectedIndex() < 0 && lista.size() > 0)
        m_combo->setIndex(0);
    if (dispatchChangeOnSetCodGrupo)
        emit change();
}

qint64 ComboBoxGrupo::codgrupo() const
{
    const Value item = m_combo->selectedItem();
    return item.isRecord() ? item[u"codgrupo"].toInt() : -1;
}

QString ComboBoxGrupo::nome() const
{
    const Value item = m_combo->selectedItem();
    return item.isRecord() ? item[u"nomegrupo"].toText() : QStringLiteral("");
}

QString ComboBoxGrupo::sResultado() const
{
    return usarFiltroCheckList ? m_checkList->sResultado() : nome();
}

QString ComboBoxGrupo::sLabelResultados() const
{
    return usarFiltroCheckList ? m_checkList->sLabelResultados() : nome();
}

Value ComboBoxGrupo::codgrupoSelecionado() const
{
    if (usarFiltroCheckList)
        return Value::null();
    return QString::number(codgrupo());
}

} // namespace comum::colaboradores
