/*
 * Sets up a small trainyard world in which a test can create trains, drive them frame by frame and
 * read back their state. SetUp registers the templates, brings up the asset manager and gives the
 * builder its train template. A test then loads the models, calls WireServices and BuildLayout,
 * and only after that NewTrain or SpawnCargoTrain. The managers and the trains share one services
 * struct, whose clock reads the fixture's current time. TearDown takes the parts down in the order
 * that their references to one another demand.
 */
#pragma once
// The trainyard's train operations over the real rolling-stock models and definitions: the
// trainyard manager, the train builder and the vehicle pool over the real asset manager, whose
// catalog loads vehicle templates registered under their asset names (a vehicle view of length 10
// each) on the next frame. Trains run on the hand-made trainyard description, built outside a
// scene.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/RollingStock/RollingStockFixture.h"
#include "Scripts/Game/Model/Train/IRailroadVehicle.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Train/ConvoyPool.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace TrainyardTests {

namespace Ids = Game::Model::Identifiers;
using Game::Model::Train::AIConvoyData;
using Game::Model::Train::VehicleState;
using Game::Model::Trainyard::RailPoint;
using Game::Model::Trainyard::RailPointTypeEnum;
using Game::Presentation::Trainyard::TrainyardTrain;

// A vehicle view as a component of its vehicle object.
class VehicleView : public Engine::Cloneable<VehicleView>, public Game::Model::Train::IRailroadVehicle {
public:
    // Both half lengths derive from this value: a view of 10 reaches 5 to each end, and changing
    // it moves both.
    float length = 10.0f;
    bool cargo = false;
    // Gets one entry for each InitSounds call, so a test can tell which engine type was given and
    // whether it was given once.
    std::vector<Game::Model::Trainyard::TrainEngineTypeEnum> sounds;

    float Length() const override { return length; }
    float LengthToStart() const override { return length / 2; }
    float LengthToEnd() const override { return length / 2; }
    void RefreshLengths() override {}
    bool IsCargoWagon() const override { return cargo; }
    Engine::Transform* Transform() const override { return Engine::Component::Transform(); }
    // Left empty, so the view never moves its object: a test has to judge a moving train by its
    // convoy, not by where the views stand.
    void CalculatePositionsRotations(const Game::Model::Train::NavigationPath&, float, bool,
                                     const Engine::Quaternion&) override {}
    void ApplyCalculatedPositionsRotations() override {}
    void SetSpeed(float) override {}
    void ApplyWheelRotation(float) override {}
    void UpdateSmoke(float, bool, bool) override {}
    void UpdateSounds(bool, bool, bool, float) override {}
    void SetSmokesStatus(bool) override {}
    void ShowBrakingParticles() override {}
    void HideBrakingParticles() override {}
    Engine::AudioSource* RideAudioSource() override { return nullptr; }
    float RelativeLoad() const override { return load; }
    void SetRelativeLoad(float value) override { load = value; }
    float load = 0.0f;
    void InitSounds(Game::Model::Trainyard::TrainEngineTypeEnum engineType) override { sounds.push_back(engineType); }
    std::string TypeName() const override { return "VehicleView"; }
};

// The passenger trains the player owns, by reference.
struct PassengerTrains final : Game::Model::PassengerTrain::IPassengerTrainModel {
    // Keyed by the reference's Id and not by the definition's, so two owned trains may share one
    // definition.
    std::map<std::string, Game::Model::Train::PassengerTrainSessionData::PassengerTrainData> owned;
    Ids::PassengerTrainId GetPassengerTrainDefinitionId(
        const Ids::PassengerTrainReferenceId& reference) const override {
        // Throws std::out_of_range for a reference missing from owned, where GetPassengerTrainData
        // answers nullopt, so a test that asks for a definition id has to fill owned first.
        return owned.at(reference.Id()).DefinitionId;
    }
    std::int32_t GetPassengerTrainFuelEfficiency(const Ids::PassengerTrainReferenceId&) const override { return 0; }
    std::optional<Game::Model::Train::PassengerTrainSessionData::PassengerTrainData> GetPassengerTrainData(
        const Ids::PassengerTrainReferenceId& reference) const override {
        const auto found = owned.find(reference.Id());
        if (found == owned.end()) return std::nullopt;
        return found->second;
    }
    bool OwnsPassengerTrainId(const Ids::PassengerTrainId& id) const override {
        for (const auto& [reference, train] : owned)
            if (train.DefinitionId == id) return true;
        return false;
    }
    // The owned trains on a job, as a test lists them.
    std::vector<Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData> inUse;
    // Serves inUse and not owned: a train added to owned alone shows up in neither of the two
    // lists.
    const std::vector<Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData>& GetPassengerTrains()
        const override {
        return inUse;
    }
    std::vector<Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData> GetPassengerTrainsInUse()
        const override {
        return inUse;
    }
    std::shared_ptr<const Definitions::PassengerTrainStatDefinition> GetPassengerTrainStatDefinition(
        const Game::Model::Identifiers::EraId&, std::int32_t) const override {
        return nullptr;
    }
};

// A derived SetUp calls this one first, since the context, the catalog and the builder come from
// it. A derived TearDown calls this one last, since the game's bus goes with it.
class TrainyardTest : public Game::Model::Testing::RollingStockTest {
protected:
    static constexpr const char* TrainTemplateKey = "Tests/TrainyardTrain";

    void SetUp() override {
        RollingStockTest::SetUp();
        // A train can load its vehicles only under names registered as templates, so a test that
        // spawns other assets has to register them first.
        for (const char* asset : {"loco_steam_asset", "coach_a", "coach_b", "coach_c", "Fallback/Locomotive"}) {
            Engine::Templates::Register(asset, [](Engine::SceneObject& root) { root.AddComponent<VehicleView>(); });
        }
        Engine::Templates::Register(TrainTemplateKey,
                                    [](Engine::SceneObject& root) { root.AddComponent<TrainyardTrain>(); });
        loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
        assets = std::make_unique<Game::Presentation::AssetManager>("http://127.0.0.1:9", nullptr, loader);
        assets->AssetProvider().Initialize();
        // The loader delivers on the next frame and not inside the call, so one frame passes
        // before the pool is given the asset manager.
        RunFrame();
        pool.Init(assets.get());
        auto* builderObject = Engine::SceneObject::Create("TrainBuilder");
        // Nothing in the fixture activates this object; it is there to carry the behaviour that
        // holds the train template.
        builderObject->SetActive(false);
        builderBehaviour = builderObject->AddComponent<Game::Presentation::Managers::TrainBuilderManagerBehaviour>();
        builderBehaviour->TrainyardTrainTemplate =
            Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(TrainTemplateKey));
        builder.Register(builderBehaviour);
        trainsParent = Engine::SceneObject::Create("Trains");
    }
    void TearDown() override {
        // The trains hear the game's bus: they go before it does.
        Engine::Object::Destroy(trainsParent);
        // Destroy takes effect with the next frame, so one is run while the bus, the trainyard
        // manager and the assets still exist.
        RunFrame();
        trainyard.Dispose();
        // The pool has only a plain pointer to the asset manager, which does not keep it alive, so
        // it goes after the trains and after the manager is disposed.
        assets.reset();
        RollingStockTest::TearDown();
    }

    // The services over the loaded models; call after Load/LoadRoad.
    void WireServices() {
        services.EventAggregator = context->EventAggregator();
        services.Definitions = context->Definitions();
        // The clock reads now on each call, so a test moves the server time by assigning now,
        // without wiring the services again.
        services.ServerTime = [this] { return now; };
        services.TrainRouteModel = &Routes();
        services.JobModel = &Jobs();
        services.LocomotiveModel = &Locomotives();
        services.WagonDepotModel = &Depot();
        services.PassengerTrainModel = &passengerTrains;
    }

    // A straight line from x = 0 to 200 without semaphores: "start" at 0, "mid" at 50 (a start point
    // unless a test retypes it), "unload_1" (rail "1") at 100 and "end" at 200.
    static Game::Model::Trainyard::TrainyardDescription Line() {
        using T = RailPointTypeEnum;
        using C = Game::Model::Trainyard::RailPointCategoryEnum;
        Game::Model::Trainyard::TrainyardDescription yard;
        Game::Model::Trainyard::RailroadScenePath line;
        // Steps of 2 from 0 to 200 give 101 vertices, and the rail points at 0, 50, 100 and 200
        // each fall on one of them.
        for (int x = 0; x <= 200; x += 2) line.RailroadPath.emplace_back(static_cast<float>(x), 0.0f, 0.0f);
        yard.RailroadScenePaths = {line};
        const auto point = [](std::string id, T type, std::string railId, float x) {
            Game::Model::Trainyard::RailPointDescription description;
            description.Id = std::move(id);
            description.RailPointType = type;
            description.RailPointCategory = C::Cargo;
            description.RailId = std::move(railId);
            description.Position = Engine::Vector3(x, 0.0f, 0.0f);
            return description;
        };
        yard.RailPoints = {point("start", T::Start, "1", 0.0f), point("mid", T::Start, "2", 50.0f),
                           point("unload_1", T::Unload, "1", 100.0f), point("end", T::End, "1", 200.0f)};
        // These lists name the points by Id, so a point renamed above has to be renamed here too.
        yard.StartPoints = {"start", "mid"};
        yard.UnloadPoints = {"unload_1"};
        yard.EndPoints = {"end"};
        return yard;
    }
    // The line, or the hand-made trainyard (a semaphore at x = 40 before "unload_1" and "unload_2").
    void BuildLayout(bool withSemaphore = false) {
        // Assigning a new layout destroys the former one with its rail points and pathfinding
        // manager. Trains made on it were given pointers into it, so the layout is built before
        // the first train.
        layout = Game::Model::Trainyard::TrainyardLayout::Build(
            withSemaphore ? Game::Model::Trainyard::TrainyardDescription::Load(CORVALE_TRAINYARD_DESCRIPTION) : Line());
        for (const auto& point : layout->RailPoints()) point->SetLockedByBuildingLevel(false);
    }
    RailPoint* Point(const char* id) { return layout->GetRailPoint(id); }

    // A train from the template, with its managers and without convoy data.
    TrainyardTrain* NewTrain() {
        TrainyardTrain* train =
            builder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(trainsParent->Transform()), false);
        train->Bind(&services, &trainyard);
        // The pathfinding manager belongs to the layout and is passed by address, so the layout
        // has to outlive the train's use of it.
        train->AddNavigationManagers(nullptr, &layout->PathfindingManager(), nullptr);
        return train;
    }
    // A cargo train of the road's locomotive on the route, its vehicles loaded.
    TrainyardTrain* SpawnCargoTrain(std::vector<RailPoint*> route, float startPosition = 0.0f,
                                    bool keepOccupied = false) {
        TrainyardTrain* train = NewTrain();
        train->SetLocomotiveData(Loco());
        // The convoy data is there once the locomotive data is set, and the start position has to
        // be in it before the train is spawned, so these steps keep their order.
        train->ConvoyData()->StartPositionPercentage = startPosition;
        train->SpawnTrainOnRailPath(std::move(route), std::nullopt, keepOccupied);
        // The vehicles load on the next frame; without it the caller would get a train that has
        // none yet.
        RunFrame();
        return train;
    }
    // Frames of dt until the train's convoy reaches the state (at most the frames given).
    bool RunTrainUntil(TrainyardTrain* train, VehicleState state, int frames = 2000, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) {
            // Checked before each step, so a train already in the state costs no frame, and once
            // more after the loop, so a state reached on the last frame still counts. The defaults
            // allow 2000 frames of 0.05 s, or 100 s of train time.
            if (train->ConvoyState() == state) return true;
            RunFrame(dt);
            train->OnFrameUpdate(dt, false);
        }
        return train->ConvoyState() == state;
    }

    // The managers below are constructed with this struct while it is still empty; WireServices
    // fills it once the models are loaded.
    Game::Presentation::PresentationServices services;
    PassengerTrains passengerTrains;
    std::shared_ptr<Engine::Catalog::FakeCatalogLoader> loader;
    std::unique_ptr<Game::Presentation::AssetManager> assets;
    Game::Presentation::Train::ConvoyPool pool;
    // Members are constructed in declaration order, so builder does not exist yet when its address
    // is passed here: the constructor may store the pointer but not use it. Destruction runs the
    // other way, builder before trainyard and trainyard before pool.
    Game::Presentation::Managers::TrainyardManager trainyard{services, &pool, &builder};
    Game::Presentation::Managers::TrainBuilderManager builder{services, &pool, &trainyard};
    Game::Presentation::Managers::TrainBuilderManagerBehaviour* builderBehaviour = nullptr;
    Engine::SceneObject* trainsParent = nullptr;
    // Null until BuildLayout runs, so Point and NewTrain may not be called before it.
    std::unique_ptr<Game::Model::Trainyard::TrainyardLayout> layout;
};

} // namespace TrainyardTests
