// The definitions file's checksum: the client's streamed SHA-1 of a 20 MB file (read in blocks from
// disk, as the session checks "data.sqlite") beside OpenSSL's one-shot SHA-1 of the same bytes
// already in memory, in the same run.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Quarrowe.Common.Utils/FileUtils.h"

namespace {

constexpr std::size_t FileSize = 20u * 1024u * 1024u;

struct File {
    File() {
        std::mt19937 random(7);
        bytes.resize(FileSize);
        for (auto& b : bytes) b = static_cast<unsigned char>(random());
        path = (std::filesystem::temp_directory_path() / "corvale-definitions-bench.sqlite").string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~File() { std::remove(path.c_str()); }
    std::vector<unsigned char> bytes;
    std::string path;
};

File& Shared() {
    static File file;
    return file;
}

void StreamedFileSha1(benchmark::State& state) {
    auto& file = Shared();
    for (auto _ : state) {
        auto digest = Quarrowe::Common::Utils::FileUtils::SHA1Checksum(file.path);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(FileSize));
}
BENCHMARK(StreamedFileSha1)->Unit(benchmark::kMillisecond);

void OpenSslOneShotSha1(benchmark::State& state) {
    auto& file = Shared();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        EVP_Digest(file.bytes.data(), file.bytes.size(), digest, &length, EVP_sha1(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(FileSize));
}
BENCHMARK(OpenSslOneShotSha1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
