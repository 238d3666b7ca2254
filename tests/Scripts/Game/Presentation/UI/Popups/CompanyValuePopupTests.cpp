/*
 * Checks which companies the value graph shows, how high their bars are, and how the popup offers
 * the next company level. Two tests call the static calculations directly with made-up
 * competitors. The others open the shipped popup over a loaded company and turn each bar into one
 * line of text, read partly from the widgets and partly from the attributes of the animation
 * graph.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Presentation/UI/Popups/ShippedLiveOpsPopups.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValuePopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Strings = std::vector<std::string>;

// Competitors 100, 200, ... 1200, named by their value.
std::vector<CompanyValueEntry> Competitors() {
    // Twelve entries in ascending order, none of them marked as the player.
    std::vector<CompanyValueEntry> entries;
    for (int value = 100; value <= 1200; value += 100) entries.emplace_back(std::to_string(value), value, "", false);
    return entries;
}

// The player reads "P" whatever its name is, so a row shows at a glance where it stands.
Strings Names(const std::vector<CompanyValueEntry>& entries) {
    Strings names;
    for (const auto& entry : entries) names.push_back(entry.IsPlayer ? "P" : entry.CompanyName);
    return names;
}

// The graph has five bars, two competitors on each side of the player where possible. Near an end
// the other side fills up: 1150 has just 1200 above it, so three come from below. With a tie, as
// at 500, the equal competitor stands to the left and counts as lower.
TEST(CompanyValueGraphTest, ThePlayerStandsBetweenItsNearestCompetitorsATieAboveTheCompetitor) {
    struct Case {
        int Value;
        Strings Bars;
    };
    const Case cases[] = {
        {1200, {"900", "1000", "1100", "1200", "P"}}, {1150, {"900", "1000", "1100", "P", "1200"}},
        {50, {"P", "100", "200", "300", "400"}},      {150, {"100", "P", "200", "300", "400"}},
        {550, {"400", "500", "P", "600", "700"}},     {500, {"400", "500", "P", "600", "700"}},
        {1050, {"900", "1000", "P", "1100", "1200"}}, {200, {"100", "200", "P", "300", "400"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(Names(CompanyValuePopupBehaviour::GetCompaniesToShowOnGraph(
                      Competitors(), CompanyValueEntry("P", c.Value, "article_train_speed", true))),
                  c.Bars);
    }
}

TEST(CompanyValueGraphTest, BarHeightsScaleLinearlyAndHalvesGoToTheEvenNumber) {
    // The percentage moves the height between the two bounds: 25 percent of the way from 50 to 250
    // is 50 + 200 * 0.25 = 100.
    const std::vector<std::pair<float, int>> cases{{0.0F, 50}, {25.0F, 100}, {50.0F, 150}, {75.0F, 200}, {100.0F, 250}};
    for (const auto& [percentage, height] : cases)
        EXPECT_EQ(CompanyValueGraphBehaviour::CalculateSize(50, 250, percentage), height) << percentage;
    // Both results end in a half, 50 + 25 * 0.5 = 62.5 and 50 + 27 * 0.5 = 63.5. One goes down and
    // the other up, which sets this rounding apart from one that moves halves in a fixed
    // direction.
    EXPECT_EQ(CompanyValueGraphBehaviour::CalculateSize(50, 75, 50.0F), 62) << "62.5";
    EXPECT_EQ(CompanyValueGraphBehaviour::CalculateSize(50, 77, 50.0F), 64) << "63.5";
}

class CompanyValuePopupTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    // Replaces the models of the base fixture with the live-ops set.
    const Game::Model::ModelRegistry& Models() const override { return Game::Model::Testing::LiveOpsModels(); }

    void SetUp() override {
        BuildingPopupsTest::SetUp();
        GamePopupsTesting::UseShippedLiveOpsPopups(Folder);
    }

    // Loads a level 1 company with the given value as both its era and its total value, then opens
    // the popup. The data has to be loaded before the popups start. The competitors' names come
    // from the name pool given here.
    CompanyValuePopupBehaviour* Open(int value) {
        const std::string amount = std::to_string(value);
        LoadWith({{"player", R"({"Id": "p1", "Level": 1, "Name": "Old Rail Co"})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"company", R"({"Level": 1, "NamePoolDefinitionId": "pool_a", "EraCompanyValue": )" + amount +
                                  R"(, "TotalCompanyValue": )" + amount + "}"}});
        StartPopups();
        Popups().Open(CompanyValuePopupParameters{});
        Tick();
        return Top<CompanyValuePopupBehaviour>();
    }
    // "<name> <value> <state> <height>" per bar.
    static Strings Bars(CompanyValueGraphBehaviour& graph) {
        Strings bars;
        for (std::size_t i = 0; i < graph._companyLevelGraphItems.size(); ++i) {
            const auto& bar = *graph._companyLevelGraphItems[i];
            // The graph numbers its items from 1 while the vector starts at 0. A height of -1 in
            // the text means that the attribute was not found.
            float height = -1.0F;
            graph._animations.GraphData()->TryGetAttribute("item" + std::to_string(i + 1), height);
            bars.push_back(TextOf(bar._companyNameText) + " " + TextOf(bar._companyValueText) + " " +
                           bar._stateManager->CurrentStateName() + " " + std::to_string(static_cast<int>(height)));
        }
        return bars;
    }
};

TEST_F(CompanyValuePopupTest, TheGraphShowsThePlayerAtTheTopWithScaledBarsAndTheLevelCanBeRaised) {
    CompanyValuePopupBehaviour* popup = Open(1500);
    ASSERT_NE(popup, nullptr);
    // Heights run from 50 for the lowest shown value to 250 for the highest. Between 900 and 1500,
    // the value 1000 lies a sixth of the way: 50 + 200 / 6 is about 83.
    EXPECT_EQ(Bars(*popup->_graph), (Strings{"Dunmore 900 Another 50", "Cinder Lines 1,000 Another 83",
                                             "Borealis 1,100 Another 117", "Apex Rail 1,200 Another 150",
                                             "Old Rail Co 1,500 Yours 250"}));
    EXPECT_NE(std::find(assets->loaded.begin(), assets->loaded.end(), "CompanyLogoImage article_train_speed"), assets->loaded.end());
    EXPECT_EQ(TextOf(popup->_companyRank->Text), "[GUI074]: 1 / 3");
    EXPECT_EQ(TextOf(popup->_companyRankNameText), "[company_level_1]");
    // The value may exceed the minimum of the next level; it is shown uncapped, and that is when
    // the upgrade button appears.
    EXPECT_EQ(TextOf(popup->_progressBar->Text), "1500 / 1000");
    EXPECT_EQ(TextOf(popup->_competitionsChallengesItems[0]->Text), "0");
    EXPECT_FALSE(popup->_backButton->SceneObject()->ActiveSelf());
    ASSERT_TRUE(popup->_upgradeButton->SceneObject()->ActiveSelf()) << "the value reaches the next level";

    // The tap sends one command and the open popup follows: rank 2 now needs 5000, which 1500 does
    // not reach, so the button goes away.
    Tap(*popup->_upgradeButton);
    Tick();
    EXPECT_EQ(SentNames(), (Strings{"Company:LevelUp"}));
    EXPECT_EQ(TextOf(popup->_companyRank->Text), "[GUI074]: 2 / 3");
    EXPECT_FALSE(popup->_upgradeButton->SceneObject()->ActiveSelf()) << "the next minimum, 5000, is not reached";

    Tap(*popup->_graph->_companyTempFakeButton);
    EXPECT_EQ(texts.shown, (Strings{"[GUI289] 2"}));
}

TEST_F(CompanyValuePopupTest, BelowTheLowestCompetitorThePlayerIsLeftmostAndCannotLevelUp) {
    CompanyValuePopupBehaviour* popup = Open(50);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_upgradeButton->SceneObject()->ActiveSelf());
    // The player is the lowest of the five here and gets the minimum height, while the fourth
    // competitor, at 400, sets the top of the scale.
    EXPECT_EQ(Bars(*popup->_graph).front(), "Old Rail Co 50 Yours 50");
    EXPECT_EQ(Bars(*popup->_graph).back(), "Ironvale 400 Another 250");
}

} // namespace
