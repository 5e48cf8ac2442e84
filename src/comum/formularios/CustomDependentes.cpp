// Fields that depend on other fields (their reloads when an origin changes), the actions that buttons, declared
// events and value sources name, and the visibility of fields, including those hidden while empty.

#include "comum/AMF.h"
#include "comum/UI.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/formularios/Component.h"
#include "comum/formularios/AcoesFormulario.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Escolhas.h"
#include "comum/unidade/ComboBox.h"
#include "controls/CamposDependentes.h"
#include "controls/ComboBox.h"
#include "controls/EstadoComponente.h"
#include "controls/FiltroCheckList.h"
#include "controls/TextInput.h"

#include <QHash>
#include <QRegularExpression>
#include <QSizePolicy>

namespace comum::formularios {

using platform::Value;
using namespace tipos;
using definicao::bits;
using definicao::flag;

// --- The action registry ---

namespace {

QHash<QString, AcoesFormulario::Gatilho> &gatilhos()
{
    static QHash<QString, AcoesFormulario::Gatilho> tabela;
    return tabela;
}

QHash<QString, AcoesFormulario::Valor> &acoesDeValor()
{
    static QHash<QString, AcoesFormulario::Valor> tabela;
    return tabela;
}

// The form's public operations that a definition may name with "name()": each takes the control that asked (and
// needs nothing of it), and none of them saves or deletes.
const QHash<QString, std::function<void(Custom *)>> &operacoesPublicas()
{
    static const QHash<QString, std::function<void(Custom *)>> tabela{
        {QStringLiteral("pblLimpaCampos"), [](Custom *f) { f->pblLimpaCampos(); }},
        {QStringLiteral("pblFiltrar"), [](Custom *f) { f->pblFiltrar(); }},
        {QStringLiteral("pblVisualizar"), [](Custom *f) { f->pblVisualizar(); }},
    };
    return tabela;
}

const QString marcaRecarga = QStringLiteral("_korvanaRecargaDependentes");

// Connects the change of a control that keeps a dependents list.
template<class T>
bool ligaChange(QWidget *origem, Custom *form, const std::function<void(QWidget *)> &aviso)
{
    auto *controle = qobject_cast<T *>(origem);
    if (!controle)
        return false;
    QObject::connect(controle, &T::change, form, [controle, aviso] { aviso(controle); });
    return true;
}

controls::CamposDependentes *listaDe(QWidget *controle)
{
    return dynamic_cast<controls::CamposDependentes *>(controle);
}

void estadoCarregando(QWidget *controle, bool carregando)
{
    if (auto *estado = dynamic_cast<controls::EstadoComponente *>(controle))
        estado->setCurrentState(carregando ? controls::EstadoComponente::Carregando : QString());
}

// The leading number of a text, as a script's parseFloat reads it; false when the text does not begin with one.
bool numeroInicial(const QString &texto, double &numero)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = re.match(texto);
    if (!m.hasMatch())
        return false;
    numero = m.captured(1).toDouble();
    return true;
}

void mostra(QWidget *w, bool visivel)
{
    if (!w)
        return;
    // A field hidden here takes no room.
    QSizePolicy politica = w->sizePolicy();
    politica.setRetainSizeWhenHidden(false);
    w->setSizePolicy(politica);
    w->setVisible(visivel);
}

} // namespace

void AcoesFormulario::registrarGatilho(const QString &chave, Gatilho acao)
{
    gatilhos().insert(chave, std::move(acao));
}

void AcoesFormulario::registrarValor(const QString &chave, Valor acao)
{
    acoesDeValor().insert(chave, std::move(acao));
}

void AcoesFormulario::remover(const QString &chave)
{
    gatilhos().remove(chave);
    acoesDeValor().remove(chave);
}

AcoesFormulario::Gatilho AcoesFormulario::gatilho(const QString &chave)
{
    return gatilhos().value(chave);
}

AcoesFormulario::Valor AcoesFormulario::valor(const QString &chave)
{
    return acoesDeValor().value(chave);
}

// --- Registration, after every build ---

void Custom::locRegistrarFontes()
{
    connect(this, &Custom::acaoBotao, this, &Custom::locButtonClick, Qt::UniqueConnection);
    connect(this, &Custom::eventoDeclarado, this, &Custom::locEventoDeclarado, Qt::UniqueConnection);
    connect(m_cbxUnidade, &unidade::ComboBox::change, this, &Custom::locUnidadeMudou, Qt::UniqueConnection);
    m_dependentesUnidade.clear();
    ++m_montagem;

    for (const Campo &campo : m_campos) {
        if (!campo.controle)
            continue;
        const Value &def = campo.def;
        const QString tipo = campo.tipo;
        if (tipo == CP_COMBOBOX || tipo == CP_CHECKLIST || tipo == CP_COMBOBOX_EDITABLE)
            locFonteDadosDinamica(def, def[u"valorescombo"]);
        if (auto *f = qobject_cast<controls::FiltroCheckList *>(campo.controle.data())) {
            f->oItem = locValoresCombo(def, CP_CHECKLIST, Value::null(), 1);
            f->oItemOrigem = locValoresCombo(def, CP_CHECKLIST, Value::null(), 2);
        }
        if ((tipo == CP_EMPRESA || tipo == CP_FORMULARIO)
            && locAchouItemFiltro(QStringLiteral("campo"), def[u"nomecampo"]))
            m_executarGetValorCampos = true;
    }

    for (const Value &def : dataProvider.items()) {
        if (!getCampoUI(def[u"nomecampo"].toText()))
            continue;
        if (locExisteValorDependente(def, def[u"valordefault"]))
            locAdicionarEventoChange(def, def[u"valordefault"]);
        if (locExisteValorDependente(def, def[u"valorescombo"]))
            locAdicionarEventoChange(def, def[u"valorescombo"]);
        if (locExisteFonteDadosDependente(def, def[u"valorescombo"]))
            locAdicionarEventoChange(def, def[u"valorescombo"]);
    }
}

void Custom::locAdicionarEventoChange(const Value &campo, const Value &texto)
{
    const QString dependente = campo[u"nomecampo"].toText();
    for (const QString &origem : escolhas::referencias(texto.toText())) {
        if (origem.isEmpty())
            continue;
        const bool unidade = origem == QLatin1String("codunidade");
        if (unidade && m_estado == QLatin1String("filtro"))
            m_usarUnidade = true;
        // The header's unit picker stands for the unit; it keeps no list, so the form keeps it.
        if (unidade && m_usarUnidade && !m_dependentesUnidade.contains(dependente))
            m_dependentesUnidade << dependente;
        // The whole form: the header first, then the fields this build made.
        QWidget *controle = unidade && !m_usarUnidade ? nullptr : UI::getChildByNameRecursivo(m_boxCabecalho, origem);
        if (!controle)
            controle = getCampoUI(origem);
        controls::CamposDependentes *lista = listaDe(controle);
        if (!lista || !lista->pblAdicionarCampoDependente(dependente) || controle->property(qPrintable(marcaRecarga)).toBool())
            continue;
        const auto aviso = [this](QWidget *o) { locOrigemMudou(o); };
        if (ligaChange<controls::TextInput>(controle, this, aviso) || ligaChange<controls::ComboBox>(controle, this, aviso)
            || ligaChange<colaboradores::Seleciona>(controle, this, aviso)
            || ligaChange<colaboradores::ComboBoxGrupo>(controle, this, aviso)
            || ligaChange<Component>(controle, this, aviso))
            controle->setProperty(qPrintable(marcaRecarga), true);
    }
}

void Custom::locOrigemMudou(QWidget *origem)
{
    if (!origem)
        return;
    if (m_estado == QLatin1String("filtro") && !qobject_cast<controls::ComboBox *>(origem)
        && !qobject_cast<controls::FiltroCheckList *>(origem))
        return;
    locGetCamposDependente(origem);
}

void Custom::locUnidadeMudou()
{
    if (m_estado == QLatin1String("filtro") && m_usarUnidade)
        locRecarregar(QStringLiteral("codunidade"), m_dependentesUnidade, m_profundidade + 1);
}

void Custom::locGetCamposDependente(QWidget *origem)
{
    controls::CamposDependentes *lista = listaDe(origem);
    if (!lista)
        return;
    locRecarregar(origem->objectName(), lista->camposDependente(), m_profundidade + 1);
}

void Custom::locRecarregar(const QString &origem, const QStringList &dependentes, int profundidade)
{
    if (dependentes.isEmpty())
        return;
    // A change that the origin's own reload made, or a chain of reloads grown too deep, stops here: definitions
    // whose fields name each other would otherwise reload for ever.
    if (m_origensAplicando.contains(origem) || profundidade > profundidadeMaximaDependentes)
        return;

    QList<QPointer<QWidget>> doServidor;
    for (const QString &nome : dependentes) {
        const Campo *campo = campoPorNome(nome);
        if (!campo || !campo->controle)
            continue;
        if (campo->def[u"valordefault"].toText().contains(QLatin1String("::"))
            || campo->def[u"valorescombo"].toText().contains(QLatin1String("::")))
            locSetValorCamposComMetodo(campo->controle, campo->def, origem, profundidade);
        else
            doServidor << campo->controle;
    }
    if (doServidor.isEmpty())
        return;
    for (const QPointer<QWidget> &controle : std::as_const(doServidor))
        estadoCarregando(controle, true);

    if (origem == QLatin1String("codunidade") && m_estado == QLatin1String("filtro") && m_usarUnidade
        && m_cbxUnidade->usarFiltroCheckList) {
        for (const Campo &campo : m_campos) {
            auto *f = qobject_cast<controls::FiltroCheckList *>(campo.controle.data());
            if (f && campo.filtro && definicao::tipoCampo(campo.def) == CP_COMBOBOX && f->valorComboBD
                && locExisteFonteDadosDependente(campo.def, campo.def[u"valorescombo"], origem))
                f->pblLimpaSelecao();
        }
    }

    Value pedido = pedidoValorCampos(QStringLiteral("locGetCamposDependente"));
    Value nomes = Value::list();
    for (const QString &nome : dependentes)
        nomes.append(nome);
    pedido.set(QStringLiteral("nomecampos"), nomes);
    pedido.set(QStringLiteral("nomecampoorigem"), origem);
    AMF::Opcoes opcoes;
    opcoes.container = m_mainForm;
    opcoes.showWait = false;
    AMF::send(
        this, QStringLiteral("custom"), QStringLiteral("getValorCampos"),
        [this, origem, profundidade, doServidor, montagem = m_montagem,
         modo = metodo + QLatin1Char('|') + m_estado](const Value &resposta) {
            for (const QPointer<QWidget> &controle : doServidor)
                estadoCarregando(controle, false);
            // Asked for by fields a rebuild took away, or for a mode the form has left.
            if (montagem != m_montagem || modo != metodo + QLatin1Char('|') + m_estado)
                return;
            locAplicarRecarga(origem, profundidade, resposta, oItemFiltro);
        },
        pedido, opcoes);
}

void Custom::locAplicarRecarga(const QString &origem, int profundidade, const Value &resposta, const Value &filtro)
{
    const int antes = m_profundidade;
    m_origensAplicando << origem;
    m_profundidade = profundidade;
    locSetValorCampos(resposta, filtro);
    m_profundidade = antes;
    m_origensAplicando.removeOne(origem);
}

void Custom::locSetValorCamposComMetodo(QWidget *controle, const Value &campo, const QString &origem, int profundidade)
{
    if (m_estado == QLatin1String("browse"))
        return;
    const QString padrao = campo[u"valordefault"].toText();
    const QString texto = (padrao.contains(QLatin1String("::")) ? padrao : campo[u"valorescombo"].toText())
                              .section(QLatin1Char('@'), 0, 0);
    const qsizetype separador = texto.indexOf(QLatin1String("::"));
    if (separador < 0)
        return;
    const AcoesFormulario::Valor acao =
        AcoesFormulario::valor(texto.left(separador) + QStringLiteral("::") + texto.mid(separador + 2).section(QLatin1String("::"), 0, 0));
    if (!acao)
        return;
    const Value resposta = acao(this, controle, campo);
    if (resposta.isRecord())
        locAplicarRecarga(origem, profundidade, resposta, Value::null());
}

// --- Trigger actions ---

void Custom::locButtonClick(const QString &nomecampo)
{
    const Campo *campo = campoPorNome(nomecampo);
    if (campo && definicao::preenchido(campo->def[u"valorescombo"]))
        locExecutarMetodo(campo->def[u"valorescombo"].toText(), campo->controle);
}

void Custom::locEventoDeclarado(const QString &nomecampo, const QString &, const QString &acao)
{
    locExecutarMetodo(acao, getCampoUI(nomecampo));
}

void Custom::locExecutarMetodo(const QString &acao, QWidget *controle)
{
    const qsizetype separador = acao.indexOf(QLatin1String("::"));
    if (separador >= 0) {
        const QString classe = acao.left(separador);
        const QString operacao = acao.mid(separador + 2).section(QLatin1String("::"), 0, 0);
        if (const AcoesFormulario::Gatilho gatilho = AcoesFormulario::gatilho(classe + QStringLiteral("::") + operacao))
            gatilho(controle, this);
    }
    if (acao.endsWith(QLatin1String("()"))) {
        const QString nome = acao.left(acao.size() - 2);
        const auto operacao = operacoesPublicas().constFind(nome);
        if (operacao != operacoesPublicas().constEnd())
            operacao.value()(this);
        else
            pblExecutarMetodoPrivado(nome, controle, Value::null());
    }
}

Value Custom::pblExecutarMetodoPrivado(const QString &, QWidget *, const Value &)
{
    return Value::null();
}

// --- Visibility ---

void Custom::setCampoVisible(const QString &nomecampo, bool visivel)
{
    const Value campo = getCampo(customForm[u"codform"], nomecampo);
    QWidget *controle = getCampoUI(nomecampo);
    if (campo.isRecord() && controle)
        setCampoVisibleParam(campo, controle, visivel);
}

void Custom::setCampoVisibleParam(const Value &campo, QWidget *controle, bool visivel)
{
    if (definicao::regraGrupo(campo[u"permissaovisibility"], campo[u"permissaovisibilitynot"], m_codgrupoacesso))
        visivel = false;
    const QString nome = campo[u"nomecampo"].toText();
    mostra(controle, visivel);
    mostra(UI::getChildByNameRecursivo(m_mainForm, nome + QStringLiteral("_VGroup")), visivel);
    mostra(UI::getChildByNameRecursivo(m_mainForm, nome + QStringLiteral("_FormItem")), visivel);
}

void Custom::setCampoVisibleParamEditaRegistro(const Value &campo, QWidget *controle, const Value &valor,
                                               const QString &texto)
{
    if (metodo != QLatin1String("editaRegistro") || !(bits(campo[u"propriedades"]) & PR_CAMPO_INVISIVEL_SE_NAO_TIVER_VALOR))
        return;
    double numero = 0;
    const bool ehNumero = numeroInicial(texto, numero);
    bool visivel = false;
    if (valor.truthy() && !texto.isEmpty() && !ehNumero) {
        visivel = true;
    } else {
        const QString tipo = definicao::tipoCampo(campo);
        const quint32 flagsTipo = bits(campo[u"propriedadestipocampo"]);
        const bool mostraZero =
            (tipo == CP_NUMBERINPUT && (flagsTipo & CP_NUMBERINPUT_MOSTRAR_CAMPO_SE_TIVER_VALOR_IGUAL_A_ZERO))
            || (tipo == CP_INTEGERNUMBERINPUT && (flagsTipo & CP_INTEGERNUMBERINPUT_MOSTRAR_CAMPO_SE_TIVER_VALOR_IGUAL_A_ZERO))
            || (tipo == CP_VALORMONETARIO && (flagsTipo & CP_VALORMONETARIO_MOSTRAR_CAMPO_SE_TIVER_VALOR_IGUAL_A_ZERO));
        visivel = ehNumero && (mostraZero ? numero >= 0 : numero > 0);
    }
    setCampoVisibleParam(campo, controle, visivel);
}

} // namespace comum::formularios
