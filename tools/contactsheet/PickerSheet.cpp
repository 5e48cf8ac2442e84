#include "PickerSheet.h"

#include "ContactSheet.h"
#include "Staging.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/Detalhes.h"
#include "comum/colaboradores/FiltroCheckListOperador.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/unidade/ComboBox.h"
#include "controls/Button.h"
#include "controls/FiltroCheckList.h"
#include "korvana/KorvanaMobile.h"
#include "platform/wire/Value.h"

namespace contactsheet {

using platform::Value;

namespace {

const char *Perfil = R"({"codusuario": "7", "apelido": "Ana Souza", "unidadedefault": {"codunidade": 2},
    "unidades": [{"codunidade": 1, "descricao": "Matriz São Paulo"}, {"codunidade": 2, "descricao": "Filial Campinas"}],
    "grupos": [{"codgrupo": "3", "nomegrupo": "Suporte"}, {"codgrupo": "4", "nomegrupo": "Comercial"}],
    "colaboradores": [{"codusuario": "8", "apelido": "Bruno Lima", "foto": "bruno.png", "enabled": "1"}]})";

void unidades(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Business-unit picker (unidade.ComboBox)"));
    comum::unidade::ComboBox padrao;
    padrao.resize(300, 60);
    padrao.pblMostraComponente();
    comum::unidade::ComboBox zero;
    zero.resize(300, 60);
    zero.usarCodUnidadeZero = true;
    zero.setCodunidade(0);
    zero.trocarUnidadeVisible = true;
    zero.btnTrocarUnidade()->setLabel(QStringLiteral("Trocar"));
    zero.pblMostraComponente();
    sheet.addCell(QStringLiteral("the profile's units, the default one selected;\nunit 0 first and chosen, with the "
                                 "change-unit button"),
                  {{shot(padrao), kView}, {shot(zero), kView}});
    comum::unidade::ComboBox filtro;
    filtro.resize(300, 60);
    filtro.usarFiltroCheckList = true;
    filtro.pblMostraComponente();
    comum::unidade::ComboBox escolhidas;
    escolhidas.resize(300, 60);
    escolhidas.usarFiltroCheckList = true;
    escolhidas.pblMostraComponente();
    escolhidas.clUnidade()->setSLabelResultados(QStringLiteral("O;Filial Campinas"));
    escolhidas.clUnidade()->setSResultado(QStringLiteral("O;2"));
    escolhidas.clUnidade()->pblPintarFundo();
    sheet.addCell(QStringLiteral("check-list mode: nothing chosen; a unit chosen"),
                  {{shot(filtro), kView}, {shot(escolhidas), kView}});
}

void departamentos(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Department picker (ComboBoxGrupo)"));
    comum::colaboradores::ComboBoxGrupo grupo;
    grupo.resize(300, 60);
    grupo.usarCodGrupoZero = true;
    grupo.pblMostraComponente();
    sheet.addCell(QStringLiteral("the all-departments entry first"), {{shot(grupo), kView}});
}

void colaboradores(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Co-worker selector (Seleciona: field and filter button), details (Detalhes)"));
    comum::colaboradores::Seleciona campo;
    campo.resize(300, 34);
    campo.pblMostraComponente();
    campo.cbColaborador()->oItem = Value::record({{"codusuario", "8"}, {"apelido", "Bruno Lima"}});
    campo.cbColaborador()->setText(QStringLiteral("Bruno Lima"));
    comum::colaboradores::Seleciona filtro;
    filtro.resize(300, 34);
    filtro.usarFiltroCheckList = true;
    filtro.pblMostraComponente();
    comum::colaboradores::Seleciona escolhido;
    escolhido.resize(300, 34);
    escolhido.usarFiltroCheckList = true;
    escolhido.pblMostraComponente();
    escolhido.clColaborador()->aceitaEscolha(
        Value::list({Value::record({{"codusuario", "8"}, {"apelido", "Bruno Lima"}})}), false);
    sheet.addCell(QStringLiteral("the field with a co-worker; the filter button empty and holding a choice"),
                  {{shot(campo), kView}, {shot(filtro), kView}, {shot(escolhido), kView}});

    comum::colaboradores::Detalhes detalhes;
    detalhes.lisGetDetalhes(Value::record({{"codusuario", "8"},
                                           {"apelido", "Bruno Lima"},
                                           {"nome", "Bruno"},
                                           {"sobrenome", "Lima"},
                                           {"cargo", "Analista de suporte"},
                                           {"departamento", "Suporte"},
                                           {"cidade", "Campinas"},
                                           {"uf", "SP"},
                                           {"comosou", "Gosto de resolver os casos difíceis."},
                                           {"drsramal", "2032"}}));
    sheet.addCell(QStringLiteral("the details panel (no photo address: the large unavailable picture)"),
                  {{shot(detalhes), kView}});
}

} // namespace

void addPickerSections(ContactSheet &sheet)
{
    korvana::KorvanaMobile app;
    app.idioma = QStringLiteral("pt_BR");
    app.multiUnidades = true;
    app.aUserLogged = Value::fromJson(QByteArrayView(Perfil)).value();
    unidades(sheet);
    departamentos(sheet);
    colaboradores(sheet);
}

} // namespace contactsheet
