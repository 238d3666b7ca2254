// The payments manager in the booted client with its real popup manager: a payment the backend
// lists as verified at login is offered in the "claim" popup on the station screen once 5 s of
// server time have passed, not before; its claim sends "Payment:Claim" and grants the pack.
#include <string>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/PaymentsManager.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupBehaviour.h"

namespace Content {
namespace {

using Game::Presentation::Managers::PaymentManagerBehaviour;
using Game::Presentation::UI::Popups::ClaimPopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

class PaymentsManagerTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // The coin chest (pack 503 of offer 102: 1,000 money) paid in the store and not yet claimed.
    void Boot() {
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "payment") continue;
            block["Data"]["Verified"] = nlohmann::ordered_json::parse(
                R"([{"ProductId": "coins", "TransactionId": "tx-1", "ReferenceId": "v1|offer_special|102|503|1", "Store": "google"}])");
        }
        Server().InitialData().SetPart("1", std::move(blocks));
        BootToGame();
    }
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 60) {
        return Testing::BootedGameTest::PlayUntil(done, maxFrames);
    }
    std::size_t Sent(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    static ClaimPopupBehaviour* Claim() {
        auto* claim = dynamic_cast<ClaimPopupBehaviour*>(PopupManager::Instance().Get("claim"));
        return claim != nullptr && claim->State() == PopupState::Open ? claim : nullptr;
    }
};

TEST_F(PaymentsManagerTest, AVerifiedPaymentIsOfferedAfterTheStartWaitAndItsClaimIsSent) {
    Boot();
    if (HasFatalFailure()) return;
    auto* behaviour = Find<PaymentManagerBehaviour>();
    ASSERT_NE(behaviour, nullptr) << "the game scene places the payments manager's component";
    ASSERT_NE(Presentation().Payments(), nullptr);
    RunFrames(2);
    EXPECT_EQ(Claim(), nullptr) << "nothing is offered before the start wait is over";
    EXPECT_TRUE(behaviour->IsWaiting());
    ASSERT_TRUE(PlayUntil([] { return Claim() != nullptr; }, 40)) << "the claim popup did not open";
    EXPECT_FALSE(behaviour->IsWaiting());
    const std::int32_t money = Presentation().Services().WarehouseModel->GetAmount(Game::Model::Identifiers::MaterialId("money"));
    Claim()->OnClickClaim(true);
    ASSERT_TRUE(PlayUntil([this] { return Sent("Payment:Claim") == 1; }, 30));
    EXPECT_GT(Presentation().Services().WarehouseModel->GetAmount(Game::Model::Identifiers::MaterialId("money")), money);
    // Claimed: no second offer of the same payment.
    ASSERT_TRUE(PlayUntil([] {
        const auto* popup = PopupManager::Instance().Get("claim");
        return popup == nullptr || popup->State() == PopupState::Closed;
    }, 20));
    PlayUntil([] { return Claim() != nullptr; }, 20);
    EXPECT_EQ(Claim(), nullptr);
    EXPECT_EQ(Sent("Payment:Claim"), 1u);
}

} // namespace
} // namespace Content
