/*
 * Checks which analytics events reach the platform SDK, by swapping in a recorder and comparing
 * its whole event list with a literal one. The first two tests call the sender directly, while the
 * last triggers game events on a bus and lets a bridge turn them into analytics calls. Since the
 * lists are compared as vectors, a missing, extra or reordered event fails a test just as a wrong
 * value does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/AnalyticsSdk.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Firebase/Analytics.h"
#include "Scripts/Game/Firebase/FirebaseAnalyticsManager.h"
#include "Scripts/Game/Firebase/NuvoFirebase.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "TestSupport/EngineTest.h"

namespace Game::Firebase {
namespace {

using Platform::AnalyticsEvent;
using Platform::AnalyticsParameter;
using Quarrowe::Common::Firebase::Analytics;

class AnalyticsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A new recorder per test means each expected list starts from empty.
        sdk = std::make_shared<Platform::RecordingAnalyticsSdk>();
        // Install hands back the SDK that was active before, which must be kept so that TearDown
        // can put it back.
        previous = Platform::AnalyticsSdk::Install(sdk);
    }
    void TearDown() override {
        // The installed SDK outlives the fixture, so without this step later tests would still
        // send to this recorder.
        Platform::AnalyticsSdk::Install(previous);
        EngineTest::TearDown();
    }
    std::shared_ptr<Platform::RecordingAnalyticsSdk> sdk;
    std::shared_ptr<Platform::IAnalyticsSdk> previous;
};

TEST_F(AnalyticsTest, SenderMapsEachOperationToItsEvents) {
    Analytics analytics;
    // An absent currency with amount 0 still produces an event, but with no parameters at all.
    analytics.SendEarnVirtualCurrency(std::nullopt, 0);
    analytics.SendEarnVirtualCurrency(std::string("gems"), 50);
    analytics.SendLevelUp(12, std::nullopt);
    // Unlike the earn call above, a spend of 0 keeps its value parameter; only the absent item
    // name is left out.
    analytics.SendSpendVirtualCurrency(0, "gems", std::nullopt);
    // The expected list has no entry for this call: the spend event is followed directly by the
    // first screen_view.
    analytics.SendUnlockAchievement("a1");
    analytics.SendScreenView("shop", std::nullopt);
    analytics.SendScreenView("shop", std::string("Popup"));
    analytics.SendAbTest("test", 2);
    const std::vector<AnalyticsEvent> expected = {
        {"earn_virtual_currency", {}},
        {"earn_virtual_currency", {{"virtual_currency_name", std::string("gems")}, {"value", std::int64_t{50}}}},
        {"level_up", {{"level", std::int64_t{12}}}},
        {"spend_virtual_currency", {{"value", std::int64_t{0}}, {"virtual_currency_name", std::string("gems")}}},
        {"screen_view", {{"screen_name", std::string("shop")}}},
        {"screen_view", {{"screen_name", std::string("shop")}, {"screen_class", std::string("Popup")}}},
        {"abtest", {{"name", std::string("test")}, {"group", std::int64_t{2}}}}};
    EXPECT_EQ(sdk->Events(), expected);
}

TEST_F(AnalyticsTest, OneRevenueReportSendsTwoEqualEvents) {
    Analytics analytics;
    // The two absent arguments are not dropped here: they show up below as an empty ad_format and
    // a value of 0.0.
    analytics.SendIronSourceAdImpression(std::string("net"), std::string("unit"), std::nullopt, std::nullopt);
    const std::vector<AnalyticsParameter> parameters = {
        {"ad_platform", std::string("ironSource")}, {"ad_source", std::string("net")},
        {"ad_unit_name", std::string("unit")},      {"ad_format", std::string("")},
        {"currency", std::string("USD")},           {"value", 0.0}};
    // One call must give both events, ad_impression first, with identical parameters.
    EXPECT_EQ(sdk->Events(), (std::vector<AnalyticsEvent>{{"ad_impression", parameters},
                                                         {"custom_ad_impression", parameters}}));
}

TEST_F(AnalyticsTest, BridgeReportsGameEventsUntilDisposed) {
    Quarrowe::Common::Backend::BackendFacade backend(
        "http://127.0.0.1:1/default-logs",
        Quarrowe::Common::Backend::ClientInformation("test_store", "1.2.3", std::nullopt), nullptr, nullptr);
    Plugins::Quarrowe::Firebase::NuvoFirebase firebase(backend, nullptr);
    Quarrowe::Common::EventAggregator bus;
    // Declared last, so it is destroyed before the bus and the firebase object it was given.
    Implementation::FirebaseAnalyticsManager bridge(firebase, &bus);

    using Game::Model::Warehouse::WarehouseEvents;
    // Only this change is reported, with the delta 50 and not the new total 80, and "gem" is sent
    // as "gems". The loss of 5 gems and the gain of 5 coal add nothing to the list.
    bus.Trigger(WarehouseEvents::MaterialChangedEvent{Game::Model::Identifiers::MaterialId("gem"), 50, 80});
    bus.Trigger(WarehouseEvents::MaterialChangedEvent{Game::Model::Identifiers::MaterialId("gem"), -5, 75});
    bus.Trigger(WarehouseEvents::MaterialChangedEvent{Game::Model::Identifiers::MaterialId("coal"), 5, 5});
    // Of the three spends only the last, 7 gems, is expected; the zero amount and the 9 coins are
    // filtered out.
    bus.Trigger(Game::Model::CommonEvents::OnSpendVirtualCurrency{
        Game::Model::ValueObjects::Material(Game::Model::Identifiers::MaterialId("gem"), 0), "building"});
    bus.Trigger(Game::Model::CommonEvents::OnSpendVirtualCurrency{
        Game::Model::ValueObjects::Material(Game::Model::Identifiers::MaterialId("coins"), 9), "building"});
    bus.Trigger(Game::Model::CommonEvents::OnSpendVirtualCurrency{
        Game::Model::ValueObjects::Material(Game::Model::Identifiers::MaterialId("gem"), 7), "building"});
    Game::Model::Player::PlayerEvents::PlayerLeveledUpEvent levelUp;
    levelUp.Level = 12;
    bus.Trigger(levelUp);
    // Popups and screens both arrive as screen_view, here without a screen_class.
    bus.Trigger(Game::Presentation::UI::Popup::OnPopupOpened{"settings", "settings"});
    Game::Behaviour::OnScreenChangedEvent screen;
    screen.ToScreen = Game::Presentation::Managers::ScreenEnum::Map;
    bus.Trigger(screen);

    const std::vector<AnalyticsEvent> expected = {
        {"earn_virtual_currency", {{"virtual_currency_name", std::string("gems")}, {"value", std::int64_t{50}}}},
        {"spend_virtual_currency",
         {{"value", std::int64_t{7}}, {"virtual_currency_name", std::string("gems")}, {"item_name", std::string("building")}}},
        {"level_up", {{"level", std::int64_t{12}}}},
        {"screen_view", {{"screen_name", std::string("settings")}}},
        {"screen_view", {{"screen_name", std::string("Map_0")}}}};
    EXPECT_EQ(sdk->Events(), expected);

    bridge.Dispose();
    // The recorder still holds the five events from above, so it must be emptied before checking
    // for silence.
    sdk->Clear();
    // The same event produced a level_up earlier, so an empty list now shows that Dispose stopped
    // the reporting.
    bus.Trigger(levelUp);
    EXPECT_TRUE(sdk->Events().empty());
}

} // namespace
} // namespace Game::Firebase
