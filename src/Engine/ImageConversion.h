#pragma once
// PNG decoding and encoding of textures, through libpng.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Texture2D.h"

namespace Engine {

class ImageConversion {
public:
    ImageConversion() = delete;

    struct LoadResult {
        bool Loaded = false;
        // Refused for its size, before its pixels were taken: a side above Texture2D::MaxSize or
        // more than Texture2D::MaxDecodedBytes of RGBA32 texels.
        bool TooLarge = false;
        // The size the picture's header claims, once read.
        std::uint32_t Width = 0;
        std::uint32_t Height = 0;

        // "16384 x 16384 pixels (1073741824 bytes decoded) is more than a texture may take", for
        // a picture refused for its size; empty otherwise.
        std::string TooLargeText() const;
    };

    // True when bytes begin with the PNG signature.
    static bool IsPng(std::span<const std::uint8_t> bytes) noexcept;
    // Decodes a PNG into texture, which takes the picture's size, as RGBA32 (palette, grey and
    // 16-bit pictures are converted). Not loaded, with the texture unchanged, for bytes that are
    // not a whole, valid PNG or a picture too large for a texture (refused from its header, before
    // its memory is taken); bytes too few to hold the picture the header claims are refused so too.
    static LoadResult TryLoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes);
    static bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes) {
        return TryLoadImage(texture, bytes).Loaded;
    }
    // The texture as an 8-bit RGBA PNG.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
};

} // namespace Engine
