// The trainyard building views over the real warehouse model: the upgrade cycle's states, the
// once-only time-completed event, and what a tap opens.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/WarehouseBuilding.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"

namespace {

using Game::Presentation::Trainyard::Buildings::BuildingEvents;
using Game::Presentation::Trainyard::Buildings::WarehouseBuilding;
using Strings = std::vector<std::string>;

// Takes every click as a selection unless told otherwise.
struct SwitchableInput final : Game::Presentation::Managers::IInputManager {
    // IsWorldObjectSelectable gives this same answer for whatever event it gets, so flipping the
    // field between two taps changes the outcome with nothing else touched.
    bool selectable = true;
    bool IsWorldObjectSelectable(const Engine::PointerEventData&) const override { return selectable; }
    bool IsInteractionFilterActive() const override { return false; }
};

class TrainyardBuildingViewsTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    // The hook is stored here, not run: it looks the warehouse model up when it is called. The
    // services receive plain addresses of this fixture's members, so the members must outlive
    // their use.
    void SetUp() override {
        BuildingPopupsTest::SetUp();
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.AutoPopupManager = &routines;
            services.InputManager = &input;
            services.WarehouseBuilding = &context->Get<Game::Model::Warehouse::WarehouseModel>()->BuildingView();
        };
    }
    // The warehouse at level 1, its upgrade ending at finish.
    void LoadWarehouse(const std::string& finish) {
        // The finish text is spliced into the JSON unescaped, so it has to be a plain timestamp
        // without quotes or backslashes.
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "UpgradeFinishedAt": ")" + finish + R"(", "Materials": []})"}});
        StartPopups();
        // The returned text becomes a journal line, which is how the tests count the events and
        // see which building they name.
        Listen<BuildingEvents::BuildingUpgradeTimeCompletedEvent>(
            [](const BuildingEvents::BuildingUpgradeTimeCompletedEvent& e) { return "time completed " + e.BuildingId.Id(); });
    }
    // The object is inactive while the component is added, so BuildingIdRaw is already set when
    // the view is activated. Setting it afterwards would activate a view without its building.
    WarehouseBuilding* AddView() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Warehouse");
        object->SetActive(false);
        auto* view = object->AddComponent<WarehouseBuilding>();
        view->BuildingIdRaw = "warehouse";
        object->SetActive(true);
        for (int i = 0; i < 3; ++i) Tick();
        return view;
    }

    SwitchableInput input;
};

TEST_F(TrainyardBuildingViewsTest, EachBuildingStateShowsAsItsMarkerState) {
    struct Case {
        const char* name;
        // Ignored when noUpgrade is set; otherwise it is added to the current time, so a negative
        // span gives an upgrade that has already ended.
        System::TimeSpan finishFromNow;
        bool noUpgrade;
        const char* state;
    };
    const Case cases[] = {
        {"built, nothing running", {}, true, "Default"},
        {"upgrade running", System::TimeSpan::FromMinutes(5), false, "Timer"},
        {"upgrade ready to claim", System::TimeSpan::FromMinutes(-5), false, "ReadyToClaim"},
    };
    // The cases share one fixture: each reloads the models and makes a new view, and the old view
    // is destroyed and a tick passed before the next load.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With now at 12:00, the running case finishes at 12:05 and the claimable one at 11:55.
        // The case without an upgrade loads the year 1 timestamp instead.
        LoadWarehouse(c.noUpgrade ? "0001-01-01T00:00:00Z" : Iso(now + c.finishFromNow));
        WarehouseBuilding* view = AddView();
        EXPECT_EQ(view->GetMarkerState(), c.state);
        EXPECT_EQ(view->LastMarkerState(), c.state);
        EXPECT_EQ(view->IsTimerActive(), std::string(c.state) == "Timer");
        Engine::Object::Destroy(view->SceneObject());
        Tick();
    }
}

// The upgrade ends after 30 seconds and the clock moves 31, so the end is passed by one second
// within a single advance.
TEST_F(TrainyardBuildingViewsTest, AnUpgradeThatRunsOutRaisesTheTimeCompletedEventOnceAndStopsTheTimer) {
    LoadWarehouse(Iso(now + System::TimeSpan::FromSeconds(30)));
    WarehouseBuilding* view = AddView();
    ASSERT_TRUE(view->IsTimerActive());
    // A running upgrade raises nothing when its view appears, so the later journal line can come
    // only from the time running out.
    EXPECT_TRUE(journal.empty());
    Advance(System::TimeSpan::FromSeconds(31));
    Tick();
    EXPECT_EQ(view->LastMarkerState(), "ReadyToClaim");
    EXPECT_FALSE(view->IsTimerActive());
    EXPECT_EQ(journal, Strings{"time completed warehouse"});
    // Later checks, and a tap that clears the once-only flag without a change of state, raise
    // nothing more.
    for (int i = 0; i < 3; ++i) Advance(System::TimeSpan::FromSeconds(1));
    view->OnPointerClick({});
    for (int i = 0; i < 3; ++i) Advance(System::TimeSpan::FromSeconds(1));
    EXPECT_EQ(journal, Strings{"time completed warehouse"});
    // The tap did reach the view and open the warehouse, so the unchanged journal is not the
    // result of an ignored click.
    EXPECT_EQ(routines.opened, Strings{"warehouse"});
}

// Two refusals are set up one after the other on the same view, and the last tap, with both
// lifted, shows that nothing else was holding the popup back.
TEST_F(TrainyardBuildingViewsTest, ATapThatIsNoSelectionOrComesWhileAPopupIsOpenOpensNothing) {
    LoadWarehouse("0001-01-01T00:00:00Z");
    WarehouseBuilding* view = AddView();
    input.selectable = false;
    view->OnPointerClick({});
    EXPECT_TRUE(routines.opened.empty());
    input.selectable = true;
    Quarrowe::Common::Popups::RecordingPopupManager open;
    open.Show(std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager::RecordedPopup>(std::any()));
    // The services now point at a local manager that already holds a popup. They must be pointed
    // back at the fixture's own manager before the local goes out of scope.
    presentation->Services().NewPopups = &open;
    view->OnPointerClick({});
    EXPECT_TRUE(routines.opened.empty());
    presentation->Services().NewPopups = &Popups();
    view->OnPointerClick({});
    EXPECT_EQ(routines.opened, Strings{"warehouse"});
}

} // namespace
