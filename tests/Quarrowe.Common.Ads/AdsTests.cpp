/*
 * Drives the ad manager against a fake mediation SDK: tests raise SDK events by hand and check the
 * loads, callbacks, tracking and availability that follow. The fixture installs the fake, builds a
 * configuration whose callbacks write into its vectors, and starts the manager. Ads load only once
 * SDK initialisation completes. Results of a shown ad are held back until a frame runs, so tests
 * raise the events first and then run one. Two clocks are in play: frames move timers and retries,
 * while the fixture's own time governs the minimum gap between ads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Platform/AdsMediationSdk.h"
#include "Quarrowe.Common.Ads/AppLovinAdManager.h"
#include "Quarrowe.Common.Ads/AppLovinRewardedVideoAdapter.h"
#include "System/Exception.h"
#include "System/WallClock.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Quarrowe::Common::Ads;
using Platform::FakeAdsMediationSdk;
using Platform::MediationAdFormat;
using System::DateTime;
using System::TimeSpan;

constexpr auto Rewarded = MediationAdFormat::Rewarded;
constexpr auto Interstitial = MediationAdFormat::Interstitial;

// Ad data with a fixed answer to whether a failed ad still earns its reward, whatever the failure
// reason.
class TestAdData final : public IAdData {
public:
    explicit TestAdData(std::string placement, bool rewardWhenFailed = false)
        : _placement(std::move(placement)), _rewardWhenFailed(rewardWhenFailed) {}
    std::string Placement() const override { return _placement; }
    bool RewardWhenFailed(AdFailReason) const override { return _rewardWhenFailed; }

private:
    std::string _placement;
    bool _rewardWhenFailed;
};

// One call of the rewarded callback. The flags are independent: a failed ad can be rewarded
// without having been shown.
struct Result {
    bool rewarded;
    bool shown;
    AdFailReason reason;
};

class AdsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _sdk = std::make_shared<FakeAdsMediationSdk>();
        // The displaced SDK is kept so that TearDown can put it back in the process-wide slot.
        _previous = Platform::AdsMediationSdk::Install(_sdk);
        // This time moves only when a test assigns it. Wait runs frames and leaves it alone.
        _now = DateTime(2026, 5, 1, 12, 0, 0, System::DateTimeKind::Utc);
    }
    // The manager goes first, while the fake is still installed and the fixture members that its
    // callbacks write to are still alive. Reachability is reset because the fail reason test
    // switches it off.
    void TearDown() override {
        _manager.reset();
        Platform::AdsMediationSdk::Install(_previous);
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        EngineTest::TearDown();
    }

    // The callbacks capture the fixture, and each records its calls in order, so tests can compare
    // whole sequences. Tracking entries read placement:action:code, for example "shop:Opened:0".
    AdsConfiguration::Builder DefaultBuilder() {
        AdsConfiguration::Builder builder("player-1");
        builder.WithTimeProvider([this] { return _now; })
            .WithAdAvailableCallback([this](bool available) { availability.push_back(available); })
            .WithUserInteractionCallback([this](bool enabled) { interactions.push_back(enabled); })
            .WithEventTrackingCallback([this](const std::string& placement, const std::string& action, int code) {
                tracked.push_back(placement + ":" + action + ":" + std::to_string(code));
            });
        return builder;
    }
    // Holds rewarded ids in two places. By default the manager loads R1 from RewardedAdUnits; with
    // UseNewClientSegmentation it works through the Android id list instead. Tests must raise
    // events for the unit that matches their mode.
    std::shared_ptr<AppLovinConfiguration> Plugin(std::vector<std::string> rewardedIds = {"A", "B", "C"}) {
        auto plugin = std::make_shared<AppLovinConfiguration>();
        plugin->RewardedAdUnits = {{"", "R1", "iosR1"}};
        plugin->RewardedAdUnitIdsAndroid = std::move(rewardedIds);
        plugin->InterstitialAdUnits = {{"", "I1", ""}};
        return plugin;
    }
    // Init only starts the SDK, so its completion is raised here as well; without that no ad would
    // be requested. "DE" is the country that later appears in the revenue data.
    AppLovinAdManager& Start(AdsConfiguration::Builder builder, std::shared_ptr<AppLovinConfiguration> plugin) {
        _manager = std::make_unique<AppLovinAdManager>(builder.Build(), std::move(plugin));
        _manager->Init();
        _sdk->CompleteInitialization("DE");
        return *_manager;
    }
    void Show(AppLovinAdManager& manager, const std::string& placement = "shop", bool rewardWhenFailed = false) {
        manager.ShowRewardedVideo(std::make_shared<TestAdData>(placement, rewardWhenFailed),
                                  [this](bool rewarded, bool shown, AdFailReason reason) {
                                      results.push_back({rewarded, shown, reason});
                                  });
    }
    // Real time passes in frames of 0.5 s.
    void Wait(double seconds) { RunFrames(static_cast<int>(seconds * 2.0 + 0.5), 0.5); }

    std::shared_ptr<FakeAdsMediationSdk> _sdk;
    std::shared_ptr<Platform::IAdsMediationSdk> _previous;
    std::unique_ptr<AppLovinAdManager> _manager;
    DateTime _now;
    std::vector<bool> availability;
    std::vector<bool> interactions;
    std::vector<std::string> tracked;
    std::vector<Result> results;
};

// A zero duration means no timeout, not one that expires at once.
TEST_F(AdsTest, BuilderSetsTimeoutOnlyForANonZeroDuration) {
    auto off = AdsConfiguration::Builder("u").WithTimeoutDuration(TimeSpan::Zero).Build();
    EXPECT_FALSE(off->IsTimeoutEnabled);
    auto on = AdsConfiguration::Builder("u").WithTimeoutDuration(TimeSpan::FromSeconds(45)).Build();
    EXPECT_TRUE(on->IsTimeoutEnabled);
    EXPECT_EQ(on->TimeoutDuration, TimeSpan::FromSeconds(45));
}

TEST_F(AdsTest, BuilderDefaultsAndReplacedValues) {
    auto plain = AdsConfiguration::Builder("u").Build();
    EXPECT_FALSE(plain->UserConsent.has_value());
    EXPECT_EQ(plain->Logger, &Engine::Debug::DefaultLogger());
    // Without a time provider the configuration reads the wall clock, so the clock is pinned to
    // make the comparison exact.
    System::WallClock::UseManual(_now, TimeSpan::Zero);
    EXPECT_EQ(plain->GetTime(), _now);
    EXPECT_EQ(plain->GetTime().Kind(), System::DateTimeKind::Utc);

    auto custom = AdsConfiguration::Builder("u")
                      .WithUserConsent(false)
                      .WithSegment("a")
                      .WithSegment("b")
                      .WithTimeProvider([this] { return _now; })
                      .Build();
    ASSERT_TRUE(custom->UserConsent.has_value());
    EXPECT_FALSE(*custom->UserConsent);
    // The second WithSegment call replaces the first; segments don't add up.
    EXPECT_EQ(custom->Segment, "b");
    EXPECT_EQ(custom->GetTime(), _now);
}

// An exact, case-sensitive match on the segment wins, so "whales" gets "w" but "Whales" falls back
// to the first unit. The fallback also covers unknown segments.
TEST_F(AdsTest, AdUnitChoiceBySegment) {
    AppLovinConfiguration plugin;
    EXPECT_EQ(plugin.GetRewardedAdUnitId(""), "");
    plugin.RewardedAdUnits = {{"", "first", ""}, {"whales", "w", ""}, {"empty", "", ""}};
    const std::vector<std::tuple<std::string, std::string>> cases = {
        {"", "first"}, {"whales", "w"}, {"Whales", "first"}, {"empty", "first"}, {"other", "first"}};
    for (const auto& [segment, expected] : cases) {
        SCOPED_TRACE(segment);
        EXPECT_EQ(plugin.GetRewardedAdUnitId(segment), expected);
    }
}

TEST_F(AdsTest, InitHandsPlayerConsentAndSegmentsToTheSdk) {
    auto builder = DefaultBuilder();
    builder.WithUserConsent(true).WithUserSegments({AdsUserSegment(3, {1, 2})});
    auto plugin = Plugin();
    plugin->VerboseLogging = true;
    _manager = std::make_unique<AppLovinAdManager>(builder.Build(), plugin);
    _manager->Init();
    EXPECT_EQ(_sdk->UserId(), "player-1");
    EXPECT_EQ(_sdk->UserConsent(), std::optional<bool>(true));
    ASSERT_EQ(_sdk->SegmentCollection().size(), 1U);
    EXPECT_EQ(_sdk->SegmentCollection()[0].second, (std::vector<int>{1, 2}));
    EXPECT_TRUE(_sdk->VerboseLogging());
    EXPECT_EQ(_sdk->InitializeCalls(), 1);
    // The adapter appears only after initialisation completes, so callers must expect null between
    // Init and that event.
    EXPECT_EQ(_manager->RewardedVideoAdapter(), nullptr);
    // MinValue stands for no waiting time, since any current time is later.
    EXPECT_EQ(_manager->NextAdAvailable(), DateTime::MinValue);

    _sdk->CompleteInitialization();
    // The manager drops its initialisation listener once it has fired, then requests one ad of
    // each kind.
    EXPECT_EQ(_sdk->InitializedListeners(), 0U);
    EXPECT_EQ(_sdk->Loads(Rewarded), (std::vector<std::string>{"R1"}));
    EXPECT_EQ(_sdk->Loads(Interstitial), (std::vector<std::string>{"I1"}));
}

TEST_F(AdsTest, ShowWithoutAnAdapterAnswersNotReady) {
    auto plugin = std::make_shared<AppLovinConfiguration>();
    AppLovinAdManager& manager = Start(DefaultBuilder(), plugin);
    // The ad data grants a reward on failure, so the callback reports rewarded but not shown. It
    // comes at once, without a frame, and since no ad opens the user's input is never blocked.
    Show(manager, "shop", true);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].rewarded);
    EXPECT_FALSE(results[0].shown);
    EXPECT_EQ(results[0].reason, AdFailReason::AdNotReady);
    EXPECT_TRUE(interactions.empty());
}

// Each failed load moves straight on to the next unit; only after the last unit fails does a delay
// start before the list begins again at A.
TEST_F(AdsTest, NewSegmentationWalksTheUnitsThenBacksOff) {
    auto builder = DefaultBuilder();
    builder.UseNewClientSegmentation();
    Start(builder, Plugin());
    // The SDK's own retries are switched off because the adapter does its own, and the two would
    // otherwise overlap.
    EXPECT_EQ(_sdk->ExtraParameters().at("B").at("disable_auto_retries"), "true");
    auto fail = [this](const std::string& unit) { _sdk->RaiseLoadFailed(Rewarded, unit, {204, "no fill", "wf"}); };
    fail("A");
    fail("B");
    fail("C");
    EXPECT_EQ(_sdk->Loads(Rewarded), (std::vector<std::string>{"A", "B", "C"}));
    // Each full pass waits twice as long: 2, 4, 8, 16, 32, 64, then 64 again.
    for (const double delay : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
        SCOPED_TRACE(delay);
        // Clearing the recorded calls makes the checks below see only what this delay produces.
        _sdk->ClearCalls();
        // Stops one 0.5 s frame early: for a delay of 2, three frames bring no load and the fourth
        // requests A.
        Wait(delay - 0.5);
        EXPECT_TRUE(_sdk->Loads(Rewarded).empty());
        Wait(0.5);
        EXPECT_EQ(_sdk->Loads(Rewarded), (std::vector<std::string>{"A"}));
        // The whole pass fails without any waiting, which sets up the next, longer delay.
        fail("A");
        fail("B");
        fail("C");
    }
}

// With a single unit, every failure ends a pass. The first four failures stay out of the log, so
// brief gaps in ad supply make no noise; passes 5 and 6, at indexes 4 and 5, are logged.
TEST_F(AdsTest, NewSegmentationLogsLoadFailuresOnlyFromTheFifthPass) {
    TestSupport::LogCapture log;
    auto builder = DefaultBuilder();
    builder.UseNewClientSegmentation();
    Start(builder, Plugin({"A"}));
    std::vector<bool> logged;
    for (int pass = 0; pass < 6; ++pass) {
        log.Clear();
        _sdk->RaiseLoadFailed(Rewarded, "A", {5, "e", "w"});
        logged.push_back(log.Contains("Rewarded ad failed to load! adUnitId=A code=5 error=e waterfall=w"));
        // 64 s is the longest back-off, so the next load is always requested before the following
        // failure is raised.
        Wait(64);
    }
    EXPECT_EQ(logged, (std::vector<bool>{false, false, false, false, true, true}));
}

TEST_F(AdsTest, RewardedShowDeliversTheRewardAtTheEndOfTheFrame) {
    auto builder = DefaultBuilder();
    builder.UseNewClientSegmentation().WithMinTimeBetweenAds(TimeSpan::FromSeconds(30));
    AppLovinAdManager& manager = Start(builder, Plugin({"A"}));
    _sdk->RaiseLoaded(Rewarded, "A");
    EXPECT_EQ(availability, (std::vector<bool>{true}));
    EXPECT_TRUE(manager.IsRewardedVideoAvailable());

    Show(manager);
    EXPECT_EQ(_sdk->Calls().back().Name, "show rewarded");
    EXPECT_EQ(_sdk->Calls().back().Placement, "shop");
    // The 30 s gap counts from the moment of the show request, not from when the ad closes.
    EXPECT_EQ(manager.NextAdAvailable(), _now + TimeSpan::FromSeconds(30));
    _sdk->RaiseDisplayed(Rewarded, "A");
    _sdk->RaiseReceivedReward("A");
    _sdk->RaiseHidden(Rewarded, "A");
    // Display, reward and close have all been raised, yet the callback is still waiting for the
    // frame. Code that expects the result inside the SDK event would miss it.
    EXPECT_TRUE(results.empty());
    RunFrame();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].rewarded);
    EXPECT_TRUE(results[0].shown);
    EXPECT_EQ(results[0].reason, AdFailReason::None);
    EXPECT_EQ(tracked, (std::vector<std::string>{"shop:Requested:0", "shop:Opened:0", "shop:Rewarded:0",
                                                 "shop:Closed:0"}));
    Wait(3);
    // Blocked once, released by the result and again after 3 seconds.
    EXPECT_EQ(interactions, (std::vector<bool>{false, true, true}));
}

TEST_F(AdsTest, MinimumTimeBlocksShowsUntilANewAdLoads) {
    auto builder = DefaultBuilder();
    builder.UseNewClientSegmentation().WithMinTimeBetweenAds(TimeSpan::FromSeconds(30));
    AppLovinAdManager& manager = Start(builder, Plugin({"A"}));
    // Not ready: the request still moves the next availability.
    Show(manager);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].reason, AdFailReason::AdNotReady);
    EXPECT_FALSE(results[0].shown);
    EXPECT_EQ(manager.NextAdAvailable(), _now + TimeSpan::FromSeconds(30));

    // Only 10 of the 30 seconds have passed, so the second request comes inside the gap.
    _now = _now + TimeSpan::FromSeconds(10);
    results.clear();
    Show(manager);
    RunFrame();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].reason, AdFailReason::AdNotReady);

    _sdk->RaiseLoaded(Rewarded, "A");
    // A freshly loaded ad cancels the rest of the gap: 20 seconds were left, yet the next
    // availability returns to MinValue.
    EXPECT_EQ(manager.NextAdAvailable(), DateTime::MinValue);
    EXPECT_EQ(availability.back(), true);
}

TEST_F(AdsTest, TimeoutEndsAnUnrewardedAdAndTheLaterCloseChangesNothing) {
    auto builder = DefaultBuilder();
    builder.WithTimeoutDuration(TimeSpan::FromSeconds(45));
    AppLovinAdManager& manager = Start(builder, Plugin());
    _sdk->RaiseLoaded(Rewarded, "R1");
    TestSupport::LogCapture log;
    Show(manager);
    // Runs 91 frames of 0.5 s, just past the 45 s limit, and the result is still outstanding. It
    // must arrive within the next two frames, by 46.5 s.
    Wait(45.5);
    EXPECT_TRUE(results.empty());
    Wait(1);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_FALSE(results[0].rewarded);
    EXPECT_FALSE(results[0].shown);
    EXPECT_EQ(results[0].reason, AdFailReason::Unknown);
    EXPECT_TRUE(log.Contains("Ad timed out without reward."));
    // The SDK may still report the close after the timeout. The result has already been delivered,
    // so a second one would end the same request twice.
    _sdk->RaiseHidden(Rewarded, "R1");
    RunFrame();
    EXPECT_EQ(results.size(), 1U);
}

TEST_F(AdsTest, DisplayFailureMapsTheSdkCodeAndAsksTheAdData) {
    AppLovinAdManager& manager = Start(DefaultBuilder(), Plugin());
    _sdk->RaiseLoaded(Rewarded, "R1");
    Show(manager, "shop", true);
    // Leaves only the calls made by the failure itself, so the load found below is the replacement
    // ad. It is requested at once, ahead of the frame that delivers the result.
    _sdk->ClearCalls();
    _sdk->RaiseDisplayFailed(Rewarded, "R1", {-1009, "offline", ""});
    EXPECT_EQ(_sdk->Loads(Rewarded), (std::vector<std::string>{"R1"}));
    RunFrame();
    ASSERT_EQ(results.size(), 1U);
    // The reward comes from the ad data's answer, not from the SDK, which never raised a reward
    // event.
    EXPECT_TRUE(results[0].rewarded);
    EXPECT_FALSE(results[0].shown);
    EXPECT_EQ(results[0].reason, AdFailReason::NoInternetConnection);
    EXPECT_EQ(tracked.back(), "shop:Failed:-1009");
}

// Several SDK codes share a reason, and a code outside the table, such as 5, becomes Unknown.
TEST_F(AdsTest, FailReasonTable) {
    const std::vector<std::tuple<int, AdFailReason>> online = {{0, AdFailReason::None},
                                                               {204, AdFailReason::NoAdsToShow},
                                                               {-5001, AdFailReason::NoAdsToShow},
                                                               {-1000, AdFailReason::NoInternetConnection},
                                                               {-1009, AdFailReason::NoInternetConnection},
                                                               {5, AdFailReason::Unknown}};
    for (const auto& [code, reason] : online) {
        SCOPED_TRACE(code);
        EXPECT_EQ(AppLovinAdManager::GetVideoAdFailReason(code), reason);
    }
    // Being offline overrides the table, so 204 changes from NoAdsToShow to NoInternetConnection.
    // Code 0 still means no failure.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(AppLovinAdManager::GetVideoAdFailReason(5), AdFailReason::NoInternetConnection);
    EXPECT_EQ(AppLovinAdManager::GetVideoAdFailReason(204), AdFailReason::NoInternetConnection);
    EXPECT_EQ(AppLovinAdManager::GetVideoAdFailReason(0), AdFailReason::None);
}

// The two callback overloads are stored separately, so setting the second doesn't replace the
// first and a single payment reaches both.
TEST_F(AdsTest, RevenueGoesToBothImpressionCallbacks) {
    std::vector<std::string> impressions;
    std::vector<AdInfo> infos;
    auto builder = DefaultBuilder();
    builder
        .WithAdImpressionCallback([&](const std::string& platform, const std::string& source, const std::string& unit,
                                      const std::string& format, const std::string& currency, double value) {
            impressions.push_back(platform + "|" + source + "|" + unit + "|" + format + "|" + currency + "|" +
                                  std::to_string(value));
        })
        .WithAdImpressionCallback([&](const AdInfo& info) { infos.push_back(info); });
    Start(builder, Plugin());
    _sdk->RaiseRevenuePaid(Rewarded, "R1", {"net", "R1", "REWARDED", 0.5, "exact", "shop", "c1"});
    // The platform name and the currency aren't part of the raised event; the manager adds them.
    // The value has six decimals because std::to_string formats 0.5 that way.
    EXPECT_EQ(impressions, (std::vector<std::string>{"AppLovin|net|R1|REWARDED|USD|0.500000"}));
    ASSERT_EQ(infos.size(), 1U);
    EXPECT_EQ(infos[0].Country, "DE");
    EXPECT_EQ(infos[0].Placement, "shop");
}

TEST_F(AdsTest, TrackingKeyNotFoundIsLoggedAndTheFlowGoesOn) {
    TestSupport::LogCapture log;
    auto builder = DefaultBuilder();
    // Replaces the recording callback from DefaultBuilder with one that throws, as a lookup of an
    // unknown event name might.
    builder.WithEventTrackingCallback(
        [](const std::string&, const std::string&, int) { throw System::KeyNotFoundException("no such key"); });
    AppLovinAdManager& manager = Start(builder, Plugin());
    _sdk->RaiseLoaded(Rewarded, "R1");
    Show(manager);
    EXPECT_TRUE(log.Contains("Failed to send tracking event! placement: shop action: Requested message: no such key"));
    // A tracking failure must not cost the player the ad: the show call still reaches the SDK
    // after the exception is logged.
    EXPECT_EQ(_sdk->Calls().back().Name, "show rewarded");
    // An empty placement is never tracked.
    log.Clear();
    manager.TrackEvent("", "Opened", 0);
    EXPECT_FALSE(log.Contains("Failed to send tracking event"));
}

// An interstitial has no reward, so closing it is the success case and gives None. The request
// made before an ad has loaded is answered at once, while the one for a shown ad waits for the
// next frame.
TEST_F(AdsTest, InterstitialDismissCountsAsSuccess) {
    AppLovinAdManager& manager = Start(DefaultBuilder(), Plugin());
    std::vector<AdFailReason> reasons;
    manager.ShowInterstitial(std::make_shared<TestAdData>("level"), [&](AdFailReason r) { reasons.push_back(r); });
    ASSERT_EQ(reasons.size(), 1U);
    EXPECT_EQ(reasons[0], AdFailReason::AdNotReady);
    _sdk->RaiseLoaded(Interstitial, "I1");
    EXPECT_TRUE(manager.IsInterstitialAvailable());
    manager.ShowInterstitial(std::make_shared<TestAdData>("level"), [&](AdFailReason r) { reasons.push_back(r); });
    _sdk->RaiseHidden(Interstitial, "I1");
    RunFrame();
    ASSERT_EQ(reasons.size(), 2U);
    EXPECT_EQ(reasons[1], AdFailReason::None);
}

TEST_F(AdsTest, DisposeUnsubscribesAndDropsPendingResults) {
    AppLovinAdManager& manager = Start(DefaultBuilder(), Plugin());
    _sdk->RaiseLoaded(Rewarded, "R1");
    Show(manager);
    // The close leaves a result waiting for the next frame, and disposing before that frame runs
    // must drop it. Otherwise the callback could reach a screen that is already gone.
    _sdk->RaiseHidden(Rewarded, "R1");
    manager.Dispose();
    // No ad listener may remain, or later SDK events would call into a disposed manager. TearDown
    // then destroys this same manager, so destruction has to work after Dispose.
    EXPECT_EQ(_sdk->AdListeners(), 0U);
    RunFrames(3);
    EXPECT_TRUE(results.empty());
}

} // namespace
