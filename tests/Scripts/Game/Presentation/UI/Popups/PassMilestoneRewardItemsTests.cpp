/*
 * Runs the same reward tests against the era pass and the event pass popups. Each pass has a
 * member struct that supplies its save blocks, popup parameters, command names and expected cell
 * states, and the typed fixture turns these into an open popup. Tests then click the buttons of
 * single cells and compare the cell's availability with the commands the network recorded. A
 * member struct must offer the same names as the other one, because the fixture and the tests
 * reach the passes through those names alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Presentation/UI/Popups/ShippedLiveOpsPopups.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/PassPopupsFixture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using namespace PassPopupsTesting;
using System::DateTime;
using System::TimeSpan;
using Blocks = std::vector<std::pair<std::string, std::string>>;

// A fixed moment, from which both the event's phases and the test clock are derived, so the run is
// in the same phase whenever the tests are executed.
const DateTime EventStarted = DateTime(2026, 5, 1, 12, 0, 0, System::DateTimeKind::Utc);

// An empty last leaves the LastClaimedMilestone field out altogether, which stands for a row with
// nothing claimed. For example, Row("spring_premium", false, "") gives just the id and
// "Purchased": false.
std::string Row(const std::string& id, bool purchased, const std::string& last) {
    return R"({"DefinitionId": ")" + id + R"(", "Purchased": )" + (purchased ? "true" : "false") +
           (last.empty() ? "" : R"(, "LastClaimedMilestone": ")" + last + R"(")") + "}";
}

// Each pass opened for the claims with nothing claimed yet in the row claimed (ClaimsPremium): its
// cell First is claimable, cell Next waits for it; opened for the marks with the free row claimed
// up to a milestone.
struct EraPassMember {
    using Popup = EraPassPopupBehaviour;
    // The premium row, bought; the free row stands claimed up to p1930_free_20 either way.
    static constexpr bool ClaimsPremium = true;
    static constexpr std::size_t First = 0;
    static constexpr std::size_t Next = 2;
    static constexpr const char* FirstId = "p1930_premium_10";
    static constexpr const char* ClaimCommand = "EraPass:ClaimMilestoneRewards";
    static constexpr const char* VideoCommand = "EraPass:ClaimMilestoneRewardsWithVideoAd";
    // The free row claimed up to p1930_free_20.
    static Strings FreeStates() { return {"Claimed", "Claimed", "CanClaim"}; }
    // The era pass has no run with phases to hit, so the base fixture's start time is kept.
    static DateTime StartTime(DateTime fallback) { return fallback; }
    // The first flag is ignored, since one payload serves both purposes: the premium row has no
    // claims and is used for claiming, while the free row is already claimed up to a milestone and
    // is used for the marks. The other two parameters exist for VideoLoad, which needs the premium
    // row unbought and the free row unclaimed.
    static Blocks Load(bool, bool premiumBought = true, const std::string& lastFree = "p1930_free_20") {
        return {{"player", R"({"Id": "p1", "Level": 1})"},
                {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"},
                {"era_pass", R"({"EraPasses": [{"DefinitionId": "pass_1930", "Progress": 30, "Rows": [)" +
                                 Row("pass_1930_free", true, lastFree) + "," + Row("pass_1930_premium", premiumBought, "") +
                                 "]}]}"}};
    }
    // Nothing claimed and the premium row not bought: the first free cell offers its video.
    static Blocks VideoLoad() { return Load(true, false, ""); }
    // Names the same era as the era block in Load; the two have to match for the popup to find its
    // pass.
    static Game::Presentation::Popups::EraPassPopupParameters Parameters() {
        return {Game::Model::Identifiers::EraId("1930")};
    }
    // Gives both passes one name for their cells, as the popups call their accessors differently.
    static const auto& Items(const Popup& popup) { return popup.MilestoneItems(); }
};

struct EventPassMember {
    using Popup = EventPassPopupBehaviour;
    // The free row of the first run's pass: 5 gems at 100, nothing at 300; no premium row bought.
    static constexpr bool ClaimsPremium = false;
    static constexpr std::size_t First = 0;
    // Cell 1 holds no free reward, so the reward that follows cell 0 in the row sits in cell 2.
    // The claim order therefore steps over an empty cell.
    static constexpr std::size_t Next = 2;
    static constexpr const char* FirstId = "spring_free_100";
    static constexpr const char* ClaimCommand = "EventPass:ClaimMilestoneRewards";
    static constexpr const char* VideoCommand = "EventPass:ClaimMilestoneRewardsWithVideoAd";
    // The free row claimed up to spring_free_100; the second cell has no free reward.
    static Strings FreeStates() { return {"Claimed", "hidden", "CanClaim"}; }
    // The test clock stands at 12:15, after preparation ends at 12:10 and before progression ends
    // at 12:30, so the run is in its progression phase.
    static DateTime StartTime(DateTime) { return EventStarted + TimeSpan::FromMinutes(15); }
    // For the claims the free row starts unclaimed; for the marks it is claimed up to the first
    // milestone. The premium row is unbought either way.
    static Blocks Load(bool forClaims) {
        // Formats a moment of the run as the save data spells it: ten minutes in gives
        // 2026-05-01T12:10:00Z, the K printing Z because EventStarted is UTC.
        const auto at = [](TimeSpan after) {
            return (EventStarted + after).ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ssK");
        };
        return {{"player", R"({"Id": "p1", "Level": 1})"},
                {"event", R"({"Events": [{"EventDefinitionId": "event_spring", "EventRunDefinitionId": "spring_run_1", )"
                          R"("StartedAt": ")" + at(TimeSpan()) + R"(", "PrepareFinishAt": ")" +
                              at(TimeSpan::FromMinutes(10)) + R"(", "ProgressionFinishAt": ")" +
                              at(TimeSpan::FromMinutes(30)) + R"(", "ExpireAt": ")" + at(TimeSpan::FromMinutes(40)) +
                              R"(", "JoinedAt": ")" + at(TimeSpan()) + R"("}]})"},
                {"event_pass", R"({"EventPasses": [{"DefinitionId": "pass_spring", "Progress": 350, "Rows": [)" +
                                   Row("spring_free", true, forClaims ? "" : "spring_free_100") + "," +
                                   Row("spring_premium", false, "") +
                                   R"(], "BoosterPackWasPurchased": false}]})"},
                {"era", R"({"DefinitionId": "1930", "YearDefinitionId": "1930"})"}};
    }
    // Nothing claimed in the free row.
    static Blocks VideoLoad() { return Load(true); }
    // Identifies the run and not the event, so it must equal EventRunDefinitionId in the loaded
    // block.
    static EventPassPopupParameters Parameters() { return {Game::Model::Identifiers::EventRunId("spring_run_1")}; }
    static const auto& Items(const Popup& popup) { return popup.MilestoneRewardItems(); }
};

// The milestone items both passes share: claims strictly in row order, each once, and the next
// reward turning claimable on the open popup; the free reward's claim doubled by a video.
template <class TMember>
class PassMilestoneRewardItemsTest : public GamePopupsTesting::LiveOpsPopupsTest {
protected:
    // Hands the base fixture's time to the member, which either keeps it or replaces it with a
    // time inside its own run.
    DateTime StartTime() const override { return TMember::StartTime(LiveOpsPopupsTest::StartTime()); }

    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        presentation->SetAds(ads);
        // The era model is looked up when this callback runs, not now, because the save blocks are
        // loaded later, in OpenWith.
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.ScreenNavigatorManager = &navigator;
            services.EraModel = context->GetReadOnly<Game::Model::Era::IEraModel>();
        };
        GamePopupsTesting::UseShippedLiveOpsPopups(Folder);
    }

    typename TMember::Popup* Open(bool forClaims) { return OpenWith(TMember::Load(forClaims)); }
    // Loads the data first, then starts the popups, then opens the pass and gives it two frames to
    // build its cells. Top may return null, which each test checks before going on.
    typename TMember::Popup* OpenWith(const std::vector<std::pair<std::string, std::string>>& blocks) {
        LoadWith(blocks);
        StartPopups();
        Popups().Open(TMember::Parameters());
        RunFrames(2);
        return Top<typename TMember::Popup>();
    }
    // The cell of the claimed row.
    static MilestoneRewardItemBehaviour& Cell(const typename TMember::Popup& popup, std::size_t index) {
        // Throws on an index beyond the track, so a wrong First or Next fails here instead of
        // reading past the end.
        const auto& item = TMember::Items(popup).at(index);
        return TMember::ClaimsPremium ? *item->PremiumRewardItem() : *item->FreeRewardItem();
    }

    // Shared with the presentation, so a test can change the outcome of the next video while the
    // popup is already open.
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    RecordingNavigator navigator;
};

using Members = ::testing::Types<EraPassMember, EventPassMember>;
// Each test below runs once per pass, six runs in all. Fixture members need this-> in the bodies
// because the base class depends on the type parameter.
TYPED_TEST_SUITE(PassMilestoneRewardItemsTest, Members);

TYPED_TEST(PassMilestoneRewardItemsTest, TheTrackMarksEachRowClaimedUpToItsLastClaimedMilestone) {
    auto* popup = this->Open(false);
    ASSERT_NE(popup, nullptr);
    Strings free;
    // Comparing whole lists also fixes the number of cells at three. The era pass gives two
    // claimed cells and a claimable one; the event pass gives a claimed, a hidden and a claimable
    // one.
    for (const auto& item : TypeParam::Items(*popup)) free.push_back(Availability(item->FreeRewardItem()));
    EXPECT_EQ(free, TypeParam::FreeStates());
}

TYPED_TEST(PassMilestoneRewardItemsTest, RewardsAreClaimedInRowOrderOnceEach) {
    auto* popup = this->Open(true);
    ASSERT_NE(popup, nullptr);
    auto& first = this->Cell(*popup, TypeParam::First);
    auto& next = this->Cell(*popup, TypeParam::Next);
    EXPECT_EQ(Availability(&first), "CanClaim");
    EXPECT_EQ(Availability(&next), "ClaimPrevious");

    // The cell after the first is clicked while it still waits, so a popup that trusted the click
    // alone would send a command here.
    next.ClaimButton->OnClick();
    EXPECT_TRUE(this->network.sent.empty()) << "a claim out of row order is not sent";

    first.ClaimButton->OnClick();
    ASSERT_EQ(this->SentNames(), (Strings{TypeParam::ClaimCommand}));
    EXPECT_EQ(this->network.sent[0].Parameters.value("DefinitionId", ""), TypeParam::FirstId);
    // The fallback is the wrong answer on purpose: if the field were missing, value would return
    // true and the check would fail. The empty fallback for the id above works the same way.
    EXPECT_EQ(this->network.sent[0].Parameters.value("IsRewardDoubled", true), false);
    EXPECT_EQ(Availability(&first), "Claimed");
    EXPECT_FALSE(first.ClaimButton->Interactable());
    // The claim has disabled the button. Enabling it by hand makes sure that the count stays at 1
    // because of the claimed state and not because of the button.
    first.ClaimButton->SetInteractable(true);
    first.ClaimButton->OnClick();
    EXPECT_EQ(this->network.sent.size(), 1U) << "a claimed reward is not claimed twice";

    // Compares addresses: the cell is the same object as before the claim, so its state changed in
    // place and the references taken at the top are still good.
    EXPECT_EQ(&this->Cell(*popup, TypeParam::Next), &next) << "no rebuild";
    EXPECT_EQ(Availability(&next), "CanClaim");
}

TYPED_TEST(PassMilestoneRewardItemsTest, AVideoClaimSendsOnlyOnceRewardedAndAFailedOneGivesTheButtonsBack) {
    // Needs its own payload, as the video belongs to the free reward and the era pass's usual load
    // has that cell claimed already.
    auto* popup = this->OpenWith(TypeParam::VideoLoad());
    ASSERT_NE(popup, nullptr);
    // Takes the free reward directly and not through Cell, which would pick the premium one for
    // the era pass.
    auto& free = *TypeParam::Items(*popup).at(0)->FreeRewardItem();
    ASSERT_EQ(Availability(&free), "CanClaim");

    free.ClaimDoubleVideoRewardButton->OnClick();
    // The video was shown but not rewarded, so the cell has to be back where it started: no
    // command, both buttons usable, reward still claimable.
    ASSERT_EQ(this->ads->shown.size(), 1U);
    EXPECT_TRUE(this->network.sent.empty()) << "no reward without the video";
    EXPECT_TRUE(free.ClaimButton->Interactable());
    EXPECT_TRUE(free.ClaimDoubleVideoRewardButton->Interactable());
    EXPECT_EQ(Availability(&free), "CanClaim");

    // The second attempt uses the same open cell, which shows that a failed video leaves nothing
    // behind that blocks a later one.
    this->ads->rewarded = true;
    free.ClaimDoubleVideoRewardButton->OnClick();
    EXPECT_EQ(this->SentNames(), (Strings{TypeParam::VideoCommand}));
    EXPECT_EQ(Availability(&free), "Claimed");
    // Both ways to claim are tried again with their buttons enabled by hand, because a video claim
    // has to close the plain claim too.
    free.ClaimDoubleVideoRewardButton->SetInteractable(true);
    free.ClaimDoubleVideoRewardButton->OnClick();
    free.ClaimButton->SetInteractable(true);
    free.ClaimButton->OnClick();
    EXPECT_EQ(this->network.sent.size(), 1U) << "a claimed reward is not claimed again";
}

} // namespace
