#pragma once
// The local command that refreshes the account hub's notifications (never sent to the backend),
// and the inputs of the account-deletion commands the account-deletion popup sends (the error
// context of the backend's account-deletion error is the error handling's).
#include <cstdint>
#include <optional>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/DateTime.h"

namespace Game::Services {

struct RequestNuvoIdNotificationsUpdateInput {
    QUARROWE_COMMAND_INPUT_DECLARE(RequestNuvoIdNotificationsUpdateInput,
                                   "Game.Services.RequestNuvoIdNotificationsUpdateInput");
    bool Force = false;
};

// Unforced and still up to date at the server time: no output, so nothing is requested (the
// processor logs it as a failed command). Otherwise one request; its successful answer is raised
// as OnGameNotificationsUpdated through the asynchronous trigger.
class RequestNuvoIdNotificationsUpdate final
    : public Quarrowe::Common::CommandBase<Model::GameModelContext, RequestNuvoIdNotificationsUpdateInput> {
    QUARROWE_COMMAND(RequestNuvoIdNotificationsUpdate, "Game.Services.RequestNuvoIdNotificationsUpdate",
                     Quarrowe::Common::CommandAttribute());

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(RequestNuvoIdNotificationsUpdateInput input) override;
};

struct DeleteAccountInput {
    QUARROWE_COMMAND_INPUT_DECLARE(DeleteAccountInput, "Game.Services.DeleteAccountInput");
    static constexpr Quarrowe::Common::Backend::AsyncCommandAttribute AsyncCommand{"Game:DeleteAccount"};
    std::int32_t Reason = 0;
};

struct KeepAccountInput {
    QUARROWE_COMMAND_INPUT_DECLARE(KeepAccountInput, "Game.Services.KeepAccountInput");
    static constexpr Quarrowe::Common::Backend::AsyncCommandAttribute AsyncCommand{"Game:KeepAccount"};
};

} // namespace Game::Services
