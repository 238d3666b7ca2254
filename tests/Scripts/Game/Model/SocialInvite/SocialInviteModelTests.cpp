#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../SmallModelsFixture.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteCommands.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteEvents.h"
#include "System/TimeSpan.h"

namespace Game::Model::SocialInvite {
namespace {

using System::TimeSpan;

class SocialInviteModelTest : public Testing::SmallModelsTest {
protected:
    void SetUp() override {
        // The base SetUp creates the context whose aggregator is used below. Registering before
        // Load() means that events raised while loading are counted as well.
        SmallModelsTest::SetUp();
        context->EventAggregator()->Register<SocialInviteEvents::SocialInviteRewardChangedEvent>(
            Quarrowe::Common::EventHandler<SocialInviteEvents::SocialInviteRewardChangedEvent>::FromCallable(
                [this](const SocialInviteEvents::SocialInviteRewardChangedEvent&) { ++rewardChanges; }));
        context->EventAggregator()->Register<SocialInviteEvents::SocialInviteLinkGeneratedEvent>(
            Quarrowe::Common::EventHandler<SocialInviteEvents::SocialInviteLinkGeneratedEvent>::FromCallable(
                [this](const SocialInviteEvents::SocialInviteLinkGeneratedEvent& e) {
                    // The flag tells what the share found, not what it left behind: the first
                    // share reports "available" although the model is already waiting when the
                    // call returns.
                    links.push_back(e.Link + (e.IsAvailableToClaim ? " available" : " waiting"));
                }));
    }

    void LoadLastShareAt(const std::string& time) {
        Load(R"({"Type": "social_invite", "Data": {"LastLinkWithRewardsGeneratedAt": ")" + time + R"("}})");
    }

    void Share(const std::string& link) {
        auto data = std::make_shared<SocialInviteShareLink>();
        data->Link = link;
        // Runs the command through its backend interface, as an answer with only the link filled
        // in.
        static_cast<Quarrowe::Common::Backend::IBackendCommand<GameModelContext>&>(share).Execute(context, data);
    }

    // Server time and the scheduler's clock move together.
    void Advance(TimeSpan span) {
        // The server time moves first, so a callback run by the frame or the tick already reads
        // the new time. In the other order a timer due now would still see the old hour.
        now = now + span;
        RunFrame(span.TotalSeconds());
        app->TickUpdate();
    }

    SocialInviteShareLinkCommand share;
    int rewardChanges = 0;
    std::vector<std::string> links;
};

TEST_F(SocialInviteModelTest, WithoutABlockTheRewardIsWaitingAtOnce) {
    Load();
    EXPECT_TRUE(Invites().IsAvailableToClaim());
    ASSERT_TRUE(Invites().GetGeneratedRewardItem().has_value());
    EXPECT_EQ(*Invites().GetGeneratedRewardItem(), ValueObjects::Item(Identifiers::MaterialId("gem"), 25, false, 0));
    EXPECT_EQ(Invites().GetDefinedRewardItem(), Invites().GetGeneratedRewardItem());
}

TEST_F(SocialInviteModelTest, AShareOpensADayOfWaitingThatPaysNothingAndKeepsTheTimer) {
    Load();
    Share("link-1");                                                    // 10:00
    EXPECT_EQ(Warehouse().added, (std::vector<std::string>{"gem 50"})); // scaled by the era's coefficient
    EXPECT_FALSE(Invites().IsAvailableToClaim());
    EXPECT_FALSE(Invites().GetGeneratedRewardItem().has_value());
    EXPECT_EQ(Invites().GetTimeSecToNextClaim(), TimeSpan::FromHours(24));

    Advance(TimeSpan::FromHours(5)); // 15:00
    Share("link-2");
    EXPECT_EQ(Warehouse().added.size(), 1u);
    // Still counted from the paying share at 10:00: 24 - 5 = 19 hours. Had the second share
    // restarted the wait, this would be 24.
    EXPECT_EQ(Invites().GetTimeSecToNextClaim(), TimeSpan::FromHours(19));
    EXPECT_EQ(links, (std::vector<std::string>{"link-1 available", "link-2 waiting"}));

    // Clears what the shares may have raised, so that only the timer's event is counted from here.
    rewardChanges = 0;
    // Stops at 09:59:58, two seconds short, to show that the timer does not fire early.
    Advance(TimeSpan::FromHours(19) - TimeSpan::FromSeconds(2));
    EXPECT_EQ(rewardChanges, 0);
    EXPECT_FALSE(Invites().GetGeneratedRewardItem().has_value());

    Advance(TimeSpan::FromSeconds(2)); // 10:00 the next day
    EXPECT_TRUE(Invites().IsAvailableToClaim());
    EXPECT_LE(Invites().GetTimeSecToNextClaim(), TimeSpan::Zero);
    EXPECT_EQ(rewardChanges, 1);
    EXPECT_TRUE(Invites().GetGeneratedRewardItem().has_value());
}

TEST_F(SocialInviteModelTest, ABlockWithARecentShareStartsWaiting) {
    // The wait runs from the stored time, not from loading: 04:00 plus 24 hours is 18 hours after
    // the 10:00 start.
    LoadLastShareAt("2026-03-10T04:00:00Z"); // six hours ago
    EXPECT_FALSE(Invites().IsAvailableToClaim());
    EXPECT_FALSE(Invites().GetGeneratedRewardItem().has_value());
    EXPECT_EQ(Invites().GetTimeSecToNextClaim(), TimeSpan::FromHours(18));
    Advance(TimeSpan::FromHours(18));
    EXPECT_TRUE(Invites().GetGeneratedRewardItem().has_value());
}

TEST_F(SocialInviteModelTest, WithNoRewardConfiguredAShareStillRestartsTheWait) {
    UseSetting("social_invite", "reward_material_id", "");
    Load();
    EXPECT_FALSE(Invites().GetDefinedRewardItem().has_value());
    EXPECT_FALSE(Invites().GetGeneratedRewardItem().has_value());
    Share("link");
    // Paying and waiting are separate steps: nothing reaches the warehouse, yet the event still
    // says "available" and the next claim is blocked.
    EXPECT_TRUE(Warehouse().added.empty());
    EXPECT_EQ(links, (std::vector<std::string>{"link available"}));
    EXPECT_FALSE(Invites().IsAvailableToClaim());
}

TEST_F(SocialInviteModelTest, TheWiresRewardsMayBeNullAndAreNeverPaid) {
    Load();
    // Three shapes the parser has to accept: rewards with an amount of 999, an explicit null, and
    // no rewards field. No time passes between them, so only the first finds a reward waiting.
    for (const char* wire :
         {R"({"Link": "link-1", "Rewards": {"Items": [{"Id": "material", "Value": "gem", "Amount": 999}]}})",
          R"({"Link": "link-2", "Rewards": null})", R"({"Link": "link-3"})"}) {
        SCOPED_TRACE(wire);
        auto data = std::make_shared<SocialInviteShareLink>();
        *data = Quarrowe::Common::Backend::Json::parse(wire).get<SocialInviteShareLink>();
        static_cast<Quarrowe::Common::Backend::IBackendCommand<GameModelContext>&>(share).Execute(context, data);
    }
    EXPECT_EQ(Warehouse().added, (std::vector<std::string>{"gem 50"})); // the client's own reward, once
    EXPECT_EQ(links, (std::vector<std::string>{"link-1 available", "link-2 waiting", "link-3 waiting"}));
}

TEST_F(SocialInviteModelTest, ADisposedModelIsNotCalledByItsTimer) {
    Load();
    Share("link");
    // Disposes the context while the 24-hour timer is still pending, then moves an hour past its
    // deadline.
    context->Dispose();
    Advance(TimeSpan::FromHours(25)); // would reach the disposed model under ASan
    SUCCEED();
}

} // namespace
} // namespace Game::Model::SocialInvite
