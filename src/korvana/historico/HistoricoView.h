#pragma once

#include "platform/shell/View.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QString>

class QLabel;
class QVBoxLayout;

namespace comum::formularios {
class Custom;
}
namespace controls {
class Button;
}

namespace korvana::historico {

// The history of one customer, pushed with {tipoBusca, oItem}: kind 1 a customer user (oItem: the user's record,
// codcliente and codempresa), kind 5 a customer company (oItem: the company's form record). It loads the
// customer's form records once, shows them in two sections on demand, lists the company's hours records in a third,
// and leads to the customer's tickets, requests, calls, tasks, events, linked forms and, for a company, its users.
// Its buttons stay disabled until the records have come.
class HistoricoView : public platform::View
{
    Q_OBJECT

public:
    static inline const QString NomeTela = QStringLiteral("HistoricoView");

    explicit HistoricoView(QWidget *parent = nullptr);
    ~HistoricoView() override;

    // Sends the request of that kind; any other kind does nothing.
    void pblBuscaHistoricoCliente(qint64 tipo);

    qint64 tipoBusca = 0;
    platform::Value oItem;
    QString sNomeEmpresa;
    qint64 iCodEmpresa = 0;
    qint64 iCodUsuario = 0;
    QString sNomeCompleto;
    bool moduloOpened = false;

    // The forms of the two record sections; null until their section first opens.
    comum::formularios::Custom *customUsuario() const { return m_customUsuario; }
    comum::formularios::Custom *customCliente() const { return m_customCliente; }
    QWidget *vModulo() const { return m_vModulo; }
    // The hours list shown in the hours section; null while it is closed.
    QWidget *listaHoras() const { return m_listaHoras; }

    // {codempresa, nomeempresa} of the customer's company, as the lists get it.
    platform::Value itemEmpresa() const;
    // {tipoBusca, parametros}, the hand-over of the lists.
    platform::Value consulta(const platform::Value &parametros) const;

protected:
    void creationComplete() override;

private:
    controls::Button *botao(const char *nome, const QString &texto);
    void recebeUsuario(const platform::Value &resposta);
    void recebeEmpresa(const platform::Value &resposta);
    void habilitaPorEmpresa();
    void alternaSecao(QWidget *secao, comum::formularios::Custom *&custom, const QString &formulario,
                      const platform::Value &registro);
    void alternaHoras();
    void empurra(const QString &tela, const platform::Value &dados);
    void abreFormularios();

    QLabel *m_titulo;
    QVBoxLayout *m_layout;
    controls::Button *btnUsuario;
    controls::Button *btnCliente;
    controls::Button *btnUsuariosCliente;
    controls::Button *btnHelpDesk;
    controls::Button *btnSolicitacao;
    controls::Button *btnTelefonico;
    controls::Button *btnTarefa;
    controls::Button *btnEventos;
    controls::Button *btnHoras;
    controls::Button *btnFormularios;
    QWidget *m_vUsuario;
    QWidget *m_vCliente;
    QWidget *m_vModulo;
    // The records the reply brought for the two sections (null when none came).
    platform::Value m_registroUsuario;
    platform::Value m_registroCliente;
    comum::formularios::Custom *m_customUsuario = nullptr;
    comum::formularios::Custom *m_customCliente = nullptr;
    QPointer<QWidget> m_listaHoras;
};

} // namespace korvana::historico
