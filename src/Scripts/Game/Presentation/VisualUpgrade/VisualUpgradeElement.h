#pragma once
// Base of the construction elements that the visual upgrade scene behaviour takes from the pool,
// places and drives. An element never returns itself to the pool: when its disappearance is
// complete it calls the callback Init gave it, and the owner returns it. Init always kills leftover
// tweens and resets the moving part, so a pooled element can be reused from any state.
#include <functional>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::VisualUpgrade {

class VisualUpgradeElement;
// Called with the element once its hide is complete.
using VisualUpgradeHideCallback = std::function<void(VisualUpgradeElement*)>;

class VisualUpgradeElement : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    // Prepares the element (moving part at its starting point) and stores the callback.
    virtual void Init(VisualUpgradeHideCallback onHide) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    VisualUpgradeElement() = default;
    VisualUpgradeElement(const VisualUpgradeElement&) = default;

    static void Call(const VisualUpgradeHideCallback& callback, VisualUpgradeElement* element) {
        if (callback) callback(element);
    }
};

} // namespace Game::Presentation::VisualUpgrade
