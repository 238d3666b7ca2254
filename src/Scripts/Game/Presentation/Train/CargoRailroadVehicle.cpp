/*
 * Relays a wagon's load to its cargo visuals and the distance travelled to its wheels. SetCargo
 * chooses the material whose visuals respond, so it belongs before SetRelativeLoad; both share a
 * cargo list gathered on first use.
 */
#include "Scripts/Game/Presentation/Train/CargoRailroadVehicle.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicWheel.h"

namespace Game::Presentation::Train {

void CargoRailroadVehicle::CollectCargos() {
    const auto cargos = GetComponentsInChildren<Cargo::Cargo>(true);
    _cargos.assign(cargos.begin(), cargos.end());
}

void CargoRailroadVehicle::SetRelativeLoad(float relativeLoad) {
    _relativeLoad = relativeLoad;
    // An empty list triggers a new search, so a wagon without cargo objects searches on each call.
    if (_cargos.empty()) CollectCargos();
    for (const auto& ref : _cargos) {
        Cargo::Cargo* cargo = ref.Get();
        if (cargo == nullptr) continue;
        if (cargo->IsVisibleForAllMaterials || cargo->Name() == _materialId) cargo->SetRelative(relativeLoad);
    }
}

void CargoRailroadVehicle::SetCargo(const std::string& materialId) {
    if (_cargos.empty()) CollectCargos();
    _materialId = materialId;
    for (const auto& ref : _cargos) {
        Cargo::Cargo* cargo = ref.Get();
        if (cargo == nullptr) continue;
        // Sets visibility only; the visuals take their fill from the next SetRelativeLoad, which
        // may hide an object again.
        cargo->SceneObject()->SetActive(cargo->IsVisibleForAllMaterials || cargo->Name() == _materialId);
    }
}

void CargoRailroadVehicle::ApplyWheelRotation(float distance) {
    if (Wheels.empty()) {
        // This call's distance turns no wheel, even if the refresh finds some.
        RefreshWheelsIfHierarchyChanged();
        return;
    }
    bool anyGone = false;
    for (const auto& wheel : Wheels) {
        if (Kinematics::KinematicWheel* live = wheel.Get()) {
            live->RotateByDistanceMoved(distance);
        } else {
            anyGone = true;
        }
    }
    // Left until after the loop, so that refreshing cannot disturb the iteration over Wheels.
    if (anyGone) RefreshWheels();
}

void CargoRailroadVehicle::RemapReferences(const Engine::ReferenceMap& map) {
    RailroadVehicle::RemapReferences(map);
    map(_cargos);
}

} // namespace Game::Presentation::Train
