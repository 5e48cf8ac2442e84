/*
 * Runs a search-as-you-type picker: an edit starts a repeating timer, its ticks send searches, and
 * a reply either completes the text in place or opens a list of rows. A pick sets the name and the
 * code, and may first ask the server for the record before selecionar and change are emitted. The
 * methods share the held code, the rows of the last reply and m_geracao, a counter raised by
 * edits, picks, clears and given values so that a late name reply is dropped. setValoresCombo()
 * must come before a search or a name lookup, as both give up without a form definition. While
 * open, the suggestions live in an overlay widget outside the field, and closing brings them back
 * as its children.
 */
#include "comum/formularios/Component.h"

#include "comum/AMF.h"
#include "comum/Utils.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Definicoes.h"
#include "controls/Button.h"
#include "controls/Controls.h"
#include "controls/ListSpark.h"
#include "controls/TextInput.h"
#include "platform/shell/ItemRenderer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace comum::formularios {

using platform::Value;

namespace {

constexpr int Periodo = 100; // ms between the search timer's ticks
// With a tick each 100 ms this is about 5 seconds after the last edit, since textoEditado()
// restarts the count.
constexpr int TiqueAceitaQualquer = 50; // the tick at which any search reply is taken
constexpr int AlturaLinha = 22;
constexpr int AlturaCampo = 22;
constexpr int EsperaAvancar = 50; // ms before the focus moves on after a pick

// The field's own texts: the hint of an empty field and what follows the number of matching records.
QString textoDoIdioma(const char *pt, const char *en, const char *es)
{
    // Lower-cased before the comparison, so the case of the language code does not matter; a
    // language other than these two gets the Portuguese text.
    const QString idioma = Utils::idioma().toLower();
    if (idioma == QLatin1String("en_us"))
        return QString::fromUtf8(en);
    if (idioma == QLatin1String("es_mx"))
        return QString::fromUtf8(es);
    return QString::fromUtf8(pt);
}

QString sufixoQuantidade()
{
    return textoDoIdioma("registros", "records", "registros");
}

// A member that holds a value: set and not the empty text.
bool temValor(const Value &valor)
{
    return !valor.isNullish() && !valor.toText().isEmpty();
}

// A code as the field holds it: null for none and for the empty text.
Value codigo(const Value &valor)
{
    return temValor(valor) ? valor : Value::null();
}

} // namespace

// The text box: hands its keys and its loss of focus to the picker.
class Component::Caixa : public controls::TextInput
{
public:
    explicit Caixa(Component *dono)
        : controls::TextInput(dono)
        , m_dono(dono)
    { }

    // The picker is going: its keys and focus are no longer its business.
    void desliga() { m_dono = nullptr; }

protected:
    bool keyPressed(QKeyEvent *event) override { return m_dono && m_dono->teclaCaixa(event->key()); }
    void focusLost() override
    {
        // The base class finishes with the loss of focus first, because perdeuFoco() may pick a
        // row and rewrite the text.
        controls::TextInput::focusLost();
        if (m_dono)
            m_dono->perdeuFoco();
    }

private:
    // Null once the picker's destructor has called desliga(); both handlers test it.
    Component *m_dono;
};

Component::Component(QWidget *parent)
    : QWidget(parent)
    , m_edt(new Caixa(this))
    , m_btnBuscar(new controls::Button(this))
    , m_btnInformacao(new controls::Button(this))
    , m_lst(new controls::ListSpark(this))
    , m_lblQtde(new QLabel(this))
{
    m_edt->setObjectName(QStringLiteral("edtFormulario"));
    m_btnBuscar->setObjectName(QStringLiteral("btnBuscar"));
    m_btnInformacao->setObjectName(QStringLiteral("btnInformacao"));
    m_lst->setObjectName(QStringLiteral("lstPesquisa"));
    m_lblQtde->setObjectName(QStringLiteral("lblQtdeRegistros"));
    m_btnBuscar->setLabel(QStringLiteral("..."));
    m_btnInformacao->setLabel(QStringLiteral("i"));
    // Nothing in this client opens a record's details from here.
    m_btnInformacao->setEnabled(false);
    m_lblQtde->setTextFormat(Qt::PlainText);
    // The list and its count label stay out of the layout; posicionaSugestoes() places them by
    // hand whenever they open.
    m_lst->hide();
    m_lblQtde->hide();
    // The list's focus changes and keys come back through eventFilter(), which opens and closes
    // the suggestions and picks the selected row.
    m_lst->installEventFilter(this);
    // Rows as high as the list is sized for.
    if (platform::ItemRenderer *renderer = m_lst->itemRenderer())
        renderer->setRowHeight(AlturaLinha);

    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    linha->addWidget(m_edt, 1);
    linha->addWidget(m_btnBuscar);
    linha->addWidget(m_btnInformacao);
    setFixedHeight(AlturaCampo);
    m_edt->setFixedHeight(AlturaCampo);
    m_btnBuscar->setFixedSize(30, AlturaCampo);
    m_btnInformacao->setFixedSize(AlturaCampo, AlturaCampo);
    setFocusProxy(m_edt);
    m_edt->setPromptPesquisa(textoDica());

    m_timer.setInterval(Periodo);
    connect(&m_timer, &QTimer::timeout, this, &Component::tique);
    connect(m_edt, &controls::TextInput::change, this, &Component::textoEditado);
    connect(m_lst, &platform::RecordList::itemClicked, this, [this](const Value &item) {
        if (sugestoesAbertas() && m_lst->selectedIndex() >= 0)
            selecionarItem(item);
    });
    connect(m_btnBuscar, &QAbstractButton::clicked, this, [this] {
        // Searches the typed text at once.
        setFocus();
        // The button skips the wait for the timer but not the minimum length of the text.
        if (m_editable && m_edt->text().size() >= numeroCaracteresPesquisa)
            pesquisa();
    });
}

Component::~Component()
{
    // The box is a child and is destroyed only after this destructor's body, when the picker's own
    // members are gone; a focus event at that point must not call back into it.
    static_cast<Caixa *>(m_edt)->desliga();
    if (m_lst)
        m_lst->removeEventFilter(this);
    // The suggestions may stand in the overlay group, outside this field.
    for (QWidget *w : {static_cast<QWidget *>(m_lst.data()), static_cast<QWidget *>(m_lblQtde.data())}) {
        // Still children of the field, they are deleted with it; inside the overlay they would
        // outlive it.
        if (w && w->parentWidget() != this)
            delete w;
    }
}

// Builds a picker from a field definition. The widget is returned without a parent, so the caller
// has to give it one or delete it.
Component *Component::doCampo(const Value &campo, Custom *form)
{
    auto *c = new Component;
    const quint32 flags = definicao::bits(campo[u"propriedadestipocampo"]);
    c->mostrarSelecionarTodos = flags & tipos::CP_FORMULARIO_PERMITE_SELECIONAR_TODOS_OS_REGISTROS;
    c->pesquisarQualquerParte = flags & tipos::CP_FORMULARIO_PERMITE_PESQUISAR_QUALQUER_PARTE_DO_CAMPO;
    // If both bits are set, two characters win; with neither, the search waits for four.
    if (flags & tipos::CP_FORMULARIO_PERMITE_PESQUISAR_AO_DIGITAR_2_CARACTERES)
        c->numeroCaracteresPesquisa = 2;
    else if (flags & tipos::CP_FORMULARIO_PERMITE_PESQUISAR_AO_DIGITAR_3_CARACTERES)
        c->numeroCaracteresPesquisa = 3;
    else
        c->numeroCaracteresPesquisa = 4;
    c->setMostrarInformacao(!(flags & tipos::CP_FORMULARIO_NAO_MOSTRAR_BOTAO_INFORMACAO));
    c->setMostrarBuscar(!(flags & tipos::CP_FORMULARIO_NAO_MOSTRAR_BOTAO_BUSCAR));
    c->setObjPai(form ? form->canvasGlass() : nullptr);
    // A null definition becomes the empty text, which leaves the form name empty, and
    // temDefinicao() then keeps searches and lookups from being sent.
    c->setValoresCombo(campo[u"valorescombo"].isNullish() ? QString() : campo[u"valorescombo"].toText());
    c->resultadosCombo = campo[u"resultadoscombo"].isNullish() ? QString() : campo[u"resultadoscombo"].toText();
    c->custom = form;
    c->setObjectName(campo[u"nomecampo"].toText());
    return c;
}

// --- Settings ---

bool Component::mostrarInformacao() const
{
    // isHidden() tells what was set for the button itself, even while the whole picker is not on
    // screen; isVisible() would be false then.
    return !m_btnInformacao->isHidden();
}

void Component::setMostrarInformacao(bool mostrar)
{
    m_btnInformacao->setVisible(mostrar);
}

bool Component::mostrarBuscar() const
{
    return !m_btnBuscar->isHidden();
}

void Component::setMostrarBuscar(bool mostrar)
{
    m_btnBuscar->setVisible(mostrar);
}

// Takes the definition apart by position. For example, "F§nome§cod" gives the form F, the shown
// field nome and the saved field cod, and leaves the other three members null.
void Component::setValoresCombo(const QString &definicao)
{
    const QStringList pecas = definicao.split(QChar(0x00A7));
    const auto peca = [&pecas](int i) {
        return i < pecas.size() ? Value(pecas.at(i)) : Value::null();
    };
    m_formulario = peca(0);
    m_campoMostrar = peca(1);
    m_campoSalvar = peca(2);
    m_whereAdicional = peca(3);
    m_conteudoMostrar = peca(4);
    m_queryGrid = peca(5);
    const QString where = m_whereAdicional.toText();
    // Worked out once per definition: only a condition that matches one of these patterns makes
    // pesquisa() collect and send the form's data.
    m_usaDadosFormulario = definicao::regExpCustom().match(where).hasMatch()
        || definicao::regExpDadosFormulario().match(where).hasMatch();
}

// --- Value ---

void Component::setValue(const Value &valor)
{
    // Makes the reply to a name lookup already under way stale, so it cannot overwrite the value
    // given now.
    ++m_geracao;
    // A value given leaves no search running and no suggestion open behind it.
    m_timer.stop();
    m_selectedItem = Value::null();
    m_dadosPesquisa = Value::null();
    fechaSugestoes();
    // A record brings its name along and needs no request; a bare code has its name looked up
    // below. Neither path emits selecionar or change.
    if (valor.isRecord()) {
        m_codRegistro = codigo(valor[u"valor"]);
        setNomeFormulario(valor[u"valorescombo"].isNullish() ? QString() : valor[u"valorescombo"].toText());
        m_atributos = valor[u"atributos"].isAbsent() ? Value::null() : valor[u"atributos"];
        return;
    }
    m_codRegistro = codigo(valor);
    pblBuscarNomeFromBD();
}

// Empties the field without emitting limpar; semPesquisa() adds that signal when it is the user
// who emptied the box.
void Component::limpaCampos()
{
    ++m_geracao;
    m_timer.stop();
    m_codRegistro = Value::null();
    m_selectedItem = Value::null();
    m_dadosPesquisa = Value::null();
    m_atributos = Value::null();
    m_edt->setText(QString());
    m_edt->setSelectedRed(false);
    fechaSugestoes();
    m_edt->setPromptPesquisa(m_editable ? textoDica() : QString());
}

void Component::pblBuscarNomeFromBD()
{
    // No events and no focus moves: the value came from the program, not from a pick.
    buscaNome(false, false, false);
}

QString Component::nomeFormulario() const
{
    return m_edt->text();
}

void Component::setNomeFormulario(const QString &nome)
{
    m_edt->setText(nome);
    m_edt->setPromptPesquisa(!nome.isEmpty() || !m_editable ? QString() : textoDica());
    m_edt->setSelectedRed(false);
}

QString Component::textValido() const
{
    // Covers a code whose name has not arrived: code 15 with an empty box gives "15".
    if (!m_codRegistro.isNullish() && m_edt->text().isEmpty())
        return m_codRegistro.toText();
    return m_edt->text();
}

bool Component::emBranco() const
{
    return m_codRegistro.isNullish() && m_edt->text().isEmpty();
}

void Component::setEditable(bool editable)
{
    m_editable = editable;
    m_edt->setEditable(editable);
    m_btnBuscar->setEnabled(editable);
    if (!editable)
        m_edt->setPromptPesquisa(QString());
    else if (m_edt->text().isEmpty())
        m_edt->setPromptPesquisa(textoDica());
}

QString Component::errorString() const
{
    return m_edt->errorString();
}

void Component::setErrorString(const QString &erro)
{
    m_edt->setErrorString(erro);
}

void Component::setFocus()
{
    m_edt->setFocus(Qt::OtherFocusReason);
}

void Component::setFocusLater()
{
    m_edt->setFocusLater();
}

QString Component::textoDica()
{
    return textoDoIdioma("Digite para pesquisar", "Type to search", "Escriba para buscar");
}

// --- Typing and the search ---

void Component::textoEditado()
{
    if (!m_editable)
        return;
    ++m_geracao;
    if (m_edt->selectedRed()) {
        m_edt->setPromptPesquisa(QString());
        m_edt->setSelectedRed(false);
    }
    if (semPesquisa())
        return;
    // Each edit starts the wait again, so keys less than 100 ms apart send nothing until there is
    // a pause.
    m_timer.stop();
    m_tiques = 0;
    m_timer.start();
}

// Answers true when the text is not to be searched, and brings the field into line with that on
// the way. Both an edit and a tick ask it, so a text changed without an edit event is caught too.
bool Component::semPesquisa()
{
    const QString texto = m_edt->text();
    if (texto.isEmpty()) {
        limpaCampos();
        emit limpar();
        return true;
    }
    if (texto.size() < numeroCaracteresPesquisa) {
        // Nothing to search for until the text reaches the threshold again; the code held so far stays.
        m_timer.stop();
        m_edt->setPromptPesquisa(QString());
        m_dadosPesquisa = Value::null();
        fechaSugestoes();
        return true;
    }
    return false;
}

void Component::tique()
{
    ++m_tiques;
    if (semPesquisa())
        return;
    // Without a definition no reply could ever stop the timer, so it is stopped here.
    if (!temDefinicao()) {
        m_timer.stop();
        return;
    }
    // The timer goes on running, so the search is sent again at each tick until a reply is taken,
    // a request for the current text fails or something else stops it.
    pesquisa();
}

bool Component::temDefinicao() const
{
    return !formulario().isEmpty() && Custom::getCustomForm(Value(), formulario()).isRecord();
}

// The members that the search and the name lookup both send; each caller adds its own to the
// record.
Value Component::pedidoBase() const
{
    return Value::record(
        {{QStringLiteral("formulario"), m_formulario},
         {QStringLiteral("tabela"), Custom::getCustomForm(Value(), formulario(), QStringLiteral("tabela"))},
         {QStringLiteral("camposalvar"), m_campoSalvar},
         {QStringLiteral("campomostrar"), m_campoMostrar},
         {QStringLiteral("conteudomostrar"), m_conteudoMostrar}});
}

void Component::pesquisa()
{
    if (!temDefinicao())
        return;
    Value pedido = pedidoBase();
    pedido.set(QStringLiteral("whereadicional"), m_whereAdicional);
    // The reply carries this text back under the same name, and respostaPesquisa() uses it to tell
    // a current answer from an old one.
    pedido.set(QStringLiteral("valorpesquisar"), m_edt->text());
    pedido.set(QStringLiteral("pesquisarqualquerparte"), pesquisarQualquerParte);
    pedido.set(QStringLiteral("requestnotgetalerta"), "1");
    pedido.set(QStringLiteral("retornarregistros"), true);
    pedido.set(QStringLiteral("dadosformulario"),
               m_usaDadosFormulario && custom ? custom->getDadosFormulario() : Value::null());
    AMF::Opcoes opcoes;
    opcoes.container = this;
    opcoes.showWait = false;
    opcoes.showError = false;
    // A failed search stops searching; one for a text no longer in the box leaves the search of the new text going.
    opcoes.getError = [this, texto = m_edt->text()](const Value &) {
        if (texto == m_edt->text())
            m_timer.stop();
    };
    AMF::send(
        this, QStringLiteral("formularios"), QStringLiteral("getPesquisaComponent"),
        [this](const Value &resposta) { respostaPesquisa(resposta); }, pedido, std::move(opcoes));
}

void Component::respostaPesquisa(const Value &resposta)
{
    if (!m_lst || !m_lblQtde)
        return; // the overlay that held the suggestions went before the field
    const QString texto = m_edt->text();
    // At the 50th tick of a search still running any answer will do; once the search has stopped (a reply taken,
    // a pick, a value given) only one for the text in the box counts.
    const bool qualquer = m_timer.isActive() && m_tiques == TiqueAceitaQualquer;
    // If "cas" was sent and the box now holds "casa", the answer for "cas" is dropped and the
    // timer keeps asking for "casa".
    if (resposta[u"valorpesquisar"].toText() != texto && !qualquer)
        return;
    m_timer.stop();
    const Value dados = resposta[u"dados"];
    const bool comLinhas = dados.isList() && dados.size() > 0;
    m_dadosPesquisa = comLinhas ? dados : Value::null();
    // No match also drops the code held so far, so the typed text is left without a code.
    if (!comLinhas) {
        fechaSugestoes();
        m_codRegistro = Value::null();
        m_selectedItem = Value::null();
        m_edt->setPromptPesquisa(QString());
        return;
    }

    m_lst->setLabelField(campoMostrar());
    m_lst->setDataProviderArray(dados);
    const qint64 quantos = resposta[u"qtderegistros"].toInt();
    // The count appears only above 10: 25 gives "25 registros" in Portuguese, while 10 gives an
    // empty text, for which posicionaSugestoes() hides the label.
    m_lblQtde->setText(quantos > 10 ? QString::number(quantos) + QLatin1Char(' ') + sufixoQuantidade() : QString());
    // abreSugestoes() does nothing for a list already open, so a new number of rows has to be
    // fitted here.
    if (m_aberto)
        posicionaSugestoes();

    const QString primeiro = dados.at(0)[campoMostrar()].toText();
    // Only the first row can complete the text, and case is ignored. With "cas" typed and "Casa
    // Azul" first, the box takes "Cas" with the cursor at its end, and the prompt shows "Casa
    // Azul".
    const bool completa = primeiro.startsWith(texto, Qt::CaseInsensitive);
    if (completa) {
        m_edt->setText(primeiro.left(texto.size()));
        m_edt->setPromptPesquisa(primeiro);
        m_edt->setCursorPosition(int(m_edt->text().size()));
    }
    // One completed row stays behind the prompt, the code held so far with it; else the rows are offered and no
    // code stands until a pick.
    if (completa && dados.size() == 1) {
        // Only the list goes; m_dadosPesquisa keeps the row, so Enter, Tab or leaving the field
        // still picks it.
        fechaSugestoes();
        return;
    }
    m_codRegistro = Value::null();
    m_selectedItem = Value::null();
    abreSugestoes();
    if (!completa)
        m_edt->setPromptPesquisa(QString());
}

// --- Picking ---

void Component::selecionarItem(const Value &item, bool refocar, bool avancar)
{
    ++m_geracao;
    // The pick ends the search: no tick may search the picked name, and the rows no longer stand for the text, so
    // leaving the field while the record's name is asked does not pick another row.
    m_timer.stop();
    m_dadosPesquisa = Value::null();
    m_selectedItem = item;
    setNomeFormulario(item[campoMostrar()].toText());
    m_codRegistro = codigo(item[campoSalvar()]);
    focos(refocar, avancar);

    // The server is asked only for a code other than empty or 0, and only when the definition
    // wants more than the row holds: result fields or content to show. The signals then wait for
    // the reply, and one that is stale or has no name emits none.
    if (!m_edt->text().isEmpty() && temValor(m_codRegistro) && !m_codRegistro.looseEquals(Value(0))
        && (!resultadosCombo.isEmpty() || temValor(m_conteudoMostrar)) && temDefinicao()) {
        buscaNome(true, refocar, avancar);
        return;
    }
    emit selecionar();
    emit change();
    fechaSugestoes();
}

// Asks for the record behind the held code. The three flags travel with the request and take
// effect only when its reply is accepted.
void Component::buscaNome(bool comEventos, bool refocar, bool avancar)
{
    if (!temDefinicao())
        return;
    Value pedido = pedidoBase();
    pedido.set(QStringLiteral("codregistro"), m_codRegistro);
    pedido.set(QStringLiteral("resultadoscombo"), resultadosCombo);
    pedido.set(QStringLiteral("requestnotgetalerta"), "1");
    AMF::Opcoes opcoes;
    opcoes.container = this;
    opcoes.showWait = false;
    opcoes.showError = false;
    // The counter as it stood at sending: sent at 7, an edit makes it 8, and the reply no longer
    // matches.
    const quint64 geracao = m_geracao;
    AMF::send(
        this, QStringLiteral("formularios"), QStringLiteral("getNomeComponent"),
        [this, geracao, comEventos, refocar, avancar](const Value &registro) {
            // The field was cleared, filled or edited since: this answer is for what it held before.
            if (geracao != m_geracao || !temValor(registro[campoMostrar()]))
                return;
            m_codRegistro = codigo(registro[campoSalvar()]);
            setNomeFormulario(registro[campoMostrar()].toText());
            // The whole record is kept, not just the code and the name, and before the signals, so
            // their receivers find it in place.
            m_atributos = registro;
            if (!comEventos)
                return;
            m_dadosPesquisa = Value::null();
            emit selecionar();
            emit change();
            focos(refocar, avancar);
            fechaSugestoes();
        },
        pedido, std::move(opcoes));
}

void Component::focos(bool refocar, bool avancar)
{
    // A pick made by Tab in the box or by leaving the field passes false, as pulling the focus
    // back would hold the user there.
    if (!refocar)
        return;
    if (QLineEdit *linha = m_edt->textDisplay())
        linha->selectAll();
    m_edt->setFocusLater();
    if (!avancar)
        return;
    // The move has to come after the focus that setFocusLater() gives the box, or the box would
    // take it back. Both timers are tied to this object and do not fire once it is destroyed.
    QTimer::singleShot(EsperaAvancar, this, [this] {
        QTimer::singleShot(0, this, [this] {
            QWidget *de = m_edt->textDisplay() ? static_cast<QWidget *>(m_edt->textDisplay()) : m_edt;
            // The focus chain is a ring, so the walk ends on returning to its start. It passes
            // over the picker's own children, the list, and widgets that are hidden, disabled or
            // not reachable by Tab.
            for (QWidget *w = de->nextInFocusChain(); w && w != de; w = w->nextInFocusChain()) {
                if (isAncestorOf(w) || w == m_lst || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible()
                    || !w->isEnabled())
                    continue;
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        });
    });
}

// The row selected in the open list comes first, then the first row of the last reply; with
// neither, the result is not a record and Enter picks nothing.
Value Component::linhaEscolhida() const
{
    if (sugestoesAbertas() && m_lst->selectedIndex() >= 0)
        return m_lst->selectedItem();
    return m_dadosPesquisa.isList() && m_dadosPesquisa.size() > 0 ? m_dadosPesquisa.at(0) : Value();
}

// --- Keys and focus ---

bool Component::teclaCaixa(int tecla)
{
    // The answer is false even after a pick; only Down, when it moves into the list, answers true.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        const Value linha = linhaEscolhida();
        if (linha.isRecord())
            selecionarItem(linha);
        return false;
    }
    if (tecla == Qt::Key_Down && sugestoesAbertas() && m_lst->count() > 0) {
        m_lst->setCurrentIndex(m_lst->model()->index(0, 0));
        m_lst->setFocusLater();
        return true;
    }
    // Picks without refocusing, so the Tab can carry the focus on to the next control.
    if (tecla == Qt::Key_Tab && m_dadosPesquisa.isList() && m_dadosPesquisa.size() > 0)
        selecionarItem(m_dadosPesquisa.at(0), false);
    return false;
}

void Component::perdeuFoco()
{
    QWidget *foco = QApplication::focusWidget();
    // Going into the list with Down is not leaving the field, so the rows stay open and none is
    // picked.
    if (sugestoesAbertas() && foco && foco == m_lst)
        return;
    fechaSugestoes();
    // Leaving with rows pending takes the first one. A pick empties m_dadosPesquisa, so the loss
    // of focus that follows a Tab does not pick a second time.
    if (m_dadosPesquisa.isList() && m_dadosPesquisa.size() > 0)
        selecionarItem(m_dadosPesquisa.at(0), false);
}

bool Component::teclaLista(int tecla)
{
    if (!sugestoesAbertas() || m_lst->selectedIndex() < 0)
        return false;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        selecionarItem(m_lst->selectedItem());
        return true;
    }
    if (tecla == Qt::Key_Tab) {
        // The focus is in the list here, so it returns to the box first and moves on from there to
        // the next control.
        selecionarItem(m_lst->selectedItem(), true, true);
        return true;
    }
    return false;
}

bool Component::eventFilter(QObject *watched, QEvent *event)
{
    // A list being destroyed (with an overlay that goes first) is no longer a ListSpark, and its last events are
    // none of the field's business.
    auto *lista = qobject_cast<controls::ListSpark *>(watched);
    if (lista && lista == m_lst) {
        switch (event->type()) {
        case QEvent::FocusIn:
            abreSugestoes();
            break;
        case QEvent::FocusOut:
            fechaSugestoes();
            break;
        case QEvent::KeyPress:
            // Answering true keeps a key that made a pick from the list's own handling.
            if (teclaLista(static_cast<QKeyEvent *>(event)->key()))
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- The suggestions ---

void Component::posicionaSugestoes()
{
    QWidget *pai = m_lst ? m_lst->parentWidget() : nullptr;
    // There is nothing to place while the list is still a child of the field, that is, while it is
    // closed.
    if (!pai || pai == this || !m_lblQtde)
        return;
    const int linhas = int(qMax<qsizetype>(m_lst->count(), 1));
    const int rotulo = m_lblQtde->text().isEmpty() ? 0 : m_lblQtde->sizeHint().height();
    // The field's lower and upper left corners, converted to the overlay's coordinates through the
    // screen's.
    const QPoint abaixo = pai->mapFromGlobal(mapToGlobal(QPoint(0, height())));
    const QPoint acima = pai->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    const int desejada = AlturaLinha * linhas + 2;
    const int espacoAbaixo = pai->height() - abaixo.y() - rotulo;
    const int espacoAcima = acima.y() - rotulo;
    // A long list scrolls within the room the overlay has, below the field or, where there is more, above it.
    int altura = desejada;
    int y = abaixo.y();
    // Five rows want 22 * 5 + 2 = 112 pixels. With no label, 60 below and 200 above, the list goes
    // above at its full 112; with 60 below and 40 above, it stays below, cut to 60. It never gets
    // less than 24, the height of one row.
    if (desejada > espacoAbaixo && espacoAcima > espacoAbaixo) {
        altura = qMin(desejada, qMax(espacoAcima, AlturaLinha + 2));
        y = acima.y() - altura - rotulo;
    } else if (desejada > espacoAbaixo) {
        altura = qMax(espacoAbaixo, AlturaLinha + 2);
    }
    m_lst->setGeometry(abaixo.x(), y, width(), altura);
    // The label follows the list in both placements; above the field, it fills the gap left
    // between the list and the field.
    m_lblQtde->setGeometry(abaixo.x(), y + altura, width(), rotulo);
    m_lblQtde->setVisible(m_aberto && rotulo > 0);
}

void Component::abreSugestoes()
{
    if (m_aberto || !m_lst || !m_lblQtde)
        return;
    // Set before the placing, since posicionaSugestoes() reads it to decide whether the label is
    // shown.
    m_aberto = true;
    // The widget given by setObjPai() comes first, then the one getPai() finds, then the field's
    // window.
    QWidget *pai = m_objPai ? m_objPai.data() : controls::Controls::getPai(this);
    if (!pai)
        pai = window();
    m_lst->setParent(pai);
    m_lblQtde->setParent(pai);
    posicionaSugestoes();
    // Shown only after the change of parent, because setParent() hides a widget, and then raised
    // above the overlay's other children.
    m_lst->show();
    m_lst->raise();
    m_lblQtde->raise();
}

void Component::fechaSugestoes()
{
    if (!m_aberto)
        return;
    // Lowered before the list is hidden: hiding a focused list sends it FocusOut, and
    // eventFilter() then calls this method again, which must return at once.
    m_aberto = false;
    if (!m_lst || !m_lblQtde)
        return;
    m_lst->hide();
    m_lblQtde->hide();
    // Back under the field, the two are destroyed with it and no longer depend on the overlay's
    // lifetime.
    m_lst->setParent(this);
    m_lblQtde->setParent(this);
    // An explicit hide after the change of parent keeps them from appearing inside the field when
    // it is next shown.
    m_lst->hide();
    m_lblQtde->hide();
}

} // namespace comum::formularios
