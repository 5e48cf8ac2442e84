/*
 * Builds a column of title buttons and result lists, one pair for each form definition that is
 * linked to the current record. creationComplete reads the inputs from the data object, then
 * pblMostraComponente picks the definitions from the session and creates a Modulo for each. The
 * lists hold a pointer back to this view and read formulario, oCodigoReferencia, recurso and
 * aFiltro from it, so those must be set before the lists start. The buttons at the bottom go
 * through moduloOpened, which abreSecao sets.
 */
#include "comum/formularios/FormulariosView.h"

#include "comum/Sessao.h"
#include "comum/formularios/Modulo.h"
#include "comum/language.h"
#include "controls/Button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace comum::formularios {

using platform::Value;

namespace {

// Without a session this yields a default Value, so callers test the looked-up definition itself
// and need no session check of their own.
Value definicoesDaAplicacao()
{
    const Sessao *sessao = Sessao::atual();
    return sessao ? sessao->aCustom : Value();
}

} // namespace

// m_layoutModulo is constructed on m_vModulo, and members are initialized in header order, so
// m_vModulo must stay declared before it.
FormulariosView::FormulariosView(QWidget *parent)
    : platform::View(parent)
    , m_lblFormularios(new QLabel)
    , m_vModulo(new QWidget)
    , m_layoutModulo(new QVBoxLayout(m_vModulo))
    , m_vButtons(new QWidget)
    , m_btnBuscar(new controls::Button(QStringLiteral("Pesquisar")))
    , m_btnTodos(new controls::Button(QStringLiteral("Todos")))
    , m_btnAtualizar(new controls::Button(QStringLiteral("Atualizar")))
    , m_hRegistro(new QWidget)
{
    states()->addStates({QStringLiteral("paletaParaPopup")});
    setCurrentState(QStringLiteral("paletaParaPopup"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_lblFormularios->setObjectName(QStringLiteral("lblFormularios"));
    m_lblFormularios->setTextFormat(Qt::PlainText);
    m_lblFormularios->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(m_lblFormularios);

    m_vModulo->setObjectName(QStringLiteral("vModulo"));
    m_layoutModulo->setContentsMargins(0, 0, 0, 0);
    m_layoutModulo->setSpacing(1);
    // This stretch stays the last item and holds the titles at the top while no section is open.
    // pblMostraComponente inserts before it and abreSecao addresses it by its last position, so
    // nothing may be added after it.
    m_layoutModulo->addStretch(1);
    layout->addWidget(m_vModulo, 1);

    m_hRegistro->setObjectName(QStringLiteral("hRegistro"));
    auto *registro = new QHBoxLayout(m_hRegistro);
    registro->setContentsMargins(10, 10, 10, 10);
    auto *semRegistro = new QLabel(QStringLiteral("Nenhum formulário vinculado."), m_hRegistro);
    semRegistro->setObjectName(QStringLiteral("semRegistro"));
    semRegistro->setTextFormat(Qt::PlainText);
    registro->addWidget(semRegistro);
    m_hRegistro->hide();
    layout->addWidget(m_hRegistro);

    m_vButtons->setObjectName(QStringLiteral("vButtons"));
    auto *botoes = new QHBoxLayout(m_vButtons);
    botoes->setContentsMargins(5, 5, 5, 5);
    m_btnBuscar->setObjectName(QStringLiteral("btnBuscar"));
    m_btnTodos->setObjectName(QStringLiteral("btnTodos"));
    m_btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    for (controls::Button *botao : {m_btnBuscar, m_btnTodos, m_btnAtualizar})
        botoes->addWidget(botao);
    // Hidden until abreSecao opens a first section, because the buttons have no list to act on
    // before that.
    m_vButtons->hide();
    layout->addWidget(m_vButtons);

    connect(m_btnBuscar, &QAbstractButton::clicked, this, &FormulariosView::pblBuscaItem);
    connect(m_btnTodos, &QAbstractButton::clicked, this, &FormulariosView::pblTodosRegistros);
    connect(m_btnAtualizar, &QAbstractButton::clicked, this, &FormulariosView::pblAtualizaFiltro);
}

// The pointers clear themselves when a button is destroyed; skipping those keeps null out of the
// result.
QList<QAbstractButton *> FormulariosView::titulos() const
{
    QList<QAbstractButton *> lista;
    for (const QPointer<QAbstractButton> &t : m_titulos) {
        if (t)
            lista << t;
    }
    return lista;
}

QList<Modulo *> FormulariosView::modulos() const
{
    QList<Modulo *> lista;
    for (const QPointer<Modulo> &m : m_modulos) {
        if (m)
            lista << m;
    }
    return lista;
}

// The steps depend on each other: deriving recurso needs formulario, the label needs the count,
// and the choice of linked forms needs recurso.
void FormulariosView::creationComplete()
{
    const Value dados = data();
    // A shortcut may hand the form inside `formularios`: what the top level lacks comes from there.
    const Value aninhado = dados[u"formularios"];
    const auto membro = [&dados, &aninhado](QAnyStringView nome) {
        return dados[nome].isNullish() && aninhado.isRecord() ? aninhado[nome] : dados[nome];
    };
    formulario = membro(u"formulario").isNullish() ? QString() : membro(u"formulario").toText();
    // The view has one state; a data object that names none leaves it there.
    if (dados[u"currentState"].isText())
        setCurrentState(dados[u"currentState"].toText());
    oCodigoReferencia = membro(u"oCodigoReferencia");
    // A recurso set on the view beforehand wins over the data object.
    if (recurso.isEmpty() && membro(u"recurso").isText())
        recurso = membro(u"recurso").toText();
    // Zero, negative and non-numeric counts fail the comparison and become 0, which leaves the
    // count out of the label.
    const double quantos = dados[u"iQtdeFormularios"].toNumber();
    iQtdeFormularios = quantos > 0 ? int(quantos) : 0;

    const Value definicao = definicoesDaAplicacao()[formulario];
    // Last resort: the resource is built from the form's own code, so a codform of 12 gives
    // "f:12".
    if (recurso.isEmpty() && !formulario.isEmpty() && definicao.isRecord())
        recurso = QStringLiteral("f:") + definicao[u"main"][u"codform"].toText();

    pblAtualizarLabel();
    pblMostraComponente();
}

void FormulariosView::pblAtualizarLabel()
{
    formularioLabel = language::lg(8404);
    // With a count of 3 the label ends in " (3)"; with 0 it stays the bare text.
    if (iQtdeFormularios > 0)
        formularioLabel += QStringLiteral(" (") + QString::number(iQtdeFormularios) + QStringLiteral(")");
    m_lblFormularios->setText(formularioLabel);
}

void FormulariosView::pblMostraComponente()
{
    const Value definicoes = definicoesDaAplicacao();
    const Value vinculados = definicoes[formulario][u"main"][u"formulariosvinculados"];
    QList<Value> definicoesVinculadas;
    // A list of linked names decides alone and sets the section order; names without a definition
    // are dropped.
    if (vinculados.isList()) {
        for (const Value &nome : vinculados.items()) {
            const Value outra = definicoes[nome.toText()];
            if (outra.isRecord())
                definicoesVinculadas << outra;
        }
    } else {
        // With no such list, the definitions are scanned by resource. If recurso is "f:12", forms
        // marked "f:12" or "0" are taken and "f:7" is not; a form without a recurso member is
        // taken only when this view has none either.
        for (const platform::Member &membro : definicoes.members()) {
            const Value main = membro.value[u"main"];
            const bool liga = main.has(u"recurso")
                                  ? main[u"recurso"].toText() == recurso || main[u"recurso"].toText() == QLatin1String("0")
                                  : recurso.isEmpty();
            if (liga)
                definicoesVinculadas << membro.value;
        }
    }

    if (definicoesVinculadas.isEmpty()) {
        m_hRegistro->show();
        return;
    }
    aForm = Value::list();
    for (const Value &vinculada : std::as_const(definicoesVinculadas)) {
        const Value main = vinculada[u"main"];
        aForm.append(main);
        const QString titulo = main[u"descricaopaleta"].toText();

        auto *botao = new controls::Button(titulo);
        botao->setObjectName(titulo);
        botao->setFixedHeight(40);
        botao->setSkinClass(QStringLiteral("TDrsButtonLabel"));
        botao->setMinIntervalClick(0);
        // Inserting at count() - 1 puts the title just before the closing stretch; its section
        // follows the same way, so the pairs stay in order.
        m_layoutModulo->insertWidget(m_layoutModulo->count() - 1, botao);
        m_titulos << botao;

        auto *secao = new Modulo;
        secao->setObjectName(QStringLiteral("modulo") + titulo);
        // These members must be set before control returns to the event loop, since the Modulo
        // constructor schedules its own start there. The list therefore runs its first query while
        // still closed, not when its title is tapped.
        secao->formulario = main[u"formulario"].toText();
        secao->formularios = this;
        secao->oItem = vinculada;
        // The explicit hide keeps the section closed when the column is shown; otherwise Qt would
        // show it together with its parent.
        secao->hide();
        m_layoutModulo->insertWidget(m_layoutModulo->count() - 1, secao, 1);
        m_modulos << secao;

        // Each title opens its own section, also when two linked forms share a title.
        connect(botao, &QAbstractButton::clicked, this, [this, secao, titulo] { abreSecao(secao, titulo); });
    }
}

// Tapping the title of the open section leaves it open, as there is no toggle.
void FormulariosView::abreSecao(Modulo *secao, const QString &titulo)
{
    if (moduloOpened && moduloOpened != secao)
        moduloOpened->hide();
    secao->show();
    // The open section takes the height the titles leave.
    m_layoutModulo->setStretch(m_layoutModulo->count() - 1, 0);
    m_vButtons->show();
    sLabel = titulo;
    moduloOpened = secao;
}

void FormulariosView::pblBuscaItem()
{
    if (moduloOpened)
        moduloOpened->pblBuscar();
}

void FormulariosView::pblTodosRegistros()
{
    // Every record of the open form that hangs on this record: no condition of the user's own, only those that
    // narrow the list to this record. An "all records" entry would make a list restricted to its user's records
    // drop every other condition, these included.
    aFiltro = Value::list();
    // pblMontaFiltro works on a copy, so aFiltro is still empty after the record's conditions have
    // been added.
    if (moduloOpened)
        moduloOpened->pblMontaFiltro(aFiltro);
}

// Repeats the open list's query with the filter it already holds, whereas pblTodosRegistros
// replaces that filter.
void FormulariosView::pblAtualizaFiltro()
{
    if (moduloOpened)
        moduloOpened->pblIniciarFiltro();
}

} // namespace comum::formularios
