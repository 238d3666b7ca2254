#pragma once
// A material kept in the built-in resource store (a full-screen pass's material, loaded by name).
#include <memory>
#include <string>
#include <utility>

#include "Engine/Material.h"
#include "Engine/Resources.h"

namespace Engine {

class MaterialResource final : public DataObject {
public:
    explicit MaterialResource(std::shared_ptr<Engine::Material> material) : _material(std::move(material)) {}
    const std::shared_ptr<Engine::Material>& Material() const noexcept { return _material; }
    std::string TypeName() const override { return "MaterialResource"; }

private:
    std::shared_ptr<Engine::Material> _material;
};

} // namespace Engine
