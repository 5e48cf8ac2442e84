// The socket chat's receiving road: glued envelopes cut into chunks of random sizes, framed and decoded into
// objects, beside the floor of base64-decoding and inflating the same payloads directly (Qt's base64 and zlib into
// a buffer of the known size). Run at 1 MB and 10 MB, the time per byte shows whether framing stays linear.

#include "ChatBench.h"
#include "Compare.h"

#include "platform/wire/Amf3Reader.h"
#include "platform/wire/Amf3Writer.h"
#include "platform/wire/Value.h"
#include "platform/wire/ChatEnvelope.h"
#include "platform/wire/ChatStreamFramer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

using platform::ChatEnvelope;
using platform::ChatFrame;
using platform::ChatStreamFramer;
using platform::Value;

namespace {

struct ChatStream
{
    QByteArray text; // the glued envelopes
    std::vector<qsizetype> chunks; // the sizes it is fed in
    std::vector<QByteArray> payloads; // the base64 of each envelope, for the floor
    std::vector<qsizetype> amfSizes; // and its size once inflated
    std::vector<QByteArray> amf; // and the AMF3 bytes themselves
};

class Random
{
public:
    quint32 next() { return m_seed = m_seed * 1103515245u + 12345u, (m_seed >> 8) & 0xFFFFFF; }
    int below(int n) { return int(next() % quint32(n)); }

private:
    quint32 m_seed = 2024;
};

Value operador(int code)
{
    return Value::record({{"sigla", "acme"},
                          {"codusuario", QString::number(code)},
                          {"nome", QStringLiteral("Colaborador %1 Silva").arg(code)},
                          {"codgrupo", 3},
                          {"depart", code % 2 ? "Suporte" : "Financeiro"},
                          {"codunidade", code % 4},
                          {"idioma", "pt_br"},
                          {"ramal", QString::number(2000 + code)},
                          {"codconexao", QStringLiteral("%1_17000000%2").arg(code).arg(code * 7919 % 100000)},
                          {"codstatus", 1}});
}

// What a busy server sends: mostly messages between two co-workers, their receipts, typing signals and now and
// then a roster change; message texts vary, so that deflate meets a realistic ratio.
Value chatObject(Random &random, int n)
{
    static const char *words[] = {"bom",     "dia",      "o",      "chamado",   "do", "cliente",    "já",
                                  "foi",     "aberto",   "pode",   "verificar", "a",  "impressora", "não",
                                  "imprime", "obrigado", "amanhã", "reunião",   "às", "10h",        "ok"};
    const int from = 10 + random.below(40);
    const int to = 10 + random.below(40);
    const qint64 time = 1700000000000 + qint64(n) * 1375;
    const QString janela = QStringLiteral("acme_%1_%2@").arg(std::min(from, to)).arg(std::max(from, to));
    const QString id = QStringLiteral("%1_%2_%3_flex").arg(time).arg(from).arg(n);
    const int kind = random.below(100);
    if (kind < 60) {
        QString text;
        for (int i = 0, count = 2 + random.below(25); i < count; ++i)
            text += QLatin1StringView(i ? " " : "") + QString::fromUtf8(words[random.below(int(std::size(words)))]);
        return Value::record({{"onEnviadoFromOperador", true},
                              {"mensagem",
                               Value::record({{"tipo", "mensagem"},
                                              {"mensagem", text},
                                              {"idjanela", janela},
                                              {"operadores", Value::list({operador(from), operador(to)})},
                                              {"grupo", 0},
                                              {"codusuario", QString::number(from)},
                                              {"dataenviouflex", time},
                                              {"idmensagem", id},
                                              {"mensagemEnviada", true},
                                              {"dataenviou", time + 234},
                                              {"codusuarioenviou", QString::number(from)}})}});
    }
    if (kind < 85) {
        return Value::record({{"onEnviadoCRecFromOperador", true},
                              {"mensagemCRec",
                               Value::record({{"idmensagem", id},
                                              {"idjanela", janela},
                                              {"tipo", "mensagem"},
                                              {"codusuario", QString::number(from)},
                                              {"codusuarioenviou", QString::number(from)},
                                              {"grupo", 0},
                                              {"dataenviouflex", time},
                                              {"datarecebeu", time + 100},
                                              {"codusuariorecebeu", QString::number(to)}})}});
    }
    if (kind < 95) {
        return Value::record(
            {{"onEnviadoFromOperador", true},
             {"mensagem",
              Value::record({{"tipo", "digitando"}, {"idjanela", janela}, {"codusuario", QString::number(from)}})}});
    }
    return Value::record({{"onOperadorConectou", true}, {"operador", operador(from)}});
}

const ChatStream &chatStream(qsizetype bytes)
{
    static std::map<qsizetype, ChatStream> cache;
    if (const auto it = cache.find(bytes); it != cache.end())
        return it->second;
    ChatStream &stream = cache[bytes];
    Random random;
    for (int n = 0; stream.text.size() < bytes; ++n) {
        const Value object = chatObject(random, n);
        const QByteArray xml = ChatEnvelope::objectToXml(object).value();
        stream.text += xml;
        const qsizetype open = xml.indexOf("<objeto>") + 8;
        stream.payloads.push_back(xml.mid(open, xml.indexOf("</objeto>") - open));
        stream.amf.push_back(platform::encodeAmf3(object).value());
        stream.amfSizes.push_back(stream.amf.back().size());
    }
    for (qsizetype left = stream.text.size(); left > 0;) {
        const qsizetype n = std::min<qsizetype>(left, 1 + random.below(16384));
        stream.chunks.push_back(n);
        left -= n;
    }
    return stream;
}

// Ours: the stream in its chunks through the framer, every object decoded.
qsizetype frameAll(const ChatStream &stream)
{
    ChatStreamFramer framer;
    qsizetype at = 0;
    qsizetype objects = 0;
    for (const qsizetype n : stream.chunks) {
        framer.feed(QByteArrayView(stream.text).sliced(at, n));
        at += n;
        while (const ChatFrame frame = framer.next())
            objects += frame.kind == ChatFrame::Kind::Object;
    }
    return objects;
}

// The floor: each payload base64-decoded and inflated in one call into a buffer of its known size.
qsizetype floorAll(const ChatStream &stream)
{
    qsizetype total = 0;
    for (size_t i = 0; i < stream.payloads.size(); ++i) {
        const QByteArray packed = QByteArray::fromBase64(stream.payloads[i]);
        QByteArray amf(stream.amfSizes[i], Qt::Uninitialized);
        z_stream z{};
        inflateInit2(&z, -15);
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
        z.avail_in = uInt(packed.size());
        z.next_out = reinterpret_cast<Bytef *>(amf.data());
        z.avail_out = uInt(amf.size());
        inflate(&z, Z_FINISH);
        total += qsizetype(z.total_out);
        inflateEnd(&z);
    }
    return total;
}

void ChatFramingAndDecoding(benchmark::State &state)
{
    const ChatStream &stream = chatStream(state.range(0));
    if (frameAll(stream) != qsizetype(stream.payloads.size()))
        state.SkipWithError("not every envelope comes out as its object");
    compare(
        state, stream.text.size(), [&] { return frameAll(stream); }, [&] { return floorAll(stream); });
    state.counters["envelopes"] = double(stream.payloads.size());
}

// The AMF3 reading alone, on the same objects: the part of ours that the floor does not do.
void ChatAmf3Decoding(benchmark::State &state)
{
    const ChatStream &stream = chatStream(state.range(0));
    qsizetype bytes = 0;
    for (const QByteArray &amf : stream.amf)
        bytes += amf.size();
    for (auto _ : state) {
        for (const QByteArray &amf : stream.amf)
            benchmark::DoNotOptimize(platform::Amf3Reader(amf).readValue());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

constexpr qsizetype OneMB = 1000 * 1000;
constexpr qsizetype TenMB = 10 * OneMB;

// One large envelope (1 MB of text) fed in 64-byte chunks, beside the same text in one chunk: with each byte
// scanned once, the ratio stays near 1 however small the chunks.
void ChatLargeEnvelopeInSmallChunks(benchmark::State &state)
{
    Random random;
    QString text(state.range(0), Qt::Uninitialized);
    for (QChar &c : text)
        c = QChar(u'a' + random.below(26));
    const QByteArray xml = ChatEnvelope::objectToXml(Value::record({{"texto", text}})).value();
    const auto feedIn = [&xml](qsizetype chunk) {
        ChatStreamFramer framer;
        qsizetype objects = 0;
        for (qsizetype at = 0; at < xml.size(); at += chunk) {
            framer.feed(QByteArrayView(xml).sliced(at, std::min(chunk, xml.size() - at)));
            while (const ChatFrame frame = framer.next())
                objects += frame.kind == ChatFrame::Kind::Object;
        }
        return objects;
    };
    if (feedIn(64) != 1 || feedIn(xml.size()) != 1)
        state.SkipWithError("the envelope does not come out as its object");
    compare(
        state, xml.size(), [&] { return feedIn(64); }, [&] { return feedIn(xml.size()); });
    state.SetLabel(std::to_string(xml.size()) + " bytes of XML");
}

} // namespace

void registerChatBenchmarks()
{
    benchmark::RegisterBenchmark("ChatFramingAndDecoding", ChatFramingAndDecoding)
        ->Arg(OneMB)
        ->Arg(TenMB)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("ChatLargeEnvelopeInSmallChunks", ChatLargeEnvelopeInSmallChunks)
        ->Arg(OneMB)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("ChatAmf3Decoding", ChatAmf3Decoding)
        ->Arg(TenMB)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

void printChatSummary(const MedianCounters &medians)
{
    const auto run = [&](const std::string &name) -> const std::map<std::string, double> * {
        const auto it = medians.find(name);
        return it == medians.end() ? nullptr : &it->second;
    };
    const auto *one = run("ChatFramingAndDecoding/" + std::to_string(OneMB));
    const auto *ten = run("ChatFramingAndDecoding/" + std::to_string(TenMB));
    const auto *large = run("ChatLargeEnvelopeInSmallChunks/" + std::to_string(OneMB));
    if (!ten && !large)
        return;
    std::printf("\nSocket chat: glued envelopes in chunks of 1 to 16384 bytes, framed and decoded into objects\n");
    if (ten) {
        const double ratio = ten->at("ratio");
        std::printf("  10 MB: ours %.1f ms, floor (base64 + inflate) %.1f ms, ratio %.3f%s\n", ten->at("ours_us") / 1e3,
                    ten->at("floor_us") / 1e3, ratio, ratio <= 2 ? "  ok (aim <= 2)" : "  MISSES THE AIM (<= 2)");
    }
    if (one && ten) {
        const auto perMB = [](const std::map<std::string, double> &r, const char *counter, qsizetype size) {
            return r.at(counter) / 1e3 / (double(size) / double(OneMB));
        };
        const double ours1 = perMB(*one, "ours_us", OneMB);
        const double ours10 = perMB(*ten, "ours_us", TenMB);
        const double floor1 = perMB(*one, "floor_us", OneMB);
        const double floor10 = perMB(*ten, "floor_us", TenMB);
        std::printf("  per MB: ours %.2f ms at 1 MB and %.2f ms at 10 MB (%.3f); floor %.2f and %.2f ms (%.3f)\n",
                    ours1, ours10, ours10 / ours1, floor1, floor10, floor10 / floor1);
    }
    if (large) {
        std::printf("  one envelope of 1 MB of text in 64-byte chunks / in one chunk: %.3f (linear is about 1)\n",
                    large->at("ratio"));
    }
}
