#pragma once
// The box of a building upgrade popup that offers the upgrade (or build, or expansion) for gems:
// its gems button with the premium price and a line that offers the action or names the era year
// from which it is available. A price of 0 hides the whole box.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"

namespace Game::Presentation::SharedWidgets {

class PremiumUpgradeTooltipBehaviour final
    : public Engine::Cloneable<PremiumUpgradeTooltipBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    enum class UpgradeType { Upgrade = 0, Build = 1, Expand = 2 };

    Engine::Ref<GemsBuyButtonBehaviour> _button;
    Engine::Ref<Engine::TextComponent> _text;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUIStateManager> _availabilityStateManager;
    std::string _availableState;
    std::string _unavailableState;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUIStateManager> _buttonStateManager;
    std::string _upgradeState;
    std::string _buildState;

    void SetButton(std::function<void()> onBuyAction);
    void SetCostAmount(std::int32_t amount);
    void SetAvailable(bool canAfford, const Game::Model::Identifiers::EraYearId& eraYear, UpgradeType upgradeType);
    std::string GetGemUpgradeText(bool hasLevel, const std::string& eraYear, UpgradeType upgradeType) const;
    void RemoveButtonListener();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_text);
        map(_availabilityStateManager);
        map(_buttonStateManager);
    }
    std::string TypeName() const override { return "PremiumUpgradeTooltipBehaviour"; }
};

} // namespace Game::Presentation::SharedWidgets
