#pragma once
// The world markers' manager, as far as popups use it: the marker canvas is shown or hidden as a
// whole. Its scene behaviour holds the canvas; without one the manager keeps the flag alone.
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

class MarkerManager;

class MarkerManagerBehaviour final
    : public Engine::Cloneable<MarkerManagerBehaviour, ManagerBehaviourBase<MarkerManager>> {
public:
    // The world marker canvas; set on the scene.
    Engine::Ref<Engine::SceneObject> MarkerCanvas;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(MarkerCanvas); }
};

class MarkerManager final : public ManagerBase<MarkerManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(MarkerManager, "Game.Presentation.Managers.MarkerManager");

    // The canvas's own active flag; without a canvas, the flag last set (true at start).
    bool IsActive() const {
        const Engine::SceneObject* canvas = Canvas();
        return canvas != nullptr ? canvas->ActiveSelf() : _isActive;
    }
    void SetActive(bool value) {
        _isActive = value;
        if (Engine::SceneObject* canvas = Canvas()) canvas->SetActive(value);
    }

private:
    Engine::SceneObject* Canvas() const {
        const MarkerManagerBehaviour* behaviour = ActiveBehaviour();
        return behaviour != nullptr ? behaviour->MarkerCanvas.Get() : nullptr;
    }

    bool _isActive = true;
};

} // namespace Game::Presentation::Managers
