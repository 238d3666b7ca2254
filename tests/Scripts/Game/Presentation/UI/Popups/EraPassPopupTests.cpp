/*
 * Opens the era pass popup on loaded pass data and checks how its milestone items, premium state
 * and end card follow claims and purchases. A test states its starting point in one call to Open,
 * which writes the arguments as data blocks, loads them and opens the popup. Claims are made with
 * the item's own buttons and read back as requests to the recorded network, while the recorded
 * graph events show when the overlay of a new year is started. Where the popup asks for another
 * popup, a recorder takes the place of the popup service and is replaced by the real one
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Presentation/UI/Popups/ShippedLiveOpsPopups.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/EraPass/EraPassModel.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/PassPopupsFixture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using namespace PassPopupsTesting;
using Engine::UIGraph::GraphSystem;
using Game::Model::Identifiers::EraId;
using Game::Model::Identifiers::EraPassId;
using Game::Model::Identifiers::EraPassRowId;

// pass_1930: free milestones at 10 (gems and money: a new era year), 20 (a year) and 30 (nothing),
// premium ones at 10 (gems) and 30 (nothing). pass_1950: two free at 50, a premium locomotive.
class EraPassPopupTest : public GamePopupsTesting::LiveOpsPopupsTest {
protected:
    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        GraphSystem::StartRecording();
        presentation->SetAds(ads);
        // The function is run later, so the era model is looked up at that time and not while
        // SetUp is still preparing the fixture.
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.ScreenNavigatorManager = &navigator;
            services.EraModel = context->GetReadOnly<Game::Model::Era::IEraModel>();
        };
        GamePopupsTesting::UseShippedLiveOpsPopups(Folder);
    }
    // The graph recording is static and shared. Without clearing it, an arrival of one test, or of
    // one round in a test that sets up again, would be counted in the next.
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        LiveOpsPopupsTest::TearDown();
    }

    // Writes one row of the pass as JSON. An empty last milestone leaves the field out, which
    // means nothing was claimed; "p1930_free_20" means the milestones at 10 and 20 are done.
    static std::string Row(const std::string& id, bool purchased, const std::string& last) {
        return R"({"DefinitionId": ")" + id + R"(", "Purchased": )" + (purchased ? "true" : "false") +
               (last.empty() ? "" : R"(, "LastClaimedMilestone": ")" + last + R"(")") + "}";
    }
    // Builds a pass from its progress and the last claim in each row. The free row is always
    // purchased, while the premium row follows the argument. For example, a progress of 25 with
    // empty claims and no premium gives two reached milestones, none of them claimed.
    EraPassPopupBehaviour* Open(std::int32_t progress, const std::string& lastFree, bool premium,
                                const std::string& lastPremium, const std::string& era = "1930",
                                const std::string& warehouse = "") {
        const std::string pass = R"({"DefinitionId": "pass_)" + era + R"(", "Progress": )" + std::to_string(progress) +
                                 R"(, "Rows": [)" + Row("pass_" + era + "_free", true, lastFree) + "," +
                                 Row("pass_" + era + "_premium", premium, lastPremium) + "]}";
        std::vector<std::pair<std::string, std::string>> blocks{
            {"player", R"({"Id": "p1", "Level": 1})"},
            // The era's first year is the era's own year.
            {"era", R"({"DefinitionId": ")" + era + R"(", "YearDefinitionId": ")" + era + R"("})"},
            {"era_pass", R"({"EraPasses": [)" + pass + "]}"}};
        // The warehouse block is added only on request, so the other tests hold no map points from
        // it.
        if (!warehouse.empty()) blocks.emplace_back("warehouse", warehouse);
        LoadWith(blocks);
        StartPopups();
        Popups().Open(EraPassPopupParameters{EraId(era)});
        RunFrames(2);
        return Top<EraPassPopupBehaviour>();
    }
    // Gives one text for each milestone, the free state first and the premium one second. The
    // milestone at 20 has no premium reward, so its second word is "hidden".
    static Strings ItemStates(const EraPassPopupBehaviour& popup) {
        Strings states;
        for (const auto& item : popup.MilestoneItems()) {
            states.push_back(Availability(item->FreeRewardItem()) + " " + Availability(item->PremiumRewardItem()));
        }
        return states;
    }
    static MilestoneRewardItemBehaviour& Free(const EraPassPopupBehaviour& popup, std::size_t index) {
        // The index counts milestones and not the rewards of one row. An index past the end makes
        // at() throw instead of reading beyond the items.
        return *popup.MilestoneItems().at(index)->FreeRewardItem();
    }
    static MilestoneRewardItemBehaviour& Premium(const EraPassPopupBehaviour& popup, std::size_t index) {
        return *popup.MilestoneItems().at(index)->PremiumRewardItem();
    }
    // Copies the matching events and leaves the recording as it is, so a count covers everything
    // since recording began in SetUp and not just the last click.
    static std::vector<Engine::UIGraph::RecordedGraphEvent> Sent(const std::string& name) {
        std::vector<Engine::UIGraph::RecordedGraphEvent> sent;
        for (const auto& record : GraphSystem::Recorded()) {
            if (record.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent && record.EventName == name)
                sent.push_back(record);
        }
        return sent;
    }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    RecordingNavigator navigator;
};

TEST_F(EraPassPopupTest, ClaimingTheFreeRewardMakesTheNextOneClaimableWithoutARebuild) {
    // At 25 the milestones at 10 and 20 are reached. The second can't be claimed before the first,
    // hence ClaimPrevious, and without premium the reached reward at 10 shows ReachedLocked.
    auto* popup = Open(25, "", false, "");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ItemStates(*popup), (Strings{"CanClaim ReachedLocked", "ClaimPrevious hidden", "Unavailable Locked"}));
    EXPECT_EQ(popup->_passStateManager->CurrentStateName(), "Inactive");
    EXPECT_EQ(popup->MilestoneItems()[0]->_badgeStateManager->CurrentStateName(), "NewEra") << "two rewards";
    EXPECT_EQ(popup->MilestoneItems()[1]->_badgeStateManager->CurrentStateName(), "NewEra")
        << "a reward and the year it opens";
    EXPECT_EQ(popup->_progressBar->InternalData().currentValue, 5) << "5 of the 10 from 20 to 30";
    EXPECT_EQ(popup->_progressBar->InternalData().maxValue, 10);

    // Kept to compare by address after the claim: the item has to be updated in place.
    auto* first = popup->MilestoneItems()[0].Get();
    Free(*popup, 0).ClaimButton->OnClick();
    EXPECT_EQ(SentNames(), (Strings{"EraPass:ClaimMilestoneRewards"}));
    EXPECT_EQ(network.sent[0].Parameters.value("DefinitionId", ""), "p1930_free_10");
    EXPECT_EQ(collect.played, (Strings{"gem 5"}));
    EXPECT_TRUE(popup->_yearAnim->IsExecute()) << "the new era year is shown";
    ASSERT_EQ(Sent("OnPlayArrival").size(), 1U);
    EXPECT_FLOAT_EQ(Sent("OnPlayArrival")[0].Data.GetAttribute<float>("showDelay"), 1.4F);
    EXPECT_EQ(popup->MilestoneItems()[0].Get(), first) << "no rebuild";
    // Claiming 10 turns 20 from ClaimPrevious into CanClaim; the premium states don't change.
    EXPECT_EQ(ItemStates(*popup), (Strings{"Claimed ReachedLocked", "CanClaim hidden", "Unavailable Locked"}));
}

TEST_F(EraPassPopupTest, CloseRequestsWaitUntilTheYearOverlayHasDeparted) {
    auto* popup = Open(25, "", false, "");
    ASSERT_NE(popup, nullptr);
    // The milestone at 10 opens a new era year, so this claim is what brings up the overlay that
    // holds back the closing.
    Free(*popup, 0).ClaimButton->OnClick();
    ASSERT_TRUE(popup->_yearAnim->IsExecute());
    Popups().HandleBackButton();
    // The same thirty frames are enough for the popup to go at the end of the test, so its staying
    // here means a refusal and not a slow close.
    RunFrames(30);
    EXPECT_EQ(Top<EraPassPopupBehaviour>(), popup) << "the back key is refused";
    EXPECT_FALSE(popup->CloseButtons[0]->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>()->Interactable());

    // The end of each animation is raised by hand. The end of the arrival only requests the
    // departure, and the overlay counts as running until the departure has ended as well.
    popup->_yearAnim->_animations.GraphController->Raise(EraPassYearAnimBehaviour::CompleteArrivalEvent, nullptr);
    EXPECT_EQ(Sent("OnPlayDeparture").size(), 1U);
    popup->_yearAnim->_animations.GraphController->Raise(EraPassYearAnimBehaviour::CompleteDepartureEvent, nullptr);
    EXPECT_FALSE(popup->_yearAnim->IsExecute());
    Popups().HandleBackButton();
    RunFrames(30);
    EXPECT_EQ(Top<EraPassPopupBehaviour>(), nullptr);
}

TEST_F(EraPassPopupTest, BuyingPremiumWhileOpenActivatesThePassAndOnlyTheFirstPremiumRewardIsClaimable) {
    // The progress is at the last milestone and the free row is claimed up to 20, so of the free
    // rewards only the one at 30 is left.
    auto* popup = Open(30, "p1930_free_20", false, "");
    ASSERT_NE(popup, nullptr);
    RecordingPopups requests;
    // The requests are caught here and no offer popup opens over the pass. The recorder is a local
    // variable, so the real service is put back before it goes out of scope.
    presentation->Services().NewPopups = &requests;
    popup->_premiumPassButton->OnClick();
    ASSERT_NE(requests.Last<EraPassOfferPopupParameters>(), nullptr);
    EXPECT_EQ(requests.Last<EraPassOfferPopupParameters>()->EraPassId.Id(), "pass_1930");

    // Unlocks in the model directly, without a click, so the popup has to react to the model's
    // change while it is open.
    context->Get<Game::Model::EraPass::EraPassModel>()->UnlockPremiumPass(EraPassId("pass_1930"),
                                                                         EraPassRowId("pass_1930_premium"));
    EXPECT_EQ(popup->_passStateManager->CurrentStateName(), "Active");
    EXPECT_EQ(popup->_passActiveText->Text(), "Pass <size=48>active</size>");
    // The premium row was never claimed, so it starts from its own first reward: 10 can be claimed
    // and 30 waits for it, although the free row is further ahead.
    EXPECT_EQ(ItemStates(*popup), (Strings{"Claimed CanClaim", "Claimed hidden", "CanClaim ClaimPrevious"}));
    const std::size_t before = requests.opened.size();
    popup->_premiumPassButton->OnClick();
    popup->_passInfoButton->OnClick();
    EXPECT_EQ(requests.opened.size(), before) << "the offer buttons stop reacting";
    presentation->Services().NewPopups = &Popups();

    // The doubleable free reward of a premium holder is doubled by the plain button.
    Premium(*popup, 0).ClaimButton->OnClick();
    EXPECT_EQ(network.sent.back().Parameters.value("DefinitionId", ""), "p1930_premium_10");
    // The default is true, so a request without the field fails here too: the premium reward has
    // to be sent as not doubled.
    EXPECT_EQ(network.sent.back().Parameters.value("IsRewardDoubled", true), false);
}

TEST_F(EraPassPopupTest, APremiumHolderGetsTheDoubleableFreeRewardDoubledAndAVideoFailureReenables) {
    auto* popup = Open(10, "", true, "");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Free(*popup, 0)._videoAdStateManager->CurrentStateName(), "VideoAuto");
    Free(*popup, 0).ClaimButton->OnClick();
    ASSERT_EQ(network.sent.size(), 1U);
    // The default is the opposite of the expected value, so the field has to be in the request.
    EXPECT_EQ(network.sent[0].Parameters.value("IsRewardDoubled", false), true);

    // Starts the fixture again for a player without premium. The ads object is a member and
    // survives this, so its list below also shows that the first round asked for no video.
    TearDown();
    SetUp();
    sounds.clear();
    popup = Open(10, "", false, "");
    ASSERT_NE(popup, nullptr);
    // The ad fails here: the failure is logged and shown, nothing is sent and the claim button can
    // be used again.
    Free(*popup, 0).ClaimDoubleVideoRewardButton->OnClick();
    EXPECT_EQ(ads->shown, (std::vector{Game::Presentation::Managers::AdPlacementId::EraPassDoubleReward}));
    EXPECT_EQ(texts.shown, (Strings{"[SYS015] 2"}));
    EXPECT_TRUE(log.Contains("Video ad failed: NoAdsToShow"));
    EXPECT_TRUE(Free(*popup, 0).ClaimButton->Interactable());
    EXPECT_TRUE(network.sent.empty());
    // The same item is tried again with an ad that succeeds, so the failed attempt must not have
    // blocked it. This claim is sent under a request name of its own.
    ads->rewarded = true;
    Free(*popup, 0).ClaimDoubleVideoRewardButton->OnClick();
    EXPECT_EQ(SentNames(), (Strings{"EraPass:ClaimMilestoneRewardsWithVideoAd"}));
    ASSERT_EQ(Sent("OnPlayArrival").size(), 1U);
    // The overlay waits longer after a video, 2.0 against the 1.4 of a plain claim.
    EXPECT_FLOAT_EQ(Sent("OnPlayArrival")[0].Data.GetAttribute<float>("showDelay"), 2.0F);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(EraPassPopupTest, TheEndCardFollowsThePassAndTheMapPoints) {
    struct Case {
        const char* Name;
        std::int32_t Progress;
        const char* LastFree;
        const char* Warehouse;
        const char* State;
        const char* Info;
    };
    // The third case has claimed only up to 10 and is still unlocked, while the second has claimed
    // everything and is not: the map points held decide, not the claims.
    for (const Case& c :
         {Case{"pass running", 25, "", "", "Locked", "[GUI202]"},
          Case{"all collected, map short", 30, "p1930_free_30", "", "CampaignIncomplete", "[GUI249]"},
          Case{"map points held", 30, "p1930_free_10", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "map_point", "Amount": 40}]})",
               "Unlocked", ""}}) {
        SCOPED_TRACE(c.Name);
        // The test framework has already run SetUp once, so each round first takes down the
        // previous one. The last round is left standing for the checks after the loop and is taken
        // down by the framework.
        TearDown();
        SetUp();
        auto* popup = Open(c.Progress, c.LastFree, false, "", "1930", c.Warehouse);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_endMilestone->_stateManager->CurrentStateName(), c.State);
        EXPECT_EQ(popup->_endMilestone->_infoText->Text(), c.Info);
        // The points are counted from the last milestone at 30, so a progress of 25 gives -5 and a
        // progress of 30 gives 0.
        EXPECT_EQ(popup->_endMilestone->_pointsText->Text(), std::to_string(c.Progress - 30) + " [GUI044]");
    }
    // The popup of the last round is still open, so this is the card in its unlocked state, whose
    // view button leads to the map.
    auto* popup = Top<EraPassPopupBehaviour>();
    EXPECT_EQ(popup->_endMilestone->_eraText->Text(), "[GUI316]");
    popup->_endMilestone->_viewButton->OnClick();
    EXPECT_EQ(navigator.eraMaps, 1);
}

TEST_F(EraPassPopupTest, ALocomotiveRewardLeadsToTheDepotShowcaseAndBackToThePassOfThatEra) {
    auto* popup = Open(60, "", false, "", "1950");
    ASSERT_NE(popup, nullptr);
    // The premium row is not purchased here, yet the offer button has to show the locomotive.
    Premium(*popup, 0).OfferButton->OnClick();
    ASSERT_EQ(navigator.depots.size(), 1U);
    EXPECT_TRUE(navigator.depots[0].Showcase);
    ASSERT_EQ(navigator.depots[0].List.size(), 1U);
    EXPECT_EQ(navigator.depots[0].List[0].LocomotiveDefinition->IdRaw, "loco_event_1");
    RecordingPopups requests;
    // Put in place before the depot is left, because the way back asks the popup service for the
    // pass.
    presentation->Services().NewPopups = &requests;
    // The navigator only records the visit, so the test ends it itself and so runs the way back.
    navigator.LeaveDepot();
    ASSERT_NE(requests.Last<EraPassPopupParameters>(), nullptr);
    // The era of the pass that was left has to come back, not just some pass popup.
    EXPECT_EQ(requests.Last<EraPassPopupParameters>()->EraId.Id(), "1950");
    presentation->Services().NewPopups = &Popups();
}

} // namespace
