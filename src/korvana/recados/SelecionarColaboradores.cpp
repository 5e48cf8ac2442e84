#include "korvana/recados/SelecionarColaboradores.h"

#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/ListSpark.h"
#include "korvana/recados/CheckList.h"
#include "korvana/recados/Partes.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/ValueSort.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include <algorithm>

namespace korvana::recados {

using platform::Value;

SelecionarColaboradores::SelecionarColaboradores(QWidget *parent)
    : View(parent)
    , vExterno(new QWidget(this))
    , chkList(new CheckList(vExterno))
    , lDepartamento(new controls::ListSpark(this))
    , painelDepartamentos(new QWidget(this))
    , btnTodos(botao(QStringLiteral("btnTodos"), comum::language::lg(8247), QStringLiteral("ButtonTodos"), vExterno))
    , btnNenhum(botao(QStringLiteral("btnNenhum"), comum::language::lg(8248), QStringLiteral("ButtonNenhum"), vExterno))
    , btnDepartamento(botao(QStringLiteral("btnDepartamento"), QStringLiteral("Departamento"),
                            QStringLiteral("ButtonDepartamento"), vExterno))
    , btnFecharDepartamentos(botao(QStringLiteral("btnFecharDepartamentos"), QStringLiteral("Departamento"),
                                   QStringLiteral("ButtonDepartamento"), painelDepartamentos))
    , btnConfirmar(botao(QStringLiteral("btnConfirmar"), QStringLiteral("Escrever recado"),
                         QStringLiteral("TDrsButton"), vExterno))
    , btnRecados(
          botao(QStringLiteral("btnRecados"), comum::language::lg(6056), QStringLiteral("ButtonPadraoSkin"), vExterno))
{
    setTitle(QStringLiteral("Colaboradores"));
    vExterno->setObjectName(QStringLiteral("vExterno"));
    chkList->setObjectName(QStringLiteral("chkList"));
    chkList->setLabelField(QStringLiteral("apelido"));
    chkList->setDataField(QStringLiteral("codusuario"));

    // The department list drops down over the co-workers; while it is open they wait.
    lDepartamento->setObjectName(QStringLiteral("lDepartamento"));
    lDepartamento->setParent(painelDepartamentos);
    lDepartamento->setLabelField(QStringLiteral("nomegrupo"));
    lDepartamento->setFixedHeight(0);
    painelDepartamentos->setObjectName(QStringLiteral("painelDepartamentos"));
    auto *departamentos = new QVBoxLayout(painelDepartamentos);
    departamentos->setContentsMargins(8, 8, 8, 8);
    departamentos->addWidget(btnFecharDepartamentos, 0, Qt::AlignLeft);
    departamentos->addWidget(lDepartamento);
    painelDepartamentos->hide();

    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 8, 8, 8);
    barra->setSpacing(8);
    barra->addWidget(btnTodos);
    barra->addWidget(btnNenhum);
    barra->addStretch(1);
    barra->addWidget(btnDepartamento);

    auto *rodape = new QHBoxLayout;
    rodape->setContentsMargins(8, 8, 8, 8);
    rodape->setSpacing(8);
    rodape->addWidget(btnRecados);
    rodape->addStretch(1);
    rodape->addWidget(btnConfirmar);

    auto *conteudo = new QVBoxLayout(vExterno);
    conteudo->setContentsMargins(0, 0, 0, 0);
    conteudo->setSpacing(0);
    conteudo->addLayout(barra);
    conteudo->addWidget(chkList, 1);
    conteudo->addLayout(rodape);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(painelDepartamentos);
    layout->addWidget(vExterno, 1);
    fundoBranco(this);

    // The department entries: all of them, then the profile's groups.
    aDepartamentos = Value::list({Value::record(
        {{QStringLiteral("codgrupo"), 0}, {QStringLiteral("nomegrupo"), comum::language::lg(8247)}, {"total", 0}})});
    const Value grupos = comum::Utils::userLogged()[QStringLiteral("grupos")];
    for (const Value &grupo : grupos.items())
        aDepartamentos.append(grupo);
    aColaboradoresAtivos = colaboradoresAtivos();

    connect(btnDepartamento, &controls::Button::clicked, this, &SelecionarColaboradores::btnDeptTouchClick);
    connect(btnFecharDepartamentos, &controls::Button::clicked, this, &SelecionarColaboradores::btnDeptTouchClick);
    connect(lDepartamento, &platform::RecordList::itemClicked, this, &SelecionarColaboradores::btnDeptTouchClick);
    connect(btnTodos, &controls::Button::clicked, this, &SelecionarColaboradores::btnTodosTouchClick);
    connect(btnNenhum, &controls::Button::clicked, this, &SelecionarColaboradores::btnNenhumTouchClick);
    connect(btnConfirmar, &controls::Button::clicked, this, &SelecionarColaboradores::locSelecionaColaboradores);
    connect(btnRecados, &controls::Button::clicked, this, [this] {
        if (platform::ViewNavigator *nav = navigator())
            static_cast<void>(nav->pushView(QStringLiteral("RecadosView")));
    });
}

void SelecionarColaboradores::creationComplete()
{
    chkList->setDataProvider(aColaboradoresAtivos);
    lDepartamento->setDataProviderArray(aDepartamentos);
    connect(lDepartamento->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SelecionarColaboradores::locChangeHandler);
}

Value SelecionarColaboradores::colaboradoresAtivos()
{
    Value ativos = Value::list();
    const Value colaboradores = comum::Utils::userLogged()[QStringLiteral("colaboradores")];
    for (const Value &colaborador : colaboradores.items()) {
        if (colaborador[QStringLiteral("enabled")].looseEquals(Value(true)))
            ativos.append(colaborador);
    }
    return ativos;
}

Value SelecionarColaboradores::destinatarios(const Value &marcados)
{
    std::vector<Value> entradas;
    for (const Value &colaborador : marcados.items()) {
        const Value codigo = colaborador[QStringLiteral("codusuario")];
        const bool repetido = std::any_of(entradas.begin(), entradas.end(), [&codigo](const Value &entrada) {
            return entrada[QStringLiteral("codperfil")].looseEquals(codigo);
        });
        if (repetido)
            continue;
        entradas.push_back(Value::record({{QStringLiteral("codperfil"), codigo},
                                          {QStringLiteral("apelido"), colaborador[QStringLiteral("apelido")]},
                                          {QStringLiteral("codgrupo"), colaborador[QStringLiteral("codgrupo")]}}));
    }
    // By character code, as the server's own sort of names does: capitals first, accented letters after z.
    platform::stableSortValues(entradas, [](const Value &a, const Value &b) {
        return a[QStringLiteral("apelido")].toText() < b[QStringLiteral("apelido")].toText();
    });
    return Value::list(std::move(entradas));
}

void SelecionarColaboradores::locChangeHandler()
{
    oDepartSelected = lDepartamento->selectedItem();
    if (!oDepartSelected.isRecord())
        return;
    bDepartSelected = true;
    const Value grupo = oDepartSelected[QStringLiteral("codgrupo")];
    // The button names the department shown.
    btnDepartamento->setLabel(grupo.looseEquals(Value(0)) ? QStringLiteral("Departamento")
                                                          : oDepartSelected[QStringLiteral("nomegrupo")].toText());
    if (grupo.looseEquals(Value(0))) {
        chkList->setDataProvider(aColaboradoresAtivos);
        return;
    }
    Value doGrupo = Value::list();
    for (const Value &colaborador : aColaboradoresAtivos.items()) {
        if (colaborador[QStringLiteral("codgrupo")].looseEquals(grupo))
            doGrupo.append(colaborador);
    }
    chkList->setDataProvider(doGrupo);
}

void SelecionarColaboradores::btnDeptTouchClick()
{
    const bool aberta = lDepartamento->maximumHeight() == AlturaDepartamentos;
    lDepartamento->setFixedHeight(aberta ? 0 : AlturaDepartamentos);
    painelDepartamentos->setVisible(!aberta);
    vExterno->setEnabled(aberta);
}

void SelecionarColaboradores::btnTodosTouchClick()
{
    chkList->selectAll(true);
}

void SelecionarColaboradores::btnNenhumTouchClick()
{
    chkList->selectAll(false);
}

void SelecionarColaboradores::locSelecionaColaboradores()
{
    const Value marcados = chkList->selectedItems();
    if (!marcados.isList())
        return;
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(
            QStringLiteral("EnviarRecadoView"),
            Value::record({{QStringLiteral("colaboradores"), destinatarios(marcados)}, {"tipo", "novo"}})));
}

} // namespace korvana::recados
