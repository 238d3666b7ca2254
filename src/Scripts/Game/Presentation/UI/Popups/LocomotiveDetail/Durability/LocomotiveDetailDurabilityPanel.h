#pragma once
// An owned vehicle's durability in the detail popup: a bar of durability against its maximum, the
// time the depot still needs to regenerate it, and a repair button (wired only while it is below
// its maximum). The popup feeds it and owns its timer.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class LocomotiveDetailDurabilityPanel final
    : public Engine::Cloneable<LocomotiveDetailDurabilityPanel,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* DefaultState = "Default";
    static constexpr const char* InMaintenanceState = "InMaintenance";

    LocomotiveDetailDurabilityPanel() = default;
    LocomotiveDetailDurabilityPanel(const LocomotiveDetailDurabilityPanel& other)
        : Cloneable(other), _progressBar(other._progressBar), _maintenanceTimerText(other._maintenanceTimerText),
          _repairButton(other._repairButton), _stateManager(other._stateManager) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::TextComponent> _maintenanceTimerText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _repairButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    // maintenanceTime in seconds; onFixAction gets the repair button's interactable flag.
    void Init(std::int32_t durability, std::int32_t maxDurability, std::int32_t maintenanceTime,
              std::function<void(bool)> onFixAction);
    // remainingTime in seconds (may be zero or negative).
    void Refresh(std::int32_t durability, std::int32_t maxDurability, std::int32_t remainingTime);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_progressBar);
        map(_maintenanceTimerText);
        map(_repairButton);
        map(_stateManager);
    }
    std::string TypeName() const override { return "LocomotiveDetailDurabilityPanel"; }

private:
    void SetProgressText(std::int32_t durability, std::int32_t maxDurability);
    void SetTimerText(const std::string& text);
    void ChangeState(const char* state);
    // "N/A" below one second.
    static std::string Duration(std::int32_t seconds);
};

} // namespace Game::Presentation::UI::Popups
