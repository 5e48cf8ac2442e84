#pragma once

#include "comum/formularios/Modulo.h"
#include "platform/shell/View.h"
#include "platform/wire/Value.h"

#include <QList>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace controls {
class Button;
}

namespace comum::formularios {

// The company-defined forms linked to one record, pushed with {formulario, oCodigoReferencia, iQtdeFormularios}: a
// column of sections, each a title button over a result list of that form narrowed to the record's own records.
// One section is open at a time; the search, all-records and refresh buttons act on the open one.
class FormulariosView : public platform::View
{
    Q_OBJECT

public:
    explicit FormulariosView(QWidget *parent = nullptr);

    // What the sections' lists read.
    QString formulario;
    platform::Value oCodigoReferencia;
    QString recurso;
    platform::Value aFiltro = platform::Value::list();

    int iQtdeFormularios = 0;
    QString formularioLabel;
    platform::Value aForm = platform::Value::list();
    QString sLabel;
    QPointer<Modulo> moduloOpened;

    void pblBuscaItem();
    void pblTodosRegistros();
    void pblAtualizaFiltro();
    void pblAtualizarLabel();
    void pblMostraComponente();

    // The sections in screen order: their title buttons and their lists.
    QList<QAbstractButton *> titulos() const;
    QList<Modulo *> modulos() const;
    QLabel *lblFormularios() const { return m_lblFormularios; }
    QWidget *vButtons() const { return m_vButtons; }
    controls::Button *btnBuscar() const { return m_btnBuscar; }
    controls::Button *btnTodos() const { return m_btnTodos; }
    controls::Button *btnAtualizar() const { return m_btnAtualizar; }
    QWidget *hRegistro() const { return m_hRegistro; }

protected:
    void creationComplete() override;

private:
    void abreSecao(Modulo *secao, const QString &titulo);

    QLabel *m_lblFormularios;
    QWidget *m_vModulo;
    QVBoxLayout *m_layoutModulo;
    QWidget *m_vButtons;
    controls::Button *m_btnBuscar;
    controls::Button *m_btnTodos;
    controls::Button *m_btnAtualizar;
    QWidget *m_hRegistro;
    QList<QPointer<QAbstractButton>> m_titulos;
    QList<QPointer<Modulo>> m_modulos;
};

} // namespace comum::formularios
