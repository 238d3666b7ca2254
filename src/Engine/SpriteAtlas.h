#pragma once
// A sprite atlas: named sprites over one texture, read from a JSON description
//
//   { "texture": "MainSpriteAtlas.png",
//     "sprites": [ { "name": "missing", "rect": [0, 8, 8, 8], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0] } ] }
//
// with the texture a PNG beside the description (a name that leaves that folder is refused).
// Rectangles are in texels from the bottom left; pivot defaults to the centre, border to none.
// A data object of the resource store.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Resources.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

class SpriteAtlas final : public DataObject {
public:
    SpriteAtlas(std::string name, std::shared_ptr<Texture2D> texture)
        : DataObject(std::move(name)), _texture(std::move(texture)) {}

    // InvalidOperationException naming the file for a description or texture that cannot be read
    // or is malformed.
    static std::unique_ptr<SpriteAtlas> LoadFromFile(const std::string& descriptionPath);

    // The sprite of that name; null when the atlas has none.
    std::shared_ptr<const Sprite> GetSprite(const std::string& name) const;
    std::size_t SpriteCount() const noexcept { return _sprites.size(); }
    const std::shared_ptr<Texture2D>& Texture() const noexcept { return _texture; }
    // ArgumentException for a rectangle outside the texture.
    void Add(const std::string& name, const Rect& rect, const Vector2& pivot, const Vector4& border = {});

    std::string TypeName() const override { return "SpriteAtlas"; }

private:
    std::shared_ptr<Texture2D> _texture;
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

// One sprite as a resource (a sprite stored by path in the resource store).
class SpriteResource final : public DataObject {
public:
    explicit SpriteResource(std::shared_ptr<const Engine::Sprite> sprite) : _sprite(std::move(sprite)) {}
    const std::shared_ptr<const Engine::Sprite>& Sprite() const noexcept { return _sprite; }
    std::string TypeName() const override { return "Sprite"; }

private:
    std::shared_ptr<const Engine::Sprite> _sprite;
};

} // namespace Engine
