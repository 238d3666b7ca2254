// City buildings: the component every building instance gets (tap, hold, lift, put-down, markers)
// and the visualiser that binds it and flattens buildings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "Engine/Physics.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingVisualizer.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace ScriptsTests::City {
namespace {

using namespace Game::Presentation::City::Buildings;
using Game::Model::City::Grid::CityGridUtils;
using Game::Model::City::Grid::Data::CityBuildingPointerData;
using Game::Model::City::Grid::Data::CityBuildingVisualData;
using Game::Presentation::Camera::WorldCameraEvents;
using Game::Presentation::City::Highlight::CityHighlightEvents;
using Game::Presentation::City::Highlight::CityHighlightType;

// The city with its building visualiser; "house" instances have a child and a box collider, and
// the camera counts as in the city.
class CityBuildingsTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        Engine::Templates::Register("house", [](Engine::SceneObject& object) {
            object.AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(10.0f, 8.0f, 10.0f));
            // This child is what the visibility tests watch: flattening switches it off, while the
            // building object stays active.
            Engine::SceneObject::Create("Walls", Engine::Ref<Engine::Transform>(object.Transform()));
        });
        MakeCity();
        buildingVisualizer = root->AddComponent<CityBuildingVisualizer>();
        Start();
        // Presses are ignored while the city HUD is hidden, so without this call no test could tap
        // or lift a building.
        city->ShowCityHUD(true);
    }
    // A 2 x 2 building on the tile with its footprint pointers, as the city model puts it there.
    CityBuildingBehaviour* Build(int x, int y, bool residential = true, bool active = true) {
        auto visual = std::make_shared<CityBuildingVisualData>();
        visual->TemplateName = "house";
        visual->Size = Grid::GridPoint(2, 2);
        visual->IsResidential = residential;
        visual->IsActive = active;
        visual->Reference = "ref_" + std::to_string(x) + "_" + std::to_string(y);
        grid->GetGridNodeAtPosition(x, y)->AddNodeData(visual);
        // The footprint is worked out from the record alone, so the record must already be on its
        // node. Each covered tile then gets a pointer back to the origin tile.
        const Grid::GridArea area = CityGridUtils::GetBuildingArea(*visual);
        for (const Grid::GridPoint& p : area.GetNodePositions())
            grid->GetGridNodeAtPosition(p)->AddNodeData(std::make_shared<CityBuildingPointerData>(Grid::GridPoint(x, y)));
        // The instance is bound during a frame, so the behaviour can be looked up only afterwards.
        RunFrame();
        return buildingVisualizer->BehaviourOf(visual.get());
    }
    // The building gets the pointer event and the input state a held button. No frame runs here,
    // so the hold time starts with the first frame after the call.
    void Press(CityBuildingBehaviour* building) {
        Engine::PointerEventData data;
        data.position = Engine::Vector2(100.0f, 100.0f);
        data.pressPosition = data.position;
        building->OnPointerDown(data);
        Engine::Input::PressMouseButton(0);
    }
    // Frames of 0.1 s.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) RunFrame(0.1);
    }
    // Sends no pointer event: the building notices the raised button during the frame. That frame
    // is 0.1 s long, so Press followed by Release is a tap of 0.1 s.
    void Release() {
        Engine::Input::ReleaseMouseButton(0);
        RunFrame(0.1);
    }

    CityBuildingVisualizer* buildingVisualizer = nullptr;
};

TEST_F(CityBuildingsTest, ABuildingInstanceIsBoundAnnouncedAndForgottenWhenDestroyed) {
    // Recording has to begin before Build, because the event is raised while the building is being
    // bound.
    auto& added = Record<CityBuildingAdded>();
    CityBuildingBehaviour* house = Build(3, 3);
    ASSERT_NE(house, nullptr);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].CityBuildingBehaviour, house);
    EXPECT_EQ(house->CurrentGridPosition(), Grid::GridPoint(3, 3));
    EXPECT_FALSE(house->IsInactiveMarkerShown());
    EXPECT_EQ(buildingVisualizer->CityBuildingBehaviours(), std::vector<CityBuildingBehaviour*>{house});

    // An instance that already carries the component keeps it.
    Engine::Templates::Register("prepared", [](Engine::SceneObject& object) { object.AddComponent<CityBuildingBehaviour>(); });
    // IsActive is left at its default, and the marker expected below shows that such a building
    // counts as unconnected.
    auto visual = std::make_shared<CityBuildingVisualData>();
    visual->TemplateName = "prepared";
    visual->Size = Grid::GridPoint(1, 1);
    grid->GetGridNodeAtPosition(8, 8)->AddNodeData(visual);
    RunFrame();
    CityBuildingBehaviour* prepared = buildingVisualizer->BehaviourOf(visual.get());
    ASSERT_NE(prepared, nullptr);
    // The template already adds the component, so a count of one shows that binding reuses it.
    EXPECT_EQ(prepared->SceneObject()->GetComponents<CityBuildingBehaviour>().size(), 1u);
    EXPECT_TRUE(prepared->IsInactiveMarkerShown()) << "not connected";
    EXPECT_EQ(added.size(), 2u);

    // The key is taken while the behaviour still exists. After Destroy and the next frame the
    // house pointer must not be used, but the record lives on in its grid node and can still be
    // looked up.
    const CityBuildingVisualData* houseRecord = house->CityBuildingVisualData().get();
    Engine::Object::Destroy(house->SceneObject());
    RunFrame();
    EXPECT_EQ(buildingVisualizer->BehaviourOf(houseRecord), nullptr);
    EXPECT_EQ(buildingVisualizer->CityBuildingBehaviours(), std::vector<CityBuildingBehaviour*>{prepared});
}

TEST_F(CityBuildingsTest, AShortTapShowsThePopulationAndALongerReleaseCancelsWithoutATap) {
    auto& clicked = Record<CityBuildingClickedEvent>();
    auto& canceled = Record<CityBuildingPickUpCanceledEvent>();
    auto& progress = Record<CityBuildingPressedUpdateEvent>();
    CityBuildingBehaviour* house = Build(3, 3);
    Press(house);
    Release();
    EXPECT_EQ(clicked.size(), 1u) << "released after 0.1 s";
    // Every release before the lift raises the cancel event, a tap included. The click event is
    // what tells the tap apart.
    EXPECT_EQ(canceled.size(), 1u);
    EXPECT_TRUE(house->IsPopulationMarkerShown());
    EXPECT_EQ(CityBuildingBehaviour::PickedUpBuilding(), nullptr);

    Press(house);
    Hold(6);
    ASSERT_FALSE(progress.empty());
    // The progress is not the plain share of the one-second hold: 0.6 s reads as 0.5.
    EXPECT_NEAR(progress.back().NormalizedProgress, 0.5f, 1e-4f) << "0.6 s held";
    EXPECT_TRUE(house->IsProgressMarkerShown());
    // The release frame brings the hold to 0.7 s, too long for a tap and too short for a lift, so
    // only the cancel count rises.
    Release();
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_EQ(canceled.size(), 2u);
    EXPECT_FALSE(house->IsProgressMarkerShown());

    // An unconnected building answers a tap with the refusal text only.
    CityBuildingBehaviour* lonely = Build(8, 8, true, false);
    Press(lonely);
    Release();
    // The count still stands at the one tap on the house, so the refused tap raised no click
    // event.
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_TRUE(lonely->IsInactiveMarkerShown());
}

TEST_F(CityBuildingsTest, HoldingASecondLiftsTheBuildingAndACameraMoveWhilePressedPutsItDown) {
    auto& started = Record<CityBuildingPickUpTweenStartedEvent>();
    auto& picked = Record<CityBuildingPickedUpEvent>();
    auto& locks = RecordObjects<WorldCameraEvents::CameraLockEvent>();
    auto& canceledMoves = Record<Game::Model::City::CityBuildingMoveCanceledEvent>();
    auto& putDown = Record<CityBuildingPutDownEvent>();
    CityBuildingBehaviour* house = Build(3, 3);
    // The resting height is read before the press, since the lift and the put-down are both
    // measured against it.
    const float groundY = house->Transform()->Position().y;
    Press(house);
    // Ten frames of 0.1 s reach the one second at which the lift starts. The building counts as
    // picked up and the camera is locked from here, while the picked-up event waits for the end of
    // the tween.
    Hold(10);
    EXPECT_TRUE(house->IsPickedUp());
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(locks.size(), 1u);
    EXPECT_TRUE(picked.empty()) << "the lift takes 0.5 s";
    // 0.6 s is more than the tween needs, so the building has reached its full height of 5 units.
    Hold(6);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_NEAR(house->Transform()->Position().y, groundY + 5.0f, 1e-4f);

    // Another building cannot be pressed meanwhile.
    CityBuildingBehaviour* other = Build(10, 10);
    // Recorded only now, so the press that lifted the house is not in the list.
    auto& pressed = Record<CityBuildingPressedEvent>();
    Press(other);
    EXPECT_TRUE(pressed.empty());

    // The mouse button has been down since the first press, so this counts as a camera move while
    // pressed. The pick-up state ends at once, and the put-down event follows when the building
    // has been lowered.
    presentation->EventAggregator()->Trigger(std::make_shared<WorldCameraEvents::CameraMoved>());
    EXPECT_FALSE(house->IsPickedUp());
    EXPECT_EQ(canceledMoves.size(), 1u);
    Hold(4);
    ASSERT_EQ(putDown.size(), 1u);
    EXPECT_NEAR(house->Transform()->Position().y, groundY, 1e-4f);
}

TEST_F(CityBuildingsTest, PressesWaitWhileAPopupIsOpenAndOutsideTheCity) {
    auto& pressed = Record<CityBuildingPressedEvent>();
    CityBuildingBehaviour* house = Build(3, 3);
    presentation->EventAggregator()->Trigger(Game::Presentation::UI::Popup::OnPopupOpened{"popup", "popup"});
    Press(house);
    EXPECT_TRUE(pressed.empty());
    presentation->EventAggregator()->Trigger(Game::Presentation::UI::Popup::OnPopupClosed{"popup", "popup"});
    // The popup is closed by now, so the hidden HUD alone is the reason for the second refusal.
    // Refused presses are not kept for later: the last count is one, from the press after the HUD
    // returns.
    city->ShowCityHUD(false);
    Press(house);
    EXPECT_TRUE(pressed.empty());
    city->ShowCityHUD(true);
    Press(house);
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(CityBuildingsTest, HidingBuildingsFlattensAllButTheLiftedOneAndShowingRestoresThem) {
    auto& flats = Record<CityHighlightEvents::CityHighlightGridAreaEvent>();
    auto& restored = Record<CityHighlightEvents::CityHighlightHideAreaEvent>();
    CityBuildingBehaviour* a = Build(2, 2);
    CityBuildingBehaviour* b = Build(6, 6, false);
    CityBuildingBehaviour* lifted = Build(10, 10);
    // Lifts the building without the hold and the tween, so it is already exempt when the hide
    // event arrives.
    lifted->InstantPickup();
    presentation->EventAggregator()->Trigger(std::make_shared<CityHideBuildingsEvent>());
    EXPECT_TRUE(buildingVisualizer->AreBuildingsHidden());
    ASSERT_EQ(flats.size(), 2u);
    // The events come in the order in which the buildings were built, and the highlight type
    // follows IsResidential: a is residential and b is a service building.
    EXPECT_EQ(flats[0].HighlightType, CityHighlightType::FlatResidential);
    EXPECT_EQ(flats[1].HighlightType, CityHighlightType::FlatService);
    EXPECT_EQ(flats[0].GridArea.GetNodePositions().size(), 4u);
    EXPECT_FALSE(a->Transform()->GetChild(0)->SceneObject()->ActiveSelf());
    EXPECT_TRUE(lifted->Transform()->GetChild(0)->SceneObject()->ActiveSelf());
    EXPECT_TRUE(a->SceneObject()->ActiveSelf()) << "the object itself stays active";

    // Moving with visibility off flattens nothing more.
    presentation->EventAggregator()->Trigger(CityBuildingMoveArrivedAtNewPositionEvent{{5, 5}, lifted});
    // At (5, 5) the lifted building would cover b's tile (6, 6), but b is already flat, so no
    // further event is raised.
    EXPECT_EQ(flats.size(), 2u);

    presentation->EventAggregator()->Trigger(std::make_shared<CityShowBuildingsEvent>());
    // One restore event for each of the two flattened buildings; the lifted one was never
    // flattened and gets none.
    EXPECT_EQ(restored.size(), 2u);
    EXPECT_EQ(buildingVisualizer->HiddenBuildingCount(), 0u);
    EXPECT_TRUE(b->Transform()->GetChild(0)->SceneObject()->ActiveSelf());
    // Showing the buildings again also requests that the baked templates be combined anew.
    EXPECT_TRUE(baking->ShouldRecombineTemplates());
}

TEST_F(CityBuildingsTest, AMovedBuildingFlattensTheBuildingsUnderItsFootprintUntilItMovesOn) {
    auto& flats = Record<CityHighlightEvents::CityHighlightGridAreaEvent>();
    CityBuildingBehaviour* neighbour = Build(6, 6);
    CityBuildingBehaviour* moving = Build(12, 12);
    // Covering two tiles of the neighbour ((6, 6) and (6, 7)) flattens it once per tile.
    presentation->EventAggregator()->Trigger(CityBuildingMoveArrivedAtNewPositionEvent{{5, 6}, moving});
    EXPECT_EQ(flats.size(), 2u);
    // The count is of entries and not of different buildings: the one neighbour stands in it
    // twice, once for each covered tile.
    EXPECT_EQ(buildingVisualizer->HiddenBuildingCount(), 2u);
    EXPECT_FALSE(neighbour->Transform()->GetChild(0)->SceneObject()->ActiveSelf());
    // Arriving at a new position first restores what the last one flattened, with no separate
    // event for leaving. Both entries of the neighbour must go, and the footprint at (1, 1) covers
    // no other building.
    presentation->EventAggregator()->Trigger(CityBuildingMoveArrivedAtNewPositionEvent{{1, 1}, moving});
    EXPECT_EQ(buildingVisualizer->HiddenBuildingCount(), 0u);
    EXPECT_TRUE(neighbour->Transform()->GetChild(0)->SceneObject()->ActiveSelf());
}

} // namespace
} // namespace ScriptsTests::City
