#pragma once
// Materials as recorders: a shader's list of properties and the values set on them, nothing drawn.
// A material is an engine object shared by its users through std::shared_ptr; handles to it test
// false once the last owner has let it go, which is how code meets "a material that no longer
// exists".
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Object.h"
#include "Engine/Texture.h"

namespace Engine {

enum class ShaderPropertyType : int {
    Color = 0,
    Vector = 1,
    Float = 2,
    Texture = 4,
};

struct ShaderProperty {
    std::string Name;
    ShaderPropertyType Type = ShaderPropertyType::Float;
};

// What a material needs of a shader: its name and the properties it declares.
class Shader {
public:
    Shader() = default;
    Shader(std::string name, std::vector<ShaderProperty> properties)
        : _name(std::move(name)), _properties(std::move(properties)) {}

    const std::string& Name() const noexcept { return _name; }
    const std::vector<ShaderProperty>& Properties() const noexcept { return _properties; }
    // The declared property named name, or nullptr.
    const ShaderProperty* FindProperty(const std::string& name) const noexcept;

    // One stable id per property name for the life of the process (the first name asked gets 1,
    // the next 2, ...); the same name always gives the same id. Main thread only.
    static int PropertyToID(std::string_view name);
    // The name of an id PropertyToID gave; ArgumentOutOfRangeException for any other.
    static const std::string& PropertyName(int id);
    // The global vectors every shader reads, by property id; process-wide like the ids, main
    // thread only. One never set reads as zero.
    static void SetGlobalVector(int id, const Vector4& value);
    static Vector4 GetGlobalVector(int id);

private:
    std::string _name;
    std::vector<ShaderProperty> _properties;
};

class Material final : public Object {
public:
    explicit Material(Engine::Shader shader) : _shader(std::move(shader)) {}
    // A copy of the shader and of every value; a new object with its own life.
    Material(const Material&) = default;

    const Engine::Shader& Shader() const noexcept { return _shader; }

    // Whether the shader declares a property of that name, of any type.
    bool HasProperty(const std::string& name) const noexcept { return _shader.FindProperty(name) != nullptr; }

    // Values are kept by name whether the shader declares the property or not; a value never set
    // reads as zero (no texture).
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    Engine::Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Engine::Color& value) { _colors[name] = value; }
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& value) { _vectors[name] = value; }
    // The same by property id (Shader::PropertyToID).
    float GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }
    void SetFloat(int id, float value) { SetFloat(Shader::PropertyName(id), value); }
    Engine::Color GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
    void SetColor(int id, const Engine::Color& value) { SetColor(Shader::PropertyName(id), value); }
    Vector4 GetVector(int id) const { return GetVector(Shader::PropertyName(id)); }
    void SetVector(int id, const Vector4& value) { SetVector(Shader::PropertyName(id), value); }
    const std::shared_ptr<Engine::Texture>& GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Engine::Texture> value) {
        _textures[name] = std::move(value);
    }

    std::string TypeName() const override { return "Material"; }

private:
    Engine::Shader _shader;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Engine::Color, std::less<>> _colors;
    std::map<std::string, Vector4, std::less<>> _vectors;
    std::map<std::string, std::shared_ptr<Engine::Texture>, std::less<>> _textures;
};

} // namespace Engine
