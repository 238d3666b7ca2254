#pragma once
// What the cinematic stripes need of the HUD manager: hiding the HUD for a while and bringing back
// the state it had. The HUD manager implements it; until then tests hand in a fake.
#include "System/Enum.h"

namespace Game::Presentation {

// Flags of HUD parts; HideEverythingImmediately hides every part at once.
enum class HUDState : int { None = 0, HideEverythingImmediately = 1 };
SYSTEM_FLAGS_ENUM(HUDState, None, HideEverythingImmediately)

class IHudSubState {
public:
    virtual ~IHudSubState() = default;
    virtual void SetHUDSubState(HUDState state) = 0;
    virtual void ResetHUDSubState() = 0;
};

} // namespace Game::Presentation
