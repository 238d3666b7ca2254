/*
 * Checks how the ad manager configures the ad wrapper and turns the wrapper's answers into
 * rewards, refusals or compensation. Start loads the player, segment and ad views, fills the
 * services and the static host hooks, and then calls Init, which creates the wrapper through one
 * of those hooks. Show asks for a video, the scripted wrapper keeps the callback, and Answer later
 * delivers the outcome, so a test can move the server clock in between. What reaches the player,
 * the ad state tracking and the floating texts is collected in lists that the tests compare.
 */
#include "Scripts/Game/Presentation/Managers/AdManagers/AdManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Ads/AdsConfiguration.h"
#include "Quarrowe.Common.Ads/AppLovinConfiguration.h"
#include "Quarrowe.Common.Ads/IAds.h"
#include "Scripts/Game/Model/Ad/AdSettingModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/SmallModelsFixture.h"
#include "Scripts/Game/Model/VideoAd/VideoAdEvents.h"
#include "Scripts/Game/Model/VideoAd/VideoAdModel.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Enum.h"

namespace Game::Presentation::Managers {
namespace {

namespace Ads = Quarrowe::Common::Ads;
using Game::Model::ModelRegistry;
using System::TimeSpan;

// The wrapper as the manager sees it: the configuration it was made with and the shows asked of it,
// answered by the test.
class ScriptedWrapper final : public Ads::IAds {
public:
    std::shared_ptr<const Ads::AdsConfiguration> configuration;
    std::shared_ptr<const Ads::AppLovinConfiguration> plugin;
    bool started = false;
    std::vector<std::string> shown;
    // Holds the callback of the latest show only: another show before an answer would replace it.
    RewardedVideoCallback pending;

    void Init() override { started = true; }
    void ShowDebugger() override {}
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowRewardedVideo(std::shared_ptr<const Ads::IAdData> adData, RewardedVideoCallback callback) override {
        shown.push_back(adData->Placement());
        // The callback is kept and not called here, which leaves the moment and the content of the
        // answer to the test.
        pending = std::move(callback);
    }
    System::DateTime NextAdAvailable() const override { return System::DateTime(2030, 1, 1); }
    bool IsInterstitialAvailable() const override { return false; }
    void ShowInterstitial(std::shared_ptr<const Ads::IAdData>, InterstitialCallback) override {}
    void Answer(bool rewarded, bool adShown, AdFailReason reason) {
        // The callback is taken out and the slot cleared before the call, so a new show started
        // from within the callback is not wiped out.
        auto callback = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(callback) << "no show is waiting";
        callback(rewarded, adShown, reason);
    }
};

// Both kinds of floating text go into the same list, so a test need not care which one the manager
// uses.
struct RecordingTexts final : INotificationManager {
    std::vector<std::string> shown;
    void ShowFloatingText(std::string_view text, float) override { shown.emplace_back(text); }
    void ShowFloatingTextHere(std::string_view text, float) override { shown.emplace_back(text); }
};

const ModelRegistry& AdModels() {
    // Built once and shared, because the fixture hands out a reference to it for its models.
    static const ModelRegistry registry =
        ModelRegistry::Of<Game::Model::Player::PlayerModel, Game::Model::VideoAd::VideoAdModel,
                          Game::Model::Ad::AdSettingModel>();
    return registry;
}

// The fixture's placements: 8 with an hour's cooldown that rewards failures 2 and 3 anyway, 7 without
// a cooldown or such failures; the ads settings give failed-ad rewards 600 s apart and compensate an
// unrewarded ad 30 s after the request.
class AdManagerTest : public Game::Model::Testing::SmallModelsTest {
protected:
    const ModelRegistry& Models() const override { return AdModels(); }

    void SetUp() override {
        SmallModelsTest::SetUp();
        presentation = &app->GetContext<PresentationContext>();
        // Managers find their context through a static pointer. This test's manager is a plain
        // member and not made by the context, so the pointer is set by hand.
        ManagerBase<>::Inject(presentation);
        // The manager announces through this event that losing focus is expected. The handler
        // below only counts the announcements.
        context->EventAggregator()->Register<AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent>(
            Quarrowe::Common::MakeHandler<&AdManagerTest::OnFocusIgnored>(this));
    }
    void TearDown() override {
        // The manager is disposed while its host hooks, context and event aggregator are still in
        // place.
        manager.Dispose();
        // The host is static and its hooks capture this fixture. Replacing them keeps the next
        // test from calling into a destroyed object.
        AdManager::Host() = AdServices{};
        ManagerBase<>::Inject(nullptr);
        SmallModelsTest::TearDown();
    }
    void OnFocusIgnored(const AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent&) {
        ++focusIgnored;
    }

    // The player (a tester when asked), the ad segment and the views, then the manager started.
    void Start(bool tester = false, const std::string& segment = "", bool withPlugin = true) {
        // The data is loaded before the services are filled, since the definitions and models they
        // refer to come from it.
        Load(Blocks({{"player", std::string(R"({"Id": "p-7", "Level": 1, "IsTester": )") + (tester ? "true" : "false") + "}"},
                     {"ad_setting", R"({"SegmentName": ")" + segment + R"(", "CustomParams": []})"},
                     {"video_ad", R"({"AdViews": [], "CreatedAt": "2026-01-01T00:00:00Z"})"}}));
        auto& services = presentation->Services();
        services.EventAggregator = context->EventAggregator();
        services.CommandProcessor = &context->CommandProcessor();
        services.Definitions = context->Definitions();
        services.GameModel = context;
        // The clock is read at each call, so a test moves the time by assigning to now.
        services.ServerTime = [this] { return now; };
        services.Notifications = &texts;
        AdManager::Host().PluginConfiguration = [this, withPlugin]() -> std::shared_ptr<const Ads::AppLovinConfiguration> {
            // A null result stands for a build without the plugin's configuration.
            return withPlugin ? plugin : nullptr;
        };
        AdManager::Host().RequireConsent = [this] { return requireConsent; };
        AdManager::Host().CreateWrapper = [this](std::shared_ptr<const Ads::AdsConfiguration> configuration,
                                                   std::shared_ptr<const Ads::AppLovinConfiguration> given) {
            wrapper->configuration = std::move(configuration);
            wrapper->plugin = std::move(given);
            // The same wrapper object is handed out whenever one is asked for, so a test can
            // inspect it before and after Init.
            return wrapper;
        };
        AdManager::Host().TrackAdState = [this](const std::string& placement, const std::string& action, int code) {
            states.push_back(placement + " " + action + " " + std::to_string(code));
        };
        // Init comes last because it reads the services and hooks set above. Anything a test wants
        // to vary must be set before Start.
        manager.Init();
    }
    // Shows a video for the placement; the callback's answer lands in `answers`.
    void Show(AdPlacementId placement) {
        // The lambda captures the fixture, and the words it records, such as "rewarded shown
        // None", give the three arguments in their order.
        manager.ShowRewardedVideo(placement, [this](bool rewarded, bool adShown, AdFailReason reason) {
            answers.push_back(std::string(rewarded ? "rewarded" : "not rewarded") + (adShown ? " shown " : " not shown ") +
                              System::Enum::ToString(reason));
        });
    }
    bool InCooldown(AdPlacementId placement) const {
        // The model fills in a time here that this check does not need. It asks only whether the
        // placement is available now.
        System::DateTime from;
        return !context->Get<Game::Model::VideoAd::VideoAdModel>()->IsAvailable(placement, from);
    }

    PresentationContext* presentation = nullptr;
    AdManager manager;
    std::shared_ptr<ScriptedWrapper> wrapper = std::make_shared<ScriptedWrapper>();
    std::shared_ptr<Ads::AppLovinConfiguration> plugin = std::make_shared<Ads::AppLovinConfiguration>();
    bool requireConsent = false;
    RecordingTexts texts;
    std::vector<std::string> answers;
    std::vector<std::string> states;
    int focusIgnored = 0;
};

TEST_F(AdManagerTest, InitStartsTheWrapperWithThePlayerTheSettingsAndTheSegment) {
    Start(false, "whales");
    ASSERT_TRUE(wrapper->started);
    const Ads::AdsConfiguration& configuration = *wrapper->configuration;
    EXPECT_EQ(wrapper->plugin, plugin);
    EXPECT_EQ(configuration.UserId, "p-7");
    EXPECT_EQ(configuration.Segment, "whales");
    // The 30 seconds come from the fixture's ads settings, not from the wrapper.
    EXPECT_EQ(configuration.MinTimeBetweenAds, TimeSpan::FromSeconds(30));
    EXPECT_FALSE(configuration.IsTimeoutEnabled) << "enable_timeout is 0";
    // The consent has three states: given, refused and not stated. It must be present before its
    // value is read.
    ASSERT_TRUE(configuration.UserConsent.has_value());
    EXPECT_TRUE(*configuration.UserConsent) << "the build asks no consent";
    EXPECT_EQ(configuration.GetTime(), now) << "the server clock";
    EXPECT_EQ(manager.NextAdAvailable(), System::DateTime(2030, 1, 1));
    EXPECT_TRUE(manager.IsRewardedVideoAvailable());
}

TEST_F(AdManagerTest, ABuildThatAsksForConsentLeavesItUnsaidAndATimeoutNeedsItsSwitch) {
    requireConsent = true;
    // The setting is changed before Start, because the manager builds the configuration during
    // Init.
    UseSetting("ads", "enable_timeout", "1");
    Start();
    EXPECT_FALSE(wrapper->configuration->UserConsent.has_value());
    EXPECT_TRUE(wrapper->configuration->IsTimeoutEnabled);
    EXPECT_EQ(wrapper->configuration->TimeoutDuration, TimeSpan::FromSeconds(60));
}

TEST_F(AdManagerTest, WithoutThePluginConfigurationNoWrapperIsMadeAndAShowFailsAtOnce) {
    Start(false, "", false);
    EXPECT_TRUE(log.Contains("Missing AppLovin configuration!"));
    // The wrapper object exists in the fixture regardless, so the unset flag is what shows that
    // the manager never took it up.
    EXPECT_FALSE(wrapper->started);
    EXPECT_FALSE(manager.IsRewardedVideoAvailable());
    EXPECT_EQ(manager.NextAdAvailable(), System::DateTime::MinValue);
    Show(AdPlacementId::EventPassDoubleReward);
    // The caller still gets an answer, and at once, so an interface waiting for the ad does not
    // hang.
    EXPECT_EQ(answers, std::vector<std::string>{"not rewarded not shown NoAdsToShow"});
}

TEST_F(AdManagerTest, APlacementWithoutDataFailsAtOnceWithAWarning) {
    Start();
    Show(AdPlacementId::ConsumablePassengers);
    EXPECT_EQ(answers, std::vector<std::string>{"not rewarded not shown Unknown"});
    EXPECT_TRUE(log.Contains("VideoAd failed. No data for VideoAdId: ConsumablePassengers!"));
    EXPECT_TRUE(wrapper->shown.empty());
    // The placement is refused before the wrapper is asked, so there is no loss of focus to
    // announce either.
    EXPECT_EQ(focusIgnored, 0);
}

TEST_F(AdManagerTest, ARewardedAdIsRecordedAndReported) {
    Start();
    Show(AdPlacementId::EventPassDoubleReward);
    EXPECT_EQ(wrapper->shown, std::vector<std::string>{"event_pass_double"});
    EXPECT_EQ(focusIgnored, 1) << "leaving for the ad must not restart the game";
    EXPECT_TRUE(answers.empty()) << "nothing before the wrapper answers";
    wrapper->Answer(true, true, AdFailReason::None);
    EXPECT_EQ(answers, std::vector<std::string>{"rewarded shown None"});
    // The cooldown begins because the rewarded view was written to the video ad model.
    EXPECT_TRUE(InCooldown(AdPlacementId::EventPassDoubleReward));
    EXPECT_TRUE(network.sent.empty()) << "the view is recorded locally only";
}

TEST_F(AdManagerTest, UnrewardedAnswersFollowTheFailedAdAndCompensationRules) {
    // In this order, on one manager: the first failure's reward starts the 600 s between two.
    struct Case {
        const char* name;
        AdPlacementId placement;
        double secondsToAnswer;
        bool adShown;
        AdFailReason reason;
        const char* answer;
        bool compensated;
    };
    // The clock runs on through the cases, with answers at 1, 11, 21, 31 and 71 s. The reward at 1
    // s blocks the listed failure at 31 s, as only 30 of the 600 s have passed. The waits of 10 s
    // stay under the 30 s needed for compensation, while the last wait of 40 s exceeds it.
    const Case cases[] = {
        {"a listed failure rewards", AdPlacementId::EventPassDoubleReward, 1, false, AdFailReason::NoInternetConnection,
         "rewarded not shown NoInternetConnection", false},
        {"an unlisted failure answered early fails", AdPlacementId::EventPassDoubleReward, 10, false,
         AdFailReason::AdNotReady, "not rewarded not shown AdNotReady", false},
        {"a shown ad without reward answered early fails", AdPlacementId::EraPassDoubleReward, 10, true,
         AdFailReason::None, "not rewarded shown None", false},
        {"a listed failure within the 600 s answered early fails", AdPlacementId::EventPassDoubleReward, 10, false,
         AdFailReason::NoAdsToShow, "not rewarded not shown NoAdsToShow", false},
        {"an unrewarded ad answered late is compensated", AdPlacementId::EraPassDoubleReward, 40, true,
         AdFailReason::Unknown, "rewarded shown Unknown", true},
    };
    // The player is a tester, so a compensation also shows its floating text.
    Start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists are emptied for each case but the manager is kept, since the later cases
        // depend on the reward given in the first.
        answers.clear();
        states.clear();
        texts.shown.clear();
        Show(c.placement);
        // The time passes between the show and its answer, because compensation is measured from
        // the request.
        now = now + TimeSpan::FromSeconds(c.secondsToAnswer);
        wrapper->Answer(false, c.adShown, c.reason);
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
        if (c.compensated) {
            EXPECT_EQ(states, std::vector<std::string>{"EraPassDoubleReward compensated 0"});
            EXPECT_EQ(texts.shown, std::vector<std::string>{"Ad was compensated (Tester)"});
        } else {
            EXPECT_TRUE(states.empty());
            EXPECT_TRUE(texts.shown.empty());
        }
    }
    EXPECT_TRUE(InCooldown(AdPlacementId::EventPassDoubleReward)) << "the rewarded failure was recorded";
}

TEST_F(AdManagerTest, ACompensationOfAnotherPlayerShowsNoText) {
    Start(false);
    Show(AdPlacementId::EraPassDoubleReward);
    // One second more than the 30 s limit, so the answer is late enough to be compensated.
    now = now + TimeSpan::FromSeconds(31);
    wrapper->Answer(false, true, AdFailReason::None);
    EXPECT_EQ(answers, std::vector<std::string>{"rewarded shown None"});
    // The compensation is tracked for this player too. Being a tester affects only the text.
    EXPECT_EQ(states, std::vector<std::string>{"EraPassDoubleReward compensated 0"});
    EXPECT_TRUE(texts.shown.empty());
}

TEST_F(AdManagerTest, AFailedAdRewardsAtMostOncePerFailRewardTimeout) {
    Start();
    Show(AdPlacementId::EventPassDoubleReward);
    wrapper->Answer(false, false, AdFailReason::NoAdsToShow);
    // The second failure comes 5 s after the rewarded one, well inside the 600 s, so the same
    // reason is now refused.
    now = now + TimeSpan::FromSeconds(5);
    Show(AdPlacementId::EventPassDoubleReward);
    wrapper->Answer(false, false, AdFailReason::NoAdsToShow);
    EXPECT_EQ(answers, (std::vector<std::string>{"rewarded not shown NoAdsToShow", "not rewarded not shown NoAdsToShow"}));

    // This brings the clock to 606 s after the first reward. The placement's cooldown of an hour
    // is still running, so recording the view also logs the warning checked below.
    now = now + TimeSpan::FromSeconds(601);
    Show(AdPlacementId::EventPassDoubleReward);
    wrapper->Answer(false, false, AdFailReason::NoAdsToShow);
    EXPECT_EQ(answers.back(), "rewarded not shown NoAdsToShow") << "the timeout is over; still in cooldown, logged";
    EXPECT_TRUE(log.Contains("VideoAd Id EventPassDoubleReward not available yet."));
}

TEST_F(AdManagerTest, AnAnswerAfterDisposalReachesNobody) {
    Start();
    Show(AdPlacementId::EventPassDoubleReward);
    // A copy is kept so that the late answer can be delivered whatever Dispose does with the
    // wrapper. TearDown disposes the manager again, so a second Dispose has to be harmless.
    auto callback = wrapper->pending;
    manager.Dispose();
    ASSERT_TRUE(callback);
    // Even a rewarded answer must be dropped here, because the screen that asked for the ad may be
    // gone along with the manager.
    callback(true, true, AdFailReason::None);
    EXPECT_TRUE(answers.empty());
}

} // namespace
} // namespace Game::Presentation::Managers
