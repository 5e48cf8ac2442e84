// What a key costs in a long combo box: a combo of 10,000 entries in cursor mode, typed into as a user does, each
// key timed from its press to the narrowed list painted on the screen (the key's handling, the filter over the
// entries, the open list's new rows and the frame that shows them). Not a test: scripts/bench runs it in a Release
// build and prints the figures beside the aim of one frame (16 ms).
//
//   korvana_bench_combo [--runs N]

#include "controls/ComboBox.h"
#include "controls/TextInput.h"
#include "platform/shell/Fonts.h"
#include "platform/wire/Value.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

using platform::Value;

namespace {

constexpr int Entries = 10000;

// Ten thousand labels: customer companies ("Cliente 0001 ..."), so that the first letters keep thousands of rows,
// then people's names.
Value entries()
{
    static const char *nomes[] = {"Ana",     "Bruno", "Carla",   "Daniel", "Eduarda", "Fábio",   "Gabriela", "Heitor",
                                  "Isabela", "João",  "Larissa", "Marcos", "Maria",   "Natália", "Otávio",   "Paula"};
    static const char *sobrenomes[] = {"Almeida", "Barbosa",  "Costa",   "Dias",    "Ferreira", "Gomes", "Lima",
                                       "Martins", "Oliveira", "Pereira", "Ribeiro", "Santos",   "Silva", "Souza"};
    std::vector<Value> list;
    list.reserve(Entries);
    for (int i = 0; i < Entries; ++i) {
        const QString label = i < Entries / 2
            ? QStringLiteral("Cliente %1 Ltda").arg(i, 4, 10, QLatin1Char('0'))
            : QStringLiteral("%1 %2 %3")
                  .arg(QString::fromUtf8(nomes[i % std::size(nomes)]),
                       QString::fromUtf8(sobrenomes[(i / 16) % std::size(sobrenomes)]), QString::number(i));
        list.push_back(Value::record({{"label", label}, {"data", i}}));
    }
    return Value::list(std::move(list));
}

struct Tecla
{
    QString nome;
    int key;
    QString texto;
};

// A user's typing: a first letter that keeps half the entries, the rest of a word, a number, corrections, then a
// second search after emptying the field.
QList<Tecla> digitacao()
{
    QList<Tecla> teclas;
    const auto digita = [&teclas](const QString &texto) {
        for (const QChar c : texto) {
            const bool espaco = c == u' ';
            teclas.append({espaco ? QStringLiteral("space") : QString(c),
                           espaco ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c)});
        }
    };
    digita(QStringLiteral("cliente 12"));
    for (int i = 0; i < 3; ++i)
        teclas.append({QStringLiteral("backspace"), Qt::Key_Backspace, QString()});
    teclas.append({QStringLiteral("select all"), Qt::Key_A, QString()});
    digita(QStringLiteral("maria s"));
    return teclas;
}

double pressiona(QLineEdit *campo, const Tecla &tecla)
{
    const Qt::KeyboardModifiers modificadores
        = tecla.nome == QLatin1String("select all") ? Qt::ControlModifier : Qt::NoModifier;
    QElapsedTimer relogio;
    relogio.start();
    QKeyEvent press(QEvent::KeyPress, tecla.key, modificadores, tecla.texto);
    QApplication::sendEvent(campo, &press);
    QKeyEvent release(QEvent::KeyRelease, tecla.key, modificadores, tecla.texto);
    QApplication::sendEvent(campo, &release);
    // The new rows laid out and the frame painted.
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    return double(relogio.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Typing runs to time (10)."), QStringLiteral("N"),
                      QStringLiteral("10")});
    parser.process(app);
    const int runs = qMax(1, parser.value(QStringLiteral("runs")).toInt());
    if (!platform::Fonts::load())
        std::fprintf(stderr, "the app's typeface is missing; timing with a stand-in face\n");

    QWidget window;
    window.resize(360, 640);
    auto *combo = new controls::ComboBox(&window);
    combo->setGeometry(10, 10, 340, 32);
    combo->setDataProviderArray(entries());
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    combo->setFocus();
    QLineEdit *campo = combo->textInput()->textDisplay();

    const QList<Tecla> teclas = digitacao();
    std::vector<std::vector<double>> tempos(size_t(teclas.size()));
    std::vector<int> linhas(size_t(teclas.size()));
    for (int run = 0; run < runs; ++run) {
        for (qsizetype i = 0; i < teclas.size(); ++i) {
            tempos[size_t(i)].push_back(pressiona(campo, teclas.at(i)));
            linhas[size_t(i)] = combo->dataProviderArray().size();
        }
        combo->limpaCampos();
        combo->closeDropDown(false);
        QApplication::processEvents();
    }

    std::printf("\nCombo box of %d entries, narrowed on each key (Release, %s, %d runs; press to painted frame)\n",
                Entries, qPrintable(QGuiApplication::platformName()), runs);
    std::printf("  %-12s %10s %10s %8s\n", "key", "median ms", "max ms", "rows");
    std::vector<double> todos;
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        std::vector<double> &t = tempos[size_t(i)];
        std::sort(t.begin(), t.end());
        todos.insert(todos.end(), t.begin(), t.end());
        std::printf("  %-12s %10.2f %10.2f %8d\n", qPrintable(teclas.at(i).nome), t[t.size() / 2], t.back(),
                    linhas[size_t(i)]);
    }
    std::sort(todos.begin(), todos.end());
    std::printf("  every key: median %.2f ms, 95th percentile %.2f ms, max %.2f ms   aim < 16 ms\n",
                todos[todos.size() / 2], todos[size_t(double(todos.size() - 1) * 0.95)], todos.back());
    return todos.back() < 16.0 ? 0 : 1;
}
