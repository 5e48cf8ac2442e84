#pragma once

#include "comum/PaginacaoLista.h"
#include "platform/shell/View.h"

class QLabel;
class QProgressBar;

namespace controls {
class Button;
}
namespace platform {
class ListPull;
class RecordList;
class RichLabel;
} // namespace platform

namespace korvana::recados {

class RecadosDetalhes;

// The logged user's notes ("Recados"), 25 at a time in the server's order, active or archived. Pushed with no data
// object; it asks for the first page itself. Pulling the list down beyond its top and letting go brings the notes
// that came since, on top; letting go with the last row in view brings the next page. A row's marks make the note a
// favourite (or not) and private; its answered-note line opens a panel with the note it answers; its answer label
// opens the compose view for an answer, and the new-note button the recipient picker.
//
// While a request runs the thin busy bar shows and the view's content (vExterno) is disabled; the reply restores
// both. A failed request leaves them so (the gateway client shows the failure), with the back button working.
class RecadosView : public platform::View
{
    Q_OBJECT

public:
    explicit RecadosView(QWidget *parent = nullptr);
    ~RecadosView() override;

    static inline const QString nenhum = QStringLiteral("nenhum");
    static inline const QString fromresposta = QStringLiteral("fromresposta");
    static constexpr int LimiteCatalogo = 25;

    // The filter in force: 0 the active notes, 1 the archived ones.
    int boolExcluidos() const { return m_boolExcluidos; }

protected:
    void creationComplete() override;

private:
    void locMostraRecados();
    void pblGetRecados();
    void pblGetRecadosNovos();
    void pblGetProximo();
    void pedeRecados(comum::PaginacaoLista::Tipo tipo);
    void lisGetRecados(const comum::PaginacaoLista::Pedido &pedido, const platform::Value &data);
    void locFiltroAtivos();
    void locFiltroArquivados();
    void filtra(int excluidos);
    void locFavoritosRecado(int linha);
    void locPrivadosRecado(int linha);
    void locShowFromResposta(int linha);
    void locResponder(int linha);
    void rptRecados_mouseUpHandler(int posicao, int ultimaLinha);
    void fechaFromResposta();
    // Shows or hides the busy bar and enables the content accordingly.
    void ocupa();
    void libera();
    void mostraNenhumRecado(bool mostra);
    // The row of a note held, by identity; -1 when it is no longer shown.
    int linhaDe(const platform::Value &recado) const;

    int m_boolExcluidos = 0;
    comum::PaginacaoLista m_paginas;

    QProgressBar *bi;
    QWidget *vExterno;
    controls::Button *btnAtivos;
    controls::Button *btnArquivados;
    controls::Button *btnEnviarRecado;
    QLabel *lblNenhumRecado;
    platform::RecordList *rptRecados;
    RecadosDetalhes *m_detalhes;
    platform::ListPull *m_puxa;
    // The answered-note panel.
    QWidget *painelFromResposta;
    QLabel *fromapelido;
    QLabel *fromdata;
    platform::RichLabel *fromrecado;
    controls::Button *btnFecharFromResposta;
};

} // namespace korvana::recados
