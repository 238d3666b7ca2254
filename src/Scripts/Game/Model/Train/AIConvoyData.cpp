/*
 * Builds and edits a train's vehicle lists and keeps the values derived from them in step. A
 * structural edit such as AddVehicles changes the per-object lists (groups, assets, scene objects,
 * asset flags); RefreshVehicles then flattens the groups into one ordered list of views, and
 * ReloadVehiclesConnections computes wagons, lengths and the offset from that list, so it has to
 * run second. OnConvoyChangeRefresh finally passes parent, state, cargo and sounds on to the
 * result. All convoys share one registry of hashes, filled by CreateHash and released by the
 * destructor.
 */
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
    // Built on first use, before the first convoy's constructor finishes, so it also outlives
    // convoys with static lifetime. Nothing here locks it, so convoys must not be created or
    // destroyed on two threads at once.
    static std::unordered_map<std::string, int> hashes;
    return hashes;
}

// Gives up one hold on the hash. At a count of 2 the first call leaves 1 and keeps the entry, the
// second erases it and the hash can be drawn again. A hash that is not registered is ignored.
void Release(const std::string& hash) {
    auto& hashes = LiveHashes();
    auto it = hashes.find(hash);
    if (it != hashes.end() && --it->second == 0) hashes.erase(it);
}

} // namespace

// The body works on VehiclesAssetData, not on the parameter, which has been moved from by then.
// AddCargo needs that list filled to count the cargo wagons, and the flags take their number from
// it.
AIConvoyData::AIConvoyData(std::vector<std::shared_ptr<RailroadVehicleAssetData>> railroadVehiclesData,
                           std::shared_ptr<std::vector<float>> cargoStates, Identifiers::MaterialId materialId,
                           float spawnPositionPercentage, std::optional<float> distanceFromBlockedPoint)
    : MaterialId(std::move(materialId)), Path(std::make_unique<NavigationPath>(distanceFromBlockedPoint)),
      StartPositionPercentage(spawnPositionPercentage), VehiclesAssetData(std::move(railroadVehiclesData)) {
    AddCargo(std::move(cargoStates));
    CreateHash();
    VehicleAssetsReversed.assign(VehiclesAssetData.size(), false);
}

// Releases _registeredHash and not ConvoyHash: the public one may have been overwritten, and
// releasing that value could drop the hold of another convoy.
AIConvoyData::~AIConvoyData() { Release(_registeredHash); }

std::size_t AIConvoyData::LiveHashCount() { return LiveHashes().size(); }

// Leaves Cargo non-null, which the methods that dereference it unchecked rely on. A given list is
// adopted without comparing its size to the wagons. For null, a locomotive with three cargo wagons
// gets {0, 0, 0}.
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
    // The old hash goes back first, so a redraw succeeds even when this convoy held the last free
    // value.
    if (!_registeredHash.empty()) Release(_registeredHash);
    // There are HashUpperBound distinct values to draw. With all of them registered the loop below
    // would never end; with at least one free it will come upon it.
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

// Appends to what is there. A caller that builds the convoy from scratch has to clear the asset
// flags first, as CreateVehiclesInConvoy does.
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
        // One flag per group is spread over its views: groups of 2 and 1 views with the flags
        // {true, false} give {true, true, false}. A group without a flag counts as not reversed.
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
    // Views that have just joined have not been told the convoy's smoke setting yet.
    RefreshTrainSmokes();
}

// Rebuilds the wagon list and the lengths from _vehicles, so RefreshVehicles must have run after
// the last change of the groups.
void AIConvoyData::ReloadVehiclesConnections() {
    Wagons.clear();
    ConvoyLength = 0.0f;
    for (IRailroadVehicle* vehicle : _vehicles) {
        // The first view that has a transform supplies the train's own. It is then kept over later
        // reloads, which is why the removing methods set it to null before they call this.
        if (!TrainTransform && vehicle->Transform() != nullptr) TrainTransform = vehicle->Transform();
        // Has to come before Length is read, so that the sum and the maximum use current values.
        vehicle->RefreshLengths();
        ConvoyLength += vehicle->Length();
        MaxVehicleLength = std::max(MaxVehicleLength, vehicle->Length());
        if (vehicle->IsCargoWagon()) Wagons.push_back(vehicle);
    }
    RecalculateVehiclesOffset();
}

// Adds up the lengths of the first _vehiclesOffset vehicles. For lengths 10, 12 and 12 an offset
// of 2 gives 22; an offset of 5 is cut to the three there are and gives 34; zero or a negative one
// gives 0. AIVehicleLogicStatic adds the result to the distance to the next stop.
void AIConvoyData::RecalculateVehiclesOffset() {
    VehiclesOffsetLength = 0.0f;
    const int count = std::min(_vehiclesOffset, static_cast<int>(_vehicles.size()));
    for (int i = 0; i < count; ++i) VehiclesOffsetLength += _vehicles[static_cast<std::size_t>(i)]->Length();
}

// The view lists hold raw pointers that the convoy does not own. Once they are empty, later smoke,
// sound and activation loops have nothing to visit instead of reaching released views.
void AIConvoyData::OnVehiclesReleased() {
    RailroadVehicleGroups.clear();
    _vehicles.clear();
    Wagons.clear();
    VehiclesAssetData.clear();
    VehicleAssetsReversed.clear();
    VehiclesReversed.clear();
}

// Adds data only, without a view or a scene object. The fill and the capacity go to the end like
// the asset, so the new wagon is the last one in each list.
void AIConvoyData::AddCargoVehicle(const std::string& id, const std::string& assetName, int wagonLoad,
                                   float cargoState) {
    VehiclesAssetData.push_back(
        std::make_shared<RailroadVehicleAssetData>(id, RailroadVehicleTypeEnum::CargoWagon, assetName));
    Cargo->push_back(cargoState);
    VehicleAssetsReversed.push_back(false);
    VehiclesReversed.push_back(false);
    WagonsCapacity.push_back(wagonLoad);
}

// A locomotive goes to the head of the train. Its flags are inserted at the front too, since every
// asset behind it moves up by one index. Cargo and capacities stay untouched because they count
// cargo wagons alone.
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
    // Runs from the back so that an erase does not shift entries still to be visited. The
    // decrement sits in the condition because the index is unsigned: it stops after 0 instead of
    // wrapping round.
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

// Writes into the list itself, so anyone else who shares it sees the new fill as well.
void AIConvoyData::ForceCargoToValue(float value) {
    for (float& fill : *Cargo) fill = value;
}

// An index without a flag is ignored. Otherwise the flat lists are rebuilt at once, as they depend
// on the flags.
void AIConvoyData::ReverseVehicle(int index, bool isReversed) {
    if (index < 0 || index >= static_cast<int>(VehicleAssetsReversed.size())) return;
    VehicleAssetsReversed[static_cast<std::size_t>(index)] = isReversed;
    RefreshVehicles();
}

// Turns the train round: each vehicle changes direction and the last becomes the first. Vehicles
// {A, B} with the flags {false, true} become {B, A} with {false, true}: B was reversed and no
// longer is, A now is.
void AIConvoyData::ReverseAllVehicles() {
    for (std::size_t i = 0; i < VehicleAssetsReversed.size(); ++i) VehicleAssetsReversed[i] = !VehicleAssetsReversed[i];
    ReverseVehiclesOrder();
}

// Groups, assets and flags are turned together, so that one index still means the same vehicle in
// all three.
void AIConvoyData::ReverseVehiclesOrder() {
    std::reverse(RailroadVehicleGroups.begin(), RailroadVehicleGroups.end());
    std::reverse(VehiclesAssetData.begin(), VehiclesAssetData.end());
    std::reverse(VehicleAssetsReversed.begin(), VehicleAssetsReversed.end());
    RefreshVehicles();
}

void AIConvoyData::SetSmokesStatus(bool isEnabled) {
    // Remembered, so that RefreshVehicles can give the same setting to views that join later.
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

// Objects and groups are both appended, so they match index by index only if the two lists were
// equally long before.
void AIConvoyData::CreateVehicles(const std::vector<Engine::SceneObject*>& vehicles,
                                  std::vector<std::vector<IRailroadVehicle*>> railroadVehicleGroups) {
    VehiclesSceneObjects.insert(VehiclesSceneObjects.end(), vehicles.begin(), vehicles.end());
    CreateVehicles(std::move(railroadVehicleGroups));
}

// A null object, or one without views, still yields an empty list. Dropping it would shift the
// following groups away from the index of their object and asset.
std::vector<std::vector<IRailroadVehicle*>> AIConvoyData::GetRailroadVehicles(
    const std::vector<Engine::SceneObject*>& vehicleObjects) {
    std::vector<std::vector<IRailroadVehicle*>> groups;
    groups.reserve(vehicleObjects.size());
    for (Engine::SceneObject* object : vehicleObjects) {
        std::vector<IRailroadVehicle*> views;
        if (object != nullptr) {
            for (Engine::Component* component : object->GetComponentsInChildren<Engine::Component>(true)) {
                // Components that do not implement the interface give null and are passed over.
                if (auto* view = dynamic_cast<IRailroadVehicle*>(component)) views.push_back(view);
            }
        }
        groups.push_back(std::move(views));
    }
    return groups;
}

void AIConvoyData::CreateVehiclesInConvoy(const std::vector<Engine::SceneObject*>& vehicles,
                                          Engine::SceneObject* trainObject,
                                          std::optional<VehicleState> onSpawnedState) {
    auto groups = GetRailroadVehicles(vehicles);
    // The constructor has already made one flag per asset and CreateVehicles appends one per
    // group. Without this, three vehicles would end up with six flags, the old ones in front.
    VehicleAssetsReversed.clear();
    CreateVehicles(vehicles, std::move(groups));
    OnConvoyChangeRefresh(trainObject, onSpawnedState);
}

void AIConvoyData::AddVehiclesToConvoy(const std::vector<Engine::SceneObject*>& vehicles,
                                       const std::vector<std::shared_ptr<RailroadVehicleAssetData>>& assetData,
                                       Engine::SceneObject* trainObject, int insertIndex,
                                       std::optional<VehicleState> onSpawnedState) {
    AddVehicles(vehicles, assetData, GetRailroadVehicles(vehicles), insertIndex);
    OnConvoyChangeRefresh(trainObject, onSpawnedState);
}

// Objects, assets and groups should come in equal numbers: each list grows by the size of its own
// argument, and a difference would set the entries behind the insertion apart.
void AIConvoyData::AddVehicles(const std::vector<Engine::SceneObject*>& vehicles,
                               const std::vector<std::shared_ptr<RailroadVehicleAssetData>>& vehicleAssetData,
                               std::vector<std::vector<IRailroadVehicle*>> railroadVehicleGroups, int index) {
    // Every list takes the new entries at the same index, so each must reach it.
    const auto within = [index](std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) <= size; };
    // All four lists are checked before the first one is touched. With three entries each, 0 to 3
    // is accepted and 3 appends.
    if (!within(VehiclesSceneObjects.size()) || !within(RailroadVehicleGroups.size()) ||
        !within(VehiclesAssetData.size()) || !within(VehicleAssetsReversed.size())) {
        throw System::ArgumentOutOfRangeException("index");
    }
    const auto at = static_cast<std::ptrdiff_t>(index);
    VehiclesSceneObjects.insert(VehiclesSceneObjects.begin() + at, vehicles.begin(), vehicles.end());
    VehiclesAssetData.insert(VehiclesAssetData.begin() + at, vehicleAssetData.begin(), vehicleAssetData.end());
    VehicleAssetsReversed.insert(VehicleAssetsReversed.begin() + at, railroadVehicleGroups.size(), false);
    // The fills are read here because the insertion below moves the groups out, after which the
    // loop would find them empty.
    for (const auto& group : railroadVehicleGroups) {
        for (IRailroadVehicle* view : group) {
            if (view->IsCargoWagon()) Cargo->push_back(view->RelativeLoad());
        }
    }
    RailroadVehicleGroups.insert(RailroadVehicleGroups.begin() + at,
                                 std::make_move_iterator(railroadVehicleGroups.begin()),
                                 std::make_move_iterator(railroadVehicleGroups.end()));
    RefreshVehicles();
    ReloadVehiclesConnections();
}

// Expects Wagons to be rebuilt already, so it runs after CreateVehicles or AddVehicles.
void AIConvoyData::OnConvoyChangeRefresh(Engine::SceneObject* trainObject, std::optional<VehicleState> onSpawnedState) {
    if (trainObject != nullptr) SetVehiclesParent(trainObject->Transform());
    if (onSpawnedState) SetState(*onSpawnedState);
    const std::string material = MaterialId.HasValue() ? MaterialId.Id() : std::string();
    for (IRailroadVehicle* wagon : Wagons) wagon->SetCargo(material);
    // A wagon without a fill of its own keeps the one it shows.
    for (std::size_t i = 0; i < Wagons.size() && i < Cargo->size(); ++i) Wagons[i]->SetRelativeLoad((*Cargo)[i]);
    if (AudioSources != nullptr) AudioSources->SetupAudioSources(*this);
    // Comes last, so that pooled vehicles appear only once their parent, cargo and sounds are set.
    SetActive(true);
}

// Looks for the same asset instance, not for equal contents: a copy with the same id is not found.
Engine::SceneObject* AIConvoyData::RemoveVehicle(const std::shared_ptr<RailroadVehicleAssetData>& vehicleAssetData) {
    auto it = std::find(VehiclesAssetData.begin(), VehiclesAssetData.end(), vehicleAssetData);
    if (it == VehiclesAssetData.end()) return nullptr;
    return RemoveVehicleAssetAtIndex(static_cast<int>(it - VehiclesAssetData.begin()));
}

namespace {
// An index past the end is ignored, since the parallel lists may be shorter than the asset list,
// for example before the vehicle objects have been loaded.
template <class T>
void EraseAt(std::vector<T>& list, std::size_t index) {
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}
} // namespace

Engine::SceneObject* AIConvoyData::RemoveVehicleAssetAtIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= VehiclesAssetData.size()) {
        throw System::ArgumentOutOfRangeException("index");
    }
    const auto i = static_cast<std::size_t>(index);
    // Read before the entry is erased. The object is not destroyed here but handed to the caller;
    // it is null if none was loaded for this asset or it is gone already.
    Engine::SceneObject* removed = i < VehiclesSceneObjects.size() ? VehiclesSceneObjects[i].Get() : nullptr;
    EraseAt(VehiclesSceneObjects, i);
    EraseAt(VehiclesAssetData, i);
    EraseAt(RailroadVehicleGroups, i);
    EraseAt(VehicleAssetsReversed, i);
    // The transform may belong to the vehicle just removed. Null lets the reload below take it
    // from the first one left.
    TrainTransform = nullptr;
    RefreshVehicles();
    ReloadVehiclesConnections();
    return removed;
}

std::pair<std::vector<Engine::SceneObject*>, std::vector<std::shared_ptr<RailroadVehicleAssetData>>>
AIConvoyData::RemoveCargoWagons() {
    std::vector<Engine::SceneObject*> objects;
    // The index advances only past groups that stay, because an erase brings the next group to the
    // same index.
    for (std::size_t g = 0; g < RailroadVehicleGroups.size();) {
        const auto& group = RailroadVehicleGroups[g];
        // The first view decides what the whole vehicle is. A group without views cannot be told
        // to be a wagon and stays.
        if (group.empty() || !group.front()->IsCargoWagon()) {
            ++g;
            continue;
        }
        objects.push_back(g < VehiclesSceneObjects.size() ? VehiclesSceneObjects[g].Get() : nullptr);
        EraseAt(RailroadVehicleGroups, g);
        EraseAt(VehiclesSceneObjects, g);
        EraseAt(VehiclesReversed, g);
        if (!Cargo->empty()) Cargo->erase(Cargo->begin());
    }
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> assets;
    // A second pass that goes by the asset's own type, so wagons whose object has no views are
    // taken out here too.
    for (std::size_t a = 0; a < VehiclesAssetData.size();) {
        if (VehiclesAssetData[a] == nullptr || VehiclesAssetData[a]->Type != RailroadVehicleTypeEnum::CargoWagon) {
            ++a;
            continue;
        }
        assets.push_back(VehiclesAssetData[a]);
        EraseAt(VehiclesAssetData, a);
        EraseAt(VehicleAssetsReversed, a);
    }
    std::reverse(assets.begin(), assets.end());
    TrainTransform = nullptr;
    // The offset counted vehicles of the longer train. Reset before the reload, it makes
    // VehiclesOffsetLength 0.
    _vehiclesOffset = 0;
    RefreshVehicles();
    ReloadVehiclesConnections();
    return {std::move(objects), std::move(assets)};
}

void AIConvoyData::MergeWithConvoyData(AIConvoyData& other, int vehicleOffset) {
    // Taking over its own vehicles would empty the convoy.
    if (&other == this) return;
    VehiclesAssetData.insert(VehiclesAssetData.end(), other.VehiclesAssetData.begin(), other.VehiclesAssetData.end());
    const std::vector<float> fills = *other.Cargo; // the two may share one list
    Cargo->insert(Cargo->end(), fills.begin(), fills.end());
    _vehicles.insert(_vehicles.end(), other._vehicles.begin(), other._vehicles.end());
    Wagons.insert(Wagons.end(), other.Wagons.begin(), other.Wagons.end());
    WagonsCapacity.insert(WagonsCapacity.end(), other.WagonsCapacity.begin(), other.WagonsCapacity.end());
    VehiclesSceneObjects.insert(VehiclesSceneObjects.end(), other.VehiclesSceneObjects.begin(),
                                other.VehiclesSceneObjects.end());
    VehiclesReversed.insert(VehiclesReversed.end(), other.VehiclesReversed.begin(), other.VehiclesReversed.end());
    MaterialId = other.MaterialId;
    // The wagons and the total length now cover the vehicles taken over, which are in _vehicles
    // already.
    ReloadVehiclesConnections();
    other.VehiclesAssetData.clear();
    // With a shared list, clearing it would wipe the fills just merged, so the other convoy gets a
    // new empty one instead.
    if (other.Cargo == Cargo) {
        other.Cargo = std::make_shared<std::vector<float>>();
    } else {
        other.Cargo->clear();
    }
    // From here on the views are driven by this convoy alone; left in both lists they would be
    // updated twice.
    other._vehicles.clear();
    other.Wagons.clear();
    other.WagonsCapacity.clear();
    other.VehiclesSceneObjects.clear();
    _vehiclesOffset = vehicleOffset;
    // The reload above still used the old offset. With a new offset of 1 and a first vehicle 12
    // long, the length becomes 12.
    RecalculateVehiclesOffset();
}

void AIConvoyData::SetVehiclesParent(Engine::Transform* trainTransform) {
    for (const auto& object : VehiclesSceneObjects) {
        if (Engine::SceneObject* vehicle = object.Get()) vehicle->Transform()->SetParent(trainTransform, false);
    }
}

void AIConvoyData::InitSounds(Trainyard::TrainEngineTypeEnum engineType) {
    for (IRailroadVehicle* vehicle : _vehicles) vehicle->InitSounds(engineType);
}

void AIConvoyData::UpdateSounds(bool isDispatch, bool isMoving, bool isBraking, float speedRatio) {
    for (IRailroadVehicle* vehicle : _vehicles) vehicle->UpdateSounds(isDispatch, isMoving, isBraking, speedRatio);
}

} // namespace Game::Model::Train
