// The real-money buttons show the store's price of their product, in the booted client over the
// shipped data and the scenarios that hold the offers: the device's store lists each product at the
// euro price it is set up with (the test definitions' one product at 4.99), and the market's offer
// placed in the store and the passes' offers write it on their buy buttons.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/UI/TextComponent.h"
#include "PopupOpeners.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

// A popup with real-money buttons, the scenarios that give the player its offers, and how many of
// its buttons show a price.
struct PricedScreen {
    const char* popup;
    std::vector<std::string> scenarios;
    int prices;
};

class StorePricesTest : public Testing::BootedGameTest, public ::testing::WithParamInterface<PricedScreen> {
public:
    bool UsesClientPopups() const override { return true; }
};

TEST_P(StorePricesTest, EachRealMoneyButtonShowsTheStoresPriceOfItsProduct) {
    const PricedScreen& screen = GetParam();
    UseScenarios(screen.scenarios);
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    PopupOpeners::OwnTheOpenersFactory(Server().InitialData());
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    WaitForHud();
    ASSERT_FALSE(HasFatalFailure());
    auto& popups = PopupManager::Instance();
    popups.CloseAll(true);
    RunFrames(3);
    const PopupOpeners::OpenerContext opener{Presentation(), *Application()};
    popups.OpenWithParameters(PopupOpeners::Openers().at(screen.popup)(opener), Quarrowe::Common::Popups::PopupOptions::None);
    ASSERT_TRUE(DriveUntil([&] {
        const auto* popup = popups.Get(screen.popup);
        return popup != nullptr && popup->State() == PopupState::Open;
    })) << "it did not open";
    RunFrames(3);
    std::vector<std::string> shown;
    for (const auto* text : popups.Get(screen.popup)->SceneObject()->GetComponentsInChildren<Engine::TextComponent>())
        if (text->IsActiveAndEnabled() && !text->Text().empty()) shown.push_back(text->Text());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("4.99 EUR")), screen.prices) << ::testing::PrintToString(shown);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("error")), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, StorePricesTest,
                         ::testing::Values(PricedScreen{"market", {"survey-enabled", "market-offers"}, 1},
                                           PricedScreen{"era_pass_offer", {"era-pass-begun"}, 1},
                                           PricedScreen{"event_pass_offer", {"spring-festival"}, 2},
                                           PricedScreen{"event_pass_super_premium_pass_offer", {"spring-festival"}, 1}),
                         [](const ::testing::TestParamInfo<PricedScreen>& info) {
                             std::string name = info.param.popup;
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

} // namespace
} // namespace Content
