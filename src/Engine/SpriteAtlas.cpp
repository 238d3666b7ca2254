/*
 * Builds an atlas from a JSON description and the picture beside it. LoadFromFile checks the
 * description, takes the texture from DecodedOnce and passes each sprite to Add, which cuts it
 * from that texture. The decoded pixels are kept for the whole process behind a mutex, apart from
 * the atlases, which own their textures and sprites through shared pointers. A failure at any step
 * throws, so the caller never receives a partly filled atlas.
 */
#include "Engine/SpriteAtlas.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/ImageConversion.h"
#include "System/Exception.h"

namespace Engine {

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    // Binary mode matters for the picture: text mode may translate line endings on some platforms
    // and so change its bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw System::InvalidOperationException("The file " + path.string() + " cannot be read.");
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The fallback applies to each element, so a pivot of [0.25] becomes (0.25, 0.5), and a pivot that
// is no array becomes (0.5, 0.5).
float At(const nlohmann::json& array, std::size_t i, float fallback) {
    if (!array.is_array() || i >= array.size() || !array[i].is_number()) return fallback;
    return array[i].get<float>();
}

// The texture's pixels, decoded once a process for each picture file as it stands on disk (its
// size and time of change): every engine after a reset loads the same atlas, and decoding its
// picture is the larger part of that load. Each atlas gets a texture of its own.
template <class Fail>
std::shared_ptr<Texture2D> DecodedOnce(const std::filesystem::path& file, const Fail& fail) {
    struct Decoded {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    static std::mutex mutex;
    static std::map<std::string, Decoded> decoded;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The time is asked for only when the size was read, because a successful second call would
    // clear the first error. With an error set, the cache is neither searched nor filled.
    const auto changed = error ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, error);
    auto pixels = std::make_shared<Texture2D>(1, 1);
    // Held through the decoding as well, so threads that want the same picture at once decode it
    // one time and the others wait.
    std::lock_guard lock(mutex);
    if (!error) {
        if (const auto found = decoded.find(file.string());
            found != decoded.end() && found->second.size == size && found->second.changed == changed) {
            // Reinitialize takes its bytes by value, so the texture gets a copy and the cached
            // pixels stay untouched by later writes to it.
            pixels->Reinitialize(found->second.width, found->second.height, found->second.rgba);
            return pixels;
        }
    }
    if (!ImageConversion::LoadImage(*pixels, ReadBytes(file))) throw fail("the texture is not a PNG picture");
    if (!error) {
        // Replaces an entry whose file has changed. Size and time were read before the bytes, so a
        // file rewritten in between is stored under its old stamp and decoded again once the
        // stamps differ.
        decoded.insert_or_assign(file.string(),
                                 Decoded{size, changed, pixels->Width(), pixels->Height(), pixels->RawData()});
    }
    return pixels;
}

} // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadFromFile(const std::string& descriptionPath) {
    const std::filesystem::path path(descriptionPath);
    const auto bytes = ReadBytes(path);
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is then
    // reported through fail with the description's path.
    const nlohmann::json description = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    const auto fail = [&](const std::string& why) {
        return System::InvalidOperationException("The sprite atlas " + descriptionPath + " is not valid: " + why);
    };
    if (description.is_discarded() || !description.is_object()) throw fail("not a JSON object");
    const auto texture = description.find("texture");
    if (texture == description.end() || !texture->is_string()) throw fail("no texture");
    const std::string textureName = texture->get<std::string>();
    // Checked before the name is joined to the folder: "../a.png" is refused for its slash, while
    // ".." has none and needs its own test.
    if (textureName.empty() || textureName.find('/') != std::string::npos ||
        textureName.find('\\') != std::string::npos || textureName == "." || textureName == "..") {
        throw fail("the texture must be a file beside the description");
    }
    auto pixels = DecodedOnce(path.parent_path() / textureName, fail);
    pixels->SetName(textureName);
    auto atlas = std::make_unique<SpriteAtlas>(path.stem().string(), pixels);
    const auto sprites = description.find("sprites");
    if (sprites == description.end() || !sprites->is_array()) throw fail("no sprites");
    for (const auto& sprite : *sprites) {
        const auto name = sprite.find("name");
        const auto rect = sprite.find("rect");
        // An entry that is not an object also ends here, since find returns end() for it; value()
        // below would throw a JSON type error on such an entry.
        if (name == sprite.end() || !name->is_string() || rect == sprite.end() || !rect->is_array() ||
            rect->size() != 4) {
            throw fail("a sprite needs a name and a rect of four numbers");
        }
        const nlohmann::json pivot = sprite.value("pivot", nlohmann::json::array());
        const nlohmann::json border = sprite.value("border", nlohmann::json::array());
        try {
            atlas->Add(name->get<std::string>(),
                       Rect(At(*rect, 0, 0), At(*rect, 1, 0), At(*rect, 2, 0), At(*rect, 3, 0)),
                       Vector2(At(pivot, 0, 0.5F), At(pivot, 1, 0.5F)),
                       Vector4(At(border, 0, 0), At(border, 1, 0), At(border, 2, 0), At(border, 3, 0)));
        } catch (const System::ArgumentException& error) {
            throw fail("the sprite " + name->get<std::string>() + " lies outside the texture");
        }
    }
    return atlas;
}

// A name added twice keeps the later sprite, while holders of the earlier one keep theirs alive.
// Name and border are set before storing, because the map holds sprites as const. If Create
// throws, the map is unchanged.
void SpriteAtlas::Add(const std::string& name, const Rect& rect, const Vector2& pivot, const Vector4& border) {
    auto sprite = Sprite::Create(_texture, rect, pivot);
    sprite->name = name;
    sprite->border = border;
    _sprites[name] = std::move(sprite);
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

} // namespace Engine
