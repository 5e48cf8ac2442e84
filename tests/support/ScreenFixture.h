#pragma once

#include "platform/shell/View.h"

#include <memory>

class QVBoxLayout;

namespace platform {
class NavigatorApplication;
}

namespace testutil {

// A view whose first content element is one column filling it, where a test puts the controls it drives.
class TelaDeTeste : public platform::View
{
public:
    TelaDeTeste();
    QWidget *conteudo() const { return m_conteudo; }
    void adicionar(QWidget *widget);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_conteudo;
    QVBoxLayout *m_coluna;
};

// A shown application object with TelaDeTeste as its first view and an empty view "Outra" to push over it. Make one
// per test function; the destructor lets deferred deletions run.
class ScreenFixture
{
public:
    ScreenFixture();
    ~ScreenFixture();

    platform::NavigatorApplication &app() { return *m_app; }
    // The active view as a TelaDeTeste; null while another view is on top.
    TelaDeTeste *tela() const;

private:
    std::unique_ptr<platform::NavigatorApplication> m_app;
};

} // namespace testutil
