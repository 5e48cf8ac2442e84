#pragma once

#include "controls/CamposDependentes.h"
#include "controls/ControleFiltro.h"
#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace comum::colaboradores {

class Component;
class FiltroCheckListOperador;

// The co-worker selector: one co-worker in a field (Component), or, with usarFiltroCheckList, a set of co-workers
// in a filter button (FiltroCheckListOperador). It shows one of the two faces; the owner sets the members below and
// calls pblMostraComponente() (or setSomenteAtivos()), and on its first showing it does so by itself.
class Seleciona : public QWidget, public controls::ControleFiltro, public controls::CamposDependentes
{
    Q_OBJECT

public:
    explicit Seleciona(QWidget *parent = nullptr);
    ~Seleciona() override;

    // --- Settings ---
    bool somenteAtivos = true;
    bool usarFiltroCheckList = false;
    bool mostrarTodasUnidades = false;
    std::function<bool(const platform::Value &registro)> filtroCustomizado;
    bool visibleRadioButtonOU = true;
    bool visibleRadioButtonE = true;
    bool visibleRadioButtonD = true;
    bool retornarLetra = true;

    // The last code given to setColaborador().
    qint64 intCodUsuario = -1;

    void setSomenteAtivos(bool somente);
    // Shows the face that usarFiltroCheckList asks for and hands it the settings; the filter face loses its
    // expression.
    void pblMostraComponente();
    // The business unit changed.
    void pblTrocouUnidade() { pblMostraComponente(); }
    // Clears the face shown; intCodUsuario stays.
    void pblLimpaCampos();

    void setColaborador(qint64 codigo);
    void setCodusuario(qint64 codigo) { setColaborador(codigo); }
    // The field's co-worker's code when it holds one, else intCodUsuario.
    qint64 codusuario() const;
    quint64 codusuarioUnsigned() const;
    bool codusuarioIsCodUsuarioLogado() const;
    QString apelido() const;
    // Filter face: the button's expression; field face: the nickname. Of the filter-control interface the
    // selector offers these two; the filter button's own members are reached through clColaborador().
    QString sResultado() const override;
    QString sLabelResultados() const override;
    // Filter face: the expression trimmed, null when it is ""; field face: codusuario() as text.
    platform::Value codusuarioSelecionado() const;
    bool editable() const;
    void setEditable(bool editable);
    void setErrorString(const QString &texto);
    QString errorString() const { return m_errorString; }

    Component *cbColaborador() const { return m_campo; }
    FiltroCheckListOperador *clColaborador() const { return m_filtro; }

signals:
    // The field reported a choice of a co-worker; the filter button took over a choice.
    void change();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Component *m_campo;
    FiltroCheckListOperador *m_filtro;
    QString m_errorString;
    bool m_mostrado = false;
};

} // namespace comum::colaboradores
