/*
 * Looks up a shader's declared properties and a material's stored values, and keeps two
 * process-wide tables: property names with their ids, and global vectors by id. A material's
 * id-based accessors turn the id into a name through PropertyName and then use the name-keyed
 * maps, so the id must already have come from PropertyToID. Both tables are created on first use
 * and take no lock.
 */
#include "Engine/Material.h"

#include <deque>
#include <unordered_map>

#include "System/Exception.h"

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

namespace {

// Names by id - 1; a deque, so handed-out references stay valid as it grows.
struct PropertyIds {
    std::deque<std::string> names;
    std::unordered_map<std::string, int> ids;
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

} // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyIds& ids = Ids();
    std::string key(name);
    if (auto it = ids.ids.find(key); it != ids.ids.end()) return it->second;
    // The name is stored before the id is taken, so the new size is the id: the first name sits at
    // index 0 and gets 1.
    ids.names.push_back(key);
    const int id = static_cast<int>(ids.names.size());
    ids.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    const PropertyIds& ids = Ids();
    // Testing for ids below 1 first keeps a negative id from turning into a huge unsigned index.
    if (id < 1 || static_cast<std::size_t>(id) > ids.names.size())
        throw System::ArgumentOutOfRangeException("Not a shader property id: " + std::to_string(id));
    return ids.names[static_cast<std::size_t>(id) - 1];
}

namespace {
std::map<int, Vector4>& GlobalVectors() {
    static std::map<int, Vector4> vectors;
    return vectors;
}
} // namespace

void Shader::SetGlobalVector(int id, const Vector4& value) { GlobalVectors()[id] = value; }

Vector4 Shader::GetGlobalVector(int id) {
    const auto& vectors = GlobalVectors();
    // Uses find, not operator[], so reading an unset id adds no entry.
    const auto it = vectors.find(id);
    return it != vectors.end() ? it->second : Vector4(0.0F, 0.0F, 0.0F, 0.0F);
}

float Material::GetFloat(const std::string& name) const { return ValueOr(_floats, name, 0.0F); }

Color Material::GetColor(const std::string& name) const {
    return ValueOr(_colors, name, Color(0.0F, 0.0F, 0.0F, 0.0F));
}

Vector4 Material::GetVector(const std::string& name) const { return ValueOr(_vectors, name, Vector4()); }

const std::shared_ptr<Texture>& Material::GetTexture(const std::string& name) const {
    // The result is a reference, so the "no texture" answer needs an object that outlives the
    // call.
    static const std::shared_ptr<Texture> none;
    auto it = _textures.find(name);
    return it == _textures.end() ? none : it->second;
}

} // namespace Engine
