// Screens show each of their parts only in the state that shows it, over the booted client with the
// shipped templates: the upgrade popups' duration and upgrade button before an upgrade and its
// countdown, bar and priced speed-up while it runs (the build offer likewise; the mill's also its
// workers' two values and its close button); the film overlay's
// collect only once the film has ended and the train can be completed; "Pass active" only while
// the era pass or the event pass is; a dialogue's side hidden until it first speaks; the passenger
// station's back button on its train step only; and tabs, switches and page dots showing which one
// is selected or on.
#include <algorithm>
#include <any>
#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "PopupOpeners.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
using Quarrowe::Common::UxLibrary::UXLibTabButton;
using Quarrowe::Common::UxLibrary::UXLibToggleButton;

class ScreenStatesTest : public Testing::BootedGameTest {
public:
    bool UsesClientPopups() const override { return true; }

    // The game with the openers' factory, every trainyard building's and the factory's upgrade
    // running an hour from now when asked, and gems enough for any speed-up.
    void Boot(bool upgrading) {
        // The trainyard's trains and the passenger station's job.
        TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
        PopupOpeners::OwnTheOpenersFactory(Server().InitialData());
        auto blocks = Server().InitialData().Part("1");
        // The mill beside the openers' workshop: its next level takes more workers.
        for (auto& block : blocks)
            if (block.value("Type", std::string()) == "factory") {
                auto mill = block["Data"]["Factories"].at(0);
                mill["DefinitionId"] = "mill";
                mill["LevelDefinitionId"] = "1_mill";
                block["Data"]["Factories"].push_back(mill);
            }
        const std::string finish = upgrading ? TestBackend::TrainyardPlay::Iso(TestBackend::TrainyardPlay::Clock::now() +
                                                                              std::chrono::hours(1))
                                             : std::string("0001-01-01T00:00:00Z");
        for (auto& block : blocks) {
            const std::string type = block.value("Type", std::string());
            auto& data = block["Data"];
            if (type == "factory") {
                for (auto& factory : data["Factories"]) factory["UpgradeFinishedAt"] = finish;
            } else if (type != "supply_depot" && data.is_object() && data.contains("UpgradeFinishedAt")) {
                data["UpgradeFinishedAt"] = finish;
            }
            if (type == "warehouse")
                for (auto& material : data["Materials"])
                    if (material.value("DefinitionId", std::string()) == "gem") material["Amount"] = 10000;
        }
        Server().InitialData().SetPart("1", blocks);
        BootToGame();
        if (HasFatalFailure()) return;
        WaitForHud();
    }

    // Opens the popup with the parameters its opener in the game passes (changed by adjust when
    // given) and lets it stand; null when it did not open.
    Quarrowe::Common::Popups::Popup<>* Open(const std::string& id, const std::function<void(std::any&)>& adjust = {}) {
        const PopupOpeners::OpenerContext opener{Presentation(), *Application()};
        std::any parameters = PopupOpeners::Openers().at(id)(opener);
        if (adjust) adjust(parameters);
        return OpenWith(id, parameters);
    }
    // Opens the popup with those parameters and lets it stand; null when it did not open.
    Quarrowe::Common::Popups::Popup<>* OpenWith(const std::string& id, const std::any& parameters) {
        auto& popups = PopupManager::Instance();
        popups.OpenWithParameters(parameters, Quarrowe::Common::Popups::PopupOptions::None);
        if (!DriveUntil([&] {
                const auto* popup = popups.Get(id);
                return popup != nullptr && popup->State() == PopupState::Open;
            }))
            return nullptr;
        Settle();
        return popups.Get(id);
    }
    void Close(const std::string& id) {
        auto& popups = PopupManager::Instance();
        popups.CloseAll(true);
        DriveUntil([&] { return popups.Get(id) == nullptr; });
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) RunFrame(1.0);
    }

    // The object of that name under the popup; null without one.
    static Engine::SceneObject* Part(const Quarrowe::Common::Popups::Popup<>& popup, const std::string& name) {
        for (Engine::Transform* t : popup.SceneObject()->GetComponentsInChildren<Engine::Transform>(true))
            if (t->SceneObject()->Name() == name) return t->SceneObject();
        return nullptr;
    }
    // Whether the player sees that part: it is there and active in the hierarchy.
    static bool Shows(const Quarrowe::Common::Popups::Popup<>& popup, const std::string& name) {
        const Engine::SceneObject* part = Part(popup, name);
        return part != nullptr && part->ActiveInHierarchy();
    }
    // The figures the part's texts show, joined.
    static std::string Figures(const Quarrowe::Common::Popups::Popup<>& popup, const std::string& name) {
        std::string figures;
        if (const Engine::SceneObject* part = Part(popup, name))
            for (const auto* text : part->GetComponentsInChildren<Engine::TextComponent>())
                if (text->IsActiveAndEnabled())
                    for (char c : text->Text())
                        if (std::isdigit(static_cast<unsigned char>(c)) != 0) figures += c;
        return figures;
    }
    // Each part that shows where it should not, or does not where it should.
    static void ExpectShown(const Quarrowe::Common::Popups::Popup<>& popup, const std::vector<std::string>& shown,
                            const std::vector<std::string>& hidden) {
        for (const std::string& name : shown) EXPECT_TRUE(Shows(popup, name)) << "'" << name << "' does not show";
        for (const std::string& name : hidden) EXPECT_FALSE(Shows(popup, name)) << "'" << name << "' shows";
    }
};

// The upgrade family: what shows before an upgrade and what while it runs.
struct UpgradeScreen {
    const char* Popup;
    std::vector<std::string> Before;  // shown before, hidden while it runs
    std::vector<std::string> Running; // shown while it runs, hidden before
    const char* PriceOn;              // the part that shows the speed-up's gem price while it runs
    // The parameters changed from its opener's, told whether the upgrade runs; none keeps them.
    std::function<void(std::any&, bool)> Adjust = {};
    std::vector<std::string> Always = {}; // shown in both
    // A part and the figures it shows in both, one after the other (a from-to row's two values).
    std::vector<std::pair<std::string, std::string>> Values = {};
};

const std::vector<UpgradeScreen>& UpgradeScreens() {
    static const std::vector<UpgradeScreen> screens = [] {
        const std::vector<std::string> before = {"Duration", "UpgradeButton"};
        const std::vector<std::string> running = {"Remaining", "Progress", "SpeedUp"};
        std::vector<UpgradeScreen> rows;
        for (const char* id : {"warehouse_upgrade", "wagon_depot_upgrade", "locomotive_depot_upgrade", "fuel_station_upgrade",
                               "passengers_station_upgrade", "cargo_crane_upgrade", "factory_upgrade"})
            rows.push_back({id, before, running, "SpeedUp"});
        // The harvest event's mill, whose next level takes 8 workers instead of 5: its workers' row
        // shows both, beside the close button.
        rows.push_back({"factory_upgrade", before, running, "SpeedUp",
                        [](std::any& parameters, bool) {
                            std::any_cast<Game::Presentation::Popups::FactoryUpgradePopupParameters&>(parameters) =
                                Game::Presentation::Popups::FactoryUpgradePopupParameters{Game::Model::Identifiers::FactoryId("mill")};
                        },
                        {"WorkersHolder", "CloseButton"},
                        {{"WorkersHolder", "58"}}});
        // The build offer is told by its caller whether the construction runs.
        rows.push_back({"build_building", {"Build"}, {"SpeedUp"}, "SpeedUp", [](std::any& parameters, bool upgrading) {
                            auto& offer = std::any_cast<Game::Presentation::Popups::BuildBuildingPopupParameters&>(parameters);
                            offer.IsBuilding = upgrading;
                            offer.GetRemainingSeconds = [] { return 1800; };
                        }});
        return rows;
    }();
    return screens;
}

class UpgradeStatesTest : public ScreenStatesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UpgradeStatesTest, AnUpgradeScreenShowsItsDurationBeforeTheUpgradeAndItsCountdownAndPricedSpeedUpWhileItRuns) {
    const bool upgrading = GetParam();
    // The harvest event runs: its mill is open to the player.
    UseScenarios({"harbour-region"});
    Boot(upgrading);
    if (HasFatalFailure()) return;
    for (const UpgradeScreen& screen : UpgradeScreens()) {
        SCOPED_TRACE(std::string(screen.Popup) + (upgrading ? " while the upgrade runs" : " before the upgrade") +
                     (screen.Adjust ? " (its own parameters)" : ""));
        auto* popup = Open(screen.Popup, screen.Adjust ? std::function<void(std::any&)>([&](std::any& parameters) {
            screen.Adjust(parameters, upgrading);
        })
                                                             : std::function<void(std::any&)>());
        ASSERT_NE(popup, nullptr) << "it did not open";
        ExpectShown(*popup, upgrading ? screen.Running : screen.Before, upgrading ? screen.Before : screen.Running);
        ExpectShown(*popup, screen.Always, {});
        for (const auto& [part, figures] : screen.Values) EXPECT_EQ(Figures(*popup, part), figures) << "the figures of '" << part << "'";
        if (upgrading) {
            EXPECT_FALSE(Figures(*popup, screen.PriceOn).empty()) << "the speed-up shows no gem price";
        }
        Close(screen.Popup);
    }
}

INSTANTIATE_TEST_SUITE_P(BeforeAndWhileRunning, UpgradeStatesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Running" : "Before"; });

// The other screens with a part that one state shows: the step that brings that state, and what
// shows before and after it.
struct OneStateScreen {
    const char* Popup;
    const char* Step;
    std::function<void(ScreenStatesTest&, Quarrowe::Common::Popups::Popup<>&)> Bring;
    std::vector<std::string> ShownBefore;
    std::vector<std::string> HiddenBefore;
    std::vector<std::string> ShownAfter;
    std::vector<std::string> HiddenAfter;
};

TEST_F(ScreenStatesTest, EachScreenShowsAPartOnlyInTheStateItsScreenShowsItIn) {
    Boot(false);
    if (HasFatalFailure()) return;
    auto* events = Presentation().EventAggregator();
    ASSERT_NE(events, nullptr);
    const auto trigger = [events](auto event) { return [events, event](ScreenStatesTest&, Quarrowe::Common::Popups::Popup<>&) { events->Trigger(event); }; };
    Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent assigned;
    assigned.LocomotiveDefinitionId = Game::Model::Identifiers::LocomotiveId("loco_steam_1");
    const OneStateScreen screens[] = {
        // A purchase not yet confirmed: neither skip nor collect until the train has its id.
        {"cinematic_locomotive", "the train got its id", trigger(assigned), {}, {"SkipButton", "CollectButton"},
         {"SkipButton"}, {"CollectButton"}},
        {"cinematic_locomotive", "the film ended after the train got its id",
         [&](ScreenStatesTest&, Quarrowe::Common::Popups::Popup<>&) {
             events->Trigger(assigned);
             events->Trigger(std::make_shared<Game::Presentation::Trainyard::DepotEvents::EndCinematicCameraEvent>());
         },
         {}, {"SkipButton", "CollectButton"}, {"CollectButton"}, {"SkipButton"}},
        {"era_pass", "the premium pass bought", trigger(Game::Model::EraPass::EraPassEvents::EraPassBoughtEvent{}), {},
         {"PassActiveText"}, {"PassActiveText"}, {}},
        // The test conversation's first row is spoken on the right.
        {"dialogue", "the conversation's first row spoken", {}, {"RightCharacterGradientBg"}, {"LeftCharacterGradientBg"},
         {"RightCharacterGradientBg", "RightCharacterRawImage"}, {"LeftCharacterGradientBg", "LeftCharacterRawImage"}},
        {"passenger_station", "the job's card chosen",
         [](ScreenStatesTest& test, Quarrowe::Common::Popups::Popup<>& popup) {
             Engine::SceneObject* card = Part(popup, "PassengersJobCard(Clone)");
             ASSERT_NE(card, nullptr);
             card->GetComponent<Engine::Button>()->OnClick().Invoke();
             test.Settle();
         },
         {"JobStep"}, {"BackButton"}, {"TrainStep", "BackButton"}, {"JobStep"}},
    };
    for (const OneStateScreen& screen : screens) {
        SCOPED_TRACE(std::string(screen.Popup) + ": " + screen.Step);
        auto* popup = Open(screen.Popup, std::string(screen.Popup) == "cinematic_locomotive"
                                             ? std::function<void(std::any&)>([](std::any& parameters) {
                                                   std::any_cast<Game::Presentation::UI::Popups::CinematicLocomotiveParameters&>(parameters)
                                                       .InstantlyCompletable = false;
                                               })
                                             : std::function<void(std::any&)>());
        ASSERT_NE(popup, nullptr) << "it did not open";
        // The dialogue's first row is spoken once it has opened: its state before is the template's.
        if (screen.Bring) {
            ExpectShown(*popup, screen.ShownBefore, screen.HiddenBefore);
            screen.Bring(*this, *popup);
            Settle();
        }
        ExpectShown(*popup, screen.ShownAfter, screen.HiddenAfter);
        Close(screen.Popup);
    }
}

// The joined spring festival's pass says "Pass active" only once its premium row is bought, as the
// player's data has it when the popup opens.
class EventPassStatesTest : public ScreenStatesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EventPassStatesTest, TheEventPassSaysItIsActiveOnlyOnceItsPremiumPassIsBought) {
    const bool bought = GetParam();
    UseScenarios({"spring-festival"});
    auto blocks = Server().InitialData().Part("1");
    for (auto& block : blocks)
        if (block.value("Type", std::string()) == "event_pass")
            for (auto& pass : block["Data"]["EventPasses"])
                for (auto& row : pass["Rows"])
                    if (row.value("DefinitionId", std::string()) == "spring_premium") row["Purchased"] = bought;
    Server().InitialData().SetPart("1", blocks);
    Boot(false);
    if (HasFatalFailure()) return;
    const auto* popup = OpenWith("event_pass", std::any(Game::Presentation::UI::Popups::EventPassPopupParameters{
                                                   Game::Model::Identifiers::EventRunId("spring_run_1")}));
    ASSERT_NE(popup, nullptr) << "it did not open";
    EXPECT_EQ(Shows(*popup, "PassActiveText"), bought);
}

INSTANTIATE_TEST_SUITE_P(FreeAndBought, EventPassStatesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Bought" : "Free"; });

// Tabs and switches show which one is selected or on: a tab's "On" look exactly while it is
// selected, a switch's exactly while it is on, a page dot's check mark exactly while its page shows;
// a tap on another tab moves the look to it.
TEST_F(ScreenStatesTest, TabsSwitchesAndPageDotsShowWhichOneIsSelectedOrOn) {
    Boot(false);
    if (HasFatalFailure()) return;
    const auto looks = [](const Quarrowe::Common::Popups::Popup<>& popup) {
        std::vector<std::string> faults;
        int selected = 0;
        for (const UXLibTabButton* tab : popup.SceneObject()->GetComponentsInChildren<UXLibTabButton>()) {
            if (!tab->SceneObject()->ActiveInHierarchy()) continue;
            const Engine::Transform* on = tab->SceneObject()->Transform()->Find("On");
            const bool lit = on != nullptr && on->SceneObject()->ActiveSelf();
            if (lit != tab->IsSelected()) faults.push_back("tab '" + tab->SceneObject()->Name() + "' " + (lit ? "lit" : "dark"));
            selected += tab->IsSelected() ? 1 : 0;
        }
        for (const UXLibToggleButton* toggle : popup.SceneObject()->GetComponentsInChildren<UXLibToggleButton>()) {
            if (!toggle->SceneObject()->ActiveInHierarchy()) continue;
            const bool lit = toggle->OnHolder() != nullptr && toggle->OnHolder()->SceneObject()->ActiveSelf();
            if (lit != toggle->IsOn()) faults.push_back("switch '" + toggle->SceneObject()->Name() + "' " + (lit ? "lit" : "dark"));
        }
        for (const Engine::Toggle* dot : popup.SceneObject()->GetComponentsInChildren<Engine::Toggle>()) {
            if (!dot->SceneObject()->ActiveInHierarchy() || dot->Graphic() == nullptr) continue;
            const bool lit = dot->Graphic()->CanvasRendererAlpha() > 0.0F;
            if (lit != dot->IsOn()) faults.push_back("dot '" + dot->SceneObject()->Name() + "' " + (lit ? "lit" : "dark"));
            selected += dot->IsOn() ? 1 : 0;
        }
        return std::make_pair(faults, selected);
    };
    for (const char* id : {"settings", "market", "warehouse", "regular_offer_shop", "train_list", "news", "nuvo_id"}) {
        SCOPED_TRACE(id);
        auto* popup = Open(id);
        ASSERT_NE(popup, nullptr) << "it did not open";
        auto [faults, selected] = looks(*popup);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        // The market's opening tab follows the category it is opened on.
        if (std::string(id) != "market") {
            EXPECT_GE(selected, 1) << "nothing shows as selected";
        }
        // Another tab tapped takes the look.
        for (UXLibTabButton* tab : popup->SceneObject()->GetComponentsInChildren<UXLibTabButton>()) {
            if (tab->IsSelected() || !tab->SceneObject()->ActiveInHierarchy() || tab->Button.Get() == nullptr) continue;
            tab->Button->OnClick().Invoke();
            Settle();
            EXPECT_TRUE(tab->IsSelected()) << "a tap on '" << tab->SceneObject()->Name() << "' did not select it";
            std::tie(faults, selected) = looks(*popup);
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
            break;
        }
        Close(id);
    }
}

} // namespace
} // namespace Content
