#pragma once
// Keeps the listed objects in the opposite state to its own: enabling it deactivates them,
// disabling it activates them.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"

namespace Quarrowe::Common::Utils {

class InvertObjectActivityBehaviour : public Engine::Cloneable<InvertObjectActivityBehaviour> {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> InvertObjects;

    std::string TypeName() const override { return "InvertObjectActivityBehaviour"; }

protected:
    // A missing entry fails with a null reference and ends the walk.
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(InvertObjects); }

private:
    void SetAll(bool active);
};

} // namespace Quarrowe::Common::Utils
