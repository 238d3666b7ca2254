#pragma once
// Two objects that tile one strip moving along MovementVector: when both have passed the replace
// point, the one ahead jumps back by two tiles (and the other way round), so the strip never ends.
// The tile size is the distance between the objects, measured at the first moving frame.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Quarrowe::Common::Utils {

class InfiniteMover : public Engine::Cloneable<InfiniteMover> {
public:
    Engine::Ref<Engine::Transform> Object1;
    Engine::Ref<Engine::Transform> Object2;
    Engine::Vector3 MovementVector;
    Engine::Vector3 ReplacePosition;

    void UpdateSpeed(float speed) noexcept { _speed = speed; }
    float Speed() const noexcept { return _speed; }
    float ObjectSize() const noexcept { return _objectSize; }

    std::string TypeName() const override { return "InfiniteMover"; }

protected:
    // Missing objects fail with a null reference each frame.
    void Update() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Object1);
        map(Object2);
    }

private:
    float _speed = 0.0F;
    float _objectSize = 0.0F;
};

} // namespace Quarrowe::Common::Utils
