#pragma once
// What a sprite's tile of its atlas texture holds: its colours (a stand-in face with a word on it
// holds many, the word's edges and shadow; a backdrop's plain face its face and rim alone) and
// where its word lies.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

#include "Engine/Texture2D.h"
#include "Engine/UI/Sprite.h"

namespace Content::Testing {

inline std::set<std::uint32_t> TileColours(const Engine::Texture2D& texture, const Engine::Rect& rect) {
    std::set<std::uint32_t> colours;
    for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y) {
        for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x) {
            // Rects count rows from the bottom, the texture from the top.
            const auto c = texture.GetPixel(x, texture.Height() - 1 - y);
            colours.insert(static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
                           static_cast<std::uint32_t>(c.b) << 8 | c.a);
        }
    }
    return colours;
}

// The part of a sprite's tile its word is drawn on, as fractions of the tile (x from the left, y
// from the bottom): the box of the pixels inside its 2-pixel rim that are not its face's colour.
// None for a tile without a word (a backdrop's plain face) or a sprite without a texture.
inline std::optional<Engine::Rect> WordBox(const Engine::Sprite& sprite) {
    if (sprite.texture == nullptr) return std::nullopt;
    const Engine::Texture2D& texture = *sprite.texture;
    const Engine::Rect& rect = sprite.rect;
    // Rects count rows from the bottom, the texture from the top.
    const auto at = [&](int x, int y) { return texture.GetPixel(x, texture.Height() - 1 - y); };
    const int x0 = static_cast<int>(rect.XMin()) + 2, x1 = static_cast<int>(rect.XMax()) - 2;
    const int y0 = static_cast<int>(rect.YMin()) + 2, y1 = static_cast<int>(rect.YMax()) - 2;
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    const auto face = at(x0, y0);
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto c = at(x, y);
            if (c.r == face.r && c.g == face.g && c.b == face.b && c.a == face.a) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < minX) return std::nullopt;
    return Engine::Rect::MinMaxRect((static_cast<float>(minX) - rect.x) / rect.width, (static_cast<float>(minY) - rect.y) / rect.height,
                                    (static_cast<float>(maxX + 1) - rect.x) / rect.width,
                                    (static_cast<float>(maxY + 1) - rect.y) / rect.height);
}

// Zero for a sprite without a texture.
inline std::size_t TileColourCount(const Engine::Sprite& sprite) {
    return sprite.texture != nullptr ? TileColours(*sprite.texture, sprite.rect).size() : 0;
}

} // namespace Content::Testing
