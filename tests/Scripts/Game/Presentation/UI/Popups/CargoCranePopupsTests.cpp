/*
 * Checks the cargo crane's two popups, the overview and the upgrade screen, against a model loaded
 * from JSON. A test picks the level, finish time and money, opens a popup, and follows the
 * rendered values, the button states and the effects of taps. Moving the fixture clock past the
 * finish time takes a popup from running to finished. Requests for other screens are recorded by
 * name in the routines, while building actions are seen as sent commands.
 */
#include <gtest/gtest.h>

#include "Content/UIGraphAnswers.h"
#include "Engine/UIGraph/GraphSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCranePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCraneUpgradePopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Model::ValueObjects::UISoundEffects;
using Game::Presentation::SharedWidgets::GemsBuyButtonBehaviour;
using Game::Presentation::SharedWidgets::PremiumUpgradeTooltipBehaviour;
using Game::Presentation::SharedWidgets::RequirementItemBehaviour;
using Game::Presentation::SharedWidgets::UpgradeButton;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Strings = std::vector<std::string>;
namespace P = Game::Presentation::Popups;

class CargoCranePopupsTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
        // The shipped popups open and close through their graphs, answered as in the game.
        Engine::UIGraph::GraphSystem::SetDefaultAnswers(Content::UIGraphDefaultAnswers());
    }
    void TearDown() override {
        // Takes back the default answers set for this test. They are held outside the fixture and
        // would otherwise carry over to later tests in the process.
        Engine::UIGraph::GraphSystem::SetDefaultAnswers({});
        BuildingPopupsTest::TearDown();
    }

    // The finish time selects the upgrade state: the year 1 default means none running, a time
    // after now means running, and one before now means finished but unclaimed. Level and money
    // are spliced in unquoted, so the money string must be a valid JSON number.
    void Load(int level, const std::string& finishedAt = "0001-01-01T00:00:00Z", const std::string& money = "5000") {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"cargo_crane", R"({"LevelDefinitionId": )" + std::to_string(level) + R"(, "Rails": [], "UpgradeFinishedAt": ")" +
                                      finishedAt + R"("})"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": )" + money +
                                    R"(}, {"DefinitionId": "gem", "Amount": 200}]})"}});
        StartPopups();
    }
    // Ticks once before looking, so the popup has been opened when Top is asked for it. A
    // different popup on top gives null, so callers assert first.
    template <class TPopup, class TParameters>
    TPopup* Open(TParameters parameters) {
        Popups().Open(parameters);
        Tick();
        return Top<TPopup>();
    }
    static std::string FromTo(const Quarrowe::Common::UxLibrary::UXLibBasicComponent& component) {
        return PartText(component, 0) + " > " + PartText(component, 1);
    }
    // One string per slot, with inactive slots kept as "hidden" so that the positions count in the
    // comparison. The item of a slot is read only after ruling out that it is hidden or asks for
    // an era.
    static Strings Requirements(const std::vector<Engine::Ref<RequirementItemBehaviour>>& slots) {
        Strings rows;
        for (const auto& slot : slots) {
            if (!slot->SceneObject()->ActiveSelf()) {
                rows.push_back("hidden");
            } else if (slot->IsEraRequirement()) {
                rows.push_back("era " + slot->RequiredEraYear().Id());
            } else {
                rows.push_back(slot->Item().Value + " " + std::to_string(slot->Item().Amount));
            }
        }
        return rows;
    }
    // Drops the client-storage writes that accompany viewing a popup, which leaves the building
    // commands for an exact comparison.
    Strings Sent() const {
        Strings names;
        for (const auto& name : SentNames()) {
            if (name != "ClientDataStorage:Store") names.push_back(name);
        }
        return names;
    }
    bool Played(UISoundEffects sound) const {
        return std::find(sounds.begin(), sounds.end(), static_cast<int>(sound)) != sounds.end();
    }
};

TEST_F(CargoCranePopupsTest, TheOverviewShowsLevelUnloadTimeAndRailsAndLeadsToTheUpgrade) {
    Load(2);
    auto* popup = Open<CargoCranePopupBehaviour>(P::CargoCranePopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_headerText), "[BLD001]");
    EXPECT_EQ(TextOf(popup->_currentLevel->Text), "2");
    // 40 wagons per hundred seconds: 2.50 seconds a wagon.
    EXPECT_EQ(TextOf(popup->_unloadSpeedText), "2.50s/[GUI006]");
    // The loaded rail list is empty, so the 3 comes from the definition of level 2 and not from
    // counting rails.
    EXPECT_EQ(TextOf(popup->_unloadRailsCountText), "3");
    EXPECT_EQ(popup->_upgradeButton->CurrentFace(), UpgradeButton::Face::Upgrade);
    EXPECT_TRUE(popup->_upgradeButton->Interactable());
    EXPECT_TRUE(ClientStorage().IsTrainYardBuildingSeen(Game::Model::Identifiers::TrainYardBuildingId("cargo_crane")));
    Tap(*popup->_upgradeButton);
    EXPECT_EQ(routines.opened, (Strings{"cargo_crane_upgrade"}));
}

TEST_F(CargoCranePopupsTest, TheOverviewButtonFollowsARunningUpgradeToItsClaim) {
    Load(1, Iso(now + System::TimeSpan::FromSeconds(90)));
    auto* popup = Open<CargoCranePopupBehaviour>(P::CargoCranePopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_upgradeButton->CurrentFace(), UpgradeButton::Face::InProgress);
    // One second past the 90 second finish. The same popup must change its button from running to
    // claim while it stays open, without being reopened.
    Advance(System::TimeSpan::FromSeconds(91));
    EXPECT_EQ(popup->_upgradeButton->CurrentFace(), UpgradeButton::Face::Claim);
}

TEST_F(CargoCranePopupsTest, AtTheLastLevelTheOverviewShowsMaxLevelAndCannotBeTapped) {
    Load(3);
    auto* popup = Open<CargoCranePopupBehaviour>(P::CargoCranePopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_upgradeButton->CurrentFace(), UpgradeButton::Face::MaxLevel);
    EXPECT_EQ(TextOf(popup->_upgradeButton->_maxLevelImageText->Text), "MAX LVL 3");
    EXPECT_FALSE(popup->_upgradeButton->Interactable());
    // The tap on a button that is not interactable must lead nowhere, so no upgrade screen may be
    // requested.
    Tap(*popup->_upgradeButton);
    EXPECT_TRUE(routines.opened.empty());
}

TEST_F(CargoCranePopupsTest, TheUpgradeComparesBothLevelsAndAnUpgradeThatEndsHandsOverToTheRouting) {
    Load(1);
    auto* popup = Open<CargoCraneUpgradePopupBehaviour>(P::CargoCraneUpgradePopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FromTo(*popup->_levelFromTo), "1 > 2");
    EXPECT_EQ(FromTo(*popup->_railCountFromTo), "2 > 3 [GUI011]");
    // Seconds for one wagon, so the better level has the smaller number.
    EXPECT_EQ(FromTo(*popup->_wagonsUnloadSpeedFromTo), "5.00s > 2.50s/[GUI006]");
    EXPECT_EQ(Requirements(popup->_upgradeRequirements), (Strings{"money 1000", "era 1931", "hidden"}));
    EXPECT_EQ(TextOf(popup->_upgradeDurationText), "10m 0s");
    EXPECT_EQ(popup->_premiumUpgradeTooltip->_button->PriceGems(), 50);
    EXPECT_TRUE(popup->_upgradeButton->Interactable());
    EXPECT_TRUE(ClientStorage().IsTrainYardBuildingUpgradeSeen(Game::Model::Identifiers::TrainYardBuildingId("cargo_crane"), 2));

    Tap(*popup->_upgradeButton);
    EXPECT_EQ(Sent(), (Strings{"CargoCrane:Upgrade"}));
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "InProgress");
    EXPECT_FALSE(popup->_premiumUpgradeTooltip->SceneObject()->ActiveSelf());
    EXPECT_TRUE(Played(UISoundEffects::ui_build_upgrade));
    Advance(System::TimeSpan::FromSeconds(61));
    EXPECT_EQ(TextOf(popup->_remainingUpgradeTime->Text), "8m 59s");
    // Of the 600 seconds, 61 have passed and 539 remain, shown as 8m 59s. The price is taken from
    // the definitions for that same remainder.
    EXPECT_EQ(popup->_speedUpButton->PriceGems(),
              Definitions::DefinitionExtensions::GetGemSpeedUpCost(*context->Definitions(), 539));

    // Together with the earlier 61 seconds this makes 601, one past the end of the upgrade. The
    // popup must then close and request the crane's screen by itself.
    Advance(System::TimeSpan::FromSeconds(540));
    Tick();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(routines.opened, (Strings{"cargo_crane"}));
}

TEST_F(CargoCranePopupsTest, AnUpgradeWithoutTheMeansOrASpeedUpWithNothingRunningOnlyExplains) {
    // With 10 money the cost of 1000 for level 2 is out of reach, and the year 1 date leaves no
    // upgrade to speed up.
    Load(1, "0001-01-01T00:00:00Z", "10");
    auto* popup = Open<CargoCraneUpgradePopupBehaviour>(P::CargoCraneUpgradePopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_upgradeButton->Interactable());
    Tap(*popup->_upgradeButton);
    // The speed-up shows only while an upgrade runs; reached anyway, it only explains.
    popup->_speedUpButton->SceneObject()->SetActive(true);
    popup->_speedUpButton->_button->SetInteractable(true);
    Tap(*popup->_speedUpButton->_button);
    // Each of the two taps adds its own entry. The texts are equal, so the count is what shows
    // that both taps were answered.
    EXPECT_EQ(texts.shown, (Strings{"[GUI165] 2", "[GUI165] 2"}));
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(CargoCranePopupsTest, ASpeedUpClosesEveryPopupAtOnce) {
    Load(1, Iso(now + System::TimeSpan::FromSeconds(300)));
    // The overview is opened first so that two popups are stacked. The empty stack at the end then
    // proves that the speed-up closes the one underneath too, not just the popup that was tapped.
    Popups().Open(P::CargoCranePopupParameters{});
    Tick();
    auto* popup = Open<CargoCraneUpgradePopupBehaviour>(P::CargoCraneUpgradePopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "InProgress");
    Tap(*popup->_speedUpButton->_button);
    Tick();
    EXPECT_EQ(Sent(), (Strings{"CargoCrane:SpeedUpUpgrade"}));
    EXPECT_TRUE(Played(UISoundEffects::ui_building_speedup));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(CargoCranePopupsTest, AFinishedUpgradeHandsOverAsSoonAsTheUpgradePopupOpens) {
    Load(1, Iso(now - System::TimeSpan::FromSeconds(5)));
    // Opened without the helper, because the popup is already gone after the tick and there is
    // nothing to return. The crane's own screen is requested in its place.
    Popups().Open(P::CargoCraneUpgradePopupParameters{});
    Tick();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(routines.opened, (Strings{"cargo_crane"}));
}

} // namespace
