#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLabel;

namespace platform {
class ViewStates;
}

namespace skins {

// A look: the drawing of one host control, laid over the host and kept its size. A look declares named states in
// order and stands in the first one until the host reports its state; a name it never declared is ignored. Content
// shown in every state is built with the look; content that some states add is built the first time one of them
// is entered and kept for the look's life (hidden, not destroyed, while another state shows). Children given an
// object name are the look's named parts, which the host finds with part().
//
// A look lets taps through to its host; a look with controls of its own (a text field, an open button) turns
// WA_TransparentForMouseEvents off.
//
// A new look: one row in the catalogue in SkinCatalogue.cpp. A look that is content alone is made there by a maker of
// ButtonLook (or of a family such as ModuleTileSkin); a look with behaviour of its own derives from Skin, declares
// its states in the constructor and builds its content in createContent().
class Skin : public QWidget
{
    Q_OBJECT

public:
    explicit Skin(QWidget *parent = nullptr);
    ~Skin() override;

    // The class name the look was created under.
    QString skinClass() const { return m_skinClass; }

    QStringList stateNames() const;
    bool hasState(const QString &name) const;
    QString currentState() const;
    // Enters a declared state and answers true; an undeclared name changes nothing and answers false.
    bool setCurrentState(const QString &name);

    // A named part (a child with that object name), or null.
    QWidget *part(const QString &name) const;
    template<typename T>
    T *part(const QString &name) const
    {
        return qobject_cast<T *>(part(name));
    }
    // The content that a state adds, as far as it has been built (empty before the state was first entered).
    QList<QWidget *> stateContent(const QString &state) const;

    QWidget *host() const { return m_host; }
    // Puts the look on its host: builds the content and shows the current state. Done once, by the host.
    void attach(QWidget *host);

    // A style of the host changed; looks that read styles refresh here.
    virtual void hostStyleChanged(const QString &name) { Q_UNUSED(name) }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void declareStates(const QStringList &names);

    // Builds the content of the look with addContent() and addStateContent(), in drawing order (later above).
    virtual void createContent() { }
    void addContent(QWidget *content);
    void addStateContent(const QStringList &states, std::function<QWidget *()> build);

    // Keeps a label showing a property of the host (its label text by default) and following its changes.
    void bindHostText(QLabel *label, const char *property = "label");
    // Calls apply with a host property now and whenever the host signals a change of it (its notify signal, or for a
    // dynamic property the change event), while target lives.
    void bindHost(const char *property, QObject *target, std::function<void(const QVariant &)> apply);
    QVariant hostProperty(const char *property) const;
    // A one-line, centred label in the given font and colour that shows the host's label text.
    QLabel *createHostLabel(const QFont &font, const QColor &color);

    // Places the content; by default every piece of content fills the look.
    virtual void layoutContent();

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void refreshBindings();

private:
    friend class SkinRegistry;

    struct Item
    {
        QStringList states; // empty: shown in every state
        std::function<QWidget *()> build;
        QPointer<QWidget> widget;
    };
    struct Binding
    {
        QByteArray property;
        QPointer<QObject> target;
        std::function<void(const QVariant &)> apply;
    };

    void applyState();
    void connectNotify(const QByteArray &property);
    // The largest of that hint over the content shown now.
    QSize shownContentHint(QSize (QWidget::*hint)() const) const;

    platform::ViewStates *m_states;
    QList<Item> m_items;
    QList<Binding> m_bindings;
    QList<int> m_connectedSignals;
    QPointer<QWidget> m_host;
    QString m_skinClass;
};

} // namespace skins
