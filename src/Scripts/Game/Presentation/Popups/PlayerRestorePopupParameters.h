#pragma once
// The account restore conflict: the game data the backend sends for each candidate progress, and
// the parameters of the popup that lets the player keep one and of its confirmation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Backend/Login/LoginData.h"
#include "System/DateTime.h"

namespace Game::Presentation::Popups {

struct CV3RestoreGameData {
    std::int32_t Gems = 0;
    std::optional<std::string> EraYear;
    // The company logo's text form: six numbers separated by ";".
    std::optional<std::string> Logo;
    std::optional<std::string> Name;
    System::DateTime LastLogin;
};
QUARROWE_BACKEND_JSON_DECLARE(CV3RestoreGameData);

using RestorePlayer = Quarrowe::Common::Backend::RestorePlayerData<CV3RestoreGameData>;

// The conflict popup: both players' data; the player keeps one, whose remember-me token is stored.
struct PlayerRestorePopupParameters {
    static constexpr std::string_view PopupId = "player_restore";
    PlayerRestorePopupParameters(RestorePlayer currentPlayer, RestorePlayer restoredPlayer,
                                 std::function<void(const std::string&)> conflictResolvedCallback)
        : CurrentPlayer(std::move(currentPlayer)), RestoredPlayer(std::move(restoredPlayer)),
          ConflictResolvedCallback(std::move(conflictResolvedCallback)) {}

    RestorePlayer CurrentPlayer;
    RestorePlayer RestoredPlayer;
    // Gets the decision, or "cancel" when the popup is closed without one; may be empty.
    std::function<void(const std::string&)> ConflictResolvedCallback;
};

struct RestoreConfirmationPopupParameters {
    static constexpr std::string_view PopupId = "restore_confirmation";
    RestoreConfirmationPopupParameters(RestorePlayer data, std::string action, std::function<void()> onConfirmed)
        : Data(std::move(data)), Action(std::move(action)), OnConfirmed(std::move(onConfirmed)) {}

    RestorePlayer Data;
    std::string Action;
    // May be empty.
    std::function<void()> OnConfirmed;
};

} // namespace Game::Presentation::Popups
