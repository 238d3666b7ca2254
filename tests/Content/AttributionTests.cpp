// The install-attribution manager in the booted client: started with the build's attribution
// configuration over the platform's SDK, reporting its id and the conversion data to telemetry,
// and routing the SDK's deep links to the account popup through the action queue.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Platform/AttributionSdk.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataAsset.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/Configuration/AppsFlyerConfiguration.h"
#include "Scripts/CV2Application/Configuration/CV3RuntimeData.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/Managers/ActionQueue.h"
#include "Scripts/Game/Presentation/Managers/AppsFlyerManager.h"
#include "Scripts/Game/Presentation/Popups/CityInfoPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/NuvoId/NuvoIdPopupBehaviour.h"

namespace Content {
namespace {

using Game::Presentation::Managers::AppsFlyerManager;
using Game::Presentation::UI::Popups::NuvoIdPopupBehaviour;
using Quarrowe::Common::EngineTools::RuntimeData;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

// The fake SDK is shared by the test and the client: a test delivers links and data through it and
// reads from it what the client set. Configure must be called before BootToGame, since the manager
// is started with the configuration during the boot; a test that leaves it out gets a client
// without attribution.
class AttributionTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
    void SetUp() override {
        BootedGameTest::SetUp();
        // The id is set and the SDK installed before the boot, so the manager finds both when it
        // starts.
        sdk->SetId("af-install-1");
        Platform::AttributionSdk::Install(sdk);
        RuntimeData::InvalidateCachedData();
    }
    void TearDown() override {
        // The client goes down first, while the SDK is still installed. Then the installed SDK and
        // the cached runtime data are dropped, so the next test does not inherit them.
        BootedGameTest::TearDown();
        Platform::AttributionSdk::Install(nullptr);
        RuntimeData::InvalidateCachedData();
    }
    // The build's runtime data (the session fixture's, when it made one) with an attribution
    // configuration.
    void Configure(bool debugMode) {
        using Quarrowe::Common::EngineTools::RuntimeDataAsset;
        auto* asset = Engine::Resources::Load<RuntimeDataAsset>(std::string(RuntimeData::ResourceName));
        // An existing asset is extended, so what the session fixture put in it stays except for
        // the two fields set below.
        if (asset == nullptr) asset = Engine::Resources::Create<RuntimeDataAsset>(std::string(RuntimeData::ResourceName));
        auto* data = Engine::Resources::Create<CV2Application::Configuration::CV3RuntimeData>("Configs/Attribution");
        auto* attribution =
            Engine::Resources::Create<CV2Application::Configuration::AppsFlyerConfiguration>("Configs/AppsFlyer");
        attribution->AppsFlyerKey = "build-dev-key";
        attribution->DebugMode = debugMode;
        data->Configs.emplace_back(attribution);
        asset->CustomDataObject = data;
        asset->AppleAppId = "1234567";
        // Comes last, once the asset is complete: data cached earlier would lack the
        // configuration.
        RuntimeData::InvalidateCachedData();
    }
    AppsFlyerManager* Manager() { return Presentation().GetManager<AppsFlyerManager>(); }
    // Copies the bodies of the telemetry events with this name, in the order the server lists
    // them. The result is empty when none arrived, so callers check that before they take the
    // front.
    std::vector<nlohmann::ordered_json> Records(const std::string& name) {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& event : Server().Telemetry().Events()) {
            if (event.Name == name) found.push_back(event.BodyJson());
        }
        return found;
    }
    // Frames of a second (the action queue ticks each second) until the account popup is open.
    NuvoIdPopupBehaviour* OpenNuvoId() {
        const auto open = [] {
            auto* popup = PopupManager::Instance().Get("nuvo_id");
            return popup != nullptr && popup->State() == PopupState::Open;
        };
        // Up to 10 steps of a second let the queue act; the drive after them covers an opening
        // that takes more frames. Its result is ignored: a popup that never appeared gives null,
        // as the cast of null does, and the caller asserts on it.
        for (int i = 0; i < 10 && !open(); ++i) RunFrame(1.0);
        DriveUntil(open);
        return dynamic_cast<NuvoIdPopupBehaviour*>(PopupManager::Instance().Get("nuvo_id"));
    }

    std::shared_ptr<Platform::FakeAttributionSdk> sdk = std::make_shared<Platform::FakeAttributionSdk>();
};

TEST_F(AttributionTest, TheSdkStartsForThePlayerWithTheBuildsKeyAndItsIdAndConversionDataReachTelemetry) {
    Configure(true);
    BootToGame();
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FALSE(log.Contains("Missing AppsFlyer configuration!"));
    EXPECT_TRUE(log.Contains("Initializing AppsFlyer"));
    ASSERT_EQ(sdk->InitCalls(), 1);
    EXPECT_EQ(sdk->DevKey(), "build-dev-key");
    EXPECT_EQ(sdk->AppId(), "1234567");
    EXPECT_TRUE(sdk->IsDebug());
    EXPECT_EQ(sdk->TrackingTimeout(), 60);
    EXPECT_EQ(sdk->PushPath(), std::vector<std::string>{"af_push_link"});
    EXPECT_TRUE(sdk->TcfCollection());
    const auto* player = Presentation().Services().GameModel->GetReadOnly<Game::Model::Player::IPlayerModel>();
    ASSERT_NE(player, nullptr);
    // Checked first, because two empty ids would also compare equal.
    EXPECT_FALSE(player->Id().empty());
    EXPECT_EQ(sdk->CustomerUserId(), player->Id());
    EXPECT_TRUE(sdk->Started());
    EXPECT_EQ(sdk->DeepLinkHandlers(), 1u);
    EXPECT_EQ(Manager()->AppsFlyerId(), std::optional<std::string>("af-install-1"));
    Engine::SceneObject* callbacks = Manager()->CallbackObject();
    ASSERT_NE(callbacks, nullptr);
    EXPECT_EQ(callbacks->Name(), "AppsFlyerTrackerCallbacks");
    EXPECT_EQ(callbacks->Scene().Name(), Engine::Scene::DontDestroyOnLoadName);
    EXPECT_FALSE(log.Contains("build-dev-key")) << "the key is never logged";

    // The empty delivery comes first: the later one replaces it as the stored data, and the single
    // record counted below shows that only one of the two was reported.
    sdk->DeliverConversionData("");
    sdk->DeliverConversionData("{\"media_source\":\"campaign\"}");
    EXPECT_EQ(Manager()->ConversionData(), std::optional<std::string>("{\"media_source\":\"campaign\"}"));
    // Telemetry arrives over frames; both records are awaited here because taking the front of an
    // empty list below would be undefined.
    ASSERT_TRUE(DriveUntil([&] { return !Records("appsflyer").empty() && !Records("appsflyer_id_obtained").empty(); }));
    EXPECT_EQ(Records("appsflyer_id_obtained").front().value("AppsFlyerId", ""), "af-install-1");
    EXPECT_EQ(Records("appsflyer").size(), 1u) << "empty conversion data is kept, not reported";
    EXPECT_EQ(Records("appsflyer").front().value("ConversionData", ""), "{\"media_source\":\"campaign\"}");

    // Ad revenue goes to the SDK with the mediation network and the ad's parameters.
    Platform::AdInfo ad;
    ad.AdSource = "network_a";
    ad.AdUnit = "unit_1";
    ad.AdFormat = "REWARDED";
    ad.Currency = "USD";
    ad.Revenue = 0.25;
    ad.Placement = "double_income";
    ad.Country = "DE";
    Manager()->SendAdImpression(ad);
    ASSERT_EQ(sdk->Revenues().size(), 1u);
    const auto& revenue = sdk->Revenues().front();
    EXPECT_EQ(revenue.MonetizationNetwork, "network_a");
    // Not taken from the ad, for which the test sets no such field; the manager supplies it.
    EXPECT_EQ(revenue.MediationNetwork, "AppLovin MAX");
    EXPECT_EQ(revenue.Currency, "USD");
    EXPECT_DOUBLE_EQ(revenue.Revenue, 0.25);
    // An exact comparison of the map, so an extra parameter fails too; source, currency and
    // revenue travel as fields of their own and are not repeated here.
    EXPECT_EQ(revenue.Parameters, (std::map<std::string, std::string>{
                                      {"ad_type", "REWARDED"}, {"ad_unit", "unit_1"}, {"country", "DE"},
                                      {"placement", "double_income"}}));
}

TEST_F(AttributionTest, WithoutTheConfigurationNoSdkStartsAndNoLinkIsRouted) {
    // Without Configure the manager still exists, but no handler is attached to the SDK, so the
    // link delivered below has no one to reach.
    BootToGame();
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(log.Contains("Missing AppsFlyer configuration!"));
    EXPECT_EQ(sdk->InitCalls(), 0);
    EXPECT_FALSE(sdk->Started());
    EXPECT_EQ(sdk->DeepLinkHandlers(), 0u);
    EXPECT_FALSE(Manager()->AppsFlyerId().has_value());
    sdk->DeliverDeepLink("daily_gift");
    RunFrames(3);
    EXPECT_FALSE(log.Contains("TryProcessDeepLink"));
}

TEST_F(AttributionTest, AGiftCodeLinkWaitsForTheStationWithoutPopupsThenOpensTheAccountPopupWithTheCode) {
    Configure(false);
    BootToGame();
    // This popup holds the queue back. It must be present before the link arrives, or the link
    // could be acted on without waiting.
    PopupManager::Instance().Open(Game::Presentation::CityInfoPopupParameters{});
    ASSERT_TRUE(DriveUntil([] { return PopupManager::Instance().Get("city_info") != nullptr; }));
    sdk->DeliverDeepLink("gift_code", std::string("GIFT-42"));
    EXPECT_TRUE(log.Contains("TryProcessDeepLink gift_code GIFT-42"));
    // Five steps of a second give the queue five chances to act, so the absence below is due to
    // the open popup and not to too little time.
    RunFrames(5, 1.0);
    EXPECT_EQ(PopupManager::Instance().Get("nuvo_id"), nullptr) << "it waits while a popup is open";
    PopupManager::Instance().Close("city_info", 0, true);
    NuvoIdPopupBehaviour* account = OpenNuvoId();
    ASSERT_NE(account, nullptr);
    ASSERT_NE(account->LoginContextInstance(), nullptr);
    EXPECT_EQ(account->LoginContextInstance()->ForcedRedeemCode, "GIFT-42");
    EXPECT_TRUE(account->LoginContextInstance()->HasStoredNewForcedRedeemCode());
}

// Links that open nothing: each logs its line and leaves the popups as they are.
TEST_F(AttributionTest, MalformedAndInertLinksAreOnlyLogged) {
    Configure(false);
    BootToGame();
    struct Case {
        Platform::DeepLinkResult Link;
        std::string Logged;
    };
    // Keeps the default status of the result, so these cases get past the two status lines and are
    // judged by their values.
    const auto link = [](std::map<std::string, std::string> values) {
        Platform::DeepLinkResult result;
        result.Values = std::move(values);
        return result;
    };
    Platform::DeepLinkResult notFound;
    notFound.Status = Platform::DeepLinkStatus::NotFound;
    Platform::DeepLinkResult error;
    error.Status = Platform::DeepLinkStatus::Error;
    // Left without values, unlike a result that has values but lacks deep_link_value; the two
    // expect different lines.
    Platform::DeepLinkResult noValues;
    // The processing line ends with the value, a space and the first sub-value, as in gift_code
    // GIFT-42; with no sub-value it ends in the space, as after Shop.
    const std::vector<Case> cases = {
        {notFound, "Deep link not found!"},
        {error, "Deep link error!"},
        {noValues, "Deep link error! Dictionary is null"},
        {link({{"deep_link_sub1", "1"}}), "Deep link error! No deep_link_value found"},
        {link({{"deep_link_value", "event"}, {"deep_link_sub1", "spring"}}), "No event id in deep link!"},
        {link({{"deep_link_value", "event_pass"}}), "No event id in deep link!"},
        {link({{"deep_link_value", "qmessage"}, {"deep_link_sub1", "x"}}), "No questionnaireId in deep link!"},
        {link({{"deep_link_value", "Shop"}}), "TryProcessDeepLink Shop "},
        {link({{"deep_link_value", "offerwall"}}), "TryProcessDeepLink offerwall "},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Logged);
        // Two cases expect the same line, so one left over from the case before would hide a
        // failure.
        log.Clear();
        sdk->DeliverDeepLink(entry.Link);
        EXPECT_TRUE(log.Contains(entry.Logged));
    }
    // A whole-number questionnaire id is queued and then reports the missing message.
    log.Clear();
    sdk->DeliverDeepLink("qmessage", std::string("7"));
    // The queue ticks once a second, so the message does not come with the delivery; up to 5 steps
    // wait for it.
    for (int i = 0; i < 5 && !log.Contains("No message with this id! questionnaireId=7"); ++i) RunFrame(1.0);
    EXPECT_TRUE(log.Contains("No message with this id! questionnaireId=7"));
    sdk->DeliverDeepLink("event", std::string("12"));
    RunFrames(3, 1.0);
    EXPECT_TRUE(PopupManager::Instance().IsEmpty()) << "an event link queues an action with no visible effect";
}

TEST_F(AttributionTest, AnAccountLinkReachesTheAccountPopupAtOnceWhenItIsOnTop) {
    Configure(false);
    BootToGame();
    // The first link goes through the queue and puts the account popup on top, which is the state
    // the second link needs.
    sdk->DeliverDeepLink("daily_gift");
    NuvoIdPopupBehaviour* account = OpenNuvoId();
    ASSERT_NE(account, nullptr) << "the daily gift link opens the account popup from the queue";
    log.Clear();
    sdk->DeliverDeepLink("nuvoid", std::string("link-data"), std::string("auth-code"));
    EXPECT_TRUE(log.Contains("Deep link found! deferred=False value=nuvoid sub1=link-data sub2=auth-code"));
    // No frame runs between the delivery and this count, so the queue had no tick in which it
    // could have been emptied.
    EXPECT_EQ(Presentation().GetManager<Game::Presentation::Managers::ActionQueue>()->Count(), 0u)
        << "handed over at once, not queued";
}

} // namespace
} // namespace Content
