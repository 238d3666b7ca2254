#include "Scripts/Game/Model/RateBox/RateBoxModel.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../SmallModelsFixture.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/RateBox/RateBoxCommands.h"

namespace Game::Model::RateBox {
namespace {

// The presentation's forced-popup queue: one popup open at a time, each no sooner than its delay.
class QueueStandIn final : public IRateBoxPresentation {
public:
    void AddForcedPopup(std::function<void()> open, double delaySeconds) override {
        calls.push_back("queued after " + std::to_string(static_cast<int>(delaySeconds)) + "s");
        queued.push_back(std::move(open));
    }
    void OpenPopup(std::string_view name) override { calls.push_back("open " + std::string(name)); }

    std::vector<std::string> calls;
    std::vector<std::function<void()>> queued;
};

class RateBoxModelTest : public Testing::SmallModelsTest {};

TEST_F(RateBoxModelTest, OpenFromTheServerQueuesThePromptWithItsDelay) {
    Load(R"({"Type": "rate_box", "Data": {}})");
    QueueStandIn queue;
    context->Get<RateBoxModel>()->SetPresentation(&queue);
    RateBoxOpenCommand open;
    static_cast<Quarrowe::Common::Backend::IBackendCommand<GameModelContext>&>(open).Execute(
        context, std::make_shared<RateBoxOpenData>());
    EXPECT_EQ(queue.calls, (std::vector<std::string>{"queued after 1s"}));
    ASSERT_EQ(queue.queued.size(), 1u);
    queue.queued[0]();
    EXPECT_EQ(queue.calls, (std::vector<std::string>{"queued after 1s", "open rate_box"}));
}

TEST_F(RateBoxModelTest, WithoutAPresentationTheRequestIsOnlyLogged) {
    Load();
    context->Get<RateBoxModel>()->OnRateBoxOpenRequestedFromServer();
    EXPECT_TRUE(log.Contains("No presentation to open the rate box"));
}

TEST_F(RateBoxModelTest, TheAnswersGoToTheBackendAtOnce) {
    Load();
    EXPECT_TRUE(RateBoxAcceptCommand::DeclaredCommandAttribute.SendImmediately());
    EXPECT_EQ(RateBoxPostponeCommand::DeclaredCommandAttribute.CommandName(), "RateBox:Postpone");
    EXPECT_TRUE(RateBoxRejectCommand::DeclaredCommandAttribute.SendImmediately());
    RateBoxAcceptCommand accept;
    EXPECT_EQ(static_cast<Quarrowe::Common::ICommand<GameModelContext>&>(accept).Execute(
                  context, Quarrowe::Common::CommandInput::View(RateBoxAcceptInput{})),
              CommandOutput::Server());
}

} // namespace
} // namespace Game::Model::RateBox
