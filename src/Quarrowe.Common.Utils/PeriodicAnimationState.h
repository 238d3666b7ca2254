#pragma once
// A named group of objects and periodic animations that a state manager switches on and off
// together.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/PeriodicAnimation.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIState.h"

namespace Quarrowe::Common::Utils {

class PeriodicAnimationState final : public UxLibrary::BaseUIState {
public:
    PeriodicAnimationState() = default;
    PeriodicAnimationState(std::string name, std::vector<Engine::Ref<Engine::SceneObject>> objects,
                           std::vector<Engine::Ref<PeriodicAnimation>> animations)
        : _name(std::move(name)), _objects(std::move(objects)), _animations(std::move(animations)) {}

    const std::string& Name() const override { return _name; }
    const std::vector<Engine::Ref<PeriodicAnimation>>& Animations() const noexcept { return _animations; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Objects() const noexcept { return _objects; }

    // Activates every object, then enables every animation. A missing entry is a null reference.
    void Enter() override;
    // Deactivates every object, then disables every animation.
    void Exit() override;

    void RemapReferences(const Engine::ReferenceMap& map) {
        map(_objects);
        map(_animations);
    }

private:
    std::string _name;
    std::vector<Engine::Ref<Engine::SceneObject>> _objects;
    std::vector<Engine::Ref<PeriodicAnimation>> _animations;
};

} // namespace Quarrowe::Common::Utils
