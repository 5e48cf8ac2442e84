#pragma once

#include "comum/formularios/Custom.h"
#include "comum/formularios/Modulo.h"
#include "platform/shell/View.h"
#include "platform/wire/Value.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>

class QPushButton;
class QVBoxLayout;

namespace controls {
class Button;
}

namespace comum::formularios {

// The screen of one company-defined form, pushed with {formulario, currentState, oItem, title}: in "filtro" the
// form in search mode under its section header and one closed section per linked form, whose search button shows
// the matching records in place of the form; in "browse" the record of `oItem` in view mode, with the integration
// and linked-forms buttons when the record has something to offer; in "selecionar" the form in search mode, whose
// results hand the tapped record back to the screen that asked; in "notificacao" the form with the button bar and
// no mode.
//
// The navigator destroys a covered screen and builds it anew when it is shown again, so the screen keeps its search
// in its data object: before it goes it stores the conditions it gathered ("filtroGuardado"), the section they
// came from ("secaoFiltro") and whether their results were showing ("mostrouResultados"); built again, it puts
// the conditions back into its forms and shows the same results. A customer field whose search button opens the
// pick screen is noted there too ("campoSelecao"); the pick screen writes the tapped record into this data object
// ("selecionado") and goes back, and the screen built anew puts it into that field once its form stands.
class FormularioPopView : public platform::View
{
    Q_OBJECT

public:
    explicit FormularioPopView(QWidget *parent = nullptr);

    Custom *custom() const { return m_custom; }
    platform::Value customForm() const { return m_customForm; }
    Custom *cFiltro() const { return m_cFiltro; }
    Custom *vGroupOpened() const { return m_vGroupOpened; }
    QAbstractButton *btnActivate() const { return m_btnActivate; }
    // The section headers in screen order, the main one first.
    QList<QAbstractButton *> cabecalhos() const;
    QWidget *bi() const { return m_bi; }
    QWidget *vIntegracao() const { return m_vIntegracao; }
    QWidget *hFormulario() const { return m_hFormulario; }
    // The holder of a viewed customer record's shortcut buttons.
    QWidget *boxBotoesAtalho() const { return m_boxBotoesAtalho; }
    controls::Button *btnPesquisar() const { return m_btnPesquisar; }
    controls::Button *btnCancelar() const { return m_btnCancelar; }
    // The results of the last search, or null while the form shows.
    Modulo *modulo() const { return m_modulo; }
    QWidget *groupModulo() const { return m_groupModulo; }
    // The conditions of the last search.
    platform::Value filtro() const { return m_filtro; }

    void pblMostraComponente();

protected:
    void creationComplete() override;
    void hideEvent(QHideEvent *event) override;

private:
    void espPreparaCampos();
    void mostraFormulario();
    // A section: its header and its form object, put in the column of sections.
    Custom *secao(const QString &formularioSecao, const QString &rotulo, const QString &nomeCabecalho, bool aberta);
    void tocaCabecalho(QAbstractButton *cabecalho);
    void ouveMontagem(Custom *secao);
    void locPesquisar();
    void mostraResultados(const platform::Value &filtro);
    void guardaPesquisa();
    void restauraPesquisa();
    void notaCamposDeSelecao(Custom *secao);
    void aplicaSelecao(Custom *secao);
    void locSelecionado(const platform::Value &registro);
    void locIntegracao();
    void locFormularios();

    QString m_formulario;
    platform::Value m_oItem;
    platform::Value m_customForm;
    platform::Value m_formulariosParent;
    bool m_criado = false;
    QPointer<Custom> m_custom;
    QPointer<Custom> m_cFiltro;
    QPointer<Custom> m_vMainGroupOpened;
    QPointer<Custom> m_vGroupOpened;
    QPointer<QAbstractButton> m_btnActivate;

    QWidget *m_bi;
    QWidget *m_vExterno;
    QWidget *m_boxCustom;
    QVBoxLayout *m_layoutCustom;
    QWidget *m_groupModulo;
    QWidget *m_vIntegracao;
    controls::Button *m_btnIntegracao;
    QWidget *m_hFormulario;
    controls::Button *m_btnFormulario;
    QWidget *m_boxBotoesAtalho;
    QWidget *m_boxBotoes;
    controls::Button *m_btnPesquisar;
    controls::Button *m_btnCancelar;
    QList<QPointer<QAbstractButton>> m_cabecalhos;
    QList<QPointer<Custom>> m_secoes;
    QPointer<Modulo> m_modulo;
    platform::Value m_filtro = platform::Value::list();
    // The field that opened the pick screen and the record picked there, taken from the data object at creation.
    platform::Value m_campoSelecao;
    platform::Value m_selecionado;
};

} // namespace comum::formularios
