// What the wire costs: sealing and unsealing replies beside the floor of the libraries underneath (zlib and nettle
// called directly on the same bytes), AMF3 decoding, and JSON text to records beside QJsonDocument alone. Not a
// test: scripts/bench runs it in a Release build and prints the ratios at the end. The socket chat's receiving
// road (chat.cpp) runs with it.

#include "platform/wire/Amf3Reader.h"
#include "platform/wire/Amf3Writer.h"
#include "platform/wire/Envelope.h"
#include "platform/wire/GatewayKey.h"
#include "platform/wire/Value.h"

#include "ChatBench.h"
#include "Compare.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>
#include <nettle/des.h>
#include <zlib.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

using platform::Value;

namespace {

constexpr qint64 InflateCap = 64 * 1024 * 1024;

const platform::GatewayKey &key()
{
    static const platform::GatewayKey k = platform::GatewayKey::fromText(u"a29ydmFuYTE=").value();
    return k;
}

const platform::Envelope &envelope()
{
    static const platform::Envelope e(key(), InflateCap);
    return e;
}

// A reply like a ticket list's: records of short texts, codes, flags and times, with enough variety in the texts
// that deflate meets a realistic ratio rather than a run of repeats. Grown until its JSON reaches `bytes`.
QByteArray ticketReply(qsizetype bytes)
{
    static const char *words[]
        = {"impressora", "não",        "imprime",  "setor", "financeiro", "rede",      "lenta",   "acesso",
           "negado",     "sistema",    "erro",     "ao",    "gerar",      "relatório", "senha",   "expirada",
           "e-mail",     "configurar", "notebook", "troca", "monitor",    "teclado",   "urgente", "cliente"};
    quint32 seed = 12345;
    const auto next = [&seed] {
        return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF;
    };
    const auto phrase = [&](int n) {
        QString text;
        for (int i = 0; i < n; ++i)
            text += QLatin1StringView(i ? " " : "") + QString::fromUtf8(words[next() % std::size(words)]);
        return text;
    };
    Value rows = Value::list();
    Value reply = Value::record(
        {{"data", rows}, {"qtderegistros", 0}, {"sincronia", 1500}, {"sincroniaAmazon", 1}, {"timezone", -10800}});
    qsizetype size = 0;
    for (int i = 0; size < bytes; ++i) {
        const Value row = Value::record({{"codticket", 100000 + i},
                                         {"titulo", phrase(6)},
                                         {"codstatus", QString::number(next() % 6)},
                                         {"status", next() % 2 ? "Em atendimento" : "Aguardando cliente"},
                                         {"datacriacao", 1700000000 + i * 3571},
                                         {"dataalteracao", 1700000000 + i * 3571 + int(next())},
                                         {"nomecliente", QStringLiteral("Cliente %1 Ltda").arg(next() % 300)},
                                         {"nomeoperador", QStringLiteral("Operador %1").arg(next() % 40)},
                                         {"prioridade", next() % 3 ? "Normal" : "Alta"},
                                         {"naolida", next() % 2 ? "1" : "0"},
                                         {"previsao", nullptr},
                                         {"descricao", phrase(12 + int(next() % 20))}});
        rows.append(row);
        size += row.toJson().size() + 1;
    }
    reply.set("qtderegistros", rows.size());
    return reply.toJson();
}

const QByteArray &replyOf(qsizetype bytes)
{
    static std::map<qsizetype, QByteArray> cache;
    auto it = cache.find(bytes);
    if (it == cache.end())
        it = cache.emplace(bytes, ticketReply(bytes)).first;
    return it->second;
}

// The floor of sealing: one raw deflate call into a buffer of deflateBound's size, then DES-ECB in place.
QByteArray floorSeal(const QByteArray &text, const des_ctx &des)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(text.size()))) + DES_BLOCK_SIZE, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    const qsizetype packed = qsizetype(z.total_out);
    deflateEnd(&z);
    const qsizetype pad = DES_BLOCK_SIZE - packed % DES_BLOCK_SIZE;
    memset(out.data() + packed, int(pad), size_t(pad));
    out.truncate(packed + pad);
    auto *bytes = reinterpret_cast<uint8_t *>(out.data());
    des_encrypt(&des, size_t(out.size()), bytes, bytes);
    return out;
}

// The floor of unsealing: DES-ECB decipher, drop the pad, one raw inflate call into a buffer of the known size.
QByteArray floorUnseal(const QByteArray &sealed, const des_ctx &des, qsizetype textSize)
{
    QByteArray packed(sealed.size(), Qt::Uninitialized);
    des_decrypt(&des, size_t(sealed.size()), reinterpret_cast<uint8_t *>(packed.data()),
                reinterpret_cast<const uint8_t *>(sealed.data()));
    packed.chop(packed.back());
    QByteArray text(textSize, Qt::Uninitialized);
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = reinterpret_cast<Bytef *>(packed.data());
    z.avail_in = uInt(packed.size());
    z.next_out = reinterpret_cast<Bytef *>(text.data());
    z.avail_out = uInt(text.size());
    inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return text;
}

des_ctx floorCipher()
{
    des_ctx des;
    des_set_key(&des, key().bytes().data());
    return des;
}

void Seal(benchmark::State &state)
{
    const QByteArray &text = replyOf(state.range(0));
    const des_ctx des = floorCipher();
    compare(
        state, text.size(), [&] { return envelope().sealText(text); }, [&] { return floorSeal(text, des); });
}

void Unseal(benchmark::State &state)
{
    const QByteArray &text = replyOf(state.range(0));
    const QByteArray sealed = envelope().sealText(text);
    const des_ctx des = floorCipher();
    if (envelope().unsealText(sealed).value() != text || floorUnseal(sealed, des, text.size()) != text)
        state.SkipWithError("the sealed text does not come back");
    compare(
        state, text.size(), [&] { return envelope().unsealText(sealed); },
        [&] { return floorUnseal(sealed, des, text.size()); });
}

void JsonToRecords(benchmark::State &state)
{
    const QByteArray &text = replyOf(state.range(0));
    compare(
        state, text.size(), [&] { return Value::fromJson(text); }, [&] { return QJsonDocument::fromJson(text); });
}

// The whole road of a reply: unseal and parse into records.
void UnsealToRecords(benchmark::State &state)
{
    const QByteArray &text = replyOf(state.range(0));
    const QByteArray sealed = envelope().sealText(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(envelope().unseal(sealed));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void Amf3Decode(benchmark::State &state)
{
    Value list = Value::list();
    for (int i = 0; i < state.range(0); ++i)
        list.append(Value::record({{"codusuario", i},
                                   {"nome", QStringLiteral("Colaborador %1").arg(i)},
                                   {"apelido", QStringLiteral("col%1").arg(i % 500)},
                                   {"ativo", "1"},
                                   {"foto", QStringLiteral("%1.jpg").arg(i)}}));
    const QByteArray bytes = platform::encodeAmf3(list).value();
    if (platform::decodeAmf3(bytes).value().size() != state.range(0))
        state.SkipWithError("the list does not come back");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::decodeAmf3(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}

void registerAll()
{
    for (const auto function : {Seal, Unseal, JsonToRecords, UnsealToRecords}) {
        const char *name = function == Seal ? "Seal"
            : function == Unseal            ? "Unseal"
            : function == JsonToRecords     ? "JsonToRecords"
                                            : "UnsealToRecords";
        benchmark::RegisterBenchmark(name, function)
            ->Arg(4 * 1024)
            ->Arg(64 * 1024)
            ->Arg(1024 * 1024)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("Amf3Decode", Amf3Decode)
        ->Arg(10000)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// Keeps the median ratio of every comparison.
class Collector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            for (const auto &[counter, value] : run.counters)
                medians[name][counter] = value.value;
            if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end())
                ratios[name] = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ratios;
    MedianCounters medians;
};

} // namespace

int main(int argc, char **argv)
{
    // zlib allocates and frees a few hundred KB per stream. Left to itself, glibc hands that back to the kernel
    // and faults it in again on the next stream, or not, depending on what ran before: the two sides of a ratio
    // would differ by the heap's history rather than by their code. Keeping freed memory takes that out.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    registerAll();
    registerChatBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\nMedian ratios, ours / floor (aim: sealing and unsealing <= 1.2 at 64 KB and 1 MB, JSON <= 1.5)\n");
    const struct
    {
        const char *name;
        const char *what;
        double aimFrom64K;
        double aimAt4K;
    } rows[] = {
        {"Seal", "seal / deflate+DES", 1.2, 0},
        {"Unseal", "unseal / DES+inflate", 1.2, 0},
        {"JsonToRecords", "JSON to records / QJsonDocument", 1.5, 1.5},
    };
    for (const qsizetype size : {4 * 1024, 64 * 1024, 1024 * 1024}) {
        for (const auto &row : rows) {
            const auto it = collector.ratios.find(std::string(row.name) + "/" + std::to_string(size));
            if (it == collector.ratios.end())
                continue;
            const double aim = size >= 64 * 1024 ? row.aimFrom64K : row.aimAt4K;
            std::printf("  %-34s %8lld bytes  %6.3f%s\n", row.what, static_cast<long long>(size), it->second,
                        aim > 0 ? (it->second <= aim ? "  ok" : "  MISSES THE AIM") : "");
        }
    }
    printChatSummary(collector.medians);
    return 0;
}
