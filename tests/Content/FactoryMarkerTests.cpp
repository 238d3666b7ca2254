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
#include "Scripts/Game/Presentation/IndustrialZone/IndustrialZoneSlot.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupParameters.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Engine/UI/PointerEvents.h"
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

// The booted client with the mill as the player's one factory.
class MillTest : public Testing::BootedGameTest {
protected:
    using Json = TestBackend::InitialDataEndpoints::Json;

    static std::string FromNow(int seconds) {
        return TestBackend::TrainyardPlay::Iso(TestBackend::TrainyardPlay::Clock::now() + std::chrono::seconds(seconds));
    }
    void SetMill(const FactoryRow& row, const std::string& level = "1_mill") {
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
                                                           {"LevelDefinitionId", level},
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

class FactoryMarkerTest : public MillTest, public ::testing::WithParamInterface<FactoryRow> {};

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
    // The count state shows that many items and no more: an empty one would cover the building's tap.
    const auto shownItems = [products] {
        std::string shown;
        for (const auto& item : products->_productItems) shown += item->SceneObject()->ActiveInHierarchy() ? '1' : '0';
        return shown;
    };
    const std::size_t count = static_cast<std::size_t>(row.CountState[5] - '0');
    EXPECT_EQ(shownItems(), std::string(count, '1') + std::string(products->_productItems.size() - count, '0'));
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

// The industrial zone's slots in the booted client: a tap opens the slot's factory only while no
// popup is open, and a slot bound to an event shows the first factory of that running event.
class IndustrialZoneSlotTest : public MillTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // event_run_2 (the mill first, then factory_1) runs from an hour ago for a day; the mill's
    // popup stays open only while its event runs.
    void RunHarvest() {
        SetBlock("event", R"({"Events": [{"EventDefinitionId": "event_harvest", "EventRunDefinitionId": "event_run_2",
            "StartedAt": ")" + FromNow(-3600) + R"(", "PrepareFinishAt": ")" + FromNow(-1800) + R"(",
            "ProgressionFinishAt": ")" + FromNow(86400) + R"(", "ExpireAt": ")" + FromNow(90000) + R"("}]})");
    }
    static Game::Presentation::IndustrialZone::IndustrialZoneSlot* SlotOf(const std::string& factory) {
        for (auto* slot : Engine::Object::FindObjectsOfType<Game::Presentation::IndustrialZone::IndustrialZoneSlot>())
            if (slot->FactoryId.ToString() == factory) return slot;
        return nullptr;
    }
    // A tap without a drag.
    static void Tap(Game::Presentation::IndustrialZone::IndustrialZoneSlot& slot) {
        Engine::PointerEventData tap;
        tap.position = tap.pressPosition = Engine::Vector2(960.0F, 540.0F);
        slot.OnPointerClick(tap);
    }
    static bool FactoryPopupOpen() {
        auto* popup = Quarrowe::Common::Popups::PopupManager::Instance().Peek();
        return popup != nullptr && popup->PopupId() == "factory_popup";
    }
};

TEST_F(IndustrialZoneSlotTest, ATapOpensTheFactoryOnlyWhileNoPopupIsOpen) {
    SetMill(FactoryRow{"Idle", {}, 0, "Count0", nullptr, false, nullptr});
    RunHarvest();
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    WaitForHud();
    auto* slot = SlotOf("mill");
    ASSERT_NE(slot, nullptr);
    auto& popups = Quarrowe::Common::Popups::PopupManager::Instance();
    popups.Open(Game::Presentation::UI::Popups::SettingsPopupParameters{});
    ASSERT_TRUE(PlayUntil([&] { return popups.Peek() != nullptr && popups.Peek()->State() == Quarrowe::Common::Popups::PopupState::Open; }, 10));
    EXPECT_FALSE(slot->IsClickEnabled());
    Tap(*slot);
    Play(3);
    EXPECT_FALSE(FactoryPopupOpen()) << "a tap while a popup is open is ignored";

    popups.CloseAll();
    ASSERT_TRUE(PlayUntil([&] { return popups.IsEmpty(); }, 10));
    EXPECT_TRUE(slot->IsClickEnabled()) << "the last popup closed";
    Tap(*slot);
    EXPECT_TRUE(PlayUntil(FactoryPopupOpen, 20)) << "the factory's popup routine ran";
}

TEST_F(IndustrialZoneSlotTest, AnEventSlotShowsTheFirstFactoryOfItsRunningEvent) {
    SetMill(FactoryRow{"Idle", {}, 0, "Count0", nullptr, false, nullptr});
    RunHarvest();
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    WaitForHud();
    using Game::Presentation::IndustrialZone::IndustrialZoneSlot;
    IndustrialZoneSlot* fixed = SlotOf("mill");
    ASSERT_NE(fixed, nullptr);
    // Event slots beside the zone's fixed ones.
    const Engine::Ref<Engine::Transform> zone(fixed->Transform()->Parent());
    const auto eventSlot = [&zone](int index) {
        Engine::SceneObject* object = Engine::SceneObject::Create("EventSlot" + std::to_string(index), zone);
        object->SetActive(false);
        auto* slot = object->AddComponent<IndustrialZoneSlot>();
        slot->EventIndex = index;
        object->SetActive(true);
        return slot;
    };
    IndustrialZoneSlot* first = eventSlot(0);
    IndustrialZoneSlot* second = eventSlot(1);
    EXPECT_EQ(first->FactoryId.ToString(), "mill");
    EXPECT_FALSE(second->FactoryId.HasValue()) << "one event runs: the second event slot stays empty";

    first->BuildOnSlot();
    second->BuildOnSlot();
    ASSERT_TRUE(PlayUntil([&] { return first->Building.Get() != nullptr; }, 10)) << "the mill's building came";
    EXPECT_EQ(second->Building.Get(), nullptr);
    ASSERT_NE(first->GetFactoryData(), nullptr);
    EXPECT_EQ(first->GetFactoryData()->DefinitionId.ToString(), "mill");
    Tap(*second);
    Play(3);
    EXPECT_FALSE(FactoryPopupOpen()) << "an empty slot ignores taps";
}

// The factory popup's info panel carries the upgrade mark of its own factory: shown while the
// factory can be upgraded, hidden while its next level is too dear and at its last level.
struct UpgradeMarkRow {
    const char* Name;
    const char* Level;
    int Money;
    bool Upgradeable;
};

class FactoryUpgradeMarkTest : public IndustrialZoneSlotTest, public ::testing::WithParamInterface<UpgradeMarkRow> {};

TEST_P(FactoryUpgradeMarkTest, TheInfoPanelShowsTheUpgradeMarkOnlyWhileTheFactoryCanBeUpgraded) {
    const UpgradeMarkRow& row = GetParam();
    SetMill(FactoryRow{"Idle", {}, 0, "Count0", nullptr, false, nullptr}, row.Level);
    RunHarvest();
    SetBlock("warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": )" +
                              std::to_string(row.Money) +
                              R"(}], "NextRefuelAt": "0001-01-01T00:00:00Z", "UpgradeFinishedAt": "0001-01-01T00:00:00Z"})");
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    WaitForHud();
    const auto* factories = Presentation().Services().FactoryModel;
    ASSERT_NE(factories, nullptr);
    const auto mill = factories->GetFactory(Game::Model::Identifiers::FactoryId("mill"));
    ASSERT_TRUE(mill.has_value());
    ASSERT_EQ(factories->CanUpgrade(*mill), row.Upgradeable) << "the fixture's factory";

    auto* slot = SlotOf("mill");
    ASSERT_NE(slot, nullptr);
    Tap(*slot);
    ASSERT_TRUE(PlayUntil(FactoryPopupOpen, 20));
    auto* popup = Quarrowe::Common::Popups::PopupManager::Instance().Get<Game::Presentation::UI::Popups::FactoryPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->_factoryInfo.Get(), nullptr);
    auto* mark = popup->_factoryInfo->_upgradeNotification.Get();
    ASSERT_NE(mark, nullptr) << "the shipped panel carries its upgrade mark";
    EXPECT_TRUE(mark->SceneObject()->Transform()->IsChildOf(popup->_factoryInfo->_upgradeButton->Transform()))
        << "the mark sits on the upgrade button";
    // The badge manager checks one queued code a frame; once its queue is empty the mark shows
    // its answer for this factory.
    const auto* badges = Presentation().GameNotificationsManager();
    ASSERT_NE(badges, nullptr);
    ASSERT_TRUE(PlayUntil([badges] { return badges->RefreshQueue().empty(); }, 200)) << "the badge checks never ended";
    EXPECT_EQ(mark->IsAnyNotificationActive(), row.Upgradeable);
    EXPECT_EQ(mark->Holder->ActiveInHierarchy(), row.Upgradeable);
}

INSTANTIATE_TEST_SUITE_P(Levels, FactoryUpgradeMarkTest,
                         ::testing::Values(UpgradeMarkRow{"NextLevelAffordable", "1_mill", 100000, true},
                                           UpgradeMarkRow{"NextLevelTooDear", "1_mill", 100, false},
                                           UpgradeMarkRow{"LastLevel", "4_mill", 100000, false}),
                         [](const ::testing::TestParamInfo<UpgradeMarkRow>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Content
