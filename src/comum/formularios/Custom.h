#pragma once

#include "comum/formularios/Definicoes.h"
#include "platform/wire/Value.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QScrollArea;
class QVBoxLayout;

namespace comum::validators {
class ValidaForm;
class Validator;
} // namespace comum::validators

namespace comum::unidade {
class ComboBox;
} // namespace comum::unidade

namespace comum::colaboradores {
class Seleciona;
} // namespace comum::colaboradores

namespace comum::formularios {

// One company-defined form: it holds a definition ({main, campos}) from the session's profile, or fetches it with
// custom.getEstrutura, builds one caption and one control per field into its field area, and shows a record in
// one of its modes (new, edit, view, search). Callers create it, set `formulario` (and `oItem`, `doWaitParam`),
// place it, call a mode operation and listen for its events; the object starts on the next turn of the event loop.
//
// The definition is data: its texts are shown as plain text, its sources and events are names looked up, and
// nothing in it runs.
class Custom : public QWidget
{
    Q_OBJECT

public:
    explicit Custom(QWidget *parent = nullptr);
    ~Custom() override;

    // --- Settings and state (see the members' comments for who sets them) ---
    QString formulario;
    QString metodo; // "", "novoRegistro", "editaRegistro" or "filtroRegistro"
    platform::Value oItem; // the held record's field values
    bool doWaitParam = true; // the definition fetch shows the busy indicator
    platform::Value customForm; // `main` of the definition in use
    platform::Value dataProvider; // the field definitions being built
    bool bDataProviderExterno = false;
    bool bCriado = false;
    bool bExecutarMetodoAoCriarEstrutura = true;
    QPointer<QWidget> cCampoFocus;
    bool bSetarFoco = true;
    bool bCustomFilho = false;
    bool bFormularioIncorporado = false;
    QPointer<Custom> customPai;
    QPointer<QWidget> formularioPop;
    platform::Value oItemFiltro = platform::Value::null();
    platform::Value oItemEmpresaDefault = platform::Value::null();
    platform::Value oItemTelefone = platform::Value::null();
    bool relatorio = false;
    bool mostrarEnviarValorPorPost = false;
    bool mostrarInativos = false;
    bool bModoCustomizacao = false;
    bool salvouRegistro = false;
    bool bRetornaRegistro = false;

    // "browse" (the state a new object starts in), "filtro", or "" (the base state of new and edit).
    QString currentState() const { return m_estado; }
    void setCurrentState(const QString &estado);

    // --- Lookups in the profile's held definitions ---
    static platform::Value getCustomForm(const platform::Value &codform, const QString &formulario = {},
                                         const QString &membro = {});
    static platform::Value getCampos(const platform::Value &codform);
    static platform::Value getCampo(const platform::Value &codform, const QString &nomecampo,
                                    const QString &membro = {});
    // Rights by access group: false when the user's group (or that group + "_su") is listed in `membro` of the
    // form's main; a form not held is allowed everything.
    static bool buscar(const platform::Value &codform, const QString &membro);
    static bool buscarSemUnidade(const platform::Value &codform, const QString &membro);
    static bool podeIncluir(const platform::Value &codform);
    static bool podePesquisar(const platform::Value &codform);
    static bool podeEditar(const platform::Value &codform);
    static bool podeExcluir(const platform::Value &codform);
    static bool visualizarDadosTodosColaboradores(const platform::Value &main);
    // The linked co-worker condition; with a selector in check-list mode its choice, else nobody or the user.
    static platform::Value getFiltroCodUsuarioVinculado(const platform::Value &main,
                                                        const colaboradores::Seleciona *seletor = nullptr);
    static platform::Value getCampoObject(const platform::Value &tabela, const platform::Value &campo,
                                          const platform::Value &tipo, const platform::Value &valor,
                                          const QString &label = {}, const QString &labelvalor = {});
    static quint32 getCorTitulo(const QString &formulario, quint32 padrao = 0);

    // --- Modes ---
    void pblNovo();
    void pblEditar();
    void pblVisualizar();
    void pblFiltrar();
    void pblNovoRegistro();
    void pblEditaRegistro();
    void pblFiltroRegistro();
    void pblLimpaCampos(bool dispatchChange = false);
    bool inserindo() const { return metodo == QLatin1String("novoRegistro"); }
    bool editando() const { return metodo == QLatin1String("editaRegistro") && m_estado.isEmpty(); }
    bool visualizando() const { return metodo == QLatin1String("editaRegistro") && m_estado == QLatin1String("browse"); }
    bool filtrando() const { return metodo == QLatin1String("filtroRegistro"); }

    // --- Field values ---
    void setCampoValor(const QString &nomecampo, const platform::Value &valor, bool focus = false,
                       bool dispatchChange = false);
    platform::Value getDadosFormulario() const;
    // The control (or layout element) of that name: this form's own first, then a search of the field area.
    QWidget *getCampoUI(const QString &nome) const;

    // --- Access rules ---
    void setCampoReadOnly(const QString &nomecampo, bool permitir);
    void pblAtualizarCampoReadOnly(bool permitir = true);
    QString codgrupoacesso() const { return m_codgrupoacesso; }
    bool usarUnidade() const { return m_usarUnidade; }

    // --- Named parts ---
    QWidget *boxCabecalho() const { return m_boxCabecalho; }
    unidade::ComboBox *cbxUnidade() const { return m_cbxUnidade; }
    QScrollArea *canvasGlass() const { return m_canvasGlass; }
    QWidget *mainForm() const { return m_mainForm; }
    colaboradores::Seleciona *selColaboradorVinculado() const { return m_selColaboradorVinculado; }
    QWidget *btnDesvincularColaborador() const { return m_btnDesvincular; }
    // The validators of the last build, in field order, and the validated controls.
    const QList<QPointer<validators::Validator>> &aValidators() const { return m_validators; }
    validators::ValidaForm *validaForm() const { return m_validaForm.get(); }


    // --- Choice sources, server values, dependent fields, actions and visibility ---
    // A field's value read from its control by kind; null when the field has no definition or no control.
    platform::Value getValorCampo(const QString &nomecampo) const;
    // The number of a number field; 0 for any other control.
    double getValorCampoNumber(const QString &nomecampo) const;
    // The attributes of the record a record-picker field holds; null for any other control.
    platform::Value getAtributosCampo(const QString &nomecampo) const;
    // Shows or hides a field and its row, unless its display rule hides it for the form's access group.
    void setCampoVisible(const QString &nomecampo, bool visivel);
    // The form's own operations that a definition may name with "name()": none of the private ones is reachable by
    // a name, so this answers null and does nothing.
    platform::Value pblExecutarMetodoPrivado(const QString &nome, QWidget *controle, const platform::Value &extra);
    // The form has values the server works out (only ever turns on).
    bool executarGetValorCampos() const { return m_executarGetValorCampos; }
    // Dependent reloads started by one change of the user reach at most this depth.
    static constexpr int profundidadeMaximaDependentes = 8;

signals:
    void isMontaEstrutura();
    void isMounted();
    void isMountedSemCampoVisibility();
    void isDoneFiltroRegistro();
    void isDoneNovoRegistro();
    void isDoneEditaRegistro();
    void isDoneLimpaCampos();
    void isSetValorCampos();
    void isDone();
    // A declared event of a field: the event's name and the action its definition names for it. Nothing here
    // runs the action; the actions that the client knows are looked up by name by whoever listens.
    void eventoDeclarado(const QString &nomecampo, const QString &evento, const QString &acao);
    // A field's button (kind 56) was pressed; `acao` is the action its definition names.
    void acaoBotao(const QString &nomecampo, const QString &acao);

public:
    // One built field: its definition, the kind as built, and its parts.
    struct Campo
    {
        platform::Value def;
        QString tipo; // kind as built, after the search substitutions
        bool filtro = false; // a search field (isfiltro truthy in the search state)
        QPointer<QWidget> controle;
        QPointer<QWidget> grupo;
        QPointer<QWidget> linha;
        QPointer<QWidget> legenda;
    };
    const std::vector<Campo> &campos() const { return m_campos; }

    // --- Search conditions and restoring a search ---
    // The search conditions of the form as it stands (a list of CondicaoCampo records): one per filled search
    // field in field order (a sub-form's and an embedded form's at their field's place), then the unit condition,
    // then the linked co-worker condition; an empty list when nothing is filled. `somenteEscolhidos` reads check
    // lists as chosen (the form screen's search); `expandirSoEscolhidos` expands a check list of a server source
    // that returns all only when something is chosen in it. Reads the controls and changes nothing (in report mode
    // it also runs the fields' checks).
    platform::Value locArrayFiltro(bool somenteEscolhidos = false, bool expandirSoEscolhidos = false);
    // Puts the condition list of an earlier search back into the controls: kept in oItemFiltro, restored at once
    // when the form is built, and again by every later start of the search mode.
    void pblRestaurarPesquisa(const platform::Value &condicoes);
    // Restores oItemFiltro into the controls (nothing when it is unset); the search mode's start calls it.
    void locMostrarDadosItemFiltro();
    // The earlier-search condition of a field of this form: the condition itself with `inteira`, else a pair
    // {valor, label (the condition's labelvalor, or "")}; null when the list holds none.
    platform::Value locGetItemFiltro(const platform::Value &condicoes, const QString &nomecampo,
                                     bool inteira = false) const;
    // The result of the fields' checks of the last gathering in report mode.
    bool validouCampos = true;

    // --- Saving and validation (CustomGravacao.cpp) ---
    // Save settings, set by the host before it saves.
    bool bRetornaFormulario = false;
    bool bMostrarRegistroAtualizado = false;
    bool bRetornaCamposGravarDados = false; // collect and validate only: nothing is sent
    QString sCamposRetorno;
    QString sOrdemRetorno;
    // The conditions of the last collection, and what the last save returned.
    platform::Value aArrayCampos = platform::Value::list();
    platform::Value aRepositorioRetorno = platform::Value::null();
    // Collects, validates and saves the record: a new one with custom.setCustom, an edited one with
    // custom.updateCustomNovo, or with the service the extra record names; the extra record's members travel with
    // the request. A save started while another of this form waits for its reply is ignored.
    void pblGravarDados(const platform::Value &extra = platform::Value());
    // Runs the collection only to validate; true when every checked control passed.
    bool pblValidarDados();
    void pblVerificarValidator(const QString &nomecampo, bool refresh = false);
    platform::Value pblRetornaArrayNovoRegistro(const QStringList &nomes) const;
    // A save of this form waits for the server.
    bool gravando() const { return m_gravando; }
    // What a field's check reads of a nested form: "1" while one of its fields holds a value, else "".
    static platform::Value leituraAninhado(const QWidget *formulario);

    // --- Formula fields and computed numbers (CustomFormulas.cpp) ---
    // Whether a field's default or source text is a formula: it opens with "=", and never in a form built for
    // search.
    bool locExisteFormulaMath(const platform::Value &campo, const QString &texto) const;
    // Puts a computed number into a number field (its change is raised) and, for a field that may be edited only
    // while it is zero, opens it exactly when the number is 0.
    void locAtribuirValorNumerico(const platform::Value &campo, QWidget *controle, const platform::Value &valor);

private:
    // Formula fields: wired by the build; a change of a field a formula reads recomputes it.
    void locLigarFormulas();
    void locAdicionarEventoFormulaMath(const platform::Value &campo, const QString &formula, QWidget *controle);
    void locRecalcularFormula(QWidget *fonte, const platform::Value &campo, const QString &formula, QWidget *controle);
    QStringList m_formulasEmCalculo; // the formula fields being recomputed in the current chain of changes

    // URL-filled fields (CustomUrl.cpp): the edit fill asks each field's address and the reply fills the control.
    void locExecutarUrl(const platform::Value &campo, QWidget *controle);
    // Drops the replies still to come for the fill being left.
    void locDescartarUrls();
    QNetworkAccessManager *m_urlRede = nullptr;
    quint64 m_preenchimentoUrl = 0; // counts the fills; a reply for an earlier one is dropped

private:
    friend class MontadorFormulario;

    void locCreationComplete();
    void montaEstrutura(const platform::Value &definicao);
    void locMontaEstrutura(bool remontagem = false);
    void agendaMetodo();
    void executaMetodo();
    void locSetCodGrupoAcesso();
    bool locGetPermissaoEnabled(const platform::Value &campo) const;
    void locAtualizarCampoReadOnly(const platform::Value &campo, const QString &tipo, QWidget *controle,
                                   bool permitir = true);
    void locUsarColaboradorVinculado();
    void locChangeUnidade();
    void locDesvincularColaborador();
    bool passaAdiante(const platform::Value &campo) const;
    QString tipoEfetivo(const Campo &campo) const;
    void locLimparCampo(const Campo &campo, const QString &tipo, bool dispatchChange);
    void locAtribuirValorDefaultCampo(const Campo &campo, const QString &tipo, const QString &valor);
    void preencheCampo(const Campo &campo, const platform::Value &bruto, const QString &valor);
    void focaCampoFocus();
    const Campo *campoPorNome(const QString &nome) const;
    // Search conditions and restoring a search (CustomPesquisa.cpp).
    platform::Value camposDaPesquisa() const;
    QWidget *controleDoCampo(const QString &nome) const;
    QString tipoNaPesquisa(const platform::Value &campo) const;
    void locPrepararUnidadePesquisa();
    void locPadraoPesquisa(const Campo &campo, const QString &tipo, const QString &padrao);
    void locRestaurarCampo(const platform::Value &campo, QWidget *controle, const QString &tipo,
                           const platform::Value &condicao);


    // --- Choice sources, server values, dependent fields, actions and visibility ---
    platform::Value locValoresCombo(const platform::Value &campo, const QString &tipo, const platform::Value &resposta,
                                    int forma) const;
    bool locFonteDadosDinamica(const platform::Value &campo, const platform::Value &texto);
    bool locExisteValorDependente(const platform::Value &campo, const platform::Value &texto);
    bool locExisteFonteDadosDependente(const platform::Value &campo, const platform::Value &texto,
                                       const QString &origem = {});
    bool locIgnoraCampo(const platform::Value &campo, bool todos = true) const;
    bool locAchouItemFiltro(const QString &membro, const platform::Value &valor) const;
    void locGetValorCampos(const platform::Value &filtro = platform::Value::null());
    void locSetValorCampos(const platform::Value &resposta, platform::Value filtro);
    void locPoeValorCampo(const Campo &campo, const QString &tipo, const platform::Value &valor, bool naResposta,
                          const platform::Value &resposta, const platform::Value &entrada);
    void locRegistrarFontes();
    void locAdicionarEventoChange(const platform::Value &campo, const platform::Value &texto);
    void locOrigemMudou(QWidget *origem);
    void locGetCamposDependente(QWidget *origem);
    void locRecarregar(const QString &origem, const QStringList &dependentes, int profundidade);
    void locAplicarRecarga(const QString &origem, int profundidade, const platform::Value &resposta,
                           const platform::Value &filtro);
    void locSetValorCamposComMetodo(QWidget *controle, const platform::Value &campo, const QString &origem,
                                    int profundidade);
    void locButtonClick(const QString &nomecampo);
    void locEventoDeclarado(const QString &nomecampo, const QString &evento, const QString &acao);
    void locExecutarMetodo(const QString &acao, QWidget *controle);
    void locUnidadeMudou();
    void setCampoVisibleParam(const platform::Value &campo, QWidget *controle, bool visivel);
    void setCampoVisibleParamEditaRegistro(const platform::Value &campo, QWidget *controle, const platform::Value &valor,
                                           const QString &texto);
    platform::Value pedidoValorCampos(const QString &metodoInterno) const;
    bool m_executarGetValorCampos = false;
    QStringList m_dependentesUnidade; // fields that name "codunidade" while the header's unit picker stands for it
    QStringList m_origensAplicando; // origins whose reload is being put into the fields now
    int m_profundidade = 0; // depth of the reload being put into the fields now (0: a change of the user)
    int m_montagem = 0; // counts the builds: a reply asked for by an earlier build is dropped
    int m_pedidoValores = 0; // counts the form's values requests: only the latest one's reply is put in
    // Raises a control's "change" when it has one.
    static void disparaChange(QWidget *controle);

    QString m_estado = QStringLiteral("browse");
    QString m_codgrupoacesso;
    bool m_usarUnidade = false;
    bool m_metodoAgendado = false;
    bool m_buscando = false;
    // Empties a co-worker selector and shows that nobody is linked.
    static void semColaborador(colaboradores::Seleciona *seletor);

    QVBoxLayout *m_layout;
    QWidget *m_boxCabecalho;
    unidade::ComboBox *m_cbxUnidade;
    QScrollArea *m_canvasGlass;
    QWidget *m_boxMainForm;
    QWidget *m_mainForm;
    QVBoxLayout *m_mainLayout;
    colaboradores::Seleciona *m_selColaboradorVinculado = nullptr;
    QWidget *m_btnDesvincular = nullptr;

    // Saving and validation (CustomGravacao.cpp).
    struct Coleta
    {
        bool ok = false; // false: stop (no right, a failed check)
        platform::Value campos; // the conditions; null in validate-only mode
    };
    Coleta locGetCamposGravar(bool somenteValidar, platform::Value *telefones);
    void locGravarDados(const platform::Value &extra, bool somenteValidar);
    void gravarDados(platform::Value pedido, const platform::Value &extra, const platform::Value &telefones);
    void lisGravarDados(const platform::Value &resposta);
    void locDesabilitarValidators();
    void locVerificarValidator(const platform::Value &campo, QWidget *controle, bool refresh);
    bool m_gravando = false;

    std::vector<Campo> m_campos;
    QHash<QString, QPointer<QWidget>> m_registro; // the elements this form built, by name (first wins)
    std::unique_ptr<validators::ValidaForm> m_validaForm;
    QList<QPointer<validators::Validator>> m_validators;

};

} // namespace comum::formularios
