// The markers over the city's buildings in the booted client, against the test backend: the sign
// over a building that reaches no highway; the hold-to-edit progress with the building's name
// while a building is held; the population (or aura) bar once it is lifted; the name and
// population after a short tap, gone 3 seconds later; and the edit marker's buttons under a moved
// building, its confirmation enabled only on a valid spot.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Content/Templates/CityTemplates.h"
#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingVisualizer.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/City/MoveBuilding/GridMoveBuildingExtension.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/UI/Markers/City/CityBuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

namespace PCity = Game::Presentation::City;
namespace Markers = Game::Presentation::UI::Markers;
using Building = PCity::Buildings::CityBuildingBehaviour;

// Every test starts with Boot, which leaves two connected buildings and one unconnected one in
// front of the camera, then checks HasFatalFailure. Buildings are found by their reference,
// pressed and released through the input state, and markers are looked up after enough frames have
// run. Time moves only by those frames, so the frame counts in the tests are the durations being
// checked.
class CityMarkerTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // A house and a park on the road to the highway, and a house far from any road.
    void Boot() {
        // Each building is in both blocks under the same reference and position: here with its
        // state, below with its definition and rotation. The road runs up from (1,5) to (1,7) and
        // then along to (4,7), so r1 and s1 stand beside it while r2 at (10,10) touches no road.
        SetBlock("city_map", R"({"Population": 0, "Parcels": ["base"], "Roads": [{"Position": {"X": 1, "Y": 5}},
                {"Position": {"X": 1, "Y": 6}}, {"Position": {"X": 1, "Y": 7}}, {"Position": {"X": 2, "Y": 7}},
                {"Position": {"X": 3, "Y": 7}}, {"Position": {"X": 4, "Y": 7}}],
            "ResidentialBuildings": [{"Reference": "r1", "Position": {"X": 2, "Y": 5}, "IsActive": true, "Population": 0},
                                     {"Reference": "r2", "Position": {"X": 10, "Y": 10}, "IsActive": false, "Population": 0}],
            "ServiceBuildings": [{"Reference": "s1", "Position": {"X": 4, "Y": 5}, "IsActive": true, "AuraStrength": 0}]})");
        SetBlock("city_buildings", R"({"ResidentialBuildings": [
                {"Reference": "r1", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_1930", "Position": {"X": 2, "Y": 5}, "Rotation": 0},
                {"Reference": "r2", "DefinitionId": "res_small", "StatDefinitionId": "res_stat_1_1930", "Position": {"X": 10, "Y": 10}, "Rotation": 0}],
            "ServiceBuildings": [{"Reference": "s1", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_1930",
                "UpgradeLevel": 1, "Position": {"X": 4, "Y": 5}, "Rotation": 0}]})");
        BootToGame();
        // A failed ASSERT only leaves the function it stands in, so a failure inside the boot has
        // to be checked here before the city is used. The tests do the same after calling Boot.
        if (HasFatalFailure()) return;
        ASSERT_NE(City(), nullptr);
        auto* visualizer = City()->SceneObject()->GetComponent<PCity::Buildings::CityBuildingVisualizer>();
        ASSERT_NE(visualizer, nullptr);
        // The buildings appear over several frames. This waits up to 200 frames of 0.1 s, 20 s of
        // game time, and the assertion after it reports a wait that ran out.
        for (int i = 0; i < 200 && visualizer->CityBuildingBehaviours().size() < 3; ++i) RunFrame(0.1);
        ASSERT_EQ(visualizer->CityBuildingBehaviours().size(), 3u);
        // Over the city, in it.
        LookDownAt(Engine::Vector3(Templates::CityGridOffsetX + 4.0f * Templates::CityNodeSize, 0.0f,
                                   Templates::CityGridOffsetZ + 5.0f * Templates::CityNodeSize));
        if (HasFatalFailure()) return;
        City()->ShowCityHUD(true);
        ASSERT_TRUE(City()->IsCameraInCity());
        // The population counted at the start shows for its three seconds.
        for (int i = 0; i < 40; ++i) RunFrame(0.1);
    }
    PCity::CityBehaviour* City() { return Presentation().City()->CityBehaviour(); }
    // Reads the visualizer's list anew on each call, so a building that has left the map gives
    // null. It relies on the city and its visualizer, which Boot has checked, and passes over
    // buildings that have no visual data.
    Building* Of(const std::string& reference) {
        for (auto* building : City()->SceneObject()->GetComponent<PCity::Buildings::CityBuildingVisualizer>()->CityBuildingBehaviours()) {
            if (building->CityBuildingVisualData() && building->CityBuildingVisualData()->Reference == reference) return building;
        }
        return nullptr;
    }
    // The marker over the building, when it is a T.
    template <class T>
    T* MarkerOf(Building* building) {
        // Null when no marker behaviour is active, when the building is null, or when no marker of
        // type T matches, so a test can pass the result of Of straight in.
        auto* behaviour = Presentation().Markers()->ActiveBehaviour();
        if (behaviour == nullptr || building == nullptr) return nullptr;
        for (auto* marker : behaviour->Markers()) {
            auto* typed = dynamic_cast<T*>(marker);
            if (typed == nullptr) continue;
            const auto& parameters = typed->Parameters();
            // Chosen at compile time for each marker type: parameters with a Building member are
            // matched by that pointer. Types without one could not compile that comparison, so for
            // them the marker manager is asked about the building's transform.
            if constexpr (requires { parameters->Building; }) {
                if (parameters && parameters->Building == building) return typed;
            } else {
                if (Presentation().Markers()->HasMarkerOnTransform(building->Transform())) return typed;
            }
        }
        return nullptr;
    }
    // True for a marker of any type on the building, so a false result says more than a null from
    // MarkerOf. The building must not be null.
    bool HasMarker(Building* building) { return Presentation().Markers()->HasMarkerOnTransform(building->Transform()); }
    // The button is set down in the input state and the pointer event goes directly to the
    // building, so no screen position has to hit it. The button stays down until Release, and the
    // frames run in between are the length of the hold.
    static void Press(Building* building) {
        Engine::PointerEventData press;
        Engine::Input::PressMouseButton(0);
        building->OnPointerDown(press);
    }
    // No pointer event is sent here: the release is only in the input state, and the frame that
    // follows lets the game act on it.
    void Release() {
        Engine::Input::ReleaseMouseButton(0);
        RunFrame(0.05);
    }
    std::string Name(const char* key) { return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key); }
    // Read from the model when asked, not taken from the 0 set in Boot, because the population can
    // change once the game runs. -1 means there is no such residential record.
    std::int32_t Population(const std::string& reference) {
        for (const auto& record : Presentation().GetModel<Game::Model::City::ICityModel>()->CityMapSessionData().ResidentialBuildings)
            if (record->Reference == reference) return record->Population;
        return -1;
    }

    // Built with the fixture, before Boot runs, so exceptions logged while booting count in the
    // checks at the end of the tests too.
    TestSupport::LogCapture log;
};

TEST_F(CityMarkerTest, TheInactiveSignStandsOverTheUnconnectedBuildingOnly) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(MarkerOf<Markers::BuildingInactiveMarker>(Of("r2")), nullptr) << "the house far from the road has no sign";
    // This needs the wait at the end of Boot: a population marker still showing from the start
    // would count here as well.
    EXPECT_FALSE(HasMarker(Of("r1")));
    EXPECT_FALSE(HasMarker(Of("s1")));
}

TEST_F(CityMarkerTest, AHoldShowsItsProgressWithTheNameThenTheLiftedHouseShowsItsPopulation) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    Building* house = Of("r1");
    ASSERT_NE(house, nullptr);
    Press(house);
    RunFrame(0.1);
    EXPECT_FALSE(HasMarker(house)) << "no progress before 0.2 s";
    RunFrames(2, 0.1);
    auto* request = MarkerOf<Markers::BuildingEditModeRequestMarker>(house);
    ASSERT_NE(request, nullptr) << "no hold progress after 0.3 s";
    EXPECT_EQ(request->_buildingNameText->Text(), Name("building_res_small"));
    // 0.3 s held: (0.3 - 0.2) / 0.8 of the hold.
    EXPECT_NEAR(request->_progressImage->FillAmount(), 0.125f, 1e-4f);
    // Four more frames make 0.7 s held, and (0.7 - 0.2) / 0.8 = 0.625.
    RunFrames(4, 0.1);
    EXPECT_NEAR(request->_progressImage->FillAmount(), 0.625f, 1e-4f);

    // At a second the house is lifted: its population between the stat's 10 and 30.
    RunFrames(4, 0.1);
    // 1.1 s have been held by now, one frame past the threshold, so rounding in the summed frame
    // times cannot decide the result.
    ASSERT_TRUE(house->IsPickedUp());
    auto* population = MarkerOf<Markers::PopulationIndicatorMarker>(house);
    ASSERT_NE(population, nullptr) << "the lifted house shows no population";
    EXPECT_EQ(population->_stateManager->CurrentStateName(), "ResidentialBuilding");
    const std::int32_t people = Population("r1");
    EXPECT_EQ(population->_amountText->Text(), std::to_string(people));
    // 20 people would fill half the bar: (20 - 10) / 20 = 0.5. With 10 or fewer it is empty, and
    // from 30 on it is full.
    EXPECT_FLOAT_EQ(population->_fillImage->FillAmount(), std::clamp((people - 10) / 20.0f, 0.0f, 1.0f));
    // Its three seconds do not run while the house is held up.
    for (int i = 0; i < 40; ++i) RunFrame(0.1);
    // Four seconds have passed, more than the marker's three. The same pointer shows that it was
    // kept, not hidden and made again.
    EXPECT_EQ(MarkerOf<Markers::PopulationIndicatorMarker>(house), population);
    EXPECT_FLOAT_EQ(population->AutoHideTimeLeft(), Markers::PopulationIndicatorMarker::AutoHideSeconds);
    EXPECT_EQ(log.Conditions(Engine::LogType::Exception), std::vector<std::string>{});
}

TEST_F(CityMarkerTest, AShortTapShowsTheHousesNameAndPopulationForThreeSeconds) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    Building* house = Of("r1");
    Press(house);
    // With the frame in Release the press lasts about 0.1 s, short of the 0.2 s at which the hold
    // progress would appear.
    RunFrame(0.05);
    Release();
    auto* info = MarkerOf<Markers::BuildingPopulationInfoMarker>(house);
    ASSERT_NE(info, nullptr) << "the tap shows no population";
    EXPECT_EQ(info->_buildingNameText->Text(), Name("building_res_small"));
    ASSERT_NE(info->_populationIndicator.Get(), nullptr);
    EXPECT_EQ(info->_populationIndicator->_stateManager->CurrentStateName(), "ResidentialBuilding");
    EXPECT_EQ(info->_populationIndicator->_amountText->Text(), std::to_string(Population("r1")));
    // 2.8 s here and 3.2 s after the next loop, so both checks keep clear of the exact moment of
    // hiding.
    for (int i = 0; i < 28; ++i) RunFrame(0.1);
    EXPECT_TRUE(HasMarker(house)) << "gone before its three seconds";
    for (int i = 0; i < 4; ++i) RunFrame(0.1);
    EXPECT_FALSE(HasMarker(house)) << "still shown after its three seconds";
}

TEST_F(CityMarkerTest, TheLiftedParkShowsItsAuraAndTheEditMarkersButtonsWork) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    Building* park = Of("s1");
    Press(park);
    for (int i = 0; i < 11; ++i) RunFrame(0.1);
    ASSERT_TRUE(park->IsPickedUp());
    auto* aura = MarkerOf<Markers::PopulationIndicatorMarker>(park);
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->_stateManager->CurrentStateName(), "ServiceBuilding");
    Release();

    // The move starts under the lifted park: its edit marker's confirm follows the spot's verdict;
    // rotate turns it, cancel puts it back.
    auto* mover = City()->SceneObject()->GetComponent<PCity::MoveBuilding::GridMoveBuildingExtension>();
    ASSERT_NE(mover, nullptr);
    for (int i = 0; i < 40 && !mover->IsMarkerVisible(); ++i) RunFrame(0.1);
    ASSERT_TRUE(mover->IsMarkerVisible()) << "no edit marker under the moved park";
    Markers::EditBuildingMarker* edit = nullptr;
    // Only an edit marker that has been given parameters is in use; others found in the scene are
    // passed over.
    for (auto* found : Engine::Object::FindObjectsOfType<Markers::EditBuildingMarker>())
        if (found->Parameters() != nullptr) edit = found;
    ASSERT_NE(edit, nullptr);
    // Compared with the mover's own verdict, so the check holds whether or not the park's spot is
    // valid.
    EXPECT_EQ(edit->_confirmButton->Interactable(), mover->IsCurrentPositionValid());
    const int rotation = park->CityBuildingVisualData()->GridRotation;
    ASSERT_TRUE(edit->_rotateButton->Button->Click());
    for (int i = 0; i < 10; ++i) RunFrame(0.1);
    EXPECT_NE(park->CityBuildingVisualData()->GridRotation, rotation) << "the rotate button did not turn it";
    ASSERT_TRUE(edit->_cancelButton->Button->Click());
    // After a cancel the building may still be on its way back, so the wait covers both the moving
    // and the returning one, for at most 4 s.
    for (int i = 0; i < 40 && (mover->MovingBuilding() != nullptr || mover->ReturningBuilding() != nullptr); ++i) RunFrame(0.1);
    EXPECT_EQ(mover->MovingBuilding(), nullptr) << "cancel left the park moving";
    EXPECT_EQ(log.Conditions(Engine::LogType::Exception), std::vector<std::string>{});
}

// A lifted house put into the inventory leaves the map with its population bar: the marker goes
// with the building and nothing reads the building after it is gone.
TEST_F(CityMarkerTest, AHousePutIntoTheInventoryWhileLiftedTakesItsPopulationBarWithIt) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    Building* house = Of("r1");
    ASSERT_NE(house, nullptr);
    Press(house);
    for (int i = 0; i < 11; ++i) RunFrame(0.1);
    ASSERT_TRUE(house->IsPickedUp());
    ASSERT_NE(MarkerOf<Markers::PopulationIndicatorMarker>(house), nullptr);
    Release();
    auto* mover = City()->SceneObject()->GetComponent<PCity::MoveBuilding::GridMoveBuildingExtension>();
    ASSERT_NE(mover, nullptr);
    for (int i = 0; i < 40 && !mover->IsMarkerVisible(); ++i) RunFrame(0.1);
    ASSERT_TRUE(mover->IsMarkerVisible());
    // The event is triggered directly, without a button, and names no building. The wait for the
    // edit marker above makes sure the house is already being moved when it arrives.
    Presentation().EventAggregator()->Trigger(Game::Model::City::CityBuildingStashRequestedEvent{});
    for (int i = 0; i < 50; ++i) RunFrame(0.1);
    // Looked up again by reference, since the house pointer may no longer be valid after the
    // stash.
    EXPECT_EQ(Of("r1"), nullptr) << "the house is still on the map";
    // Goes over all active markers by type, because matching by building would need the house that
    // has gone.
    for (auto* marker : Presentation().Markers()->ActiveBehaviour()->Markers())
        EXPECT_EQ(dynamic_cast<Markers::PopulationIndicatorMarker*>(marker), nullptr) << "a population bar is left over the stashed house";
    EXPECT_EQ(log.Conditions(Engine::LogType::Exception), std::vector<std::string>{});
}

} // namespace
} // namespace Content
