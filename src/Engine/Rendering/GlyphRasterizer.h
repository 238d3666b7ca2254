#pragma once
// Glyph bitmaps of one font file through FreeType, for the screen renderer: 8-bit coverage at a
// pixel size, with the pen offsets that place them on a baseline. Glyphs are kept once made, up to
// CacheLimit of them; at the cap the cache starts over. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class GlyphRasterizer {
public:
    // A font from a Debian package (fonts-dejavu-core), installed by scripts/setup.
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Its fixed-width face (same package): the text layout gives every character one advance, so
    // only a fixed-width face fills the layout's cells without overlapping or gaps.
    static constexpr const char* MonospaceFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    static constexpr std::size_t CacheLimit = 4096;
    // Sizes outside this range are drawn at its ends.
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;

    struct Glyph {
        // From the pen on the baseline to the bitmap's left column and top row (y up).
        int left = 0;
        int top = 0;
        int width = 0;
        int rows = 0;
        // How far the pen moves after it, in pixels.
        float advance = 0.0F;
        // Rows from the top, width bytes each.
        std::vector<std::uint8_t> coverage;
    };

    // Loads the font; a file that cannot be loaded leaves the rasterizer without one (Loaded() is
    // false and Error() says why).
    explicit GlyphRasterizer(const std::string& fontPath = DefaultFontPath);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    bool Loaded() const noexcept { return _face != nullptr; }
    const std::string& Error() const noexcept { return _error; }

    // The glyph of a code point at a pixel size (the em height); a code point the font lacks gives
    // its missing-glyph box. Null without a font or when FreeType fails on it.
    const Glyph* GetGlyph(char32_t codePoint, int pixelSize);

private:
    struct Library;
    std::unique_ptr<Library> _library;
    void* _face = nullptr;
    std::string _error;
    std::map<std::pair<char32_t, int>, Glyph> _cache;
};

} // namespace Engine
