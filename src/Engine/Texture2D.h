#pragma once
// A 2D texture with its pixels: RGBA32 only (four bytes a texel), rows stored from the top, no
// mipmaps. Decoding and encoding PNG is in ImageConversion.h.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Color32.h"
#include "Engine/Texture.h"

namespace Engine {

enum class TextureFormat : int { RGBA32 = 4 };
const char* ToString(TextureFormat format) noexcept;

enum class TextureWrapMode : int { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture2D final : public Texture {
public:
    // Every texel transparent black. ArgumentOutOfRangeException for a size below 1 or above
    // MaxSize on either side.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    Texture2D(const Texture2D&) = default;

    static constexpr int MaxSize = 16384;
    // The most memory the texels of a decoded picture may take: 64 MiB, a 4096 x 4096 RGBA32
    // picture. A picture within MaxSize on both sides can still be far larger (16384 x 16384 is
    // 1 GiB), so the decoders check both.
    static constexpr std::uint64_t MaxDecodedBytes = std::uint64_t{64} * 1024U * 1024U;

    TextureFormat Format() const noexcept { return _format; }
    int MipmapCount() const noexcept { return 1; }
    TextureWrapMode WrapMode() const noexcept { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) noexcept { _wrapMode = mode; }

    // Texel (x, y), y counted from the top row. ArgumentOutOfRangeException outside the texture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Every texel, row by row from the top.
    std::vector<Color32> GetPixels32() const;
    // ArgumentException unless pixels holds exactly width * height texels.
    void SetPixels32(const std::vector<Color32>& pixels);
    // The RGBA bytes, row by row from the top.
    const std::vector<std::uint8_t>& RawData() const noexcept { return _data; }
    // Takes a new size and its texels (width * height * 4 bytes; ArgumentException otherwise).
    void Reinitialize(int width, int height, std::vector<std::uint8_t> rgba);
    // Uploads nothing: the pixels are the texture.
    void Apply() noexcept {}

    std::string TypeName() const override { return "Texture2D"; }

private:
    std::size_t Offset(int x, int y) const;

    TextureFormat _format;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    std::vector<std::uint8_t> _data;
};

} // namespace Engine
