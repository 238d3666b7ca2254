// The convoy's vehicle operations on real scene objects: views are found on the vehicle objects,
// parented to the train, shown, filled, removed, split off and merged.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace {

using namespace Game::Model::Train;
using Engine::SceneObject;

// A vehicle view as a component of its vehicle object.
class ViewComponent : public Engine::Cloneable<ViewComponent>, public IRailroadVehicle {
public:
    float length = 10.0f;
    bool cargo = false;
    float load = 0.0f;
    // Gets one entry for each InitSounds call, so its size tells a test how often the convoy
    // reached this view.
    std::vector<Game::Model::Trainyard::TrainEngineTypeEnum> sounds;

    float Length() const override { return length; }
    // Start and end lengths are half each, so they add up to Length(): a 12 unit locomotive gives
    // 6 and 6.
    float LengthToStart() const override { return length / 2; }
    float LengthToEnd() const override { return length / 2; }
    void RefreshLengths() override {}
    bool IsCargoWagon() const override { return cargo; }
    // The qualified name picks the component's own method. A plain Transform() here would call
    // this override again and recurse without end.
    Engine::Transform* Transform() const override { return Engine::Component::Transform(); }
    void CalculatePositionsRotations(const NavigationPath&, float, bool, const Engine::Quaternion&) override {}
    void ApplyCalculatedPositionsRotations() override {}
    void SetSpeed(float) override {}
    void ApplyWheelRotation(float) override {}
    void UpdateSmoke(float, bool, bool) override {}
    void UpdateSounds(bool, bool, bool, float) override {}
    void SetSmokesStatus(bool) override {}
    void ShowBrakingParticles() override {}
    void HideBrakingParticles() override {}
    Engine::AudioSource* RideAudioSource() override { return nullptr; }
    void InitSounds(Game::Model::Trainyard::TrainEngineTypeEnum engineType) override { sounds.push_back(engineType); }
    float RelativeLoad() const override { return load; }
    // Keeps the value as given, so a test can read back from the view what the convoy filled in.
    void SetRelativeLoad(float relativeLoad) override { load = relativeLoad; }
};

struct Audio : ITrainAudioSources {
    int setups = 0;
    void SetupAudioSources(AIConvoyData&) override { ++setups; }
};

class ConvoyVehiclesTests : public TestSupport::EngineTest {
protected:
    // An inactive vehicle object with one view, as it comes from the pool.
    SceneObject* Vehicle(float length, bool cargo, float load = 0.0f) {
        SceneObject* object = SceneObject::Create(cargo ? "wagon" : "locomotive");
        auto* view = object->AddComponent<ViewComponent>();
        view->length = length;
        view->cargo = cargo;
        view->load = load;
        // Switched off last, once the view is set up, so a vehicle found active later must have
        // been shown by the convoy.
        object->SetActive(false);
        return object;
    }
    static ViewComponent* ViewOf(SceneObject* object) { return object->GetComponent<ViewComponent>(); }
    // Each call makes a new object, even for an id used before. Two assets with the same id are
    // therefore equal in content but different by pointer, which the removal test relies on.
    static std::shared_ptr<RailroadVehicleAssetData> Asset(const char* id, RailroadVehicleTypeEnum type) {
        return std::make_shared<RailroadVehicleAssetData>(id, type, std::string(id) + "_asset");
    }
    std::unique_ptr<AIConvoyData> Convoy(std::vector<std::shared_ptr<RailroadVehicleAssetData>> assets,
                                         std::vector<float> cargo) {
        // The fills are copied into a vector held through a shared pointer, so the convoy can
        // change its cargo without touching the caller's list.
        return std::make_unique<AIConvoyData>(std::move(assets), std::make_shared<std::vector<float>>(cargo),
                                              Game::Model::Identifiers::MaterialId("coal"), 0.0f, 21.0f);
    }
};

TEST_F(ConvoyVehiclesTests, AFirstLoadParentsFillsSetsUpAndShowsTheVehicles) {
    using T = RailroadVehicleTypeEnum;
    auto convoy =
        Convoy({Asset("loco", T::Locomotive), Asset("w1", T::CargoWagon), Asset("w2", T::CargoWagon)}, {0.25f, 0.75f});
    Audio audio;
    // Must be set before the vehicles are created, because the one setup expected below happens
    // during that call.
    convoy->AudioSources = &audio;
    SceneObject* train = SceneObject::Create("train");
    SceneObject* loco = Vehicle(12, false);
    SceneObject* w1 = Vehicle(8, true);
    SceneObject* w2 = Vehicle(8, true);
    // The objects are given in the order of the assets above. The cargo list has no entry for the
    // locomotive: its entry 0 belongs to w1 and entry 1 to w2.
    convoy->CreateVehiclesInConvoy({loco, w1, w2}, train, VehicleState::WaitingForStart);

    EXPECT_EQ(convoy->Vehicles().size(), 3u);
    EXPECT_EQ(convoy->Wagons.size(), 2u);
    // The plain sum of the view lengths, 12 + 8 + 8, with no gap added between vehicles.
    EXPECT_EQ(convoy->ConvoyLength, 28.0f);
    EXPECT_EQ(convoy->State(), VehicleState::WaitingForStart);
    EXPECT_EQ(convoy->LeadingVehicle(), ViewOf(loco));
    for (SceneObject* vehicle : {loco, w1, w2}) {
        EXPECT_EQ(vehicle->Transform()->Parent(), train->Transform());
        EXPECT_TRUE(vehicle->ActiveSelf());
    }
    EXPECT_EQ(ViewOf(w1)->load, 0.25f);
    EXPECT_EQ(ViewOf(w2)->load, 0.75f);
    EXPECT_EQ(audio.setups, 1);
    convoy->InitSounds(Game::Model::Trainyard::TrainEngineTypeEnum::diesel);
    EXPECT_EQ(ViewOf(loco)->sounds.size(), 1u);

    // No state given: the state stays.
    convoy->CreateVehiclesInConvoy({}, train, std::nullopt);
    EXPECT_EQ(convoy->State(), VehicleState::WaitingForStart);
}

TEST_F(ConvoyVehiclesTests, AddedWagonsBringTheirFillAndAnIndexBeyondTheVehiclesIsRefused) {
    using T = RailroadVehicleTypeEnum;
    // Starts with no cargo at all, so a fill that turns up later can only have come with the added
    // wagon.
    auto convoy = Convoy({Asset("loco", T::Locomotive)}, {});
    SceneObject* train = SceneObject::Create("train");
    convoy->CreateVehiclesInConvoy({Vehicle(12, false)}, train, std::nullopt);
    SceneObject* wagon = Vehicle(8, true, 0.5f);
    auto asset = Asset("w1", T::CargoWagon);
    // Index 1 equals the number of vehicles present, which is still accepted and appends behind
    // the locomotive.
    convoy->AddVehiclesToConvoy({wagon}, {asset}, train, 1, std::nullopt);
    // The asset carries no fill. The 0.5 is the relative load held by the wagon's view.
    EXPECT_EQ(*convoy->Cargo, (std::vector<float>{0.5f}));
    EXPECT_EQ(convoy->Vehicles().back(), ViewOf(wagon));
    EXPECT_EQ(convoy->VehiclesAssetData.back(), asset);
    EXPECT_EQ(convoy->VehicleAssetsReversed.size(), 2u);

    // Two vehicles are present by now, so 2 would be the append position and 5 lies beyond it.
    EXPECT_THROW(convoy->AddVehiclesToConvoy({Vehicle(8, true)}, {Asset("w2", T::CargoWagon)}, train, 5, std::nullopt),
                 System::ArgumentOutOfRangeException);
    EXPECT_EQ(convoy->Vehicles().size(), 2u) << "a refused insert changes nothing";

    // Removal by identity: a copy of the asset is not in the convoy.
    EXPECT_EQ(convoy->RemoveVehicle(Asset("w1", T::CargoWagon)), nullptr);
    EXPECT_EQ(convoy->RemoveVehicle(asset), wagon);
    EXPECT_EQ(convoy->Vehicles().size(), 1u);
    // The length follows the removal: 12 + 8 drops back to the locomotive's 12.
    EXPECT_EQ(convoy->ConvoyLength, 12.0f);
    EXPECT_THROW(convoy->RemoveVehicleAssetAtIndex(3), System::ArgumentOutOfRangeException);
}

TEST_F(ConvoyVehiclesTests, SplittingWagonsOffAndMergingThemIntoAnotherLocomotive) {
    using T = RailroadVehicleTypeEnum;
    auto train =
        Convoy({Asset("loco", T::Locomotive), Asset("w1", T::CargoWagon), Asset("w2", T::CargoWagon)}, {0.1f, 0.2f});
    SceneObject* trainObject = SceneObject::Create("train");
    SceneObject* loco = Vehicle(12, false);
    SceneObject* w1 = Vehicle(8, true);
    SceneObject* w2 = Vehicle(8, true);
    train->CreateVehiclesInConvoy({loco, w1, w2}, trainObject, std::nullopt);
    // Asks for an offset before the split, so that the zero offset length expected afterwards
    // covers clearing it.
    train->OffsetEndPointByVehicles(1);

    // The two results run in opposite directions: objects come front to back as w1, w2, while
    // assets come as w2, w1. Pairing them by index would give each wagon the other's asset.
    auto [objects, assets] = train->RemoveCargoWagons();
    EXPECT_EQ(objects, (std::vector<SceneObject*>{w1, w2}));
    // A fatal check, since the elements are indexed below and a shorter list would be read out of
    // bounds.
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0]->Id, "w2") << "the split assets come in reverse order";
    EXPECT_TRUE(train->Cargo->empty());
    EXPECT_EQ(train->Vehicles().size(), 1u);
    EXPECT_EQ(train->VehiclesOffsetLength, 0.0f);
    EXPECT_EQ(train->TrainTransform.Get(), loco->Transform());

    // The wagons, as a convoy of their own, are taken over by another locomotive.
    auto wagons = Convoy({assets[1], assets[0]}, {0.3f, 0.4f});
    // Differs from the "coal" that the helper gives every convoy, so finding "iron" on the train
    // after the merge shows that it was taken from the wagons.
    wagons->MaterialId = Game::Model::Identifiers::MaterialId("iron");
    // The assets were swapped back to w1, w2 for this convoy, matching the order of the objects
    // here.
    wagons->CreateVehiclesInConvoy({w1, w2}, trainObject, std::nullopt);
    train->MergeWithConvoyData(*wagons, 1);
    EXPECT_EQ(train->Vehicles().size(), 3u);
    EXPECT_EQ(train->Wagons.size(), 2u);
    // The values of the merged convoy, not the 0.1 and 0.2 the train carried before the split.
    EXPECT_EQ(*train->Cargo, (std::vector<float>{0.3f, 0.4f}));
    EXPECT_EQ(train->VehiclesSceneObjects.size(), 3u);
    EXPECT_EQ(train->MaterialId, Game::Model::Identifiers::MaterialId("iron"));
    EXPECT_EQ(train->ConvoyLength, 28.0f);
    // The locomotive's 12 alone, from the count of 1 passed to the merge; a wagon would have given
    // 8.
    EXPECT_EQ(train->VehiclesOffsetLength, 12.0f);
    // The source ends up empty, so no vehicle is listed by two convoys at once.
    EXPECT_TRUE(wagons->Vehicles().empty());
    EXPECT_TRUE(wagons->Cargo->empty());
    EXPECT_TRUE(wagons->VehiclesSceneObjects.empty());
    // A convoy merged with itself keeps its vehicles.
    train->MergeWithConvoyData(*train, 0);
    // Emptying the source after taking it over would wipe the train here, as source and target are
    // the same object.
    EXPECT_EQ(train->Vehicles().size(), 3u);
}

TEST_F(ConvoyVehiclesTests, ADestroyedVehicleObjectIsNoLongerParented) {
    auto convoy = Convoy({Asset("loco", RailroadVehicleTypeEnum::Locomotive)}, {});
    SceneObject* loco = Vehicle(12, false);
    convoy->CreateVehiclesInConvoy({loco}, nullptr, std::nullopt);
    SceneObject::Destroy(loco);
    // A frame runs before the next use, so a destruction put off to the end of the frame is also
    // complete.
    RunFrame();
    SceneObject* train = SceneObject::Create("train");
    convoy->SetVehiclesParent(train->Transform());
    // The entry stays in the list and reads as null, so code walking the scene objects has to
    // expect null entries.
    EXPECT_EQ(convoy->VehiclesSceneObjects.front().Get(), nullptr);
}

} // namespace
