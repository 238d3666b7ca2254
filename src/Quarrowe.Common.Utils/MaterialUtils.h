#pragma once
// Guarded reads and writes of material properties: a material that no longer exists, or whose
// shader lacks the property, is skipped. An empty collection (or none) does nothing.
#include <memory>
#include <span>
#include <string>

#include "Engine/Material.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Texture.h"

namespace Quarrowe::Common::Utils {

class MaterialUtils {
public:
    MaterialUtils() = delete;

    using Materials = std::span<const Engine::Ref<Engine::Material>>;

    static float GetMaterialValue(const Engine::Ref<Engine::Material>& material, const std::string& property,
                                  float defaultValue);

    static void SetMaterialValue(const Engine::Ref<Engine::Material>& material, const std::string& property,
                                 float value);
    static void SetMaterialValue(Materials materials, const std::string& property, float value);
    static void SetMaterialValue(Materials materials, const std::string& property, const Engine::Color& color);
    static void SetMaterialValue(Materials materials, const std::string& property,
                                 const std::shared_ptr<Engine::Texture>& texture);
    // The vector property becomes (x, y, z, 0).
    static void SetMaterialValue(Materials materials, const std::string& property, const Engine::Vector3& position);
};

} // namespace Quarrowe::Common::Utils
