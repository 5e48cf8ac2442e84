#include "comum/colaboradores/FiltroCheckListOperador.h"

#include "comum/language.h"
#include "controls/Button.h"
#include "platform/wire/Callback.h"

#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>

namespace comum::colaboradores {

using platform::Value;

namespace {
constexpr int TextoColaboradores = 8230;
} // namespace

FiltroCheckListOperador::FiltroCheckListOperador(QWidget *parent)
    : QWidget(parent)
    , m_botao(new controls::Button(this))
{
    m_botao->setObjectName(QStringLiteral("btnSelecionar"));
    m_botao->setSelectedRed(true);
    m_botao->setLabel(language::lg(TextoColaboradores));
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(m_botao);
    connect(m_botao, &controls::Button::clicked, this, &FiltroCheckListOperador::pressionado);
}

FiltroCheckListOperador::~FiltroCheckListOperador() = default;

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
    const bool temValor = !m_sResultado.isEmpty();
    m_botao->setSelected(temValor);
    // The red look of a filter that holds a value; the button's own look otherwise.
    m_botao->setSkinClass(temValor ? QStringLiteral("TDrsButtonVermelho") : QStringLiteral("ButtonPadraoSkin"));
}

Value FiltroCheckListOperador::compoe(const char *campo) const
{
    if (colaboradores.isNullish())
        return Value::null();
    QStringList partes;
    for (const Value &registro : colaboradores.items())
        partes << registro[campo].toText();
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
    if (!m_sResultado.isEmpty() && retornarLetra) {
        const QString letra = nenhumDe ? QStringLiteral("D;") : QStringLiteral("O;");
        m_sResultado.prepend(letra);
        m_sLabelResultados.prepend(letra);
    }
    pblPintarFundo();
    emit okJanela();
}

void FiltroCheckListOperador::pressionado()
{
    // One press at a time: the button comes back on the next frame.
    m_botao->setEnabled(false);
    QPointer<controls::Button> botao(m_botao);
    platform::callLater(this, [botao] {
        if (botao)
            botao->setEnabled(true);
    });
    abreEscolha();
}

void FiltroCheckListOperador::abreEscolha() { }

} // namespace comum::colaboradores
