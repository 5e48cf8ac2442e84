// Formula fields: a number field whose default or source is a formula over other fields of the form ("=" and an
// arithmetic formula naming each field between two "#") is recomputed whenever one of those fields changes while
// a record is being filled in; and the routine that puts a computed number into a number field.
//
// The fields a formula reads are those that Eval reads: the text before the first "#" is formula text, so =2*#a#
// listens to a alone, and each piece after a "#" opens with the name of a field.

#include "comum/Eval.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Escolhas.h"
#include "controls/NumberInput.h"

namespace comum::formularios {

using platform::Value;
using namespace tipos;
using definicao::bits;
using definicao::flag;

namespace {

// The flag of a number kind that keeps its field open while the computed number is 0.
quint32 flagEditarQuandoZero(const QString &tipo)
{
    if (tipo == CP_NUMBERINPUT)
        return CP_NUMBERINPUT_PERMITE_EDITAR_QUANDO_ZERO;
    if (tipo == CP_INTEGERNUMBERINPUT)
        return CP_INTEGERNUMBERINPUT_PERMITE_EDITAR_QUANDO_ZERO;
    if (tipo == CP_VALORMONETARIO)
        return CP_VALORMONETARIO_PERMITE_EDITAR_QUANDO_ZERO;
    return 0;
}

// A source computed elsewhere: a server source, a reference to another field or a formula.
bool valorCalculado(const Value &valorescombo)
{
    const QString texto = valorescombo.toText();
    return escolhas::fonteServidor(valorescombo) || definicao::regExpCustom().match(texto).hasMatch()
           || texto.startsWith(QLatin1Char('='));
}

QString semIgual(const QString &formula)
{
    QString texto = formula;
    const qsizetype igual = texto.indexOf(QLatin1Char('='));
    if (igual >= 0)
        texto.remove(igual, 1);
    return texto;
}

} // namespace

bool Custom::locExisteFormulaMath(const Value &campo, const QString &texto) const
{
    Q_UNUSED(campo)
    if (metodo == QLatin1String("filtroRegistro"))
        return false;
    return texto.startsWith(QLatin1Char('='));
}

void Custom::locLigarFormulas()
{
    for (const Campo &campo : m_campos) {
        if (!campo.controle)
            continue;
        for (const char16_t *membro : {u"valordefault", u"valorescombo"}) {
            const QString texto = campo.def[QStringView(membro)].toText();
            if (locExisteFormulaMath(campo.def, texto))
                locAdicionarEventoFormulaMath(campo.def, texto, campo.controle);
        }
    }
}

void Custom::locAdicionarEventoFormulaMath(const Value &campo, const QString &formula, QWidget *controle)
{
    // A formula computes a number and reads numbers: only number fields take part.
    if (!qobject_cast<controls::NumberInput *>(controle))
        return;
    const QPointer<QWidget> alvo = controle;
    for (const QString &nome : Eval::camposFormula(semIgual(formula))) {
        auto *fonte = qobject_cast<controls::NumberInput *>(getCampoUI(nome));
        if (!fonte)
            continue;
        const QPointer<QWidget> origem = fonte;
        connect(fonte, &controls::TextInput::change, this,
                [this, origem, campo, formula, alvo] { locRecalcularFormula(origem, campo, formula, alvo); });
    }
}

void Custom::locRecalcularFormula(QWidget *fonte, const Value &campo, const QString &formula, QWidget *controle)
{
    // A shown record keeps the server's numbers, and a search computes nothing: a form built for a record and
    // then turned to a search still holds the listeners of its formulas.
    if (m_estado == QLatin1String("browse") || metodo == QLatin1String("filtroRegistro"))
        return;
    auto *numero = qobject_cast<controls::NumberInput *>(fonte);
    if (!numero || !controle || !oItem.isRecord())
        return;
    const QString nome = campo[u"nomecampo"].toText();
    // Formulas that read each other stop where the chain comes back to a field it is recomputing.
    if (m_formulasEmCalculo.contains(nome))
        return;
    m_formulasEmCalculo.append(nome);
    oItem.set(fonte->objectName(), numero->getNumberValue());
    const double resultado = Eval::avaliarFormula(semIgual(formula), oItem);
    oItem.set(nome, resultado);
    // The number goes in once; its change recomputes the formulas that read this field.
    locAtribuirValorNumerico(campo, controle, Value(resultado));
    m_formulasEmCalculo.removeOne(nome);
}

void Custom::locAtribuirValorNumerico(const Value &campo, QWidget *controle, const Value &valor)
{
    auto *numero = qobject_cast<controls::NumberInput *>(controle);
    if (!numero)
        return;
    const QPointer<controls::NumberInput> guarda = numero;
    numero->setValue(valor);
    // A listener of the change may have rebuilt the form.
    if (!guarda || valor.isNullish() || (valor.isText() && valor.textValue().isEmpty()))
        return;
    const bool editavel = flag(campo[u"editavel"]);
    const bool senhaMagica = flag(campo[u"editavelComSenhaMagica"]);
    const quint32 propriedades = bits(campo[u"propriedadestipocampo"]);
    if ((!editavel && !senhaMagica) || propriedades == 0 || m_estado == QLatin1String("filtro")
        || m_estado == QLatin1String("browse"))
        return;
    const quint32 editarQuandoZero = flagEditarQuandoZero(definicao::tipoCampo(campo));
    if (!(propriedades & editarQuandoZero))
        return;
    if (definicao::regraGrupo(campo[u"permissaoenabled"], campo[u"permissaoenablednot"], m_codgrupoacesso)
        || definicao::regraGrupo(campo[u"permissaovisible"], campo[u"permissaovisiblenot"], m_codgrupoacesso))
        return;
    if (!valorCalculado(campo[u"valorescombo"]))
        return;
    numero->setEditable(senhaMagica || valor.toNumber() == 0);
}

} // namespace comum::formularios
