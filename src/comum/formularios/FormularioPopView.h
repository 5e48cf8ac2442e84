#pragma once

#include "comum/formularios/Custom.h"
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
// form in search mode under its section header and one closed section per linked form; in "browse" the record of
// `oItem` in view mode, with the integration and linked-forms buttons when the record has something to offer; in
// "selecionar" and "notificacao" the form with the button bar and no mode.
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
    controls::Button *btnPesquisar() const { return m_btnPesquisar; }
    controls::Button *btnCancelar() const { return m_btnCancelar; }

    void pblMostraComponente();

protected:
    void creationComplete() override;

private:
    void espPreparaCampos();
    void mostraFormulario();
    // A section: its header and its form object, put in the column of sections.
    Custom *secao(const QString &formularioSecao, const QString &rotulo, const QString &nomeCabecalho, bool aberta);
    void tocaCabecalho(QAbstractButton *cabecalho);
    void ouveMontagem(Custom *secao);
    void locPesquisar();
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
};

} // namespace comum::formularios
