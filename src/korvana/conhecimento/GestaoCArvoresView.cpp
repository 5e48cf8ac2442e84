/*
 * Fetches the company's knowledge trees and opens the tapped one as a flat list of branches. The
 * tree's record links the two screens: the first adds `nivel` to a copy and pushes it as the data
 * object, the second sends its `codarvore` to the server and filters the reply by `nivel`. Both
 * lists are filled in the reply's callback, so they stay empty until it runs.
 */
#include "korvana/conhecimento/GestaoCArvoresView.h"

#include "comum/AMF.h"
#include "korvana/conhecimento/Conhecimento.h"
#include "korvana/conhecimento/RamoDetalhes.h"
#include "korvana/helpdesk/IconItemRenderer.h"
#include "platform/shell/RecordList.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvana::conhecimento {

using platform::Value;

namespace {
const QString Pasta = QStringLiteral("conhecimento");
constexpr int AlturaAviso = 60;
} // namespace

GestaoCArvoresView::GestaoCArvoresView(QWidget *parent)
    : TelaServico(parent)
    , listArvores(novaLista(QStringLiteral("listArvores"), new helpdesk::IconItemRenderer(QStringLiteral("nomearvore"))))
    , lblNenhuma(novoAviso(QStringLiteral("Nenhuma árvore de conhecimento.")))
{
    setTitle(QStringLiteral("Conhecimento"));
    lblNenhuma->setObjectName(QStringLiteral("lblNenhuma"));
    conteudo->addWidget(lblNenhuma);
    conteudo->addWidget(listArvores, 1);
    connect(listArvores, &platform::RecordList::itemClicked, this,
            [this](const Value &arvore) { pblSelecionaArvore(arvore); });
}

void GestaoCArvoresView::creationComplete()
{
    // The gateway's busy indicator is all that shows while the trees come.
    terminaOcupada();
    comum::AMF::send(
        this, Pasta, QStringLiteral("getArvores"),
        [this](const Value &data) {
            // The reply is either the list itself or a record whose `vazio` is loosely true.
            // Anything else that is not a list ends as an empty list, without the notice.
            if (!data[u"vazio"].looseEquals(Value(true))) {
                listArvores->setList(data.isList() ? data : Value::list());
                return;
            }
            listArvores->hide();
            lblNenhuma->setFixedHeight(AlturaAviso);
            lblNenhuma->show();
        },
        Value::record());
}

void GestaoCArvoresView::pblSelecionaArvore(const Value &arvore)
{
    if (!arvore.isRecord())
        return;
    // The parameter is const, so the level goes on a copy. Level 0 lets through each branch whose
    // code has at least one character.
    Value aberta = arvore;
    aberta.set(QStringLiteral("nivel"), 0);
    abre(QStringLiteral("GestaoCRamosView"), aberta);
}

GestaoCRamosView::GestaoCRamosView(QWidget *parent)
    : TelaServico(parent)
    , listRamos(novaLista(QStringLiteral("listRamos"), new RamoDetalhes))
{
    conteudo->addWidget(listRamos, 1);
    connect(listRamos, &platform::RecordList::itemClicked, this, [this](const Value &ramo) {
        if (ramo.isRecord())
            static_cast<void>(abreEntrada(this, ramo));
    });
}

Value GestaoCRamosView::LocMakeTree(const Value &ramos, qint64 nivel)
{
    Value linhas = Value::list();
    for (const Value &ramo : ramos.items()) {
        // The code's length is compared with the level: at level 0 an empty code is dropped (0 <=
        // 0) and "01" stays; at level 2 "01" is dropped and "0103" stays.
        const Value codigo = ramo[u"codramo"];
        // A branch without a code is left out; the ones after it still show.
        if (codigo.isNullish() || codigo.toText().size() <= nivel)
            continue;
        // The item views read `label` for their title and `conteudo` for their request from this
        // same row, so these keys must keep their names.
        linhas.append(Value::record({{QStringLiteral("label"), ramo[u"nomeramo"]},
                                     {QStringLiteral("conteudo"), ramo[u"codconteudo"]},
                                     {QStringLiteral("tiporamo"), ramo[u"tiporamo"]},
                                     {QStringLiteral("icone"), iconeDoTipo(ramo[u"tiporamo"])}}));
    }
    return linhas;
}

void GestaoCRamosView::creationComplete()
{
    const Value arvore = data();
    setTitle(arvore[u"nomearvore"].toText());
    mostraOcupada();
    comum::AMF::send(
        this, Pasta, QStringLiteral("getRamos"),
        [this](const Value &resposta) {
            // An empty marker leaves the list untouched, and the busy state ends in both cases.
            const Value ramos = resposta[u"ramos"];
            if (!ramos[u"vazio"].looseEquals(Value(true)))
                listRamos->setList(LocMakeTree(ramos, data()[u"nivel"].toInt()));
            terminaOcupada();
        },
        Value::record({{QStringLiteral("codarvore"), arvore[u"codarvore"]}}));
}

} // namespace korvana::conhecimento
