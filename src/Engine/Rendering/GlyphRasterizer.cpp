/*
 * Loads one font face through FreeType and turns code points into cached 8-bit coverage bitmaps.
 * The constructor sets _face only once every step has succeeded, so a null _face marks a failed
 * load and GetGlyph then returns null. A cache miss sets the face's size, renders into its glyph
 * slot and copies the result out, as the next load reuses that slot.
 */
#include "Engine/Rendering/GlyphRasterizer.h"

#include <algorithm>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {

struct GlyphRasterizer::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle != nullptr) FT_Done_FreeType(handle);
    }
};

GlyphRasterizer::GlyphRasterizer(const std::string& fontPath) : _library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&_library->handle) != 0) {
        _library->handle = nullptr;
        _error = "FreeType could not start";
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(_library->handle, fontPath.c_str(), 0, &face) != 0 || face == nullptr) {
        _error = "cannot load the font '" + fontPath + "'";
        return;
    }
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        _error = "the font '" + fontPath + "' has no Unicode character map";
        return;
    }
    _face = face;
}

// The face must go before its library: this body runs before the _library member is destroyed, and
// FT_Done_FreeType would free the face too.
GlyphRasterizer::~GlyphRasterizer() {
    if (_face != nullptr) FT_Done_Face(static_cast<FT_Face>(_face));
}

const GlyphRasterizer::Glyph* GlyphRasterizer::GetGlyph(char32_t codePoint, int pixelSize) {
    if (_face == nullptr) return nullptr;
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    const auto key = std::make_pair(codePoint, pixelSize);
    if (const auto found = _cache.find(key); found != _cache.end()) return &found->second;
    // Clearing invalidates every glyph pointer returned earlier; until then they stay valid, since
    // map entries do not move on insertion.
    if (_cache.size() >= CacheLimit) _cache.clear();
    auto* face = static_cast<FT_Face>(_face);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    if (FT_Load_Char(face, static_cast<FT_ULong>(codePoint), FT_LOAD_RENDER) != 0) return nullptr;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // FreeType gives the advance in 64ths of a pixel: 640 becomes 10.0.
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0F;
    // Only 8-bit grey bitmaps are kept (what FT_LOAD_RENDER gives for an outline font), rows
    // stored from the top.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.buffer != nullptr &&
        bitmap.pitch >= static_cast<int>(bitmap.width)) {
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.rows));
        for (int row = 0; row < glyph.rows; ++row) {
            // Source rows are pitch bytes apart and may be padded; stored rows are not. With width
            // 5 and pitch 8, row 2 is read at byte 16 and written at byte 10.
            const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::memcpy(glyph.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width),
                        source, static_cast<std::size_t>(glyph.width));
        }
    }
    return &_cache.emplace(key, std::move(glyph)).first->second;
}

} // namespace Engine
