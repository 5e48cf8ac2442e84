// What reassembling an incoming chunk stream costs: messages of four chunk streams, interleaved chunk by chunk as a
// server writes them, read back in 64 KB pieces as the network hands them over, beside memcpy of the same bytes in
// one run. Two sizes show whether the time grows with the input alone. Not a test: scripts/bench runs it in a
// Release build and prints the ratios at the end.

#include "platform/wire/RtmpChunkReader.h"
#include "platform/wire/RtmpChunkWriter.h"
#include "platform/wire/RtmpSession.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr qsizetype Piece = 64 * 1024;
constexpr qsizetype MessageSize = 64 * 1024;

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// `bytes` of message payload on chunk streams 4 to 7 in turns, cut at `chunkSize`, after the chunk size message.
QByteArray interleaved(qsizetype bytes, quint32 chunkSize)
{
    platform::RtmpChunkWriter writer;
    QByteArray out;
    writer.write(platform::RtmpSession::controlMessage(
                     platform::rtmp::SetChunkSize,
                     QByteArray::fromHex(QByteArray::number(chunkSize, 16).rightJustified(8, '0'))),
                 out);
    writer.setChunkSize(chunkSize);
    QByteArray payload(MessageSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 31 + 7);
    quint32 time = 0;
    for (qsizetype written = 0; written < bytes;) {
        std::vector<platform::RtmpMessage> group;
        for (quint32 csid = 4; csid < 8 && written < bytes; ++csid, written += MessageSize) {
            platform::RtmpMessage m;
            m.chunkStreamId = csid;
            m.type = platform::rtmp::Video;
            m.streamId = 1;
            m.timestamp = time += 40;
            m.payload = payload;
            group.push_back(std::move(m));
        }
        writer.writeInterleaved(group, out);
    }
    return out;
}

qsizetype reassemble(const QByteArray &input)
{
    platform::RtmpChunkReader reader;
    qsizetype total = 0;
    const platform::RtmpChunkReader::Deliver deliver = [&total](platform::RtmpMessage &&m) {
        if (m.type == platform::rtmp::Video)
            total += m.payload.size();
        benchmark::DoNotOptimize(m.payload.constData());
        return true;
    };
    for (qsizetype pos = 0; pos < input.size(); pos += Piece)
        reader.feed(QByteArrayView(input).sliced(pos, qMin(Piece, input.size() - pos)), deliver);
    return total;
}

void Reassemble(benchmark::State &state)
{
    const qsizetype bytes = state.range(0) << 20;
    const QByteArray input = interleaved(bytes, quint32(state.range(1)));
    if (reassemble(input) != bytes)
        state.SkipWithError("the messages do not come back whole");
    QByteArray sink(input.size(), '\0');
    double ours = 0;
    double floor = 0;
    int turn = 0;
    for (auto _ : state) {
        // In turns, the order swapped every other time, so that whatever slows one slows the other.
        for (int side = 0; side < 2; ++side) {
            const double start = cpuSeconds();
            if ((side == 0) == (turn % 2 == 0)) {
                benchmark::DoNotOptimize(reassemble(input));
                ours += cpuSeconds() - start;
            } else {
                std::memcpy(sink.data(), input.constData(), size_t(input.size()));
                benchmark::DoNotOptimize(sink.data());
                benchmark::ClobberMemory();
                floor += cpuSeconds() - start;
            }
        }
        ++turn;
    }
    using benchmark::Counter;
    state.counters["ours_ms"] = Counter(ours * 1e3, Counter::kAvgIterations);
    state.counters["memcpy_ms"] = Counter(floor * 1e3, Counter::kAvgIterations);
    state.counters["ns_per_byte"] = Counter(ours * 1e9 / double(input.size()), Counter::kAvgIterations);
    state.counters["ratio"] = ours / floor;
    state.SetBytesProcessed(state.iterations() * input.size());
}

class Collector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const auto ratio = run.counters.find("ratio");
            const auto perByte = run.counters.find("ns_per_byte");
            if (ratio != run.counters.end() && perByte != run.counters.end())
                figures[run.run_name.args] = {ratio->second.value, perByte->second.value};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::pair<double, double>> figures;
};

} // namespace

int main(int argc, char **argv)
{
    for (const int chunkSize : {128, 4096}) {
        benchmark::RegisterBenchmark("Reassemble", Reassemble)
            ->Args({1, chunkSize})
            ->Args({10, chunkSize})
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\nReassembling interleaved chunks, median (aim: ratio to memcpy <= 10, ns per byte the same at 1 and "
                "10 MB)\n");
    for (const auto &[args, figure] : collector.figures)
        std::printf("  MB/chunk size %-10s  ratio %6.2f  %6.3f ns per byte\n", args.c_str(), figure.first,
                    figure.second);
    return 0;
}
