#pragma once

#include "controls/CamposDependentes.h"
#include "controls/ControleFiltro.h"
#include "controls/ListSpark.h"
#include "platform/wire/Value.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace controls {
class Button;
class TextInput;
} // namespace controls

namespace comum::formularios {

class Custom;

// The record picker of a form field: its value is a record of another company-defined form. The user types part of
// the record's display text; from `numeroCaracteresPesquisa` characters on, and 100 ms after the last keystroke, the
// field asks the server for matching records (formularios.getPesquisaComponent), completes the typed text with the
// first match in the text box's search prompt and lists the matches under the field, in the form's overlay group.
// Picking a match stores the record's `campoSalvar` value as the field's code and, where the field shows composed
// or extra columns, asks the server for the record's display text (formularios.getNomeComponent).
//
// While no reply for the text has been taken, the search goes out again on every tick of its 100 ms timer; a reply
// is taken when it answers the text now in the box (or, after 50 ticks, whatever it answers) and any other is
// dropped. Searches and name look-ups run without the busy indicator and without the generic error boxes.
//
// The form builder sets the plain members and the definition string (setValoresCombo) before the field is used.
class Component : public QWidget, public controls::ControleFiltro, public controls::CamposDependentes
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString textValido READ textValido)
    Q_PROPERTY(QString nomeFormulario READ nomeFormulario WRITE setNomeFormulario)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString)

public:
    explicit Component(QWidget *parent = nullptr);
    ~Component() override;

    // A picker set up from a field definition of the form (its flags, definition string and result columns), its
    // overlay group the form's canvasGlass.
    static Component *doCampo(const platform::Value &campo, Custom *form);

    // --- Settings ---
    bool mostrarSelecionarTodos = false;
    bool pesquisarQualquerParte = false;
    int numeroCaracteresPesquisa = 4;
    QString resultadosCombo;
    QPointer<Custom> custom;
    bool mostrarInformacao() const;
    void setMostrarInformacao(bool mostrar);
    bool mostrarBuscar() const;
    void setMostrarBuscar(bool mostrar);
    // Where the suggestions are laid over the screen; none: the screen's own layer.
    void setObjPai(QWidget *pai) { m_objPai = pai; }
    QWidget *objPai() const { return m_objPai; }

    // "form§shown column§stored column§extra condition§shown content§list query"; a missing piece is null.
    void setValoresCombo(const QString &definicao);
    QString formulario() const { return m_formulario.toText(); }
    QString campoMostrar() const { return m_campoMostrar.toText(); }
    QString campoSalvar() const { return m_campoSalvar.toText(); }
    platform::Value whereAdicional() const { return m_whereAdicional; }
    platform::Value conteudoMostrar() const { return m_conteudoMostrar; }
    platform::Value queryGrid() const { return m_queryGrid; }
    // The extra condition names values of the form ([custom(name)] or [dadosformulario(name)]).
    bool whereAdicionalUsaDadosFormulario() const { return m_usaDadosFormulario; }

    // --- Value ---
    // The stored code; null while none is held.
    platform::Value codRegistro() const { return m_codRegistro; }
    platform::Value selectedValue() const { return m_codRegistro; }
    platform::Value selectedItem() const { return m_selectedItem; }
    // The record the last name look-up answered (or that a stored value carried); null when none.
    platform::Value atributos() const { return m_atributos; }
    // The rows of the last search taken; null when there are none.
    platform::Value dadosPesquisa() const { return m_dadosPesquisa; }

    // A record {valor, valorescombo, atributos} gives code, text and attributes at once; any other value is the
    // code, whose display text is then asked of the server.
    void setValue(const platform::Value &valor);
    void limpaCampos();
    void pblLimpaSelecao() override { limpaCampos(); }
    // Asks the server for the display text of the held code (when the picked form is held).
    void pblBuscarNomeFromBD();

    QString nomeFormulario() const;
    void setNomeFormulario(const QString &nome);
    QString text() const { return nomeFormulario(); }
    // The code as text while a code is held and the box is empty, else the box's text.
    QString textValido() const;
    bool emBranco() const;
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    QString errorString() const;
    void setErrorString(const QString &erro);
    void setFocus();
    void setFocusLater();

    // Picks a row: its shown column becomes the text and its stored column the code.
    void selecionarItem(const platform::Value &item, bool refocar = true, bool avancar = false);
    // Open while shown in the overlay; an overlay that went took them along, so they count as closed.
    bool sugestoesAbertas() const { return m_aberto && m_lst && m_lblQtde; }

    controls::TextInput *edtFormulario() const { return m_edt; }
    controls::Button *btnBuscar() const { return m_btnBuscar; }
    controls::Button *btnInformacao() const { return m_btnInformacao; }
    controls::ListSpark *lstPesquisa() const { return m_lst; }
    QLabel *lblQtdeRegistros() const { return m_lblQtde; }

    // The text of an empty editable field's search prompt.
    static QString textoDica();

signals:
    void selecionar();
    void change();
    void limpar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Caixa;
    friend class Caixa;

    void textoEditado();
    void tique();
    void pesquisa();
    void respostaPesquisa(const platform::Value &resposta);
    // Empty text clears the field, text below the threshold closes the search: true when either holds.
    bool semPesquisa();
    bool temDefinicao() const;
    platform::Value pedidoBase() const;
    void buscaNome(bool comEventos, bool refocar, bool avancar);
    void focos(bool refocar, bool avancar);
    void abreSugestoes();
    void fechaSugestoes();
    void posicionaSugestoes();
    void perdeuFoco();
    bool teclaCaixa(int tecla);
    bool teclaLista(int tecla);
    platform::Value linhaEscolhida() const;

    platform::Value m_formulario = platform::Value::null();
    platform::Value m_campoMostrar = platform::Value::null();
    platform::Value m_campoSalvar = platform::Value::null();
    platform::Value m_whereAdicional = platform::Value::null();
    platform::Value m_conteudoMostrar = platform::Value::null();
    platform::Value m_queryGrid = platform::Value::null();
    bool m_usaDadosFormulario = false;

    platform::Value m_codRegistro = platform::Value::null();
    platform::Value m_selectedItem = platform::Value::null();
    platform::Value m_atributos = platform::Value::null();
    platform::Value m_dadosPesquisa = platform::Value::null();
    bool m_editable = true;
    bool m_aberto = false;
    // Counts the changes of what the field holds; a name look-up answers only the state it was asked in.
    quint64 m_geracao = 0;

    QTimer m_timer;
    int m_tiques = 0;
    QPointer<QWidget> m_objPai;

    controls::TextInput *m_edt;
    controls::Button *m_btnBuscar;
    controls::Button *m_btnInformacao;
    QPointer<controls::ListSpark> m_lst;
    QPointer<QLabel> m_lblQtde;
};

} // namespace comum::formularios
