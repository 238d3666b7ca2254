/*
 * Rebuilds a sprite atlas in place as a grid of equal tiles, and lists the sprite names a
 * definitions database mentions. Bake reads the old description and texture, gathers one entry per
 * distinct name, draws a coloured tile for each plain entry, then copies the old pictures of
 * bordered sprites into their own tiles. An entry's index fixes its tile and ties the entries,
 * their places and the written lines together. Rects count from the bottom, texture pixels from
 * the top. The texture is both input and output, so it is loaded whole before anything is written.
 */
#include "IconAtlasBake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

#include "Engine/ImageConversion.h"
#include "Engine/Rendering/GlyphRasterizer.h"
#include "Engine/Rendering/ScreenRaster.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/TextComponent.h"
#include "System/Exception.h"
#include "System/IO/File.h"

namespace IconAtlasBake {

namespace {

using Engine::Color;
using Engine::GlyphRasterizer;
using Engine::PixelBox;
using Engine::ScreenRaster;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The part before the first underscore, such as material for material_iron; a name without one is
// its own kind.
std::string KindOf(const std::string& name) { return name.substr(0, name.find('_')); }

// The kind of the sprites an image draws in a colour of the player's choosing (the company logo's
// layers): their tiles are light, so that the tint shows as itself.
constexpr std::string_view TintedKind = "logo";
constexpr Color TintedTileColor{0.85F, 0.85F, 0.85F, 1.0F};

// A colour of its own for each kind: hues spread by the golden ratio over the kinds' numbers.
Color KindColor(std::size_t index) {
    // Hue, saturation and value are turned into RGB, with the hue scaled to run from 0 up to 6 so
    // that its whole part picks the sector. Index 0 gives hue 0 and (0.5, 0.2, 0.2); index 1 gives
    // hue about 3.71, sector 3, and roughly (0.2, 0.29, 0.5).
    const float hue = std::fmod(static_cast<float>(index) * 0.61803398875F, 1.0F) * 6.0F;
    const float value = 0.50F;
    const float saturation = 0.60F;
    const float chroma = value * saturation;
    const float x = chroma * (1.0F - std::fabs(std::fmod(hue, 2.0F) - 1.0F));
    const float m = value - chroma;
    std::array<float, 3> rgb{};
    switch (static_cast<int>(hue)) {
    case 0: rgb = {chroma, x, 0}; break;
    case 1: rgb = {x, chroma, 0}; break;
    case 2: rgb = {0, chroma, x}; break;
    case 3: rgb = {0, x, chroma}; break;
    case 4: rgb = {x, 0, chroma}; break;
    default: rgb = {chroma, 0, x}; break;
    }
    return Color(rgb[0] + m, rgb[1] + m, rgb[2] + m, 1.0F);
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, and empty pieces are dropped, so runs of spaces yield no
    // words.
    for (const char c : text + ' ') {
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

class TileWriter {
public:
    explicit TileWriter(ScreenRaster& raster) : _raster(raster) {
        if (!_glyphs.Loaded()) throw System::InvalidOperationException("No font for the icon labels: " + _glyphs.Error());
    }

    // The tile at (x, y) (its bottom-left pixel): the kind's colour, a darker rim, the label
    // centred on it in as large a size as fits; without a label only the face and its rim.
    void Draw(int x, int y, const Color& background, const std::string& label) {
        const PixelBox tile{x, y, x + TileSize, y + TileSize};
        const Color rim(background.r * 0.5F, background.g * 0.5F, background.b * 0.5F, 1.0F);
        FillBox(tile, rim);
        FillBox(PixelBox{x + 2, y + 2, x + TileSize - 2, y + TileSize - 2}, background);
        if (label.empty()) return;
        const int room = TileSize - 6;
        const auto words = Words(label);
        // Tries sizes from largest to smallest and draws at the first where each line fits the
        // width and the block fits the height. The smallest size is used even when it does not
        // fit; what overflows is then clipped to the tile.
        for (int size = MaxTextSize; size >= MinTextSize; --size) {
            const auto lines = Wrap(words, size, room);
            const float lineHeight = static_cast<float>(size) * Engine::TextComponent::LineHeightFactor;
            const bool fits = std::all_of(lines.begin(), lines.end(), [&](const std::string& line) { return Width(line, size) <= room; }) &&
                              static_cast<float>(lines.size()) * lineHeight <= static_cast<float>(room);
            if (!fits && size > MinTextSize) continue;
            // Baselines so that the block of lines sits in the middle (a line's ink is about 0.72
            // of its size above the baseline).
            const float block = static_cast<float>(lines.size() - 1) * lineHeight + static_cast<float>(size) * 0.72F;
            // For one line at size 20 the ink is about 14.4 high, so the baseline lies 7.2 below
            // the tile's centre and the ink's top 7.2 above it.
            float baseline = static_cast<float>(y) + (static_cast<float>(TileSize) + block) / 2.0F - static_cast<float>(size) * 0.72F;
            for (const auto& line : lines) {
                // Capping the width at room starts an overlong word three pixels in from the left
                // edge, so its beginning stays readable and only its end is cut.
                const float width = static_cast<float>(std::min(Width(line, size), room));
                DrawLine(line, size, static_cast<float>(x) + (static_cast<float>(TileSize) - width) / 2.0F, baseline, tile);
                baseline -= lineHeight;
            }
            return;
        }
    }

private:
    static constexpr int MaxTextSize = 20;
    static constexpr int MinTextSize = 8;

    void FillBox(const PixelBox& box, const Color& color) {
        const std::array<Engine::Vector2, 4> corners = {
            Engine::Vector2(static_cast<float>(box.xMin), static_cast<float>(box.yMin)),
            Engine::Vector2(static_cast<float>(box.xMax), static_cast<float>(box.yMin)),
            Engine::Vector2(static_cast<float>(box.xMax), static_cast<float>(box.yMax)),
            Engine::Vector2(static_cast<float>(box.xMin), static_cast<float>(box.yMax))};
        _raster.FillConvex(corners, color, _raster.Bounds());
    }

    // Sums the same advances DrawLine moves by and skips the same missing glyphs, so measured and
    // drawn lengths agree; rounding up keeps a line that is a fraction of a pixel too wide from
    // passing as a fit.
    int Width(const std::string& line, int size) {
        float width = 0.0F;
        for (const char c : line)
            if (const auto* glyph = _glyphs.GetGlyph(static_cast<unsigned char>(c), size)) width += glyph->advance;
        return static_cast<int>(std::ceil(width));
    }

    // Words into lines no wider than room where a line of more than one word allows.
    std::vector<std::string> Wrap(const std::vector<std::string>& words, int size, int room) {
        std::vector<std::string> lines;
        for (const auto& word : words) {
            // A word joins the current line if the result still fits, otherwise it starts a new
            // one. A word wider than room therefore gets a line to itself, which Draw answers by
            // trying a smaller size.
            if (!lines.empty() && Width(lines.back() + " " + word, size) <= room) {
                lines.back() += " " + word;
            } else {
                lines.push_back(word);
            }
        }
        // A label of nothing but spaces has no words; one empty line keeps the line count from
        // being zero when Draw subtracts one from it.
        if (lines.empty()) lines.emplace_back();
        return lines;
    }

    void DrawLine(const std::string& line, int size, float penX, float baseline, const PixelBox& clip) {
        const int top = static_cast<int>(std::lround(baseline));
        for (const char c : line) {
            const auto* glyph = _glyphs.GetGlyph(static_cast<unsigned char>(c), size);
            if (glyph == nullptr) continue;
            if (!glyph->coverage.empty()) {
                // The pen keeps its fraction and is rounded afresh for each glyph, so rounding
                // errors do not add up along the line.
                const int left = static_cast<int>(std::lround(penX)) + glyph->left;
                // A dark shadow one pixel down and right keeps the word legible on any colour.
                _raster.BlendCoverage(left + 1, top + glyph->top - 1, glyph->width, glyph->rows, glyph->width,
                                      glyph->coverage.data(), Color(0.0F, 0.0F, 0.0F, 0.6F), clip);
                _raster.BlendCoverage(left, top + glyph->top, glyph->width, glyph->rows, glyph->width,
                                      glyph->coverage.data(), Color(1.0F, 1.0F, 1.0F, 1.0F), clip);
            }
            penX += glyph->advance;
        }
    }

    ScreenRaster& _raster;
    GlyphRasterizer _glyphs;
};

struct Entry {
    std::string name;
    // The sprite's picture in the old texture, for a frame; its border there.
    bool frame = false;
    // A picture that texts and controls are laid over: a face without its name.
    bool backdrop = false;
    // Left, bottom, width and height in the old texture; zeros when the description has none.
    std::array<float, 4> rect{};
    std::array<float, 4> border{};
    // Null when the sprite has no pivot, and then left out of the new description; otherwise
    // passed through unchanged.
    nlohmann::json pivot;
};

// Missing, short or non-numeric arrays read as zero instead of throwing, so a sprite without a
// rect or border is still accepted.
float Number(const nlohmann::json& array, std::size_t i) {
    return array.is_array() && i < array.size() && array[i].is_number() ? array[i].get<float>() : 0.0F;
}

std::string FormatNumber(float value) {
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    return nlohmann::json(value).dump();
}

} // namespace

// Searches each table for columns whose names contain sprite or icon, in upper or lower case, and
// splits their text values into ids. The set removes duplicates and sorts, so the result does not
// depend on table or row order.
std::vector<std::string> DefinitionSpriteIds(const std::string& databasePath) {
    std::set<std::string> ids;
    try {
        SQLite::Database database(databasePath, SQLite::OPEN_READONLY);
        std::vector<std::string> tables;
        SQLite::Statement listTables(database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (listTables.executeStep()) tables.push_back(listTables.getColumn(0).getString());
        for (const auto& table : tables) {
            // Names from sqlite_master, quoted as identifiers: no outside text reaches the SQL.
            std::string quoted = "\"";
            // Identifiers cannot be bound as parameters, so they are quoted, and a quote inside
            // the name is doubled.
            for (const char c : table) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            quoted += '"';
            std::vector<std::string> columns;
            SQLite::Statement listColumns(database, "SELECT name FROM pragma_table_info(?)");
            listColumns.bind(1, table);
            while (listColumns.executeStep()) {
                const std::string column = listColumns.getColumn(0).getString();
                const std::string lower = Lower(column);
                if (lower.find("sprite") != std::string::npos || lower.find("icon") != std::string::npos) columns.push_back(column);
            }
            for (const auto& column : columns) {
                std::string quotedColumn = "\"";
                for (const char c : column) quotedColumn += c == '"' ? std::string("\"\"") : std::string(1, c);
                quotedColumn += '"';
                SQLite::Statement values(database, "SELECT DISTINCT " + quotedColumn + " FROM " + quoted + " WHERE typeof(" +
                                                       quotedColumn + ") = 'text'");
                while (values.executeStep()) {
                    // The added separator ends the last id. A value of "a; b,None" gives a and b:
                    // spaces around ids are trimmed, while empty pieces, None and ids starting
                    // with # or $ are dropped.
                    std::string value = values.getColumn(0).getString() + ';';
                    std::string id;
                    for (const char c : value) {
                        if (c == ';' || c == ',') {
                            while (!id.empty() && id.back() == ' ') id.pop_back();
                            if (!id.empty() && id != "None" && id[0] != '#' && id[0] != '$') ids.insert(id);
                            id.clear();
                        } else if (c != ' ' || !id.empty()) {
                            id += c;
                        }
                    }
                }
            }
        }
    } catch (const SQLite::Exception& error) {
        throw System::InvalidOperationException("The definitions " + databasePath + " cannot be read: " + error.what());
    }
    return {ids.begin(), ids.end()};
}

std::string Label(const std::string& name) {
    static const std::array<const char*, 8> prefixes = {"ui_icon_", "ui_", "icon_", "sprite_", "material_", "attribute_", "hq_", "image_"};
    static const std::array<const char*, 3> suffixes = {"_icon", "_asset", "_sprite"};
    std::string words = name;
    // At most one prefix goes, the first that matches, so ui_icon_ must stand before ui_, or
    // ui_icon_iron would keep its icon_.
    for (const char* prefix : prefixes) {
        const std::string p(prefix);
        if (words.size() > p.size() && words.compare(0, p.size(), p) == 0) {
            words = words.substr(p.size());
            break;
        }
    }
    for (const char* suffix : suffixes) {
        const std::string s(suffix);
        if (words.size() > s.size() && words.compare(words.size() - s.size(), s.size(), s) == 0) {
            words.resize(words.size() - s.size());
            break;
        }
    }
    std::replace(words.begin(), words.end(), '_', ' ');
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

std::size_t Bake(const std::string& descriptionPath, const std::vector<std::string>& extraNames) {
    const std::filesystem::path path(descriptionPath);
    const auto bytes = System::IO::File::ReadAllBytes(descriptionPath);
    // With exceptions off, a syntax error comes back as a discarded value, so it is reported
    // together with the other malformed cases below.
    const nlohmann::json description = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (description.is_discarded() || !description.is_object() || !description.contains("texture") ||
        !description["texture"].is_string() || !description.contains("sprites") || !description["sprites"].is_array())
        throw System::InvalidOperationException("The sprite atlas " + descriptionPath + " is not valid.");
    const std::string textureName = description["texture"].get<std::string>();
    // The name is joined to the description's folder for reading and again for writing, so
    // separators and .. are refused.
    if (textureName.find('/') != std::string::npos || textureName.find('\\') != std::string::npos || textureName == "..")
        throw System::InvalidOperationException("The texture of " + descriptionPath + " must lie beside it.");
    Engine::Texture2D old(1, 1);
    if (!Engine::ImageConversion::LoadImage(old, System::IO::File::ReadAllBytes((path.parent_path() / textureName).string())))
        throw System::InvalidOperationException("The texture of " + descriptionPath + " is not a PNG picture.");

    std::vector<Entry> entries;
    std::set<std::string> seen;
    for (const auto& sprite : description["sprites"]) {
        if (!sprite.is_object() || !sprite.contains("name") || !sprite["name"].is_string()) continue;
        Entry entry;
        entry.name = sprite["name"].get<std::string>();
        // The first sprite of a name wins; later ones are dropped and get no tile.
        if (!seen.insert(entry.name).second) continue;
        const nlohmann::json rect = sprite.value("rect", nlohmann::json::array());
        const nlohmann::json border = sprite.value("border", nlohmann::json::array());
        for (std::size_t i = 0; i < 4; ++i) {
            entry.rect[i] = Number(rect, i);
            entry.border[i] = Number(border, i);
        }
        entry.frame = std::any_of(entry.border.begin(), entry.border.end(), [](float b) { return b > 0.0F; });
        entry.backdrop = sprite.value("backdrop", false);
        if (sprite.contains("pivot")) entry.pivot = sprite["pivot"];
        entries.push_back(std::move(entry));
    }
    // Extra names follow the described sprites, so they do not shift the tiles of those; names
    // already present are skipped.
    for (const auto& name : extraNames)
        if (seen.insert(name).second) entries.push_back(Entry{name});

    // The commonest kinds take the first hues, which lie furthest apart.
    std::map<std::string, std::size_t> counts;
    // Counts include frames and tinted sprites. The map yields kinds by name and the stable sort
    // keeps that order for equal counts, so the same names give the same colours; a kind that
    // grows can still move up and change hues.
    for (const auto& entry : entries) ++counts[KindOf(entry.name)];
    std::vector<std::pair<std::string, std::size_t>> byCount(counts.begin(), counts.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::map<std::string, std::size_t> kinds;
    for (std::size_t i = 0; i < byCount.size(); ++i) kinds[byCount[i].first] = i;

    // Rounds up, so one entry beyond a full row opens another. With no entries the height below is
    // still one row, not zero.
    const int rows = static_cast<int>((entries.size() + TilesPerRow - 1) / TilesPerRow);
    const int width = TilesPerRow * TileSize;
    const int height = std::max(1, rows) * TileSize;
    ScreenRaster raster(width, height);
    raster.Clear(Color(0.0F, 0.0F, 0.0F, 0.0F));
    TileWriter writer(raster);
    std::vector<std::array<int, 2>> places;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Tiles from the top-left corner, row by row; rects count from the bottom.
        const int x = static_cast<int>(i % TilesPerRow) * TileSize;
        const int y = height - (static_cast<int>(i / TilesPerRow) + 1) * TileSize;
        // Recorded for frames too, before they are skipped, so that places stays parallel to
        // entries; their tiles remain transparent until the copy below.
        places.push_back({x, y});
        if (entries[i].frame) continue;
        const std::string kind = KindOf(entries[i].name);
        writer.Draw(x, y, kind == TintedKind ? TintedTileColor : KindColor(kinds[kind]),
                    entries[i].backdrop ? std::string() : Label(entries[i].name));
    }
    Engine::Texture2D texture(1, 1);
    // The frames are copied in after this call, since it sets the content of the whole texture.
    texture.Reinitialize(width, height, raster.TakeBytes());
    // Frames keep their picture, scaled to the tile by its nearest texel.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (!entry.frame) continue;
        for (int ty = 0; ty < TileSize; ++ty) {
            for (int tx = 0; tx < TileSize; ++tx) {
                // Samples at the centre of each tile pixel: for a rect twice the tile's width, tx
                // = 0 reads offset 1 and tx = 1 reads offset 3. Clamping holds the result inside
                // the old texture when a rect reaches past its edge. Baking again copies frames
                // texel for texel, as rect and tile then have the same size.
                const int sx = std::clamp(static_cast<int>(entry.rect[0] + (static_cast<float>(tx) + 0.5F) * entry.rect[2] / TileSize), 0, old.Width() - 1);
                const int sy = std::clamp(static_cast<int>(entry.rect[1] + (static_cast<float>(ty) + 0.5F) * entry.rect[3] / TileSize), 0, old.Height() - 1);
                texture.SetPixel(places[i][0] + tx, height - 1 - (places[i][1] + ty), old.GetPixel(sx, old.Height() - 1 - sy));
            }
        }
    }
    const auto png = Engine::ImageConversion::EncodeToPNG(texture);
    System::IO::File::WriteAllBytes((path.parent_path() / textureName).string(), png);

    // One sprite a line, so that a change of names reads as a change of lines.
    std::string out = "{\n  \"texture\": " + nlohmann::json(textureName).dump() + ",\n  \"sprites\": [\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        out += "    { \"name\": " + nlohmann::json(entry.name).dump() + ", \"rect\": [" + std::to_string(places[i][0]) + ", " +
               std::to_string(places[i][1]) + ", " + std::to_string(TileSize) + ", " + std::to_string(TileSize) + "]";
        if (!entry.pivot.is_null()) out += ", \"pivot\": " + entry.pivot.dump();
        if (entry.backdrop) out += ", \"backdrop\": true";
        if (entry.frame) {
            // Borders scale with the picture: a rect twice the tile's width turns a border of 12
            // into 6. The lower limit of 1 avoids dividing by zero when the rect is missing.
            const float scale = static_cast<float>(TileSize) / std::max(1.0F, entry.rect[2]);
            out += ", \"border\": [";
            for (std::size_t b = 0; b < 4; ++b) out += (b > 0 ? ", " : "") + FormatNumber(entry.border[b] * scale);
            out += "]";
        }
        out += i + 1 < entries.size() ? " },\n" : " }\n";
    }
    out += "  ]\n}\n";
    System::IO::File::WriteAllText(descriptionPath, out);
    return entries.size();
}

} // namespace IconAtlasBake
