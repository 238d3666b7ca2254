/*
 * Turns the trainyard description into scene objects, each set up while inactive so that its
 * components wake with their fields filled. AddTrainyardStation loads the description, draws its
 * rails and moves it into the station, which builds its rail points on waking. Crate platforms and
 * cranes are then made from copies taken before that move. The depots' objects wake last, because
 * TrainyardDepotRails looks up the awake station's rail points and passes them to both depot
 * managers. If loading fails, the station and the depots are still made, but without platforms or
 * cranes.
 */
#include "Content/Scenes/TrainyardStationObject.h"

#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Content/Templates/Crates.h"
#include "Content/Templates/WorldShapes.h"
#include "Engine/Animator.h"
#include "Engine/Application.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/CargoCrane/CargoCraneBehaviours.h"
#include "Scripts/Game/Presentation/Trainyard/Crates/CrateBehaviours.h"
#include "Scripts/Game/Presentation/Trainyard/LocomotiveDepotTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManager.h"

namespace Content::Scenes {

namespace {

// Platform i lies beside the crane rails, halfway between rail i and rail i + 1; its slots run
// along the rails up to the unload points.
constexpr float PlatformStartX = 90.0F;
// With the start at 90, platforms span x = 90 to 130; the slot markers and the box are both
// derived from these two constants, so they move together.
constexpr float PlatformLength = 40.0F;
constexpr float RailSpacing = 8.0F;

// Lays one platform, with its box, its slot markers and its crate templates. The index sets its
// place across the rails and is also stored in the behaviour.
void AddCratePlatform(Engine::Transform& trainyard, int index) {
    Engine::SceneObject* object =
        Engine::SceneObject::Create("CrateRailPlatform" + std::to_string(index), Engine::Ref<Engine::Transform>(&trainyard));
    object->SetActive(false);
    // Half a spacing back from index * 8: index 1 gives z = 4, index 2 gives z = 12.
    const float z = static_cast<float>(index) * RailSpacing - RailSpacing * 0.5F;
    // Makes an empty marker child on the platform's centre line at the given x. The platform
    // object itself is never moved, so the markers and the box carry the whole offset.
    auto point = [&](const char* name, float x) {
        Engine::SceneObject* marker = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(object->Transform()));
        marker->Transform()->SetPosition(Engine::Vector3(x, 0.0F, z));
        return Engine::Ref<Engine::Transform>(marker->Transform());
    };
    Templates::WorldBoxChild(*object, "Model", Templates::WorldKind::Platform,
                             Engine::Vector3(PlatformLength, 0.6F, 3.0F),
                             Engine::Vector3(PlatformStartX + PlatformLength * 0.5F, 0.0F, z));
    auto* platform = object->AddComponent<Game::Presentation::Trainyard::CrateRailPlatformBehaviour>();
    platform->_index = index;
    platform->_startPoint = point("StartPoint", PlatformStartX);
    platform->_endPoint = point("EndPoint", PlatformStartX + PlatformLength);
    platform->_crateTemplate =
        Engine::Ref<Game::Presentation::Trainyard::CrateBehaviour>(Engine::Templates::Get<Game::Presentation::Trainyard::CrateBehaviour>(Templates::CrateKey));
    platform->_cratePremiumTemplate = Engine::Ref<Game::Presentation::Trainyard::CratePremiumBehaviour>(
        Engine::Templates::Get<Game::Presentation::Trainyard::CratePremiumBehaviour>(Templates::CratePremiumKey));
    // Wakes the behaviour only now that its index, end points and templates are set.
    object->SetActive(true);
}

// A crane stands over each unload rail; its carriage covers the stretch where the wagons of a train
// at the unload point stand and the crate platforms beyond it.
constexpr float CraneAreaBehindUnload = 50.0F;
// Together with the stretch behind the unload point this makes an area 90 units long, placed
// unevenly about that point.
constexpr float CraneAreaPastUnload = 40.0F;
constexpr float CraneArmOffset = 10.0F;
// Both the height of the crane object and the length of its leg, so the leg keeps reaching the
// ground when this changes.
constexpr float CraneHeight = 12.0F;

// Builds a crane and its mover for one unload point. They are siblings under the trainyard that
// start at the same position, and the mover holds a reference to the crane, so the crane is made
// and woken first.
void AddCargoCrane(Engine::Transform& trainyard, const Game::Model::Trainyard::RailPointDescription& unload) {
    namespace Trainyard = Game::Presentation::Trainyard;
    // For an unload point at x = 100 the area runs from 50 to 140, its centre is 95 and the mover
    // stands at 85, from where the arm's 10 units reach that centre.
    const float from = unload.Position.x - CraneAreaBehindUnload;
    const float to = unload.Position.x + CraneAreaPastUnload;
    // The area is centred on the mover and the arm reaches CraneArmOffset past the carriage.
    const float moverX = (from + to) * 0.5F - CraneArmOffset;
    const Engine::Vector3 at(moverX, CraneHeight, unload.Position.z);

    Engine::SceneObject* craneObject =
        Engine::SceneObject::Create("CargoCrane" + unload.RailId, Engine::Ref<Engine::Transform>(&trainyard));
    craneObject->SetActive(false);
    craneObject->Transform()->SetPosition(at);
    Engine::SceneObject* tower = Engine::SceneObject::Create("CraneTower", Engine::Ref<Engine::Transform>(craneObject->Transform()));
    tower->Transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0F, Trainyard::CargoCraneUnloadBehaviour::RestAngle, 0.0F));
    // The beam over the rail, on a leg down to the ground beside it.
    Templates::WorldBoxChild(*craneObject, "Beam", Templates::WorldKind::CargoCrane,
                             Engine::Vector3(3.0F, 1.5F, 10.0F));
    // The crane object hangs at CraneHeight, so an offset of -CraneHeight puts the leg's foot at
    // height 0; the 4 units in z keep it off the rail.
    Templates::WorldBoxChild(*craneObject, "Leg", Templates::WorldKind::CargoCrane,
                             Engine::Vector3(1.5F, CraneHeight, 1.5F), Engine::Vector3(0.0F, -CraneHeight, 4.0F));
    // The load and unload states take their names from the crane behaviour's trigger constants and
    // their length from the mover's constant, so a change to either carries over to the animation.
    auto* animator = craneObject->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 1.0F, true);
    animator->AddState(Trainyard::CargoCraneUnloadBehaviour::LoadTrigger, Trainyard::CargoCraneMoverBehaviour::ANIM_DURATION);
    animator->AddState(Trainyard::CargoCraneUnloadBehaviour::UnLoadTrigger, Trainyard::CargoCraneMoverBehaviour::ANIM_DURATION);
    auto* crane = craneObject->AddComponent<Trainyard::CargoCraneUnloadBehaviour>();
    crane->CraneArmOffset = CraneArmOffset;
    crane->AnimDirection = Trainyard::CargoCraneAnimDirection::Right;
    crane->Animator = Engine::Ref<Engine::Animator>(animator);
    crane->CraneTower = Engine::Ref<Engine::Transform>(tower->Transform());
    craneObject->SetActive(true);

    Engine::SceneObject* moverObject =
        Engine::SceneObject::Create("CargoCraneMover" + unload.RailId, Engine::Ref<Engine::Transform>(&trainyard));
    moverObject->SetActive(false);
    moverObject->Transform()->SetPosition(at);
    auto* mover = moverObject->AddComponent<Trainyard::CargoCraneMoverBehaviour>();
    mover->RailId = unload.RailId;
    // The whole length of the area, 90, not the reach to either side.
    mover->AreaSize = to - from;
    mover->CargoCraneUnload = Engine::Ref<Trainyard::CargoCraneUnloadBehaviour>(crane);
    moverObject->SetActive(true);
}

using RailPointRef = Engine::Ref<Game::Model::Trainyard::RailPoint>;

// The depots' rail points are the station's, which it makes from its description when it wakes:
// this hands them to the depots' trains, as the scene's references would, before those start.
class TrainyardDepotRails final : public Engine::Cloneable<TrainyardDepotRails, Engine::Component> {
public:
    Engine::Ref<Game::Presentation::TrainAI::TrainyardStation> Station;
    Engine::Ref<Game::Presentation::Trainyard::LocomotiveDepotTrainManager> LocomotiveDepot;
    Engine::Ref<Game::Presentation::Trainyard::WagonDepotTrainManager> WagonDepot;

    std::string TypeName() const override { return "TrainyardDepotRails"; }
    // A reference field added to this class belongs here too, next to its siblings.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Station);
        map(LocomotiveDepot);
        map(WagonDepot);
    }

protected:
    // Runs when the depots' object is activated, which has to come after the station's own
    // activation, since the layout is read here once and not again.
    void Awake() override {
        const auto* station = Station.Get();
        const auto* description = station != nullptr ? station->Description() : nullptr;
        // A missing station also leaves the description null, so the test returns before Layout()
        // is called on a null station. The depots then keep their rail point fields as they were.
        if (description == nullptr || station->Layout() == nullptr) return;
        // An empty id means no rail point and gives a null reference without a lookup.
        const auto point = [&](const std::string& id) {
            return RailPointRef(id.empty() ? nullptr : station->Layout()->GetRailPoint(id));
        };
        // Keeps the order of the ids but drops those without a rail point, so the result can be
        // shorter than the list and its indices need not match: if the second of three ids is
        // unknown, the third lands at index 1.
        const auto points = [&](const std::vector<std::string>& ids) {
            std::vector<RailPointRef> found;
            for (const std::string& id : ids) {
                if (RailPointRef rail = point(id)) found.push_back(rail);
            }
            return found;
        };
        if (auto* depot = LocomotiveDepot.Get()) {
            // The station supplies this point directly; the other points are looked up by the ids
            // in the description.
            depot->LocomotiveDespawnRailPoint = RailPointRef(station->LocomotiveDespawnPoint());
            depot->LocomotiveDepotEndRailPoints = points(description->LocomotiveDepotEndRailPoints);
        }
        if (auto* depot = WagonDepot.Get()) {
            depot->WagonLocomotiveSpawnPoint = point(description->WagonLocomotiveSpawnPoint);
            depot->WagonLocomotiveCheckpoint = point(description->WagonLocomotiveCheckpoint);
            depot->WagonDepotRailPoints = points(description->WagonDepotRailPoints);
            depot->WagonLocomotiveDespawnPoints = points(description->WagonLocomotiveDespawnPoints);
        }
    }
};

} // namespace

void AddTrainyardStation(Engine::Transform& trainyard) {
    const Engine::Ref<Engine::Transform> world(&trainyard);
    Engine::SceneObject* object = Engine::SceneObject::Create("TrainyardStation", world);
    // Inactive while it is set up, so that it builds its rails from the description when it wakes.
    object->SetActive(false);
    auto* station = object->AddComponent<Game::Presentation::TrainAI::TrainyardStation>();
    const std::filesystem::path path = std::filesystem::path(Engine::Application::DataPath()) / TrainyardDescriptionPath;
    // Filled inside the try block but used after it, once the station is awake. They hold copies
    // because the description itself is moved into the station.
    std::vector<Game::Model::Trainyard::CratePlatformDescription> platforms;
    std::vector<Game::Model::Trainyard::RailPointDescription> unloadPoints;
    // The rails the description lays, drawn beneath the station's trains.
    Engine::SceneObject* rails =
        Engine::SceneObject::Create("TrainyardRails", Engine::Ref<Engine::Transform>(object->Transform()));
    // A failed load ends in the log and leaves both lists empty, so the loops further down make
    // nothing and the scene still opens.
    try {
        auto description = Game::Model::Trainyard::TrainyardDescription::Load(path);
        for (const auto& railroad : description.RailroadScenePaths)
            Templates::AddRailBoxes(*rails, railroad.RailroadPath);
        platforms = description.CratePlatforms;
        // Cranes follow the order of UnloadPoints. An id that matches no rail point gets none, and
        // neither does a point without a rail id, which the crane's name and its mover both need.
        for (const std::string& id : description.UnloadPoints) {
            for (const auto& point : description.RailPoints) {
                // Cranes unload cargo; the passenger platforms have none.
                if (point.Id == id && !point.RailId.empty() &&
                    point.RailPointCategory == Game::Model::Trainyard::RailPointCategoryEnum::Cargo)
                    unloadPoints.push_back(point);
            }
        }
        // Has to be the last use of the description, and has to come before the station is
        // activated.
        station->SetDescription(std::move(description));
    } catch (const std::exception& e) {
        Log::Error("Cannot read the trainyard description " + path.string() + ": " + e.what(),
                   Game::Presentation::TrainAI::TrainyardStation::LogTag);
    }
    // Outside the try block, so the station wakes whether or not a description was read.
    object->SetActive(true);
    for (const auto& platform : platforms) AddCratePlatform(trainyard, platform.Index);
    for (const auto& unload : unloadPoints) AddCargoCrane(trainyard, unload);

    // The depots' trains, handed their rail points once the station has built them.
    Engine::SceneObject* depots = Engine::SceneObject::Create("TrainyardDepots", world);
    // Also keeps the managers created below it from waking while the references are still being
    // filled in.
    depots->SetActive(false);
    auto* depotRails = depots->AddComponent<TrainyardDepotRails>();
    depotRails->Station = Engine::Ref<Game::Presentation::TrainAI::TrainyardStation>(station);
    const Engine::Ref<Engine::Transform> parent(depots->Transform());
    auto* depot = Engine::SceneObject::Create("LocomotiveDepotTrainManager", parent)
                      ->AddComponent<Game::Presentation::Trainyard::LocomotiveDepotTrainManager>();
    depotRails->LocomotiveDepot = Engine::Ref<Game::Presentation::Trainyard::LocomotiveDepotTrainManager>(depot);
    // The station is already awake here, so its waking cannot count on either depot manager being
    // set.
    station->SetLocomotiveDepotTrainManager(depot);
    auto* wagonDepot = Engine::SceneObject::Create("WagonDepotTrainManager", parent)
                           ->AddComponent<Game::Presentation::Trainyard::WagonDepotTrainManager>();
    depotRails->WagonDepot = Engine::Ref<Game::Presentation::Trainyard::WagonDepotTrainManager>(wagonDepot);
    station->SetWagonDepotTrainManager(wagonDepot);
    // Wakes TrainyardDepotRails with its station and both managers in place; activating it any
    // earlier would leave the depots without their rail points.
    depots->SetActive(true);
}

} // namespace Content::Scenes
