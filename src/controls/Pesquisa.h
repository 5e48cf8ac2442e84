#pragma once

#include <QLabel>
#include <QWidget>

namespace controls {

class Button;
class TextInput;

// A search bar: the search field, the search button and the label of occurrences found. Enter in the field or a tap
// on the button (through its tap guard) reports pesquisar().
class Pesquisa : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString textlabel READ textlabel WRITE setTextlabel)

public:
    explicit Pesquisa(QWidget *parent = nullptr);

    // The search field's text; setting it also empties the occurrences label.
    QString text() const;
    void setText(const QString &text);
    QString textlabel() const;
    void setTextlabel(const QString &text);

    TextInput *edtSearch() const { return m_edtSearch; }
    Button *btnSearch() const { return m_btnSearch; }
    // Where the search highlighter writes the occurrences.
    QLabel *lblOcorrencias() const { return m_lblOcorrencias; }

signals:
    void pesquisar();

private:
    TextInput *m_edtSearch;
    Button *m_btnSearch;
    QLabel *m_lblOcorrencias;
};

} // namespace controls
