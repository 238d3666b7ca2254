#pragma once
// The backend's account commands, each sent as a request of its own: a deletion with its reason
// (the chosen reason's 1-based position, 0 for none) and the cancellation of a pending one.
#include <cstdint>

#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"

namespace Game::Presentation::UI::Popups {

struct DeleteAccountInput {
    QUARROWE_COMMAND_INPUT_DECLARE(DeleteAccountInput, "Game.Presentation.UI.Popups.DeleteAccountInput");
    static constexpr Quarrowe::Common::Backend::AsyncCommandAttribute AsyncCommand{"Game:DeleteAccount"};
    std::int32_t Reason = 0;
};

struct KeepAccountInput {
    QUARROWE_COMMAND_INPUT_DECLARE(KeepAccountInput, "Game.Presentation.UI.Popups.KeepAccountInput");
    static constexpr Quarrowe::Common::Backend::AsyncCommandAttribute AsyncCommand{"Game:KeepAccount"};
};

} // namespace Game::Presentation::UI::Popups
