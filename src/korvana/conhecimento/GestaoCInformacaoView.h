#pragma once

#include "korvana/helpdesk/TelaServico.h"

class QScrollArea;
class QResizeEvent;

namespace platform {
class HtmlView;
class RichLabel;
} // namespace platform

namespace korvana::conhecimento {

// A knowledge item written as rich text (its data object: the branch row, alert or notification entry that opened
// it, whose `conteudo` names the item). It asks for the item once; an item opened from an unread alert marks the
// alert read first. Links open in the app's browser.
class GestaoCInformacaoView : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit GestaoCInformacaoView(QWidget *parent = nullptr);

protected:
    void creationComplete() override;

private:
    QScrollArea *rolagem;
    platform::RichLabel *txtDescricao;
};

// A knowledge item written as an HTML page, shown by the app's own HTML view: no script runs, nothing but data:
// pictures loads, links of the page's own anchors scroll and web links open in the app's browser. The item is asked
// for again at every change of the view's size (turning the device), and the page shown again from its top with each
// reply; an item opened from an unread alert marks the alert read with each of these requests.
class GestaoCInformacaoHTML : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit GestaoCInformacaoHTML(QWidget *parent = nullptr);

protected:
    void creationComplete() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void carrega();

    platform::HtmlView *webView;
    bool m_criada = false;
};

} // namespace korvana::conhecimento
