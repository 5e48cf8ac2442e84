// What a large company form costs: a definition of 150 fields of the common kinds, built and then filled with a
// record in view mode, timed from the form object's creation to the end of its fill; then 100 builds and
// destructions, with the process's resident memory before and after. Not a test: scripts/bench runs it in a Release
// build and prints the figures beside the aims (under 100 ms a build and fill; memory flat).
//
//   korvana_bench_formularios [--runs N]

#include "comum/Sessao.h"
#include "comum/formularios/Custom.h"
#include "platform/shell/Fonts.h"
#include "platform/wire/Value.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using comum::formularios::Custom;
using platform::Value;

namespace {

constexpr int Campos = 150;

Value definicao()
{
    static const char *tipos[] = {"1", "2", "3", "8", "9", "10", "11", "12", "27", "29", "49", "53", "55", "57", "1"};
    Value campos = Value::list();
    for (int i = 0; i < Campos; ++i) {
        const QString nome = QStringLiteral("campo%1").arg(i);
        campos.append(Value::record({{"nomecampo", nome},
                                     {"tipocampo", tipos[i % std::size(tipos)]},
                                     {"tipo", ""},
                                     {"label", QStringLiteral("Campo %1").arg(i)},
                                     {"coluna", 1},
                                     {"ativo", "1"},
                                     {"isfiltro", "1"},
                                     {"editavel", 1},
                                     {"validator", i % 5 == 0 ? "1" : "0"},
                                     {"enviarvalorporpost", 0},
                                     {"valorescombo", "Um;Dois;Três"},
                                     {"resultadoscombo", "1;2;3"}}));
    }
    return Value::record({{"main", Value::record({{"codform", "1"}, {"formulario", "grande"}, {"tabela", "t_grande"},
                                                  {"campochave", "campo0"}})},
                          {"campos", campos}});
}

Value registro()
{
    Value r = Value::record();
    for (int i = 0; i < Campos; ++i)
        r.set(QStringLiteral("campo%1").arg(i), i % 3 == 0 ? Value("2") : Value(QStringLiteral("valor %1").arg(i)));
    return r;
}

long residenteKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> partes = f.readAll().split(' ');
    return partes.size() > 1 ? partes[1].toLong() * 4 : -1;
}

// One form built and filled in view mode; the milliseconds it took.
double umaVez(QWidget &janela, const Value &dados)
{
    QElapsedTimer relogio;
    relogio.start();
    auto form = std::make_unique<Custom>(&janela);
    form->formulario = QStringLiteral("grande");
    form->oItem = dados;
    QEventLoop espera;
    QObject::connect(form.get(), &Custom::isDoneEditaRegistro, &espera, &QEventLoop::quit);
    form->pblVisualizar();
    espera.exec();
    return double(relogio.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::Fonts::load();
    QCommandLineParser opcoes;
    opcoes.addOption({QStringLiteral("runs"), QStringLiteral("forms to time"), QStringLiteral("N"), QStringLiteral("20")});
    opcoes.process(app);
    const int vezes = std::max(1, opcoes.value(QStringLiteral("runs")).toInt());

    QWidget dono;
    comum::Sessao sessao(&dono);
    sessao.aUserLogged = Value::record({{"codusuario", "51"}, {"codgrupoacesso", "7"},
                                        {"aCustom", Value::record({{"grande", definicao()}})}});
    QWidget janela;
    janela.resize(400, 800);
    janela.show();
    const Value dados = registro();

    umaVez(janela, dados);
    std::vector<double> tempos;
    for (int i = 0; i < vezes; ++i)
        tempos.push_back(umaVez(janela, dados));
    std::sort(tempos.begin(), tempos.end());
    const double mediana = tempos[tempos.size() / 2];
    std::printf("form of %d fields, build and fill in view mode: median %.1f ms, worst %.1f ms (aim: under 100 ms)\n",
                Campos, mediana, tempos.back());

    for (int i = 0; i < 10; ++i)
        umaVez(janela, dados);
    const long antes = residenteKb();
    for (int i = 0; i < 100; ++i)
        umaVez(janela, dados);
    const long depois = residenteKb();
    std::printf("100 more builds and destructions: resident memory %ld kB before, %ld kB after (%+ld kB)\n", antes,
                depois, depois - antes);
    return mediana < 100 ? 0 : 1;
}
