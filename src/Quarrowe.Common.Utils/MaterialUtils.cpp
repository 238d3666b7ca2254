#include "Quarrowe.Common.Utils/MaterialUtils.h"

#include "Engine/Math/Vector4.h"

namespace Quarrowe::Common::Utils {

namespace {

// The material when it still exists and has the property, else nullptr.
Engine::Material* Writable(const Engine::Ref<Engine::Material>& material, const std::string& property) {
    Engine::Material* m = material.Get();
    return m != nullptr && m->HasProperty(property) ? m : nullptr;
}

template <class Write>
void ForEachWritable(MaterialUtils::Materials materials, const std::string& property, Write write) {
    for (const Engine::Ref<Engine::Material>& material : materials) {
        if (Engine::Material* m = Writable(material, property)) write(*m);
    }
}

} // namespace

float MaterialUtils::GetMaterialValue(const Engine::Ref<Engine::Material>& material, const std::string& property,
                                      float defaultValue) {
    const Engine::Material* m = Writable(material, property);
    return m != nullptr ? m->GetFloat(property) : defaultValue;
}

void MaterialUtils::SetMaterialValue(const Engine::Ref<Engine::Material>& material, const std::string& property,
                                     float value) {
    if (Engine::Material* m = Writable(material, property)) m->SetFloat(property, value);
}

void MaterialUtils::SetMaterialValue(Materials materials, const std::string& property, float value) {
    ForEachWritable(materials, property, [&](Engine::Material& m) { m.SetFloat(property, value); });
}

void MaterialUtils::SetMaterialValue(Materials materials, const std::string& property, const Engine::Color& color) {
    ForEachWritable(materials, property, [&](Engine::Material& m) { m.SetColor(property, color); });
}

void MaterialUtils::SetMaterialValue(Materials materials, const std::string& property,
                                     const std::shared_ptr<Engine::Texture>& texture) {
    ForEachWritable(materials, property, [&](Engine::Material& m) { m.SetTexture(property, texture); });
}

void MaterialUtils::SetMaterialValue(Materials materials, const std::string& property,
                                     const Engine::Vector3& position) {
    const Engine::Vector4 value(position.x, position.y, position.z, 0.0F);
    ForEachWritable(materials, property, [&](Engine::Material& m) { m.SetVector(property, value); });
}

} // namespace Quarrowe::Common::Utils
