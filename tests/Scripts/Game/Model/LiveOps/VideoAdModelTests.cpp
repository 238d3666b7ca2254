/*
 * Checks when a placement's video ad may be watched again, which failed ads still pay out, and
 * what watching one changes. LoadViews loads past views from a server block and then fills the
 * model pointer, so it comes before any use of the model. Watching goes through the command
 * processor, and its effects are read back from the model, the journal, the log and the list of
 * sent commands.
 */
#include "Scripts/Game/Model/VideoAd/VideoAdModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/VideoAd/SetVideoAdWatchedCommand.h"
#include "Scripts/Game/Model/VideoAd/VideoAdEvents.h"

namespace Game::Model::VideoAd {
namespace {

using Identifiers::AdPlacementId;
using Platform::AdFailReason;
using System::DateTime;
using System::TimeSpan;

// Placement 7 has no cooldown, 8 an hour and rewards failures 2 and 3 anyway; 5 has no row.
class VideoAdModelTest : public Testing::LiveOpsTest {
protected:
    // An empty string gives a player who has not watched anything. The listener notes the
    // placement's name for each ad seen.
    void LoadViews(const std::string& views) {
        Listen<VideoAdEvents::VideoAdSeen>([](const VideoAdEvents::VideoAdSeen& e) -> std::string {
            return "seen " + System::Enum::ToString(e.AdPlacementId);
        });
        LoadWith({{"video_ad", R"({"AdViews": [)" + views + R"(], "CreatedAt": "2026-01-01T00:00:00Z"})"}});
        model = context->Get<VideoAdModel>();
    }
    // The time is counted back from the current test clock, so View(8, ten minutes) lies ten
    // minutes before now.
    std::string View(int placement, TimeSpan ago) const {
        return R"({"Definition": )" + std::to_string(placement) + R"(, "At": ")" + Iso(now - ago) + R"("})";
    }
    void Watch(AdPlacementId id) { context->CommandProcessor().Process(SetVideoAdWatchedCommandInput{id}); }

    VideoAdModel* model = nullptr;
};

TEST_F(VideoAdModelTest, ACooldownRunsFromTheLatestViewOfThePlacement) {
    // The five-hour-old view of placement 8 is past its cooldown and the ten-minute-old one is
    // not, so the later view has to decide.
    LoadViews(View(8, TimeSpan::FromHours(5)) + "," + View(8, TimeSpan::FromMinutes(10)) + "," +
              View(7, TimeSpan::FromMinutes(1)));
    DateTime from;
    EXPECT_FALSE(model->IsAvailable(AdPlacementId::EventPassDoubleReward, from));
    // Ten minutes of the hour are used up, so the ad is available again 50 minutes from now.
    EXPECT_EQ(from, now - TimeSpan::FromMinutes(10) + TimeSpan::FromHours(1));
    EXPECT_EQ(model->VideoAdAvailableFrom(AdPlacementId::EventPassDoubleReward), from);
    // Sessions are kept per placement: the view of placement 7 is not counted here.
    EXPECT_EQ(model->TryGetVideoAdData(AdPlacementId::EventPassDoubleReward)->Sessions().size(), 2u);

    EXPECT_TRUE(model->IsAvailable(AdPlacementId::EraPassDoubleReward, from)) << "no cooldown";
    // Without a cooldown the out value is MinValue, even though this placement was watched a
    // minute ago.
    EXPECT_EQ(from, DateTime::MinValue);

    EXPECT_FALSE(model->IsAvailable(AdPlacementId::ConsumablePassengers, from));
    // A placement without a row reports false together with MaxValue, so it does not look like one
    // that becomes available later.
    EXPECT_EQ(from, DateTime::MaxValue);
    EXPECT_EQ(model->TryGetVideoAdData(AdPlacementId::ConsumablePassengers), nullptr);

    // The clock now stands exactly on the end of the cooldown, and that moment already counts as
    // available.
    Advance(TimeSpan::FromMinutes(50));
    EXPECT_TRUE(model->IsAvailable(AdPlacementId::EventPassDoubleReward, from)) << "the hour is over";
}

TEST_F(VideoAdModelTest, FailuresRewardOnlyWhenThePlacementListsThem) {
    LoadViews("");
    // A placement that has a row also has data before its first view, so the pointer can be
    // dereferenced here.
    const VideoAdData& data = *model->TryGetVideoAdData(AdPlacementId::EventPassDoubleReward);
    // None is rewarded without being one of the listed failures.
    EXPECT_TRUE(data.RewardWhenFailed(AdFailReason::None));
    EXPECT_TRUE(data.RewardWhenFailed(AdFailReason::NoAdsToShow));
    EXPECT_TRUE(data.RewardWhenFailed(AdFailReason::NoInternetConnection));
    EXPECT_FALSE(data.RewardWhenFailed(AdFailReason::AdNotReady));
    // Placement 7 lists no failures, so a failed ad there earns nothing.
    EXPECT_FALSE(model->TryGetVideoAdData(AdPlacementId::EraPassDoubleReward)->RewardWhenFailed(AdFailReason::Unknown));
}

TEST_F(VideoAdModelTest, AWatchedAdIsRecordedLocallyUnlessUnknownOrInItsCooldown) {
    LoadViews("");
    // The view is stored with the current time, so the cooldown starts now and ends one hour from
    // now.
    Watch(AdPlacementId::EventPassDoubleReward);
    DateTime from;
    EXPECT_FALSE(model->IsAvailable(AdPlacementId::EventPassDoubleReward, from));
    EXPECT_EQ(from, now + TimeSpan::FromHours(1));
    EXPECT_EQ(journal, std::vector<std::string>{"seen EventPassDoubleReward"});

    // The second attempt falls inside the cooldown: it is logged and adds neither a session nor an
    // event.
    Watch(AdPlacementId::EventPassDoubleReward);
    EXPECT_TRUE(log.Contains("VideoAd Id EventPassDoubleReward not available yet."));
    Watch(AdPlacementId::ConsumablePassengers);
    EXPECT_TRUE(log.Contains("VideoAd Id ConsumablePassengers not found."));
    EXPECT_EQ(model->TryGetVideoAdData(AdPlacementId::EventPassDoubleReward)->Sessions().size(), 1u);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(network.sent.empty()) << "never sent to the backend";
}

} // namespace
} // namespace Game::Model::VideoAd
