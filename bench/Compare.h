#pragma once
// What the benchmarks share: timing our code beside its floor in turns, on this thread's CPU clock.

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <time.h>

inline double threadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Ours and its floor in turns, each iteration timing both on this thread's CPU clock (the order swapped every
// other time): on a machine shared with other work, whatever slows one slows the other, and the ratio holds.
// `bytes` is what one call of either handles.
template<typename Ours, typename Floor>
void compare(benchmark::State &state, qsizetype bytes, Ours ours, Floor floor)
{
    double oursSeconds = 0;
    double floorSeconds = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        const double t0 = threadSeconds();
        if (oursFirst)
            benchmark::DoNotOptimize(ours());
        else
            benchmark::DoNotOptimize(floor());
        const double t1 = threadSeconds();
        if (oursFirst)
            benchmark::DoNotOptimize(floor());
        else
            benchmark::DoNotOptimize(ours());
        const double t2 = threadSeconds();
        oursSeconds += oursFirst ? t1 - t0 : t2 - t1;
        floorSeconds += oursFirst ? t2 - t1 : t1 - t0;
        oursFirst = !oursFirst;
    }
    using benchmark::Counter;
    state.counters["ours_us"] = Counter(oursSeconds * 1e6, Counter::kAvgIterations);
    state.counters["floor_us"] = Counter(floorSeconds * 1e6, Counter::kAvgIterations);
    state.counters["ratio"] = oursSeconds / floorSeconds;
    state.SetBytesProcessed(state.iterations() * bytes * 2);
}
