// What formulas cost: compiling and evaluating the same arithmetic expressions with our parser and with muParser
// in one run, and a computed field's whole evaluation over a record. Not a test: it prints the ratios at the end.
//
// The expressions use variables on both sides, so that neither folds them to a constant before it runs them.

#include "comum/Eval.h"
#include "comum/mathparser/MathParser.h"
#include "platform/wire/Value.h"

#include "Compare.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using comum::mathparser::MathParser;

namespace {

// x, y, z, w
double g_values[] = {2.5, 4, 7, -3};

// A formula of at least 1 KB, of the shapes a form definition holds.
std::string longFormula()
{
    static const char *terms[] = {"(x*1.5+y/2-max(z,3))^2*0.25", "round(x/3)*min(y,w)", "sqrt(abs(w-z))/(y+1)",
                                  "(x-y)*(z+w)/4", "sin(x)^2+cos(y)^2"};
    std::string formula;
    for (int i = 0; formula.size() < 1024; ++i) {
        if (i > 0)
            formula += i % 3 ? '+' : '-';
        formula += terms[i % std::size(terms)];
    }
    return formula;
}

const std::vector<std::string> &expressions()
{
    static const std::vector<std::string> list = {
        "x*y",         "(x+y)/2", "x*y-z/w+x^2", "round(x/3)*max(y,z)+sqrt(abs(w))", "sin(x)^2+cos(y)^2-ln(z)*pi",
        longFormula(),
    };
    return list;
}

double roundHalfUp(double v)
{
    const double r = std::floor(v);
    return v - r >= 0.5 ? r + 1 : r;
}

// A muParser with the variables, the functions and the constant our language has beyond its own.
struct Yardstick
{
    Yardstick()
    {
        parser.DefineVar("x", &g_values[0]);
        parser.DefineVar("y", &g_values[1]);
        parser.DefineVar("z", &g_values[2]);
        parser.DefineVar("w", &g_values[3]);
        parser.DefineConst("pi", std::numbers::pi);
        parser.DefineFun("round", roundHalfUp);
        parser.DefineFun("floor", static_cast<double (*)(double)>(std::floor));
        parser.DefineFun("ceil", static_cast<double (*)(double)>(std::ceil));
    }
    mu::Parser parser;
};

const QList<double> &values()
{
    static const QList<double> v(std::begin(g_values), std::end(g_values));
    return v;
}

const MathParser &ours()
{
    static const MathParser parser({"x", "y", "z", "w"});
    return parser;
}

// A run of `n` calls as one call, so that work far shorter than a read of the clock is still timed fairly.
template<typename F>
auto times(int n, F f)
{
    return [n, f] {
        double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += f();
        return sum;
    };
}

// Keeps the medians of every benchmark's counters, by name and arguments.
class Medians : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                for (const auto &[name, counter] : run.counters)
                    values[run.run_name.function_name + "/" + run.run_name.args][name] = counter.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<std::string, double>> values;
};

bool agree(benchmark::State &state, const std::string &expression, Yardstick &yardstick)
{
    const auto compiled = ours().doCompile(QString::fromStdString(expression));
    yardstick.parser.SetExpr(expression);
    const double a = ours().doEval(compiled.PolishArray, values());
    const double b = yardstick.parser.Eval();
    if (compiled.errorStatus != 0 || !(std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)))) {
        state.SkipWithError(("the parsers disagree on " + expression.substr(0, 40)).c_str());
        return false;
    }
    return true;
}

// A compiled formula run again and again, as a field recomputes while its sources change.
void Evaluate(benchmark::State &state)
{
    const std::string &expression = expressions()[size_t(state.range(0))];
    Yardstick yardstick;
    if (!agree(state, expression, yardstick))
        return;
    const auto polish = ours().doCompile(QString::fromStdString(expression)).PolishArray;
    const int batch = expression.size() > 100 ? 20 : 1000;
    compare(state, qsizetype(expression.size()) * batch, times(batch, [&] { return ours().doEval(polish, values()); }),
            times(batch, [&] { return yardstick.parser.Eval(); }));
    state.counters["batch"] = batch;
    state.SetLabel(std::to_string(expression.size()) + " chars");
}

// Compiling a text and running it once.
void CompileAndEvaluate(benchmark::State &state)
{
    const std::string &expression = expressions()[size_t(state.range(0))];
    const QString text = QString::fromStdString(expression);
    Yardstick yardstick;
    if (!agree(state, expression, yardstick))
        return;
    const int batch = expression.size() > 100 ? 1 : 100;
    compare(state, qsizetype(expression.size()) * batch,
            times(batch, [&] { return ours().doEval(ours().doCompile(text).PolishArray, values()); }),
            times(batch, [&] {
                yardstick.parser.SetExpr(expression);
                return yardstick.parser.Eval();
            }));
    state.counters["batch"] = batch;
    state.SetLabel(std::to_string(expression.size()) + " chars");
}

// A computed field's evaluation over a record: the values put in, the text compiled and run.
void AvaliarFormula(benchmark::State &state)
{
    const platform::Value record = platform::Value::record({{"preco", 12.5}, {"qtde", 3}, {"desconto", "1.5"}});
    const QString formula = QStringLiteral("=round((#preco#*#qtde#-#desconto#)*100)/100");
    if (comum::Eval::avaliarFormula(formula, record) != 36)
        state.SkipWithError("the formula's value is wrong");
    const double start = threadSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(comum::Eval::avaliarFormula(formula, record));
    state.counters["ours_us"] = benchmark::Counter((threadSeconds() - start) * 1e6, benchmark::Counter::kAvgIterations);
}

void registerAll()
{
    const long long count = (long long)expressions().size();
    benchmark::RegisterBenchmark("Evaluate", Evaluate)
        ->DenseRange(0, count - 1)
        ->Unit(benchmark::kNanosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("CompileAndEvaluate", CompileAndEvaluate)
        ->DenseRange(0, count - 1)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("AvaliarFormula", AvaliarFormula)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();

    std::printf("\nFormulas, median ours / muParser (aim: evaluation <= 3; a 1 KB formula compiled in < 1 ms)\n");
    for (size_t i = 0; i < expressions().size(); ++i) {
        const std::string &expression = expressions()[i];
        const std::string shown = expression.size() > 40 ? std::to_string(expression.size()) + " chars" : expression;
        const std::string key = std::to_string(i);
        const auto evaluate = medians.values.find("Evaluate/" + key);
        const auto compile = medians.values.find("CompileAndEvaluate/" + key);
        if (evaluate != medians.values.end()) {
            const double ratio = evaluate->second["ratio"];
            std::printf("  run compiled     %-36s %7.3f us  ratio %6.3f%s\n", shown.c_str(),
                        evaluate->second["ours_us"] / evaluate->second["batch"], ratio,
                        ratio <= 3 ? "  ok" : "  MISSES THE AIM");
        }
        if (compile != medians.values.end()) {
            const double us = compile->second["ours_us"] / compile->second["batch"];
            const bool long1k = expression.size() >= 1024;
            std::printf("  compile and run  %-36s %7.3f us  ratio %6.3f%s\n", shown.c_str(), us,
                        compile->second["ratio"],
                        long1k ? (us < 1000 ? "  ok (< 1 ms)" : "  MISSES THE AIM (>= 1 ms)") : "");
        }
    }
    const auto field = medians.values.find("AvaliarFormula/");
    if (field != medians.values.end())
        std::printf("  a field's formula over a record (values put in, compiled, run)  %7.3f us\n",
                    field->second["ours_us"]);
    return 0;
}
