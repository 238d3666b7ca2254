#pragma once
// The popup shown when the player's account is scheduled for deletion.
#include <optional>
#include <string_view>

#include "System/DateTime.h"

namespace Quarrowe {
class CorvaleApplication;
} // namespace Quarrowe

namespace Game::Presentation {

struct AccountDeletionPopupParameters {
    static constexpr std::string_view PopupId = "account_deletion";
    Quarrowe::CorvaleApplication* App = nullptr;
    // When the deletion takes effect; none when the backend did not say.
    std::optional<System::DateTime> ValidUntil;
};

} // namespace Game::Presentation
