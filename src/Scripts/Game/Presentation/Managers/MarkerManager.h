#pragma once
// The world markers: one marker per target transform, drawn on the marker canvas (the scene
// behaviour's own object, a screen-space canvas) at the screen point of its target.
//
// The behaviour loads the marker templates of "UI/Markers" when it is created and registers at
// once. After all per-frame updates it places every marker (hidden while its target is inactive,
// or while a popup is open for a marker that asks so), destroys the markers whose target or marker
// is gone, and after a creation sorts them: the marker lowest on the screen is drawn on top.
// Without a behaviour the manager creates nothing and reports the markers inactive.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/CameraProjection.h"
#include "Engine/Component.h"
#include "Engine/Instantiate.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"

namespace Game::Presentation::Managers {

class MarkerManager;

class MarkerManagerBehaviour final
    : public Engine::Cloneable<MarkerManagerBehaviour, ManagerBehaviourBase<MarkerManager>> {
public:
    using Marker = UI::Markers::MarkerBase<>;
    using ParametersPtr = Marker::ParametersPtr;
    static constexpr const char* MarkerTemplateGroup = "UI/Markers";

    MarkerManagerBehaviour() = default;
    MarkerManagerBehaviour(const MarkerManagerBehaviour& other)
        : Cloneable(other), MainUIRaycaster(other.MainUIRaycaster) {}

    // The canvas's UI raycaster (set on the scene): markers take taps while it is enabled.
    Engine::Ref<Engine::Behaviour> MainUIRaycaster;

    bool HasMarkerOnTransform(const Engine::Transform* forTransform) const { return Find(forTransform) != nullptr; }

    // The target's marker re-initialised when it is a T, none when it is of another kind; else a
    // new marker from the first T template (none without one).
    template <class T>
    T* CreateMarker(Engine::Transform* forTransform, ParametersPtr markerParameters);
    template <class T>
    T* GetMarkerTemplate() const {
        for (const auto& templ : _markerTemplates) {
            if (T* typed = dynamic_cast<T*>(templ.Get())) return typed;
        }
        return nullptr;
    }
    // Logs a warning for a target without a marker.
    void DestroyMarker(Engine::Transform* forTransform);

    // The markers in map order, for tests and diagnostics.
    std::vector<Marker*> Markers() const;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(MainUIRaycaster); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Entry {
        std::int32_t TargetId = 0;
        Engine::Ref<Engine::Transform> Target;
        Engine::Ref<Marker> Instance;
        // The last placement: the world point projected and the screen point written (none yet).
        bool Placed = false;
        Engine::Vector3 World;
        Engine::Vector3 Screen;
        // The local position at which the marker was last found at Screen, and this object's
        // world revision of then (0: none).
        Engine::Vector3 Local;
        std::uint64_t ParentRevision = 0;
    };

    const Entry* Find(const Engine::Transform* forTransform) const;
    void UpdateMarker(Entry& entry, bool popupOpen);
    void SortMarkers();
    Engine::SceneObject* Instantiated(const Marker* templ);
    void Enter(Engine::Transform* forTransform, Marker* marker);

    std::vector<Engine::Ref<Marker>> _markerTemplates;
    // In order of entry.
    std::vector<Entry> _mapMarkerInstances;
    bool _shouldSortMarkers = false;
    Engine::Ref<Engine::Camera> _activeCamera;
    // The camera's projection this frame and at the last frame: markers whose target stood still
    // under an unchanged projection stay where they are.
    Engine::CameraProjectionState _projection;
    bool _projectionUnchanged = false;
    // The topmost popup's id this frame; empty with none.
    std::string _topPopupId;
    // This object's world revision this frame. A marker under this object found at its screen
    // point at this revision stays there while its local position is unchanged.
    std::uint64_t _revision = 0;
    // This object active in the hierarchy, found once a frame: a marker under it is active exactly
    // when its own flag is set too.
    bool _selfActive = false;
    std::vector<std::int32_t> _removeMarkers;
};

class MarkerManager final : public ManagerBase<MarkerManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(MarkerManager, "Game.Presentation.Managers.MarkerManager");

    template <class T>
    T* Create(Engine::Transform* forTransform, MarkerManagerBehaviour::ParametersPtr markerParameters) {
        MarkerManagerBehaviour* behaviour = ActiveBehaviour();
        return behaviour != nullptr ? behaviour->CreateMarker<T>(forTransform, std::move(markerParameters)) : nullptr;
    }
    template <class T>
    T* GetMarkerTemplate() const {
        const MarkerManagerBehaviour* behaviour = ActiveBehaviour();
        return behaviour != nullptr ? behaviour->GetMarkerTemplate<T>() : nullptr;
    }
    void Remove(Engine::Transform* forTransform) {
        if (MarkerManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->DestroyMarker(forTransform);
    }
    bool HasMarkerOnTransform(const Engine::Transform* forTransform) const {
        const MarkerManagerBehaviour* behaviour = ActiveBehaviour();
        return behaviour != nullptr && behaviour->HasMarkerOnTransform(forTransform);
    }
    bool Exists() const { return ActiveBehaviour() != nullptr; }
    // The canvas object's own flag; false without a behaviour.
    bool IsActive() const {
        const MarkerManagerBehaviour* behaviour = ActiveBehaviour();
        return behaviour != nullptr && behaviour->SceneObject()->ActiveSelf();
    }
    void SetActive(bool value) {
        if (MarkerManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->SceneObject()->SetActive(value);
    }
};

template <class T>
T* MarkerManagerBehaviour::CreateMarker(Engine::Transform* forTransform, ParametersPtr markerParameters) {
    if (forTransform == nullptr) return nullptr;
    if (const Entry* existing = Find(forTransform)) {
        T* marker = dynamic_cast<T*>(existing->Instance.Get());
        if (marker != nullptr) marker->Init(std::move(markerParameters));
        return marker;
    }
    T* templ = GetMarkerTemplate<T>();
    if (templ == nullptr) return nullptr;
    Engine::SceneObject* copy = Instantiated(templ);
    T* marker = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (marker == nullptr) return nullptr;
    Enter(forTransform, marker);
    marker->Init(std::move(markerParameters));
    _shouldSortMarkers = true;
    return marker;
}

} // namespace Game::Presentation::Managers
