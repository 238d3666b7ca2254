// The log upload's costs: queueing a record from one thread and from eight at once, and the gzip of
// a 100-record batch as the upload makes it beside zlib's compress2 at the same level on the same
// bytes in the same run (its zlib wrapper is twelve bytes shorter than gzip's and checks with
// Adler-32 instead of CRC-32; the deflate work is the same).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Backend/Logs/LogSender.h"
#include "Quarrowe.Common.Utils/GzipUtils.h"

namespace {

using namespace Quarrowe::Common::Backend;

// A record as the remote-log writer builds one.
Json Record(int i) {
    return Json{{"logType", "Log"},
                {"tag", "Backend"},
                {"message", "HttpResponse requestId=3f2a6c1e-6a3b-4c55-9b1e-0a7d2c4e" + std::to_string(1000 + i)},
                {"stack", "Quarrowe.Common.Backend.RequestSender:LogRequestResult()\nSystem.Task:Resume()"},
                {"clientStore", "google"},
                {"clientVersion", "1.2.3"},
                {"clientTime", "2026-12-20T13:41:55.789+01:00"},
                {"deviceId", "5b0c2f8e-1d3a-4e6f-9a7b-c8d9e0f1a2b3"},
                {"deviceInfo", "Headless Linux"}};
}

// No URL, so records stay queued (a fixed iteration count bounds the memory).
LogSender& SharedSender() {
    static LogSender sender("");
    return sender;
}

void BM_QueueRecord(benchmark::State& state) {
    LogSender& sender = SharedSender();
    const Json record = Record(state.thread_index());
    // The copy stands for the record the writer builds and hands over.
    for (auto _ : state) {
        sender.Send(Json(record));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueRecord)->Threads(1)->UseRealTime()->Iterations(40000);

// The record copy alone, to read the queue's own share off the two above.
void BM_CopyRecordOnly(benchmark::State& state) {
    const Json record = Record(0);
    for (auto _ : state) {
        Json copy(record);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyRecordOnly)->Iterations(40000);
BENCHMARK(BM_QueueRecord)->Threads(8)->UseRealTime()->Iterations(5000);

std::string BatchBytes() {
    std::vector<Json> records;
    for (int i = 0; i < LogSender::MaxLogsToSendInOneRequest; ++i) records.push_back(Record(i));
    return HttpJsonContentBuilder::SerializeJson(LogSender::BuildBatch(records));
}

void BM_GzipBatch(benchmark::State& state) {
    const std::string bytes = BatchBytes();
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::size_t compressed = 0;
    for (auto _ : state) {
        auto out = Quarrowe::Common::Utils::GzipUtils::Compress(data);
        compressed = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["in"] = static_cast<double>(bytes.size());
    state.counters["out"] = static_cast<double>(compressed);
}
BENCHMARK(BM_GzipBatch);

void BM_ZlibCompress2Batch(benchmark::State& state) {
    const std::string bytes = BatchBytes();
    std::vector<Bytef> out(compressBound(static_cast<uLong>(bytes.size())));
    uLongf size = 0;
    for (auto _ : state) {
        size = static_cast<uLongf>(out.size());
        compress2(out.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["in"] = static_cast<double>(bytes.size());
    state.counters["out"] = static_cast<double>(size);
}
BENCHMARK(BM_ZlibCompress2Batch);

} // namespace

BENCHMARK_MAIN();
