// The city's building popups over the live city model: a service building's aura and level, its
// upgrade with city plans, and the highest level.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Presentation/UI/Popups/ShippedLiveOpsPopups.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/City/CityBuildingsModel.h"
#include "Scripts/Game/Model/City/CityModel.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Content/Templates/Popups/CityPopupTemplates.h"
#include "Engine/Instantiate.h"
#include "Engine/Templates.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/BuildCityBuildingItem.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/CityBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingUpgradePopup/CityBuildingUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityExpandPopup/CityExpandPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CityInfoPopup/CityInfoPopupBehaviour.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/SmallModelsFixture.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::SharedWidgets::RequirementItemBehaviour;
using Game::Presentation::SharedWidgets::UpgradeButton;
using Strings = std::vector<std::string>;
namespace M = Game::Model;

// The passenger automation lines as far as the station asks: how many passengers they use.
class AutomationUpkeepStandIn final : public M::ModelBase<M::Testing::StandInSessionData>,
                                      public M::RollingStock::IPassengerAutomationUpkeep {
public:
    QUARROWE_TYPE_NAME(AutomationUpkeepStandIn, "Tests.AutomationUpkeepStandIn");
    // Registering under the upkeep interface lets the station ask for the interface, while a test
    // fetches this concrete type to change the figure.
    static constexpr M::ModelAttribute Model{"test_automation_upkeep"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<M::RollingStock::IPassengerAutomationUpkeep>;

    // Starts at 0, so the station keeps the full passenger flow until a test sets another value.
    // With 5 of 20 passengers used, 15 remain for the station.
    std::int32_t used = 0;
    std::int32_t UsedPassengersAmount() const override { return used; }
    // The recalculations do nothing, so the figure stays exactly what the test stored in `used`.
    void RecalculateCurrentIncome() override {}
    void RecalculateCurrentMilestone(const M::Identifiers::PassengerAutomationLineId&) override {}
};

const M::ModelRegistry& CityPopupsModels() {
    static const M::ModelRegistry registry =
        M::ModelRegistry::Of<M::Player::PlayerModel, M::Job::JobModel, M::Event::EventModel, M::Era::EraModel,
                             M::Warehouse::WarehouseModel, M::Boost::BoostModel, M::LocomotiveDepot::LocomotiveDepotModel,
                             M::City::CityBuildingsModel, M::City::CityModel,
                             M::RegularContentOffer::RegularContentOfferModel,
                             M::PassengerStation::PassengerStationModel, AutomationUpkeepStandIn>();
    return registry;
}

class CityPopupsTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    const M::ModelRegistry& Models() const override { return CityPopupsModels(); }

    void SetUp() override {
        BuildingPopupsTest::SetUp();
        GamePopupsTesting::UseShippedLiveOpsPopups(Folder);
    }
    // The parcel tapped, with its grid shown.
    Game::Presentation::City::Parcels::CityParcelBehaviour* Parcel() {
        // The grid is wired by hand to a child object, so the expand test can read its active flag
        // once the popup has closed.
        auto* object = Engine::SceneObject::Create("Parcel");
        auto* parcel = object->AddComponent<Game::Presentation::City::Parcels::CityParcelBehaviour>();
        parcel->Grid = Engine::Ref<Engine::SceneObject>(Child(*object, "Grid"));
        return parcel;
    }
    // A park of the given level on the map, with money.
    void Load(int level, int money) {
        // The level is spliced into the JSON text, so Load(3, 5000) yields "UpgradeLevel": 3. The
        // reference "s1" and the position 4, 5 appear again in the map data below and must stay in
        // step with it. The same reference is what the upgrade request later sends.
        const std::string buildings = R"({"ResidentialBuildings": [], "ServiceBuildings": [
            {"Reference": "s1", "DefinitionId": "svc_park", "StatDefinitionId": "svc_stat_1_era_2",
             "Position": {"X": 4, "Y": 5}, "Rotation": 0, "UpgradeLevel": )" +
                                      std::to_string(level) + "}]}";
        // The session data is loaded before the popups start, so they come up over models that are
        // already filled. The amount of money is spliced in the same way as the level.
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"},
                  {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                  {"locomotive_depot", R"({"Level": 1})"},
                  {"city_map", R"({"Population": 0, "Parcels": ["base"], "Roads": [], "ResidentialBuildings": [],
                                  "ServiceBuildings": [{"Reference": "s1", "Position": {"X": 4, "Y": 5}}]})"},
                  {"city_buildings", buildings},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": )" +
                                    std::to_string(money) + "}]}"}});
        StartPopups();
    }
    std::shared_ptr<M::City::CityServiceBuildingSessionData> Park() {
        // Load puts a single service building in the list, so index 0 is the park. Calling this
        // before Load is a mistake that `at` reports by throwing when the list is empty.
        return context->Get<M::City::CityModel>()->CityBuildingsSessionData().ServiceBuildings.at(0);
    }
    // The caller names the popup type and the parameter type is deduced. The Tick between opening
    // and reading gives the manager a frame to put the popup on top. Tests check the result for
    // null before using it.
    template <class TPopup, class TParameters>
    TPopup* Open(TParameters parameters) {
        Popups().Open(parameters);
        Tick();
        return Top<TPopup>();
    }
    // Flattens the requirement slots into one string per slot, in slot order. Hidden slots keep
    // their place as "hidden", so a comparison also fixes how many slots the popup has: three for
    // the upgrade, four for the expansion.
    static Strings Requirements(const std::vector<Engine::Ref<RequirementItemBehaviour>>& slots) {
        Strings rows;
        for (const auto& slot : slots) {
            // Visibility is tested first, so the contents of a hidden slot are not read. An era
            // slot is then told apart from a material slot, whose row joins id and amount, as in
            // "money 100".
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
};

TEST_F(CityPopupsTest, TheBuildingPopupShowsItsAuraAndOpensTheUpgradeAboveItself) {
    Load(1, 5000);
    auto* popup = Open<CityBuildingPopupBehaviour>(Game::Presentation::CityBuildingPopupParameters{Park()});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_buildingName), "[building_svc_park]");
    EXPECT_EQ(PartText(*popup->_auraFromTo, 0), "+5");
    EXPECT_EQ(PartText(*popup->_auraFromTo, 1), "+20 [GUI410]");
    EXPECT_EQ(TextOf(popup->_levelInfo), "1");
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "Default");
    EXPECT_EQ(popup->_upgradeButton->CurrentFace(), UpgradeButton::Face::Upgrade);
    // An assertion rather than an expectation: the rest of the test depends on this tap opening
    // the second popup.
    ASSERT_TRUE(popup->_upgradeButton->Interactable());

    Tap(*popup->_upgradeButton);
    Tick();
    // The stack reads from bottom to top. The building popup stays open underneath, and the
    // upgrade popup is the one Top returns.
    EXPECT_EQ(Stack(), (Strings{"city_building", "city_building_upgrade"}));
    auto* upgrade = Top<CityBuildingUpgradePopupBehaviour>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(PartText(*upgrade->_levelFromTo, 0) + " > " + PartText(*upgrade->_levelFromTo, 1), "1 > 2");
    // Level 1 gives an aura of 5 and level 2 gives 10. The building popup shows the same 5 with a
    // plus sign.
    EXPECT_EQ(PartText(*upgrade->_auraFromTo, 0) + " > " + PartText(*upgrade->_auraFromTo, 1), "5 > 10");
    // This upgrade has two requirements, money and era, so the third slot is hidden.
    EXPECT_EQ(Requirements(upgrade->_upgradeRequirements), (Strings{"money 100", "era era_2", "hidden"}));
    EXPECT_FALSE(upgrade->_speedUpButton->SceneObject()->ActiveSelf());
    ASSERT_TRUE(upgrade->_upgradeButton->Interactable());

    // Collects the closing event, so that the check at the end shows it was raised exactly once.
    std::vector<std::string> closed;
    context->EventAggregator()->Register<M::City::CityBuildingUpgradePopupClosedEvent>(
        Quarrowe::Common::EventHandler<M::City::CityBuildingUpgradePopupClosedEvent>::FromCallable(
            [&closed](const M::City::CityBuildingUpgradePopupClosedEvent&) { closed.push_back("upgrade closed"); }),
        0);
    Tap(*upgrade->_upgradeButton);
    Tick();
    EXPECT_EQ(SentNames(), Strings{"ServiceBuilding:Upgrade"});
    // The request names the building by its reference and carries neither the level nor the price.
    EXPECT_EQ(network.sent.at(0).Parameters.dump(), R"({"Reference":"s1"})");
    // Searches the sounds instead of comparing the whole list, so other sounds played on the way
    // do not matter.
    EXPECT_TRUE(std::find(sounds.begin(), sounds.end(),
                          static_cast<int>(M::ValueObjects::UISoundEffects::ui_build_upgrade)) != sounds.end());
    // The upgrade popup does not have to vanish on the first frame. Twenty ticks give it time to
    // close and leave the building popup beneath as the sole entry.
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_EQ(Stack(), Strings{"city_building"});
    EXPECT_EQ(closed, Strings{"upgrade closed"});
}

TEST_F(CityPopupsTest, TheUpgradeFollowsTheWarehouseWhileOpen) {
    // The upgrade costs 100, so 50 leaves the button disabled. Adding 100 below brings the stock
    // to 150, and the open popup has to notice that by itself.
    Load(1, 50);
    auto* upgrade = Open<CityBuildingUpgradePopupBehaviour>(Game::Presentation::CityBuildingUpgradePopupParameters{Park()});
    ASSERT_NE(upgrade, nullptr);
    EXPECT_FALSE(upgrade->_upgradeButton->Interactable());
    Tap(*upgrade->_upgradeButton);
    Tick();
    EXPECT_TRUE(SentNames().empty()) << "a click while not interactable sends nothing";
    Stock().Add(M::Warehouse::MaterialIds::Money, 100);
    Tick();
    EXPECT_TRUE(upgrade->_upgradeButton->Interactable()) << "money arrived without reopening";
}

TEST_F(CityPopupsTest, AtTheHighestLevelTheButtonShowsTheLevelAndCannotBeClicked) {
    // Level 3 is the park's highest, which switches both the popup's state and the face of the
    // button.
    Load(3, 5000);
    auto* popup = Open<CityBuildingPopupBehaviour>(Game::Presentation::CityBuildingPopupParameters{Park()});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "MaxUpgrade");
    EXPECT_EQ(popup->_upgradeButton->CurrentFace(), UpgradeButton::Face::MaxLevel);
    EXPECT_EQ(TextOf(popup->_upgradeButton->_maxLevelImageText->Text), "MAX LVL 3");
    EXPECT_FALSE(popup->_upgradeButton->Interactable());
    EXPECT_EQ(PartText(*popup->_auraFromTo, 0), "+17");
    // The stack still has one entry after the tap, so no upgrade popup was opened.
    Tap(*popup->_upgradeButton);
    Tick();
    EXPECT_EQ(Stack(), Strings{"city_building"});
}

TEST_F(CityPopupsTest, TheExpandPopupSellsTheParcelWhenTheMaterialsSufficeAndHidesTheGridWhenClosed) {
    // The parcel costs 500, so 100 is 400 short. While money is missing, the premium offer is
    // shown at 20 gems and the ordinary button stays disabled.
    Load(1, 100);
    auto* parcel = Parcel();
    auto* popup = Open<CityExpandPopup>(Game::Presentation::CityExpandPopupParameters{
        Engine::Ref<Game::Presentation::City::Parcels::CityParcelBehaviour>(parcel), M::Identifiers::CityParcelId("parcel_a")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_parcelIdText), "[parcel_a_name]");
    EXPECT_EQ(Requirements(popup->_requirements), (Strings{"money 500", "era 1931", "hidden", "hidden"}));
    EXPECT_EQ(popup->_premiumUpgradeTooltip->_button->PriceGems(), 20);
    EXPECT_TRUE(popup->_premiumUpgradeTooltip->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->_expandButton->Interactable());
    Tap(*popup->_expandButton);
    Tick();
    EXPECT_TRUE(SentNames().empty());

    // 100 + 400 is exactly the 500 asked for, so this also checks that an equal amount is enough.
    Stock().Add(M::Warehouse::MaterialIds::Money, 400);
    Tick();
    ASSERT_TRUE(popup->_expandButton->Interactable()) << "the missing money arrived while open";
    Tap(*popup->_expandButton);
    // The ticks cover both the request and the closing of the popup. The grid is checked last
    // because closing is what hides it.
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_EQ(SentNames(), Strings{"CityMap:PurchaseParcel"});
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(parcel->Grid->ActiveSelf());
}

TEST_F(CityPopupsTest, TheInfoPopupSplitsThePassengersBetweenTheStationAndTheAutomationLines) {
    Load(1, 100);
    // 150 people make 20 passengers an hour.
    context->Get<M::City::CityModel>()->CityMapSessionData().Population = 150;
    auto* popup = Open<CityInfoPopupBehaviour>(Game::Presentation::CityInfoPopupParameters{});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_populationValueText), "150");
    EXPECT_EQ(TextOf(popup->_stationPassengersValueText), "20 / 1h");
    EXPECT_EQ(TextOf(popup->_passengersValueText), "20 / 1h");
    // With no passengers used by the lines, the popup shows a dash instead of a zero.
    EXPECT_EQ(TextOf(popup->_regularLineValueText), "- / 1h");
    Tick();
    EXPECT_EQ(TextOf(popup->_timerText), "") << "a station without room is full: no time to wait";
    // The popup is closed and given time to leave before the next one opens, so that Top returns
    // the new popup and not the old one.
    Popups().CloseAll(false);
    for (int i = 0; i < 20; ++i) Tick();

    context->Get<AutomationUpkeepStandIn>()->used = 5;
    popup = Open<CityInfoPopupBehaviour>(Game::Presentation::CityInfoPopupParameters{});
    ASSERT_NE(popup, nullptr);
    // The lines take 5 of the 20 passengers and the station keeps 15, while the total stays at 20.
    EXPECT_EQ(TextOf(popup->_stationPassengersValueText), "15 / 1h");
    EXPECT_EQ(TextOf(popup->_passengersValueText), "20 / 1h");
    EXPECT_EQ(TextOf(popup->_regularLineValueText), "5 / 1h");
}

// The shipped list entry of a city building names it by its template and hands itself back on a tap.
TEST_F(CityPopupsTest, TheBuildingListEntryNamesItsTemplateAndHandsItselfToItsCallbackOnATap) {
    Engine::SceneObject* copy = Engine::Instantiate(Engine::Templates::Get(Content::Templates::Popups::BuildCityBuildingItemKey));
    ASSERT_NE(copy, nullptr);
    auto* item = copy->GetComponentInChildren<BuildCityBuildingItem>(true);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->Button.Get(), nullptr);
    auto data = std::make_shared<BuildCityBuildingItem::VisualData>();
    data->TemplateName = "res_small";
    std::vector<BuildCityBuildingItem*> clicked;
    item->Init(data, [&clicked](BuildCityBuildingItem& entry) { clicked.push_back(&entry); });
    EXPECT_EQ(item->NameText->Text(), "res_small");
    // Compares shared pointers, so the entry must hold the very object it was given and not an
    // equal copy.
    EXPECT_EQ(item->CityBuildingData(), data);
    EXPECT_TRUE(clicked.empty());
    item->Button->Click();
    // Must be an assertion, because calling front() on an empty vector is undefined.
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked.front(), item);
}

} // namespace
