/*
 * Keeps a list that pairs a target transform with its marker object and moves the markers to their
 * targets' screen points. Awake loads the templates and registers; CreateMarker in the header goes
 * through Find, Instantiated and Enter and leaves a flag that asks for sorting. LateUpdate first
 * gathers the state shared by the whole frame (camera, projection, top popup, own revision and
 * activity), then runs UpdateMarker over the entries, then removes dead ones, and sorts last.
 * UpdateMarker relies on those fields being fresh and skips the projection when its inputs and the
 * marker's place are unchanged.
 */
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Logger.h"
#include "Engine/Math/SameBits.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "System/String.h"

namespace Game::Presentation::Managers {

void MarkerManagerBehaviour::Awake() {
    _markerTemplates.clear();
    // The order of the group matters: GetMarkerTemplate returns the first template of the wanted
    // type.
    for (Marker* templ : AssetManager::LoadTemplateGroup<Marker>(MarkerTemplateGroup))
        _markerTemplates.emplace_back(templ);
    // Earlier than the usual registration at Start: callers may create markers in their own Start.
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    context->Register<MarkerManager>(this);
}

// The returned pointer leads into the entry vector, so the next Enter or erase can invalidate it.
// Matching uses the stored instance id and does not need the entry's target to be alive.
const MarkerManagerBehaviour::Entry* MarkerManagerBehaviour::Find(const Engine::Transform* forTransform) const {
    if (forTransform == nullptr) return nullptr;
    const std::int32_t id = forTransform->InstanceId();
    auto found = std::find_if(_mapMarkerInstances.begin(), _mapMarkerInstances.end(),
                              [id](const Entry& entry) { return entry.TargetId == id; });
    return found != _mapMarkerInstances.end() ? &*found : nullptr;
}

// After a null return CreateMarker gives up before Enter, so a failed copy leaves no entry behind.
Engine::SceneObject* MarkerManagerBehaviour::Instantiated(const Marker* templ) {
    Engine::SceneObject* copy = Engine::Instantiate(templ->SceneObject());
    if (copy == nullptr) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Error,
                                           "Marker " + templ->SceneObject()->Name() + " could not be instantiated");
        return nullptr;
    }
    copy->SetName(templ->SceneObject()->Name());
    copy->Transform()->SetParent(Engine::Ref<Engine::Transform>(Transform()), false);
    copy->Transform()->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    return copy;
}

// Does not look for an existing entry: the caller must have got none from Find, or the target
// would have two entries and lookups would reach only the first.
void MarkerManagerBehaviour::Enter(Engine::Transform* forTransform, Marker* marker) {
    _mapMarkerInstances.push_back(
        {forTransform->InstanceId(), Engine::Ref<Engine::Transform>(forTransform), Engine::Ref<Marker>(marker)});
}

void MarkerManagerBehaviour::DestroyMarker(Engine::Transform* forTransform) {
    if (forTransform == nullptr) return;
    const std::int32_t id = forTransform->InstanceId();
    auto found = std::find_if(_mapMarkerInstances.begin(), _mapMarkerInstances.end(),
                              [id](const Entry& entry) { return entry.TargetId == id; });
    if (found == _mapMarkerInstances.end()) {
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Warning,
            System::String::Format("Marker for transform {0} not found", forTransform->ToString()));
        return;
    }
    // If the marker is already gone there is nothing to destroy, but its entry still has to go.
    if (Marker* marker = found->Instance.Get()) Engine::Object::Destroy(marker->SceneObject());
    _mapMarkerInstances.erase(found);
}

std::vector<MarkerManagerBehaviour::Marker*> MarkerManagerBehaviour::Markers() const {
    std::vector<Marker*> markers;
    // Can yield null: an entry whose marker was destroyed elsewhere stays until LateUpdate removes
    // it.
    for (const Entry& entry : _mapMarkerInstances) markers.push_back(entry.Instance.Get());
    return markers;
}

void MarkerManagerBehaviour::LateUpdate() {
    PresentationContext* context = Context();
    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    if (Engine::Behaviour* raycaster = MainUIRaycaster.Get()) {
        const bool filtered = services != nullptr && services->InputManager != nullptr &&
                              services->InputManager->IsInteractionFilterActive();
        // Enabled equal to filtered means the raycaster is in the wrong state, on while filtered
        // or off while not, so it is written only then.
        if (raycaster->Enabled() == filtered) raycaster->SetEnabled(!filtered);
    }
    if (Engine::Camera* main = Engine::Camera::Main()) {
        // Without a main camera the last one stays in use while it lives. A switch to another
        // camera voids the comparison with the stored projection.
        if (main != _activeCamera.Get()) {
            _activeCamera = Engine::Ref<Engine::Camera>(main);
            _projectionUnchanged = false;
        }
    }
    if (const Engine::Camera* camera = _activeCamera.Get()) {
        const Engine::CameraProjectionState projection = Engine::ProjectionStateOf(*camera);
        _projectionUnchanged = _projectionUnchanged && projection == _projection;
        if (!_projectionUnchanged) _projection = projection;
    }
    const auto* topPopup = services != nullptr && services->NewPopups != nullptr ? services->NewPopups->Peek() : nullptr;
    const bool popupOpen = topPopup != nullptr;
    _topPopupId = popupOpen ? std::string(topPopup->PopupId()) : std::string();

    _revision = Transform()->WorldRevision();
    _selfActive = SceneObject()->ActiveInHierarchy();
    for (Entry& entry : _mapMarkerInstances) UpdateMarker(entry, popupOpen);
    // Arms the comparison for the next frame, now that this frame's projection is the stored one;
    // without a camera there is nothing to compare with.
    _projectionUnchanged = _activeCamera.Get() != nullptr;

    // UpdateMarker only notes the ids, because erasing inside the loop above would invalidate its
    // iterators.
    for (const std::int32_t id : _removeMarkers) {
        auto found = std::find_if(_mapMarkerInstances.begin(), _mapMarkerInstances.end(),
                                  [id](const Entry& entry) { return entry.TargetId == id; });
        if (found == _mapMarkerInstances.end()) continue;
        if (Marker* marker = found->Instance.Get()) Engine::Object::Destroy(marker->SceneObject());
        _mapMarkerInstances.erase(found);
    }
    _removeMarkers.clear();

    // Runs after placement because the order is taken from the markers' current positions.
    if (_shouldSortMarkers) {
        _shouldSortMarkers = false;
        SortMarkers();
    }
}

void MarkerManagerBehaviour::UpdateMarker(Entry& entry, bool popupOpen) {
    Engine::Transform* target = entry.Target.Get();
    Marker* marker = entry.Instance.Get();
    if (target == nullptr || marker == nullptr) {
        _removeMarkers.push_back(entry.TargetId);
        return;
    }
    Engine::SceneObject* markerObject = marker->SceneObject();
    Engine::Transform* placed = markerObject->Transform();
    // Under this object its activity is its own flag and this object's, found once a frame.
    const bool direct = placed->Parent() == SceneObject()->Transform();
    // Evaluated anew at each call, since the SetActive calls below can change the answer.
    const auto markerActive = [&] {
        return direct ? _selfActive && markerObject->ActiveSelf() : markerObject->ActiveInHierarchy();
    };
    // A marker whose StaysUnderPopup equals the top popup's id follows its target as usual; an
    // empty StaysUnderPopup exempts it from nothing.
    if (popupOpen && marker->HideOnOpenPopup && (marker->StaysUnderPopup.empty() || marker->StaysUnderPopup != _topPopupId)) {
        markerObject->SetActive(false);
    } else {
        const bool targetActive = target->SceneObject()->ActiveInHierarchy();
        if (targetActive != markerActive()) markerObject->SetActive(targetActive);
    }
    Engine::Camera* camera = _activeCamera.Get();
    if (!markerActive() || camera == nullptr) return;
    const Engine::Vector3 world = target->Position() + marker->GetPositionOffset();
    // Exact comparisons: the same inputs give the same screen point.
    const auto same = [](const Engine::Vector3& a, const Engine::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    // Placed keeps a World that still holds its starting value from passing for a real earlier
    // placement.
    if (_projectionUnchanged && entry.Placed && same(world, entry.World)) {
        // Where it was last found: the same local position under an unchanged parent is the same
        // screen point.
        if (direct && entry.ParentRevision == _revision && Engine::SameBits(placed->LocalPosition(), entry.Local)) return;
        // The parent's revision may have moved, say from 7 to 8, with the marker still at its
        // screen point. Recording the new revision and local position lets the next frame stop at
        // the shorter check above.
        if (same(placed->Position(), entry.Screen)) {
            entry.Local = placed->LocalPosition();
            entry.ParentRevision = direct ? _revision : 0;
            return;
        }
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // Depth is dropped: a screen point of (320, 200, 15) is written as (320, 200, 0).
    placed->SetPosition(Engine::Vector3(screen.x, screen.y, 0.0f));
    entry.Placed = true;
    entry.World = world;
    // Read back instead of reusing the value written, because the exact comparison above needs
    // what the transform reports; a difference in rounding would force a new placement every
    // frame.
    entry.Screen = placed->Position();
    entry.Local = placed->LocalPosition();
    entry.ParentRevision = direct ? _revision : 0;
}

void MarkerManagerBehaviour::SortMarkers() {
    std::vector<Marker*> markers;
    for (const Entry& entry : _mapMarkerInstances) {
        if (Marker* marker = entry.Instance.Get()) markers.push_back(marker);
    }
    std::stable_sort(markers.begin(), markers.end(), [](const Marker* a, const Marker* b) {
        return a->Transform()->Position().y < b->Transform()->Position().y;
    });
    // Each call puts a marker before all its siblings, so the list ends up reversed: heights 10,
    // 50, 90 give the sibling order 90, 50, 10. At equal heights the marker entered first becomes
    // the later sibling.
    for (Marker* marker : markers) marker->Transform()->SetAsFirstSibling();
}

} // namespace Game::Presentation::Managers
