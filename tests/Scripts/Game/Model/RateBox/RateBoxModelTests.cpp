/*
 * Follows the rate box from the server's open command to the popup, and from the player's answer
 * back to the backend. A recording presentation takes the place of the popup queue, so a test sees
 * both the delay asked for and what the queued callback does when it is run. Other tests feed
 * malformed data through the response parser, leave the presentation out, and read the attributes
 * that decide how the answers are sent.
 */
#include "Scripts/Game/Model/RateBox/RateBoxModel.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../SmallModelsFixture.h"
#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Commands/CommandResponseData.h"
#include "Quarrowe.Common.Backend/Commands/CommandsExecutor.h"
#include "Quarrowe.Common.Backend/Http/BackendConfiguration.h"
#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "Quarrowe.Common.Backend/Http/NuvoRequestSender.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/RateBox/RateBoxCommands.h"

namespace Game::Model::RateBox {
namespace {

// The presentation's forced-popup queue: one popup open at a time, each no sooner than its delay.
class QueueStandIn final : public IRateBoxPresentation {
public:
    // Keeps the callback without running it, so the test decides when the popup's turn comes. The
    // cast cuts fractions off: a delay of 1.9 would also read as "1s".
    void AddForcedPopup(std::function<void()> open, double delaySeconds) override {
        calls.push_back("queued after " + std::to_string(static_cast<int>(delaySeconds)) + "s");
        queued.push_back(std::move(open));
    }
    // Shares the list with AddForcedPopup, so the order of entries proves that the popup opens
    // only after it was queued.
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
    // Stops the test when nothing was queued, since the next step indexes the list.
    ASSERT_EQ(queue.queued.size(), 1u);
    queue.queued[0]();
    EXPECT_EQ(queue.calls, (std::vector<std::string>{"queued after 1s", "open rate_box"}));
}

// A record without members is still an object: anything else fails the answer that carries it
// with the parse error, as for every record with members.
TEST_F(RateBoxModelTest, ANonObjectFailsTheAnswerAsCommandDataAndAsBlock) {
    using namespace Quarrowe::Common::Backend;
    Load();
    NuvoRequestSender sender(std::make_shared<CommonRequestHeaders>(), std::make_shared<BackendTime>(),
                             std::make_shared<JsonParserPolymorph>(), std::make_shared<BackendConfiguration>());
    // Without the executor's converter the sender could not read the Data of RateBox:Open as that
    // command's own type.
    sender.SetCommandDataConverter(context->CommandsExecutor()->Converter());
    InitialData blocks(Models());
    struct Case {
        const char* data;
        bool read;
    };
    // Each text is pasted as raw JSON into both envelopes, so "5" becomes "Data":5 and "\"x\""
    // becomes a JSON string. Only the empty object is expected to be read.
    for (const Case& c : {Case{"5", false}, Case{"[]", false}, Case{"\"x\"", false}, Case{"{}", true}}) {
        SCOPED_TRACE(c.data);
        // ProcessResult gets a ready-made successful result, so only the parsing is tested and no
        // request is made. The envelope itself is valid and says Success, which means a failure
        // can come only from the inner Data.
        const auto command = sender.ProcessResult<CommandResponseData>(RequestResult::Ok(
            std::string(R"({"Success":true,"Data":{"Id":1,"Commands":[{"Command":"RateBox:Open","Id":"r","Data":)") +
            c.data + "}]}}"));
        EXPECT_EQ(command.Success, c.read);
        const auto block = sender.ProcessResult<InitialDataResponse>(
            RequestResult::Ok(std::string(R"({"Success":true,"Data":[{"Type":"rate_box","Data":)") + c.data + "}]}"));
        EXPECT_EQ(block.Success, c.read);
        if (!c.read) {
            EXPECT_EQ(command.Error.Code, ClientErrorCodes::JsonParseError);
            EXPECT_EQ(block.Error.Code, ClientErrorCodes::JsonParseError);
        }
    }
}

TEST_F(RateBoxModelTest, WithoutAPresentationTheRequestIsOnlyLogged) {
    Load();
    // The call has to return normally without a presentation; the log entry is the one trace it
    // leaves.
    context->Get<RateBoxModel>()->OnRateBoxOpenRequestedFromServer();
    EXPECT_TRUE(log.Contains("No presentation to open the rate box"));
}

TEST_F(RateBoxModelTest, TheAnswersGoToTheBackendAtOnce) {
    Load();
    EXPECT_TRUE(RateBoxAcceptCommand::DeclaredCommandAttribute.SendImmediately());
    EXPECT_EQ(RateBoxPostponeCommand::DeclaredCommandAttribute.CommandName(), "RateBox:Postpone");
    EXPECT_TRUE(RateBoxRejectCommand::DeclaredCommandAttribute.SendImmediately());
    RateBoxAcceptCommand accept;
    // The input view refers to a temporary, which lives until the end of the full expression and
    // so outlasts the call to Execute.
    EXPECT_EQ(static_cast<Quarrowe::Common::ICommand<GameModelContext>&>(accept).Execute(
                  context, Quarrowe::Common::CommandInput::View(RateBoxAcceptInput{})),
              CommandOutput::Server());
}

} // namespace
} // namespace Game::Model::RateBox
