#pragma once
// Turns the direct children of its object to the main camera's heading after every frame's
// updates, upright (no pitch, no roll). The children and the camera are taken when the component
// is created: children added later are not turned; without a main camera nothing turns.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Rendering {

class BillboardChildren
    : public Engine::Cloneable<BillboardChildren, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    BillboardChildren() = default;
    BillboardChildren(const BillboardChildren&) = default;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_childTransforms);
        map(_cameraTransform);
    }
    std::string TypeName() const override { return "BillboardChildren"; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::vector<Engine::Ref<Engine::Transform>> _childTransforms;
    Engine::Ref<Engine::Transform> _cameraTransform;
};

} // namespace Game::Presentation::Rendering
