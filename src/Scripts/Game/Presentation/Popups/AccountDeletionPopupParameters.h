#pragma once
// The popup shown when the player's account is scheduled for deletion.
#include <optional>

#include "System/DateTime.h"

namespace Quarrowe {
class CorvaleApplication;
} // namespace Quarrowe

namespace Game::Presentation {

struct AccountDeletionPopupParameters {
    Quarrowe::CorvaleApplication* App = nullptr;
    // When the deletion takes effect; none when the backend did not say.
    std::optional<System::DateTime> ValidUntil;
};

} // namespace Game::Presentation
