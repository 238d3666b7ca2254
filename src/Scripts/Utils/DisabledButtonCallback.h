#pragma once
// Lets a disabled button explain itself: a click on its object while the object's button is not
// interactable shows the translation of FloatingTextLocaToShow as a floating text for 2 seconds.
#include <string>

#include "Engine/Component.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Utils {

class DisabledButtonCallback
    : public Engine::Cloneable<DisabledButtonCallback,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>,
      public Engine::IPointerClickHandler {
public:
    static constexpr float FloatingTextDuration = 2.0F;

    std::string FloatingTextLocaToShow;

    // Nothing without a button or with an interactable one. Otherwise a missing presentation
    // context, notification manager or localization fails with a null reference.
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    std::string TypeName() const override { return "DisabledButtonCallback"; }
};

} // namespace Utils
