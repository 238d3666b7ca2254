// The headless SDKs answer as a device without them; the process-wide slots swap and restore.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/CrashReporter.h"
#include "Platform/FacebookSdk.h"
#include "Platform/GameCenterPlugin.h"
#include "Platform/LocalNotifications.h"
#include "Platform/PaymentsStore.h"

namespace Platform {
namespace {

// Callers can run their normal start-up path without any SDK: initialisation still calls back,
// while features report themselves as unsupported or fail.
TEST(HeadlessSdkTest, EachAnswersAsADeviceWithoutIt) {
    EXPECT_FALSE(GameCenterPlugin::Current()->IsSupported());

    bool completed = false;
    auto facebook = FacebookSdk::Current();
    // The completion callback runs before Init returns even though the SDK stays uninitialised, so
    // completion alone doesn't mean that Facebook is usable.
    facebook->Init([&completed] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(facebook->IsInitialized());

    HeadlessPaymentsStore store;
    bool initialized = false;
    std::vector<PaymentResult> results;
    // The listener has to be added before Buy, because the headless store reports the failure
    // during that call.
    store.AddPaymentFinishedListener([&results](const PaymentResult& result) { results.push_back(result); });
    store.Initialize(
        {"player", "https://example.invalid/payment", {}, nullptr,
         {{"1", "store.gems", true}, {"2", "store.coins", true, "4.99"}, {"3", "store.bad", true, "free"}}},
        [&initialized] { initialized = true; }, nullptr);
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(store.IsInitialized());
    // A product is listed at the euro price it is set up with; one without a price is not listed.
    EXPECT_EQ(store.GetProductData("1"), std::nullopt);
    // "free" can't be read as a price, so product 3 is treated like one without a price. Product 7
    // was never configured.
    EXPECT_EQ(store.GetProductData("3"), std::nullopt);
    EXPECT_EQ(store.GetProductData("7"), std::nullopt);
    const auto priced = store.GetProductData("2");
    ASSERT_TRUE(priced.has_value());
    EXPECT_EQ(priced->LocalizedPriceString, "4.99 EUR");
    // FromScaled(499, 2) is exactly 4.99, which avoids comparing a decimal price with a binary
    // floating-point one.
    EXPECT_EQ(priced->LocalizedPrice, System::Decimal::FromScaled(499, 2));
    EXPECT_EQ(priced->IsoCurrencyCode, std::optional<std::string>("EUR"));
    EXPECT_FALSE(store.IsAnyProductPending());
    store.Buy("1", "payload", "");
    // Exactly one failed result arrives, carrying the product's id, so a purchase flow waiting on
    // the listener still ends.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Success);
    EXPECT_EQ(results[0].ProductId, "1");

    HeadlessLocalNotificationService notifications;
    EXPECT_TRUE(notifications.Initialize());
    EXPECT_EQ(notifications.GetLastNotificationIntent(), std::nullopt);
    HeadlessNativeNotifications plugin;
    EXPECT_TRUE(plugin.AreNotificationsEnabled({}));
    EXPECT_FALSE(plugin.CanAskForNotificationsPermissionRespectfully({}, {}));
}

// The slot is shared by the whole process, so the null install also keeps the fake from leaking
// into later tests.
TEST(HeadlessSdkTest, InstallingSwapsTheSlotAndNullPutsAHeadlessOneBack) {
    auto fake = std::make_shared<FakeGameCenterPlugin>();
    const auto previous = GameCenterPlugin::Install(fake);
    EXPECT_EQ(GameCenterPlugin::Current(), fake);
    EXPECT_TRUE(GameCenterPlugin::Current()->IsSupported());
    GameCenterPlugin::Install(nullptr);
    EXPECT_NE(GameCenterPlugin::Current(), fake);
    EXPECT_FALSE(GameCenterPlugin::Current()->IsSupported());
    (void)previous;
}

// The first listener removes the second while both are due to be told of the same change. A store
// that walks a copy of its listener list without checking for removals would still call the second
// one.
TEST(FakePaymentsStoreTest, AListenerRemovedDuringANotificationIsNotCalledAfterwards) {
    FakePaymentsStore store;
    store.Initialize({}, nullptr, nullptr);
    std::vector<std::string> heard;
    // Declared ahead of both listeners because the first lambda captures it by reference; it gets
    // its real id before Buy triggers any notification.
    IPaymentsStore::ListenerId second = 0;
    store.AddPaymentChangedListener([&](const std::string&, PaymentState) {
        heard.push_back("first");
        store.RemoveListener(second);
    });
    second = store.AddPaymentChangedListener([&](const std::string&, PaymentState) { heard.push_back("second"); });
    store.Buy("1", "", "");
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    // In the fake, Buy only opens the purchase. The product stays pending until Finish settles it.
    EXPECT_TRUE(store.IsProductPending("1"));
    store.Finish("1", true);
    EXPECT_FALSE(store.IsAnyProductPending());
}

} // namespace
} // namespace Platform
