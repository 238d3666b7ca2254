/*
 * Measures a vehicle, places it through its articulation and switches its mesh renderers between
 * their own materials and the trainyard's edge material. Awake gathers wheels, lengths and
 * materials; Update then repeats the visibility test, and _hasOriginalMaterials records which set
 * is worn so that renderers are written only when that changes. Placement has two phases,
 * calculating and applying, both handed to the articulation. Look-ups that run often are cached,
 * some of them against the engine's hierarchy version.
 */
#include "Scripts/Game/Presentation/Train/RailroadVehicle.h"

#include <cmath>

#include "Engine/Audio/AudioSource.h"
#include "Engine/HierarchyVersion.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"
#include "Scripts/Game/Presentation/Train/Articulation/RailroadArticulation.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicWheel.h"
#include "System/Exception.h"

namespace Game::Presentation::Train {

// The articulation, trainyard, audio source and saved materials are left out because they belong
// to the other vehicle. The copy starts with them empty and finds its own.
RailroadVehicle::RailroadVehicle(const RailroadVehicle& other)
    : Cloneable(other), Start(other.Start), End(other.End), DrawGizmos(other.DrawGizmos), Wheels(other.Wheels),
      _length(other._length), _lengthToStart(other._lengthToStart), _lengthToEnd(other._lengthToEnd),
      _isNormalMaterialForced(other._isNormalMaterialForced) {}

void RailroadVehicle::RemapReferences(const Engine::ReferenceMap& map) {
    map(Start);
    map(End);
    map(Wheels);
}

void RailroadVehicle::Awake() {
    RefreshWheels();
    // Lengths come before the visibility test at the end of Awake, which uses _length as its
    // margin.
    RefreshLengths();
    PresentationContext* context = Context();
    if (context == nullptr) return;
    Managers::TrainyardManager* trainyard = context->TrainyardManager();
    _trainyardManagerBehaviour = trainyard != nullptr ? trainyard->ActiveBehaviour() : nullptr;
    const Managers::TrainyardManagerBehaviour* behaviour = _trainyardManagerBehaviour.Get();
    // With both edge modes off no materials are saved, so later swaps walk an empty list and
    // change only the flag.
    if (behaviour == nullptr || !(behaviour->UseEdgeCutout || behaviour->UseEdgeTransparency)) return;
    // Set before the first visibility test: a vehicle created outside the area swaps only if it is
    // known to wear its own materials.
    _hasOriginalMaterials = true;
    _originalMaterials.clear();
    _originalMaterials.reserve(1);
    for (Engine::MeshRenderer* renderer : GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        _originalMaterials.emplace_back(Engine::Ref<Engine::Renderer>(renderer), renderer->SharedMaterial());
    }
    CheckVisibility();
}

void RailroadVehicle::Update() {
    if (Context() != nullptr) CheckVisibility();
}

void RailroadVehicle::RefreshLengths() {
    Engine::Transform& start = *Start;
    Engine::Transform& end = *End;
    _length = Engine::Vector3::Distance(start.Position(), end.Position());
    // The markers' local z values are signed, so a start at 4 and an end at -3.5 give 4 and 3.5.
    // These are local units while _length is measured in the world, so a scaled vehicle makes them
    // differ.
    _lengthToStart = std::fabs(start.LocalPosition().z);
    _lengthToEnd = std::fabs(end.LocalPosition().z);
}

void RailroadVehicle::RefreshWheels() {
    const auto wheels = GetComponentsInChildren<Kinematics::KinematicWheel>(true);
    Wheels.assign(wheels.begin(), wheels.end());
    _wheelsLookedUp = true;
    _wheelsHierarchyVersion = Engine::HierarchyVersion();
}

void RailroadVehicle::RefreshWheelsIfHierarchyChanged() {
    if (!_wheelsLookedUp || _wheelsHierarchyVersion != Engine::HierarchyVersion()) RefreshWheels();
}

Articulation::RailroadArticulation* RailroadVehicle::RailroadArticulation() {
    // A missing articulation is not remembered: each call searches again until one is found.
    if (!_railroadArticulation) _railroadArticulation = GetComponent<Articulation::RailroadArticulation>();
    return _railroadArticulation.Get();
}

void RailroadVehicle::CalculatePositionsRotations(const Model::Train::NavigationPath& path, float pathOffset,
                                                  bool vehicleReversed, const Engine::Quaternion& railroadRotation) {
    Articulation::RailroadArticulation* articulation = RailroadArticulation();
    // Placing a vehicle without an articulation is an error, whereas PlacementSettled merely
    // answers false.
    if (articulation == nullptr) throw System::NullReferenceException("The vehicle " + Name() + " has no articulation.");
    articulation->CalculatePositionsRotations(path, pathOffset, vehicleReversed, railroadRotation);
}

void RailroadVehicle::ApplyCalculatedPositionsRotations() {
    Articulation::RailroadArticulation* articulation = RailroadArticulation();
    if (articulation == nullptr) throw System::NullReferenceException("The vehicle " + Name() + " has no articulation.");
    articulation->ApplyCalculatedPositionsRotations();
}

bool RailroadVehicle::PlacementSettled() const {
    // Reads the cached reference without a look-up, so the answer is false until
    // RailroadArticulation() has found the articulation.
    const Articulation::RailroadArticulation* articulation = _railroadArticulation.Get();
    return articulation != nullptr && articulation->IsSettled();
}

Engine::AudioSource* RailroadVehicle::RideAudioSource() {
    // Asked every frame of a moving train: a new component moves the version, a destroyed one
    // drops out of the reference.
    const std::uint64_t version = Engine::HierarchyVersion();
    if (_rideAudioHierarchyVersion != version || (!_rideAudioSource.IsEmpty() && !_rideAudioSource)) {
        _rideAudioSource = Engine::Ref<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
        // Storing the version even when nothing was found keeps a vehicle without a source from
        // searching again until the hierarchy changes.
        _rideAudioHierarchyVersion = version;
    }
    return _rideAudioSource.Get();
}

void RailroadVehicle::ForceNormalMaterials(bool force) {
    _isNormalMaterialForced = force;
    // Only the way back to the own materials is immediate. After the force is lifted, the next
    // visibility test puts the edge material on if the vehicle is outside.
    if (!_hasOriginalMaterials) RestoreMaterials();
}

void RailroadVehicle::CheckVisibility() {
    // An inactive or pinned vehicle keeps whatever materials it wears at that moment.
    if (!SceneObject()->ActiveInHierarchy() || _isNormalMaterialForced) return;
    const Managers::TrainyardManagerBehaviour* behaviour = _trainyardManagerBehaviour.Get();
    if (behaviour == nullptr) return;
    const Engine::Vector4 area = behaviour->CurrentVisibleArea;
    // Asked every frame of every vehicle: where the articulation just placed it, when it stands there.
    const Articulation::RailroadArticulation* articulation = _railroadArticulation.Get();
    Engine::Vector3 p;
    if (articulation == nullptr || !articulation->StandsWherePlaced(p)) p = Transform()->Position();
    const float l = _length;
    // The area holds min x, max x, min z and max z. With a max x of 100 and a length of 10, a
    // vehicle at x 85 passes (95 < 100), while one at x 90 counts as outside because the
    // comparison is strict.
    const bool inside = area.x < p.x - l && area.y > p.x + l && area.z < p.z - l && p.z + l < area.w;
    if (inside && !_hasOriginalMaterials) {
        RestoreMaterials();
    } else if (!inside && _hasOriginalMaterials) {
        SwapToEdgeMaterial();
    }
}

void RailroadVehicle::SwapToEdgeMaterial() {
    const Managers::TrainyardManagerBehaviour* behaviour = _trainyardManagerBehaviour.Get();
    if (behaviour == nullptr) return;
    const std::shared_ptr<Engine::Material>& edge =
        behaviour->UseEdgeCutout ? behaviour->TrainEdgeCutoutMaterial : behaviour->TrainEdgeTransparentMaterial;
    for (auto& [renderer, material] : _originalMaterials) {
        // Renderers destroyed since Awake are skipped. The saved materials stay in the list, as
        // RestoreMaterials needs them later.
        if (Engine::Renderer* live = renderer.Get()) live->SetSharedMaterial(edge);
    }
    _hasOriginalMaterials = false;
}

void RailroadVehicle::RestoreMaterials() {
    for (auto& [renderer, material] : _originalMaterials) {
        if (Engine::Renderer* live = renderer.Get()) live->SetSharedMaterial(material);
    }
    _hasOriginalMaterials = true;
}

} // namespace Game::Presentation::Train
