/*
 * Checks what a cargo automation location card shows and does for saved automation lines, with the
 * card running over loaded models and a recording popup manager. Load turns short line
 * descriptions into a JSON snapshot and starts the popups; MakeCard then reads the lines back from
 * the model and hands them to the card, so Load has to come first. The tests tap buttons or let
 * time pass, then read texts, visibility, sent commands, the popups kept in otherPopups and the
 * preview taps kept in selected.
 */
#include <gtest/gtest.h>

#include "Quarrowe.Common.Popups/RecordingPopupManager.h"

#include <string>
#include <vector>

#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationCargoLocationPopup/AutomatizationCargoLocationCardBehaviour.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"

namespace {

using Game::Presentation::UI::Popups::AutomatizationCargoLocationCardBehaviour;
using Game::Presentation::UI::Popups::AutomatizationCargoLocationPreviewsBehaviour;
using Strings = std::vector<std::string>;
namespace M = Game::Model;

// Builds on the building popup fixture but swaps its model list, because the card reads the cargo
// automation line model, which the shared list does not contain.
class AutomatizationCargoLocationCardTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    const M::ModelRegistry& Models() const override {
        // The function-local static is built on the first call and outlives it, so the returned
        // reference stays valid from test to test.
        static const M::ModelRegistry registry =
            M::ModelRegistry::Of<M::Player::PlayerModel, M::Job::JobModel, M::Event::EventModel, M::Era::EraModel,
                                 M::Warehouse::WarehouseModel, M::Boost::BoostModel, M::ClientStorageData::ClientStorageDataModel,
                                 M::Locomotive::LocomotiveModel, M::CargoAutomation::CargoAutomationLineModel>();
        return registry;
    }

    // One saved automation line, cut down to the values the tests vary. An empty Milestone leaves
    // that field out of the JSON, and a NextCollectIn of 0 puts the end of the cycle at the
    // current time, so there is nothing left to wait for.
    struct Line {
        std::string Id;
        std::string Milestone;
        int Uncollected = 0;
        // Seconds from now to the end of the running cycle.
        double NextCollectIn = 0;
    };
    // Joins the lines into one JSON array and loads it with a fixed player, era and warehouse. The
    // timestamps are counted from the fixture's now, so a NextCollectIn of 125 leaves 125 seconds
    // to run right after loading.
    void Load(const std::vector<Line>& lines) {
        std::string joined;
        for (const auto& line : lines) {
            // Income waiting to be collected is written as a coal item; a count of 0 gives an
            // empty list, not an item with amount 0.
            const std::string uncollected = line.Uncollected > 0
                                                ? R"({"Items": [{"DefinitionId": "coal", "Amount": )" +
                                                      std::to_string(line.Uncollected) + "}]}"
                                                : R"({"Items": []})";
            joined += (joined.empty() ? "" : ", ") + std::string(R"({"DefinitionId": ")") + line.Id + "\"" +
                      (line.Milestone.empty() ? "" : R"(, "CurrentMilestoneDefinitionId": ")" + line.Milestone + "\"") +
                      R"(, "Slots": [], "CurrentIncome": {"Items": []}, "UncollectedIncome": )" + uncollected +
                      R"(, "UnlockedAt": ")" + Iso(now) + R"(", "LastRecalculatedAt": ")" + Iso(now) +
                      R"(", "NextCollectAvailableAt": ")" + Iso(now + System::TimeSpan::FromSeconds(line.NextCollectIn)) +
                      "\"}";
        }
        // The tests rely on this stock: claimed coal is added to the 7 held here, and 0 train fuel
        // makes a speed-up unaffordable.
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"locomotive", R"({"Locomotives": []})"},
                  {"cargo_automation_line", R"({"CargoAutomationLines": [)" + joined + "]}"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "coal", "Amount": 7},
                                   {"DefinitionId": "train_fuel", "Amount": 0}]})"}});
        StartPopups();
        // Popups the card opens through this service land in the recorder, so a test can read
        // their parameters and run their callbacks itself.
        presentation->Services().NewPopups = &otherPopups;
    }

    // A card over the saved lines given, with the three preview templates held inactive.
    AutomatizationCargoLocationCardBehaviour* MakeCard(const Strings& lineIds) {
        Engine::SceneObject* root = Engine::SceneObject::Create("Card");
        auto* card = root->AddComponent<AutomatizationCargoLocationCardBehaviour>();
        card->_material = Component(*root, "Material");
        card->_warehouseStatus = Text(*root, "Stock");
        card->_timer = Component(*root, "Timer");
        // The last argument asks for one part, whose text PartText(button, 0) reads, such as the
        // claimable amount.
        card->_claimButton = Component<Quarrowe::Common::UxLibrary::UXLibButton>(*root, "Claim", 1);
        card->_speedUpButton = Component<Quarrowe::Common::UxLibrary::UXLibButton>(*root, "SpeedUp", 1);
        card->_videoAdButton = Component<Quarrowe::Common::UxLibrary::UXLibButton>(*root, "Ad", 1);
        card->_locationPreviewsParent = Engine::Ref<Engine::Transform>(Child(*root, "Previews")->Transform());
        Engine::SceneObject* templates = Child(*root, "Templates");
        templates->SetActive(false);
        // Makes a template with count previews named after it, for example Medium0 and Medium1.
        // Each preview gets one part, which the tests read as its percentage.
        const auto previews = [&](const std::string& name, int count) {
            Engine::SceneObject* object = Child(*templates, name);
            auto* set = object->AddComponent<AutomatizationCargoLocationPreviewsBehaviour>();
            for (int i = 0; i < count; ++i) set->_previews.emplace_back(Component(*object, name + std::to_string(i), 1));
            return set;
        };
        // The three sets differ in size, so the number of previews on the card tells which
        // template was picked: two lines give two previews.
        card->_locationPreviewsOneLargeTemplate = previews("Large", 1);
        card->_locationPreviewsTwoMediumTemplate = previews("Medium", 2);
        card->_locationPreviewsThreeSmallTemplate = previews("Small", 3);
        std::vector<AutomatizationCargoLocationCardBehaviour::LineData> lines;
        const auto& model = *context->Get<M::CargoAutomation::CargoAutomationLineModel>();
        // Each id must be among the lines given to Load, since the result is dereferenced straight
        // away.
        for (const auto& id : lineIds) lines.push_back(*model.GetLineData(M::Identifiers::CargoAutomationLineId(id)));
        // Notes the reset flag beside the id, so a test sees both which line was opened and
        // whether a reset was asked for.
        card->Init(lines, [this](const M::Identifiers::CargoAutomationLineId& id, bool reset) {
            selected.push_back(id.Id() + (reset ? " reset" : ""));
        });
        return card;
    }
    // Reads the object's own active flag, so a component under an inactive parent still counts as
    // visible.
    static bool Visible(const Quarrowe::Common::UxLibrary::UXLibBasicComponent& component) {
        return component.SceneObject()->ActiveSelf();
    }

    Strings selected;
    Quarrowe::Common::Popups::RecordingPopupManager otherPopups;
};

// Both cycles end at the load time and hold income, so the claim offers 100 + 80 = 180 while the
// speed-up, the ad button and the timer stay hidden.
TEST_F(AutomatizationCargoLocationCardTest, RunningLinesWithIncomeOfferTheSummedClaimAndEachPreviewOpensItsLine) {
    Load({{"cargo_line_1", "cl1_m2", 100, 0}, {"cargo_line_2", "cl2_m1", 80, 0}});
    auto* card = MakeCard({"cargo_line_1", "cargo_line_2"});
    auto* previews = card->Previews();
    ASSERT_NE(previews, nullptr);
    // Asserted rather than expected, because the lines below index both previews and must not run
    // with fewer.
    ASSERT_EQ(previews->_previews.size(), 2u);
    EXPECT_EQ(TextOf(previews->_previews[0]->Text), "[cargo_line_1_name]");
    EXPECT_EQ(PartText(*previews->_previews[0], 0), "50%");
    EXPECT_EQ(TextOf(previews->_previews[1]->Text), "[cargo_line_2_name]");
    // Incomes of both running lines; the smallest cycle (3600 s of the first) in whole hours.
    EXPECT_EQ(TextOf(card->_material->Text), "140/1h");
    EXPECT_EQ(TextOf(card->_warehouseStatus), "7");
    EXPECT_TRUE(Visible(*card->_claimButton));
    EXPECT_EQ(PartText(*card->_claimButton, 0), "180");
    EXPECT_FALSE(Visible(*card->_speedUpButton));
    EXPECT_FALSE(Visible(*card->_videoAdButton));
    EXPECT_FALSE(Visible(*card->_timer));

    // Several refreshes later one tap still calls once.
    Advance(System::TimeSpan::FromSeconds(3));
    Tap(*previews->_previews[1]);
    EXPECT_EQ(selected, (Strings{"cargo_line_2 reset"}));

    Tap(*card->_claimButton);
    const auto sliders = otherPopups.OpenedWith<Game::Presentation::UI::Popups::ClaimMaterialSliderPopupParameters>();
    ASSERT_EQ(sliders.size(), 1u);
    EXPECT_EQ(sliders[0].AmountClaimable, 180);
    EXPECT_EQ(sliders[0].MaterialId.Id(), "coal");
    // The slider's answer: 150 from lines holding 100 and 80, in model order.
    sliders[0].ConfirmAmountCallback(150);
    // The first line gives its full 100 and the second the other 50, hence one command per line.
    // That leaves 80 - 50 = 30 to claim and raises the stock from 7 to 157. The card has to show
    // both values without time passing in between.
    EXPECT_EQ(SentNames(), (Strings{"CargoAutomationLine:CollectIncome", "CargoAutomationLine:CollectIncome"}));
    const auto& model = *context->Get<M::CargoAutomation::CargoAutomationLineModel>();
    EXPECT_EQ(model.GetMaximumMaterialAmountInLines(M::Identifiers::MaterialId("coal")), 30);
    EXPECT_EQ(PartText(*card->_claimButton, 0), "30");
    EXPECT_EQ(TextOf(card->_warehouseStatus), "157");
}

// With no milestone, no income and no time left, the previews and the income text stay on the card
// and read zero, while the controls that act on a cycle are hidden.
TEST_F(AutomatizationCargoLocationCardTest, IdleLinesHideTheClaimTheSpeedUpAndTheTimer) {
    Load({{"cargo_line_1", "", 0, 0}, {"cargo_line_2", "", 0, 0}, {"cargo_line_3", "", 0, 0}});
    auto* card = MakeCard({"cargo_line_1", "cargo_line_2", "cargo_line_3"});
    ASSERT_NE(card->Previews(), nullptr);
    EXPECT_EQ(card->Previews()->_previews.size(), 3u);
    EXPECT_EQ(PartText(*card->Previews()->_previews[2], 0), "0%");
    EXPECT_EQ(TextOf(card->_material->Text), "0/1h");
    EXPECT_FALSE(Visible(*card->_claimButton));
    EXPECT_FALSE(Visible(*card->_speedUpButton));
    EXPECT_FALSE(Visible(*card->_timer));
}

// The cycle has 125 seconds left, shown as 2m 5s, and nothing to collect yet, so the speed-up is
// offered. With 0 train fuel in stock its tap opens the fuel items popup and sends no command.
TEST_F(AutomatizationCargoLocationCardTest, ARunningCycleShowsItsTimeAndASpeedUpTheStockCannotPayOpensTheFuelItems) {
    Load({{"cargo_line_1", "cl1_m1", 0, 125}});
    auto* card = MakeCard({"cargo_line_1"});
    ASSERT_NE(card->Previews(), nullptr);
    EXPECT_EQ(card->Previews()->_previews.size(), 1u);
    EXPECT_EQ(TextOf(card->_material->Text), "40/1h");
    EXPECT_TRUE(Visible(*card->_timer));
    EXPECT_EQ(TextOf(card->_timer->Text), "2m 5s");
    EXPECT_TRUE(Visible(*card->_speedUpButton));
    Tap(*card->_speedUpButton);
    EXPECT_EQ(otherPopups.OpenedWith<Game::Presentation::Popups::FuelStationConsumablesPopupParameters>().size(), 1u);
    EXPECT_EQ(SentNames(), Strings{});
    // A warehouse-full press of the ad button only explains.
    card->OnVideoAdClicked(false);
    EXPECT_EQ(texts.shown, (Strings{"[GUI457] 2"}));
}

} // namespace
