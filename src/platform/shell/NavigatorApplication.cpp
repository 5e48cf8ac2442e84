#include "platform/shell/NavigatorApplication.h"

#include "platform/device/AppLifecycle.h"
#include "platform/shell/ActionBar.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

#include <QApplication>
#include <QInputMethod>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

QPointer<NavigatorApplication> NavigatorApplication::s_current;

NavigatorApplication::NavigatorApplication(QWidget *parent)
    : QWidget(parent)
{
    // Text everywhere is Roboto sized in pixels; load the faces before any widget measures text.
    if (Fonts::load())
        QApplication::setFont(Fonts::font(14));

    m_navigator = new ViewNavigator(this);
    m_lifecycle = new AppLifecycle(this);

    // The back button wears the chrome's look when the look package installed one, else it is a plain arrow.
    const auto &makeBack = ActionBar::chromeLooks().makeBackButton;
    QAbstractButton *back = makeBack ? makeBack(this) : nullptr;
    if (!back) {
        auto *plain = new QPushButton(QStringLiteral("\u2039"), this);
        plain->setFlat(true);
        plain->setFont(Fonts::font(34));
        plain->setStyleSheet(QStringLiteral("QPushButton { color: white; background: transparent; border: none; "
                                            "padding: 0 14px 6px 14px; }"));
        plain->setFixedHeight(m_navigator->actionBar()->barHeight());
        back = plain;
    }
    back->setObjectName(QStringLiteral("btnVoltar"));
    back->setFocusPolicy(Qt::NoFocus);
    back->setCursor(Qt::PointingHandCursor);
    back->hide();
    connect(back, &QAbstractButton::clicked, m_navigator, [this] { m_navigator->popView(); });
    m_btnVoltar = back;
    m_navigator->setDefaultNavigationContent(back);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_navigator);

    // Laid over the navigator, outside the layout, and kept the window's size.
    m_componenteWait = new BusyOverlay(this);

    resize(phoneSize());
    m_componenteWait->setGeometry(rect());

    QInputMethod *input = QGuiApplication::inputMethod();
    auto follow = [this, input] {
        setSoftKeyboard(input->isVisible() ? input->keyboardRectangle() : QRectF());
    };
    connect(input, &QInputMethod::keyboardRectangleChanged, this, follow);
    connect(input, &QInputMethod::visibleChanged, this, follow);
    s_current = this;
}

NavigatorApplication::~NavigatorApplication()
{
    // The navigator's views go first, while the chrome they may refer to still exists.
    delete m_navigator;
    m_navigator = nullptr;
}

NavigatorApplication *NavigatorApplication::current()
{
    return s_current;
}

View *NavigatorApplication::activeView() const
{
    return m_navigator ? m_navigator->activeView() : nullptr;
}

ActionBar *NavigatorApplication::actionBar() const
{
    return m_navigator->actionBar();
}

void NavigatorApplication::setDefaultActionContent(QWidget *content)
{
    m_navigator->setDefaultActionContent(content);
}

QWidget *NavigatorApplication::defaultActionContent() const
{
    return m_navigator->defaultActionContent();
}

void NavigatorApplication::setFirstView(const QString &className, const Value &data)
{
    m_firstView = className;
    m_firstData = data;
}

void NavigatorApplication::start()
{
    if (m_started)
        return;
    m_started = true;
    initializeApplication();
    if (!m_firstView.isEmpty() && m_navigator->length() == 0) {
        const Status pushed = m_navigator->pushView(m_firstView, m_firstData);
        if (!pushed)
            qWarning("%s", qPrintable(pushed.errorMessage()));
    }
}

void NavigatorApplication::setSoftKeyboard(const QRectF &keyboard)
{
    m_softKeyboard = keyboard;
    int covered = 0;
    if (!keyboard.isEmpty()) {
        // The input method speaks in the coordinates of the top-level window, which may hold this one.
        QRect inWindow = keyboard.toAlignedRect();
        if (QWidget *top = window(); top != this)
            inWindow.moveTopLeft(mapFrom(top, inWindow.topLeft()));
        const QRect over = inWindow.intersected(rect());
        if (!over.isEmpty())
            covered = height() - over.top();
    }
    if (covered == m_softKeyboardHeight)
        return;
    m_softKeyboardHeight = covered;
    layout()->setContentsMargins(0, 0, 0, covered);
}

void NavigatorApplication::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A rotation moves the keyboard and the window together; measure the part it covers again.
    if (!m_softKeyboard.isEmpty())
        setSoftKeyboard(m_softKeyboard);
    m_componenteWait->setGeometry(rect());
    m_componenteWait->raise();
}

} // namespace platform
