#include "comum/unidade/ComboBox.h"

#include "comum/AMF.h"
#include "comum/Dono.h"
#include "comum/Permissao.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "comum/unidade/Lista.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace comum::unidade {

using platform::Value;

namespace {

constexpr int TextoUnidade = 267;
constexpr int TextoNaoInformada = 277;

const QString Carregando = QStringLiteral("carregando");
const QString MetodoCI = QStringLiteral("getUnidadesAcessoCI");

qsizetype indiceDaUnidadeZero(const Value &lista)
{
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (lista.at(i)[u"codunidade"].looseEquals(Value(0)))
            return i;
    return -1;
}

} // namespace

ComboBox::ComboBox(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(language::lg(TextoUnidade), this))
    , m_combo(new controls::ComboBox(this))
    , m_trocar(new controls::Button(this))
    , m_checkList(new controls::FiltroCheckList(this))
{
    m_label->setObjectName(QStringLiteral("lblUnidade"));
    m_combo->setObjectName(QStringLiteral("cbxUnidade"));
    m_trocar->setObjectName(QStringLiteral("btnTrocarUnidade"));
    m_checkList->setObjectName(QStringLiteral("clUnidade"));
    m_checkList->labelField = QStringLiteral("descricao");
    m_checkList->dataField = QStringLiteral("codunidade");
    m_checkList->btnSelecionar()->setLabel(language::lg(TextoUnidade));
    m_checkList->setVisible(false);
    m_combo->setLabelField(QStringLiteral("descricao"));
    m_combo->setUseCursor(false);
    m_trocar->setVisible(false);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    coluna->addWidget(m_label);
    auto *linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(m_combo, 1);
    linha->addWidget(m_checkList, 1);
    linha->addWidget(m_trocar);
    coluna->addLayout(linha);

    connect(m_combo, &controls::ComboBox::change, this, &ComboBox::change);
    connect(m_trocar, &controls::Button::clicked, this, &ComboBox::trocarUnidade);
    connect(m_checkList, &controls::FiltroCheckList::okJanela, this, &ComboBox::change);
    // Nothing to choose from until the owner loads the list.
    setVisible(false);
}

ComboBox::~ComboBox() = default;

ComboBox::Fonte ComboBox::fonte() const
{
    if (administracao)
        return {QStringLiteral("getUnidadesAdmin"), QStringLiteral("unidadesadmin")};
    if (mostrarTodasUnidades)
        return {QStringLiteral("getUnidadesAtivas"), QStringLiteral("unidadesativas")};
    if (modulo.compare(u"CI", Qt::CaseInsensitive) == 0)
        return {MetodoCI, QStringLiteral("unidadesci")};
    return {};
}

void ComboBox::pblMostraComponente()
{
    m_trocar->setVisible(trocarUnidadeVisible);
    m_trocar->setEnabled(trocarUnidadeEnabled);
    m_trocar->setToolTip(trocarUnidadeToolTip);
    m_combo->openButton()->setVisible(mostrarArrowButton);

    const Fonte origem = fonte();
    const Value perfil = Utils::userLogged();
    if (origem.metodo.isEmpty()) {
        Value unidades = perfil[u"unidades"];
        if (intCodUnidadeFiltrada != -1) {
            Value uma = Value::list();
            for (const Value &unidade : unidades.items())
                if (unidade[u"codunidade"].looseEquals(Value(intCodUnidadeFiltrada)))
                    uma.append(unidade);
            unidades = uma;
        }
        mostraLista(unidades);
        return;
    }
    if (Lista::unidadeEstaCarregada(0, origem.metodo) || (origem.metodo == MetodoCI && perfil[origem.cache].isList())) {
        mostraLista(perfil[origem.cache]);
        return;
    }
    busca(origem);
}

void ComboBox::busca(const Fonte &origem)
{
    if (usarStateCarregando)
        setCurrentState(Carregando);
    if (usarCacheMetodo && m_buscando && m_metodoBuscando == origem.metodo)
        return; // the reply of the fetch under way fills the picker
    m_buscando = true;
    m_metodoBuscando = origem.metodo;

    // The list goes into the profile that asked for it, whether or not this picker is still there to show it: the
    // reply is bound to the application, and reaches the picker only while it is on the screen.
    const Value perfil = Utils::userLogged();
    QObject *aplicacao = Utils::application();
    QPointer<ComboBox> picker(this);
    AMF::Opcoes opcoes;
    opcoes.showWait = false;
    // An error reply is shown by the gateway client; the list may be asked for again, by this picker too.
    opcoes.getError = [picker](const Value &) {
        if (picker)
            picker->m_buscando = false;
    };
    AMF::send(
        aplicacao ? aplicacao : this, QStringLiteral("unidades"), origem.metodo,
        [picker, origem, perfil](const Value &data) {
            Value cache = data[u"vazio"].looseEquals(Value(true)) ? Value::list()
                : data.isList()                                   ? data
                                                                  : Value::null();
            if (perfil.isSame(Utils::userLogged())) {
                Value destino = perfil;
                destino.set(origem.cache, cache);
                Lista::carregouUnidade(0, origem.metodo);
            }
            if (picker && donoVivo(picker))
                picker->recebe(cache);
        },
        Value::record({{QStringLiteral("modulo"), modulo.isEmpty() ? Value::null() : Value(modulo)}}), opcoes);
}

void ComboBox::recebe(const Value &lista)
{
    mostraLista(lista, true);
    setCurrentState(QString());
    m_buscando = false;
}

void ComboBox::mostraLista(const Value &origem, bool manterEscolha)
{
    const QString textoZero = usarFiltroCheckList ? language::lg(TextoNaoInformada) : QStringLiteral("");
    Value lista = Value::list();
    for (const Value &unidade : origem.items())
        lista.append(unidade);
    const qsizetype zero = indiceDaUnidadeZero(lista);
    if (usarCodUnidadeZero) {
        if (zero < 0) {
            lista.insert(0, Value::record({{QStringLiteral("codunidade"), 0},
                                           {QStringLiteral("descricao"), textoZero}}));
        } else {
            // The profile's record stays as it is: the picker shows a copy with the unit-0 text.
            Value copia = lista.at(zero).deepCopy();
            copia.set(QStringLiteral("descricao"), textoZero);
            lista.setAt(zero, copia);
        }
    } else if (zero >= 0) {
        lista.removeAt(zero);
    }
    m_lista = lista;

    if (usarFiltroCheckList) {
        const QString valor = m_checkList->sResultado();
        const QString labels = m_checkList->sLabelResultados();
        m_checkList->setOCampo(Value::record({{QStringLiteral("nomecampo"), QStringLiteral("codunidade")}}));
        m_checkList->oItem = lista;
        m_checkList->oItemOrigem = lista;
        m_checkList->pblLimpaSelecao();
        if (manterEscolha && !valor.isEmpty()) {
            m_checkList->setSLabelResultados(labels);
            m_checkList->setSResultado(valor);
            m_checkList->pblPintarFundo();
        }
    } else {
        m_combo->setDataProviderArray(lista);
        int escolhida = -1;
        if (m_preset != -1)
            escolhida = m_combo->setIndexData(Value(m_preset), QStringLiteral("codunidade"));
        else
            escolhida = m_combo->setIndexData(Value(Utils::CodUnidadeDefault()), QStringLiteral("codunidade"));
        if (escolhida < 0 && lista.size() > 0)
            m_combo->setIndex(0);
    }

    const bool mostra = Permissao::isMultiUnidades() && lista.size() > 1 && visivel;
    setVisible(mostra);
    m_label->setVisible(mostra && showLabel);
    m_combo->setVisible(!usarFiltroCheckList);
    m_checkList->setVisible(usarFiltroCheckList);

    if (!usarFiltroCheckList && dispatchChangeOnSetCodUnidade)
        emit change();
}

void ComboBox::pblLimpaCampos()
{
    m_lista = Value::list();
    m_combo->setDataProviderArray(Value::list());
    m_checkList->pblLimpaCampos();
}

QString ComboBox::sResultado() const
{
    if (!usarFiltroCheckList)
        return QStringLiteral("");
    const QString todos = m_checkList->pblGetResultadoTodos();
    if (todos == u"O" || todos == u"O;-1" || todos == u"D")
        return QStringLiteral("");
    return todos;
}

QString ComboBox::sLabelResultados() const
{
    return m_checkList->sLabelResultados();
}

qint64 ComboBox::codunidade() const
{
    if (usarFiltroCheckList)
        return -1;
    const Value item = m_combo->selectedItem();
    return item.isRecord() ? item[u"codunidade"].toInt() : -1;
}

QString ComboBox::descricao() const
{
    if (usarFiltroCheckList)
        return QStringLiteral("");
    return m_combo->selectedItem()[u"descricao"].toText();
}

qint64 ComboBox::codunidadeordefault() const
{
    const qint64 codigo = codunidade();
    return codigo != -1 ? codigo : Utils::CodUnidadeDefault();
}

Value ComboBox::codunidadeSelecionada() const
{
    if (!usarFiltroCheckList)
        return QString::number(codunidade());
    const QString valor = sResultado().trimmed();
    return valor.isEmpty() ? Value::null() : Value(valor);
}

void ComboBox::setCurrentState(const QString &state)
{
    m_currentState = state;
    m_combo->setCurrentState(state);
}

} // namespace comum::unidade
