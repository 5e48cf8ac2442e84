#include "skins/ComboBoxSkin.h"

#include "platform/shell/Opacity.h"
#include "skins/SkinPartProvider.h"
#include "skins/SkinRect.h"
#include "skins/SkinnableButton.h"
#include "skins/SkinnableScrollBar.h"
#include "skins/StyleValues.h"

#include <QEvent>

namespace skins {

namespace {

const QString Normal = QStringLiteral("normal");
const QString Open = QStringLiteral("open");
const QString Disabled = QStringLiteral("disabled");
const QString NotEditable = QStringLiteral("noteditable");
const QColor DefaultBorder(0xAA, 0xAA, 0xAA);

// Where the drop-down hangs from: it lies over the window, and goes when the anchor goes.
class PopUpAnchor : public QWidget
{
public:
    ~PopUpAnchor() override { delete dropDown.data(); }
    QPointer<QWidget> dropDown;
};

} // namespace

ComboBoxSkin::ComboBoxSkin(QWidget *parent)
    : Skin(parent)
{
    declareStates({Normal, Open, Disabled, NotEditable});
    setMinimumHeight(MinimumHeight);
}

void ComboBoxSkin::createContent()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto *provider = dynamic_cast<SkinPartProvider *>(host());
    QWidget *button = provider ? provider->createSkinPart(QStringLiteral("openButton")) : nullptr;
    if (!button)
        button = new SkinnableButton;
    button->setObjectName(QStringLiteral("openButton"));
    button->setFocusPolicy(Qt::NoFocus);
    m_openButton = button;
    addContent(button);
    if (QWidget *field = provider ? provider->createSkinPart(QStringLiteral("textInput")) : nullptr) {
        field->setObjectName(QStringLiteral("textInput"));
        m_textInput = field;
        addContent(field);
    }
}

void ComboBoxSkin::setRequestedMaxRowCount(int rows)
{
    m_maxRows = qMax(1, rows);
    placeDropDown();
}

void ComboBoxSkin::hostStyleChanged(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String("styleName") || name.startsWith(QLatin1String("padding"))) {
        if (!m_paddingChanged) {
            m_paddingChanged = true;
            QMetaObject::invokeMethod(this, &ComboBoxSkin::commitPaddings, Qt::QueuedConnection);
        }
        return;
    }
    if (name == QLatin1String("borderColor"))
        layoutContent();
}

void ComboBoxSkin::commitPaddings()
{
    if (!m_paddingChanged)
        return;
    m_paddingChanged = false;
    // The field's own look places its text by these; setPartStyle leaves a padding that is already the same alone.
    for (const char *name : {"paddingLeft", "paddingTop", "paddingRight", "paddingBottom"}) {
        const QString style = QString::fromLatin1(name);
        look::setPartStyle(m_textInput, style, look::hostStyle(host(), style));
    }
}

void ComboBoxSkin::buildPopUp()
{
    auto *anchor = new PopUpAnchor;
    anchor->setObjectName(QStringLiteral("popUp"));
    anchor->setParent(this);
    anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    anchor->resize(0, 0);
    anchor->show();
    anchor->lower();
    m_popUp = anchor;

    QWidget *window = host() ? host()->window() : this;
    auto *dropDown = new QWidget(window);
    dropDown->setObjectName(QStringLiteral("dropDown"));
    anchor->dropDown = dropDown;
    m_dropDown = dropDown;

    auto *background = new SkinRect(SkinRect::Kind::Fill, Qt::white, dropDown);
    background->setObjectName(QStringLiteral("background"));
    auto *list = new platform::RecordList(dropDown);
    list->setObjectName(QStringLiteral("dataGroup"));
    auto *scroller = new SkinnableScrollBar(Qt::Vertical);
    scroller->setObjectName(QStringLiteral("scroller"));
    list->setVerticalScrollBar(scroller);
    m_renderer = new LabelItemRenderer;
    list->setItemRenderer(m_renderer);
    m_list = list;
    m_dropBorder = new SkinRect(SkinRect::Kind::Stroke, DefaultBorder, dropDown);
    m_dropBorder->setObjectName(QStringLiteral("border"));
    connect(list->model(), &QAbstractItemModel::modelReset, this, &ComboBoxSkin::placeDropDown);
    // The drop-down follows the combo when anything between them and the window moves (a form scrolling).
    for (QWidget *up = host(); up; up = up->parentWidget())
        up->installEventFilter(this);
    dropDown->show();
    dropDown->raise();
    placeDropDown();
}

void ComboBoxSkin::placeDropDown()
{
    if (!m_dropDown || !m_list || !host())
        return;
    QWidget *window = m_dropDown->parentWidget();
    const int rows = qBound(1, m_list->count(), m_maxRows);
    const int height = rows * m_renderer->rowHeight() + 2;
    const QPoint below = host()->mapTo(window, QPoint(0, host()->height()));
    const QPoint above = host()->mapTo(window, QPoint(0, -height));
    const bool roomBelow = below.y() + height <= window->height() || above.y() < 0;
    const QRect place(roomBelow ? below : above, QSize(host()->width(), height));
    m_dropDown->setGeometry(place);
    const QRect inside(QPoint(0, 0), place.size());
    for (QWidget *part : m_dropDown->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        part->setGeometry(part == m_list ? inside.adjusted(1, 1, -1, -1) : inside);
    m_dropBorder->raise();
    // A resized list lays its rows out only after a delay of its own; the rows of each narrowing show at once.
    m_list->doItemsLayout();
}

bool ComboBoxSkin::eventFilter(QObject *watched, QEvent *event)
{
    if (m_dropDown && watched != m_dropDown && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeDropDown();
    return Skin::eventFilter(watched, event);
}

void ComboBoxSkin::unwatchAncestors()
{
    // The host itself stays watched: the look follows its size for its whole life.
    for (QWidget *up = host() ? host()->parentWidget() : nullptr; up; up = up->parentWidget())
        up->removeEventFilter(this);
}

void ComboBoxSkin::layoutContent()
{
    const QString state = currentState();
    if (state == Open && !m_popUp) {
        buildPopUp();
    } else if (state != Open && m_popUp) {
        // The tap that closes the list may still be running inside it.
        unwatchAncestors();
        if (m_dropDown)
            m_dropDown->hide();
        m_popUp->deleteLater();
        m_popUp = nullptr;
        m_dropDown = nullptr;
        m_list = nullptr;
        m_renderer = nullptr;
        m_dropBorder = nullptr;
    }

    platform::setOpacity(this, state == Disabled ? 0.5 : 1.0);
    if (m_textInput && state == NotEditable)
        m_textInput->setProperty("editable", false);

    const QVariant border = look::hostStyle(host(), QStringLiteral("borderColor"));
    if (m_dropBorder)
        m_dropBorder->setColor(look::colorStyle(border, DefaultBorder));
    look::setPartStyle(m_openButton, QStringLiteral("borderColor"), border);
    look::setPartStyle(m_textInput, QStringLiteral("borderColor"), border);

    const int buttonWidth = qMin(ButtonWidth, width());
    if (m_openButton)
        m_openButton->setGeometry(width() - buttonWidth, 0, buttonWidth, height());
    if (m_textInput)
        m_textInput->setGeometry(0, 0, width() - buttonWidth + 1, height());
    if (m_dropDown)
        placeDropDown();
}

QSize ComboBoxSkin::sizeHint() const
{
    const QSize field = m_textInput ? m_textInput->sizeHint() : QSize(120, MinimumHeight);
    return {field.width() + ButtonWidth, qMax(MinimumHeight, field.height())};
}

QSize ComboBoxSkin::minimumSizeHint() const
{
    const QSize field = m_textInput ? m_textInput->minimumSizeHint() : QSize(40, MinimumHeight);
    return {field.width() + ButtonWidth, qMax(MinimumHeight, field.height())};
}

} // namespace skins
