/*
 * Builds a PNG in memory by writing its chunks by hand and deflating the rows through zlib. The
 * header is filled first, then one zero row is fed to the compressor again for each line, and the
 * packed result goes as a single IDAT chunk between IHDR and IEND.
 */
#include "TestSupport/OversizedPng.h"

#include <zlib.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace TestSupport {

namespace {

// Most significant byte first, as PNG stores its integers: 258 becomes 0, 0, 1, 2.
void PutUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, hence the offset taken after
    // the length is written.
    const auto crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutUint32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

std::vector<std::uint8_t> BlackOneBitPng(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> header;
    PutUint32(header, width);
    PutUint32(header, height);
    header.insert(header.end(), {1, 0, 0, 0, 0}); // depth 1, grey, deflate, no filter, no interlace

    // Each row is its filter byte and its packed bits, all zero; deflated one row at a time so the
    // whole picture is never held.
    const std::vector<std::uint8_t> row(1 + (static_cast<std::size_t>(width) + 7) / 8, 0);
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit failed");
    std::vector<std::uint8_t> packed;
    std::array<std::uint8_t, 1 << 16> buffer{};
    const auto pump = [&](int flush) {
        // A completely filled buffer may mean that more output is waiting, so deflate runs again
        // until it leaves space.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            packed.insert(packed.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    for (std::uint32_t y = 0; y < height; ++y) {
        stream.next_in = const_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        pump(Z_NO_FLUSH);
    }
    stream.avail_in = 0;
    // With no input left, Z_FINISH makes zlib write out what it still holds and end the stream.
    pump(Z_FINISH);
    deflateEnd(&stream);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace TestSupport
