#include "ControlSheet.h"

#include "ChoiceSheet.h"
#include "ContactSheet.h"
#include "Staging.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/FormItemContainer.h"
#include "controls/ListSpark.h"
#include "controls/NumberInput.h"
#include "controls/Pesquisa.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "controls/listbox_pop.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/Fonts.h"
#include "skins/Skin.h"
#include "skins/SkinnableButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>

using platform::Value;

namespace contactsheet {

namespace {

const QSize kField(220, 30);

Value entries(const QStringList &labels)
{
    Value list = Value::list();
    for (int i = 0; i < labels.size(); ++i)
        list.append(Value::record({{"label", labels.at(i)}, {"data", i}}));
    return list;
}

const QStringList kCidades{"Belo Horizonte", "Belém",    "Blumenau",      "Boa Vista", "Brasília",
                           "Campinas",       "Curitiba", "Florianópolis", "Fortaleza", "Goiânia",
                           "Manaus",         "Natal",    "Porto Alegre",  "Recife"};

void buttons(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("Button (ButtonPadraoSkin)"));
    const auto button = [](const std::function<void(controls::Button &)> &setUp) {
        controls::Button button(QStringLiteral("Salvar"));
        button.resize(120, 36);
        setUp(button);
        return shot(button);
    };
    sheet.addCell(QStringLiteral("up, over, down, disabled"),
                  {{button([](controls::Button &) {}), kView},
                   {button([](controls::Button &b) { b.skin()->setCurrentState(QStringLiteral("over")); }), kView},
                   {button([](controls::Button &b) {
                        b.setDown(true);
                        b.invalidateSkinState();
                    }),
                    kView},
                   {button([](controls::Button &b) { b.setEnabled(false); }), kView}});
    sheet.addCell(QStringLiteral("selected toggle, selected red\n(the look shows the plain state)"),
                  {{button([](controls::Button &b) {
                        b.setToggle(true);
                        b.setSelected(true);
                    }),
                    kView},
                   {button([](controls::Button &b) {
                        b.setSelected(true);
                        b.setSelectedRed(true);
                    }),
                    kView}});
}

void textInputs(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("TextInput (TextInputSkin): every look state"));
    const auto field = [](const QString &caption, const std::function<void(controls::TextInput &)> &setUp) {
        controls::TextInput input;
        input.resize(kField);
        setUp(input);
        return std::make_pair(caption + QStringLiteral("\n") + input.lookState(), shot(input));
    };
    const QList<std::pair<QString, QImage>> shots = {
        field(QStringLiteral("typed text"), [](controls::TextInput &f) { f.setText(QStringLiteral("Ana Lúcia")); }),
        field(QStringLiteral("prompt"), [](controls::TextInput &f) { f.setPrompt(QStringLiteral("Nome do contato")); }),
        field(QStringLiteral("disabled"),
              [](controls::TextInput &f) {
                  f.setText(QStringLiteral("Ana Lúcia"));
                  f.setEnabled(false);
              }),
        field(QStringLiteral("disabled, prompt"),
              [](controls::TextInput &f) {
                  f.setPrompt(QStringLiteral("Nome do contato"));
                  f.setEnabled(false);
              }),
        field(QStringLiteral("read-only"),
              [](controls::TextInput &f) {
                  f.setText(QStringLiteral("Somente leitura"));
                  f.setEditable(false);
              }),
        field(QStringLiteral("opening button"),
              [](controls::TextInput &f) {
                  f.setText(QStringLiteral("Abre uma lista"));
                  f.setEditable(false);
                  f.setEditableFromButton(true);
              }),
        field(QStringLiteral("red (a chosen filter)"),
              [](controls::TextInput &f) {
                  f.setText(QStringLiteral("3 registros"));
                  f.setSelectedRed(true);
              }),
        field(QStringLiteral("red with a search prompt"),
              [](controls::TextInput &f) {
                  f.setSelectedRed(true);
                  f.setPromptPesquisa(QStringLiteral("2 registros escolhidos"));
              }),
        field(QStringLiteral("search prompt behind the text"),
              [](controls::TextInput &f) {
                  f.setText(QStringLiteral("Ana"));
                  f.setPromptPesquisa(QStringLiteral("Ana Lúcia Ferreira"));
              }),
        field(QStringLiteral("loading (shown as the base)"),
              [](controls::TextInput &f) {
                  f.setText(QStringLiteral("Calculando"));
                  f.setCurrentState(QStringLiteral("carregando"));
              }),
        field(QStringLiteral("inside button"),
              [](controls::TextInput &f) {
                  f.setText(QStringLiteral("30140-110"));
                  f.setStyle(QStringLiteral("iconBotao"), QStringLiteral(":/comum/imagens/imgCorreios.svg"));
                  f.setMostrarBotao(true);
              }),
        field(QStringLiteral("inside button, disabled"),
              [](controls::TextInput &f) {
                  f.setText(QStringLiteral("30140-110"));
                  f.setStyle(QStringLiteral("iconBotao"), QStringLiteral(":/comum/imagens/imgCorreios.svg"));
                  f.setStyle(QStringLiteral("disabledIconBotao"),
                             QStringLiteral(":/comum/imagens/imgCorreiosCinza.svg"));
                  f.setMostrarBotao(true);
                  f.setEnabledBotao(false);
              }),
        field(QStringLiteral("password"),
              [](controls::TextInput &f) {
                  f.setDisplayAsPassword(true);
                  f.setText(QStringLiteral("segredo"));
              }),
        field(QStringLiteral("no border"),
              [](controls::TextInput &f) {
                  f.setText(QStringLiteral("borderStyle none"));
                  f.setStyle(QStringLiteral("borderStyle"), QStringLiteral("none"));
              }),
    };
    for (const auto &[caption, image] : shots)
        sheet.addCell(caption, {{image, kView}});
    sheet.addCell(QStringLiteral("holding the focus\nnormal"),
                  {{staged(
                        QSize(240, 50), QRect(10, 10, 220, 30),
                        [](QWidget *window) {
                            auto *input = new controls::TextInput(window);
                            input->setText(QStringLiteral("Em edição"));
                            return input;
                        },
                        [](QWidget *input) { input->setFocus(); }),
                    kView}});
}

void numberInputs(ContactSheet &sheet, korvana::KorvanaMobile &app)
{
    sheet.addSection(QStringLiteral("NumberInput: decimal, integer and monetary, in pt_BR and en_US"));
    for (const char *idioma : {"pt_BR", "en_US"}) {
        app.idioma = QString::fromLatin1(idioma);
        const auto number = [](const std::function<void(controls::NumberInput &)> &setUp, const Value &value) {
            controls::NumberInput input;
            input.resize(kField);
            setUp(input);
            input.show();
            input.setValue(value, false);
            return shot(input);
        };
        sheet.addCell(QStringLiteral("%1: decimal 1234.5, integer 1234, integer without formatting,\nmonetary "
                                     "1234.56, monetary 0, empty when zero")
                          .arg(QString::fromLatin1(idioma)),
                      {{number([](controls::NumberInput &) {}, Value(1234.5)), kView},
                       {number([](controls::NumberInput &n) { n.setValorInteiro(true); }, Value(1234)), kView},
                       {number(
                            [](controls::NumberInput &n) {
                                n.setValorInteiro(true);
                                n.setUsarFormatacao(false);
                            },
                            Value(1234)),
                        kView},
                       {number([](controls::NumberInput &n) { n.setValorMonetario(true); }, Value(1234.56)), kView},
                       {number([](controls::NumberInput &n) { n.setValorMonetario(true); }, Value(0)), kView},
                       {number(
                            [](controls::NumberInput &n) {
                                n.setValorMonetario(true);
                                n.setVazioQuandoZero(true);
                            },
                            Value(0)),
                        kView}});
    }
    app.idioma = QStringLiteral("pt_BR");
}

void textAreas(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("TextArea"));
    const auto area = [](const std::function<void(controls::TextArea &)> &setUp) {
        controls::TextArea input;
        input.resize(240, 90);
        setUp(input);
        return shot(input);
    };
    sheet.addCell(QStringLiteral("prompt; prompt and icon left; icon right; text; read-only"),
                  {{area([](controls::TextArea &a) { a.setTextPrompt(QStringLiteral("Digite sua mensagem")); }), kView},
                   {area([](controls::TextArea &a) {
                        a.setIconLeft(true);
                        a.setTextPrompt(QStringLiteral("Digite sua mensagem"));
                    }),
                    kView},
                   {area([](controls::TextArea &a) {
                        a.setIconRight(true);
                        a.setTextPrompt(QStringLiteral("Nota"));
                    }),
                    kView},
                   {area([](controls::TextArea &a) {
                        a.setText(QStringLiteral("Bom dia!\nO chamado foi encaminhado ao suporte."));
                    }),
                    kView},
                   {area([](controls::TextArea &a) {
                        a.setText(QStringLiteral("Somente leitura"));
                        a.setEditable(false);
                    }),
                    kView}});
}

void combos(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("ComboBox (ComboBoxSkin, ComboBoxButtonSkin)"));
    const QRect top(10, 10, 220, 30);
    const auto closed = [&](const std::function<void(controls::ComboBox &)> &setUp) {
        return staged(QSize(240, 50), top, [&](QWidget *window) {
            auto *combo = new controls::ComboBox(window);
            combo->setDataProviderArray(entries(kCidades));
            setUp(*combo);
            return combo;
        });
    };
    sheet.addCell(QStringLiteral("selected; prompt; no cursor; focused"),
                  {{closed([](controls::ComboBox &c) { c.setIndex(4); }), kView},
                   {closed([](controls::ComboBox &c) { c.setPrompt(QStringLiteral("Escolha a cidade")); }), kView},
                   {closed([](controls::ComboBox &c) {
                        c.setUseCursor(false);
                        c.setIndex(6);
                    }),
                    kView},
                   {staged(
                        QSize(240, 50), top,
                        [](QWidget *window) {
                            auto *combo = new controls::ComboBox(window);
                            combo->setDataProviderArray(entries(kCidades));
                            combo->setIndex(4);
                            return combo;
                        },
                        [](QWidget *combo) { combo->setFocus(); }),
                    kView}});
    sheet.addCell(QStringLiteral("read-only; disabled; loading"),
                  {{closed([](controls::ComboBox &c) {
                        c.setIndex(4);
                        c.setEditable(false);
                    }),
                    kView},
                   {closed([](controls::ComboBox &c) {
                        c.setIndex(4);
                        c.setEnabled(false);
                    }),
                    kView},
                   {closed([](controls::ComboBox &c) {
                        c.setIndex(4);
                        c.setCurrentState(QStringLiteral("carregando"));
                    }),
                    kView}});
    sheet.addCell(QStringLiteral("an entry's colour filling the field"),
                  {{staged(QSize(240, 50), top,
                           [](QWidget *window) {
                               auto *combo = new controls::ComboBox(window);
                               combo->setUseCursor(false);
                               combo->setUseColorSelectedItem(true);
                               combo->setDataProviderArray(
                                   Value::list({Value::record({{"label", "Urgente"}, {"color", "#F5B7B1"}}),
                                                Value::record({{"label", "Normal"}, {"color", "#ABEBC6"}})}));
                               return combo;
                           }),
                    kView}});

    const auto open = [&](const std::function<void(controls::ComboBox &)> &setUp) {
        return staged(
            QSize(240, 340), top,
            [&](QWidget *window) {
                auto *combo = new controls::ComboBox(window);
                combo->setDataProviderArray(entries(kCidades));
                return combo;
            },
            [&](QWidget *widget) {
                auto &combo = static_cast<controls::ComboBox &>(*widget);
                combo.setFocus();
                setUp(combo);
            });
    };
    sheet.addCell(QStringLiteral("open on its selection (10 rows, then scrolling); narrowed by typing \"b\";\n"
                                 "at most 3 rows; highlighted by the arrow keys"),
                  {{open([](controls::ComboBox &c) {
                        c.setIndex(2);
                        c.openDropDown();
                    }),
                    kView},
                   {open([](controls::ComboBox &c) {
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
                        QApplication::sendEvent(c.textInput()->textDisplay(), &press);
                    }),
                    kView},
                   {open([](controls::ComboBox &c) {
                        c.setRowCount(3);
                        c.openDropDown();
                    }),
                    kView},
                   {open([](controls::ComboBox &c) {
                        c.openDropDown();
                        for (int i = 0; i < 3; ++i) {
                            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                            QApplication::sendEvent(c.textInput()->textDisplay(), &down);
                        }
                    }),
                    kView}});

    const auto openButton = [](const char *state) {
        skins::SkinnableButton button;
        button.setSkinClass(QStringLiteral("ComboBoxButtonSkin"));
        button.resize(24, 30);
        button.show();
        settle(button);
        // Set once shown: showing lets the button report the state the pointer gives it.
        button.skin()->setCurrentState(QString::fromLatin1(state));
        return button.grab().toImage();
    };
    sheet.addCell(QStringLiteral("ComboBoxButtonSkin: up, over, down, disabled"),
                  {{openButton("up"), kView},
                   {openButton("over"), kView},
                   {openButton("down"), kView},
                   {openButton("disabled"), kView}});
    skins::SkinnableButton drop;
    drop.setSkinClass(QStringLiteral("TDrsButtonDrop"));
    drop.resize(30, 30);
    sheet.addCell(QStringLiteral("TDrsButtonDrop"), {{shot(drop), kView}});
}

void blocks(ContactSheet &sheet)
{
    sheet.addSection(QStringLiteral("ListSpark, Pesquisa, listbox_pop, FormItemContainer"));
    sheet.addCell(QStringLiteral("ListSpark at rest and focused"),
                  {{staged(QSize(220, 170), QRect(10, 10, 200, 150),
                           [](QWidget *window) {
                               auto *list = new controls::ListSpark(window);
                               list->setDataProviderArray(entries(kCidades.mid(0, 6)));
                               return list;
                           }),
                    kView},
                   {staged(
                        QSize(220, 170), QRect(10, 10, 200, 150),
                        [](QWidget *window) {
                            auto *list = new controls::ListSpark(window);
                            list->setDataProviderArray(entries(kCidades.mid(0, 6)));
                            return list;
                        },
                        [](QWidget *list) { list->setFocus(); }),
                    kView}});
    sheet.addCell(QStringLiteral("Pesquisa with its occurrences"),
                  {{staged(QSize(320, 50), QRect(10, 10, 300, 30),
                           [](QWidget *window) {
                               auto *bar = new controls::Pesquisa(window);
                               bar->setText(QStringLiteral("impressora"));
                               bar->setTextlabel(QStringLiteral("3 Ocorrências"));
                               return bar;
                           }),
                    kView}});
    sheet.addCell(QStringLiteral("listbox_pop over a dimmed view"),
                  {{staged(QSize(360, 420), QRect(0, 0, 360, 420),
                           [](QWidget *window) {
                               auto *view = new QLabel(QStringLiteral("  A tela por baixo"), window);
                               view->setAutoFillBackground(true);
                               auto *pop = new controls::listbox_pop;
                               pop->setTitle(QStringLiteral("Prioridade"));
                               pop->setSlabelField(QStringLiteral("label"));
                               pop->setCdataProvider(entries({"Baixa", "Normal", "Alta", "Urgente"}));
                               view->setGeometry(window->rect());
                               pop->abrir(view);
                               return view;
                           }),
                    kView}});
    sheet.addCell(
        QStringLiteral("FormItemContainer with its row being edited"),
        {{staged(
              QSize(320, 130), QRect(10, 10, 300, 110),
              [](QWidget *window) {
                  auto *row = new controls::FormItem;
                  auto *caption = new QLabel(QStringLiteral("Nome"));
                  caption->setObjectName(QStringLiteral("LabelCustom"));
                  caption->setFixedWidth(60);
                  row->addElement(caption);
                  auto *input = new controls::TextInput;
                  input->setObjectName(QStringLiteral("campo"));
                  row->addElement(input);
                  auto *container = new controls::FormItemContainer({row, new QWidget, new QWidget}, window);
                  container->texto()->setText(QStringLiteral("Como o nome aparece nos chamados"));
                  return container;
              },
              [](QWidget *container) { container->findChild<QWidget *>(QStringLiteral("campo"))->setFocus(); }),
          kView}});
}

} // namespace

void addControlSections(ContactSheet &sheet)
{
    if (const platform::Status loaded = platform::Fonts::load(); !loaded)
        qWarning("%s; the controls show a stand-in face", qPrintable(loaded.errorMessage()));
    // The number formats follow the application's language.
    korvana::KorvanaMobile app;
    app.idioma = QStringLiteral("pt_BR");
    buttons(sheet);
    textInputs(sheet);
    numberInputs(sheet, app);
    textAreas(sheet);
    combos(sheet);
    blocks(sheet);
    addChoiceSections(sheet, app);
}

} // namespace contactsheet
