#include "Scripts/Game/Model/Train/AIConvoyData.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "System/Exception.h"

namespace Game::Model::Train {

namespace {

// Hashes held by live convoys, with how many hold each (a hash set from outside may repeat).
std::unordered_map<std::string, int>& LiveHashes() {
    static std::unordered_map<std::string, int> hashes;
    return hashes;
}

void Release(const std::string& hash) {
    auto& hashes = LiveHashes();
    auto it = hashes.find(hash);
    if (it != hashes.end() && --it->second == 0) hashes.erase(it);
}

} // namespace

AIConvoyData::AIConvoyData(std::vector<std::shared_ptr<RailroadVehicleAssetData>> railroadVehiclesData,
                           std::shared_ptr<std::vector<float>> cargoStates, Identifiers::MaterialId materialId,
                           float spawnPositionPercentage, std::optional<float> distanceFromBlockedPoint)
    : MaterialId(std::move(materialId)), Path(std::make_unique<NavigationPath>(distanceFromBlockedPoint)),
      StartPositionPercentage(spawnPositionPercentage), VehiclesAssetData(std::move(railroadVehiclesData)) {
    AddCargo(std::move(cargoStates));
    CreateHash();
    VehicleAssetsReversed.assign(VehiclesAssetData.size(), false);
}

AIConvoyData::~AIConvoyData() { Release(_registeredHash); }

std::size_t AIConvoyData::LiveHashCount() { return LiveHashes().size(); }

void AIConvoyData::AddCargo(std::shared_ptr<std::vector<float>> cargoStates) {
    if (cargoStates) {
        Cargo = std::move(cargoStates);
        return;
    }
    Cargo = std::make_shared<std::vector<float>>();
    for (const auto& asset : VehiclesAssetData) {
        if (asset && asset->Type == RailroadVehicleTypeEnum::CargoWagon) Cargo->push_back(0.0f);
    }
}

void AIConvoyData::CreateHash() {
    auto& hashes = LiveHashes();
    if (!_registeredHash.empty()) Release(_registeredHash);
    if (hashes.size() >= static_cast<std::size_t>(HashUpperBound)) {
        throw System::InvalidOperationException("Every convoy hash is held by a live convoy.");
    }
    std::string hash;
    do {
        hash = std::to_string(Engine::Random::Range(0, HashUpperBound));
    } while (hashes.contains(hash));
    ++hashes[hash];
    _registeredHash = hash;
    ConvoyHash = std::move(hash);
}

void AIConvoyData::SetConvoyMovementStats(float maxSpeedExternal, float accelTime, float brakeTime) {
    MaxSpeedExternal = maxSpeedExternal;
    AccelerateTime = accelTime;
    BrakeTime = brakeTime;
}

void AIConvoyData::CreateVehicles(std::vector<std::vector<IRailroadVehicle*>> railroadVehicleGroups) {
    for (auto& group : railroadVehicleGroups) {
        RailroadVehicleGroups.push_back(std::move(group));
        VehicleAssetsReversed.push_back(false);
    }
    RefreshVehicles();
    ReloadVehiclesConnections();
}

void AIConvoyData::RefreshVehicles() {
    VehiclesReversed.clear();
    for (std::size_t g = 0; g < RailroadVehicleGroups.size(); ++g) {
        const bool reversed = g < VehicleAssetsReversed.size() && VehicleAssetsReversed[g];
        for (std::size_t v = 0; v < RailroadVehicleGroups[g].size(); ++v) VehiclesReversed.push_back(reversed);
    }
    _vehicles.clear();
    for (std::size_t g = 0; g < RailroadVehicleGroups.size(); ++g) {
        auto& group = RailroadVehicleGroups[g];
        // The flag list holds one flag per view; the group reads it at the group's own index.
        if (g < VehiclesReversed.size() && VehiclesReversed[g]) std::reverse(group.begin(), group.end());
        _vehicles.insert(_vehicles.end(), group.begin(), group.end());
    }
    RefreshTrainSmokes();
}

void AIConvoyData::ReloadVehiclesConnections() {
    Wagons.clear();
    ConvoyLength = 0.0f;
    for (IRailroadVehicle* vehicle : _vehicles) {
        if (!TrainTransform && vehicle->Transform() != nullptr) TrainTransform = vehicle->Transform();
        vehicle->RefreshLengths();
        ConvoyLength += vehicle->Length();
        MaxVehicleLength = std::max(MaxVehicleLength, vehicle->Length());
        if (vehicle->IsCargoWagon()) Wagons.push_back(vehicle);
    }
    RecalculateVehiclesOffset();
}

void AIConvoyData::RecalculateVehiclesOffset() {
    VehiclesOffsetLength = 0.0f;
    const int count = std::min(_vehiclesOffset, static_cast<int>(_vehicles.size()));
    for (int i = 0; i < count; ++i) VehiclesOffsetLength += _vehicles[static_cast<std::size_t>(i)]->Length();
}

void AIConvoyData::OnVehiclesReleased() {
    RailroadVehicleGroups.clear();
    _vehicles.clear();
    Wagons.clear();
    VehiclesAssetData.clear();
    VehicleAssetsReversed.clear();
    VehiclesReversed.clear();
}

void AIConvoyData::AddCargoVehicle(const std::string& id, const std::string& assetName, int wagonLoad,
                                   float cargoState) {
    VehiclesAssetData.push_back(
        std::make_shared<RailroadVehicleAssetData>(id, RailroadVehicleTypeEnum::CargoWagon, assetName));
    Cargo->push_back(cargoState);
    VehicleAssetsReversed.push_back(false);
    VehiclesReversed.push_back(false);
    WagonsCapacity.push_back(wagonLoad);
}

void AIConvoyData::AddLocomotiveVehicle(const std::string& id, const std::string& assetName) {
    VehiclesAssetData.insert(VehiclesAssetData.begin(), std::make_shared<RailroadVehicleAssetData>(
                                                            id, RailroadVehicleTypeEnum::Locomotive, assetName));
    VehicleAssetsReversed.insert(VehicleAssetsReversed.begin(), false);
    VehiclesReversed.insert(VehiclesReversed.begin(), false);
}

std::shared_ptr<RailroadVehicleAssetData> AIConvoyData::GetCargoData() const {
    for (const auto& asset : VehiclesAssetData) {
        if (asset && asset->Type == RailroadVehicleTypeEnum::CargoWagon) return asset;
    }
    return nullptr;
}

std::shared_ptr<RailroadVehicleAssetData> AIConvoyData::GetFirstLocomotive() const {
    for (const auto& asset : VehiclesAssetData) {
        if (asset && asset->Type == RailroadVehicleTypeEnum::Locomotive) return asset;
    }
    return nullptr;
}

void AIConvoyData::ClearWagonData() {
    for (std::size_t i = VehiclesAssetData.size(); i-- > 0;) {
        if (VehiclesAssetData[i] && VehiclesAssetData[i]->Type == RailroadVehicleTypeEnum::CargoWagon) {
            VehiclesAssetData.erase(VehiclesAssetData.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < VehicleAssetsReversed.size()) {
                VehicleAssetsReversed.erase(VehicleAssetsReversed.begin() + static_cast<std::ptrdiff_t>(i));
            }
            if (i < VehiclesReversed.size())
                VehiclesReversed.erase(VehiclesReversed.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    WagonsCapacity.clear();
    Cargo->clear();
}

void AIConvoyData::ForceCargoToValue(float value) {
    for (float& fill : *Cargo) fill = value;
}

void AIConvoyData::ReverseVehicle(int index, bool isReversed) {
    if (index < 0 || index >= static_cast<int>(VehicleAssetsReversed.size())) return;
    VehicleAssetsReversed[static_cast<std::size_t>(index)] = isReversed;
    RefreshVehicles();
}

void AIConvoyData::ReverseAllVehicles() {
    for (std::size_t i = 0; i < VehicleAssetsReversed.size(); ++i) VehicleAssetsReversed[i] = !VehicleAssetsReversed[i];
    ReverseVehiclesOrder();
}

void AIConvoyData::ReverseVehiclesOrder() {
    std::reverse(RailroadVehicleGroups.begin(), RailroadVehicleGroups.end());
    std::reverse(VehiclesAssetData.begin(), VehiclesAssetData.end());
    std::reverse(VehicleAssetsReversed.begin(), VehicleAssetsReversed.end());
    RefreshVehicles();
}

void AIConvoyData::SetSmokesStatus(bool isEnabled) {
    _smokeIsEnabled = isEnabled;
    RefreshTrainSmokes();
}

void AIConvoyData::RefreshTrainSmokes() {
    for (IRailroadVehicle* vehicle : _vehicles) vehicle->SetSmokesStatus(_smokeIsEnabled);
}

void AIConvoyData::SetActive(bool active) {
    for (IRailroadVehicle* vehicle : _vehicles) {
        if (Engine::Transform* transform = vehicle->Transform()) transform->SceneObject()->SetActive(active);
    }
}

} // namespace Game::Model::Train
