#pragma once
// PNG decoding and encoding of textures, through libpng.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Texture2D.h"

namespace Engine {

class ImageConversion {
public:
    ImageConversion() = delete;

    // True when bytes begin with the PNG signature.
    static bool IsPng(std::span<const std::uint8_t> bytes) noexcept;
    // Decodes a PNG into texture, which takes the picture's size, as RGBA32 (palette, grey and
    // 16-bit pictures are converted). False, with the texture unchanged, for bytes that are not a
    // whole, valid PNG or a picture larger than Texture2D::MaxSize on a side; bytes too few to
    // hold the picture the header claims are refused before its memory is taken.
    static bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes);
    // The texture as an 8-bit RGBA PNG.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
};

} // namespace Engine
