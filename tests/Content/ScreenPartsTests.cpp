// What each screen's own elements show in the booted client, with the shipped templates and the
// test backend's data: the passes' offers their reward views and the store's prices, the detail of
// an owned locomotive its durability, repair and upgrades, the account its benefits and the restore
// choice its players, the building screens both values of each row they change, the dispatch
// screens the passenger automation's countdown and the mega job's power, the scenarios' running
// timers counted from the session start. One table a family: each case opens a popup as its opener
// does and names the elements that must show, with their words.
#include <any>
#include <chrono>
#include <map>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "PopupOpeners.h"
#include "PricedProduct.h"
#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Engine/Instantiate.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UITemplates.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
using PopupOpeners::OpenerContext;
using Json = nlohmann::ordered_json;

// An element a player must see: found by the end of its path below the popup's root, active, with
// a text under it that holds the words (none to check when empty), and a picture when asked.
struct Shown {
    std::string Path;
    std::string Words;
    bool Picture = false;
};

// A popup opened with the parameters its opener passes (the shared openers' unless given), and
// what it shows.
struct Case {
    std::string Popup;
    std::vector<Shown> Shows;
    PopupOpeners::Opener Opener = nullptr;
    // Elements that its Part shows only in another state.
    std::vector<std::string> Hidden = {};
    // A control to tap once the popup shows, and the popup the tap opens.
    std::string Tap = {};
    std::string Opens = {};
};

// The path of the object below root, names joined by "/".
std::string PathBelow(const Engine::SceneObject& object, const Engine::SceneObject& root) {
    std::string path;
    for (const Engine::Transform* t = object.Transform(); t != nullptr && t->SceneObject() != &root; t = t->Parent())
        path = path.empty() ? t->Name() : t->Name() + "/" + path;
    return path;
}

bool EndsWith(const std::string& path, const std::string& end) {
    return path == end || (path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0 &&
                           path[path.size() - end.size() - 1] == '/');
}

// The active objects below root whose path ends with the given one.
void FindBelow(const Engine::Transform& at, const Engine::SceneObject& root, const std::string& path,
               std::vector<const Engine::SceneObject*>& found) {
    for (int i = 0; i < at.ChildCount(); ++i) {
        const Engine::Transform* child = at.GetChild(i);
        if (!child->SceneObject()->ActiveSelf()) continue;
        if (EndsWith(PathBelow(*child->SceneObject(), root), path)) found.push_back(child->SceneObject());
        FindBelow(*child, root, path, found);
    }
}
std::vector<const Engine::SceneObject*> Found(const Engine::SceneObject& root, const std::string& path) {
    std::vector<const Engine::SceneObject*> found;
    if (root.ActiveInHierarchy()) FindBelow(*root.Transform(), root, path, found);
    return found;
}

// What is wrong with the element on the screen; empty when it shows as the case says.
std::string Fault(const Engine::SceneObject& root, const Shown& shown) {
    const auto found = Found(root, shown.Path);
    if (found.empty()) return shown.Path + ": not shown";
    std::string seen;
    for (const Engine::SceneObject* object : found) {
        bool words = shown.Words.empty();
        for (const auto* text : object->GetComponentsInChildren<Engine::TextComponent>(false)) {
            if (!text->IsActiveAndEnabled()) continue;
            if (!shown.Words.empty() && text->Text().find(shown.Words) != std::string::npos) words = true;
            seen += " \"" + text->Text() + "\"";
        }
        bool picture = !shown.Picture;
        for (const auto* image : object->GetComponentsInChildren<Engine::Image>(false))
            if (image->IsActiveAndEnabled() && image->Sprite() != nullptr) picture = true;
        if (words && picture) return {};
    }
    return shown.Path + ": " + (shown.Picture ? "a picture and " : "") + "\"" + shown.Words + "\" not shown; it shows" +
           (seen.empty() ? std::string(" no text") : seen);
}

class ScreenPartsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // Opens each case's popup alone, checks what it shows, closes it again.
    void ExpectShown(const std::vector<Case>& cases) {
        // The station screen stands, its HUD shown, as a player opens these popups.
        WaitForHud();
        if (HasFatalFailure()) return;
        auto& popups = PopupManager::Instance();
        const OpenerContext opener{Presentation(), *Application()};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Popup);
            const auto& open = c.Opener ? c.Opener : PopupOpeners::Openers().at(c.Popup);
            popups.OpenWithParameters(open(opener), Quarrowe::Common::Popups::PopupOptions::None);
            ASSERT_TRUE(PlayUntil(
                [&] {
                    const auto* popup = popups.Get(c.Popup);
                    return popup != nullptr && popup->State() == PopupState::Open;
                },
                120, 1.0 / 60.0))
                << "it did not open; open: " << OpenIds();
            RunFrames(3);
            const Engine::SceneObject& root = *popups.Get(c.Popup)->SceneObject();
            for (const Shown& shown : c.Shows) {
                const std::string fault = Fault(root, shown);
                EXPECT_TRUE(fault.empty()) << fault;
            }
            for (const std::string& hidden : c.Hidden) EXPECT_TRUE(Found(root, hidden).empty()) << hidden << ": shown";
            if (!c.Tap.empty()) {
                const auto found = Found(root, c.Tap);
                auto* button = found.empty() ? nullptr : found.front()->GetComponent<Engine::Button>();
                ASSERT_NE(button, nullptr) << c.Tap << ": no button";
                button->OnClick().Invoke();
                EXPECT_TRUE(PlayUntil(
                    [&] {
                        const auto* opened = popups.Get(c.Opens);
                        return opened != nullptr && opened->State() == PopupState::Open;
                    },
                    30))
                    << c.Tap << " did not open " << c.Opens << "; open: " << OpenIds();
            }
            // An upgrade popup hands back to its building's popup as it closes: close that too.
            for (int round = 0; round < 3 && !popups.IsEmpty(); ++round) {
                popups.CloseAll(true);
                RunFrames(PopupOpeners::NavigatesOnClose().count(c.Popup) != 0 ? PopupOpeners::NavigationFrames : 10);
            }
            // Gone before the next case opens the same popup again.
            PlayUntil([&] { return popups.Get(c.Popup) == nullptr; }, 120, 1.0 / 60.0);
        }
    }
    static std::string OpenIds() {
        std::string ids;
        for (const auto* popup : PopupManager::Instance().GetAll()) ids += popup->PopupId() + " ";
        return ids;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) RunFrame(1.0 / 60.0);
    }
    // The server's time that many seconds from now, as the backend writes it.
    static std::string ServerTimeIn(int seconds) {
        return TestBackend::TrainyardPlay::Iso(TestBackend::TrainyardPlay::Clock::now() + std::chrono::seconds(seconds));
    }
};

// The passes' packs on sale, each priced by the store.
TEST_F(ScreenPartsTest, ThePassesOffersShowTheirRewardViewsAndTheStoresPrices) {
    SetBlock("special_offer", R"({"Offers": [{"DefinitionId": "104", "ExpireAt": "2030-01-01T00:00:00Z",
             "AvailableFrom": "2026-01-01T00:00:00Z", "Recurrence": 1,
             "Packs": [{"DefinitionId": 301, "Purchases": 0}, {"DefinitionId": 302, "Purchases": 0},
                       {"DefinitionId": 303, "Purchases": 0}, {"DefinitionId": 401, "Purchases": 0}]}]})");
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    Presentation().Services().GetProductReference = [](const Game::Model::Identifiers::PaymentReferenceId& id)
        -> std::shared_ptr<CV2Application::Services::IProductReference> {
        const std::map<int, std::string> prices = {{301, "4.99 EUR"}, {302, "9.99 EUR"}, {303, "5.99 EUR"}, {401, "3.99 EUR"}};
        const auto found = prices.find(id.PackId());
        return found == prices.end() ? nullptr : std::make_shared<Testing::PricedProduct>(id, found->second, System::Decimal(1));
    };
    ExpectShown({
        {"era_pass_offer",
         {{"Reward01", "The premium reward of every milestone of the era pass", true},
          {"Reward02", "already reached", true},
          {"Reward03", "until the era ends", true},
          {"BuyButton", "3.99 EUR"}}},
        {"event_pass_offer",
         {{"PremiumName", "Premium pass"},
          {"PremiumRewards", "every milestone of the event pass", true},
          {"SuperPremiumName", "Super premium pass"},
          {"SuperPremiumRewards", "a head start of event points", true},
          {"SuperPremiumBonus", "200", true},
          {"PremiumBuyButton", "4.99 EUR"},
          {"SuperPremiumBuyButton", "9.99 EUR"}}},
        {"event_pass_super_premium_pass_offer",
         {{"Reward01", "Event points at once", true},
          {"Reward02", "sooner", true},
          {"Reward03", "stay yours", true},
          {"SuperPremiumBonus", "+200", true},
          {"BuyButton", "5.99 EUR"}}},
    });
}

// The first locomotive of the cargo road, worn: its detail shows the durability left and when it
// is back to full, the repair button and the way to the upgrades; the region screen names its
// region; the account shows what it gives; the restore choice names both players.
TEST_F(ScreenPartsTest, TheDetailOfAnOwnedLocomotiveAndTheAccountScreensShowWhatTheyName) {
    auto blocks = CargoRoadBlocks();
    for (auto& [type, data] : blocks)
        if (type == "locomotive")
            for (auto& locomotive : data["Locomotives"]) {
                locomotive["Durability"] = 4;
                locomotive["DurabilityRegeneratedAt"] = ServerTimeIn(0);
            }
    // The depot's second level gives back 60 durability an hour.
    blocks.emplace_back("locomotive_depot", Json{{"Level", 2}, {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"}});
    ReplaceBlocks(blocks);
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    // The restore choice as the backend answers a conflict: each candidate's profile and game data
    // in its JSON form, the account's last played 26 hours before the server's time.
    // Half a minute off whole hours: the client's server time may stand a few seconds apart from
    // the backend's clock.
    const auto fromTheBackend = [](const OpenerContext&) {
        const auto candidate = [](const std::string& id, const Json& email, int secondsAgo) {
            const Json json = {{"RememberMeToken", "token-" + id},
                               {"Profile", {{"PlayerId", id}, {"Email", email}, {"LoginTypes", Json::array()}}},
                               {"GameData",
                                {{"Gems", 250}, {"EraYear", "1930"}, {"Logo", "2;3;4;5;6;7"}, {"Name", "Harbour Lines"},
                                 {"LastLogin", ServerTimeIn(-secondsAgo)}}},
                               {"PlayerId", id}};
            return json.get<Game::Presentation::Popups::RestorePlayer>();
        };
        return std::any(Game::Presentation::Popups::PlayerRestorePopupParameters(
            candidate("device-player", nullptr, 5 * 3600 - 30),
            candidate("platform-player", "owner@example.org", 26 * 3600 + 30),
            [](const std::string&) {}));
    };
    ExpectShown({
        {"locomotive_detail",
         {{"Header/Name", "Steam locomotive"},
          {"Durability/DurabilityBar", "DURABILITY: 4/"},
          {"Durability/Timer", "In maintenance: "},
          {"Durability/Repair", "Repair"},
          {"StatsPanel/GoToUpgrades", "Upgrades"}},
         nullptr,
         {},
         "Durability/Repair",
         "durability_consumables"},
        {"region", {{"RegionTitle", "Harbour coast"}}},
        {"nuvo_id",
         {{"BenefitPage0", "progress is kept safe", true},
          {"BenefitPage1", "on any phone", true},
          {"BenefitPage2", "e-mail", true},
          {"ContinueButton", "Continue"}}},
        {"player_restore",
         {{"CurrentPlayer/HeaderText", "saved 2h 0m ago"},
          {"CurrentPlayer/Pid", "p1"},
          {"RestoredPlayer/HeaderText", "saved 1d 2h ago"},
          {"RestoredPlayer/Pid", "p2"},
          {"RestoredPlayer/Email", "p2@example.org"}}},
        {"player_restore",
         {{"CurrentPlayer/HeaderText", "saved 4h 59m ago"},
          {"CurrentPlayer/Pid", "device-player"},
          {"RestoredPlayer/HeaderText", "saved 1d 2h ago"},
          {"RestoredPlayer/Pid", "platform-player"},
          {"RestoredPlayer/Email", "owner@example.org"},
          {"RestoredPlayer/EraBadge", "1930"}},
         fromTheBackend},
    });
}

// The workshop at its first level, as the factory screens' opener names it.
TEST_F(ScreenPartsTest, TheBuildingScreensShowBothValuesOfEveryRowTheyChange) {
    PopupOpeners::OwnTheOpenersFactory(Server().InitialData());
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    ExpectShown({
        // The workshop's next level adds a product and leaves its workers: no workers' row.
        {"factory_upgrade", {{"TitleBar/Title", "Workshop"}, {"TitleBar/CloseButton", "", true}}, nullptr, {"WorkersHolder"}},
        {"locomotive_depot_upgrade",
         {{"Durability/DurabilityCaption", "Durability"}, {"Durability/DurabilityText", "0"}, {"Durability/DurabilityPart0", "60"}}},
        {"locomotive_depot_upgrade_complete",
         {{"Durability/DurabilityCaption", "Durability"}, {"Durability/DurabilityText", "0"}, {"Durability/DurabilityPart0", "60"}}},
    });
}

// Passengers used by the regular transport, its next income an hour and two minutes away; the
// mega job of the test data not sent yet.
TEST_F(ScreenPartsTest, TheDispatchScreensShowTheAutomationsCountdownTheirGroupsAndTheMegaJobsPower) {
    // The trainyard's jobs, the passenger job of the story among them.
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    ReplaceBlocks({{"passenger_automation_depot",
                    Json{{"Lines", Json::array()},
                         {"CurrentIncome", {{"Items", Json::array()}}},
                         {"UncollectedIncome", {{"Items", Json::array()}}},
                         {"UsedPassengersAmount", 20},
                         {"CreatedAt", "2026-01-01T00:00:00Z"},
                         {"LastRecalculatedAt", "2026-01-01T00:00:00Z"},
                         {"NextCollectAvailableAt", ServerTimeIn(3725)}}}});
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    ExpectShown({
        {"passenger_station",
         {{"AutomationStatus", "Next income: 1h 2m"},
          {"Automation/Separator/Name", "Regular transport"},
          {"Automation/Separator/Count", "1"},
          {"Story/Separator/Name", "Passengers"},
          {"RegularTransportButton", "Automation"},
          {"StatsButton", "City stats"}}},
        {"mega_job", {{"DetailCard/PowerBar", "Power 0/"}}},
    });
}

// The tasks screen: each timer after the words of what it counts down to; of the day's tasks (two
// of the three done), the done ones marked in their bar's place and the running one's bar; the
// bonus card its reward's picture and amount.
TEST_F(ScreenPartsTest, TheTasksScreenCaptionsItsTimersAndShowsEachDailyTasksStateAndTheBonusReward) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    ExpectShown({
        {"weekly_tasks",
         {{"WeeklyTasksRemainingTimeTimer/WeeklyTasksRemainingTimeTimerTextCaption", "Ends in"},
          {"NextChallengeTimer/NextChallengeTimerTextCaption", "Next challenge in"},
          {"DailyTasksRemainingTimeTimer/DailyTasksRemainingTimeTimerTextCaption", "New tasks in"},
          {"DailyTasksRewardTemplate(Clone)/CheckMarkImage", "Completed"},
          {"DailyTasksRewardTemplate(Clone)/TaskProgressBar", "0/1"},
          {"DailyTaskExtraBonusCard/RewardImageText", "300", true}}},
    });
}

// The era pass's year milestone: its reward in its free cell and the year it opens on its badge,
// clear of the cell.
TEST_F(ScreenPartsTest, TheEraPasssYearMilestoneShowsItsRewardAndTheYearItOpens) {
    UseScenarios({"era-pass-begun"});
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    ExpectShown({{"era_pass",
                  {{"MilestoneItemTemplate(Clone)/EraBadge", "1950"},
                   {"MilestoneItemTemplate(Clone)/FreeRewardItem/MainHolder/MaterialItem/Item/ItemText", "150"}}}});
}

// What still runs at the session's start counts from it, whatever fixed date the scenario's data
// gives: the automation lines' next income within their cycle (40 minutes), a special offer within
// days (2 days 6 hours), less the seconds of the boot.
TEST_F(ScreenPartsTest, TheScenariosRunningTimersCountFromTheSessionStart) {
    UseScenarios({"automation-lines", "special-offer-running"});
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    ExpectShown({
        {"automatization_cargo_location", {{"Timer/TimerText", "39m"}}},
        {"automatization_passenger_location", {{"LocationSelection/NextIncome", "Next income: 39m"}}},
        {"special_offers", {{"Timer/TimerText", "2d 5h"}}},
    });
}

// The same over the spring festival: the joined run's progression ends within days (1 day 20
// hours), as its hub counts down.
TEST_F(ScreenPartsTest, TheScenariosEventRunCountsFromTheSessionStart) {
    UseScenarios({"spring-festival"});
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    const auto hub = [](const OpenerContext&) -> std::any {
        return Game::Presentation::UI::Popups::EventHubPopupParameters{Game::Model::Identifiers::EventRunId("spring_run_1")};
    };
    ExpectShown({{"event_hub", {{"Timer/Time", "1d 19h"}}, hub}});
}

// The player has coal unlocked, which hopper cars carry; the last rewarded invite link was sent
// ten seconds ago.
TEST_F(ScreenPartsTest, TheShopAndInviteScreensShowTheirLabelledDetailsAndCountdown) {
    SetBlock("material_availability", R"({"Materials": ["coal"]})");
    SetBlock("social_invite", R"({"LastLinkWithRewardsGeneratedAt": ")" + ServerTimeIn(-10) + R"("})");
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    ExpectShown({
        {"wagon_shop_stats_detail",
         {{"WagonDetailInfo/NameText", "Large hopper"},
          {"WagonDetailInfo/CapacityTextCaption", "Capacity"},
          {"WagonDetailInfo/CapacityText", "30"},
          {"WagonDetailInfo/AvailableTextCaption", "Available"},
          {"WagonDetailInfo/AvailableText", "5"},
          {"WagonDetailInfo/MaterialsContent", "Coal", true},
          {"CountWagons", "Your advanced wagons"}}},
        {"social_invite", {{"PlayerTag/Timer/TimerCaption", "Next reward in"}, {"PlayerTag/Timer", "23h 59m"}}, nullptr,
         {"PlayerTag/Reward"}},
    });
}

// A consumable card of the shipped template over a popup of the running game: one the player holds
// offers its use, one he holds none of its video; both show the consumable's tile.
TEST_F(ScreenPartsTest, AConsumableCardShowsItsTileAndTheUseOrTheVideoButton) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    auto& popups = PopupManager::Instance();
    const OpenerContext opener{Presentation(), *Application()};
    popups.OpenWithParameters(PopupOpeners::Openers().at("fuel_station_consumables")(opener),
                              Quarrowe::Common::Popups::PopupOptions::None);
    ASSERT_TRUE(PlayUntil([&] { return popups.Get("fuel_station_consumables") != nullptr; }, 30));
    Engine::SceneObject& root = *popups.Get("fuel_station_consumables")->SceneObject();
    const auto* prototype = Engine::Resources::Load<Game::Presentation::UI::Popups::ConsumableItemBehaviour>(
        std::string(Templates::Popups::BuildingItemsFolder) + "/consumable_item");
    ASSERT_NE(prototype, nullptr);
    const struct {
        int Held;
        std::vector<Shown> Shows;
        std::vector<std::string> Hidden;
    } cards[] = {
        {3, {{"Amount", "3x Available"}, {"MaterialItem", "", true}, {"Use", "Use"}}, {"Video"}},
        {0, {{"Amount", "0x Available"}, {"MaterialItem", "", true}, {"Video", "Watch video"}}, {"Use"}},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.Held);
        auto* copy = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(root.Transform()));
        copy->SetAsConsumable(Game::Model::Identifiers::MaterialId("coal"), card.Held, "Red", nullptr);
        RunFrames(2);
        for (const Shown& shown : card.Shows) {
            const std::string fault = Fault(*copy->SceneObject(), shown);
            EXPECT_TRUE(fault.empty()) << fault;
        }
        for (const std::string& hidden : card.Hidden) EXPECT_TRUE(Found(*copy->SceneObject(), hidden).empty()) << hidden << ": shown";
        Engine::Object::Destroy(copy->SceneObject());
    }
}

} // namespace
} // namespace Content
