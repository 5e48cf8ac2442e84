#pragma once

#include "platform/ItemRenderer.h"
#include "platform/RecordList.h"
#include "skins/Skin.h"
#include "skins/SkinRect.h"

#include <QPointer>

namespace skins {

// A row of the combo box's open list: the entry's label (the member named by labelField of a record, or the entry
// itself when it is plain text or a number) on one line.
class ComboBoxItemRenderer : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit ComboBoxItemRenderer(QObject *parent = nullptr);

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field) { m_labelField = field; }

    static QString labelOf(const platform::Value &entry, const QString &labelField);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;

private:
    QString m_labelField = QStringLiteral("label");
};

// The look of the app's combo box. Always there: the open button ("openButton", a plain button the host dresses in
// ComboBoxButtonSkin) at the right and, over it, the text field ("textInput", which the host supplies as a part: the
// app's text input). Only while the state is "open": the pop-up anchor ("popUp", beneath the other parts), whose
// drop-down ("dropDown": border, background, and the list of rows "dataGroup" with its scroller "scroller") lies
// over the window below the combo (above it when there is no room below). The drop-down is built each time "open"
// is entered and destroyed when it is left; it shows at most requestedMaxRowCount rows before it scrolls.
//
// "disabled" shows the whole look at half opacity; "noteditable" makes the text field read-only; the look has no
// "carregando". At each redraw the host's "borderColor" reaches the drop-down's border, the button and the field.
class ComboBoxSkin : public Skin
{
    Q_OBJECT

public:
    explicit ComboBoxSkin(QWidget *parent = nullptr);

    static constexpr int MinimumHeight = 21;
    static constexpr int ButtonWidth = 24;

    // The drop-down and its list while open; null otherwise.
    QWidget *dropDown() const { return m_dropDown; }
    platform::RecordList *dataGroup() const { return m_list; }
    ComboBoxItemRenderer *itemRenderer() const { return m_renderer; }

    int requestedMaxRowCount() const { return m_maxRows; }
    void setRequestedMaxRowCount(int rows);

    void hostStyleChanged(const QString &name) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void createContent() override;
    void layoutContent() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPopUp();
    void placeDropDown();

    QPointer<QWidget> m_openButton;
    QPointer<QWidget> m_textInput;
    QPointer<QWidget> m_popUp;
    QPointer<QWidget> m_dropDown;
    QPointer<SkinRect> m_dropBorder;
    QPointer<platform::RecordList> m_list;
    QPointer<ComboBoxItemRenderer> m_renderer;
    int m_maxRows = 10;
};

} // namespace skins
