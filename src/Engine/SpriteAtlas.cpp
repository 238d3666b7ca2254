#include "Engine/SpriteAtlas.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "Engine/ImageConversion.h"
#include "System/Exception.h"

namespace Engine {

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw System::InvalidOperationException("The file " + path.string() + " cannot be read.");
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

float At(const nlohmann::json& array, std::size_t i, float fallback) {
    if (!array.is_array() || i >= array.size() || !array[i].is_number()) return fallback;
    return array[i].get<float>();
}

} // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadFromFile(const std::string& descriptionPath) {
    const std::filesystem::path path(descriptionPath);
    const auto bytes = ReadBytes(path);
    const nlohmann::json description = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    const auto fail = [&](const std::string& why) {
        return System::InvalidOperationException("The sprite atlas " + descriptionPath + " is not valid: " + why);
    };
    if (description.is_discarded() || !description.is_object()) throw fail("not a JSON object");
    const auto texture = description.find("texture");
    if (texture == description.end() || !texture->is_string()) throw fail("no texture");
    const std::string textureName = texture->get<std::string>();
    if (textureName.empty() || textureName.find('/') != std::string::npos ||
        textureName.find('\\') != std::string::npos || textureName == "." || textureName == "..") {
        throw fail("the texture must be a file beside the description");
    }
    auto pixels = std::make_shared<Texture2D>(1, 1);
    if (!ImageConversion::LoadImage(*pixels, ReadBytes(path.parent_path() / textureName))) {
        throw fail("the texture is not a PNG picture");
    }
    pixels->SetName(textureName);
    auto atlas = std::make_unique<SpriteAtlas>(path.stem().string(), pixels);
    const auto sprites = description.find("sprites");
    if (sprites == description.end() || !sprites->is_array()) throw fail("no sprites");
    for (const auto& sprite : *sprites) {
        const auto name = sprite.find("name");
        const auto rect = sprite.find("rect");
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
