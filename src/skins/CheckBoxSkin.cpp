#include "skins/CheckBoxSkin.h"

#include "icons/Icon.h"
#include "skins/LookParts.h"
#include "skins/PaintedPart.h"

#include <QLabel>

namespace skins {

namespace {

const QStringList Selected{QStringLiteral("disabledAndSelected"), QStringLiteral("downAndSelected"),
                           QStringLiteral("overAndSelected"), QStringLiteral("upAndSelected")};
const QStringList Unselected{look::Disabled, look::Down, look::Over, look::Up};

} // namespace

CheckBoxSkin::CheckBoxSkin(QWidget *parent)
    : Skin(parent)
{
    declareStates(Selected + Unselected);
}

QWidget *CheckBoxSkin::picture(const QString &name)
{
    auto *icon = new icons::Icon(name);
    icon->setObjectName(name);
    return icon;
}

void CheckBoxSkin::createContent()
{
    addStateContent(Selected, [this] { return m_ticked = picture(QStringLiteral("checkbox")); });
    addStateContent(Unselected, [this] { return m_empty = picture(QStringLiteral("checkbox_limpo")); });
    m_label = look::sideLabel();
    bindHostText(m_label);
    addContent(m_label);
}

QString CheckBoxSkin::pictureShown() const
{
    if (m_ticked && m_ticked->isVisibleTo(this))
        return m_ticked->objectName();
    if (m_empty && m_empty->isVisibleTo(this))
        return m_empty->objectName();
    return {};
}

void CheckBoxSkin::layoutContent()
{
    const QRect box(0, (height() - PictureSide) / 2, PictureSide, PictureSide);
    for (QWidget *shown : {m_ticked.data(), m_empty.data()}) {
        if (shown)
            shown->setGeometry(box);
    }
    if (m_label)
        m_label->setGeometry(PictureSide + Gap, 0, qMax(0, width() - PictureSide - Gap), height());
}

QSize CheckBoxSkin::sizeHint() const
{
    const QSize text = m_label ? m_label->sizeHint() : QSize();
    return {PictureSide + Gap + text.width(), qMax(PictureSide + 4, text.height())};
}

QSize CheckBoxSkin::minimumSizeHint() const
{
    return {PictureSide, PictureSide + 4};
}

} // namespace skins
