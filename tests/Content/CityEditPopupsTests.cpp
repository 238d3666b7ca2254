// The city's edit popups in the booted client, from their shipped templates: the road tool opened
// by the HUD's road button, the building edit popup and its stash confirmation, and the events each
// raises for the city builder, in order.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/Popups/EditCityBuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityBuildingPopup/EditCityBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityRoadPopup/EditCityRoadPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlaceBuildingConfirmationPopup/PlaceBuildingConfirmationPopupBehaviour.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Content {
namespace {

using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace City = Game::Model::City;
namespace Buildings = Game::Presentation::City::Buildings;
namespace Highlight = Game::Presentation::City::Highlight;
namespace UIP = Game::Presentation::UI::Popups;

// What the popups tell the city builder, one line per event, in order.
struct CityEventLog {
    // Tests compare these texts word for word, so changing one here means changing the expected
    // lists too.
    std::vector<std::string> lines;
    // Not owned, and meant only for comparing addresses. Take does not reset it, so it keeps the
    // source of the latest highlight.
    const Highlight::IHighlightSource* lastSource = nullptr;

    void OnShowGrid(const City::CityEvents::CityShowGridEvent&) { lines.push_back("show grid"); }
    void OnHideGrid(const City::CityEvents::CityHideGridEvent&) { lines.push_back("hide grid"); }
    void OnShowBuildings(const std::shared_ptr<Buildings::CityShowBuildingsEvent>&) { lines.push_back("show buildings"); }
    void OnHideBuildings(const std::shared_ptr<Buildings::CityHideBuildingsEvent>&) { lines.push_back("hide buildings"); }
    void OnStartBuilding(const City::CityRoadEvents::GridStartRoadBuildingEvent& evt) {
        lines.push_back(evt.IsFirstBuilding ? "start building first" : "start building");
    }
    void OnStopBuilding(const City::CityRoadEvents::GridStopRoadBuildingEvent& evt) {
        // A cancelled mode is logged without "confirmed", so the tests can tell giving up from
        // accepting.
        lines.push_back(evt.IsConfirmed ? "stop building confirmed" : "stop building");
    }
    void OnStartRemoving(const City::CityRoadEvents::GridStartRoadRemovingEvent&) { lines.push_back("start removing"); }
    void OnStopRemoving(const City::CityRoadEvents::GridStopRoadRemovingEvent& evt) {
        lines.push_back(evt.IsConfirmed ? "stop removing confirmed" : "stop removing");
    }
    void OnHighlight(const Highlight::CityHighlightEvents::CityHighlightGridPositionEvent& evt) {
        lastSource = evt.HighlightSource;
        // Every type other than RoadAdded is logged as "highlight removed".
        lines.push_back(evt.HighlightType == Highlight::CityHighlightType::RoadAdded ? "highlight added" : "highlight removed");
    }
    void OnHideSource(const Highlight::CityHighlightEvents::CityHighlightHideSourceEvent&) { lines.push_back("hide source"); }
    void OnHideAll(const Highlight::CityHighlightEvents::CityHighlightHideAllEvent&) { lines.push_back("hide all"); }
    void OnEditOpened(const Buildings::EditCityBuildingPopupOpenedEvent&) { lines.push_back("edit opened"); }
    void OnEditClosed(const City::EditCityBuildingPopupClosedEvent&) { lines.push_back("edit closed"); }
    void OnStash(const City::CityBuildingStashRequestedEvent&) { lines.push_back("stash"); }

    // Registers or unregisters each listed method for the event type that HandlerEventOf derives
    // from it. The fold over the comma operator goes through the methods from left to right.
    // Unregistering passes a newly made handler for the same method and object, not the one used
    // at registration.
    template <auto... Methods>
    void Each(Quarrowe::Common::EventAggregator& bus, bool on) {
        if (on) {
            (bus.Register<Quarrowe::Common::HandlerEventOf<Methods>>(MakeHandler<Methods>(this), 0), ...);
        } else {
            (bus.Unregister<Quarrowe::Common::HandlerEventOf<Methods>>(MakeHandler<Methods>(this)), ...);
        }
    }
    // One list serves both directions, so whatever is registered is also removed. A new handler
    // method has to be added here, or its event will never be logged.
    void Listen(Quarrowe::Common::EventAggregator& bus, bool on) {
        Each<&CityEventLog::OnShowGrid, &CityEventLog::OnHideGrid, &CityEventLog::OnShowBuildings,
             &CityEventLog::OnHideBuildings, &CityEventLog::OnStartBuilding, &CityEventLog::OnStopBuilding,
             &CityEventLog::OnStartRemoving, &CityEventLog::OnStopRemoving, &CityEventLog::OnHighlight,
             &CityEventLog::OnHideSource, &CityEventLog::OnHideAll, &CityEventLog::OnEditOpened,
             &CityEventLog::OnEditClosed, &CityEventLog::OnStash>(bus, on);
    }
    // Returns the log and leaves it empty, so each check covers only what happened since the last
    // one. Comparing the whole list also catches extra events and a wrong order.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Each test starts in the city with its HUD shown and an event log listening on the client's bus.
// The tests work the popups as a player would, or raise the builder's events themselves, and after
// each step take the log to compare it with the exact events expected.
class CityEditPopupsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    void SetUp() override {
        BootedGameTest::SetUp();
        BootToGame();
        ShowCityHud();
        // A failed ASSERT in the boot helpers does not stop this method by itself. Leaving here
        // keeps bus null, which TearDown checks.
        if (HasFatalFailure()) return;
        bus = Presentation().Services().EventAggregator;
        ASSERT_NE(bus, nullptr);
        // Listening starts only after the city is shown, so the events of booting and entering do
        // not end up in the first Take.
        events.Listen(*bus, true);
    }
    void TearDown() override {
        // The handlers point into this fixture, so they must be off the bus before the client is
        // torn down.
        if (bus != nullptr) events.Listen(*bus, false);
        BootedGameTest::TearDown();
    }
    // Runs frames until the popup is open and returns it as T, or null when it is missing or of
    // another type; callers assert on that.
    template <class T>
    T* OpenPopup(std::string_view id) {
        auto& manager = PopupManager::Instance();
        // The text streamed after the expectation is built only on failure. It names the popup on
        // top, tells whether the client uses the same manager as this lookup, and joins the logged
        // records, as a popup that never opens gives no other hint.
        EXPECT_TRUE(DriveUntil([&] {
            const auto* popup = manager.Get(std::string(id));
            return popup != nullptr && popup->State() == PopupState::Open;
        })) << id << " did not open; on top: " << (manager.Peek() != nullptr ? manager.Peek()->PopupId() : "none")
             << " same manager " << (Presentation().Services().NewPopups == &manager) << "; log: " << [&] {
                    std::string lines;
                    for (const auto& record : log.Records()) lines += record.condition + " | ";
                    return lines;
                }();
        return dynamic_cast<T*>(manager.Get(std::string(id)));
    }
    // Waits until the manager no longer knows the popup, not just until it starts to close, so
    // events raised on the way are in the log by then.
    bool Gone(std::string_view id) {
        return DriveUntil([&] { return PopupManager::Instance().Get(std::string(id)) == nullptr; });
    }
    static std::string TextOf(const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>& component) {
        return component.Get() != nullptr && component->Text.Get() != nullptr ? component->Text->Text() : "?";
    }
    // A template because the toggles need not share a type; it only asks for a Text member. A
    // missing toggle or text gives "?".
    template <class T>
    static std::string LabelOf(const Engine::Ref<T>& toggle) {
        return toggle.Get() != nullptr && toggle->Text.Get() != nullptr ? toggle->Text->Text() : "?";
    }

    Quarrowe::Common::EventAggregator* bus = nullptr;
    CityEventLog events;
};

TEST_F(CityEditPopupsTest, TheRoadButtonOpensTheRoadToolWhichSwitchesModesShowsTheBuildersTotalAndCancelsOnLeavingTheCity) {
    auto* button = Find<Game::Presentation::UI::HUD::HUDRoadButton>();
    ASSERT_NE(button, nullptr) << "the HUD has no road button";
    ASSERT_TRUE(button->_button->Button->Click());
    auto* road = OpenPopup<UIP::EditCityRoadPopupBehaviour>("edit_city_road");
    ASSERT_NE(road, nullptr);
    // The building mode starts before the grid is shown, and the first start is marked as such.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"start building first", "show grid"}));
    EXPECT_TRUE(road->IsBuilding());
    EXPECT_EQ(TextOf(road->_costComponent), "0");
    EXPECT_EQ(LabelOf(road->_visibilityBuildingsSwitchButton), "Hide");

    // The builder reports its running total; the popup shows it, not the cost of one tile.
    bus->Trigger(City::CityRoadEvents::GridRoadAddedEvent{{3, 4}, 5, 15});
    // Read without running a frame, so the popup has to update within the trigger. Of the event's
    // numbers, 15 is the total and 5 is not to be shown.
    EXPECT_EQ(TextOf(road->_costComponent), "15");
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"highlight added"}));
    // The cast gives the address of the interface part of the popup, which is what the event
    // carries.
    EXPECT_EQ(events.lastSource, static_cast<const Highlight::IHighlightSource*>(road));

    // The buildings toggle hides them, and its label names the way back.
    road->_visibilityBuildingsSwitchButton->OnClick();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"hide buildings"}));
    EXPECT_EQ(LabelOf(road->_visibilityBuildingsSwitchButton), "Show");

    // Demolishing first cancels the unconfirmed road; the switch shows its other look at once.
    EXPECT_TRUE(road->_modeSwitchButtons->OffHolder()->SceneObject()->ActiveSelf());
    road->_modeSwitchButtons->OnClick();
    EXPECT_FALSE(road->IsBuilding());
    EXPECT_TRUE(road->_modeSwitchButtons->OnHolder()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(road->_modeSwitchButtons->OffHolder()->SceneObject()->ActiveSelf());
    // The old mode has to end before the new one starts, so the builder is never in both. The
    // missing "confirmed" shows that the road was dropped.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"stop building", "hide source", "start removing"}));
    // The 15 of the cancelled road must not carry over into the demolition total.
    EXPECT_EQ(TextOf(road->_costComponent), "0");
    bus->Trigger(City::CityRoadEvents::GridRoadMarkedForRemoveEvent{{1, 1}, 2, 8});
    EXPECT_EQ(TextOf(road->_costComponent), "8");
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"highlight removed"}));

    // Leaving the city closes the tool: the mode is cancelled and the grid hidden, once.
    bus->Trigger(City::CityEvents::CityExitedEvent{});
    ASSERT_TRUE(Gone("edit_city_road"));
    // The buildings were hidden by the toggle above, so closing has to bring them back. The
    // removal ends without "confirmed", as nothing was accepted.
    EXPECT_EQ(events.Take(),
              (std::vector<std::string>{"hide source", "hide grid", "show buildings", "stop removing"}));

    // Back in the city and opened again, it starts over: building, buildings shown, nothing spent.
    ShowCityHud();
    ASSERT_TRUE(button->_button->Button->Click());
    // The old popup is gone, so its pointer must be replaced before it is used again; the HUD
    // button's is kept.
    road = OpenPopup<UIP::EditCityRoadPopupBehaviour>("edit_city_road");
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(road->IsBuilding());
    EXPECT_FALSE(road->_modeSwitchButtons->IsOn());
    EXPECT_FALSE(road->_visibilityBuildingsSwitchButton->IsOn());
    EXPECT_EQ(LabelOf(road->_visibilityBuildingsSwitchButton), "Hide");
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"start building first", "show grid"}));
}

TEST_F(CityEditPopupsTest, TheBuildingEditPopupShowsItsPriceOffersTheStashAndTellsTheBuilderWhenItCloses) {
    namespace VO = Game::Model::ValueObjects;
    using Price = std::shared_ptr<const VO::IPrice>;
    // One way of opening the popup and what it must show: the cost text, the icon beside it, and
    // whether the stash is offered.
    struct Case {
        const char* name;
        Price price;
        bool stashOffered;
        std::string shownCost;
        bool icon;
    };
    // Taken from the client's own translation, so the test does not depend on the wording.
    const std::string freeText = Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), "GUI148");
    // A price of 0 shows the free text without an icon, while 12500 shows the formatted amount
    // with one. The stash offer is switched along with it, so both of its states are covered too.
    const Case cases[] = {
        {"free new building", std::make_shared<const VO::ItemCollectionVO>(VO::Item(Game::Model::Identifiers::MaterialId("money"), 0)),
         false, freeText, false},
        {"picked-up building with a price",
         std::make_shared<const VO::ItemCollectionVO>(VO::Item(Game::Model::Identifiers::MaterialId("money"), 12500)), true,
         ::Utils::NumberExtensions::ToCV3Format(12500), true},
    };
    auto& manager = PopupManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation().Services().NewPopups->Open(
            Game::Presentation::EditCityBuildingPopupParameters{nullptr, c.stashOffered, c.price});
        auto* edit = OpenPopup<UIP::EditCityBuildingPopupBehaviour>("edit_city_building");
        ASSERT_NE(edit, nullptr);
        // No building is passed in, yet the popup must show the grid and report its opening.
        EXPECT_EQ(events.Take(), (std::vector<std::string>{"show grid", "edit opened"}));
        EXPECT_EQ(TextOf(edit->_costComponent), c.shownCost);
        EXPECT_EQ(edit->_costComponent->Image->SceneObject()->ActiveSelf(), c.icon);
        // Whether the stash is offered shows on the button's first child, not on the button's own
        // object.
        Engine::Transform* content = edit->_placeInInventoryButton->Transform()->GetChild(0);
        EXPECT_EQ(content->SceneObject()->ActiveSelf(), c.stashOffered);

        if (c.stashOffered) {
            ASSERT_TRUE(edit->_placeInInventoryButton->Button->Click());
            auto* confirm = OpenPopup<UIP::PlaceBuildingConfirmationPopupBehaviour>("place_building_confirmation");
            ASSERT_NE(confirm, nullptr);
            // The first button of the confirmation is the one that accepts.
            ASSERT_TRUE(confirm->_modularComponent->Buttons.front()->Button->Click());
            // Only the stash request may appear: neither opening the confirmation nor accepting it
            // may raise a closing event of the edit popup.
            EXPECT_EQ(events.Take(), (std::vector<std::string>{"stash"}));
            EXPECT_TRUE(Gone("place_building_confirmation"));
        }
        // Closing by id works the same for both cases and leaves the manager ready for the next
        // one.
        manager.Close("edit_city_building");
        ASSERT_TRUE(Gone("edit_city_building"));
        // The same four events are expected whether or not the stash was used, and "show
        // buildings" comes even though nothing here hid them.
        EXPECT_EQ(events.Take(), (std::vector<std::string>{"edit closed", "hide grid", "hide all", "show buildings"}));
    }
}

} // namespace
} // namespace Content
