// The player's settings and payments in the booted client reach the device and session services
// they stand for: the device locale chooses the first units, the notification category reaches the
// local-notification service, and a material payment asks the warehouse what is missing.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Platform/AndroidBridge.h"
#include "Platform/HeadlessAndroidBridge.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Model/MaterialData.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
#include "Scripts/Game/Presentation/Managers/PaymentConfirmationManager.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"

namespace Content {
namespace {

// Runs settings and payments against a booted game, taking the managers from the running
// presentation rather than building them by hand. The parameterised suite installs a headless
// Android bridge before the boot, because the first choice of units depends on the locale that
// bridge reports, and takes it out again in teardown. The plain suite boots without a bridge of
// its own and follows a value from its manager to the service or model behind it. A failed boot
// has to end each test early, since the managers are used straight afterwards.
struct LocaleCase {
    const char* language;
    const char* country;
    bool metric;
};

class SettingsInTheClientTest : public Testing::BootedGameTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    // The bridge is installed through a static call and would outlast the test, so it is cleared
    // here, before the base class tears the game down; otherwise the next test could boot with
    // this case's locale.
    void TearDown() override {
        Platform::AndroidBridge::Install(nullptr);
        BootedGameTest::TearDown();
    }
};

TEST_P(SettingsInTheClientTest, TheDeviceLocaleChoosesTheUnitsUntilThePlayerDoes) {
    Platform::HeadlessAndroidSettings device;
    device.language = GetParam().language;
    device.country = GetParam().country;
    Platform::AndroidBridge::Install(std::make_shared<Platform::HeadlessAndroidBridge>(device));
    BootToGame();
    // A fatal assertion inside BootToGame returns from that function alone, so the test has to
    // stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    auto* settings = Presentation().Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->MetricUnits(), GetParam().metric);

    // Storing the opposite of the locale's answer makes the two sources tell apart: for en-US the
    // locale gives false and true is stored, so a reload that went back to the locale would show
    // false.
    settings->SetUseMetricUnits(!GetParam().metric);
    settings->LoadSavedValues();
    EXPECT_EQ(settings->MetricUnits(), !GetParam().metric) << "a stored choice outweighs the locale";
}

INSTANTIATE_TEST_SUITE_P(Locales, SettingsInTheClientTest,
                         ::testing::Values(LocaleCase{"en", "US", false}, LocaleCase{"en", "GB", true},
                                           LocaleCase{"de", "DE", true}),
                         [](const auto& info) {
                             // Gives enUS, enGB and deDE. Test names must be unique and may hold
                             // no hyphen, and the first part becomes a std::string because two
                             // char pointers cannot be added.
                             return std::string(info.param.language) + info.param.country;
                         });

class SettingsServicesTest : public Testing::BootedGameTest {};

TEST_F(SettingsServicesTest, TheSessionStartLoadsTheSavedSettings) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    // Off until loaded; the player's storage holds no choice, so loading turns it on.
    EXPECT_TRUE(Presentation().Settings()->PaymentGemConfirmationEnabled());
}

TEST_F(SettingsServicesTest, TheNotificationCategoryReachesTheLocalNotificationService) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    auto* service = Application()->GetContext<CV2Application::Networking::MainContext>().NotificationsService();
    ASSERT_NE(service, nullptr);
    auto* settings = Presentation().Settings();
    EXPECT_EQ(service->Category(), settings->GetNotificationCategory()) << "the boot's load hands it on";

    settings->SetNotificationCategory(3);
    EXPECT_EQ(service->Category(), 3);
    // The setter has already passed 3 on; loading again shows that it was also stored, as a load
    // without a stored value could not be relied on to give 3.
    settings->LoadSavedValues();
    EXPECT_EQ(settings->GetNotificationCategory(), 3);
    EXPECT_EQ(service->Category(), 3);
}

TEST_F(SettingsServicesTest, AMaterialPaymentGoesOnOnlyWhenTheWarehouseHoldsThePrice) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    namespace W = Game::Model::Warehouse;
    const W::IWarehouseModel* warehouse = Presentation().Services().WarehouseModel;
    ASSERT_NE(warehouse, nullptr);
    std::vector<const Game::Model::MaterialData*> held;
    // Gems and money are left out so that the payment is made in a plain material, and an amount
    // above zero keeps the price from being empty.
    warehouse->GetMaterials(held, [](const Game::Model::MaterialData& data) {
        return data.Amount > 0 && data.MaterialId != W::MaterialIds::Gems && data.MaterialId != W::MaterialIds::Money;
    });
    ASSERT_FALSE(held.empty()) << "the initial data holds some material";
    const Game::Model::MaterialData& stock = *held.front();
    SCOPED_TRACE(stock.ToString());

    auto* payments = Presentation().PaymentConfirmationManager();
    ASSERT_NE(payments, nullptr);
    int paid = 0;
    payments->PayForAction(Game::Model::ValueObjects::Material(stock.MaterialId, stock.Amount), [&paid] { ++paid; });
    EXPECT_EQ(paid, 1) << "the whole stock pays";
    // With a stock of 50, a price of 50 runs the action before the call returns and a price of 51
    // leaves the count at 1. The action just counts, so it takes nothing from the stock itself.
    payments->PayForAction(Game::Model::ValueObjects::Material(stock.MaterialId, stock.Amount + 1), [&paid] { ++paid; });
    EXPECT_EQ(paid, 1) << "one more than the stock is missing, and nothing is bought for it here";
}

} // namespace
} // namespace Content
