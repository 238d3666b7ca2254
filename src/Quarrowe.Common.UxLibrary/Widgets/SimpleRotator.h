#pragma once
// Turns its target at a constant speed about the target's own axes.
#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Quarrowe::Common::UxLibrary {

class SimpleRotator : public Engine::Cloneable<SimpleRotator> {
public:
    Engine::Ref<Engine::Transform> Target;
    // Degrees per second about x, y and z.
    Engine::Vector3 Eulers;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Target); }
    std::string TypeName() const override { return "SimpleRotator"; }

protected:
    void Update() override;
};

} // namespace Quarrowe::Common::UxLibrary
