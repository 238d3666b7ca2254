/*
 * Checks how PaymentConfirmationManager decides between paying at once, asking through a popup and
 * doing nothing. The popup manager and the localization are replaced by recorders, and the check
 * for missing materials is a callback whose answer a test sets in `missing`. Tests act through the
 * Pay calls, then read the opened popups, the checked materials and the `paid` counter, which the
 * success actions raise. The last test uses the same fixture for floating texts, which go through
 * NotificationManager.
 */
#include "Scripts/Game/Presentation/Managers/PaymentConfirmationManager.h"

#include <functional>
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientStorageSession.h"
#include "Engine/Logger.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/GemsConfirmationStrategy.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/NotificationManager.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation {
namespace {

using Game::Model::Production::MissingMaterials;
using Game::Model::ValueObjects::Material;
using Game::Model::Warehouse::MaterialIds;
using Game::Presentation::UI::Popups::ConfirmationPopupParameters;
using Game::Presentation::UI::Popups::GemsConfirmationStrategy;

// Keeps the parameters of popups opened with parameters and shows nothing. The other members give
// fixed, empty answers, so the code under test sees a screen without popups.
class RecordingPopups final : public Quarrowe::Common::Popups::IPopupManager {
public:
    void OpenByType(const std::type_index&, const Quarrowe::Common::Popups::PopupMetadata*,
                    Quarrowe::Common::Popups::PopupOptions) override {}
    void OpenWithParameters(std::any parameters, Quarrowe::Common::Popups::PopupOptions) override {
        // any_cast throws when the parameters are of another type, so opening a different kind of
        // popup fails the test here.
        Opened.push_back(std::any_cast<ConfirmationPopupParameters>(std::move(parameters)));
    }
    Quarrowe::Common::Popups::IPopup* Peek() const override { return nullptr; }
    bool IsEmpty() const override { return true; }
    bool HandleBackButton() override { return false; }
    bool IsVisible(std::string_view, int) const override { return false; }
    Quarrowe::Common::Popups::IPopup* Find(const std::function<bool(const Quarrowe::Common::Popups::IPopup&)>&,
                                           int) const override {
        return nullptr;
    }
    std::vector<ConfirmationPopupParameters> Opened;
};

class Bracketed final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    // The brackets show that a text went through translation: a raw key would appear as SYS020, a
    // translated one as [SYS020].
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

class PaymentConfirmationManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        session = std::make_unique<Testing::ClientStorageSession>();
        SettingsManager::Environment environment;
        auto* model = session->model;
        environment.ClientStorage = [model] { return model; };
        settings = std::make_unique<SettingsManager>(environment);
        // Saved values must be loaded first; the popup test relies on confirmation being on by
        // default after this call.
        settings->LoadSavedValues();
        // The callback reads `missing` at the time of each call, so a test can change the answer
        // between two payments.
        payments = std::make_unique<PaymentConfirmationManager>(*settings, popups, localization,
                                                                [this](const std::vector<Material>& materials) {
                                                                    checked.push_back(materials);
                                                                    return missing;
                                                                });
    }
    void TearDown() override {
        // The payment manager holds references to the settings, so it goes first.
        payments.reset();
        settings.reset();
        session.reset();
        EngineTest::TearDown();
    }
    const GemsConfirmationStrategy& Strategy(std::size_t i = 0) const {
        // Both steps fail loudly: at() throws when no such popup was opened, and the reference
        // cast throws when the strategy is of another type.
        return dynamic_cast<const GemsConfirmationStrategy&>(*popups.Opened.at(i).Strategy);
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Testing::ClientStorageSession> session;
    std::unique_ptr<SettingsManager> settings;
    RecordingPopups popups;
    Bracketed localization;
    std::unique_ptr<PaymentConfirmationManager> payments;
    // Empty means that nothing is missing, which is the answer tests get unless they set it.
    std::optional<MissingMaterials> missing;
    std::vector<std::vector<Material>> checked;
    int paid = 0;
};

TEST_F(PaymentConfirmationManagerTest, ConfirmationOffPaysAtOnceWithoutAPopup) {
    settings->SetPaymentGemConfirmationOn(false);
    payments->PayWithGems(50, [this] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(popups.Opened.empty());
}

TEST_F(PaymentConfirmationManagerTest, ConfirmationOnOpensThePopupAndPaysOnlyOnConfirm) {
    ASSERT_TRUE(settings->PaymentGemConfirmationEnabled()) << "on by default once loaded";
    payments->PayWithGems(50, [this] { ++paid; });
    ASSERT_EQ(popups.Opened.size(), 1U);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Strategy().DescriptionText, "[SYS020]");
    EXPECT_EQ(Strategy().GemsAmount(), 50);
    EXPECT_FALSE(popups.Opened[0].CancelAction) << "cancelling runs nothing";
    // The test plays the player's part by running the stored action; until then nothing was paid.
    popups.Opened[0].ConfirmAction();
    EXPECT_EQ(paid, 1);
}

TEST_F(PaymentConfirmationManagerTest, ACustomTextReplacesTheDefaultEvenWhenEmpty) {
    payments->PayWithGems(
        5, [] {}, "Really?");
    // An empty string is still a given text. Only leaving the argument out selects the default, so
    // the manager has to test for presence, not for length.
    payments->PayWithGems(
        5, [] {}, std::string());
    EXPECT_EQ(Strategy(0).DescriptionText, "Really?");
    EXPECT_EQ(Strategy(1).DescriptionText, "");
}

TEST_F(PaymentConfirmationManagerTest, PayingWithoutASuccessActionIsRefused) {
    // With confirmation off the action would run immediately, so the missing action has to be
    // caught before that.
    settings->SetPaymentGemConfirmationOn(false);
    EXPECT_THROW(payments->PayWithGems(5, nullptr), System::ArgumentNullException);
}

TEST_F(PaymentConfirmationManagerTest, PayForActionRoutesByMaterial) {
    settings->SetPaymentGemConfirmationOn(false);
    // The setting is off, yet the final `true` overrides it and the popup opens; `paid` stays 0
    // because nobody confirms.
    payments->PayForAction(
        Material(MaterialIds::Gems, 30), [this] { ++paid; }, std::nullopt, true);
    ASSERT_EQ(popups.Opened.size(), 1U) << "ignoring the setting shows the popup";
    EXPECT_EQ(Strategy().GemsAmount(), 30);

    // Money takes neither route: the action does not run and the materials callback is not asked.
    payments->PayForAction(Material(MaterialIds::Money, 30), [this] { ++paid; });
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(checked.empty());

    const Material coal(Game::Model::Identifiers::MaterialId("coal"), 4);
    payments->PayForAction(coal, [this] { ++paid; });
    ASSERT_EQ(checked.size(), 1U);
    // Other materials reach the callback as a list of one, with the amount kept.
    EXPECT_EQ(checked[0], std::vector<Material>{coal});
    EXPECT_EQ(paid, 1) << "nothing missing: paid";

    // The same payment with coal now reported missing at a price of 12: the action must not run
    // again, and this popup manager gets no second popup.
    missing = MissingMaterials{{coal}, 12};
    payments->PayForAction(coal, [this] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(popups.Opened.size(), 1U);
}

TEST_F(PaymentConfirmationManagerTest, MissingMaterialsWithoutAGemPriceAreLoggedAndNothingRuns) {
    bool cancelled = false;
    // A price of 0 cannot be charged, so neither the success nor the cancel action runs and the
    // log line is the only result.
    payments->PayForMaterials(
        MissingMaterials{{}, 0}, [this] { ++paid; }, [&] { cancelled = true; });
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(log.Contains("Something is trying to pay with gems for materials without gem price!"));
    // No value at all means nothing is missing, unlike the empty list above, so the success action
    // runs directly.
    payments->PayForMaterials(
        std::nullopt, [this] { ++paid; }, nullptr);
    EXPECT_EQ(paid, 1);
}

TEST_F(PaymentConfirmationManagerTest, SpeedUpsDoNothing) {
    const System::DateTime finish(2024, 5, 2, 0, 0, 0, System::DateTimeKind::Utc);
    payments->PayForSpeedUp(finish, [this] { ++paid; });
    payments->PayForSpeedUp(finish, 1.5F, [this] { ++paid; });
    payments->PayForTrainSpeedUp(finish, [this] { ++paid; });
    // One counter serves all three calls, so an action run by any of them would show here.
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(popups.Opened.empty());
}

// Records each text with its duration and a prefix for the method used, so one list shows the
// text, the time and the placement. std::to_string writes six decimals, which is why 2.0F is
// expected as 2.000000.
class RecordingFloatingText final : public Quarrowe::Common::Popups::IFloatingNotificationText {
public:
    void ShowText(std::string_view text, float duration) override {
        Shown.push_back("centre " + std::string(text) + " " + std::to_string(duration));
    }
    void ShowTextHere(std::string_view text, float duration) override {
        Shown.push_back("here " + std::string(text) + " " + std::to_string(duration));
    }
    std::vector<std::string> Shown;
};

TEST_F(PaymentConfirmationManagerTest, FloatingTextsGoToTheRegisteredComponentOrAreLogged) {
    NotificationManager notifications;
    // Nothing is registered yet, so this text is dropped with a log entry instead of failing.
    notifications.ShowFloatingText("lost", 1.0F);
    EXPECT_TRUE(log.Contains("There is no FloatingNotificationText assigned"));

    RecordingFloatingText text;
    Quarrowe::Common::Popups::FloatingNotificationTextProvider::Register(&text);
    notifications.ShowFloatingText("Saved", 2.0F);
    notifications.ShowFloatingTextHere("+5", 1.5F);
    // The provider was given the address of a local object, so it must be taken out before that
    // object goes out of scope.
    Quarrowe::Common::Popups::FloatingNotificationTextProvider::Unregister(&text);
    EXPECT_EQ(text.Shown, (std::vector<std::string>{"centre Saved 2.000000", "here +5 1.500000"}));
}

} // namespace
} // namespace Game::Presentation
