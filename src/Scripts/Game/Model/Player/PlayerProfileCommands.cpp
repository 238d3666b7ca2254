#include "Scripts/Game/Model/Player/PlayerProfileCommands.h"

#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Commands/CommandResponseData.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "System/Exception.h"

namespace Game::Model::Player {

namespace {

using Quarrowe::Common::Backend::CommandResponseData;
using Status = PlayerEvents::PlayerNameChangedEvent::StatusEnum;

PlayerModel& ModelOf(GameModelContext* context) {
    if (context == nullptr) throw System::NullReferenceException();
    PlayerModel& model = context->Require<PlayerModel>();
    if (model.BackendFacade() == nullptr) throw System::InvalidOperationException("No backend facade is installed!");
    return model;
}

// A request that failed in transport counts as a failed answer with no code.
template <class TInput>
System::Task<std::optional<CommandResponseData>> AskAsync(PlayerModel* model, TInput data) {
    std::optional<CommandResponseData> answer;
    try {
        answer = co_await model->BackendFacade()->SendApiCommandAsync<CommandResponseData>(data);
    } catch (const std::exception& error) {
        Log::Error(
            std::string("Request '") + std::string(TInput::AsyncCommand.CommandName()) + "' failed: " + error.what(),
            "PlayerModel");
    }
    co_return answer;
}

// The context may have been disposed while the request was out; its model is then gone.
bool Gone(const std::shared_ptr<System::LifeState>& life, std::string_view request) {
    if (life->alive.load()) return false;
    Log::Warning(std::string("Answer to '") + std::string(request) + "' dropped: the player model is gone",
                 "PlayerModel");
    return true;
}

// The answer goes on to the response handlers like every backend answer, so the server commands it
// carries run and its failure is reported; a refusal the command itself reports to the player is
// not reported a second time.
void HandOn(PlayerModel* model, const std::optional<CommandResponseData>& answer) {
    if (!answer || model->BackendFacade() == nullptr) return;
    try {
        model->BackendFacade()->HandleResponseData(*answer);
    } catch (const std::exception& error) {
        Log::Error(std::string("Handling the answer failed: ") + error.what(), "PlayerModel");
    }
}

} // namespace

const Quarrowe::Common::ICommandOutputData* PlayerNameSetCommand::Execute(PlayerNameSetInput data) {
    _pending = ChangeNameAsync(&ModelOf(Context()), std::move(data));
    return CommandOutput::Client();
}

System::Task<> PlayerNameSetCommand::ChangeNameAsync(PlayerModel* model, PlayerNameSetInput data) {
    const std::shared_ptr<System::LifeState> life = model->Life();
    const std::optional<CommandResponseData> answer = co_await AskAsync(model, data);
    if (Gone(life, PlayerNameSetInput::AsyncCommand.CommandName())) co_return;
    Status status = Status::Error;
    if (answer && answer->Success) {
        status = Status::Ok;
    } else if (answer && answer->Error.Code == PlayerNameVulgarismError) {
        status = Status::ErrorWrongName;
    } else if (answer && answer->Error.Code == PlayerNameUsedError) {
        status = Status::ErrorAlreadyUsed;
    }
    // Only an answer that reports success changes the name: any other failure is not a success.
    if (status == Status::Ok) model->SetPlayerName(data.Name);
    if (auto* bus = model->SubscriptionEventAggregator()) bus->Trigger(PlayerEvents::PlayerNameChangedEvent{status});
    if (!life->alive.load()) co_return; // a handler of the event ended the session
    if (status == Status::Ok || status == Status::Error) HandOn(model, answer);
}

const Quarrowe::Common::ICommandOutputData* PlayerChangeHeadquartersLogoCommand::Execute(
    PlayerChangeHeadquartersLogoCommandInput data) {
    _pending = ChangeLogoAsync(&ModelOf(Context()), std::move(data));
    return CommandOutput::Client();
}

System::Task<> PlayerChangeHeadquartersLogoCommand::ChangeLogoAsync(PlayerModel* model,
                                                                    PlayerChangeHeadquartersLogoCommandInput data) {
    const std::shared_ptr<System::LifeState> life = model->Life();
    const std::optional<CommandResponseData> answer = co_await AskAsync(model, data);
    if (Gone(life, PlayerChangeHeadquartersLogoCommandInput::AsyncCommand.CommandName())) co_return;
    if (answer && answer->Success) {
        model->SetCompanyLogoParameters(data.Logo);
        if (auto* bus = model->SubscriptionEventAggregator())
            bus->Trigger(PlayerEvents::PlayerCompanyLogoChangedEvent{});
        if (!life->alive.load()) co_return;
    }
    HandOn(model, answer);
}

QUARROWE_COMMAND_INPUT_DEFINE(PlayerNameSetInput, Name);
QUARROWE_COMMAND_INPUT_DEFINE(PlayerChangeHeadquartersLogoCommandInput, Logo);

} // namespace Game::Model::Player
