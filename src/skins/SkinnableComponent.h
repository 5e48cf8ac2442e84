#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

namespace skins {

class Skin;

// What makes a control a host of looks: its look setting, its styles, and the state it reports to its look.
// Mixed into a widget class (the widget passes itself). Setting the class the host already wears changes nothing,
// so a screen may set looks on a timer; any other class puts a new look on, which stands in its first state until
// the host reports one. The look worn before stays built, hidden: a host that alternates between two looks (a
// blinking tile) only swaps them, and the look's content is not built again on every turn.
//
// QWidget has a setStyle() of its own, so a host class brings both into scope:
//   using QWidget::setStyle;
//   using SkinnableComponent::setStyle;
class SkinnableComponent
{
public:
    explicit SkinnableComponent(QWidget *self);
    virtual ~SkinnableComponent();
    SkinnableComponent(const SkinnableComponent &) = delete;
    SkinnableComponent &operator=(const SkinnableComponent &) = delete;

    QString skinClass() const { return m_skinClass; }
    // Answers true when the look changed. An unknown class name is reported and leaves the current look.
    bool setSkinClass(const QString &className);
    Skin *skin() const;

    // Styles by name. "skinClass" is the look setting itself; the others are kept for the host and its look.
    QVariant getStyle(const QString &name) const;
    void setStyle(const QString &name, const QVariant &value);
    bool hasStyle(const QString &name) const { return m_styles.contains(name); }

    // Works out the host's state again and reports it to the look.
    virtual void invalidateSkinState();

protected:
    // The state to report; an empty name reports nothing and leaves the look where it stands.
    virtual QString skinState() const { return {}; }
    // A new look is on the host: the host may look up its parts now.
    virtual void skinAttached(Skin *skin) { Q_UNUSED(skin) }
    virtual void styleChanged(const QString &name) { Q_UNUSED(name) }

private:
    QWidget *m_self;
    QPointer<Skin> m_skin;
    QPointer<Skin> m_spare; // the look worn before, hidden
    QString m_skinClass;
    QHash<QString, QVariant> m_styles;
};

} // namespace skins
