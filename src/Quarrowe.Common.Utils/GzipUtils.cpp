/*
 * Runs zlib's streaming calls over memory buffers, feeding input and draining output in pieces of
 * at most Chunk bytes. Both directions keep a consumed offset that advances by what zlib actually
 * took, so input left over from one call is offered again in the next. Compress produces a single
 * gzip member, while Decompress reads members until the input is used up and checks the size limit
 * before it stores each piece.
 */
#include "Quarrowe.Common.Utils/GzipUtils.h"

#include <algorithm>

#include <zlib.h>

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

namespace {

constexpr int GzipWindowBits = 15 + 16; // zlib's marker for a gzip header and trailer
constexpr std::size_t Chunk = 64 * 1024;

// zlib counts in uInt; feed and drain it in chunks that fit.
uInt ChunkOf(std::size_t remaining) { return static_cast<uInt>(std::min<std::size_t>(remaining, Chunk)); }

} // namespace

std::vector<std::uint8_t> GzipUtils::Compress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw System::InvalidOperationException("The gzip compressor could not start.");
    }
    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    int result = Z_OK;
    do {
        // The cast is there because zlib may declare next_in without const; deflate only reads the
        // input.
        stream.next_in = const_cast<Bytef*>(data.data() + consumed);
        stream.avail_in = ChunkOf(data.size() - consumed);
        const std::size_t fed = stream.avail_in;
        // Z_FINISH goes with the last piece only: 100000 bytes are fed as 65536 with Z_NO_FLUSH,
        // then 34464 with Z_FINISH. Empty input finishes at once and still gives a valid gzip
        // stream.
        const int flush = consumed + fed == data.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            const std::size_t before = out.size();
            out.resize(before + Chunk);
            stream.next_out = out.data() + before;
            stream.avail_out = static_cast<uInt>(Chunk);
            result = deflate(&stream, flush);
            // Cuts the vector back to the bytes written. A completely filled piece means deflate
            // may hold more output, so the loop calls it again with fresh space.
            out.resize(before + (Chunk - stream.avail_out));
        } while (stream.avail_out == 0);
        consumed += fed - stream.avail_in;
    } while (result != Z_STREAM_END);
    deflateEnd(&stream);
    return out;
}

std::vector<std::uint8_t> GzipUtils::Decompress(std::span<const std::uint8_t> data, std::size_t maxOutputBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw System::InvalidOperationException("The gzip decompressor could not start.");
    }
    // Releases the inflate state on every way out, including the throws below; it is declared only
    // after inflateInit2 has succeeded.
    struct End {
        z_stream* s;
        ~End() { inflateEnd(s); }
    } end{&stream};

    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    std::uint8_t buffer[Chunk];
    bool inMember = true;
    // Starting inside a member makes empty input enter the loop and fail as truncated. Later,
    // inMember keeps the loop going after the last input byte, for output zlib still holds or to
    // detect a missing end.
    while (consumed < data.size() || inMember) {
        if (!inMember) {
            // Another member follows the one that just ended.
            if (inflateReset(&stream) != Z_OK) throw System::FormatException("The gzip data is malformed.");
            inMember = true;
        }
        stream.next_in = const_cast<Bytef*>(data.data() + consumed);
        stream.avail_in = ChunkOf(data.size() - consumed);
        const std::size_t fed = stream.avail_in;
        stream.next_out = buffer;
        stream.avail_out = static_cast<uInt>(Chunk);
        const int result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = Chunk - stream.avail_out;
        consumed += fed - stream.avail_in;
        if (result != Z_OK && result != Z_STREAM_END) {
            if (result == Z_BUF_ERROR && fed == 0) throw System::FormatException("The gzip data is truncated.");
            if (result != Z_BUF_ERROR) throw System::FormatException("The gzip data is malformed.");
        }
        // out.size() never exceeds the limit, so the subtraction cannot wrap, whereas adding the
        // sizes could overflow near the default maximum. Output exactly at the limit is accepted.
        if (produced > maxOutputBytes - out.size()) {
            throw System::InvalidOperationException("The gzip data expands beyond the allowed size.");
        }
        out.insert(out.end(), buffer, buffer + produced);
        // Bytes after the member's end were not counted as consumed, so the next round reads them
        // as a new member.
        if (result == Z_STREAM_END) inMember = false;
        if (result == Z_BUF_ERROR && produced == 0 && fed - stream.avail_in == 0) {
            throw System::FormatException("The gzip data is truncated.");
        }
    }
    return out;
}

} // namespace Quarrowe::Common::Utils
