// The welcome text, the level-up notice, the info pages, the gift, the rate-the-game prompt and the
// premium upgrade on their shipped templates, over the real definitions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/UI/Popups/PremiumUpgrade/PremiumUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RateBox/RateBoxPopupBehaviour.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/InfoPopupDefinition.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Gifts/GiftsModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopups.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Model::Identifiers::MaterialId;
using Game::Model::ValueObjects::Item;
using Quarrowe::Common::Popups::PopupState;
using Strings = std::vector<std::string>;

// The registry is built on the first call and then shared by the tests of this file. Being static,
// it outlives the fixtures that return it by reference from Models.
const Game::Model::ModelRegistry& SmallPopupModels() {
    namespace M = Game::Model;
    static const M::ModelRegistry registry =
        M::ModelRegistry::Of<M::Player::PlayerModel, M::Era::EraModel, M::Warehouse::WarehouseModel,
                             M::Boost::BoostModel, M::Gifts::GiftsModel>();
    return registry;
}

// Runs popups on the shipped templates with one player and one waiting gift. SetUp registers the
// templates and loads the data before it starts the popups, so a test can open a popup straight
// away and then move time on with Tick or Seconds.
class GeneralShippedPopupsTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    const Game::Model::ModelRegistry& Models() const override { return SmallPopupModels(); }

    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
        // The gift test depends on these values: reference "gift_1" finds the gift, version 3 must
        // come back in the claim, and the single reward of 100 money must be shown unscaled.
        LoadWith({{"player", R"({"Id": "p1", "Level": 1, "Name": "Old Rail Co"})"},
                  {"gifts", R"({"Gifts": [{"Reference": "gift_1", "Version": 3, "LocaKey": "gift_message",
                     "Rewards": {"Items": [{"Id": 1, "Value": "money", "Amount": 100, "IsDoubleable": false,
                     "Weight": 0}]}, "CreatedAt": "2026-03-09T08:00:00Z"}]})"}});
        StartPopups();
    }
    static void Click(const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>& button) { button->Button->Click(); }
    // Time moves in steps of a tenth of a second instead of one jump, so closings and reveals run
    // over many updates: Seconds(5) advances 50 times.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds * 10; ++i) Advance(System::TimeSpan::FromSeconds(0.1));
    }
};

// No button is pressed on the welcome popup here, so its disappearance at the end can come only
// from the finished reveal.
TEST_F(GeneralShippedPopupsTest, TheWelcomeTextIsRevealedAndThePopupClosesItselfOnlyWhenTheRevealEnds) {
    Popups().Open(WelcomeParameters("GUI254", "GUI255"));
    Tick();
    auto* popup = Top<WelcomePopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->WelcomeText->Text(), "[GUI254]");
    EXPECT_EQ(popup->State(), PopupState::Open);
    EXPECT_TRUE(popup->ScrollingText->IsScrolling());

    // Covered and shown again before the reveal ends: the reveal starts over, the popup stays.
    Popups().Open(GenericInfoParameters("SYS016", "SYS010", true));
    // The info popup needs a frame on top before it is closed by its id; that cover and return is
    // what restarts the reveal.
    Tick();
    Popups().Close("generic_info");
    Seconds(1);
    // Comparing the pointer shows that the same popup came back to the top, not a newly opened
    // one.
    ASSERT_EQ(Top<WelcomePopupBehaviour>(), popup);
    EXPECT_EQ(popup->State(), PopupState::Open) << "the reveal a re-show ends does not close the popup";

    // The restarted reveal gets five more seconds, long enough to end and take the popup with it.
    Seconds(5);
    EXPECT_EQ(Popups().Get("welcome"), nullptr) << "closed once the whole text was shown";
}

// Four rewards go in and two tiles come out. The gem amount 1500 is grouped as "1 500", 20 is too
// short to group, and the decoration material and the locomotive are left out.
TEST_F(GeneralShippedPopupsTest, TheLevelUpShowsTheLevelAndOneGroupedTilePerShownMaterial) {
    Popups().Open(PlayerLevelUpPopupParameters(
        7, {Item(MaterialId("gem"), 1500), Item(MaterialId("cv2_crosspromo_decoration"), 1),
            Item(::Definitions::ItemCategoryEnum::locomotive, "loco_steam_1", 1), Item(MaterialId("money"), 20)}));
    Tick();
    auto* popup = Top<PlayerLevelUpPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_levelText->Text(), "You've reached <color=green> level 7 </color>!");
    EXPECT_EQ(popup->_continueButton->Text->Text(), "[player_level_up_continue]");
    Strings tiles;
    // The tiles are read as children of the content in order, and each must be active. A skipped
    // reward therefore has to leave no child at all; an inactive leftover would fail the loop.
    const Engine::Transform* content = popup->_rewardContent.Get();
    for (int i = 0; i < content->ChildCount(); ++i) {
        auto* tile = content->GetChild(i)->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->SceneObject()->ActiveSelf());
        tiles.push_back(tile->Text->Text());
    }
    EXPECT_EQ(tiles, (Strings{"1 500", "20"})) << "a hidden material and a locomotive show no tile";
    // The icons follow the order of the rewards, and no image is requested for the two that are
    // skipped.
    EXPECT_EQ(assets->loaded, (Strings{"RewardTemplateImage icon_gem", "RewardTemplateImage icon_money"}));

    popup->_continueButton->Button->Click();
    Seconds(1);
    EXPECT_EQ(Popups().Get("player_level_up"), nullptr) << "the continue button closes it";
}

// The row describes two pages while the template has three panels, so the test covers both filled
// panels and one left over.
TEST_F(GeneralShippedPopupsTest, TheInfoPopupShowsOnePanelPerPageWithItsHighlightsColouredAndHidesTheRest) {
    auto row = std::make_shared<::Definitions::InfoPopupDefinition>();
    row->Id = 9;
    row->HeaderLocaKey = "info_header";
    // The semicolon separates the pages. Each page is then translated as one key, which is why the
    // expected brackets enclose the whole page, with the highlight tag already turned into a
    // colour tag inside them.
    row->BodyLocaKeysRaw = "page <highlight>one</highlight>;page two";
    row->BodySpriteIdsRaw = "pic_1;pic_2";
    // One icon for two pages: "attribute_power" belongs to the first page and is loaded as
    // "sprite_power", and the second page has none to load.
    row->IconSpriteIdsRaw = "attribute_power";
    Popups().Open(Game::Presentation::Popups::InfoPopupParameters{row});
    Tick();
    auto* popup = Top<InfoPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    // The count is asserted first because the checks below index the panels up to the third.
    ASSERT_EQ(popup->_infoPanels.size(), 3u);
    EXPECT_EQ(popup->_infoPanelHeader->Text(), "[info_header]");
    EXPECT_EQ(popup->_infoPanels[0]->Text->Text(), "[page <color=#17FF2F>one</color>]");
    EXPECT_EQ(popup->_infoPanels[1]->Text->Text(), "[page two]");
    EXPECT_TRUE(popup->_infoPanels[1]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->_infoPanels[2]->SceneObject()->ActiveSelf()) << "two pages: the third slot is hidden";
    // The second page names no icon: it keeps the template's.
    EXPECT_EQ(assets->loaded, (Strings{"InfoPanel0Icon sprite_power", "InfoPanel0Picture pic_1", "InfoPanel1Picture pic_2"}));
}

// The parameters carry only the message and the reference. The rewards and the version come from
// the gift loaded in SetUp, so the test follows the data from the model to the sent command.
TEST_F(GeneralShippedPopupsTest, AGiftShowsItsRewardsAndItsClaimSendsTheVersionHeldAtTheClickOnce) {
    Popups().Open(Game::Presentation::Popups::GiftPopupParameters{"Thanks!", Game::Model::Identifiers::GiftReferenceId("gift_1")});
    // A full second lets the popup reach the open state, which is asserted before the claim button
    // is used.
    Seconds(1);
    auto* popup = Top<GiftPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->State(), PopupState::Open);
    EXPECT_EQ(popup->_modularComponent->Texts[0]->Text(), "Thanks!");
    ASSERT_EQ(popup->_collectRewards->RewardItems().size(), 1u);
    EXPECT_EQ(popup->_collectRewards->RewardItems()[0].Value, "money");
    EXPECT_EQ(popup->_collectRewards->RewardItems()[0].Amount, 100) << "not scaled";
    EXPECT_FALSE(popup->_collectRewards->IsScrolling());
    EXPECT_TRUE(popup->_collectRewards->ActiveShineEffectsCount() > 0);

    auto& claim = popup->_modularComponent->Buttons[0];
    // The click is raised on the inner button even while the component is not interactable, so
    // this checks that the popup itself turns such a click away.
    claim->SetInteractable(false);
    Click(claim);
    EXPECT_TRUE(network.sent.empty()) << "a disabled button claims nothing";
    claim->SetInteractable(true);
    // No time passes between the two clicks, so the second arrives before the popup has had a
    // frame to close. One sent command proves that the claim guards itself and does not rely on
    // the popup being gone.
    Click(claim);
    Click(claim);
    ASSERT_EQ(network.sent.size(), 1u) << "claimed once";
    EXPECT_EQ(network.sent[0].Name, "Gift:Claim");
    EXPECT_EQ(network.sent[0].Parameters.value("Reference", ""), "gift_1");
    // The fallback 0 differs from the expected 3, so a command without a version fails the
    // comparison. The empty fallback for the reference works the same way.
    EXPECT_EQ(network.sent[0].Parameters.value("Version", 0), 3);
    EXPECT_EQ(popup->_collectRewards->ActiveShineEffectsCount(), 0) << "the claim collected: its shine is gone";
    Seconds(1);
    EXPECT_EQ(Popups().Get("gift"), nullptr);
}

TEST_F(GeneralShippedPopupsTest, TheRateBoxAnswersTheBackendByThePathThePlayerTook) {
    // The enumerators double as indexes into the popup's button list, so their order must match
    // the order of the buttons in the template: Negative is 1 and Close is 5.
    enum Button { Positive, Negative, Contact, Rate, RateLater, Close };
    struct Case {
        std::vector<Button> Taps;
        Strings Sent;
        bool StorePage;
    };
    // Closing after a no sends the rejection alone, with no postponement added. Closing from the
    // first question or after a yes counts as a postponement, just like the rate-later button, and
    // only the rate button also opens the store page.
    const Case cases[] = {
        {{Negative, Close}, {"RateBox:Reject"}, false},
        {{Positive, Close}, {"RateBox:Postpone"}, false},
        {{Close}, {"RateBox:Postpone"}, false},
        {{Positive, Rate}, {"RateBox:Accept"}, true},
        {{Positive, RateLater}, {"RateBox:Postpone"}, false},
    };
    // The store address is built from this identifier, so it has to be set before the case that
    // taps the rate button.
    Engine::Application::SetIdentifier("com.example.trains");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Sent) + " after " + std::to_string(c.Taps.size()) + " taps");
        network.sent.clear();
        // Opened addresses pile up over the cases, so each case compares against the count it
        // started with: the accepting case must add exactly one, the others none.
        const std::size_t urls = Engine::Application::OpenedUrls().size();
        Popups().Open(RateBoxPopupParameters{});
        Seconds(1);
        auto* popup = Top<RateBoxPopupBehaviour>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->CurrentState(), "Default");
        // The taps follow one another without a frame between them, so the buttons of the next
        // state have to respond as soon as the previous tap is handled.
        for (const Button tap : c.Taps) Click(popup->_modularComponent->Buttons[tap]);
        Seconds(1);
        EXPECT_EQ(SentNames(), c.Sent);
        EXPECT_EQ(Popups().Get("rate_box"), nullptr) << "closed";
        const auto opened = Engine::Application::OpenedUrls();
        ASSERT_EQ(opened.size(), urls + (c.StorePage ? 1u : 0u));
        if (c.StorePage) {
            EXPECT_EQ(opened.back(), "market://details?id=com.example.trains");
        }
    }
}

// Each state is reached by at most one tap. The test then goes through all the texts and buttons,
// so one that wrongly stays visible is caught as well as one that is missing.
TEST_F(GeneralShippedPopupsTest, TheRateBoxShowsTheTextAndTheAnswersOfItsStateOnly) {
    enum Button { Positive, Negative, Contact, Rate, RateLater, Close };
    struct Case {
        std::vector<Button> Taps;
        // Index of the one text that may be visible in this state; the others must be hidden.
        std::size_t Text;
        std::set<int> Shown;
    };
    // After a yes, for example, text 1 shows with buttons 3, 4 and 5, while both first answers and
    // the contact button are hidden.
    const Case cases[] = {
        {{}, 0, {Positive, Negative, Close}},
        {{Positive}, 1, {Rate, RateLater, Close}},
        {{Negative}, 2, {Contact, Close}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text " + std::to_string(c.Text));
        Popups().Open(RateBoxPopupParameters{});
        Seconds(1);
        auto* popup = Top<RateBoxPopupBehaviour>();
        ASSERT_NE(popup, nullptr);
        for (const Button tap : c.Taps) Click(popup->_modularComponent->Buttons[tap]);
        const auto& panel = *popup->_modularComponent;
        // Visibility is read through the hierarchy, so an element hidden by an inactive parent
        // counts as hidden even if its own flag is still on.
        for (std::size_t i = 0; i < panel.Texts.size(); ++i)
            EXPECT_EQ(panel.Texts[i]->SceneObject()->ActiveInHierarchy(), i == c.Text) << "text " << i;
        for (int b = Positive; b <= Close; ++b)
            EXPECT_EQ(panel.Buttons[b]->SceneObject()->ActiveInHierarchy(), c.Shown.count(b) != 0) << "button " << b;
        // Closing through the button ends the case, and the check below makes sure that the next
        // one opens a new popup and does not find this one in its last state.
        Click(popup->_modularComponent->Buttons[Close]);
        Seconds(1);
        ASSERT_EQ(Popups().Get("rate_box"), nullptr);
    }
}

TEST_F(GeneralShippedPopupsTest, TheRateBoxIgnoresDisabledAnswersAndSaysNoOnlyOnce) {
    Popups().Open(RateBoxPopupParameters{});
    Seconds(1);
    auto* popup = Top<RateBoxPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    // Index 1 is the negative answer, as in the button enums of the tests above.
    auto& negative = popup->_modularComponent->Buttons[1];
    negative->SetInteractable(false);
    // A click on the disabled button must neither send a command nor leave the default state, so
    // both are checked before it is enabled again.
    Click(negative);
    EXPECT_TRUE(network.sent.empty());
    EXPECT_EQ(popup->CurrentState(), "Default");
    negative->SetInteractable(true);
    Click(negative);
    EXPECT_EQ(popup->CurrentState(), "Negative");
    // The popup's own state and the state manager's must move together, since a difference would
    // show the wrong elements for the current answer.
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "Negative");
    EXPECT_EQ(SentNames(), (Strings{"RateBox:Reject"}));
}

// Both cases share the title, the level step from 3 to 4 and the item image; only the cost varies,
// and with it the price text and its icon.
TEST_F(GeneralShippedPopupsTest, ThePremiumUpgradeShowsItsPriceOrTheFreeTextAndConfirmsOnce) {
    struct Case {
        int Cost;
        std::string Price;
        bool Icon;
    };
    // A cost of 1500 is grouped as "1 500" beside the icon. A cost of 0 shows the translated key
    // GUI148 and hides the icon.
    for (const Case& c : {Case{1500, "1 500", true}, Case{0, "[GUI148]", false}}) {
        SCOPED_TRACE(c.Cost);
        // The callback captures this counter by reference. It is declared inside the loop so that
        // each case starts at zero, and the popup is checked to be gone before the counter leaves
        // scope.
        int confirmed = 0;
        // Without clearing, the second case would still list the image loaded by the first and the
        // exact comparison below would fail.
        assets->loaded.clear();
        Popups().Open(PremiumUpgradePopupParameters([&] { ++confirmed; }, "icon_warehouse", 3, 4, "Title", "Info", c.Cost));
        Seconds(1);
        auto* popup = Top<PremiumUpgradePopupBehaviour>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_headerText->Text(), "Title") << "shown as given";
        EXPECT_EQ(popup->_infoText->Text(), "Info");
        const auto& levels = popup->_upgradeItem->_fromToProgress->SubComponents;
        EXPECT_EQ(levels[0].Text->Text(), "3");
        EXPECT_EQ(levels[1].Text->Text(), "4");
        EXPECT_EQ(assets->loaded, (Strings{"ItemImage icon_warehouse"}));
        // The price sits in the first subcomponent of the confirm button, which holds both the
        // text and the icon checked here.
        const auto& price = popup->_confirmButton->SubComponents[0];
        EXPECT_EQ(price.Text->Text(), c.Price);
        EXPECT_EQ(price.Image->SceneObject()->ActiveSelf(), c.Icon);
        // Two taps with no frame between them: the second comes before the popup has had time to
        // close and must not run the callback again.
        Click(popup->_confirmButton);
        Click(popup->_confirmButton);
        EXPECT_EQ(confirmed, 1) << "a second tap confirms nothing more";
        Seconds(1);
        EXPECT_EQ(Popups().Get("premium_upgrade"), nullptr);
    }
}

} // namespace
