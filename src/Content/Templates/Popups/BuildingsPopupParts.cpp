#include "Content/Templates/Popups/BuildingsPopupParts.h"

namespace Content::Templates::Popups {

namespace Widgets = Game::Presentation::SharedWidgets;

Quarrowe::Common::UxLibrary::UXLibBasicComponent* PicturedComponent(Engine::SceneObject& parent, const std::string& name) {
    auto* component = KitComponent(parent, name);
    component->Image = component->SceneObject()->AddComponent<Engine::Image>();
    return component;
}

Widgets::GemsBuyButtonBehaviour* GemsButton(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& holder = *Rect(parent, name)->SceneObject();
    auto* gems = holder.AddComponent<Widgets::GemsBuyButtonBehaviour>();
    gems->_button = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(holder, name + "Button");
    return gems;
}

Widgets::PremiumUpgradeTooltipBehaviour* PremiumTooltip(Engine::SceneObject& parent) {
    Engine::SceneObject& premium = *Rect(parent, "Premium")->SceneObject();
    auto* tooltip = premium.AddComponent<Widgets::PremiumUpgradeTooltipBehaviour>();
    auto* gems = premium.AddComponent<Widgets::GemsBuyButtonBehaviour>();
    gems->_button = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(premium, "PremiumButton");
    tooltip->_button = gems;
    tooltip->_text = Text(premium, "PremiumText");
    return tooltip;
}

Widgets::RequirementItemBehaviour* Requirement(Engine::SceneObject& parent, int index) {
    return RequirementRow(*Rect(parent, "Requirement" + std::to_string(index))->SceneObject());
}

} // namespace Content::Templates::Popups
