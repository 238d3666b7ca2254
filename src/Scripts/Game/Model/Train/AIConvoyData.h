#pragma once
// One train as the rail network sees it: its vehicles, cargo fill, identity (the convoy hash), its
// state in the train life cycle, its position and speed along its path and its movement limits.
//
// Convoy hashes are unique among live convoys: a drawn hash that a live convoy already holds is
// drawn again, so two trains never share block locks or rail-point occupancy.
#include <cfloat>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/LookRotationMemo.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Train/IRailroadVehicle.h"
#include "Scripts/Game/Model/Train/NavigationPath.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Model/Train/VehicleState.h"

namespace Engine {
class SceneObject;
}

namespace Game::Model::Train {

// Sets up the sound sources of a convoy whose vehicles changed (the trainyard's manager does).
class ITrainAudioSources {
public:
    virtual ~ITrainAudioSources() = default;
    virtual void SetupAudioSources(class AIConvoyData& convoy) = 0;
};

class AIConvoyData {
public:
    static constexpr float NoStop = FLT_MAX;
    static constexpr int HashUpperBound = 65535;

    // cargoStates: shared so that a given list becomes the convoy's own (null: 0 per cargo wagon).
    AIConvoyData(std::vector<std::shared_ptr<RailroadVehicleAssetData>> railroadVehiclesData,
                 std::shared_ptr<std::vector<float>> cargoStates, Identifiers::MaterialId materialId,
                 float spawnPositionPercentage, std::optional<float> distanceFromBlockedPoint);
    ~AIConvoyData();
    AIConvoyData(const AIConvoyData&) = delete;
    AIConvoyData& operator=(const AIConvoyData&) = delete;

    std::shared_ptr<std::vector<float>> Cargo;
    Identifiers::MaterialId MaterialId;
    VehicleState State() const { return _state; }
    void SetState(VehicleState state) { _state = state; }
    std::unique_ptr<NavigationPath> Path;
    bool LockNextStop = false;
    NavigationPoint* NextPointOn = nullptr;
    float DistanceFromPathStart = 0.0f;
    float WaitTime = 0.0f;
    float ConvoyLength = 0.0f;
    float MaxVehicleLength = 0.0f;
    Train::SqueezeAtEnd SqueezeAtEnd = Train::SqueezeAtEnd::No;
    bool InstantMaxSpeed = false;
    float CurrentSpeed = 0.0f;
    float MaxSpeed = 60.0f;
    float MaxSpeedExternal = 60.0f;
    float StartPositionPercentage = 0.0f;
    float AccelerateTime = 5.0f;
    float BrakeTime = 5.0f;
    bool IsAccelerating = false;
    std::vector<bool> VehicleAssetsReversed;
    std::vector<bool> VehiclesReversed;
    std::vector<std::shared_ptr<RailroadVehicleAssetData>> VehiclesAssetData;
    // The views of each vehicle object, one group per asset.
    std::vector<std::vector<IRailroadVehicle*>> RailroadVehicleGroups;
    const std::vector<IRailroadVehicle*>& Vehicles() const { return _vehicles; }
    // One loaded vehicle object per asset; a destroyed object reads as null.
    std::vector<Engine::Ref<Engine::SceneObject>> VehiclesSceneObjects;
    std::vector<IRailroadVehicle*> Wagons;
    std::vector<int> WagonsCapacity;
    bool HasSpawnedAtUnloadPoint = false;
    Engine::Ref<Engine::Transform> TrainTransform;
    Engine::Ref<Engine::SceneObject> HornAudioSceneObject;
    // Told after every change of the vehicles; none: nothing is set up.
    ITrainAudioSources* AudioSources = nullptr;
    std::string ConvoyHash;
    bool IsSpedUp = false;
    float VehiclesOffsetLength = 0.0f;
    float NextStopFromPathStart() const { return _nextStopFromPathStart; }
    void SetNextStopFromPathStart(float distance) { _nextStopFromPathStart = distance; }
    bool IsFakeTrain = false;
    std::string FakeTrainTrigger;
    // Where the last move placed the vehicles (kept by the move): the path and its pose revision,
    // the head's distance, the train transform's world revision after it, and each vehicle with
    // its offset and direction. A move of 0 from there, with every vehicle settled, places nothing.
    struct Placement {
        const NavigationPath* Path = nullptr;
        std::uint64_t PathRevision = 0;
        float Distance = 0.0f;
        const Engine::Transform* Train = nullptr;
        std::uint64_t TrainRevision = 0;
        std::vector<IRailroadVehicle*> Vehicles;
        std::vector<float> Offsets;
        std::vector<bool> Reversed;
    };
    Placement LastPlacement;
    // The head's place and rotation along the path, kept by the move.
    NavigationPath::Cursor HeadCursor;
    Engine::LookRotationMemo Heading;

    void AddCargo(std::shared_ptr<std::vector<float>> cargoStates);
    // A uniform whole number in [0, 65535) as decimal text, drawn again while a live convoy has it.
    void CreateHash();
    void SetConvoyMovementStats(float maxSpeedExternal, float accelTime, float brakeTime);

    // Appends the groups (one per vehicle object) with a false asset-reversed flag each, then
    // rebuilds the derived lists.
    void CreateVehicles(std::vector<std::vector<IRailroadVehicle*>> railroadVehicleGroups);
    void CreateVehicles(const std::vector<Engine::SceneObject*>& vehicles,
                        std::vector<std::vector<IRailroadVehicle*>> railroadVehicleGroups);

    // The vehicle views on each object and its children (inactive ones too: pooled vehicles
    // join a train before they are shown), one list per object.
    static std::vector<std::vector<IRailroadVehicle*>> GetRailroadVehicles(
        const std::vector<Engine::SceneObject*>& vehicleObjects);
    // First load of the convoy's vehicle objects, one per asset, in travel order.
    void CreateVehiclesInConvoy(const std::vector<Engine::SceneObject*>& vehicles, Engine::SceneObject* trainObject,
                                std::optional<VehicleState> onSpawnedState);
    // Inserts objects with their assets at the index (at most the number of vehicle objects;
    // beyond it fails with ArgumentOutOfRangeException and changes nothing).
    void AddVehiclesToConvoy(const std::vector<Engine::SceneObject*>& vehicles,
                             const std::vector<std::shared_ptr<RailroadVehicleAssetData>>& assetData,
                             Engine::SceneObject* trainObject, int insertIndex,
                             std::optional<VehicleState> onSpawnedState);
    void AddVehicles(const std::vector<Engine::SceneObject*>& vehicles,
                     const std::vector<std::shared_ptr<RailroadVehicleAssetData>>& vehicleAssetData,
                     std::vector<std::vector<IRailroadVehicle*>> railroadVehicleGroups, int index);
    // Parents the vehicle objects to the train, sets the state when given, shows each wagon's fill,
    // sets up the sounds and shows every view.
    void OnConvoyChangeRefresh(Engine::SceneObject* trainObject, std::optional<VehicleState> onSpawnedState);
    // The removed vehicle object; null when the asset is not in the convoy.
    Engine::SceneObject* RemoveVehicle(const std::shared_ptr<RailroadVehicleAssetData>& vehicleAssetData);
    Engine::SceneObject* RemoveVehicleAssetAtIndex(int index);
    // Splits the cargo wagons off: (their objects, their assets in reverse order).
    std::pair<std::vector<Engine::SceneObject*>, std::vector<std::shared_ptr<RailroadVehicleAssetData>>>
    RemoveCargoWagons();
    // Takes over another convoy's vehicles (not its groups and asset flags); the other is emptied.
    void MergeWithConvoyData(AIConvoyData& wagonsTrainConvoyData, int vehicleOffset);
    void SetVehiclesParent(Engine::Transform* trainTransform);
    void InitSounds(Trainyard::TrainEngineTypeEnum engineType);
    void UpdateSounds(bool isDispatch, bool isMoving, bool isBraking, float speedRatio);
    void RefreshVehicles();
    void ReloadVehiclesConnections();
    void RecalculateVehiclesOffset();
    void OffsetEndPointByVehicles(int offset) { _vehiclesOffset = offset; }
    void OnVehiclesReleased();

    void AddCargoVehicle(const std::string& id, const std::string& assetName, int wagonLoad, float cargoState);
    void AddLocomotiveVehicle(const std::string& id, const std::string& assetName);
    std::shared_ptr<RailroadVehicleAssetData> GetCargoData() const;
    std::shared_ptr<RailroadVehicleAssetData> GetFirstLocomotive() const;
    void ClearWagonData();
    void ForceCargoToValue(float value);
    void ReverseVehicle(int index, bool isReversed);
    void ReverseAllVehicles();
    void ReverseVehiclesOrder();
    // Activates or deactivates the object of every vehicle view.
    void SetActive(bool active);
    IRailroadVehicle* LeadingVehicle() const { return _vehicles.empty() ? nullptr : _vehicles.front(); }
    void SetSmokesStatus(bool isEnabled);
    void ToggleSmokes() { SetSmokesStatus(!_smokeIsEnabled); }
    void RefreshTrainSmokes();
    bool SmokeIsEnabled() const { return _smokeIsEnabled; }

    float GetNextDistanceToPoint(const NavigationPoint* point, float currentDistance) const {
        return Path ? Path->GetNextDistanceToPoint(point, currentDistance) : 0.0f;
    }

    // Test support: the hashes of the convoys alive now.
    static std::size_t LiveHashCount();

private:
    VehicleState _state = VehicleState::WaitingForSpawn;
    // The hash this convoy holds in the registry of live hashes (ConvoyHash may be set from outside).
    std::string _registeredHash;
    std::vector<IRailroadVehicle*> _vehicles;
    int _vehiclesOffset = 0;
    float _nextStopFromPathStart = NoStop;
    bool _smokeIsEnabled = false;
};

} // namespace Game::Model::Train
