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

#include <functional>

namespace contactsheet {

using platform::Value;

namespace {

const char *Perfil = R"({"codusuario": "7", "apelido": "Ana Souza", "unidadedefault": {"codunidade": 2},
    "unidades": [{"codunidade": 1, "descricao": "Matriz São Paulo"}, {"codunidade": 2, "descricao": "Filial Campinas"}],
    "grupos": [{"codgrupo": "3", "nomegrupo": "Suporte"}, {"codgrupo": "4", "nomegrupo": "Comercial"}],
    "colaboradores": [{"codusuario": "8", "apelido": "Bruno Lima", "foto": "bruno.png", "enabled": "1"}]})";

// A picker of `tamanho` set by `ajusta`, then shown.
template<typename Picker>
QImage picker(const QSize &tamanho, const std::function<void(Picker &)> &ajusta,
              const std::function<void(Picker &)> &depois = {})
{
    Picker p;
    p.resize(tamanho);
    ajusta(p);
    p.pblMostraComponente();
    if (depois)
        depois(p);
    return shot(p);
}

void unidades(ContactSheet &sheet)
{
    using comum::unidade::ComboBox;
    sheet.addSection(QStringLiteral("Business-unit picker (unidade.ComboBox)"));
    const QSize tamanho(300, 60);
    const QImage padrao = picker<ComboBox>(tamanho, [](ComboBox &) { });
    const QImage zero = picker<ComboBox>(tamanho, [](ComboBox &p) {
        p.usarCodUnidadeZero = true;
        p.setCodunidade(0);
        p.trocarUnidadeVisible = true;
        p.btnTrocarUnidade()->setLabel(QStringLiteral("Trocar"));
    });
    sheet.addCell(QStringLiteral("the profile's units, the default one selected;\nunit 0 first and chosen, with the "
                                 "change-unit button"),
                  {{padrao, kView}, {zero, kView}});
    const auto filtro = [](ComboBox &p) { p.usarFiltroCheckList = true; };
    const QImage vazio = picker<ComboBox>(tamanho, filtro);
    const QImage escolhida = picker<ComboBox>(tamanho, filtro, [](ComboBox &p) {
        p.clUnidade()->setSLabelResultados(QStringLiteral("O;Filial Campinas"));
        p.clUnidade()->setSResultado(QStringLiteral("O;2"));
        p.clUnidade()->pblPintarFundo();
    });
    sheet.addCell(QStringLiteral("check-list mode: nothing chosen; a unit chosen"), {{vazio, kView}, {escolhida, kView}});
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
    using comum::colaboradores::Seleciona;
    const QSize tamanho(300, 34);
    const QImage campo = picker<Seleciona>(tamanho, [](Seleciona &) { }, [](Seleciona &p) {
        p.cbColaborador()->oItem = Value::record({{"codusuario", "8"}, {"apelido", "Bruno Lima"}});
        p.cbColaborador()->setText(QStringLiteral("Bruno Lima"));
    });
    const auto filtro = [](Seleciona &p) { p.usarFiltroCheckList = true; };
    const QImage vazio = picker<Seleciona>(tamanho, filtro);
    const QImage escolhido = picker<Seleciona>(tamanho, filtro, [](Seleciona &p) {
        p.clColaborador()->aceitaEscolha(Value::list({Value::record({{"codusuario", "8"}, {"apelido", "Bruno Lima"}})}),
                                         false);
    });
    sheet.addCell(QStringLiteral("the field with a co-worker; the filter button empty and holding a choice"),
                  {{campo, kView}, {vazio, kView}, {escolhido, kView}});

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
