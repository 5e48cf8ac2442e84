/*
 * Asks the server for one co-worker's details and spreads the reply over labels, a photo and a
 * phone block. The owner sets oItem and then calls lclCarregaDetalhes(), which empties the texts
 * and sends the request; lisGetDetalhes() takes the reply and fills every part of the panel. oItem
 * is the question and detalhesAmigoObj the answer, so the two can differ while a request is under
 * way. A request number keeps an outdated reply from being shown.
 */
#include "comum/colaboradores/Detalhes.h"

#include "comum/AMF.h"
#include "comum/Dono.h"
#include "comum/colaboradores/Colaborador.h"
#include "comum/colaboradores/ImageAir.h"
#include "comum/telefone/CallNumber.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace comum::colaboradores {

using platform::Value;

namespace {

// The name given here becomes the label's object name, and `pai` owns the label.
QLabel *rotulo(const char *nome, QWidget *pai)
{
    auto *label = new QLabel(pai);
    label->setObjectName(QString::fromLatin1(nome));
    // The server's words are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The words of the details record that make one line, "" members left out.
QString junta(const Value &registro, std::initializer_list<const char *> campos, const QString &separador)
{
    // Leaving out empty words keeps the separator from standing alone: "Recife" and "PE" with " -
    // " give "Recife - PE", while "Recife" and "" give just "Recife".
    QStringList partes;
    for (const char *campo : campos) {
        const QString texto = registro[campo].toText().trimmed();
        if (!texto.isEmpty())
            partes << texto;
    }
    return partes.join(separador);
}

} // namespace

Detalhes::Detalhes(QWidget *parent)
    : QWidget(parent)
    , m_foto(new ImageAir(this))
    , m_apelido(rotulo("lblApelido", this))
    , m_nomeCompleto(rotulo("lblNomeCompleto", this))
    , m_cargo(rotulo("lblCargo", this))
    , m_departamento(rotulo("lblDepartamento", this))
    , m_cidade(rotulo("lblCidade", this))
    , m_comoSou(rotulo("txtComoSou", this))
    , m_callNumber(new telefone::CallNumber(this))
{
    setFixedSize(250, 650);
    auto *vbMain = new QVBoxLayout(this);
    vbMain->setObjectName(QStringLiteral("vbMain"));
    vbMain->setContentsMargins(6, 6, 6, 6);
    m_foto->setObjectName(QStringLiteral("imgFotoGrande"));
    m_foto->setFixedSize(120, 150);
    m_foto->autoFit = true;
    m_foto->bCentraliza = true;
    vbMain->addWidget(m_foto, 0, Qt::AlignHCenter);

    auto *canvasDetalhes = new QWidget(this);
    canvasDetalhes->setObjectName(QStringLiteral("canvasDetalhes"));
    auto *textos = new QVBoxLayout(canvasDetalhes);
    textos->setContentsMargins(0, 0, 0, 0);
    for (QLabel *label : {m_apelido, m_nomeCompleto, m_cargo, m_departamento, m_cidade, m_comoSou}) {
        // The labels were made in the initializer list, before this container existed, so they
        // move into it from the panel itself.
        label->setParent(canvasDetalhes);
        textos->addWidget(label);
    }
    // A widget's font is changed by handing back an altered copy; the other labels keep the normal
    // weight.
    QFont forte = m_apelido->font();
    forte.setBold(true);
    m_apelido->setFont(forte);
    vbMain->addWidget(canvasDetalhes);

    auto *vbCentralTelefonica = new QWidget(this);
    vbCentralTelefonica->setObjectName(QStringLiteral("vbCentralTelefonica"));
    auto *central = new QVBoxLayout(vbCentralTelefonica);
    central->setContentsMargins(0, 0, 0, 0);
    m_callNumber->setObjectName(QStringLiteral("drsCallNumber"));
    m_callNumber->setParent(vbCentralTelefonica);
    central->addWidget(m_callNumber);
    vbMain->addWidget(vbCentralTelefonica);
    vbMain->addStretch(1);
}

Detalhes::~Detalhes() = default;

void Detalhes::locLimpaCampos()
{
    // Only the texts are emptied here. The photo and the phone block change when a reply is taken
    // over.
    for (QLabel *label : {m_apelido, m_nomeCompleto, m_cargo, m_departamento, m_cidade, m_comoSou})
        label->setText(QString());
}

void Detalhes::lclCarregaDetalhes()
{
    // Counting comes before the check for a co-worker, so a call that asks nothing still makes a
    // pending reply outdated and the texts stay empty.
    const quint64 pedido = ++m_pedido;
    locLimpaCampos();
    if (!oItem.isRecord() || oItem[u"codusuario"].isNullish())
        return;
    // The guarded pointer is tested first in the reply, because the panel may be gone by then and
    // its m_pedido with it.
    QPointer<Detalhes> painel(this);
    AMF::send(
        this, QStringLiteral("perfil"), QStringLiteral("getAmigosDetalhes"),
        [painel, pedido](const Value &data) {
            if (painel && donoVivo(painel) && pedido == painel->m_pedido)
                painel->lisGetDetalhes(data);
        },
        Value::record({{QStringLiteral("codperfil"), oItem[u"codusuario"].toText()},
                       {QStringLiteral("codunidade"), oItem[u"codunidade"].toText()}}));
}

void Detalhes::lisGetDetalhes(const Value &detalhes)
{
    // A reply that is no record counts as an empty one, so the same path below runs with empty
    // members and detalhesAmigoObj becomes a record, not null.
    Value registro = detalhes.isRecord() ? detalhes : Value::record();
    detalhesAmigoObj = registro;

    m_apelido->setText(registro[u"apelido"].toText());
    m_nomeCompleto->setText(junta(registro, {"nome", "sobrenome"}, QStringLiteral(" ")));
    m_cargo->setText(registro[u"cargo"].toText());
    // The choice depends on whether the member is present, not on its text: a `departamento` of ""
    // is shown empty, and `nomegrupo` steps in only when the reply has no `departamento`.
    m_departamento->setText(registro.has(u"departamento") ? registro[u"departamento"].toText()
                                                          : registro[u"nomegrupo"].toText());
    m_cidade->setText(junta(registro, {"cidade", "uf"}, QStringLiteral(" - ")));
    m_comoSou->setText(registro[u"comosou"].toText());
    // The photo the reply names, else the one of the profile's record of that co-worker.
    QString foto = registro[u"foto"].toText();
    // The profile is searched by the code in the reply, not by the one in oItem.
    if (foto.isEmpty())
        foto = Colaborador::getColaborador(registro[u"codusuario"])[u"foto"].toText();
    m_foto->setFotoGrande(foto);

    // The phone block gets its type and record before pblMostraComponente(), which is called last
    // so that it can work from both.
    registro.set(QStringLiteral("tipoCliente"), QStringLiteral("U"));
    m_callNumber->tipoCliente = QStringLiteral("U");
    m_callNumber->oItem = registro;
    m_callNumber->pblMostraComponente();
}

} // namespace comum::colaboradores
