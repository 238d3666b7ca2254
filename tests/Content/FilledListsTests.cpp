// The lists a fixed opener shows, in the booted client over the shipped data (and the scenario that
// fills a list the default data leaves empty), each opened as the game opens it: the HUD's market
// on its selected special-offer tab with the survey section before the offers placed in the store,
// the warehouse from the HUD on the raw-material tab listing the coal the player holds, the
// locomotive depot from the HUD on the player's era listing its passenger train beside its
// locomotives, the wagon depot from its building listing the player's advanced wagons, and the
// passenger station's consumables listing both kinds of tickets the player holds.
#include <algorithm>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepot/LocomotiveDepotPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/MarketPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/SpecialOfferShopCategoryBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/SurveyShopCategoryBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationConsumables/PassengersStationConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehousePopupBehaviour.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UIP = Game::Presentation::UI::Popups;

// Drives the booted client the way a player does: Tap plays a touch on a named object, and Opened
// then waits for the popup that the touch should bring up. Neither helper fails the test itself.
// They report through their return value, so each caller has to assert on it.
class FilledListsTest : public Testing::BootedGameTest {
protected:
    // The cases cast each opened popup to its client behaviour and read the lists from it, which
    // needs the client's popups.
    bool UsesClientPopups() const override { return true; }

    // A finger's tap at the centre of what the path names; whether it was played to its end.
    bool Tap(const std::string& path) {
        // Each pass advances the script first and runs a frame of 1/60 s only while it is still
        // playing, for ten frames at most. The step that ends the script leaves the loop without a
        // further frame.
        Engine::TouchPlayer tap(Engine::ParseTouchScript("tap " + path).steps);
        for (int frame = 0; frame < 10 && tap.Advance() == Engine::TouchPlayer::State::Playing; ++frame) RunFrame(1.0 / 60.0);
        // Any state but Finished counts as not played, and that includes a tap still playing when
        // the ten frames are used up.
        return tap.CurrentState() == Engine::TouchPlayer::State::Finished;
    }
    // Waits with a budget of 20 for the popup to reach the Open state, then casts it to the
    // behaviour the case expects. Null therefore means either that it never opened or that it is
    // of another type, and the callers' null check covers both.
    template <class T>
    T* Opened(const std::string& id) {
        const bool open = PlayUntil(
            [&] {
                // Looked up again at every poll, since the popup may not exist yet when the
                // waiting starts.
                const auto* popup = PopupManager::Instance().Get(id);
                return popup != nullptr && popup->State() == PopupState::Open;
            },
            20);
        return open ? dynamic_cast<T*>(PopupManager::Instance().Get(id)) : nullptr;
    }
};

// FixedList's function pointer names the fixture, and the fixture's base names FixedList, so one
// of the two has to be declared ahead.
class FixedListTest;
// One fixed list: the scenarios it is opened over, how the game opens it, and what it lists.
struct FixedList {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // characters GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    // Handed to UseScenarios before the boot; an empty list adds no scenario.
    std::vector<std::string> scenarios;
    // A plain function pointer, so a case's lambda can capture nothing and reaches the client
    // through the fixture it is given. It returns void because the ASSERT macros leave a function
    // with a bare return.
    void (*openAndCheck)(FixedListTest&);
};

// The cases are lambdas outside the class and can't reach protected members, so the helpers they
// use are made public here.
class FixedListTest : public FilledListsTest, public ::testing::WithParamInterface<FixedList> {
public:
    using FilledListsTest::Opened;
    using FilledListsTest::Tap;
    Game::Presentation::PresentationContext& Context() { return Presentation(); }
};

// The table is built on the first call and kept, so its content doesn't depend on the order in
// which static objects are initialised.
const std::vector<FixedList>& FixedLists() {
    using Game::Model::Identifiers::EraId;
    using Game::Model::Identifiers::MarketCategoryId;
    using Game::Model::Identifiers::WagonCategoryId;
    static const std::vector<FixedList> lists = {
        {"MarketFromTheHud", {"survey-enabled", "market-offers"},
         [](FixedListTest& test) {
             // A failed ASSERT leaves only this lambda, but the test body does nothing after
             // calling it, so the case ends here too.
             ASSERT_TRUE(test.Tap("HUD/RightMiddle/MarketButton"));
             auto* market = test.Opened<UIP::MarketPopupBehaviour>("market");
             ASSERT_NE(market, nullptr) << "the market did not open";
             const MarketCategoryId specialOffers("special_offer");
             // The popup's own selection and the state of its tabs are checked apart, because one
             // could change without the other. The loop below then makes sure that no second tab
             // is selected as well.
             EXPECT_EQ(market->SelectedCategory(), specialOffers);
             ASSERT_NE(market->Tab(specialOffers), nullptr) << "no special-offer tab";
             EXPECT_TRUE(market->Tab(specialOffers)->IsSelected());
             for (const MarketCategoryId& other : market->TabIds()) {
                 if (other != specialOffers) {
                     EXPECT_FALSE(market->Tab(other)->IsSelected()) << other.Id();
                 }
             }
             // The survey section first with both kinds of survey, then the offer placed in the store
             // (the full-screen offers of the data are not the store's).
             const auto& sections = market->Sections();
             // Fatal on purpose, as the sections are indexed below: the surveys at 0 and the one
             // offer at 1.
             ASSERT_EQ(sections.size(), 2u);
             const auto* surveys = dynamic_cast<const UIP::SurveyShopCategoryBehaviour*>(sections[0].Get());
             ASSERT_NE(surveys, nullptr) << "the survey section is not first";
             // Also fatal, because the loop over the two expected pairs of words indexes the cards
             // by the same number.
             ASSERT_EQ(surveys->SurveyCards().size(), 2u);
             // Each card says what it asks for: the questionnaire in its template's words, the
             // external survey in its row's.
             const std::pair<const char*, const char*> words[] = {
                 {"Tell us about yourself", "Answer a few questions about yourself and get a reward."},
                 {"Tell us what you think", "Answer a few questions and get a reward."}};
             for (std::size_t i = 0; i < std::size(words); ++i) {
                 const auto* card = surveys->SurveyCards()[i].Get();
                 ASSERT_NE(card, nullptr);
                 const auto shown = [card](const char* name) {
                     const Engine::Transform* found = card->Transform()->Find(name);
                     const auto* text = found != nullptr ? found->SceneObject()->GetComponent<Engine::TextComponent>() : nullptr;
                     return text != nullptr && found->SceneObject()->ActiveInHierarchy() ? text->Text() : std::string("<none>");
                 };
                 EXPECT_EQ(shown("TitleText"), words[i].first) << "card " << i;
                 EXPECT_EQ(shown("DescriptionText"), words[i].second) << "card " << i;
             }
             std::vector<std::string> offers;
             // Starts at 1 because section 0 holds the surveys; with two sections the loop runs
             // once.
             for (std::size_t i = 1; i < sections.size(); ++i) {
                 const auto* offer = dynamic_cast<const UIP::SpecialOfferShopCategoryBehaviour*>(sections[i].Get());
                 ASSERT_NE(offer, nullptr);
                 ASSERT_NE(offer->OfferId(), nullptr);
                 offers.push_back(offer->OfferId()->Id());
                 // A section could carry the right id and still show the player nothing.
                 EXPECT_FALSE(offer->OfferCards().empty()) << offer->OfferId()->Id();
             }
             // Comparing whole lists checks the ids, their number and their order in one step.
             EXPECT_EQ(offers, (std::vector<std::string>{"102"}));
         }},
        {"WarehouseFromTheHud", std::vector<std::string>{},
         [](FixedListTest& test) {
             ASSERT_TRUE(test.Tap("HUD/Bottom/WarehouseButton"));
             auto* warehouse = test.Opened<UIP::WarehousePopupBehaviour>("warehouse");
             ASSERT_NE(warehouse, nullptr) << "the warehouse did not open";
             EXPECT_EQ(warehouse->CurrentTabId(), "RawMaterial");
             // The expected amount is read from the model and not written down here, so the case
             // holds when the player's stock in the test data changes.
             const auto* held = test.Context().Services().WarehouseModel;
             ASSERT_NE(held, nullptr);
             const auto coal = held->GetAmount(Game::Model::Identifiers::MaterialId("coal"));
             // With no coal held, the search below would have nothing to prove.
             ASSERT_GT(coal, 0);
             bool listed = false;
             // The loop goes on after a match, so every tile showing coal must show the full
             // amount held.
             for (const auto& tile : warehouse->Tiles()) {
                 ASSERT_NE(tile.Get(), nullptr);
                 if (tile->ShownItem().Value != "coal") continue;
                 listed = true;
                 EXPECT_EQ(tile->ShownItem().Amount, coal);
             }
             EXPECT_TRUE(listed) << "the coal the player holds is on no tile of the tab";
         }},
        {"LocomotiveDepotFromTheHud", std::vector<std::string>{},
         [](FixedListTest& test) {
             ASSERT_TRUE(test.Tap("HUD/Bottom/DepotButton"));
             auto* depot = test.Opened<UIP::LocomotiveDepotPopupBehaviour>("locomotive_depot");
             ASSERT_NE(depot, nullptr) << "the depot did not open";
             EXPECT_EQ(depot->SelectedEraId(), EraId("1930"));
             int locomotives = 0;
             std::vector<std::string> passengerTrains;
             for (const auto& entry : depot->CurrentList()) {
                 // An entry is told apart by which reference it carries. The two tests are
                 // independent, so an entry with both would count on both sides.
                 if (entry.LocomotiveReferenceId.HasValue()) ++locomotives;
                 if (entry.PassengerTrainReferenceId.HasValue()) passengerTrains.push_back(entry.PassengerTrainReferenceId.Id());
             }
             EXPECT_EQ(locomotives, 3);
             EXPECT_EQ(passengerTrains, (std::vector<std::string>{TestBackend::TrainyardPlay::PassengerTrain}));
         }},
        {"WagonDepotFromItsBuilding", {"wagons-owned"},
         [](FixedListTest& test) {
             // The opener is called directly and not through a tap. It gets a default-constructed
             // category, for which the depot is expected to select its category of all wagons.
             test.Context().Services().AutoPopupManager->OpenWagonDepot(WagonCategoryId());
             // The id is spelled without a final t; Opened finds the popup only under this exact
             // spelling.
             auto* depot = test.Opened<UIP::WagonDepotPopupBehaviour>("wagon_depo");
             ASSERT_NE(depot, nullptr) << "the depot did not open";
             EXPECT_EQ(depot->SelectedWagonCategoryId(), UIP::WagonDepotPopupBehaviour::_CATEGORY_ALL());
             std::vector<std::string> wagons;
             for (const auto& card : depot->Cards())
                 if (card.Get() != nullptr && card->WagonDefinition() != nullptr) wagons.push_back(card->WagonDefinition()->IdRaw);
             // Sorted so that the comparison depends on which wagons are listed and not on the
             // order of the cards.
             std::sort(wagons.begin(), wagons.end());
             EXPECT_EQ(wagons, (std::vector<std::string>{"boxcar_large_1930", "hopper_large_1930"}));
         }},
        {"PassengerConsumablesFromTheStation", {"ticket-bundles"},
         [](FixedListTest& test) {
             PopupManager::Instance().Open(UIP::PassengersStationConsumablesPopupParameters{});
             auto* consumables = test.Opened<UIP::PassengersStationConsumablesPopupBehaviour>("passengers_station_consumables");
             ASSERT_NE(consumables, nullptr) << "the consumables did not open";
             std::vector<std::string> rows;
             // Only cards that are active and have a row count as listed. The rows aren't sorted,
             // so their order is part of what is checked.
             for (const auto& [card, row] : consumables->ConsumableItems())
                 if (card.Get() != nullptr && card->SceneObject()->ActiveInHierarchy() && row != nullptr) rows.push_back(row->IdRaw);
             EXPECT_EQ(rows, (std::vector<std::string>{"tickets_to_passengers", "book_to_passengers"}));
         }},
    };
    return lists;
}

TEST_P(FixedListTest, TheOpenerShowsTheListOfWhatThePlayerHas) {
    // The scenarios are chosen before the backend is installed and the client boots, because the
    // boot loads the data they change.
    UseScenarios(GetParam().scenarios);
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    BootToGame();
    // A fatal failure inside a helper leaves only that helper, so the test has to stop itself here
    // and after the wait for the HUD.
    ASSERT_FALSE(HasFatalFailure());
    WaitForHud();
    ASSERT_FALSE(HasFatalFailure());
    // Popups that the start of the game brought up are closed, and three frames run, so that the
    // case meets only what it opens itself.
    PopupManager::Instance().CloseAll(true);
    RunFrames(3);
    GetParam().openAndCheck(*this);
}

// The third argument turns each row's name into the test's suffix, so a single list can be run by
// a filter such as "*MarketFromTheHud".
INSTANTIATE_TEST_SUITE_P(Shipped, FixedListTest, ::testing::ValuesIn(FixedLists()),
                         [](const ::testing::TestParamInfo<FixedList>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Content
