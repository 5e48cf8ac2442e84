#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform {

// The bar above every view: a navigation slot at the left, the view's title centred on the bar, an action slot at
// the right. It holds content widgets without owning them: content taken out of a slot goes back, hidden, to the
// parent it had when it was put in (the view or the application that owns it).
class ActionBar : public QWidget
{
    Q_OBJECT

public:
    explicit ActionBar(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QWidget *navigationContent() const { return m_navigation.content; }
    void setNavigationContent(QWidget *content);
    QWidget *actionContent() const { return m_action.content; }
    void setActionContent(QWidget *content);

    // The two slots, named "navigationGroup" and "actionGroup".
    QWidget *navigationGroup() const { return m_navigation.group; }
    QWidget *actionGroup() const { return m_action.group; }

    // The title as it fits the room between the slots (elided at the end).
    QString shownTitle() const;
    QRect titleRect() const { return m_titleRect; }

    // Bar height: taller on a tablet (decided once, when the bar is made).
    int barHeight() const { return m_barHeight; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Slot
    {
        QWidget *group = nullptr;
        QPointer<QWidget> content;
        QPointer<QWidget> home;
    };

    void place(Slot &slot, QWidget *content);
    void relayout();

    Slot m_navigation;
    Slot m_action;
    QString m_title;
    QRect m_titleRect;
    int m_barHeight;
};

} // namespace platform
