/*
 * Runs real wagons and locomotives in a started application and checks their lengths, edge
 * materials, cargo, wheels and placement on a path. The fixture sets up a trainyard with a known
 * visible area, and its Vehicle template assembles an inactive object, adds the vehicle component
 * last and then activates it. Material tests move a vehicle and run a frame, since the border
 * check happens there. Driving tests bind a convoy to a TrainBehaviour and call TrainUpdate after
 * each frame, which moves the head of the train and places the vehicles behind it.
 */
#include "Scripts/Game/Presentation/Train/RailroadVehicle.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/ParticleSystem.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/AIVehicleLogicStatic.h"
#include "Scripts/Game/Model/Train/NavigationPoint.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/Articulation/RailroadArticulation.h"
#include "Scripts/Game/Presentation/Train/Cargo/OnOffCargo.h"
#include "Scripts/Game/Presentation/Train/CargoRailroadVehicle.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SteamNormalSmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicWheel.h"
#include "Scripts/Game/Presentation/Train/LocomotiveRailroadVehicle.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "Scripts/Game/Presentation/Train/TrainUtils.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Vector3;
using namespace Game::Presentation::Train;
using Game::Model::Train::AIConvoyData;
using Game::Model::Train::VehicleState;

// Each call makes a separate object, and the tests compare materials by pointer, so own,
// transparent and cutout can't be mistaken for each other.
std::shared_ptr<Engine::Material> NewMaterial(const std::string& name) {
    return std::make_shared<Engine::Material>(Engine::Shader(name, {}));
}

// Vehicles 10 long (markers at +5 and -5) with a body, two bogies, a wheel and a mesh, in a running
// application whose trainyard shows the area x 0..100, z 0..100.
class RailroadVehicleTests : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        Engine::SceneObject* trainyardObject = Engine::SceneObject::Create("Trainyard");
        // Inactive while the flag and materials are set, so the behaviour wakes up with its
        // settings in place.
        trainyardObject->SetActive(false);
        trainyard = trainyardObject->AddComponent<Game::Presentation::Managers::TrainyardManagerBehaviour>();
        trainyard->UseEdgeTransparency = true;
        trainyard->TrainEdgeTransparentMaterial = transparent;
        trainyard->TrainEdgeCutoutMaterial = cutout;
        trainyardObject->SetActive(true);
        RunFrame();
        // Two pairs of minimum and maximum, one for each ground axis. It is written after the
        // first frame, and the border tests work out their positions from these values.
        trainyard->CurrentVisibleArea = Engine::Vector4(0, 100, 0, 100);
    }
    void TearDown() override {
        // The application goes before the engine it runs in, the reverse of the order in SetUp.
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name, Vector3 at = Vector3::zero) {
        Engine::SceneObject* child = Engine::SceneObject::Create(name);
        child->Transform()->SetParent(parent->Transform());
        // Set after the parent, so the position counts in the parent's frame and not in the world.
        child->Transform()->SetLocalPosition(at);
        return child;
    }
    // Assembles a vehicle of type T whose root stands at the given place, facing +z. Wheels,
    // articulation and cargo parts are in the hierarchy before the vehicle component is added, and
    // both markers are set before activation, so the vehicle finds all of them when it wakes.
    template <class T>
    T* Vehicle(const std::string& name, Vector3 at, const std::vector<std::string>& cargos = {}) {
        Engine::SceneObject* root = Engine::SceneObject::Create(name);
        root->SetActive(false);
        root->Transform()->SetPosition(at);
        Engine::SceneObject* body = Child(root, "body");
        // Overwritten by each call: in a test with two vehicles it refers to the body of the one
        // built last.
        mesh = body->AddComponent<Engine::MeshRenderer>();
        mesh->SetSharedMaterial(own);
        Child(root, "wheel")->AddComponent<Kinematics::KinematicWheel>();
        auto* articulation = root->AddComponent<Articulation::RailroadArticulation>();
        articulation->BodyTransform = body->Transform();
        // The bogies sit 3 from the centre, inside the markers at 5, so each vehicle reaches 2
        // beyond its bogies at both ends.
        for (float offset : {3.0f, -3.0f}) {
            articulation->Bogies.emplace_back(Child(root, "bogie", Vector3(0, 0, offset))->Transform());
            articulation->BogieOffsets.push_back(offset);
        }
        for (const std::string& cargo : cargos) {
            auto* part = Child(body, cargo)->AddComponent<Cargo::OnOffCargo>();
            // Parts are picked by object name; the one called "common" is flagged to show whatever
            // the material is.
            part->IsVisibleForAllMaterials = cargo == "common";
        }
        auto* vehicle = root->AddComponent<T>();
        vehicle->Start = Child(root, "start", Vector3(0, 0, 5))->Transform();
        vehicle->End = Child(root, "end", Vector3(0, 0, -5))->Transform();
        root->SetActive(true);
        return vehicle;
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::Managers::TrainyardManagerBehaviour* trainyard = nullptr;
    // These three are made with the fixture, before SetUp hands the two edge materials to the
    // trainyard. The first goes on each body mesh and is what a vehicle must get back once inside.
    std::shared_ptr<Engine::Material> own = NewMaterial("Own");
    std::shared_ptr<Engine::Material> transparent = NewMaterial("EdgeTransparent");
    std::shared_ptr<Engine::Material> cutout = NewMaterial("EdgeCutout");
    Engine::MeshRenderer* mesh = nullptr;
};

// The root lies midway between the markers at +5 and -5, so both partial lengths are 5 and their
// sum is 10.
TEST_F(RailroadVehicleTests, TheLengthsComeFromTheMarkers) {
    auto* wagon = Vehicle<CargoRailroadVehicle>("wagon", {50, 0, 50});
    EXPECT_FLOAT_EQ(wagon->Length(), 10.0f);
    EXPECT_FLOAT_EQ(wagon->LengthToStart(), 5.0f);
    EXPECT_FLOAT_EQ(wagon->LengthToEnd(), 5.0f);
    // The fixture assigns neither the wheel list nor the articulation to the vehicle; it collects
    // both from its own hierarchy.
    EXPECT_EQ(wagon->Wheels.size(), 1u);
    EXPECT_NE(wagon->RailroadArticulation(), nullptr);
}

// The cases fit a margin of 10, the vehicle's length, applied on every side without regard to its
// heading. At x 10 the margin reaches 0, which counts as touching, while 10.5 leaves 0.5 to spare.
// At z 90 it reaches 100, and at 89.5 it ends at 99.5.
TEST_F(RailroadVehicleTests, AVehicleTouchingTheBorderWearsTheEdgeMaterialUntilItIsStrictlyInside) {
    auto* wagon = Vehicle<CargoRailroadVehicle>("wagon", {50, 0, 50});
    EXPECT_EQ(mesh->SharedMaterial(), own);
    struct Case {
        Vector3 at;
        bool inside;
    };
    // Outside and inside alternate at first, so the vehicle has to put its own material back as
    // well as take the edge one.
    const Case cases[] = {{{10, 0, 50}, false}, {{10.5f, 0, 50}, true}, {{50, 0, 90}, false},
                          {{50, 0, 89.5f}, true}, {{95, 0, 50}, false}, {{50, 0, 5}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        wagon->Transform()->SetPosition(c.at);
        // Moving the transform alone swaps nothing; the check runs with the frame.
        RunFrame();
        EXPECT_EQ(mesh->SharedMaterial(), c.inside ? own : transparent);
        EXPECT_EQ(wagon->HasOriginalMaterials(), c.inside);
    }
}

TEST_F(RailroadVehicleTests, CutOutWinsOverTransparencyAndForcingPinsTheOwnMaterials) {
    // Transparency is already on from SetUp, so both edge modes are active now. It has to be set
    // before the vehicle is built, because the first check happens at creation.
    trainyard->UseEdgeCutout = true;
    auto* wagon = Vehicle<CargoRailroadVehicle>("wagon", {0, 0, 50});
    EXPECT_EQ(mesh->SharedMaterial(), cutout) << "checked at creation";
    // Takes effect at once and holds through the following frame, although the vehicle still
    // stands on the border at x 0.
    wagon->ForceNormalMaterials(true);
    EXPECT_EQ(mesh->SharedMaterial(), own);
    RunFrame();
    EXPECT_EQ(mesh->SharedMaterial(), own);
    // Releasing restores nothing itself: it lets the border check work again, which happens in the
    // next frame.
    wagon->ForceNormalMaterials(false);
    EXPECT_EQ(mesh->SharedMaterial(), own) << "the next check swaps";
    RunFrame();
    EXPECT_EQ(mesh->SharedMaterial(), cutout);
}

TEST_F(RailroadVehicleTests, AWagonShowsTheCargoOfItsMaterialAndFeedsOnlyThat) {
    auto* wagon = Vehicle<CargoRailroadVehicle>("wagon", {50, 0, 50}, {"coal", "iron", "common"});
    auto cargo = [&](const std::string& name) {
        // Passing true includes inactive children. Without it the hidden cargo parts, which this
        // test asks about, would not be found.
        for (auto* part : wagon->GetComponentsInChildren<Cargo::OnOffCargo>(true)) {
            if (part->Name() == name) return part;
        }
        // The cast gives both returns of the lambda the same pointer type, which its deduced
        // return type requires.
        return static_cast<Cargo::OnOffCargo*>(nullptr);
    };
    wagon->SetCargo("coal");
    EXPECT_TRUE(cargo("coal")->SceneObject()->ActiveSelf());
    EXPECT_FALSE(cargo("iron")->SceneObject()->ActiveSelf());
    EXPECT_TRUE(cargo("common")->SceneObject()->ActiveSelf());
    cargo("iron")->Reverse = true; // would show at a low load, if it were fed
    // A load of 0.2 is below the threshold, so a part that receives it hides, and a reversed one
    // would show. Iron staying hidden therefore proves that the load did not reach it.
    wagon->SetRelativeLoad(0.2f);
    EXPECT_FLOAT_EQ(wagon->RelativeLoad(), 0.2f);
    EXPECT_FALSE(cargo("coal")->SceneObject()->ActiveSelf()) << "fed: below its threshold";
    EXPECT_FALSE(cargo("iron")->SceneObject()->ActiveSelf()) << "not fed";
    wagon->SetCargo("");
    EXPECT_FALSE(cargo("coal")->SceneObject()->ActiveSelf());
    EXPECT_TRUE(cargo("common")->SceneObject()->ActiveSelf());
}

TEST_F(RailroadVehicleTests, ALocomotiveTurnsItsRigByTheTimeItsSpeedNeeds) {
    auto* loco = Vehicle<LocomotiveRailroadVehicle>("loco", {50, 0, 50});
    ASSERT_EQ(loco->KinematicTrain(), nullptr);
    // The fixture's vehicles carry no KinematicTrain, so this one is assembled by hand. The rig is
    // on the root before the locomotive component, which picks it up by itself.
    Engine::SceneObject* root = Engine::SceneObject::Create("rigged");
    root->SetActive(false);
    auto* rig = root->AddComponent<Kinematics::KinematicTrain>();
    rig->DebugUpdate = false;
    Engine::SceneObject* wheelObject = Child(root, "wheel");
    auto* wheel = wheelObject->AddComponent<Kinematics::KinematicWheel>();
    // With radius 1, the angle in radians equals the distance rolled at the rim.
    wheel->Radius = 1.0f;
    auto* vehicle = root->AddComponent<LocomotiveRailroadVehicle>();
    vehicle->Start = Child(root, "start", Vector3(0, 0, 5))->Transform();
    vehicle->End = Child(root, "end", Vector3(0, 0, -5))->Transform();
    root->SetActive(true);
    ASSERT_EQ(vehicle->KinematicTrain(), rig);
    // The rig is turned by a time, and distance divided by speed has no value at 0, so a standing
    // locomotive must leave the wheel as it is.
    vehicle->SetSpeed(0.0f);
    vehicle->ApplyWheelRotation(3.0f);
    EXPECT_EQ(wheelObject->Transform()->LocalRotation(), Engine::Quaternion::identity) << "speed 0 moves nothing";
    vehicle->SetSpeed(10.0f);
    vehicle->ApplyWheelRotation(1.0f);
    // The wheel turns 0.3 radians, about 17.19 degrees, for a distance of 1 at speed 10. The
    // factor 57.29578 converts radians to degrees.
    EXPECT_NEAR(wheelObject->Transform()->LocalEulerAngles().x, 0.3f * 57.29578f, 1e-3f) << "the distance, not the speed";
}

TEST_F(RailroadVehicleTests, TheDriverMovesRealVehiclesAlongThePath) {
    auto* loco = Vehicle<LocomotiveRailroadVehicle>("loco", {0, 0, 0});
    auto* wagon = Vehicle<CargoRailroadVehicle>("wagon", {0, 0, 0});
    std::vector<std::unique_ptr<Game::Model::Train::NavigationPoint>> points;
    auto list = std::make_shared<Game::Model::Train::NavigationPath::PointList>();
    for (int i = 0; i <= 4; ++i) {
        // Five points 50 apart make a straight path of length 200 along x at z 50, so a place on
        // the path reads directly as an x coordinate.
        points.push_back(std::make_unique<Game::Model::Train::NavigationPoint>(i, Vector3(i * 50.0f, 0, 50)));
        list->push_back(points.back().get());
    }
    AIConvoyData convoy({}, nullptr, Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
    convoy.CreateVehicles({{loco}, {wagon}});
    convoy.Path->SetNavigationPath(convoy.ConvoyHash, list, 0.5f);
    convoy.DistanceFromPathStart = 30.0f;
    Engine::SceneObject* trainObject = Engine::SceneObject::Create("train");
    convoy.TrainTransform = trainObject->Transform();
    auto* driver = trainObject->AddComponent<TrainBehaviour>();
    driver->Init(&convoy);
    // Set after Init, since binding puts the convoy into its building state and would overwrite
    // this one.
    convoy.SetState(VehicleState::WaitingForStart);
    // Three seconds in all; the head has to get past 30 but stays on the path.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrame(0.1);
        driver->TrainUpdate(0.1f);
    }
    EXPECT_EQ(convoy.State(), VehicleState::Running);
    const float head = convoy.DistanceFromPathStart;
    EXPECT_GT(head, 30.0f);
    // The head is the front end of the train. The locomotive's centre lies half its length behind
    // it, 5, and the wagon's a whole locomotive plus half a wagon, 10 + 5 = 15.
    EXPECT_NEAR(loco->Transform()->Position().x, head - 5.0f, 1e-3f);
    EXPECT_NEAR(wagon->Transform()->Position().x, head - 15.0f, 1e-3f);
    EXPECT_NE(wagon->Wheels.front()->Transform()->LocalRotation(), Engine::Quaternion::identity) << "wheels turned";
}

TEST_F(RailroadVehicleTests, VehiclesLineUpBehindTheStartAgainstTheDirection) {
    auto* first = Vehicle<CargoRailroadVehicle>("first", {0, 0, 0});
    auto* second = Vehicle<CargoRailroadVehicle>("second", {0, 0, 0});
    float total = 0.0f;
    // The direction has length 2, so it must be normalised first: the centres then fall at 100 - 5
    // = 95 and 100 - 15 = 85.
    TrainUtils::PositionVehiclesAlongLine({first, second}, Vector3(2, 0, 0), Vector3(100, 0, 0), total);
    EXPECT_FLOAT_EQ(total, 20.0f);
    EXPECT_EQ(first->Transform()->Position(), Vector3(95, 0, 0));
    EXPECT_EQ(second->Transform()->Position(), Vector3(85, 0, 0));
    EXPECT_EQ(first->Transform()->Forward(), Vector3(1, 0, 0));
    // A zero direction puts the vehicles all on the start point. The total is still 20 although
    // the variable came in holding 20, so the call overwrites it and does not add to it.
    TrainUtils::PositionVehiclesAlongLine({first, second}, Vector3::zero, Vector3(7, 0, 0), total);
    EXPECT_FLOAT_EQ(total, 20.0f);
    EXPECT_EQ(second->Transform()->Position(), Vector3(7, 0, 0));
}


// A path with a bend at its middle point, and a convoy of a locomotive and a wagon on it whose
// vehicles stand under the train's own object.
struct BentTrack {
    // The list and the path given it hold bare pointers into this vector, so the track has to
    // exist for as long as vehicles are placed on it.
    std::vector<std::unique_ptr<Game::Model::Train::NavigationPoint>> points;
    std::shared_ptr<Game::Model::Train::NavigationPath::PointList> list =
        std::make_shared<Game::Model::Train::NavigationPath::PointList>();
    // The first leg is 40 long and flat; after it z gains one bend per 40 of x. With 30 the later
    // legs are 50 long each, since 40 and 30 are the sides of a right angle, and with 0 the whole
    // path is straight at z 50.
    explicit BentTrack(float bend) {
        const Vector3 at[] = {{0, 0, 50}, {40, 0, 50}, {80, 0, 50 + bend}, {120, 0, 50 + 2 * bend}};
        for (int i = 0; i < 4; ++i) {
            points.push_back(std::make_unique<Game::Model::Train::NavigationPoint>(i, at[i]));
            list->push_back(points.back().get());
        }
    }
};

// A standing train (waiting on its station) keeps placing its vehicles while a bogie still turns
// into its heading, then leaves every transform alone frame after frame; moved by anything, or
// given another path, it is placed again.
TEST_F(RailroadVehicleTests, AStandingTrainStopsPlacingItsVehiclesOnceTheyHaveSettled) {
    // The turn lies 40 along the path. With the head at 58 the wagon's centre is at 43 and its
    // bogies at 46 and 40, so its front bogie heads along the new leg and the body points
    // somewhere between.
    BentTrack track(30.0f);
    Engine::SceneObject* trainObject = Engine::SceneObject::Create("train");
    auto* loco = Vehicle<LocomotiveRailroadVehicle>("loco", {0, 0, 0});
    auto* wagon = Vehicle<CargoRailroadVehicle>("wagon", {0, 0, 0});
    loco->Transform()->SetParent(trainObject->Transform());
    wagon->Transform()->SetParent(trainObject->Transform());
    AIConvoyData convoy({}, nullptr, Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
    convoy.CreateVehicles({{loco}, {wagon}});
    convoy.Path->SetNavigationPath(convoy.ConvoyHash, track.list, 0.5f);
    // The wagon's rear bogie stands before the bend, its front one after it.
    convoy.DistanceFromPathStart = 58.0f;
    auto* driver = trainObject->AddComponent<TrainBehaviour>();
    driver->Init(&convoy);
    // In this state an update leaves the distance alone, so each change of a transform comes from
    // placing and not from travel.
    convoy.SetState(VehicleState::OnStation);
    // Collects the revision of each root, bogie and body, eight numbers for the two vehicles. A
    // revision changes when a transform is written, so equal lists mean that nobody touched them,
    // which comparing positions could not show.
    const auto revisions = [&] {
        std::vector<std::uint64_t> all;
        for (RailroadVehicle* vehicle : {static_cast<RailroadVehicle*>(loco), static_cast<RailroadVehicle*>(wagon)}) {
            all.push_back(vehicle->Transform()->WorldRevision());
            for (const auto& bogie : vehicle->RailroadArticulation()->Bogies) all.push_back(bogie->WorldRevision());
            all.push_back(vehicle->RailroadArticulation()->BodyTransform->WorldRevision());
        }
        return all;
    };
    const auto step = [&] {
        RunFrame(1.0 / 60.0);
        driver->TrainUpdate(1.0f / 60.0f);
    };
    // Taken before the first snapshot, because the first placement moves the vehicles from the
    // origin to the path.
    step();
    int placedFrames = 0;
    std::vector<std::uint64_t> before = revisions();
    for (int frame = 0; frame < 600; ++frame) {
        step();
        const std::vector<std::uint64_t> after = revisions();
        // Holds the number of the last frame in which something changed, not how many did. A final
        // change in the loop's frame 40 gives 41.
        if (after != before) placedFrames = frame + 1;
        before = after;
    }
    EXPECT_GT(placedFrames, 10) << "the bogies ease into their headings over frames";
    // Below 500 means that at least the last hundred of the 600 frames wrote nothing at all.
    EXPECT_LT(placedFrames, 500) << "then nothing is placed again";
    auto* articulation = wagon->RailroadArticulation();
    for (std::size_t i = 0; i < articulation->Bogies.size(); ++i) {
        const Engine::Quaternion turned = articulation->Bogies[i]->Rotation();
        const Engine::Quaternion pose = articulation->CalculatedBogieRotation(i);
        // A quaternion and its negative are the same rotation, so the dot product is taken without
        // its sign. This rules out that placing stopped early with a bogie still short of its
        // heading.
        EXPECT_NEAR(std::fabs(Engine::Quaternion::Dot(turned, pose)), 1.0f, 1e-6f) << "bogie " << i << " has turned";
    }

    const Vector3 placed = wagon->Transform()->Position();
    // The path and the distance are unchanged, so the driver must notice the outside move by
    // looking at the transform itself.
    wagon->Transform()->SetPosition(placed + Vector3(0, 7, 0));
    step();
    EXPECT_NEAR(Vector3::Distance(wagon->Transform()->Position(), placed), 0.0f, 1e-4f) << "moved, it is placed back";

    // Same hash and same distance, but other points. The wagon's front bogie stood at z 53.6 on
    // the bent track, so z 50 can come from the new path alone.
    BentTrack straight(0.0f);
    convoy.Path->SetNavigationPath(convoy.ConvoyHash, straight.list, 0.5f);
    step();
    EXPECT_NEAR(wagon->Transform()->Position().z, 50.0f, 1e-4f) << "on another path it is placed on that one";
}

// The vehicles stand on the path wherever the train's object is and however it is turned and
// scaled, uniformly or not.
TEST_F(RailroadVehicleTests, VehiclesStandOnThePathUnderATurnedOrScaledTrainObject) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    const Case cases[] = {
        {"at the origin", Vector3::zero, Vector3::zero, Vector3::one},
        {"moved and turned", Vector3(12, -3, 40), Vector3(0, 35, 10), Vector3::one},
        {"scaled uniformly", Vector3(5, 0, 5), Vector3(0, -60, 0), Vector3(2, 2, 2)},
        {"scaled along one axis", Vector3(5, 0, 5), Vector3(0, 20, 0), Vector3(1, 3, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BentTrack track(30.0f);
        Engine::SceneObject* holder = Engine::SceneObject::Create("holder");
        // The scale sits on a holder above the train object. In the last case the train is turned
        // beneath an unevenly scaled parent, which skews its children and makes converting a world
        // pose to a local one hardest.
        holder->Transform()->SetLocalScale(c.scale);
        Engine::SceneObject* trainObject = Engine::SceneObject::Create("train");
        // With false the train keeps its local scale of 1 and so takes on the holder's; keeping
        // the world pose would cancel the scale under test.
        trainObject->Transform()->SetParent(holder->Transform(), false);
        trainObject->Transform()->SetLocalPosition(c.position);
        trainObject->Transform()->SetLocalEulerAngles(c.euler);
        auto* wagon = Vehicle<CargoRailroadVehicle>("wagon", {0, 0, 0});
        wagon->Transform()->SetParent(trainObject->Transform());
        AIConvoyData convoy({}, nullptr, Game::Model::Identifiers::MaterialId{}, 0.0f, 21.0f);
        convoy.CreateVehicles({{wagon}});
        convoy.Path->SetNavigationPath(convoy.ConvoyHash, track.list, 0.5f);
        // The wagon's centre is at 45 and its bogies at 48 and 42, all past the bend at 40.
        convoy.DistanceFromPathStart = 50.0f;
        convoy.TrainTransform = wagon->Transform();
        RunFrame(1.0 / 60.0);
        // A move of 0 places the vehicle without advancing it. It is called directly, with no
        // driver in between.
        Game::Model::Train::AIVehicleLogicStatic::Move(&convoy, 0.0f);
        const auto* articulation = wagon->RailroadArticulation();
        for (std::size_t i = 0; i < articulation->Bogies.size(); ++i) {
            // The calculated poses are world poses, so the world position read back through the
            // scaled parents has to match them.
            EXPECT_LT(Vector3::Distance(articulation->Bogies[i]->Position(), articulation->CalculatedBogiePosition(i)),
                      1e-3f)
                << "bogie " << i;
        }
        EXPECT_LT(Vector3::Distance(wagon->Transform()->Position(), articulation->CalculatedBodyPosition()), 1e-3f);
        EXPECT_NEAR(std::fabs(Engine::Quaternion::Dot(wagon->Transform()->Rotation(), articulation->CalculatedBodyRotation())),
                    1.0f, 1e-5f);
        EXPECT_LT(Vector3::Distance(articulation->BodyTransform->Position(), articulation->CalculatedBodyPosition()), 1e-3f);
    }
}

} // namespace
