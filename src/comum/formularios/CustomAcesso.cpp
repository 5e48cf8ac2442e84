// The access rules of a form: the access group the field rules are matched against, the editable decision of each
// control, the business-unit header with its rebuild, and the linked co-worker header.

#include "comum/MessageDlg.h"
#include "comum/clientes/Component.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/unidade/ComboBox.h"
#include "comum/Utils.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Escolhas.h"
#include "comum/language.h"
#include "comum/telefone/Component.h"
#include "comum/usuarios/Component.h"
#include "controls/Button.h"
#include "controls/CheckBoxList.h"
#include "controls/DateTimeInput.h"
#include "controls/NumberInput.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "skins/SkinnableComponent.h"

#include <QLabel>
#include <QPointer>
#include <QLayout>
#include <QVBoxLayout>

namespace comum::formularios {

using platform::Value;
using namespace tipos;
using definicao::flag;

namespace {

bool valorDependente(const Value &valorescombo)
{
    return definicao::regExpCustom().match(valorescombo.toText()).hasMatch();
}

bool formula(const Value &valorescombo)
{
    return valorescombo.toText().startsWith(QLatin1Char('='));
}

void setEstilo(QWidget *controle, const QString &estilo)
{
    if (auto *comLook = dynamic_cast<skins::SkinnableComponent *>(controle))
        comLook->setStyle(QStringLiteral("styleName"), estilo);
    controle->setProperty("styleName", estilo);
}

// The customer fields read their `editable` setting when they are shown and, for the user field, when it is
// cleared or filled; a form that changes its mode while they stand on the screen shows the change at once.
void editavelEmpresa(clientes::Component *empresa, bool editavel)
{
    empresa->editable = editavel;
    empresa->edtEmpresa()->setEditable(editavel);
    empresa->btnBuscar()->setEnabled(editavel);
}

void editavelUsuario(usuarios::Component *usuario, bool editavel)
{
    usuario->editable = editavel;
    usuario->edtCliente()->setStyle(QStringLiteral("styleName"), editavel && usuario->isEnabled()
                                                                     ? QString()
                                                                     : QStringLiteral("TextInputNotEditable"));
}

} // namespace

void Custom::locSetCodGrupoAcesso()
{
    const Value perfil = Utils::userLogged();
    QString grupo = perfil[u"codgrupoacesso"].toText();
    if (m_usarUnidade && !m_cbxUnidade->usarFiltroCheckList) {
        if (metodo == QLatin1String("novoRegistro")) {
            const Value unidade = Value(m_cbxUnidade->codunidade());
            const double codigo = unidade.toNumber();
            if (codigo > 0) {
                const Value unidades = perfil[u"usuariosunidades"];
                for (const Value &entrada : unidades.items()) {
                    if (entrada[u"codunidade"].looseEquals(unidade)) {
                        grupo = entrada[u"codgrupoacesso"].toText();
                        break;
                    }
                }
            } else if (codigo == 0) {
                grupo += QStringLiteral("_su");
            }
        } else if (metodo == QLatin1String("editaRegistro")) {
            const Value unidade = oItem[u"codunidade"];
            if (definicao::unidadeInformada(unidade) && unidade.toNumber() == 0)
                grupo += QStringLiteral("_su");
        }
    }
    m_codgrupoacesso = grupo;
}

bool Custom::locGetPermissaoEnabled(const Value &campo) const
{
    if (!campo.isRecord())
        return true;
    const bool pesquisaOuVista = m_estado == QLatin1String("filtro") || m_estado == QLatin1String("browse");
    if (!pesquisaOuVista
        && definicao::regraGrupo(campo[u"permissaoenabled"], campo[u"permissaoenablednot"], m_codgrupoacesso))
        return false;
    if (definicao::regraGrupo(campo[u"permissaovisible"], campo[u"permissaovisiblenot"], m_codgrupoacesso))
        return false;
    return true;
}

void Custom::locAtualizarCampoReadOnly(const Value &campo, const QString &tipo, QWidget *controle, bool permitir)
{
    if (!campo.isRecord() || !controle)
        return;
    bool e = locGetPermissaoEnabled(campo) && permitir;
    const bool vista = m_estado == QLatin1String("browse");
    const bool naoEditavel = !campo[u"editavel"].isNullish() && campo[u"editavel"].toNumber() == 0;
    if (vista || (e && naoEditavel))
        e = false;
    if (m_estado == QLatin1String("filtro"))
        e = permitir;
    if (metodo == QLatin1String("novoRegistro") || metodo == QLatin1String("editaRegistro")) {
        const bool texto = qobject_cast<controls::TextInput *>(controle) || qobject_cast<controls::TextArea *>(controle);
        if (texto && valorDependente(campo[u"valorescombo"]))
            e = false;
        if (qobject_cast<controls::NumberInput *>(controle) && formula(campo[u"valorescombo"]))
            e = false;
        if (naoEditavel)
            e = false;
        if (!vista && flag(campo[u"editavelComSenhaMagica"]))
            e = permitir;
    }

    static const QStringList semLook{"10", "11", "44", "28", "27", "29", "49", "8", "13",
                                     "14", "20", "48", "2",  "42", "55", "56", "59", "60"};
    if (!semLook.contains(tipo) && !definicao::tipoLayout(campo[u"tipo"].toText()))
        setEstilo(controle, e ? QString() : QStringLiteral("TextInputNotEditable"));

    if (auto *filho = qobject_cast<Custom *>(controle); filho && tipo == CP_CUSTOM_INCORPORADO) {
        filho->pblAtualizarCampoReadOnly();
    } else if (tipo == CP_PERIODO || tipo == CP_REFERENCIAPERIODO || tipo == CP_BUTTON || tipo == CP_STARLIST
               || tipo == CP_COLORPICKER) {
        controle->setEnabled(e);
    }
    if (auto *lista = qobject_cast<controls::CheckBoxList *>(controle))
        lista->setBrowser(!e);
    else if (auto *fones = qobject_cast<telefone::Component *>(controle))
        fones->setCurrentState(m_estado);
    else if (auto *par = qobject_cast<controls::DateTimeInput *>(controle))
        par->setPermiteEdicao(e);
    else if (controle->metaObject()->indexOfProperty("editable") >= 0)
        controle->setProperty("editable", e);
    else if (auto *texto = qobject_cast<controls::TextInput *>(controle))
        texto->setEditable(e);
    else if (auto *area = qobject_cast<controls::TextArea *>(controle))
        area->setEditable(e);
    else if (auto *s = qobject_cast<colaboradores::Seleciona *>(controle))
        s->setEditable(e);
    else if (auto *empresa = qobject_cast<clientes::Component *>(controle))
        editavelEmpresa(empresa, e);
    else if (auto *usuario = qobject_cast<usuarios::Component *>(controle))
        editavelUsuario(usuario, e);

    if (flag(campo[u"notbrowse"])) {
        QWidget *grupo = controle->parentWidget();
        if (QWidget *linha = grupo ? grupo->parentWidget() : nullptr; linha && linha != m_mainForm)
            linha->setVisible(!vista);
    }
}

void Custom::setCampoReadOnly(const QString &nomecampo, bool permitir)
{
    const Value campo = getCampo(customForm[u"codform"], nomecampo);
    const Campo *construido = campoPorNome(nomecampo);
    QWidget *controle = construido && construido->controle ? construido->controle.data() : getCampoUI(nomecampo);
    if (!campo.isRecord() || !controle)
        return;
    locAtualizarCampoReadOnly(campo, construido ? definicao::tipoCampo(construido->def) : definicao::tipoCampo(campo),
                              controle, permitir);
}

void Custom::pblAtualizarCampoReadOnly(bool permitir)
{
    if (!dataProvider.isList())
        return;
    // The fields this form built: a field it passed over has no control here, even where a nested form has one
    // of the same name.
    for (const Campo &campo : m_campos) {
        const QString tipo = definicao::tipoCampo(campo.def);
        if (tipo == QLatin1String("0") || tipo.isEmpty() || !campo.controle)
            continue;
        locAtualizarCampoReadOnly(campo.def, tipo, campo.controle, permitir);
    }
}

void Custom::locChangeUnidade()
{
    if (!m_usarUnidade || metodo != QLatin1String("novoRegistro") || m_cbxUnidade->usarFiltroCheckList
        || m_cbxUnidade->codunidade() == -1)
        return;
    m_campos.clear();
    m_registro.clear();
    while (QLayoutItem *item = m_mainLayout->takeAt(0)) {
        // Out of the field area at once, so no lookup by name finds an old control while the new ones are built.
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    cCampoFocus = nullptr;
    locMontaEstrutura(true);
}

void Custom::locUsarColaboradorVinculado()
{
    if (m_selColaboradorVinculado)
        return;
    customForm.set(QStringLiteral("visualizarDadosTodosColaboradores"), visualizarDadosTodosColaboradores(customForm));

    auto *externo = new QWidget(m_boxCabecalho);
    externo->setObjectName(QStringLiteral("boxColaboradorVinculado"));
    auto *layoutExterno = new QVBoxLayout(externo);
    layoutExterno->setContentsMargins(0, 5, 0, 0);
    layoutExterno->setSpacing(0);
    auto *rotulo = new QLabel(language::lg(8366) + QStringLiteral(":"), externo);
    rotulo->setObjectName(QStringLiteral("lblColaboradorVinculado"));
    rotulo->setTextFormat(Qt::PlainText);
    layoutExterno->addWidget(rotulo);

    auto *caixa = new QWidget(externo);
    caixa->setObjectName(QStringLiteral("boxColaboradorVinculadoSeleciona"));
    auto *layoutCaixa = new QHBoxLayout(caixa);
    layoutCaixa->setContentsMargins(0, 0, 0, 0);
    layoutCaixa->setSpacing(0);
    m_selColaboradorVinculado = new colaboradores::Seleciona(caixa);
    m_selColaboradorVinculado->setObjectName(QStringLiteral("selColaboradorVinculado"));
    m_selColaboradorVinculado->somenteAtivos = true;
    layoutCaixa->addWidget(m_selColaboradorVinculado, 1);
    auto *desvincular = new controls::Button(caixa);
    desvincular->setObjectName(QStringLiteral("btnDesvincularColaborador"));
    desvincular->setSkinClass(QStringLiteral("ButtonDesvincularSkin"));
    desvincular->setFixedSize(22, 22);
    layoutCaixa->addWidget(desvincular);
    m_btnDesvincular = desvincular;
    connect(desvincular, &QAbstractButton::clicked, this, [this] {
        // The answer may come after the form has gone with its screen.
        MessageDlg::confirmacao(language::lg(8366) + QStringLiteral(": ") + language::lg(8248) + QStringLiteral("?"),
                                [form = QPointer<Custom>(this)](const Value &) {
                                    if (form)
                                        form->locDesvincularColaborador();
                                });
    });
    layoutExterno->addWidget(caixa);
    m_boxCabecalho->layout()->addWidget(externo);
    m_boxCabecalho->show();

    if (metodo == QLatin1String("filtroRegistro")) {
        m_selColaboradorVinculado->setFixedWidth(100);
        m_selColaboradorVinculado->usarFiltroCheckList = true;
        if (!flag(customForm[u"visualizarDadosTodosColaboradores"])) {
            // Someone who sees only their own records picks among them and nobody, with no "any of / none of".
            m_selColaboradorVinculado->visibleRadioButtonOU = false;
            m_selColaboradorVinculado->visibleRadioButtonE = false;
            m_selColaboradorVinculado->visibleRadioButtonD = false;
        }
        desvincular->hide();
    }
    m_selColaboradorVinculado->pblMostraComponente();
}

void Custom::semColaborador(colaboradores::Seleciona *seletor)
{
    seletor->pblLimpaCampos();
    seletor->setColaborador(-1);
    if (!seletor->usarFiltroCheckList)
        seletor->cbColaborador()->setText(language::lg(8248));
}

void Custom::locDesvincularColaborador()
{
    if (!m_selColaboradorVinculado)
        return;
    semColaborador(m_selColaboradorVinculado);
}

} // namespace comum::formularios
