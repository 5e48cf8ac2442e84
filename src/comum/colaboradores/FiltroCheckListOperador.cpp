/*
 * Lets the user tick co-workers in a pop-up and keeps the choice as a ";"-joined expression of
 * codes, with a matching one of nicknames. abrir() builds the pop-up from oferecidos() and turns
 * the held expression back into ticks; ok() collects the ticked records and hands them to
 * aceitaEscolha(), which writes both expressions, repaints the button and reports. The two strings
 * are written and cleared together, so their entries stay in step. The button's look follows the
 * code expression alone.
 */
#include "comum/colaboradores/FiltroCheckListOperador.h"

#include "comum/ExpressaoFiltro.h"
#include "comum/Utils.h"
#include "comum/colaboradores/Colaborador.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "controls/FiltroCheckList.h"
#include "platform/wire/Callback.h"
#include "skins/SkinnableRadioButton.h"

#include <QStringList>

namespace comum::colaboradores {

using platform::Value;

namespace {
constexpr int TextoColaboradores = 8230;
} // namespace

FiltroCheckListOperador::FiltroCheckListOperador(QWidget *parent)
    : FiltroBotao(parent)
{
    btnSelecionar()->setLabel(language::lg(TextoColaboradores));
}

FiltroCheckListOperador::~FiltroCheckListOperador()
{
    // An open pop-up stands on the view, not on the button.
    delete m_popup;
}

void FiltroCheckListOperador::locLimpaCampos()
{
    m_sResultado = QStringLiteral("");
    m_sLabelResultados = QStringLiteral("");
    pblPintarFundo();
}

void FiltroCheckListOperador::pblLimpaSelecao()
{
    m_sLabelResultados = QStringLiteral("");
    m_sResultado = QStringLiteral("");
    pblPintarFundo();
}

void FiltroCheckListOperador::pblPintarFundo()
{
    // The look is derived from m_sResultado, so this must run after every change to it.
    const bool temValor = !m_sResultado.isEmpty();
    btnSelecionar()->setSelected(temValor);
    pintarBotao(temValor);
}

Value FiltroCheckListOperador::compoe(const char *campo) const
{
    // Null says that no list was set, while a list without records gives "", so a caller can tell
    // the two apart.
    if (colaboradores.isNullish())
        return Value::null();
    QStringList partes;
    for (const Value &registro : colaboradores.items())
        partes << registro[campo].toText();
    // Records 12 and 40 give "12;40", and "O;12;40" with retornarLetra. An empty text gets no
    // letter, since "O;" alone would look like a held expression.
    QString texto = partes.join(u';');
    if (!texto.isEmpty() && retornarLetra)
        texto.prepend(QStringLiteral("O;"));
    return texto;
}

Value FiltroCheckListOperador::pblGetResultadoFromColaboradores() const
{
    return compoe("codusuario");
}

Value FiltroCheckListOperador::pblGetResultadoLabelFromColaboradores() const
{
    return compoe("apelido");
}

Value FiltroCheckListOperador::oferecidos() const
{
    Value lista = Value::list();
    // Entries that are not records are skipped before isAtivo() sees them; with somenteAtivos off,
    // that call is not made at all.
    for (const Value &registro : Utils::userLogged()[u"colaboradores"].items())
        if (registro.isRecord() && (!somenteAtivos || Colaborador::isAtivo(registro)))
            lista.append(registro);
    return lista;
}

void FiltroCheckListOperador::aceitaEscolha(const Value &escolhidos, bool nenhumDe)
{
    QStringList codigos;
    QStringList apelidos;
    for (const Value &registro : escolhidos.items()) {
        codigos << registro[u"codusuario"].toText();
        apelidos << registro[u"apelido"].toText();
    }
    m_sResultado = codigos.join(u';');
    m_sLabelResultados = apelidos.join(u';');
    // Choosing nobody leaves both expressions empty whichever option was marked, so the button
    // returns to its plain look.
    if (!m_sResultado.isEmpty() && retornarLetra) {
        const QString letra = nenhumDe ? QStringLiteral("D;") : QStringLiteral("O;");
        m_sResultado.prepend(letra);
        m_sLabelResultados.prepend(letra);
    }
    // Both strings and the look are final before the signal goes out, so a listener that reads
    // them gets the new choice.
    pblPintarFundo();
    emit okJanela(Value());
}

void FiltroCheckListOperador::abrir()
{
    // One press at a time: the button comes back on the next frame.
    btnSelecionar()->setEnabled(false);
    QPointer<controls::Button> botao(btnSelecionar());
    platform::callLater(this, [botao] {
        if (botao)
            botao->setEnabled(true);
    });

    // A pop-up left from an earlier press goes first, so there is one at most. m_popup is a
    // QPointer and may be null here, which delete accepts.
    delete m_popup;
    auto *popup = new controls::FiltroCheckListPop(this);
    m_popup = popup;
    const Value lista = oferecidos();
    controls::CheckBoxList *marcas = popup->chkList();
    marcas->setLabelField(QStringLiteral("apelido"));
    marcas->setDataField(QStringLiteral("codusuario"));
    marcas->setDataProvider(lista);
    // The pop-up keeps the offered list as well, because ok() takes the full records and their
    // order from it.
    popup->oItem = lista;
    popup->visibleRadioButtonOU = visibleRadioButtonOU;
    popup->visibleRadioButtonE = false;
    popup->visibleRadioButtonD = visibleRadioButtonD;
    popup->pblMostraComponente();
    connect(popup, &controls::FiltroCheckListPop::isDone, this, &FiltroCheckListOperador::ok);
    connect(popup, &controls::FiltroCheckListPop::cancelado, this, [this] {
        if (m_popup)
            fecharPopup(m_popup);
    });
    // The ticks and the focus are set only once the pop-up has been opened over the view.
    if (!abrirSobreAVista(popup))
        return;

    // The expression held, back as ticks: after its letter (when it has one) the codes.
    QStringList partes = m_sResultado.isEmpty() ? QStringList() : m_sResultado.split(u';');
    // "D;12;40" splits into "D", "12" and "40": the letter marks the none-of option and is
    // removed, leaving two codes. "12;40" has no letter, so both parts are codes and the any-of
    // option is marked, as it also is for "E".
    const bool temLetra = !partes.isEmpty() && (partes.first() == u"O" || partes.first() == u"D" || partes.first() == u"E");
    const bool nenhumDe = temLetra && partes.first() == u"D";
    if (temLetra)
        partes.removeFirst();
    (nenhumDe ? popup->rbD() : popup->rbOU())->setSelected(true);
    // Going through the offered list means that a held code which is no longer offered gets no
    // tick, and so is not written again by the next OK. Stopping at the first match adds each
    // offered entry once, even if its code is repeated in the expression.
    Value marcados = Value::list();
    for (const Value &colaborador : lista.items())
        for (const QString &codigo : partes)
            if (!codigo.isEmpty() && ExpressaoFiltro::corresponde(codigo, colaborador[u"codusuario"])) {
                marcados.append(Value::record({{QStringLiteral("codusuario"), colaborador[u"codusuario"]}}));
                break;
            }
    marcas->setSelectedItems(marcados);
    const QList<controls::CheckBox *> caixas = marcas->checkBoxes();
    if (!caixas.isEmpty())
        caixas.constFirst()->setFocus(Qt::OtherFocusReason);
}

void FiltroCheckListOperador::ok()
{
    // A local guarded pointer is used because aceitaEscolha() emits okJanela(), and a listener may
    // close or replace the pop-up; it is tested again before closing.
    const QPointer<controls::FiltroCheckListPop> popup = m_popup;
    if (!popup)
        return;
    // The chosen co-workers in the list's order.
    Value escolhidos = Value::list();
    const Value marcados = popup->chkList()->selectedItems();
    // The ticked items serve only to match codes. The records passed on come from oItem, since
    // aceitaEscolha() needs the nickname too.
    for (const Value &colaborador : popup->oItem.items())
        for (const Value &marcado : marcados.items())
            if (marcado[u"codusuario"].looseEquals(colaborador[u"codusuario"])) {
                escolhidos.append(colaborador);
                break;
            }
    aceitaEscolha(escolhidos, popup->rbD()->selected());
    if (popup)
        fecharPopup(popup);
}

} // namespace comum::colaboradores
