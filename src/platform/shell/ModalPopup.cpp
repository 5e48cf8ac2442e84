#include "platform/shell/ModalPopup.h"

#include "platform/shell/Opacity.h"
#include "platform/shell/View.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace platform {

namespace {

// The layer under one pop-up: over the whole shown part of its view, it holds the pop-up centred and swallows the
// taps around it.
class Camada : public QWidget
{
public:
    Camada(QWidget *popup, View *view)
        : QWidget(view)
        , m_popup(popup)
        , m_donoAnterior(popup->parentWidget())
    {
        setObjectName(QStringLiteral("ModalPopupLayer"));
        setAttribute(Qt::WA_NoSystemBackground);
        popup->setParent(this);
        popup->installEventFilter(this);
        popup->show();
        // A pop-up deleted while open takes its layer along.
        connect(popup, &QObject::destroyed, this, [this] { retirar(this); });
    }

    ~Camada() override
    {
        if (m_popup)
            disconnect(m_popup, nullptr, this, nullptr);
        devolver();
    }

    // Takes the layer off its view, gives the content its opacity back when no other pop-up is open there, and
    // deletes the layer.
    static void retirar(Camada *camada)
    {
        auto *view = qobject_cast<View *>(camada->parentWidget());
        if (view) {
            view->removeOverlay(camada);
            if (!ModalPopup::temAberto(view))
                setOpacity(view->firstContentElement(), 1);
        }
        camada->deleteLater();
    }

    QWidget *popup() const { return m_popup; }

    // Gives the pop-up back to its parent, hidden; a pop-up whose parent is gone stays with the layer.
    void devolver()
    {
        if (!m_popup)
            return;
        m_popup->removeEventFilter(this);
        m_popup->hide();
        if (m_donoAnterior)
            m_popup->setParent(m_donoAnterior);
        m_popup = nullptr;
    }

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            event->accept();
            return true;
        default:
            break;
        }
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        centrar();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_popup && event->type() == QEvent::LayoutRequest)
            centrar();
        return QWidget::eventFilter(watched, event);
    }

private:
    void centrar()
    {
        if (!m_popup)
            return;
        const QSize tamanho
            = m_popup->sizeHint().expandedTo(m_popup->minimumSize()).boundedTo(m_popup->maximumSize()).boundedTo(size());
        m_popup->setGeometry((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2, tamanho.width(),
                             tamanho.height());
    }

    QPointer<QWidget> m_popup;
    QPointer<QWidget> m_donoAnterior;
};

Camada *camadaDe(const QWidget *popup)
{
    for (QWidget *pai = popup ? popup->parentWidget() : nullptr; pai; pai = pai->parentWidget()) {
        if (auto *camada = dynamic_cast<Camada *>(pai))
            return camada->popup() == popup ? camada : nullptr;
    }
    return nullptr;
}

QList<Camada *> camadasDe(const View *view)
{
    QList<Camada *> camadas;
    if (!view)
        return camadas;
    for (QWidget *overlay : view->overlays()) {
        if (auto *camada = dynamic_cast<Camada *>(overlay); camada && camada->popup())
            camadas.append(camada);
    }
    return camadas;
}

// While a pop-up is open, keys sent to what lies beneath it go to the pop-up instead.
class GuardaTeclado : public QObject
{
public:
    static void instalar()
    {
        static QPointer<GuardaTeclado> guarda;
        if (!guarda && qApp) {
            guarda = new GuardaTeclado(qApp);
            qApp->installEventFilter(guarda);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease
            && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *alvo = qobject_cast<QWidget *>(watched);
        if (!alvo)
            return false;
        // The direct child of a view that holds the widget.
        QWidget *filho = alvo;
        View *view = nullptr;
        while (filho->parentWidget()) {
            view = qobject_cast<View *>(filho->parentWidget());
            if (view)
                break;
            filho = filho->parentWidget();
        }
        const QList<Camada *> camadas = camadasDe(view);
        if (camadas.isEmpty())
            return false;
        Camada *topo = camadas.constLast();
        const QObjectList irmaos = view->children();
        // What stands at or above the top pop-up's layer answers; what lies beneath does not.
        if (irmaos.indexOf(filho) >= irmaos.indexOf(topo))
            return false;
        if (event->type() == QEvent::KeyPress && topo->popup())
            topo->popup()->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    using QObject::QObject;
};

} // namespace

void ModalPopup::abrir(QWidget *popup, View *view)
{
    if (!popup || !view || aberto(popup))
        return;
    GuardaTeclado::instalar();
    auto *camada = new Camada(popup, view);
    view->addOverlay(camada, View::OverlayFit::Covering);
    setOpacity(view->firstContentElement(), Opacidade);
}

void ModalPopup::fechar(QWidget *popup)
{
    Camada *camada = camadaDe(popup);
    if (!camada)
        return;
    QObject::disconnect(popup, nullptr, camada, nullptr);
    camada->devolver();
    Camada::retirar(camada);
}

bool ModalPopup::aberto(const QWidget *popup)
{
    return camadaDe(popup) != nullptr;
}

bool ModalPopup::temAberto(const View *view)
{
    return !camadasDe(view).isEmpty();
}

} // namespace platform
