#pragma once
// Gzip streams (RFC 1952) in memory, for bodies the backend client sends and receives.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Quarrowe::Common::Utils {

class GzipUtils {
public:
    GzipUtils() = delete;

    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    // The bytes of one gzip stream (concatenated members are read in turn). Malformed or truncated
    // input throws FormatException; output beyond maxOutputBytes throws InvalidOperationException,
    // so that a small hostile input cannot fill the memory.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data,
                                                std::size_t maxOutputBytes = std::numeric_limits<std::size_t>::max());
};

} // namespace Quarrowe::Common::Utils
