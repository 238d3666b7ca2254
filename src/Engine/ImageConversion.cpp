/*
 * Converts between PNG bytes in memory and a texture's RGBA32 pixels, with libpng reading and
 * writing through callbacks. Each direction keeps its libpng handles and buffers in a struct owned
 * by the public method, while a helper holds the setjmp point and does the libpng work. An error
 * raised in a callback or in libpng jumps back to that point, the helper returns false, and the
 * public method then destroys the handles as it does on success. Rows keep their order both ways,
 * with no vertical flip.
 */
#include "Engine/ImageConversion.h"

#include <png.h>

#include <cstring>

namespace Engine {

namespace {

constexpr std::uint64_t MaxDeflateRatio = 1032;

struct ReadCursor {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // The cursor never passes the end, so the subtraction cannot wrap, and comparing with what is
    // left avoids an overflow in at + count. png_error does not return: it ends in the longjmp to
    // RunDecode.
    if (cursor->bytes.size() - cursor->at < count) png_error(png, "unexpected end of data");
    std::memcpy(out, cursor->bytes.data() + cursor->at, count);
    cursor->at += count;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

void FlushNothing(png_structp) {}

// libpng reports through longjmp; errors and warnings stay silent here, the result says it all.
void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// Everything the decode touches after setjmp lives outside its frame, so a longjmp leaves
// nothing half-built on the stack that needed a destructor.
struct Decode {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ReadCursor cursor;
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool tooLarge = false;
};

bool RunDecode(Decode& d) {
    // Must come before the libpng calls below, since their errors jump here. The second return,
    // with a nonzero value, turns the error into a plain false.
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_set_read_fn(d.png, &d.cursor, &ReadFromMemory);
    png_read_info(d.png, d.info);
    // Stored in d before the checks, so TryLoadImage can report the claimed size of a refused
    // picture too.
    d.width = png_get_image_width(d.png, d.info);
    d.height = png_get_image_height(d.png, d.info);
    if (d.width < 1 || d.height < 1) return false;
    // Every picture decodes to four bytes a pixel, whatever its own depth: a small file of few
    // bits a pixel can claim a huge texture, refused here before anything is allocated for it.
    if (d.width > static_cast<png_uint_32>(Texture2D::MaxSize) ||
        d.height > static_cast<png_uint_32>(Texture2D::MaxSize) ||
        static_cast<std::uint64_t>(d.width) * d.height * 4U > Texture2D::MaxDecodedBytes) {
        d.tooLarge = true;
        return false;
    }
    // Deflate packs at most 1032 bytes into one, so data too short for the picture its header
    // claims is refused before the picture's memory is taken.
    const std::uint64_t filtered = static_cast<std::uint64_t>(d.height) * (1U + png_get_rowbytes(d.png, d.info));
    const std::uint64_t left = d.cursor.bytes.size() - d.cursor.at;
    if (left * MaxDeflateRatio < filtered) return false;
    const int colorType = png_get_color_type(d.png, d.info);
    const int bitDepth = png_get_bit_depth(d.png, d.info);
    // These calls only request conversions, which libpng applies as it reads rows. A 1-bit grey
    // picture becomes 8-bit grey, then RGB, and then gets an alpha of 255; a picture that already
    // has alpha, or gains it from a tRNS chunk, keeps that alpha instead of the filler.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d.png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(d.png);
    if (png_get_valid(d.png, d.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(d.png);
    if (bitDepth == 16) png_set_strip_16(d.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(d.png);
    png_set_filler(d.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    // png_read_image writes this many bytes through each row pointer. The pointers are spaced
    // width * 4 apart, so a longer row would run into the next one and, at the last row, past the
    // buffer.
    if (png_get_rowbytes(d.png, d.info) != static_cast<png_size_t>(d.width) * 4U) return false;
    d.pixels.assign(static_cast<std::size_t>(d.width) * d.height * 4U, 0);
    d.rows.resize(d.height);
    for (png_uint_32 y = 0; y < d.height; ++y) d.rows[y] = d.pixels.data() + static_cast<std::size_t>(y) * d.width * 4U;
    png_read_image(d.png, d.rows.data());
    // Reading on to the end chunk makes a file cut off after its pixels fail as well.
    png_read_end(d.png, nullptr);
    return true;
}

struct Encode {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<std::uint8_t> out;
    std::vector<png_bytep> rows;
};

bool RunEncode(Encode& e, const Texture2D& texture) {
    if (setjmp(png_jmpbuf(e.png))) return false;
    png_set_write_fn(e.png, &e.out, &WriteToMemory, &FlushNothing);
    // 8 bits and four channels match the four bytes per texel that EncodeToPNG uses to space its
    // row pointers.
    png_set_IHDR(e.png, e.info, static_cast<png_uint_32>(texture.Width()), static_cast<png_uint_32>(texture.Height()),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(e.png, e.info);
    png_write_image(e.png, e.rows.data());
    png_write_end(e.png, nullptr);
    return true;
}

} // namespace

bool ImageConversion::IsPng(std::span<const std::uint8_t> bytes) noexcept {
    // The length is checked first because png_sig_cmp reads eight bytes; empty or shorter input is
    // simply not a PNG.
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

std::string ImageConversion::LoadResult::TooLargeText() const {
    if (!TooLarge) return {};
    return std::to_string(Width) + " x " + std::to_string(Height) + " pixels (" +
           std::to_string(static_cast<std::uint64_t>(Width) * Height * 4U) +
           " bytes decoded) is more than a texture may take";
}

ImageConversion::LoadResult ImageConversion::TryLoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes) {
    LoadResult result;
    if (!IsPng(bytes)) return result;
    Decode d;
    d.cursor.bytes = bytes;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnError, &OnWarning);
    if (d.png == nullptr) return result;
    d.info = png_create_info_struct(d.png);
    bool ok = d.info != nullptr && RunDecode(d);
    // Reached after success and failure alike, because RunDecode returns normally even after a
    // longjmp. It frees only libpng's structs; the pixels belong to d.
    png_destroy_read_struct(&d.png, d.info != nullptr ? &d.info : nullptr, nullptr);
    result.Width = d.width;
    result.Height = d.height;
    result.TooLarge = d.tooLarge;
    if (!ok) return result;
    // The only step that touches the texture, so each earlier return leaves it as it was.
    texture.Reinitialize(static_cast<int>(d.width), static_cast<int>(d.height), std::move(d.pixels));
    result.Loaded = true;
    return result;
}

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    Encode e;
    e.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnError, &OnWarning);
    if (e.png == nullptr) return {};
    e.info = png_create_info_struct(e.png);
    const auto& data = texture.RawData();
    e.rows.resize(static_cast<std::size_t>(texture.Height()));
    for (int y = 0; y < texture.Height(); ++y) {
        // libpng only reads the rows it is given.
        e.rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(
            data.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.Width()) * 4U);
    }
    bool ok = e.info != nullptr && RunEncode(e, texture);
    png_destroy_write_struct(&e.png, e.info != nullptr ? &e.info : nullptr);
    // Drops whatever was written before the error, so a caller gets a whole PNG or an empty
    // vector.
    if (!ok) return {};
    // A member is not moved implicitly on return, so without std::move the encoded bytes would be
    // copied.
    return std::move(e.out);
}

} // namespace Engine
