#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

#include <functional>

namespace controls {

// A container of form rows that marks itself while the focus is inside it: a white ground, and it scrolls itself
// into view within the nearest scrolling area. Of the children it is made with, all but the last two go, in order,
// into the row container1; the last two stay above that row; the help row ajudaTexto (holding the label texto)
// closes the container.
class FormItemContainer : public QWidget
{
    Q_OBJECT

public:
    explicit FormItemContainer(const QList<QWidget *> &children = {}, QWidget *parent = nullptr);

    bool drsFocable = true;
    std::function<void(FormItemContainer *)> setFocusInProperties;

    int ajudaHeight() const { return m_ajudaHeight; }
    void setAjudaHeight(int height);
    bool marcado() const { return m_marcado; }

    QWidget *container1() const { return m_container1; }
    QWidget *ajudaTexto() const { return m_ajudaTexto; }
    QLabel *texto() const { return m_texto; }

private:
    void focusMoved(QWidget *old, QWidget *now);
    void scrollIntoView();

    QWidget *m_container1;
    QWidget *m_ajudaTexto;
    QLabel *m_texto;
    int m_ajudaHeight = 0;
    bool m_marcado = false;
};

// A form row (a caption beside its content) that, while the focus is inside it, turns its caption (its first
// descendant named "LabelCustom") and drsLabel bold and gives its container its help height. A title given in
// drsTitulo is added as a label when the row is first shown.
class FormItem : public QWidget
{
    Q_OBJECT

public:
    explicit FormItem(QWidget *parent = nullptr);

    QString drsTextoAjuda;
    QString drsTitulo;
    int drsAlturaAjuda = 30;
    // 0: the row's labelWidth once it is first shown.
    int drsLeftAjuda = 0;
    bool drsFocable = true;
    QLabel *drsLabel = nullptr;
    std::function<void(FormItemContainer *)> setFocusInProperties;

    // The width of the caption column.
    int labelWidth() const { return m_labelWidth; }
    void setLabelWidth(int width) { m_labelWidth = width; }

    void addElement(QWidget *element);
    // The row's caption, or null.
    QLabel *caption() const;

protected:
    bool event(QEvent *event) override;

private:
    void focusMoved(QWidget *old, QWidget *now);
    void setBold(bool bold);

    int m_labelWidth = 0;
    bool m_criado = false;
};

} // namespace controls
