#pragma once
// The placeholder icon atlas: every sprite name the client asks for gets its own square tile, a
// background colour per kind of name (the part before the first '_') and a word or two of the
// name drawn on it with the engine's glyph rasterizer, so that a player tells the tiles apart.
// The company logo's layers ("logo_..."), which their images tint in the player's colours, are
// light tiles, so that the tint shows as itself.
// Sprites with a nine-slice border (frames) keep their picture, scaled to the tile, and their
// border scaled alike. A sprite marked "backdrop": true, a picture that texts and controls are
// laid over (a tag, a plate, an offer's background), gets its kind's face and rim without a word,
// so that nothing reads under the texts over it.
#include <string>
#include <vector>

namespace IconAtlasBake {

constexpr int TileSize = 64;
constexpr int TilesPerRow = 16;

// The sprite ids the definitions database names: every value of a column whose name holds "sprite"
// or "icon", split at ';' and ','; empty values, "None" and ids the atlas does not serve ('#'
// downloads, '$' loaders) left out. Sorted, each once. System::InvalidOperationException when the
// database cannot be read.
std::vector<std::string> DefinitionSpriteIds(const std::string& databasePath);

// The words drawn on a name's tile: the name without its kind's prefix or an "_icon"/"_asset"
// suffix, '_' as spaces, the first letter upper case ("icon_market" -> "Market",
// "material_coal" -> "Coal", "hq_city_icon" -> "City").
std::string Label(const std::string& name);

// Rewrites the atlas description (and its PNG beside it) with one tile for each sprite it names
// and each extra name it lacks, in that order. Returns the number of sprites written.
// System::InvalidOperationException for an atlas that cannot be read or a font that cannot be
// loaded.
std::size_t Bake(const std::string& descriptionPath, const std::vector<std::string>& extraNames);

} // namespace IconAtlasBake
