#pragma once
// A button with a price in gems. An enabled tap runs the bound action when the warehouse holds the
// price in "gem", and otherwise opens the market on its gems category instead; a disabled tap does
// nothing. The owner binds the action with Initialize and drops it with CleanUp when it closes.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

class GemsBuyButtonBehaviour final
    : public Engine::Cloneable<GemsBuyButtonBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    GemsBuyButtonBehaviour() = default;
    // The template's settings; a copy holds no action and no price.
    GemsBuyButtonBehaviour(const GemsBuyButtonBehaviour& other);

    bool _useReferenceButtonSubComponents = false;
    int _indexReferenceButtonSubComponent = 0;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    Engine::Ref<Engine::UIRect> _tooltipPoint;
    bool IsBlockedGemsConfirmationTooltip = false;

    void Initialize(std::function<void()> onActionWithGems);
    // The price in the game's number format, on the button's text or its reference sub-component.
    void SetPriceGems(std::int32_t priceGems);
    std::int32_t PriceGems() const noexcept { return _priceGems; }
    void CleanUp();
    bool IsEnoughGems() const;
    bool Interactable() const;
    void SetInteractable(bool value);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_tooltipPoint);
    }
    std::string TypeName() const override { return "GemsBuyButtonBehaviour"; }

private:
    void OnClick(bool isInteractable);

    std::function<void()> _onActionWithGems;
    std::int32_t _priceGems = 0;
};

} // namespace Game::Presentation::SharedWidgets
