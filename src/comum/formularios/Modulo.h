#pragma once

#include "platform/wire/Value.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace platform {
class RecordList;
class ViewNavigator;
} // namespace platform

namespace comum::formularios {

class FormulariosView;

// The records of one company-defined form that match a list of search conditions: one row per record labelled by
// the form's display column, a counter of the rows and a row that says there are none. A tap fetches the whole
// record and opens it in the form screen in view mode (or, with `metodo` "selecionar", hands the row to whoever
// listens to selecionar()).
//
// The creator sets `formulario`, `aFiltro` and, inside a palette, `formularios` and `oItem`, then places the list;
// it sends its first query on the next turn of the event loop. Each reply replaces what the list shows, so with two
// queries outstanding the last reply to arrive stays.
class Modulo : public QWidget
{
    Q_OBJECT

public:
    explicit Modulo(QWidget *parent = nullptr);

    QString formulario;
    platform::Value aFiltro = platform::Value::list();
    QPointer<FormulariosView> formularios; // the palette that owns the list, or none
    QString metodo; // "selecionar": a tap only reports the row
    platform::Value oItem; // the form's definition {main, campos}

    QString ordemCampo;
    bool ordemDesc = false;
    int UltimoCatalogo = -1;

    // A copy of `filtro`, with the palette's reference conditions inside a palette, becomes the filter; one query.
    void pblMontaFiltro(const platform::Value &filtro);
    // One query with the current filter.
    void pblIniciarFiltro();
    // One query when the definition is known.
    void pblMostraComponente();
    // Opens the form screen in search mode for this form, when the user may search it.
    void pblBuscar();

    // The member that labels a row of that form.
    static QString campoRotulo(const QString &formulario);

    platform::RecordList *listConsulta() const { return m_listConsulta; }
    QLabel *lblContador() const { return m_lblContador; }
    QWidget *hContador() const { return m_hContador; }
    QWidget *hRegistro() const { return m_hRegistro; }
    QWidget *bi() const { return m_bi; }

signals:
    // A row was tapped while `metodo` is "selecionar".
    void selecionar(const platform::Value &registro);

private:
    void locCreationComplete();
    void locConsulta();
    void lisGetDados(const platform::Value &resposta);
    void locAbreRegistro(const platform::Value &linha);
    void lisGetRegistro(const platform::Value &resposta);
    void envia(const QString &folder, const platform::Value &pedido, void (Modulo::*resposta)(const platform::Value &));
    void abreTela(const QString &estado, const QString &titulo, const platform::Value &registro);
    platform::Value main() const { return oItem[u"main"]; }
    platform::ViewNavigator *navegador() const;
    // False once the screen that holds the list has been taken off by the navigator.
    bool naTela() const;

    platform::RecordList *m_listConsulta;
    QWidget *m_hContador;
    QLabel *m_lblContador;
    QWidget *m_hRegistro;
    QLabel *m_semRegistro;
    QWidget *m_bi;
};

} // namespace comum::formularios
