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
    Stretch(gems->_button.Get());
    return gems;
}

Widgets::PremiumUpgradeTooltipBehaviour* PremiumTooltip(Engine::SceneObject& parent) {
    Engine::SceneObject& premium = *Rect(parent, "Premium")->SceneObject();
    auto* tooltip = premium.AddComponent<Widgets::PremiumUpgradeTooltipBehaviour>();
    auto* gems = premium.AddComponent<Widgets::GemsBuyButtonBehaviour>();
    gems->_button = KitComponent<Quarrowe::Common::UxLibrary::UXLibButton>(premium, "PremiumButton");
    tooltip->_button = gems;
    tooltip->_text = Text(premium, "PremiumText");
    At(gems->_button.Get(), Spot::Right, {0.0F, 0.0F}, {180.0F, 110.0F});
    Stretch(tooltip->_text.Get(), {.Right = 190.0F});
    return tooltip;
}

Widgets::RequirementItemBehaviour* Requirement(Engine::SceneObject& parent, int index) {
    return RequirementRow(*Rect(parent, "Requirement" + std::to_string(index))->SceneObject());
}

void UpgradeRows(std::initializer_list<UpgradeRow> rows, bool complete) {
    Engine::Vector2 offset = complete ? Engine::Vector2{0.0F, -BodyTop - 110.0F} : Engine::Vector2{-SideInset - 100.0F, -BodyTop - 100.0F};
    for (const auto& [row, captionKey] : rows) {
        At(row, complete ? Spot::Top : Spot::TopRight, offset, FromToSize);
        FromTo(*row);
        if (row->Text) Localized(row->Text.Get(), captionKey);
        offset.y -= FromToStep;
    }
}

} // namespace Content::Templates::Popups
