#include "skins/TextInputSkin.h"

#include "platform/shell/Fonts.h"
#include "platform/shell/Opacity.h"
#include "skins/SkinRect.h"
#include "skins/StyleValues.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace skins {

namespace {

const QString Normal = QStringLiteral("normal");
const QString Disabled = QStringLiteral("disabled");
const QString NormalWithPrompt = QStringLiteral("normalWithPrompt");
const QString DisabledWithPrompt = QStringLiteral("disabledWithPrompt");
const QString NotEditable = QStringLiteral("noteditable");
const QString EditableFromButton = QStringLiteral("editableFromButton");
const QString SelectedRed = QStringLiteral("selectedRed");

const QColor TextColor(0x33, 0x33, 0x33);
const QColor PromptColor(0x99, 0x99, 0x99);
const QColor SearchPromptColor(0xAA, 0xAA, 0xAA);
const QColor DefaultBorder(0xAA, 0xAA, 0xAA);
constexpr int FontSize = 14;
// The editing part keeps two units of its own at either end before the text; the labels make up for them so that
// their text starts where typed text does.
constexpr int LineEditMargin = 2;

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == color && palette.color(QPalette::Text) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel *textLabel(const QColor &color)
{
    auto *label = new QLabel;
    label->setFont(platform::Fonts::font(FontSize));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColor(label, color);
    return label;
}

// The inside button: its picture alone, centred; dimmed by the toolkit while disabled when it has no disabled
// picture of its own.
class InsideButton : public QAbstractButton
{
public:
    InsideButton() { setCursor(Qt::PointingHandCursor); }

    QIcon enabledIcon;
    QIcon disabledIcon;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int side = qMin(16, qMin(width(), height()) - 4);
        const QRect box((width() - side) / 2, (height() - side) / 2, side, side);
        if (isEnabled())
            enabledIcon.paint(&painter, box);
        else if (!disabledIcon.isNull())
            disabledIcon.paint(&painter, box);
        else
            enabledIcon.paint(&painter, box, Qt::AlignCenter, QIcon::Disabled);
    }
};

void setPadding(QLineEdit *part, const QMargins &padding)
{
    if (part->textMargins() != padding)
        part->setTextMargins(padding);
}

void setPadding(QLabel *part, const QMargins &padding)
{
    const QMargins margins = padding + QMargins(LineEditMargin, 0, LineEditMargin, 0);
    if (part->contentsMargins() != margins)
        part->setContentsMargins(margins);
}

} // namespace

TextInputSkin::TextInputSkin(QWidget *parent)
    : Skin(parent)
{
    declareStates(
        {Normal, Disabled, NormalWithPrompt, DisabledWithPrompt, NotEditable, EditableFromButton, SelectedRed});
    setMinimumHeight(MinimumHeight);
}

TextInputSkin::~TextInputSkin()
{
    // The host watches the editing part; it must not hear from it while the part is being taken down.
    if (m_text && host())
        m_text->removeEventFilter(host());
}

QVariant TextInputSkin::style(const char *name) const
{
    return look::hostStyle(host(), QString::fromLatin1(name));
}

void TextInputSkin::createContent()
{
    // The editing part and the inside button take taps.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);

    m_border = new SkinRect(SkinRect::Kind::Stroke, DefaultBorder);
    m_border->setObjectName(QStringLiteral("border"));
    addContent(m_border);
    m_background = new SkinRect(SkinRect::Kind::Fill, DefaultFill);
    m_background->setObjectName(QStringLiteral("background"));
    addContent(m_background);

    m_text = new QLineEdit;
    m_text->setObjectName(QStringLiteral("textDisplay"));
    m_text->setFrame(false);
    m_text->setFont(platform::Fonts::font(FontSize));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, TextColor);
    m_text->setPalette(palette);
    m_text->setAutoFillBackground(false);
    addContent(m_text);

    // Shown and hidden by the host alone, so kept out of the look's state content.
    m_promptPesquisa = textLabel(SearchPromptColor);
    m_promptPesquisa->setObjectName(QStringLiteral("promptDisplayPesquisa"));
    m_promptPesquisa->setParent(this);
    m_promptPesquisa->hide();

    auto *botao = new InsideButton;
    botao->setObjectName(QStringLiteral("botao"));
    botao->setParent(this);
    botao->hide();
    m_botao = botao;

    addStateContent({NormalWithPrompt, DisabledWithPrompt}, [this] {
        auto *prompt = textLabel(PromptColor);
        prompt->setObjectName(QStringLiteral("promptDisplay"));
        bindHostText(prompt, "prompt");
        m_prompt = prompt;
        m_paddingChanged = true;
        commitPaddings();
        return prompt;
    });

    m_paddingChanged = true;
    commitPaddings();
    refreshButton();
}

void TextInputSkin::hostStyleChanged(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String("styleName") || name.startsWith(QLatin1String("padding"))) {
        if (!m_paddingChanged) {
            m_paddingChanged = true;
            QMetaObject::invokeMethod(this, &TextInputSkin::commitPaddings, Qt::QueuedConnection);
        }
        return;
    }
    if (name.endsWith(QLatin1String("Botao")) || name == QLatin1String("mostrarBotao"))
        refreshButton();
    layoutContent();
}

QMargins TextInputSkin::paddings() const
{
    return {look::intStyle(style("paddingLeft"), 6), look::intStyle(style("paddingTop"), 4),
            look::intStyle(style("paddingRight"), 6), look::intStyle(style("paddingBottom"), 4)};
}

void TextInputSkin::commitPaddings()
{
    if (!m_paddingChanged || !m_text)
        return;
    const QMargins padding = paddings();
    setPadding(m_text, padding);
    if (m_prompt)
        setPadding(m_prompt, padding);
    setPadding(m_promptPesquisa, padding);
    m_paddingChanged = false;
    layoutContent();
    if (host())
        host()->updateGeometry();
}

void TextInputSkin::refreshButton()
{
    auto *botao = static_cast<InsideButton *>(m_botao);
    if (!botao)
        return;
    botao->enabledIcon = look::toIcon(style("iconBotao"));
    botao->disabledIcon = look::toIcon(style("disabledIconBotao"));
    bool enabled = look::flagStyle(style("enabledBotao"), true);
    if (look::flagStyle(style("enabledBotaoIfComponentEditable"), false))
        enabled = enabled && hostProperty("editable").toBool();
    if (look::flagStyle(style("enabledBotaoIfComponentEnabled"), false))
        enabled = enabled && host() && host()->isEnabled();
    botao->setEnabled(enabled);
    botao->setVisible(look::flagStyle(style("mostrarBotao"), false));
    botao->update();
}

QColor TextInputSkin::fillOfState(const QString &state) const
{
    if (state == SelectedRed)
        return RedFill;
    if (state == Disabled || state == DisabledWithPrompt)
        return m_colorFillDisabled;
    if (state == NotEditable)
        return m_colorFillNotEditable;
    // "editableFromButton" is a field that opens a list: it keeps the fill of a field that can be typed in.
    return m_colorFill;
}

void TextInputSkin::layoutContent()
{
    if (!m_text)
        return;
    const QString state = currentState();
    m_border->setVisible(look::flagStyle(style("borderVisible"), true));
    m_border->setColor(look::colorStyle(style("borderColor"), DefaultBorder));
    m_colorFill = look::colorStyle(style("fillColor"), DefaultFill);
    m_colorFillDisabled = look::colorStyle(style("fillColorDisabled"), DefaultFillDisabled);
    m_colorFillNotEditable = look::colorStyle(style("fillColorNotEditable"), DefaultFillNotEditable);
    m_background->setColor(fillOfState(state));
    platform::setOpacity(m_text, state == Disabled || state == DisabledWithPrompt ? 0.5 : 1.0);
    setTextColor(m_promptPesquisa, state == SelectedRed ? QColor(Qt::black) : SearchPromptColor);
    refreshButton();

    const QRect inner = rect().adjusted(1, 1, -1, -1);
    m_border->setGeometry(rect());
    m_background->setGeometry(m_border->isHidden() ? rect() : inner);
    QRect text = inner;
    if (!m_botao->isHidden()) {
        const int side = inner.height();
        m_botao->setGeometry(inner.right() - side + 1, inner.top(), side, side);
        text.setRight(inner.right() - side);
    }
    m_text->setGeometry(text);
    m_promptPesquisa->setGeometry(text);
    m_promptPesquisa->stackUnder(m_text);
    if (m_prompt)
        m_prompt->setGeometry(1, 1, width() - 2, height() - 2);
    m_botao->raise();
}

QSize TextInputSkin::sizeHint() const
{
    if (!m_text)
        return Skin::sizeHint();
    const QSize text = m_text->sizeHint();
    return {text.width() + 2, qMax(MinimumHeight, text.height() + 2)};
}

QSize TextInputSkin::minimumSizeHint() const
{
    if (!m_text)
        return Skin::minimumSizeHint();
    const QSize text = m_text->minimumSizeHint();
    return {text.width() + 2, qMax(MinimumHeight, text.height() + 2)};
}

} // namespace skins
