/*
 * Loads eleven effect templates, then uses them to dress buildings with pooled pieces and one-off
 * effects. Start delays the loads, and a repeating check waits until they have all succeeded
 * before telling the manager. InitVisualUpgrade must open a building's entry before cranes,
 * scaffold corners, workers or area dust are spawned, because those look the entry up to record
 * their elements. The spawn methods take an element from the pool, place it and give it a callback
 * that sends it back to the pool. Despawning either returns the elements at once or lets them hide
 * first, with the entry kept a few seconds longer.
 */
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManagerBehaviour.h"

#include <algorithm>
#include <cmath>

#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Random.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "Scripts/Game/Presentation/UI/Utils/RenderUtils.h"
#include "System/Exception.h"

namespace Game::Presentation::Managers {

using namespace VisualUpgrade;
using Engine::Bounds;
using Engine::Vector3;

namespace {

// The four corners of the box at the given height, counter-clockwise seen from above.
std::vector<Vector3> BoxCorners(const Bounds& box, float y) {
    // Only x and z come from the box; the caller picks the height. The order matters because
    // SpawnAlongEdges joins each corner to the next and the last to the first.
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    return {Vector3(min.x, y, min.z), Vector3(max.x, y, min.z), Vector3(max.x, y, max.z), Vector3(min.x, y, max.z)};
}

// Heading of a direction in degrees, from 0 up to but not including 360. The vertical part is
// dropped first, so an edge between points of different heights still gives an upright piece.
float Yaw360(const Vector3& direction) {
    const Vector3 flat(direction.x, 0.0F, direction.z);
    float yaw = Engine::Quaternion::LookRotation(flat).EulerAngles().y;
    // fmod keeps the sign of its input, so 450 becomes 90 but -90 stays -90 and needs the added
    // turn to become 270.
    yaw = std::fmod(yaw, 360.0F);
    if (yaw < 0.0F) yaw += 360.0F;
    return yaw;
}

// At least 1, also when the quotient is not finite.
int FlareCells(float size, float cell) {
    // Half a cell may stay uncovered before another is added. With a cell of 20, a size of 50
    // gives (50 - 10) / 20 = 2 cells, while 51 gives 2.05 and so 3. A size of 10 gives 0, which is
    // raised to 1.
    const float quotient = (size - cell / 2.0F) / cell;
    if (!std::isfinite(quotient)) return 1;
    return std::max(1, static_cast<int>(std::ceil(quotient)));
}

} // namespace

// ---- Loading --------------------------------------------------------------------------------

void VisualUpgradeManagerBehaviour::Start() {
    ManagerBehaviourBase<VisualUpgradeManager>::Start();
    // Scheduled through the member callback so that OnDestroy can cancel it by naming the same
    // method.
    ScheduleOnce(Callback<&VisualUpgradeManagerBehaviour::DelayedStart>(),
                 static_cast<double>(_initialLoadDelaySeconds));
}

// One loader serves fields of different component types: the slot is a pointer to the member that
// receives the component found on the loaded asset. An asset without that component leaves the
// slot null although its handle counts as loaded, so the spawn methods test their templates
// themselves.
template <class T>
void VisualUpgradeManagerBehaviour::Load(const std::string& key, Engine::Ref<T> VisualUpgradeManagerBehaviour::*slot) {
    Game::Presentation::AssetManager* assets = Context()->AssetManager();
    if (assets == nullptr) throw System::NullReferenceException();
    // The load may finish after this component is gone, so the callback holds a reference it can
    // test instead of a bare this.
    const Engine::Ref<VisualUpgradeManagerBehaviour> self(this);
    _handles.push_back(assets->LoadAsset<Engine::SceneObject>(
        key, [self, slot](Quarrowe::Common::AssetProvider::IAssetHandle<Engine::SceneObject>& handle) {
            if (!self || !handle.IsLoaded()) return;
            Engine::SceneObject* asset = handle.Asset();
            (self.Get()->*slot) = Engine::Ref<T>(asset != nullptr ? asset->GetComponent<T>() : nullptr);
        }));
}

void VisualUpgradeManagerBehaviour::DelayedStart() {
    Load(_fenceTemplate, &VisualUpgradeManagerBehaviour::_fence);
    Load(_craneTemplate, &VisualUpgradeManagerBehaviour::_crane);
    Load(_cranePedestalTemplate, &VisualUpgradeManagerBehaviour::_cranePedestal);
    Load(_scaffoldCornerTemplate, &VisualUpgradeManagerBehaviour::_scaffoldCorner);
    Load(_WorkerTemplate, &VisualUpgradeManagerBehaviour::_worker);
    Load(_dustEffectTemplate, &VisualUpgradeManagerBehaviour::_dustEffect);
    Load(_flareTemplate, &VisualUpgradeManagerBehaviour::_flare);
    Load(_scaffoldingTemplate, &VisualUpgradeManagerBehaviour::_scaffolding);
    Load(_smallInstantDust, &VisualUpgradeManagerBehaviour::_small);
    Load(_mediumInstantDust, &VisualUpgradeManagerBehaviour::_medium);
    Load(_largeInstantDust, &VisualUpgradeManagerBehaviour::_large);
    // Started after the loads above have put their handles in the list. CheckLoaded would take an
    // empty list for a finished one.
    Schedule(Callback<&VisualUpgradeManagerBehaviour::CheckLoaded>(), 1.0, 1.0);
}

// Runs repeatedly until every handle reports success; one handle that is null or not loaded keeps
// it waiting for the next run.
void VisualUpgradeManagerBehaviour::CheckLoaded() {
    for (const TemplateHandle& handle : _handles) {
        if (handle == nullptr || !handle->IsLoaded()) return;
    }
    // The flag is set and the repetition cancelled before the manager is told, so its replay of
    // queued requests already finds the templates ready and happens once.
    _handlesLoaded = true;
    Unschedule(Callback<&VisualUpgradeManagerBehaviour::CheckLoaded>());
    if (auto* manager = Context()->GetManager<VisualUpgradeManager>()) manager->OnTemplatesLoaded();
}

// Can turn true before the next CheckLoaded run, since it looks at the handles directly. Once the
// flag is set the handles are no longer consulted.
bool VisualUpgradeManagerBehaviour::HandlesLoaded() const {
    if (_handlesLoaded) return true;
    // all_of is true for an empty range, so without this line the answer would be true during the
    // initial delay, before a load has begun.
    if (_handles.empty()) return false;
    return std::all_of(_handles.begin(), _handles.end(),
                       [](const TemplateHandle& handle) { return handle != nullptr && handle->IsLoaded(); });
}

void VisualUpgradeManagerBehaviour::OnDestroy() {
    for (const TemplateHandle& handle : _handles) {
        if (handle != nullptr) handle->Release();
    }
    _handles.clear();
    // Destruction can come during the initial delay or while the check is still repeating, so both
    // callbacks are cancelled.
    Unschedule(Callback<&VisualUpgradeManagerBehaviour::DelayedStart>());
    Unschedule(Callback<&VisualUpgradeManagerBehaviour::CheckLoaded>());
}

// ---- Registry -------------------------------------------------------------------------------

void VisualUpgradeManagerBehaviour::InitVisualUpgrade(Engine::Transform* building, float hideDelay) {
    if (building == nullptr) throw System::ArgumentNullException("building");
    // Replacing an entry forgets its element list but does not hide those elements. The spawn
    // methods that fill an entry first return the building's earlier elements of the same template
    // to the pool.
    _spawnedElements[building->InstanceId()] = Entry{Engine::Ref<Engine::Transform>(building), {}};
    // Zero or a negative delay sets no timer, and the elements stay until a despawn is requested.
    // Both references are tested when the timer fires, as the component or the building may be
    // gone by then.
    if (hideDelay > 0.0F) {
        const Engine::Ref<VisualUpgradeManagerBehaviour> self(this);
        const Engine::Ref<Engine::Transform> target(building);
        Tutorial::DelayedCall::To(
            [self, target] {
                if (self && target) self->DespawnVisualUpgradeElements(target.Get(), false);
            },
            hideDelay);
    }
}

// Stays true for EntryRemovalDelay seconds after a removal that is not forced, because the entry
// outlives the hiding.
bool VisualUpgradeManagerBehaviour::BuildingInVisualUpgrade(const Engine::Transform* building) const {
    return building != nullptr && _spawnedElements.contains(building->InstanceId());
}

std::vector<VisualUpgradeElement*> VisualUpgradeManagerBehaviour::SpawnedElements(
    const Engine::Transform* building) const {
    std::vector<Element*> elements;
    if (building == nullptr) return elements;
    const auto found = _spawnedElements.find(building->InstanceId());
    if (found == _spawnedElements.end()) return elements;
    for (const auto& element : found->second.Elements) elements.push_back(element.Get());
    return elements;
}

// The returned reference stays valid when other buildings are added, since unordered_map does not
// move its elements on a rehash, but not once this entry is erased.
VisualUpgradeManagerBehaviour::Entry& VisualUpgradeManagerBehaviour::RequireEntry(const Engine::Transform* building) {
    if (building == nullptr) throw System::ArgumentNullException("building");
    const auto found = _spawnedElements.find(building->InstanceId());
    if (found == _spawnedElements.end()) {
        throw System::KeyNotFoundException("The building '" + building->SceneObject()->Name() +
                                           "' is not in visual upgrade.");
    }
    return found->second;
}

// Takes the id, not the node, so a delayed removal does not need the building to exist. An id
// without an entry is ignored, as when a forced removal came first.
void VisualUpgradeManagerBehaviour::RemoveEntry(std::int32_t buildingId) { _spawnedElements.erase(buildingId); }

// Builds the hide callback given to an element in Init. It carries the template because the pool
// needs it to take the element back, and casts the element from the common base to the template's
// type.
template <class T>
VisualUpgradeHideCallback VisualUpgradeManagerBehaviour::ReturnToPool(const Engine::Ref<T>& templ) {
    const Engine::Ref<VisualUpgradeManagerBehaviour> self(this);
    return [self, templ](VisualUpgradeElement* element) {
        // Nothing to return to once the behaviour or the presentation is gone.
        if (!self || self->_pool == nullptr || ManagerBase<>::Context() == nullptr) return;
        self->_pool->Return(Engine::Ref<T>(dynamic_cast<T*>(element)), templ);
    };
}

// ---- Along edges ----------------------------------------------------------------------------

template <class T>
void VisualUpgradeManagerBehaviour::SpawnAlongEdges(const Engine::Ref<T>& templ, const Bounds& box,
                                                    const std::vector<Vector3>& outline, Engine::Transform* building,
                                                    bool hideOnShow, bool fence) {
    // Lays as many whole pieces as fit on each edge of a closed outline and spreads the leftover
    // length between them. Fence pieces are measured along z and stand at the bottom of a box,
    // scaffolding pieces along x and at its top. An outline of fewer than three points is ignored
    // in favour of the box.
    if (!templ || _pool == nullptr || building == nullptr) return;
    const Engine::Ref<Engine::Transform> parent(building);
    // Pieces left from an earlier request are returned first, so a repeated call replaces them
    // rather than doubling them.
    _pool->ReturnChildren(templ, parent);

    const Bounds pieceBox = RenderUtils::GetTransformCombinedWorldBounds(templ->Transform(), false);
    const float d = fence ? pieceBox.Size().z : pieceBox.Size().x;
    const std::vector<Vector3> points =
        outline.size() >= 3 ? outline : BoxCorners(box, fence ? box.Min().y : box.Max().y);

    std::vector<T*> pieces;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 a = points[i];
        // The modulo closes the loop: with four points, the last edge runs from point 3 back to
        // point 0.
        const Vector3 b = points[(i + 1) % points.size()];
        const float length = (b - a).Magnitude();
        const float count = length / d;
        // A template of zero width makes the quotient infinite, or NaN on an edge of zero length;
        // such an edge gets no pieces. An edge shorter than one piece is skipped below.
        if (!std::isfinite(count)) continue;
        const int n = static_cast<int>(std::floor(count));
        if (n < 1) continue;
        // An edge of 10 with pieces of 3 holds n = 3, leaving 1 to share over two gaps of 0.5, so
        // the steps are 0, 3.5 and 7 and the last piece ends at 10. A single piece has no gap,
        // which also avoids dividing by zero.
        const float gap = n == 1 ? 0.0F : (length - static_cast<float>(n) * d) / static_cast<float>(n - 1);
        const Vector3 u = length > 0.00001F ? (b - a) / length : Vector3::zero;
        const float heading = Yaw360(u);
        for (int piece = 0; piece < n; ++piece) {
            const float step = static_cast<float>(piece) * (d + gap);
            T* element = _pool->Retrieve(templ, parent);
            Engine::Transform* transform = element->Transform();
            if (fence) {
                // Fence pieces are stepped back from the end of the edge, scaffolding forward from
                // its start. Each fence piece is also lowered by its own random amount, so the top
                // line is uneven.
                const Vector3 point = b - u * step;
                transform->SetPosition(point - Vector3::up * (Engine::Random::value() * FencingHeightVariance));
            } else {
                transform->SetPosition(a + u * step);
            }
            // A pooled piece may still carry the rotation of its last use, and Rotate adds to what
            // is there. The 270 degrees for scaffolding account for its length lying along x
            // instead of z.
            transform->SetRotation(Engine::Quaternion::identity);
            transform->Rotate(Vector3::up, fence ? heading : heading + 270.0F, Engine::Space::World);
            pieces.push_back(element);
        }
    }
    for (T* piece : pieces) {
        piece->Init(ReturnToPool(templ), hideOnShow);
        piece->Show();
    }
    // A missing entry is allowed here, unlike in the marker and area methods: the pieces are then
    // shown but not recorded, and a despawn that is not forced will not reach them.
    const auto found = _spawnedElements.find(building->InstanceId());
    if (found == _spawnedElements.end()) return;
    for (T* piece : pieces) found->second.Elements.emplace_back(piece);
}

void VisualUpgradeManagerBehaviour::SpawnFencing(const Bounds& box, const std::vector<Vector3>& outline,
                                                 Engine::Transform* building, bool hideOnShow) {
    SpawnAlongEdges(_fence, box, outline, building, hideOnShow, true);
}

void VisualUpgradeManagerBehaviour::SpawnScaffolding(const Bounds& box, const std::vector<Vector3>& outline,
                                                     Engine::Transform* building, bool hideOnShow) {
    SpawnAlongEdges(_scaffolding, box, outline, building, hideOnShow, false);
}

// ---- On markers -----------------------------------------------------------------------------

template <class T>
std::vector<T*> VisualUpgradeManagerBehaviour::SpawnOnMarkers(const Engine::Ref<T>& templ,
                                                              const std::vector<Engine::Transform*>& markers,
                                                              Engine::Transform* building) {
    // Puts one element on each marker with the marker's position and rotation, before Init and
    // Show run. The caller checks the template and pool and records the returned elements in the
    // entry.
    std::vector<T*> spawned;
    const Engine::Ref<Engine::Transform> parent(building);
    for (Engine::Transform* marker : markers) {
        if (marker == nullptr) throw System::NullReferenceException();
        T* element = _pool->Retrieve(templ, parent);
        element->Transform()->SetPosition(marker->Position());
        element->Transform()->SetRotation(marker->Rotation());
        element->Init(ReturnToPool(templ));
        element->Show();
        spawned.push_back(element);
    }
    return spawned;
}

void VisualUpgradeManagerBehaviour::SpawnCranes(const std::vector<Engine::Transform*>& craneMarkers,
                                                const std::vector<Engine::Transform*>& pedestalMarkers,
                                                Engine::Transform* building) {
    // Cranes and pedestals go together: if either template is missing, neither is spawned.
    if (!_crane || !_cranePedestal || _pool == nullptr || building == nullptr) return;
    const Engine::Ref<Engine::Transform> parent(building);
    _pool->ReturnChildren(_crane, parent);
    _pool->ReturnChildren(_cranePedestal, parent);
    const auto cranes = SpawnOnMarkers(_crane, craneMarkers, building);
    const auto pedestals = SpawnOnMarkers(_cranePedestal, pedestalMarkers, building);
    Entry& entry = RequireEntry(building);
    for (auto* crane : cranes) entry.Elements.emplace_back(crane);
    for (auto* pedestal : pedestals) entry.Elements.emplace_back(pedestal);
}

void VisualUpgradeManagerBehaviour::SpawnScaffoldCorners(const std::vector<Engine::Transform*>& cornerMarkers,
                                                         Engine::Transform* building) {
    if (!_scaffoldCorner || _pool == nullptr || building == nullptr) return;
    _pool->ReturnChildren(_scaffoldCorner, Engine::Ref<Engine::Transform>(building));
    const auto corners = SpawnOnMarkers(_scaffoldCorner, cornerMarkers, building);
    Entry& entry = RequireEntry(building);
    for (auto* corner : corners) entry.Elements.emplace_back(corner);
}

// ---- Over an area ---------------------------------------------------------------------------

template <class T>
void VisualUpgradeManagerBehaviour::SpawnOverArea(const Engine::Ref<T>& templ, const Bounds& box,
                                                  const std::vector<Vector3>& outline, Engine::Transform* building) {
    // Spawns a single element that covers the whole area and receives the box or the outline in
    // Init. Show is not called here, unlike for the pieces on edges and markers.
    if (!templ || _pool == nullptr || building == nullptr) return;
    const Engine::Ref<Engine::Transform> parent(building);
    _pool->ReturnChildren(templ, parent);
    T* element = _pool->Retrieve(templ, parent);
    if (outline.size() < 3) {
        // The middle of the box's floor: a centre of (10, 5, 20) with a half height of 5 gives
        // (10, 0, 20).
        element->Transform()->SetPosition(box.Center() - Vector3(0.0F, box.Extents().y, 0.0F));
        element->Init(ReturnToPool(templ), box);
    } else {
        // The outline's points are world positions.
        element->Transform()->SetPosition(Vector3::zero);
        element->Init(ReturnToPool(templ), outline);
    }
    RequireEntry(building).Elements.emplace_back(element);
}

void VisualUpgradeManagerBehaviour::SpawnDustEffects(const Bounds& box, const std::vector<Vector3>& outline,
                                                     Engine::Transform* building) {
    SpawnOverArea(_dustEffect, box, outline, building);
}

void VisualUpgradeManagerBehaviour::SpawnWorkers(const Bounds& box, const std::vector<Vector3>& outline,
                                                 Engine::Transform* building) {
    SpawnOverArea(_worker, box, outline, building);
}

// ---- One-off effects ------------------------------------------------------------------------

void VisualUpgradeManagerBehaviour::SpawnInstantDustEffect(Engine::Transform* parent, const Vector3& position,
                                                           const Vector3& buildingSize) {
    // All three sizes must be loaded, even though one call uses only one of them.
    if (!_small || !_medium || !_large || _pool == nullptr) return;
    const float area = buildingSize.x * buildingSize.z;
    // The comparisons are strict, so a footprint equal to a threshold takes the larger class. With
    // the default thresholds, 15 by 20 is 300 and gives medium, and 30 by 30 is 900 and gives
    // large.
    const Engine::Ref<VisualUpgradeInstantDustBehaviour>& templ =
        area < UseMediumDustAreaThreshold ? _small : (area < UseLargeDustAreaThreshold ? _medium : _large);
    VisualUpgradeInstantDustBehaviour* dust = _pool->Retrieve(templ, Engine::Ref<Engine::Transform>(parent));
    dust->Transform()->SetPosition(position);
    dust->Init(ReturnToPool(templ));
}

void VisualUpgradeManagerBehaviour::SpawnTimedDustEffect(const Vector3& position, const Vector3& size,
                                                         Engine::Transform* parent, float duration, float spawnDelay) {
    if (!_dustEffect || _pool == nullptr) return;
    // The element is taken and placed at once even when a delay is given; only Init waits. It is
    // not recorded in an entry, so its way back is the hide callback.
    VisualUpgradeDustBehaviour* dust = _pool->Retrieve(_dustEffect, Engine::Ref<Engine::Transform>(parent));
    dust->Transform()->SetPosition(position);
    auto onHide = ReturnToPool(_dustEffect);
    if (spawnDelay <= 0.0F) {
        dust->Init(std::move(onHide), size, duration);
        return;
    }
    // The dust may be destroyed during the wait, so the scheduled call tests its reference before
    // using it.
    const Engine::Ref<VisualUpgradeDustBehaviour> target(dust);
    Context()->ScheduleOnce(ScheduledUpdate::FromCallable([target, onHide, size, duration] {
                                if (target) target->Init(onHide, size, duration);
                            }),
                            static_cast<double>(spawnDelay));
}

void VisualUpgradeManagerBehaviour::SpawnClaimUpgradeEffect(const Bounds& box, Engine::Transform* building) {
    // Needs no registry entry and records nothing, so the flares can be lit for a building that is
    // not in visual upgrade. Without a main camera they get an empty camera reference.
    if (!_flare || _pool == nullptr || building == nullptr) return;
    Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Ref<Engine::Transform> cameraNode(camera != nullptr ? camera->Transform() : nullptr);
    const float cell = FlareSize;
    const Vector3 size = box.Size();
    const Vector3 min = box.Min();
    const int nx = FlareCells(size.x, cell);
    const int nz = FlareCells(size.z, cell);
    // Half the difference between grid and box, which centres the grid and is negative when the
    // box is wider. For a size of 50 and two cells of 20 it is (40 - 50) / 2 = -5, so the flares
    // stand 15 and 35 from the box's minimum, evenly about its middle at 25.
    const float ox = (cell * static_cast<float>(nx) - size.x) / 2.0F;
    const float oz = (cell * static_cast<float>(nz) - size.z) / 2.0F;
    const Engine::Ref<Engine::Transform> parent(building);
    for (int i = 1; i <= nx; ++i) {
        for (int j = 1; j <= nz; ++j) {
            VisualUpgradeFlareBehaviour* flare = _pool->Retrieve(_flare, parent);
            flare->Init(cameraNode, ReturnToPool(_flare));
            flare->Transform()->SetPosition(min + Vector3(cell * static_cast<float>(i) - cell / 2.0F - ox, 0.0F,
                                                          cell * static_cast<float>(j) - cell / 2.0F - oz));
            flare->Show();
        }
    }
}

// ---- Removal --------------------------------------------------------------------------------

void VisualUpgradeManagerBehaviour::DespawnVisualUpgradeElements(Engine::Transform* building, bool force) {
    if (building == nullptr) return;
    const std::int32_t id = building->InstanceId();
    if (force) {
        // The entry goes first, so it is dropped even without a pool. Elements are then found by
        // template under the building, not through the entry, which also works for a building that
        // has none.
        RemoveEntry(id);
        if (_pool == nullptr) return;
        const Engine::Ref<Engine::Transform> parent(building);
        _pool->ReturnChildren(_fence, parent);
        _pool->ReturnChildren(_crane, parent);
        _pool->ReturnChildren(_cranePedestal, parent);
        _pool->ReturnChildren(_scaffoldCorner, parent);
        _pool->ReturnChildren(_worker, parent);
        _pool->ReturnChildren(_dustEffect, parent);
        // Scaffolding and claim flares are not among the templates returned above; they go back
        // through their own callbacks.
        return;
    }
    const auto found = _spawnedElements.find(id);
    if (found == _spawnedElements.end()) return;
    // A copy: a hide that calls back at once must not disturb the walk.
    const std::vector<Engine::Ref<Element>> elements = found->second.Elements;
    for (const auto& element : elements) {
        if (element) element->Hide();
    }
    // The entry stays while the elements play their hiding, and only the id is kept for the later
    // removal, so the building may disappear in the meantime.
    const Engine::Ref<VisualUpgradeManagerBehaviour> self(this);
    Tutorial::DelayedCall::To(
        [self, id] {
            if (self) self->RemoveEntry(id);
        },
        EntryRemovalDelay);
}

} // namespace Game::Presentation::Managers
