// The looks of the city's parcels and the tap that opens the expand popup.
#include <gtest/gtest.h>

#include <memory>

#include "CitySceneFixture.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelBehaviour.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelVisualizer.h"
#include "Scripts/Game/Presentation/Popups/CityExpandPopupParameters.h"

namespace ScriptsTests::City {
namespace {

using Game::Model::City::CityEvents;
using Game::Presentation::City::Parcels::CityParcelBehaviour;
using Game::Presentation::City::Parcels::CityParcelVisualData;
using Game::Presentation::City::Parcels::CityParcelVisualizer;

// The tests put parcel records on grid nodes, run a frame so that the visualizer creates an
// instance for each, and then check which child objects of the instance are switched on. Later
// changes come through city events or OnNodeDataChanged and show without another frame. Taps are
// handed straight to the parcel's click handler, and the popups they request are read from a
// recording manager.
class ParcelLooksTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        // The name must equal the TemplateName that Put writes, as it links a record to this
        // template.
        Engine::Templates::Register("parcel", [](Engine::SceneObject& object) {
            auto* parcel = object.AddComponent<CityParcelBehaviour>();
            const auto child = [&object](const char* name) {
                return Engine::Ref<Engine::SceneObject>(
                    Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(object.Transform())));
            };
            parcel->Default = child("Default");
            parcel->NextToBuy = child("NextToBuy");
            parcel->Bought = child("Bought");
            parcel->Grid = child("Grid");
        });
        // The recording manager is set before the city is made, so popup requests end up in the
        // member that the tests read.
        presentation->Services().NewPopups = &popups;
        MakeCity();
        root->AddComponent<CityParcelVisualizer>();
        Start();
        city->ShowCityHUD(true);
    }
    // The id is built from x alone, so Put(5, 5, ...) gives "parcel_5"; use a different x for each
    // parcel. The record is returned so that a test can change its flags later.
    std::shared_ptr<CityParcelVisualData> Put(int x, int y, bool next, bool unlocked) {
        auto data = std::make_shared<CityParcelVisualData>();
        data->TemplateName = "parcel";
        data->CityParcelId = Game::Model::Identifiers::CityParcelId("parcel_" + std::to_string(x));
        data->IsNextToBuy = next;
        data->IsUnlocked = unlocked;
        grid->GetGridNodeAtPosition(x, y)->AddNodeData(data);
        return data;
    }
    // Null until a frame has run after Put, because the instance is made then.
    CityParcelBehaviour* Look(const CityParcelVisualData* data) {
        Engine::SceneObject* instance = baking->GetInstance(data);
        return instance != nullptr ? instance->GetComponent<CityParcelBehaviour>() : nullptr;
    }
    static bool On(const Engine::Ref<Engine::SceneObject>& object) { return object->ActiveSelf(); }
    // The value moved shifts the release point away from the press point along x: 0 is a clean
    // tap, while 50 is far enough to be ignored as a drag.
    void Tap(CityParcelBehaviour* parcel, float moved = 0.0f) {
        Engine::PointerEventData data;
        data.pressPosition = Engine::Vector2(100.0f, 100.0f);
        data.position = Engine::Vector2(100.0f + moved, 100.0f);
        parcel->OnPointerClick(data);
    }

    Quarrowe::Common::Popups::RecordingPopupManager popups;
};

// Bought shows for an unlocked record, NextToBuy for the next one to buy, and Default when neither
// flag is set.
TEST_F(ParcelLooksTest, EachParcelShowsOneLookAndTheOverlayFollowsTheEditPopups) {
    auto bought = Put(1, 1, false, true);
    auto next = Put(5, 5, true, false);
    auto later = Put(9, 9, false, false);
    RunFrame();
    CityParcelBehaviour* boughtLook = Look(bought.get());
    CityParcelBehaviour* nextLook = Look(next.get());
    CityParcelBehaviour* laterLook = Look(later.get());
    ASSERT_NE(boughtLook, nullptr);
    ASSERT_NE(nextLook, nullptr);
    ASSERT_NE(laterLook, nullptr);
    EXPECT_TRUE(On(boughtLook->Bought) && !On(boughtLook->Default) && !On(boughtLook->NextToBuy));
    EXPECT_TRUE(On(nextLook->NextToBuy) && !On(nextLook->Bought));
    EXPECT_TRUE(On(laterLook->Default) && !On(laterLook->NextToBuy));
    EXPECT_FALSE(On(boughtLook->Grid));

    presentation->EventAggregator()->Trigger(CityEvents::CityShowGridEvent{});
    EXPECT_TRUE(On(boughtLook->Grid));
    EXPECT_FALSE(On(nextLook->Grid)) << "only bought ground";
    presentation->EventAggregator()->Trigger(CityEvents::CityHideGridEvent{});
    EXPECT_FALSE(On(boughtLook->Grid));

    // An unlock flips the records; the changed notifications flip the looks.
    next->IsUnlocked = true;
    later->IsNextToBuy = true;
    // Each record is announced on its own node. The record at (5, 5) now has both flags set and
    // must show Bought, so being unlocked wins over being next.
    grid->GetGridNodeAtPosition(5, 5)->OnNodeDataChanged(next.get());
    grid->GetGridNodeAtPosition(9, 9)->OnNodeDataChanged(later.get());
    EXPECT_TRUE(On(nextLook->Bought) && !On(nextLook->NextToBuy));
    EXPECT_TRUE(On(laterLook->NextToBuy));
}

// The first three taps must be ignored: one on bought ground, one that moved, and one while the
// city is not shown. A single check after them covers all three.
TEST_F(ParcelLooksTest, OnlyAClickOnTheNextParcelInTheCityWithNoPopupOpensTheExpandPopup) {
    auto bought = Put(1, 1, false, true);
    auto next = Put(5, 5, true, false);
    RunFrame();
    Tap(Look(bought.get()));
    Tap(Look(next.get()), 50.0f);  // a drag, not a tap
    city->ShowCityHUD(false);
    Tap(Look(next.get()));
    city->ShowCityHUD(true);
    EXPECT_TRUE(popups.Requests().empty());
    Tap(Look(next.get()));
    const auto opened = popups.OpenedWith<Game::Presentation::CityExpandPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].CityParcelBehaviour.Get(), Look(next.get()));
    EXPECT_EQ(opened[0].CityParcelId, next->CityParcelId);
    // Opening the popup turns on this parcel's overlay although it is not bought, unlike the
    // general show event in the test above.
    EXPECT_TRUE(On(Look(next.get())->Grid));
}

} // namespace
} // namespace ScriptsTests::City
