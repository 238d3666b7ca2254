/*
 * Stores the texels as one byte vector whose length matches width * height * 4. Single-texel
 * access goes through Offset, which checks the bounds and finds the byte index, while the calls
 * for whole pictures compare sizes once before copying. The constructor and Reinitialize share
 * CheckSize, so both accept the same range of sizes.
 */
#include "Engine/Texture2D.h"

#include <string>

#include "System/Exception.h"

namespace Engine {

namespace {

void CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture2D::MaxSize || height > Texture2D::MaxSize) {
        throw System::ArgumentOutOfRangeException("A texture is 1 to " + std::to_string(Texture2D::MaxSize) +
                                                  " texels on each side, not " + std::to_string(width) + "x" +
                                                  std::to_string(height) + ".");
    }
}

} // namespace

const char* ToString(TextureFormat format) noexcept {
    switch (format) {
    case TextureFormat::RGBA32: return "RGBA32";
    }
    // Reached for a value cast from an integer that matches no enumerator.
    return "RGBA32";
}

// The comma expression runs CheckSize before the base is built and the bytes are allocated;
// otherwise a width of -1 would turn into a huge std::size_t.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/)
    : Texture((CheckSize(width, height), width), height), _format(format),
      _data(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U, 0) {}

// In a texture 4 texels wide, (1, 2) is texel 2 * 4 + 1 = 9 and starts at byte 36.
std::size_t Texture2D::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw System::ArgumentOutOfRangeException("The texel (" + std::to_string(x) + ", " + std::to_string(y) +
                                                  ") is outside the texture.");
    }
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x)) * 4U;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    const std::size_t at = Offset(x, y);
    return Color32(_data[at], _data[at + 1], _data[at + 2], _data[at + 3]);
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    const std::size_t at = Offset(x, y);
    _data[at] = color.r;
    _data[at + 1] = color.g;
    _data[at + 2] = color.b;
    _data[at + 3] = color.a;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> pixels(_data.size() / 4U);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = Color32(_data[i * 4], _data[i * 4 + 1], _data[i * 4 + 2], _data[i * 4 + 3]);
    }
    return pixels;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // Compared before the first write, so a mismatch leaves the picture as it was.
    if (pixels.size() * 4U != _data.size()) {
        throw System::ArgumentException("The pixel count does not match the texture's size.");
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        _data[i * 4] = pixels[i].r;
        _data[i * 4 + 1] = pixels[i].g;
        _data[i * 4 + 2] = pixels[i].b;
        _data[i * 4 + 3] = pixels[i].a;
    }
}

// Both checks come before any change, so a refused call keeps the old size and texels. The bytes
// are taken by value and moved in, which spares a copy when the caller moves them too.
void Texture2D::Reinitialize(int width, int height, std::vector<std::uint8_t> rgba) {
    CheckSize(width, height);
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U) {
        throw System::ArgumentException("The texel bytes do not match the size.");
    }
    SetSize(width, height);
    _data = std::move(rgba);
}

} // namespace Engine
