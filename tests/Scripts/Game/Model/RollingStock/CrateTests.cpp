// The premium ad crate's counters and interval list, and the platform crates with the backend's
// rewards, including answers for crates the client no longer holds.
#include <gtest/gtest.h>

#include "Scripts/Game/Model/CrateAd/CrateCommands.h"
#include "Scripts/Game/Model/CrateAd/CrateEvents.h"
#include "Scripts/Game/Model/RollingStock/SecondHalfFixture.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Game::Model::Testing {
namespace {

using namespace Identifiers;
using namespace CrateAd;
using Json = Quarrowe::Common::Backend::Json;
using System::TimeSpan;

// LoadCrates fills both crate models and starts three event records. The tests then act from two
// sides, with client commands through the command processor and backend commands through
// ServerCommand, and check the models, the stock, the sent commands and the recorded names. The
// models are fetched from the context on each use, so they stay correct after SetUpFresh replaces
// the state, but a test has to load before it asks for them.
class CrateTest : public SecondHalfTest {
protected:
    // The default ad block has two claims and a reset date on the following day. A test of the
    // reset passes its own block.
    void LoadCrates(const std::string& adCrate = R"({"Claims": 2, "NextSpawnAvailableAt": "2026-03-10T10:05:00Z",
        "LimitResetAvailableAt": "2026-03-11T00:00:00Z"})") {
        LoadAll({{"ad_crate", adCrate}, {"crate", "{}"}});
        // Recording starts after the load, unlike in the gift tests, so the event lists hold what
        // the test's own commands cause and not what loading announces.
        Record<CrateAdEvents::CratePremiumChangedEvent>("premium");
        Record<CrateEvents::CrateRewardUpdatedEvent>("reward");
        Record<CrateEvents::CrateClaimedEvent>("claimed");
    }
    CrateAdModel& Ads() { return *context->Get<CrateAdModel>(); }
    CrateModel& Crates() { return *context->Get<CrateModel>(); }
    // Builds a rewards block in the backend's form. The doubled braces matter: the outer pair
    // makes Items an array and the inner one its single object, so dropping a pair would send an
    // object where a list is expected.
    static Json Reward(const char* material, int amount) {
        return {
            {"Items", {{{"Id", 1}, {"Value", material}, {"Amount", amount}, {"IsDoubleable", false}, {"Weight", 0}}}}};
    }
};

// The claim count picks the wait before the next crate: 0 gives 60 seconds, 1 gives 120 and 2
// gives 300. Five claims still give 300, so a high count stays on the longest wait instead of
// running off the list.
TEST_F(CrateTest, PremiumCrateIntervalsByClaims) {
    LoadCrates();
    const std::pair<int, int> cases[] = {{0, 60}, {1, 120}, {2, 300}, {5, 300}};
    for (const auto& [claims, seconds] : cases) {
        SCOPED_TRACE(claims);
        EXPECT_EQ(Ads().GetSpawnPremiumCrateInterval(claims), seconds);
    }
}

TEST_F(CrateTest, AMissingOrMalformedIntervalListIsAClearError) {
    // The texts are an empty setting, a list without entries, a gap between commas, a wrong
    // separator, a word, and a number above 2147483647, the most a 32-bit int holds. All must end
    // in the same exception type, not in a default interval.
    for (const char* text : {"", "[]", "[60,,300]", "[60;120]", "[sixty]", "[99999999999]"}) {
        SCOPED_TRACE(text);
        // A fresh state per text keeps the bad list of one round from reaching the load of the
        // next.
        SetUpFresh();
        LoadCrates();
        // The list is replaced after the load, so the error has to come from the getter, which
        // must see the current setting and not a copy parsed earlier.
        UseSetting("ad_crate", "spawn_durations", text);
        try {
            Ads().GetSpawnPremiumCrateInterval(0);
            // Reached when the call returns normally. Without this line a text that is quietly
            // accepted would pass the test.
            ADD_FAILURE() << "no error";
        } catch (const System::FormatException& error) {
            // The message has to name the block and the key, so that whoever edits the settings
            // can find the bad entry.
            EXPECT_NE(std::string(error.what()).find("ad_crate/spawn_durations"), std::string::npos) << error.what();
        }
    }
    // Spaces around the numbers are read as whole numbers.
    UseSetting("ad_crate", "spawn_durations", "[ 30 , 45 ]");
    // Seven claims are far past a list of two, so the last entry, 45, is the answer.
    EXPECT_EQ(Ads().GetSpawnPremiumCrateInterval(7), 45);
}

// The saved reset time of 09:00 has passed when the block is loaded, so the three claims drop to
// 0. The saved spawn time of 12:00 is replaced as well: the next crate comes 60 seconds after the
// start, the interval for zero claims, and the next reset is 86400 seconds, one day, away.
TEST_F(CrateTest, APastResetAtLoadStartsTheClaimsAgain) {
    LoadCrates(R"({"Claims": 3, "NextSpawnAvailableAt": "2026-03-10T12:00:00Z",
        "LimitResetAvailableAt": "2026-03-10T09:00:00Z"})");
    EXPECT_EQ(Ads().GetData().Claims, 0);
    EXPECT_EQ(Ads().GetData().NextSpawnAvailableAt, Start().AddSeconds(60));
    EXPECT_EQ(Ads().GetData().LimitResetAvailableAt, Start().AddSeconds(86400));
}

TEST_F(CrateTest, ThePremiumCycleSpawnPlaceAndClaim) {
    LoadCrates();
    // The spawn command carries no data. The reward and the counters arrive with the backend's
    // answer below, whose 4 claims replace the 2 that were loaded.
    context->CommandProcessor().Process(AdCrateSpawnCommandInput{});
    ServerCommand("AdCrate:Spawn", "ad-1",
                  {{"AdCrateData",
                    {{"Claims", 4},
                     {"NextSpawnAvailableAt", "2026-03-10T10:00:00Z"},
                     {"LimitResetAvailableAt", "1970-01-01T00:00:00Z"},
                     {"Rewards", Reward("gem", 7)}}}});
    EXPECT_EQ(Ads().GetData().Claims, 4);
    EXPECT_EQ(Ads().GetData().LimitResetAvailableAt, CrateAdModel::NoLimitReset()) << "1970 means no reset";
    ASSERT_TRUE(Ads().GetAdCrateReward().has_value());
    // The rail is remembered beside the reward, and the claim has to clear both, or the next crate
    // would seem to be standing already.
    context->CommandProcessor().Process(AdCrateSetOnRailCommandInput{RailId("crane_1")});
    ASSERT_TRUE(Ads().GetAdCrateSpawnedOnRailId().has_value());

    // Moving the clock shows that the next interval is counted from the moment of the claim and
    // not from the spawn or the load.
    now = now + TimeSpan::FromSeconds(10);
    context->CommandProcessor().Process(AdCrateClaimCommandInput{});
    EXPECT_EQ(Economy().Amount("gem"), 7);
    // The claim raises the backend's 4 to 5 locally, and the new count chooses the interval: 5
    // gives 300 seconds from now.
    EXPECT_EQ(Ads().GetData().Claims, 5);
    EXPECT_EQ(Ads().GetData().NextSpawnAvailableAt, now.AddSeconds(300));
    EXPECT_FALSE(Ads().GetAdCrateReward().has_value());
    EXPECT_FALSE(Ads().GetAdCrateSpawnedOnRailId().has_value());
    // A claim without a pending reward still counts.
    context->CommandProcessor().Process(AdCrateClaimCommandInput{});
    EXPECT_EQ(Ads().GetData().Claims, 6);
    EXPECT_EQ(Economy().Amount("gem"), 7);
    // Checked before the reset command, so anything that command announces is not counted here.
    EXPECT_EQ(events, (std::vector<std::string>{"premium", "premium", "premium"}));

    context->CommandProcessor().Process(AdCrateResetLimitsCommandInput{});
    EXPECT_EQ(Ads().GetData().Claims, 0);
    // With the claims back at 0 the wait is the shortest again, 60 seconds from the current time.
    EXPECT_EQ(Ads().GetData().NextSpawnAvailableAt, now.AddSeconds(60));
    std::vector<std::string> wire;
    // The names are gathered in sending order and compared as a whole, so an extra command fails
    // the test as surely as a lost one.
    for (const auto& sent : network.sent) wire.push_back(sent.Name);
    EXPECT_EQ(wire, (std::vector<std::string>{"AdCrate:Spawn", "AdCrate:Claim", "AdCrate:Claim"}))
        << "the set-on-rail and reset commands stay local";

    // Another date is stored as sent.
    ServerCommand("AdCrate:Spawn", "ad-2",
                  {{"AdCrateData",
                    {{"Claims", 1},
                     {"NextSpawnAvailableAt", "2026-03-10T10:00:00Z"},
                     {"LimitResetAvailableAt", "2026-03-12T00:00:00Z"}}}});
    EXPECT_EQ(Ads().GetData().LimitResetAvailableAt, System::DateTime(2026, 3, 12, 0, 0, 0, System::DateTimeKind::Utc));
    // This answer has no Rewards entry, which must leave the crate without a pending reward.
    EXPECT_FALSE(Ads().GetAdCrateReward().has_value());
}

TEST_F(CrateTest, APlatformCrateIsSpawnedRewardedAndClaimed) {
    LoadCrates();
    // Crate ids come from a counter that outlives a single test. Without the reset, crate_0 and
    // crate_1 would depend on which tests ran earlier in the process.
    CrateData::ResetCounterForTests();
    auto first = std::make_shared<CrateData>(RailId("crane_1"), 1, Engine::Vector3(1, 2, 3));
    auto second = std::make_shared<CrateData>(RailId("crane_2"), 2, Engine::Vector3());
    EXPECT_EQ(first->CrateId, "crate_0");
    EXPECT_EQ(second->CrateId, "crate_1");
    // The end position is set before the spawn command because that command sends the crate's data
    // as it is at that time.
    first->SetPositionEnd(Engine::Vector3(4, 5, 6));
    context->CommandProcessor().Process(CrateSpawnCommandInput{first});
    context->CommandProcessor().Process(CrateSpawnCommandInput{second});
    // Both crates are held, but the second is on platform 2, so platform 1 counts one.
    EXPECT_EQ(Crates().GetRailPlatformCratesCount(1), 1);
    ASSERT_EQ(network.sent.size(), 2u);
    EXPECT_EQ(network.sent[0].Name, "Crate:Spawn");
    // The whole text is compared, so the order of the fields is part of the check, and so is the
    // number format: a coordinate of 1 goes out as 1.0.
    EXPECT_EQ(network.sent[0].Parameters.dump(),
              R"({"CrateId":"crate_0","CrateData":{"CrateId":"crate_0","RailId":"crane_1","RailPlatformIndex":1,)"
              R"("RailPlatformPositionIndex":0,"PositionStart":{"x":1.0,"y":2.0,"z":3.0},)"
              R"("PositionEnd":{"x":4.0,"y":5.0,"z":6.0}}})");

    // The answer is matched by CrateId and brings just the reward. The model shares the record
    // with the test, so the reward shows up through the pointer held here.
    ServerCommand("Crate:Spawn", "c-1", {{"Crate", {{"CrateId", "crate_0"}, {"Rewards", Reward("money", 25)}}}});
    ASSERT_TRUE(first->Reward.has_value());
    ASSERT_EQ(Recorded<CrateEvents::CrateRewardUpdatedEvent>().size(), 1u);
    // This compares pointers, not contents: a listener gets the same object the model keeps, and
    // an equal copy would fail.
    EXPECT_EQ(Recorded<CrateEvents::CrateRewardUpdatedEvent>()[0].CrateData, first) << "the model's own record";

    context->CommandProcessor().Process(CrateClaimCommandInput{"crate_0"});
    EXPECT_EQ(Economy().Amount("money"), 25);
    // A claimed crate leaves the model altogether, so its id gives null and its platform's count
    // falls from 1 to 0.
    EXPECT_EQ(Crates().GetCrateData("crate_0"), nullptr);
    EXPECT_EQ(Crates().GetRailPlatformCratesCount(1), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "claimed"}));
    // A crate without a reward yet is claimed for nothing.
    context->CommandProcessor().Process(CrateClaimCommandInput{"crate_1"});
    EXPECT_EQ(Economy().Amount("money"), 25);
    // The claim is sent even though it pays nothing, so money stays at 25 while the backend still
    // hears of it.
    EXPECT_EQ(network.sent.back().Name, "Crate:Claim");
}

TEST_F(CrateTest, AnswersForCratesNotHeldAreLoggedAndIgnored) {
    LoadCrates();
    // After a restart the backend's answer finds no crate.
    ServerCommand("Crate:Spawn", "c-9", {{"Crate", {{"CrateId", "crate_41"}, {"Rewards", Reward("money", 25)}}}});
    EXPECT_TRUE(log.Contains("Reward for a crate that is not held ignored: crate_41"));
    // Emptied so that the later check sees the claim's traffic alone.
    network.sent.clear();
    context->CommandProcessor().Process(CrateClaimCommandInput{"crate_41"});
    EXPECT_TRUE(log.Contains("Crate to claim not found: crate_41"));
    EXPECT_TRUE(network.sent.empty()) << "a claim of nothing is not sent";
    EXPECT_EQ(Economy().Amount("money"), 0);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace Game::Model::Testing
