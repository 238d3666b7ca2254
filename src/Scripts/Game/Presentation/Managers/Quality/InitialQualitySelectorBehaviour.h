#pragma once
// Picks the starting graphics quality once, when the engine creates the component: the stored
// trainyard hint, else the stored quality setting, else a level from the device's memory. The
// settings manager clamps it to its allowed levels and applies it unless the player chose a manual
// quality.
#include <array>
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

class InitialQualitySelectorBehaviour final
    : public Engine::Cloneable<InitialQualitySelectorBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Megabytes; a level is reached when both memories are strictly above its thresholds.
    static constexpr std::array<int, 4> InitialQualityVram{1500, 2500, 4500, 8500};
    static constexpr std::array<int, 4> InitialQualityRam{4500, 8500, 12500, 16500};

    // The device's level, from 0 to 4 (4 is clamped to the highest allowed level by the
    // settings); the largest int inside the editor.
    static int GetInitialQuality();
    // The rule itself: one more than the highest index at which both memories exceed their
    // thresholds, 0 when none does.
    static int GetInitialQuality(int systemMemoryMb, int graphicsMemoryMb) noexcept;

    std::string TypeName() const override { return "InitialQualitySelectorBehaviour"; }

protected:
    void Awake() override;
};

} // namespace Game::Presentation::Managers
