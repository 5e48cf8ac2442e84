#pragma once

#include "korvana/helpdesk/TelaServico.h"

namespace korvana::conhecimento {

// The company's knowledge trees, in the server's order; pushed with no data object. A tap on a tree opens its
// branches. With no trees a notice stands in place of the list.
class GestaoCArvoresView : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit GestaoCArvoresView(QWidget *parent = nullptr);

protected:
    void creationComplete() override;

private:
    void pblSelecionaArvore(const platform::Value &arvore);

    platform::RecordList *listArvores;
    QLabel *lblNenhuma;
};

// The branches of one tree (its data object: the tree), one row per branch in the server's order, folders and their
// contents at one depth. A tap opens the branch's item in the view for its kind.
class GestaoCRamosView : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit GestaoCRamosView(QWidget *parent = nullptr);

    // The rows of a reply's branches: {label, conteudo, tiporamo, icone} for each branch in order, skipping the
    // entries without a code. `nivel` is the tree's starting level: a code must be longer than it.
    static platform::Value LocMakeTree(const platform::Value &ramos, qint64 nivel = 0);

protected:
    void creationComplete() override;

private:
    platform::RecordList *listRamos;
};

} // namespace korvana::conhecimento
