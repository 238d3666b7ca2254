/*
 * Checks that GzipUtils writes and reads real gzip data, first against itself and then against the
 * system gzip tool. Pipe lets the tool take either side: it writes the bytes to a temporary file,
 * feeds that file to a shell command and collects what the command prints. The remaining tests
 * cover joined members, damaged input and the output limit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Quarrowe.Common.Utils/GzipUtils.h"
#include "System/Exception.h"
#include "TestSupport/TemporaryFolder.h"

namespace UtilsTests {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Quarrowe::Common::Utils::GzipUtils;

Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The fixed seed repeats the same bytes on every run, and random bytes hardly shrink, so the
// packed data stays large.
Bytes Random(std::size_t size) {
    std::mt19937 random(7);
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random() & 0xFFU);
    return bytes;
}

// Runs a shell pipeline over the bytes and returns its output.
Bytes Pipe(const std::string& command, const Bytes& input) {
    TestSupport::TemporaryFolder folder;
    const std::string in = (folder.Path() / "in").string();
    FILE* file = std::fopen(in.c_str(), "wb");
    if (!input.empty()) std::fwrite(input.data(), 1, input.size(), file);
    std::fclose(file);
    FILE* pipe = ::popen((command + " < '" + in + "'").c_str(), "r");
    Bytes out;
    std::uint8_t buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.insert(out.end(), buffer, buffer + n);
    ::pclose(pipe);
    return out;
}

TEST(GzipUtils, RoundTrips) {
    for (const Bytes& data : {Bytes{}, FromText("hello"), Random(300000)}) {
        SCOPED_TRACE(data.size());
        const Bytes packed = GzipUtils::Compress(data);
        // Even empty input yields a 10-byte header and an 8-byte trailer, hence at least 18 bytes.
        ASSERT_GE(packed.size(), 18U);
        EXPECT_EQ(packed[0], 0x1F);
        EXPECT_EQ(packed[1], 0x8B);
        EXPECT_EQ(GzipUtils::Decompress(packed), data);
    }
}

TEST(GzipUtils, InteroperatesWithTheGzipTool) {
    const Bytes data = FromText(std::string(5000, 'a') + "records");
    EXPECT_EQ(Pipe("gzip -dc", GzipUtils::Compress(data)), data);
    EXPECT_EQ(GzipUtils::Decompress(Pipe("gzip -c", data)), data);
}

TEST(GzipUtils, ConcatenatedMembersAreReadInTurn) {
    Bytes packed = GzipUtils::Compress(FromText("ab"));
    const Bytes second = GzipUtils::Compress(FromText("cd"));
    packed.insert(packed.end(), second.begin(), second.end());
    EXPECT_EQ(GzipUtils::Decompress(packed), FromText("abcd"));
}

TEST(GzipUtils, MalformedOrTruncatedInputIsAFormatError) {
    const Bytes packed = GzipUtils::Compress(Random(10000));
    Bytes corrupt = packed;
    // Bytes 12 and 13 come after the 10-byte fixed header, so the magic number stays intact and
    // the damage is met later.
    corrupt[12] ^= 0xFF;
    corrupt[13] ^= 0xFF;
    // Dropping 9 bytes removes the 8-byte trailer and one byte before it.
    for (const Bytes& input :
         {Bytes{}, FromText("not gzip at all"), Bytes(packed.begin(), packed.end() - 9), corrupt}) {
        SCOPED_TRACE(input.size());
        EXPECT_THROW(GzipUtils::Decompress(input), System::FormatException);
    }
}

TEST(GzipUtils, OutputBeyondTheLimitIsRefused) {
    // The limit is inclusive and counts unpacked bytes: 1,000,000 zeros fail at 999,999 and pass
    // at 1,000,000.
    const Bytes packed = GzipUtils::Compress(Bytes(1'000'000, 0));
    EXPECT_THROW(GzipUtils::Decompress(packed, 999'999), System::InvalidOperationException);
    EXPECT_EQ(GzipUtils::Decompress(packed, 1'000'000).size(), 1'000'000U);
}

} // namespace
} // namespace UtilsTests
