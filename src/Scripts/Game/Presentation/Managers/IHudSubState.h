#pragma once
// What the cinematic stripes need of the HUD manager: hiding the HUD for a while and bringing back
// the state it had. The HUD manager implements it; tests hand in a fake.
#include "System/Enum.h"

namespace Game::Presentation {

// Which of the HUD's holders are shown, one bit per holder (bits 13 to 16 are unused). As a
// popup's whole state, HideEverythingImmediately hides every holder at once, without animation.
enum class HUDState : int {
    None = 0,
    HideEverythingImmediately = 1,
    Profile = 2,
    Money = 4,
    Gems = 8,
    Fuel = 16,
    UpgradeParts = 32,
    WarehouseCollect = 64,
    CityTop = 128,
    CityBottom = 256,
    PopulationProgress = 512,
    EventPanel01 = 1024,
    UniversalPanel = 2048,
    EventPanel02 = 4096,
    Top = 131072,
    Left = 262144,
    Right = 524288,
    Bottom = 1048576,
    WorldTop = Profile | Money | Gems | Fuel,
    WorldAll = WorldTop | EventPanel01 | EventPanel02 | Top | Left | Right | Bottom,
    Resources = Money | Gems,
    ResourcesAndUpgradeParts = Resources | UpgradeParts,
    ResourcesAndFuel = Resources | Fuel,
    ResourcesAndUniversalPanel = Resources | UniversalPanel,
    City = Money | CityTop | CityBottom | PopulationProgress,
    MoneyAndPopulationProgress = Money | PopulationProgress,
    EventPanels = EventPanel01 | EventPanel02
};
SYSTEM_FLAGS_ENUM(HUDState, None, HideEverythingImmediately, Profile, Money, Gems, Fuel, UpgradeParts, WarehouseCollect,
                  CityTop, CityBottom, PopulationProgress, EventPanel01, UniversalPanel, EventPanel02, Top, Left, Right,
                  Bottom, WorldTop, WorldAll, Resources, ResourcesAndUpgradeParts, ResourcesAndFuel,
                  ResourcesAndUniversalPanel, City, MoneyAndPopulationProgress, EventPanels)

class IHudSubState {
public:
    virtual ~IHudSubState() = default;
    virtual void SetHUDSubState(HUDState state) = 0;
    virtual void ResetHUDSubState() = 0;
};

} // namespace Game::Presentation
