#pragma once

// Timing our code beside a yardstick in one run, for the benchmarks that report a ratio.

#include <benchmark/benchmark.h>

#include <time.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

inline double threadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Ours and the yardstick in turns, each iteration timing both on this thread's CPU clock (the order swapped every
// other time): on a machine shared with other work, whatever slows one slows the other, and the ratio holds. Each
// side runs `batch` times between two clock reads, so that work far shorter than a read of the clock is still timed
// fairly; the counters are per run.
template<typename Ours, typename Floor>
void compare(benchmark::State &state, long long bytes, Ours ours, Floor floor, int batch = 1)
{
    double oursSeconds = 0;
    double floorSeconds = 0;
    bool oursFirst = true;
    const auto run = [batch](auto &side) {
        for (int i = 0; i < batch; ++i)
            benchmark::DoNotOptimize(side());
    };
    for (auto _ : state) {
        const double t0 = threadSeconds();
        if (oursFirst)
            run(ours);
        else
            run(floor);
        const double t1 = threadSeconds();
        if (oursFirst)
            run(floor);
        else
            run(ours);
        const double t2 = threadSeconds();
        oursSeconds += oursFirst ? t1 - t0 : t2 - t1;
        floorSeconds += oursFirst ? t2 - t1 : t1 - t0;
        oursFirst = !oursFirst;
    }
    using benchmark::Counter;
    state.counters["ours_us"] = Counter(oursSeconds * 1e6 / batch, Counter::kAvgIterations);
    state.counters["floor_us"] = Counter(floorSeconds * 1e6 / batch, Counter::kAvgIterations);
    state.counters["ratio"] = oursSeconds / floorSeconds;
    state.SetBytesProcessed(state.iterations() * bytes * 2 * batch);
}

// Keeps the medians of every benchmark's counters, and its ratio apart, by name and arguments.
class Collector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            for (const auto &[name, counter] : run.counters)
                medians[run.run_name.function_name + "/" + run.run_name.args][name] = counter.value;
            const auto ratio = run.counters.find("ratio");
            if (ratio != run.counters.end())
                ratios[run.run_name.function_name + "/" + run.run_name.args] = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ratios;
    std::map<std::string, std::map<std::string, double>> medians;
};

// Runs the registered benchmarks as the command line asks; false when it holds an option that is not known.
inline bool runAll(int &argc, char **argv, Collector &collector)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return true;
}

} // namespace bench
