#include "ChromeSheet.h"

#include "ContactSheet.h"
#include "platform/device/Screen.h"
#include "platform/shell/ActionBar.h"
#include "platform/shell/Fonts.h"
#include "skins/Skin.h"
#include "skins/SkinnableButton.h"
#include "skins/SkinnableScrollBar.h"
#include "skins/TDrsButtonChat.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace contactsheet {

namespace {

const QColor kLight(Qt::white);
const QColor kView(0xF4, 0xF6, 0xF7);

// A tablet of 1280 x 800 at 160 dpi (9.4 inches) and a phone of 720 x 1280 at 320 dpi (4.6 inches).
const platform::Screen::Metrics kTablet{QSize(1280, 800), 160};
const platform::Screen::Metrics kPhone{QSize(720, 1280), 320};

void showNow(QWidget *widget)
{
    widget->show();
    QApplication::processEvents();
}

// The widget as it stands, on a transparent ground (a top-level widget would paint the window's background).
QImage render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage shot(QWidget *widget)
{
    showNow(widget);
    return render(widget);
}

std::unique_ptr<skins::SkinnableButton> button(const QString &look, const QString &label = QString())
{
    auto host = std::make_unique<skins::SkinnableButton>();
    host->setLabel(label);
    host->setSkinClass(look);
    return host;
}

std::unique_ptr<skins::SkinnableButton> chatButton(bool online)
{
    auto chat = button(QStringLiteral("TDrsButtonChat"),
                       online ? QStringLiteral("CHAT ONLINE") : QStringLiteral("CHAT OFFLINE"));
    chat->setProperty("colorchat",
                      online ? skins::TDrsButtonChat::onlineColor() : skins::TDrsButtonChat::offlineColor());
    return chat;
}

void addBarSection(ContactSheet &sheet, const QString &kind, const platform::Screen::Metrics &metrics, int width)
{
    platform::Screen::setMetrics(metrics);
    sheet.addSection(QStringLiteral("Chrome: action bar, %1, %2 wide").arg(kind).arg(width));
    struct Case
    {
        const char *caption;
        const char *title;
        bool navigation;
        bool settings;
        bool action;
        bool online;
        bool titleContent;
    };
    const Case cases[] = {
        {"title alone", "Recados", false, false, false, false, false},
        {"with navigation (ButtonVoltar)", "Recados", true, false, false, false, false},
        {"with action (TDrsButtonChat, offline)", "Recados", false, false, true, false, false},
        {"with action and navigation", "Recados", true, false, true, false, false},
        {"main menu: ButtonSettings and the chat online", "Início", true, true, true, true, false},
        {"long title: cut at the end where it does not fit", "Solicitações internas do departamento de tecnologia",
         true, false, true, false, false},
        {"title content in place of the title", "", true, false, true, false, true},
    };
    for (const Case &c : cases) {
        platform::ActionBar bar;
        std::unique_ptr<skins::SkinnableButton> navigation;
        std::unique_ptr<skins::SkinnableButton> action;
        std::unique_ptr<QLineEdit> titleContent;
        bar.setTitle(QString::fromUtf8(c.title));
        if (c.navigation) {
            navigation = button(c.settings ? QStringLiteral("ButtonSettings") : QStringLiteral("ButtonVoltar"));
            bar.setNavigationContent(navigation.get());
        }
        if (c.action) {
            action = chatButton(c.online);
            bar.setActionContent(action.get());
        }
        if (c.titleContent) {
            titleContent = std::make_unique<QLineEdit>();
            titleContent->setPlaceholderText(QStringLiteral("Pesquisar"));
            titleContent->setFont(platform::Fonts::font(14));
            bar.setTitleContent(titleContent.get());
        }
        bar.resize(width, bar.sizeHint().height());
        const QImage image = shot(&bar);
        sheet.addCell(QStringLiteral("%1\nstate %2, %3 x %4")
                          .arg(QString::fromUtf8(c.caption), bar.currentState())
                          .arg(image.width())
                          .arg(image.height()),
                      {{image, kView}});
        // The content goes before the bar that holds it.
        bar.setNavigationContent(nullptr);
        bar.setActionContent(nullptr);
        bar.setTitleContent(nullptr);
    }
    platform::Screen::resetMetrics();
}

void addChatSection(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Chrome: chat status button (TDrsButtonChat), its block follows colorchat"));
    for (const auto &[kind, metrics] : {std::pair{"tablet", kTablet}, std::pair{"phone", kPhone}}) {
        platform::Screen::setMetrics(metrics);
        QList<ContactSheet::View> views;
        QSize size;
        for (bool online : {false, true}) {
            auto chat = chatButton(online);
            chat->resize(chat->sizeHint());
            size = chat->size();
            views.append({shot(chat.get()), kLight});
        }
        sheet.addCell(QStringLiteral("%1: %2 x %3, offline and online")
                          .arg(QString::fromLatin1(kind))
                          .arg(size.width())
                          .arg(size.height()),
                      views);
    }
    platform::Screen::resetMetrics();
}

void addScrollBarSection(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Chrome: scroll bar (ScrollBarSkin), one line where the visible part is"));
    struct Case
    {
        const char *caption;
        int maximum;
        int value;
        bool enabled;
    };
    const Case cases[] = {
        {"normal, at the top", 300, 0, true},   {"normal, half way", 300, 150, true},
        {"normal, at the end", 300, 300, true}, {"inactive: nothing to scroll", 0, 0, true},
        {"disabled", 300, 100, false},
    };
    for (const Case &c : cases) {
        skins::SkinnableScrollBar bar(Qt::Vertical);
        bar.setRange(0, c.maximum);
        bar.setPageStep(100);
        bar.setValue(c.value);
        bar.setEnabled(c.enabled);
        bar.resize(bar.sizeHint().width(), 160);
        sheet.addCell(QStringLiteral("%1\nstate %2").arg(QString::fromLatin1(c.caption), bar.skin()->currentState()),
                      {{shot(&bar), kLight}});
    }
}

struct LookCase
{
    const char *look;
    const char *label;
    QSize size; // empty: the look's own size
    QColor ground;
};

void addLookSection(ContactSheet &sheet, const QString &title, const QList<LookCase> &cases)
{
    sheet.addSection(title);
    for (const LookCase &c : cases) {
        auto host = button(QString::fromLatin1(c.look), QString::fromUtf8(c.label));
        host->resize(c.size.isEmpty() ? host->sizeHint() : c.size);
        // Once shown, the host has reported its own state; each state is then put on the look directly.
        showNow(host.get());
        skins::Skin *skin = host->skin();
        QList<ContactSheet::View> views;
        for (const QString &state : skin->stateNames()) {
            skin->setCurrentState(state);
            views.append({render(host.get()), c.ground});
        }
        sheet.addCell(QStringLiteral("%1, %2 x %3\n%4")
                          .arg(QString::fromLatin1(c.look))
                          .arg(host->width())
                          .arg(host->height())
                          .arg(skin->stateNames().join(QStringLiteral(" | "))),
                      views);
    }
}

} // namespace

void addChromeSections(ContactSheet &sheet)
{
    if (!platform::Fonts::load())
        qWarning("The app's typeface could not be loaded; the captions use a stand-in");
    addBarSection(sheet, QStringLiteral("tablet"), kTablet, 800);
    addBarSection(sheet, QStringLiteral("phone"), kPhone, 360);
    addChatSection(sheet);
    addScrollBarSection(sheet);

    const QColor bar(0x2B, 0x4F, 0x74);
    const QSize label(150, 44);
    for (const auto &[kind, metrics] : {std::pair{"tablet", kTablet}, std::pair{"phone", kPhone}}) {
        platform::Screen::setMetrics(metrics);
        addLookSection(sheet, QStringLiteral("Looks: action bar buttons, %1").arg(QString::fromLatin1(kind)),
                       {{"ButtonVoltar", "", {}, bar}, {"ButtonSettings", "", {}, bar}});
    }
    platform::Screen::resetMetrics();
    addLookSection(sheet, QStringLiteral("Looks: label buttons"),
                   {{"ButtonPadraoSkin", "Padrão", label, kLight},
                    {"TDrsButton", "OK", label, kLight},
                    {"TDrsButtonVermelho", "Cancelar", label, kLight},
                    {"TDrsButtonAmarelo", "Amarelo", label, kLight},
                    {"ButtonNavy", "Navy", label, kLight},
                    {"ButtonBlueGrey", "Blue grey", label, kLight},
                    {"TDrsButtonConectar", "Conectar", label, kLight},
                    {"ButtonNovaMensagem", "Nova mensagem", QSize(180, 44), kLight},
                    {"paletaInativa", "Dados gerais", QSize(300, 40), kLight},
                    {"TDrsButtonLabel", "Anexos", QSize(300, 40), kLight}});
    addLookSection(sheet, QStringLiteral("Looks: picture buttons"),
                   {{"ButtonDesvincularSkin", "", QSize(22, 22), kLight},
                    {"ButtonInformacaoSkin", "", QSize(32, 32), kLight},
                    {"ButtonPesquisarSkin", "", QSize(32, 32), kLight},
                    {"TDrsButtonLupa", "", QSize(32, 32), kLight},
                    {"ButtonTelefoneSkin", "", QSize(32, 32), kLight}});
    addLookSection(sheet, QStringLiteral("Looks: labelled buttons"),
                   {{"ButtonTodos", "Todos", label, kView},
                    {"ButtonNenhum", "Nenhum", label, kView},
                    {"ButtonDepartamento", "Departamentos", QSize(170, 44), kView},
                    {"ButtonEnviar", "Enviar", label, kView},
                    {"ButtonEnviarPrivado", "Privado", label, kView}});
    addLookSection(sheet, QStringLiteral("Looks: pressed-look buttons (the second look while held down)"),
                   {{"ButtonEnviarRecados", "Novo recado", QSize(170, 44), kLight},
                    {"TDrsButtonAtivos", "Ativos", QSize(120, 44), kLight},
                    {"TDrsButtonPausados", "Pausados", QSize(120, 44), kLight},
                    {"TDrsButtonConcluidos", "Concluídos", QSize(130, 44), kLight},
                    {"TDrsButtonCancelados", "Cancelados", QSize(130, 44), kLight}});
    addLookSection(sheet,
                   QStringLiteral("Looks: marked-look buttons (the second look while disabled: the choice in force)"),
                   {{"ButtonAtivos", "Ativos", label, kView}, {"ButtonArquivados", "Arquivados", label, kView}});
}

} // namespace contactsheet
