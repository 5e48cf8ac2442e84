#include "FieldSheet.h"

#include "ContactSheet.h"
#include "Staging.h"
#include "comum/clientes/Component.h"
#include "comum/unidade/ComboBoxUnidade.h"
#include "comum/usuarios/Component.h"
#include "controls/FiltroCheckList.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/helpdesk/ComboBoxCategoria.h"
#include "korvana/helpdesk/ComboBoxClassificacao.h"
#include "korvana/helpdesk/ComboBoxDepartamento.h"
#include "korvana/helpdesk/ComboBoxStatus.h"
#include "platform/wire/Value.h"

#include <QVBoxLayout>

namespace contactsheet {

using platform::Value;

namespace {

// The help-desk lists of the default unit (2), as if fetched this session.
const char *Perfil = R"({"codusuario": "7", "apelido": "Ana Souza", "unidadedefault": {"codunidade": 2},
    "unidades": [{"codunidade": 2, "descricao": "Filial Campinas"}],
    "inf_hd": {
      "departamentosunidade": {"2": [{"coddepartamento": 1, "descricao": "Suporte técnico"},
                                     {"coddepartamento": 2, "descricao": "Financeiro"}]},
      "categoriasunidade": {"2": [{"codcategoria": 1, "descricao": "Rede", "coddepartamento": 1,
                                   "departamento": "Suporte técnico"}]},
      "classificacoes": {"2": [{"codclass": 1, "classificacao": "Dúvida", "coddepartamento": 0, "codcategoria": 0},
                               {"codclass": 3, "classificacao": "Lentidão", "coddepartamento": 1, "codcategoria": 0}]},
      "status": {"2": [{"codstatus": 1, "descricao": "Aberto"}, {"codstatus": 2, "descricao": "Em atendimento"}]}}})";

void clientes(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Customer fields (clientes.Component, usuarios.Component)"));
    comum::clientes::Component vazia;
    vazia.resize(300, 34);
    comum::clientes::Component empresa;
    empresa.resize(300, 34);
    empresa.mostrarVisualizar = true;
    empresa.mostrarHistorico = true;
    empresa.setFromItem(Value::record({{"codempresa", 12}, {"nomeempresa", "Acme Indústria"}}));
    sheet.addCell(QStringLiteral("the company field empty; holding a company, with the view and history buttons"),
                  {{shot(vazia), kView}, {shot(empresa), kView}});

    comum::usuarios::Component aberto;
    aberto.resize(300, 120);
    aberto.aceitarDigitacao = true;
    aberto.limpaCampos();
    comum::usuarios::Component usuario;
    usuario.resize(300, 120);
    usuario.setFromItem(Value::record({{"codcliente", 5}, {"nomecompleto", "Rui Alves"}, {"nomeempresa", "Acme"}}));
    sheet.addCell(QStringLiteral("the user field open for typing; holding a user (the text locked)"),
                  {{shot(aberto), kView}, {shot(usuario), kView}});
}

void helpdesk(ContactSheet &sheet)
{
    using namespace korvana::helpdesk;
    sheet.addSection(QStringLiteral("Help-desk pickers (ComboBoxDepartamento, ComboBoxCategoria, ComboBoxClassificacao, "
                                    "ComboBoxStatus) with their unit link"));
    for (bool filtro : {false, true}) {
        QWidget grupo;
        grupo.resize(300, filtro ? 240 : 260);
        auto *coluna = new QVBoxLayout(&grupo);
        auto *link = new comum::unidade::ComboBoxUnidade(&grupo);
        auto *dep = new ComboBoxDepartamento(&grupo);
        auto *cat = new ComboBoxCategoria(&grupo);
        auto *cls = new ComboBoxClassificacao(&grupo);
        auto *sts = new ComboBoxStatus(&grupo);
        link->setCbxDepartamento(dep);
        link->setCbxCategoria(cat);
        link->cbxClassificacao = cls;
        link->cbxStatus = sts;
        for (ComboBoxHD *picker : std::initializer_list<ComboBoxHD *>{dep, cat, cls, sts}) {
            picker->cbxHD = link;
            picker->usarFiltroCheckList = filtro;
            coluna->addWidget(picker);
        }
        coluna->addWidget(link);
        coluna->addStretch();
        dep->setCoddepartamento(1);
        cat->setCodcategoria(1);
        sts->setCodstatus(2);
        for (ComboBoxHD *picker : std::initializer_list<ComboBoxHD *>{dep, cat, cls, sts})
            picker->pblTrocouUnidade();
        if (filtro) {
            dep->checkList()->setSLabelResultados(QStringLiteral("O;Suporte técnico"));
            dep->checkList()->setSResultado(QStringLiteral("O;1"));
            dep->checkList()->pblPintarFundo();
        }
        sheet.addCell(filtro ? QStringLiteral("check-list mode, a department chosen")
                             : QStringLiteral("single mode: department, its category, the classifications they allow, "
                                              "a status"),
                      {{shot(grupo), kView}});
    }
}

} // namespace

void addFieldSections(ContactSheet &sheet)
{
    korvana::KorvanaMobile app;
    app.idioma = QStringLiteral("pt_BR");
    app.aUserLogged = Value::fromJson(QByteArrayView(Perfil)).value();
    clientes(sheet);
    helpdesk(sheet);
}

} // namespace contactsheet
