#pragma once

#include "platform/wire/Value.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace controls {

class Button;
class ListSpark;

// A pop-up list over the whole screen: a bordered box with a title, the list chkList of cdataProvider (each row
// showing its slabelField) and an OK button. A tap on a row reports isDone() (the opener reads the choice from
// chkList) and closes the pop-up; OK closes it. While it shows, dparent is dimmed to 0.2; closing gives dparent its
// full opacity back and takes the pop-up off the screen for good.
class listbox_pop : public QWidget
{
    Q_OBJECT

public:
    explicit listbox_pop(QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QString slabelField() const { return m_slabelField; }
    void setSlabelField(const QString &field);
    QString sdataField() const { return m_sdataField; }
    void setSdataField(const QString &field) { m_sdataField = field; }
    platform::Value cdataProvider() const { return m_cdataProvider; }
    void setCdataProvider(const platform::Value &entries);
    QWidget *dparent() const { return m_dparent; }

    ListSpark *chkList() const { return m_chkList; }
    Button *okayBtn() const { return m_okayBtn; }

    // Lays the pop-up over the whole window of `dparent` and dims it.
    void abrir(QWidget *dparent);
    void okayBtn_clickHandler();

signals:
    void isDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fechar();

    QWidget *m_box;
    QLabel *m_title;
    ListSpark *m_chkList;
    Button *m_okayBtn;
    QString m_slabelField;
    QString m_sdataField;
    platform::Value m_cdataProvider = platform::Value::null();
    QPointer<QWidget> m_dparent;
};

} // namespace controls
