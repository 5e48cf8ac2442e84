#include "support/ScreenFixture.h"

#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/ViewNavigator.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QtTest/QtTest>

namespace testutil {

namespace {
class Outra : public platform::View
{
};
} // namespace

TelaDeTeste::TelaDeTeste()
    : m_conteudo(new QWidget(this))
    , m_coluna(new QVBoxLayout(m_conteudo))
{
    m_coluna->addStretch();
}

void TelaDeTeste::adicionar(QWidget *widget)
{
    m_coluna->insertWidget(m_coluna->count() - 1, widget);
    widget->show();
    m_coluna->activate();
}

void TelaDeTeste::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    m_conteudo->setGeometry(rect());
}

ScreenFixture::ScreenFixture()
    : m_app(std::make_unique<platform::NavigatorApplication>())
{
    m_app->navigator()->registry().registerView<TelaDeTeste>("TelaDeTeste");
    m_app->navigator()->registry().registerView<Outra>("Outra");
    m_app->setFirstView("TelaDeTeste");
    m_app->start();
    m_app->show();
    if (!QTest::qWaitForWindowExposed(m_app.get()))
        qWarning("The test window was not exposed");
}

ScreenFixture::~ScreenFixture()
{
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TelaDeTeste *ScreenFixture::tela() const
{
    return dynamic_cast<TelaDeTeste *>(m_app->activeView());
}

} // namespace testutil
