#include "Engine/Material.h"

namespace Engine {

namespace {

template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const std::string& name, typename Map::mapped_type fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

} // namespace

const ShaderProperty* Shader::FindProperty(const std::string& name) const noexcept {
    for (const ShaderProperty& property : _properties) {
        if (property.Name == name) return &property;
    }
    return nullptr;
}

float Material::GetFloat(const std::string& name) const { return ValueOr(_floats, name, 0.0F); }

Color Material::GetColor(const std::string& name) const {
    return ValueOr(_colors, name, Color(0.0F, 0.0F, 0.0F, 0.0F));
}

Vector4 Material::GetVector(const std::string& name) const { return ValueOr(_vectors, name, Vector4()); }

const std::shared_ptr<Texture>& Material::GetTexture(const std::string& name) const {
    static const std::shared_ptr<Texture> none;
    auto it = _textures.find(name);
    return it == _textures.end() ? none : it->second;
}

} // namespace Engine
