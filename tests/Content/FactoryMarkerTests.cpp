// The factories of the industrial zone in the running game, booted against the test backend: the
// slot of each factory the player owns builds its building with the factory's marker, whose
// products row counts the finished products waiting to be claimed (as they finish), and whose
// content follows the factory's upgrade as every building marker does.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Object.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryBuilding.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Game::Presentation::Trainyard::Buildings::FactoryBuilding;
using Game::Presentation::UI::Markers::IndustrialZoneSlotMarker;

struct SlotSpec {
    const char* Recipe;
    const char* Product;
    int FinishesIn; // seconds from the start; at most 0: finished before the start
};

struct FactoryRow {
    const char* Name;
    std::vector<SlotSpec> Slots;
    int UpgradeEndsIn;           // seconds; 0: no upgrade
    const char* CountState;      // the products row's state at the start
    const char* Amount;          // the first product's amount text; null: no product
    bool AmountShown;            // its holder shows (from two up)
    const char* LaterCountState; // after the last slot finished; null: no change
};

class FactoryMarkerTest : public Testing::BootedGameTest, public ::testing::WithParamInterface<FactoryRow> {
protected:
    using Json = TestBackend::InitialDataEndpoints::Json;

    static std::string FromNow(int seconds) {
        return TestBackend::TrainyardPlay::Iso(TestBackend::TrainyardPlay::Clock::now() + std::chrono::seconds(seconds));
    }
    void SetMill(const FactoryRow& row) {
        Json slots = Json::array();
        int i = 0;
        for (const SlotSpec& spec : row.Slots) {
            slots.push_back(Json{{"Id", "slot_" + std::to_string(i++)},
                                 {"RecipeDefinitionId", spec.Recipe},
                                 {"StartedAt", FromNow(spec.FinishesIn - 120)},
                                 {"FinishAt", FromNow(spec.FinishesIn)},
                                 {"MaterialAmounts", {{"Items", Json::array({Json{{"DefinitionId", spec.Product}, {"Amount", 4}}})}}},
                                 {"IsProductionCompleted", spec.FinishesIn <= 0}});
        }
        const std::string never = "0001-01-01T00:00:00Z";
        auto& initialData = Server().InitialData();
        auto blocks = initialData.Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", "") != "factory") continue;
            block["Data"]["Factories"] = Json::array({Json{{"DefinitionId", "mill"},
                                                           {"Workers", 5},
                                                           {"LevelDefinitionId", "1_mill"},
                                                           {"WorkersRegeneratedAt", FromNow(-10)},
                                                           {"SlotsCount", 3},
                                                           {"Slots", slots},
                                                           {"UpgradeFinishedAt", row.UpgradeEndsIn != 0 ? FromNow(row.UpgradeEndsIn) : never}}});
        }
        initialData.SetPart("1", blocks);
    }
    static FactoryBuilding* Mill() {
        for (FactoryBuilding* view : Engine::Object::FindObjectsOfType<FactoryBuilding>())
            if (view->FactoryIdRaw == "mill") return view;
        return nullptr;
    }
    void Play(int frames) {
        PlayUntil([] { return false; }, frames);
    }
};

TEST_P(FactoryMarkerTest, TheFactorysMarkerShowsItsProductsAndItsUpgrade) {
    const FactoryRow& row = GetParam();
    SetMill(row);
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    Play(3);
    FactoryBuilding* view = Mill();
    ASSERT_NE(view, nullptr) << "the mill's slot built its building";
    EXPECT_EQ(Engine::Object::FindObjectsOfType<FactoryBuilding>().size(), 1u) << "only the owned factory is built";
    IndustrialZoneSlotMarker* marker = view->Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(Presentation().Markers()->HasMarkerOnTransform(view->Transform()));
    auto* element = marker->SceneObject()->GetComponentInChildren<Game::Presentation::Tutorial::TutorialElement>(true);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->SceneObject()->Name(), "mill") << "tutorial steps find the marker by the factory's id";

    auto* products = marker->_factoryProductsMarker.Get();
    ASSERT_NE(products, nullptr);
    EXPECT_EQ(products->StateName(), row.CountState);
    EXPECT_EQ(products->HasActiveProductToClaimAmount(), row.Amount != nullptr);
    if (row.Amount != nullptr) {
        const auto& amount = products->_productItems.front()->SubComponents.front();
        EXPECT_EQ(amount.Text->Text(), row.Amount);
        EXPECT_EQ(amount.MainHolder->SceneObject()->ActiveSelf(), row.AmountShown);
    }

    // The content: while the upgrade runs its countdown, else only for the badge; the products
    // move aside while it shows.
    if (row.UpgradeEndsIn != 0) {
        EXPECT_EQ(marker->StateName(), "Timer");
        EXPECT_TRUE(marker->IsTimerRunning());
    }
    EXPECT_EQ(marker->IsMarkerShown(), row.UpgradeEndsIn != 0 || marker->IsNotificationActive());
    ASSERT_NE(marker->_stateManagerProductPosition.Get(), nullptr);
    EXPECT_EQ(marker->_stateManagerProductPosition->CurrentStateName(),
              marker->IsMarkerShown() ? "OffsetPosition" : "CenterPosition");

    if (row.LaterCountState != nullptr) {
        Play(15);
        EXPECT_EQ(products->StateName(), row.LaterCountState) << "a slot's finish refreshes the row";
    }
    if (row.UpgradeEndsIn != 0) {
        Play(row.UpgradeEndsIn + 3);
        EXPECT_EQ(marker->StateName(), "ReadyToClaim");
        EXPECT_FALSE(marker->IsTimerRunning());
        ASSERT_NE(view->OffscreenUpgradeIndicator(), nullptr);
        EXPECT_EQ(view->OffscreenUpgradeIndicator()->Indicator()->GetTransformToFollow(), view->Transform());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Factories, FactoryMarkerTest,
    ::testing::Values(FactoryRow{"Idle", {}, 0, "Count0", nullptr, false, nullptr},
                      FactoryRow{"OneDone", {{"recipe_coal_slow", "coal", -5}}, 0, "Count1", "1", false, nullptr},
                      FactoryRow{"TwoOfOneProductDone",
                                 {{"recipe_coal_slow", "coal", -5}, {"recipe_coal_slow", "coal", -2}},
                                 0,
                                 "Count1",
                                 "2",
                                 true,
                                 nullptr},
                      FactoryRow{"Finishing", {{"recipe_coal_slow", "coal", 6}}, 0, "Count0", nullptr, false, "Count1"},
                      FactoryRow{"Upgrading", {}, 20, "Count0", nullptr, false, nullptr}),
    [](const ::testing::TestParamInfo<FactoryRow>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Content
