#pragma once
// What the host of the account deletion questionnaire hands in (the pending deletion's time, the
// day texts, the callbacks) and reads back (the chosen reason).
#include <cstdint>
#include <functional>
#include <string>

#include "System/DateTime.h"

namespace Quarrowe::Common::UxQuestionnaires::DeleteAccount {

struct DeleteAccountQnParameters {
    // When the pending deletion takes effect; the minimum date when none is pending.
    System::DateTime ValidUntil = System::DateTime::MinValue;
    // Formats with "{0}" for the number of days.
    std::string LocalizationTextDay;
    std::string LocalizationTextDays;
    std::function<void()> BackToGameCallback;
    std::function<void()> OpenPrivacyPolicyCallback;
    std::function<void()> OpenSupportCallback;
    std::function<void()> DeleteConfirmationCallback;
    std::function<void()> KeepAccountCallback;
    std::function<void()> RestartGameCallback;
    // The chosen reason's 1-based position; 0 while none is chosen.
    std::int32_t OutputWhyDeleteOption = 0;
};

} // namespace Quarrowe::Common::UxQuestionnaires::DeleteAccount
