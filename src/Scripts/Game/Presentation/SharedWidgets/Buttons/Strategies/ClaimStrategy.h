#pragma once
// A free or timed claim: enabled from a server time on, with the text of its claim type; before
// that time it can show a countdown in place of the text, and it re-evaluates itself one second
// after the time.
#include <string_view>

#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/BuyButtonStrategy.h"
#include "System/DateTime.h"
#include "System/Enum.h"

namespace Game::Presentation::SharedWidgets {

enum class ClaimButtonType : int { Claim = 0, Unlock = 1, TimedClaim = 2, TimedUnlock = 3, Free = 4, Upgrade = 5 };
SYSTEM_ENUM(ClaimButtonType, Claim, Unlock, TimedClaim, TimedUnlock, Free, Upgrade)

class ClaimStrategy final : public BuyButtonStrategy {
public:
    ClaimStrategy(PresentationContext* context, System::DateTime availableFrom, ClaimButtonType claimType,
                  bool showTimer);
    ~ClaimStrategy() override;

    // The localization key of the button's text for a claim type ("GUI009" for any unknown one).
    static std::string_view TextKey(ClaimButtonType type) noexcept;

    void Init(BuyButtonBehaviour& button) override;
    void Dispose() override;
    void UpdateState();

private:
    void Unschedule();

    System::DateTime _availableFrom;
    ClaimButtonType _type;
    bool _showTimer;
    bool _scheduled = false;
};

} // namespace Game::Presentation::SharedWidgets
