// The special offers in the booted client with its real popup manager, for a player holding the
// full-screen offer 101 (two packs) and the in-store offer 102 (one pack, two purchases): the HUD's
// special-offers button opens the popup on the full-screen offer's page, counting its time down,
// and closing marks the offer seen and queues "SpecialOffer:Present" for the next collection; the
// market's special-offer tab shows the in-store offer's section with its pack's card.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "PricedProduct.h"
#include "Engine/Input/TouchScript.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "System/Decimal.h"
#include "Content/Templates/Popups/ShopPopupTemplates.h"
#include "Engine/Instantiate.h"
#include "Engine/Resources.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/SpecialOffer/Definitions/SpecialOfferDefinitions.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/MarketPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SpecialOffers/SpecialOfferPages.h"
#include "Scripts/Game/Presentation/UI/Popups/SpecialOffers/SpecialOffersPopupBehaviour.h"

namespace Content {
namespace {

using Game::Presentation::UI::Popups::MixItemsOfferBehaviour;
using Game::Presentation::UI::Popups::SpecialOffersPopupBehaviour;
using Game::Presentation::UI::Popups::SpecialOfferShopCategoryBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

// Boot seeds the server and starts the game; the lookups below then find popups by id, and the
// tests poll them through PlayUntil, because opening and closing take frames. Popup and Market
// give null until the popup is fully open, so a non-null result means its pages or sections can be
// read.
class SpecialOffersPopupTest : public Testing::BootedGameTest {
protected:
    // The tests look popups up in PopupManager and cast them to the client's own behaviour
    // classes, which needs the client popups switched on.
    bool UsesClientPopups() const override { return true; }

    // Offer 101 has recurrence 3 and offer 102 has recurrence 1. The seen checks in the tests pass
    // these same numbers, so a change here must be made there too.
    static constexpr const char* DefaultOffers = R"({"Offers": [
            {"DefinitionId": "101", "ExpireAt": "2030-01-01T00:00:00Z", "AvailableFrom": "2026-01-01T00:00:00Z",
             "Packs": [{"DefinitionId": 501, "Purchases": 0}, {"DefinitionId": 502, "Purchases": 0}], "Recurrence": 3},
            {"DefinitionId": "102", "ExpireAt": "2030-01-01T00:00:00Z", "AvailableFrom": "2026-01-01T00:00:00Z",
             "Packs": [{"DefinitionId": 503, "Purchases": 0}], "Recurrence": 1}]})";

    // Puts the given offers in place of the player's special_offer data, then boots. The swap has
    // to come before BootToGame, since the client starts from the initial data. A failed assertion
    // in here ends just this helper, so callers check HasFatalFailure again before going on.
    void Boot(const char* offersJson = DefaultOffers) {
        const auto offers = nlohmann::ordered_json::parse(offersJson);
        // This is a copy of the part: the edits below reach the server's data through SetPart
        // alone.
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            // A block without a Type reads as an empty string and is left as it was, like the
            // blocks of other types.
            if (block.value("Type", std::string()) == "special_offer") block["Data"] = offers;
        }
        Server().InitialData().SetPart("1", std::move(blocks));
        BootToGame();
        // A fatal failure inside BootToGame returns from BootToGame but not from here, so without
        // this check frames would run on a game that did not start.
        if (HasFatalFailure()) return;
        RunFrames(3);
        WaitForHud();
    }
    // Declaring this name hides the fixture base's PlayUntil and gives a default limit of 60
    // frames.
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 60) {
        // The base class must be named here; a plain PlayUntil would call this function again
        // without end.
        return Testing::BootedGameTest::PlayUntil(done, maxFrames);
    }
    // Counts a command over the whole list of received collections, so the number is a total and
    // not what came since the last call. A collection without a Commands array counts as empty,
    // and an entry without a Command name matches nothing unless an empty name is asked for.
    std::size_t Sent(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    // Gone, or through its closing steps.
    static bool Closed(const char* id) {
        // A popup that is still playing its closing steps is neither null nor Closed, so it gives
        // false and the caller keeps waiting.
        const auto* popup = PopupManager::Instance().Get(id);
        return popup == nullptr || popup->State() == PopupState::Closed;
    }
    static SpecialOffersPopupBehaviour* Popup() {
        // The cast gives null both when no popup has this id and when it is of another class, so
        // the state is read just for a real match.
        auto* popup = dynamic_cast<SpecialOffersPopupBehaviour*>(PopupManager::Instance().Get("special_offers"));
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    static Game::Presentation::UI::Popups::MarketPopupBehaviour* Market() {
        // Works as Popup does: a market still opening gives null, which lets OpenMarket wait on
        // it.
        auto* popup = dynamic_cast<Game::Presentation::UI::Popups::MarketPopupBehaviour*>(PopupManager::Instance().Get("market"));
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    // Call this only while the market is open, because Market() is used without a null check.
    // Sections of other kinds fail the cast and are skipped, as is an offer section that has no
    // offer id yet; null means that no section belongs to the offer.
    static SpecialOfferShopCategoryBehaviour* OfferSection(const std::string& offerId) {
        for (const auto& listed : Market()->Sections()) {
            auto* section = dynamic_cast<SpecialOfferShopCategoryBehaviour*>(listed.Get());
            if (section != nullptr && section->OfferId() != nullptr && section->OfferId()->ToString() == offerId)
                return section;
        }
        return nullptr;
    }
    // Its assertions end this helper alone, so a test checks HasFatalFailure after the call before
    // it touches the market.
    void OpenMarket() {
        WaitForHud();
        auto* button = Find<Game::Presentation::UI::HUD::HUDMarketButton>();
        ASSERT_NE(button, nullptr);
        // Switched on by hand so that the click does not depend on the state the HUD left the
        // button in.
        button->_button->SetInteractable(true);
        button->_button->Button->Click();
        ASSERT_TRUE(PlayUntil([] { return Market() != nullptr; }, 10));
    }
};

using Testing::PricedProduct;

// Follows one offer from the HUD tap through the page's contents, its place on screen and a swipe
// to the close, then checks what the close left in client storage and sent to the server.
TEST_F(SpecialOffersPopupTest, TheHudButtonShowsTheFullScreenOfferAndClosingMarksItSeen) {
    Boot();
    if (HasFatalFailure()) return;
    auto* button = Find<Game::Presentation::UI::HUD::HUDSpecialOffersButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->_button.Get(), nullptr);
    button->_button->SetInteractable(true);
    button->_button->Button->Click();
    ASSERT_TRUE(PlayUntil([] { return Popup() != nullptr; }, 10)) << "the special offers did not open";
    // This reference and the page pointer below are good until the popup is closed further down;
    // nothing after the close may use them.
    SpecialOffersPopupBehaviour& popup = *Popup();
    ASSERT_EQ(popup.Offers().size(), 1u) << "only the full-screen offer gets a page";
    auto* page = dynamic_cast<MixItemsOfferBehaviour*>(popup.Offers().front().Get());
    ASSERT_NE(page, nullptr) << "a placement not ending in LocomotiveOffer gets the mixed page";
    EXPECT_EQ(page->OfferId().ToString(), "101");
    EXPECT_FALSE(page->Expired());
    EXPECT_TRUE(page->HasPurchaseStrategy());
    EXPECT_EQ(page->_offerNameText->Text(),
              Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), "pack_501_name"));
    // Two rewards of the first pack on two of the four tiles.
    int shown = 0;
    // Tiles without a reward are switched off, not removed, so the active ones are counted instead
    // of the list's size.
    for (const auto& tile : page->_items) shown += tile->SceneObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    // The timer's text is empty until its first update, so the check of its contents has to wait
    // for it.
    ASSERT_TRUE(PlayUntil([page] { return !page->_timer->Text->Text().empty(); }, 5));
    // The offer ends far more than a day ahead, so the text must hold a day part, marked by the
    // letter d. The exact number is not checked because it depends on the current time.
    EXPECT_NE(page->_timer->Text->Text().find('d'), std::string::npos) << page->_timer->Text->Text();
    // The carousel's show brings the page in, and a finger reaches its purchase button.
    EXPECT_TRUE(page->SceneObject()->ActiveInHierarchy()) << "the shown page stays hidden";
    // Reports each control a finger cannot reach as its own failure and carries on, so one run
    // lists them together.
    for (const auto& unreached : Engine::TouchPlayer::UnreachableControls(popup.SceneObject()))
        ADD_FAILURE() << unreached.fault;
    // The one page stands in the carousel's view, not beside it where the view clips it away.
    const auto* pageRect = dynamic_cast<const Engine::UIRect*>(page->Transform());
    // The view is two levels above the page. Each step passes a null on, so a page with a missing
    // parent ends at the assertion below and not in a null access.
    const auto* view = pageRect != nullptr ? pageRect->ParentRect() : nullptr;
    view = view != nullptr ? view->ParentRect() : nullptr;
    ASSERT_NE(view, nullptr);
    const auto pageCorners = pageRect->GetWorldCorners();
    const auto viewCorners = view->GetWorldCorners();
    // Two opposite corners fix an upright rectangle's place and size, so the other two need no
    // check. Half a unit is allowed for rounding.
    for (std::size_t corner : {0U, 2U}) {
        EXPECT_NEAR(pageCorners[corner].x, viewCorners[corner].x, 0.5F) << "corner " << corner;
        EXPECT_NEAR(pageCorners[corner].y, viewCorners[corner].y, 0.5F) << "corner " << corner;
    }

    // The swipe past the only page changes nothing.
    ::Utils::InputGestures::Gestures::SwipeGesture swipe;
    swipe.SwipeDirection = ::Utils::InputGestures::Gestures::SwipeGesture::Direction::FromRightToLeft;
    // The swipe counts as taken although there is no page to move to: the return value tells that
    // the popup used the gesture, not that a page changed.
    EXPECT_TRUE(popup.OnSwipe(Game::Presentation::Managers::Gestures::InputGesturePhase::Ended, swipe));
    // The condition never holds, so this just lets two frames pass in which a wrong page move or
    // command could show up.
    PlayUntil([] { return false; }, 2);
    // Zero before the close shows that the one command counted at the end comes from closing and
    // not from opening or swiping.
    EXPECT_EQ(Sent("SpecialOffer:Present"), 0u);

    PopupManager::Instance().Close("special_offers");
    ASSERT_TRUE(PlayUntil([] { return Closed("special_offers"); }, 10));
    // Marked seen: the key holds the offer and its recurrence; the command waits for a collection.
    auto* storage = Presentation().Services().ClientStorage;
    ASSERT_NE(storage, nullptr);
    // The 3 is the recurrence of offer 101 in DefaultOffers; seen is kept per offer and
    // recurrence, so another number would ask about another run of the offer.
    ASSERT_TRUE(PlayUntil([storage] { return storage->IsSpecialOfferSeen(Game::Model::Identifiers::SpecialOfferId("101"), 3); }, 5));
    // This wait gets 120 frames, twice the default, because the command stays queued until a
    // collection goes out.
    ASSERT_TRUE(PlayUntil([this] { return Sent("SpecialOffer:Present") == 1; }, 120));
}

// The paging both swipe-paged popups share, over each: every swipe is taken, only a horizontal
// swipe's end moves, one page at a time and never past the first or the last page.
TEST_F(SpecialOffersPopupTest, EverySwipePagedPopupMovesOnePageAtTheEndOfAHorizontalSwipe) {
    Boot();
    if (HasFatalFailure()) return;
    using Swipe = ::Utils::InputGestures::Gestures::SwipeGesture;
    using Phase = Game::Presentation::Managers::Gestures::InputGesturePhase;
    using Pages = Quarrowe::Common::UxLibrary::UXLibPagesManager;
    // One row per popup. The parameters are held as std::any because each popup has its own
    // parameter type, and open is a function because the popups do not exist yet when the table is
    // built.
    struct Member {
        const char* id;
        std::any parameters;
        // The open popup as a swipe consumer and its pages; nulls while it is not open.
        std::function<std::pair<Game::Presentation::Managers::Gestures::ISwipeGestureConsumer*, Pages*>()> open;
        int pages;
    };
    // Turns either popup class into the same pair type, so both rows share one signature. A null
    // or not yet open popup gives two nulls, which is what the wait after opening tests for.
    const auto of = [](auto* popup) {
        const bool open = popup != nullptr && popup->State() == PopupState::Open;
        return std::make_pair(open ? static_cast<Game::Presentation::Managers::Gestures::ISwipeGestureConsumer*>(popup) : nullptr,
                              open ? popup->_pagesManager.Get() : nullptr);
    };
    // The lambdas hold the helper above by reference, so the table must not outlive this test
    // body.
    const std::vector<Member> members{
        {"piggy_banks", Game::Presentation::UI::Popups::PiggyBanksPopupParameters{},
         [&] {
             return of(dynamic_cast<Game::Presentation::UI::Popups::PiggyBanksPopupBehaviour*>(
                 PopupManager::Instance().Get("piggy_banks")));
         },
         4},
        {"special_offers", Game::Presentation::Popups::SpecialOffersPopupParameters{},
         [&] { return of(dynamic_cast<SpecialOffersPopupBehaviour*>(PopupManager::Instance().Get("special_offers"))); }, 1},
    };
    for (const Member& member : members) {
        SCOPED_TRACE(member.id);
        // The parameters alone say which popup to open; the id in the row serves for looking it up
        // and closing it.
        PopupManager::Instance().OpenWithParameters(member.parameters, Quarrowe::Common::Popups::PopupOptions::None);
        ASSERT_TRUE(PlayUntil([&] { return member.open().second != nullptr; }, 10)) << "it did not open";
        // Taken once the popup is open and used until Close at the end of the loop body; the next
        // round fetches its own pair.
        auto [consumer, pages] = member.open();
        ASSERT_EQ(pages->PageIndex(), 0);
        ASSERT_EQ(pages->CountOfPages(), member.pages);
        Swipe swipe;
        // A left-to-right swipe asks for the previous page, and at index 0 there is none.
        swipe.SwipeDirection = Swipe::Direction::FromLeftToRight;
        EXPECT_TRUE(consumer->OnSwipe(Phase::Ended, swipe)) << "every swipe is taken";
        PlayUntil([] { return false; }, 3);
        EXPECT_EQ(pages->PageIndex(), 0) << "no page before the first";
        // A right-to-left swipe asks for the next page. It is sent first as Began, which must
        // leave the index at 0, and then as Ended, which moves.
        swipe.SwipeDirection = Swipe::Direction::FromRightToLeft;
        EXPECT_TRUE(consumer->OnSwipe(Phase::Began, swipe));
        EXPECT_EQ(pages->PageIndex(), 0) << "only the end of a swipe moves";
        EXPECT_TRUE(consumer->OnSwipe(Phase::Ended, swipe));
        // The four piggy bank pages go from 0 to 1. The single offer page has no next one and
        // stays at 0.
        const int next = member.pages > 1 ? 1 : 0;
        PlayUntil([&] { return pages->PageIndex() == next; }, 30);
        EXPECT_EQ(pages->PageIndex(), next);
        swipe.SwipeDirection = Swipe::Direction::FromUpToDown;
        EXPECT_TRUE(consumer->OnSwipe(Phase::Ended, swipe));
        // Three frames pass before the index is read, so a move that started late would still be
        // noticed.
        PlayUntil([] { return false; }, 3);
        EXPECT_EQ(pages->PageIndex(), next) << "a vertical swipe does nothing";
        PopupManager::Instance().Close(member.id);
        // The next popup is opened only after this one has closed, so the two rows do not affect
        // each other.
        ASSERT_TRUE(PlayUntil([&] { return Closed(member.id); }, 10));
    }
}

// The locomotive page's material grid on the shipped page: rows of three tiles, the last row
// holding what is left; a new set replaces the rows.
TEST_F(SpecialOffersPopupTest, TheLocomotivePagesGridPutsSevenMaterialsInRowsOfThreeThreeAndOne) {
    Boot();
    if (HasFatalFailure()) return;
    using Game::Presentation::UI::Popups::LocomotiveOfferBehaviour;
    auto* shipped = Engine::Resources::Load<LocomotiveOfferBehaviour>(Content::Templates::Popups::LocomotiveOfferPath);
    ASSERT_NE(shipped, nullptr);
    // The test works on an instance, so filling the grid leaves the loaded template as it was.
    LocomotiveOfferBehaviour* page = Engine::Instantiate(shipped);
    ASSERT_NE(page, nullptr);
    auto& grid = *page->_itemsGridLayoutBehaviour;
    EXPECT_EQ(grid._itemsInRow, 3);
    // Reads the scene itself and not the grid's own count: one number per active row, the number
    // of its active tiles. Rows and tiles that are switched off are passed over, so hidden ones
    // left in the layout do not count.
    const auto tilesPerRow = [&grid] {
        std::vector<int> rows;
        auto* parent = grid._parentLayout->Transform();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            auto* row = parent->GetChild(i);
            if (!row->SceneObject()->ActiveSelf()) continue;
            int tiles = 0;
            for (int j = 0; j < row->ChildCount(); ++j) tiles += row->GetChild(j)->SceneObject()->ActiveSelf() ? 1 : 0;
            rows.push_back(tiles);
        }
        return rows;
    };
    std::vector<Game::Model::ValueObjects::Item> items;
    // Seven entries of the same material that differ in their last argument; the grid must give
    // each its own tile and not join them.
    for (int i = 1; i <= 7; ++i) items.emplace_back(::Definitions::ItemCategoryEnum::material, "coal", i);
    grid.SetItems(items);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(tilesPerRow(), (std::vector<int>{3, 3, 1}));
    // Three items fill exactly one row, the edge case where a wrong rounding would add an empty
    // second row.
    items.resize(3);
    grid.SetItems(items);
    // A frame passes before the layout is read again, so removals put off until the end of a frame
    // are done by then.
    RunFrames(1);
    EXPECT_EQ(tilesPerRow(), std::vector<int>{3}) << "the rows of the first set are gone";
    // An empty set is allowed and leaves no rows.
    grid.SetItems({});
    RunFrames(1);
    EXPECT_EQ(grid.RowCount(), 0);
    // The page was made by the test and belongs to no popup, so the test destroys it and runs a
    // frame for the removal to finish.
    Engine::Object::Destroy(page->SceneObject());
    RunFrames(1);
}

// The shipped locomotive page over offer 101 (pack 501: the event locomotive and 50 gems, badge
// number "1" and caption "badge_best"), 90 minutes before its end: the vehicle's name and
// description, the pack's one material, both badge parts and the time left.
TEST_F(SpecialOffersPopupTest, TheLocomotivePageShowsItsVehicleItsBadgeAndTheTimeLeft) {
    Boot();
    if (HasFatalFailure()) return;
    using namespace Game::Model::SpecialOffer;
    using Game::Presentation::UI::Popups::BaseSpecialOfferBehaviour;
    using Game::Presentation::UI::Popups::LocomotiveOfferBehaviour;
    const auto& services = Presentation().Services();
    // The page reads the model's live offer each second: its end is moved there.
    const SpecialOfferData* offer = services.SpecialOfferModel->GetOffer(Game::Model::Identifiers::SpecialOfferId("101"));
    ASSERT_NE(offer, nullptr);
    // The extra 30 seconds are slack: with 5430 seconds left, a few seconds spent waiting for the
    // first text still leave over 90 minutes, so it reads "1h 30m" and not "1h 29m".
    offer->Session().ExpireAt = services.ServerNow().AddMinutes(90).AddSeconds(30);
    auto* shipped = Engine::Resources::Load<LocomotiveOfferBehaviour>(Content::Templates::Popups::LocomotiveOfferPath);
    ASSERT_NE(shipped, nullptr);
    LocomotiveOfferBehaviour* page = Engine::Instantiate(shipped);
    int expired = 0;
    // The callback writes to a local of this test, so the page has to be destroyed before the test
    // returns. It also checks that the page passes itself.
    page->Init(Quarrowe::Common::UxLibrary::UXLibAnimations(), *offer,
               [&expired, page](BaseSpecialOfferBehaviour& which) {
                   EXPECT_EQ(&which, page);
                   ++expired;
               });
    // Expected texts go through the same translation as the page's, so the test does not depend on
    // the wording or the language.
    const auto translate = [this](const std::string& key) {
        return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key);
    };
    EXPECT_EQ(page->_headerText->Text(), translate("pack_501_name"));
    auto& stats = *page->_locomotiveStatsPanel;
    EXPECT_EQ(stats._item->Text->Text(), translate("loco_event_name"));
    // Guards the read of element 0 on the next line.
    ASSERT_FALSE(stats._item->SubComponents.empty());
    EXPECT_EQ(stats._item->SubComponents[0].Text->Text(), translate("GUI521"));
    // The locomotive is shown in the stats panel and takes no tile, so the pack's other reward is
    // alone in the grid.
    EXPECT_EQ(page->_itemsGridLayoutBehaviour->RowCount(), 1) << "the pack's one material";
    auto& badge = *page->_badgeHolder;
    // The badge keeps its number in part 0 and its caption in part 1; both are read below, so
    // fewer than two parts must stop the test here.
    ASSERT_GE(badge.SubComponents.size(), 2u);
    EXPECT_EQ(page->_badgeStateManager->CurrentStateName(), "badge_gold") << "the pack visual's badge";
    EXPECT_TRUE(badge.SubComponents[0].MainHolder->SceneObject()->ActiveSelf());
    EXPECT_EQ(badge.SubComponents[0].Text->Text(), "1");
    EXPECT_TRUE(badge.SubComponents[1].MainHolder->SceneObject()->ActiveSelf());
    EXPECT_EQ(badge.SubComponents[1].Text->Text(), translate("badge_best"));

    ASSERT_TRUE(PlayUntil([page] { return !page->_timer->Text->Text().empty(); }, 5));
    EXPECT_EQ(page->_timer->Text->Text(), "1h 30m");
    EXPECT_FALSE(page->Expired());
    EXPECT_EQ(expired, 0);
    Engine::Object::Destroy(page->SceneObject());
    RunFrames(1);
}

// Only the in-store offer is looked for here. Its section takes its title from the name of its
// pack, and closing the market is what marks the offer seen.
TEST_F(SpecialOffersPopupTest, TheMarketsSpecialOfferTabShowsTheInStoreOffersSectionWithItsPack) {
    Boot();
    if (HasFatalFailure()) return;
    OpenMarket();
    if (HasFatalFailure()) return;
    SpecialOfferShopCategoryBehaviour* section = OfferSection("102");
    ASSERT_NE(section, nullptr) << "no section of the in-store offer";
    ASSERT_EQ(section->OfferCards().size(), 1u);
    EXPECT_EQ(section->OfferCards().front()->SpecialOfferPackId().ToString(), "503");
    EXPECT_EQ(section->_categoryText->Text(),
              Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), "pack_503_name"));
    PopupManager::Instance().Close("market");
    ASSERT_TRUE(PlayUntil([] { return Closed("market"); }, 10));
    // A section goes with its popup and marks its offer seen.
    auto* storage = Presentation().Services().ClientStorage;
    // The 1 is the recurrence of offer 102 in DefaultOffers.
    EXPECT_TRUE(PlayUntil([storage] { return storage->IsSpecialOfferSeen(Game::Model::Identifiers::SpecialOfferId("102"), 1); }, 5));
}

// The in-store offer's packs, cheapest first by the store's price as a number, then by pack id;
// a price text with grouping ("1,299.00") must not read as a small number.
TEST_F(SpecialOffersPopupTest, TheSectionOrdersItsPacksByTheStoresDecimalPriceThenByPackId) {
    // Text is what the player would read and Value is the number to sort by; they are kept apart
    // so that a sort by the text gives a wrong order.
    struct Price {
        std::int32_t Pack;
        const char* Text;
        System::Decimal Value;
    };
    // In the first case 312 and 502 tie at 0.99, so the lower id leads and 503 at 4.99 comes last.
    // In the second, 4.99 is below 1200, which is below 1299.00; reading a text up to its comma
    // would make 503 and 312 cost 1 and put both before 502.
    struct Case {
        const char* Name;
        std::vector<Price> Prices;
        std::vector<std::string> Order;
    };
    // FromScaled takes the digits and the count of decimals: 499 with 2 is 4.99. The price with
    // the hex escapes is split into two literals because an escape takes in any hex digit that
    // follows it, and the 1 of the price would become part of it.
    const std::vector<Case> cases{
        {"ties by pack id", {{503, "$4.99", System::Decimal::FromScaled(499, 2)},
                             {502, "$0.99", System::Decimal::FromScaled(99, 2)},
                             {312, "$0.99", System::Decimal::FromScaled(99, 2)}},
         {"312", "502", "503"}},
        {"grouped thousands", {{503, "$1,299.00", System::Decimal::FromScaled(129900, 2)},
                               {502, "$4.99", System::Decimal::FromScaled(499, 2)},
                               {312, "\xC2\xA5" "1,200", System::Decimal(1200)}},
         {"502", "312", "503"}},
    };
    // The packs are listed as 503, 502, 312, an order neither case expects, so a section that does
    // not sort fails both.
    Boot(R"({"Offers": [{"DefinitionId": "102", "ExpireAt": "2030-01-01T00:00:00Z",
             "AvailableFrom": "2026-01-01T00:00:00Z", "Recurrence": 1,
             "Packs": [{"DefinitionId": 503, "Purchases": 0}, {"DefinitionId": 502, "Purchases": 0},
                       {"DefinitionId": 312, "Purchases": 0}]}]})");
    if (HasFatalFailure()) return;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Price> prices = c.Prices;
        // Replaced before the market opens, so the new section is built with this case's prices.
        // The prices are captured by value because the function stays in the services after the
        // loop's local copy is gone.
        Presentation().Services().GetProductReference = [prices](const Game::Model::Identifiers::PaymentReferenceId& id)
            -> std::shared_ptr<CV2Application::Services::IProductReference> {
            for (const Price& price : prices) {
                if (price.Pack == id.PackId()) return std::make_shared<PricedProduct>(id, price.Text, price.Value);
            }
            // A product outside the case's list has no store reference, so the other goods of the
            // market get null here.
            return nullptr;
        };
        OpenMarket();
        if (HasFatalFailure()) return;
        auto* section = OfferSection("102");
        ASSERT_NE(section, nullptr);
        std::vector<std::string> order;
        for (const auto& card : section->OfferCards()) order.push_back(card->SpecialOfferPackId().ToString());
        EXPECT_EQ(order, c.Order);
        PopupManager::Instance().Close("market");
        ASSERT_TRUE(PlayUntil([] { return Closed("market"); }, 10));
        // The HUD comes back once the market has gone; its button takes taps after that.
        ASSERT_TRUE(PlayUntil([] {
            auto* button = Find<Game::Presentation::UI::HUD::HUDMarketButton>();
            // Both are needed: a button can take taps by its own state while a parent still hides
            // it. Without this wait the next case could click too early.
            return button != nullptr && button->_button->Button->IsInteractable() &&
                   button->SceneObject()->ActiveInHierarchy();
        }, 20));
    }
}

// The badge of the shipped mixed page by its pack row: the number alone, the caption alone, or
// neither (the badge's "Deactivated" look, which hides it).
TEST_F(SpecialOffersPopupTest, ThePagesBadgeShowsOnlyTheNumberOrOnlyTheCaptionItsPackHas) {
    // Three offers with one pack each, one per badge look: pack 502 has no badge, 505 a caption
    // and 504 a number.
    Boot(R"({"Offers": [
        {"DefinitionId": "101", "ExpireAt": "2030-01-01T00:00:00Z", "AvailableFrom": "2026-01-01T00:00:00Z",
         "Packs": [{"DefinitionId": 502, "Purchases": 0}], "Recurrence": 1},
        {"DefinitionId": "102", "ExpireAt": "2030-01-01T00:00:00Z", "AvailableFrom": "2026-01-01T00:00:00Z",
         "Packs": [{"DefinitionId": 505, "Purchases": 0}], "Recurrence": 1},
        {"DefinitionId": "103", "ExpireAt": "2030-01-01T00:00:00Z", "AvailableFrom": "2026-01-01T00:00:00Z",
         "Packs": [{"DefinitionId": 504, "Purchases": 0}], "Recurrence": 1}]})");
    if (HasFatalFailure()) return;
    using Game::Presentation::UI::Popups::BaseSpecialOfferBehaviour;
    // An empty Number or Caption means that this part of the badge must be hidden; with both empty
    // the whole badge is.
    struct Case {
        const char* Offer;
        const char* State;
        std::optional<std::string> Number;
        std::optional<std::string> Caption;
    };
    const std::vector<Case> cases{
        {"103", "badge_gold", std::string("2"), std::nullopt},
        {"102", "badge_gold", std::nullopt,
         Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), "badge_best")},
        {"101", "Deactivated", std::nullopt, std::nullopt},
    };
    auto* shipped = Engine::Resources::Load<MixItemsOfferBehaviour>(Content::Templates::Popups::MixItemsOfferPath);
    ASSERT_NE(shipped, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Offer);
        const auto* offer = Presentation().Services().SpecialOfferModel->GetOffer(Game::Model::Identifiers::SpecialOfferId(c.Offer));
        ASSERT_NE(offer, nullptr);
        MixItemsOfferBehaviour* page = Engine::Instantiate(shipped);
        // The offers end far in the future, so the expiry callback has nothing to do here.
        page->Init(Quarrowe::Common::UxLibrary::UXLibAnimations(), *offer, [](BaseSpecialOfferBehaviour&) {});
        EXPECT_EQ(page->_badgeStateManager->CurrentStateName(), c.State);
        // A pack without a badge shows none: no empty badge box.
        EXPECT_EQ(page->_badgeHolder->SceneObject()->ActiveSelf(), c.Number || c.Caption);
        // The parts are checked only while the badge is shown; in the "Deactivated" look the
        // holder above them is off and their own state does not matter.
        if (c.Number || c.Caption) {
            const auto& parts = page->_badgeHolder->SubComponents;
            EXPECT_EQ(parts[0].MainHolder->SceneObject()->ActiveSelf(), c.Number.has_value());
            if (c.Number) {
                EXPECT_EQ(parts[0].Text->Text(), *c.Number);
            }
            EXPECT_EQ(parts[1].MainHolder->SceneObject()->ActiveSelf(), c.Caption.has_value());
            if (c.Caption) {
                EXPECT_EQ(parts[1].Text->Text(), *c.Caption);
            }
        }
        // Each case gets a fresh page, so no badge state carries over from the case before.
        Engine::Object::Destroy(page->SceneObject());
        RunFrames(1);
    }
}

// A shown page counts its offer's time down each second; when the offer ends it turns "Expired"
// within a second and tells the popup once.
TEST_F(SpecialOffersPopupTest, APageWhoseOfferEndsTurnsExpiredAndTellsThePopupOnce) {
    Boot();
    if (HasFatalFailure()) return;
    using Game::Presentation::UI::Popups::BaseSpecialOfferBehaviour;
    const auto& services = Presentation().Services();
    const auto* offer = services.SpecialOfferModel->GetOffer(Game::Model::Identifiers::SpecialOfferId("101"));
    ASSERT_NE(offer, nullptr);
    // The end is set from the server's clock, not the local one, and before Init, so the page
    // starts with three seconds left.
    offer->Session().ExpireAt = services.ServerNow().AddSeconds(3);
    auto* shipped = Engine::Resources::Load<MixItemsOfferBehaviour>(Content::Templates::Popups::MixItemsOfferPath);
    ASSERT_NE(shipped, nullptr);
    MixItemsOfferBehaviour* page = Engine::Instantiate(shipped);
    // Shown, as the popup shows its pages: the scheduler drops the entries of inactive components.
    page->SceneObject()->SetActive(true);
    int expired = 0;
    page->Init(Quarrowe::Common::UxLibrary::UXLibAnimations(), *offer, [&expired](BaseSpecialOfferBehaviour&) { ++expired; });
    ASSERT_TRUE(PlayUntil([page] { return !page->_timer->Text->Text().empty(); }, 2));
    EXPECT_FALSE(page->Expired());
    EXPECT_NE(page->_stateManager->CurrentStateName(), "Expired");
    const std::string first = page->_timer->Text->Text();
    // Expiry also ends this wait, so it cannot hang on a text that stops changing once the offer
    // is over.
    ASSERT_TRUE(PlayUntil([page, &first] { return page->_timer->Text->Text() != first || page->Expired(); }, 2))
        << "the time left counts down each second";
    ASSERT_TRUE(PlayUntil([page] { return page->Expired(); }, 6)) << page->_timer->Text->Text();
    EXPECT_EQ(page->_stateManager->CurrentStateName(), "Expired");
    EXPECT_EQ(expired, 1);
    // Three more frames of one second each give the page's timer further chances to tell the popup
    // again, and the count must stay at 1.
    RunFrames(3, 1.0);
    EXPECT_EQ(expired, 1) << "the expiry is told once";
    // Destroyed while the counter the callback refers to still exists.
    Engine::Object::Destroy(page->SceneObject());
    RunFrames(1);
}

} // namespace
} // namespace Content
