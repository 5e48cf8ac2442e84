#include "controls/listbox_pop.h"

#include "comum/language.h"
#include "controls/Button.h"
#include "controls/ListSpark.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/Opacity.h"
#include "skins/SkinGroup.h"

#include <QEvent>
#include <QVBoxLayout>

namespace controls {

namespace {
constexpr int BoxWidth = 300;
constexpr qreal Dimmed = 0.2;
} // namespace

listbox_pop::listbox_pop(QWidget *parent)
    : QWidget(parent)
{
    auto *box = new skins::SkinGroup(Qt::white, this);
    box->setBorder(QColor(0xAA, 0xAA, 0xAA));
    box->setRadius(4);
    m_box = box;
    m_title = new QLabel;
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(platform::Fonts::font(15, true));
    m_title->setWordWrap(true);
    m_chkList = new ListSpark;
    m_chkList->setObjectName(QStringLiteral("chkList"));
    m_okayBtn = new Button(comum::language::lg(8245));
    m_okayBtn->setObjectName(QStringLiteral("okayBtn"));
    m_okayBtn->setHeight(36);

    // The box's own column, in place of the plate's centred row.
    delete box->layout();
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    column->addWidget(m_title);
    column->addWidget(m_chkList, 1);
    column->addWidget(m_okayBtn);

    connect(m_okayBtn, &QAbstractButton::clicked, this, &listbox_pop::okayBtn_clickHandler);
    connect(m_chkList, &platform::RecordList::itemClicked, this, [this] {
        emit isDone();
        fechar();
    });
    hide();
}

QString listbox_pop::title() const
{
    return m_title->text();
}

void listbox_pop::setTitle(const QString &title)
{
    m_title->setText(title);
}

void listbox_pop::setSlabelField(const QString &field)
{
    m_slabelField = field;
    m_chkList->setLabelField(field);
}

void listbox_pop::setCdataProvider(const platform::Value &entries)
{
    m_cdataProvider = entries;
    m_chkList->setDataProviderArray(entries);
}

void listbox_pop::abrir(QWidget *dparent)
{
    m_dparent = dparent;
    QWidget *layer = dparent ? dparent->window() : nullptr;
    if (layer && layer != dparent && parentWidget() != layer)
        setParent(layer);
    if (parentWidget()) {
        parentWidget()->installEventFilter(this);
        setGeometry(parentWidget()->rect());
    }
    platform::setOpacity(m_dparent, Dimmed);
    show();
    raise();
}

void listbox_pop::okayBtn_clickHandler()
{
    fechar();
}

void listbox_pop::fechar()
{
    platform::setOpacity(m_dparent, 1);
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    // The tap that closes the pop-up is still running in it.
    deleteLater();
}

bool listbox_pop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void listbox_pop::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = qMin(BoxWidth, this->width() - 20);
    const int height = qMin(this->height() - 40, qMax(200, this->height() * 6 / 10));
    m_box->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

} // namespace controls
