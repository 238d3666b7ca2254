#pragma once
// The shared panel of the small popups: a title, texts, images and kit buttons, each addressed by
// its position in the template, and an optional close button. SetTexts, SetImageSprites and
// SetButtons fill from the first position on and leave the rest as they are; a position the
// template lacks is skipped.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"

namespace Game::Presentation::SharedWidgets {

class ModularComponent : public Engine::Cloneable<ModularComponent, Engine::Behaviour> {
public:
    using ClickAction = Quarrowe::Common::UxLibrary::UXLibBasicComponent::ClickAction;

    ModularComponent() = default;
    ModularComponent(const ModularComponent&) = default;

    // Set on the template.
    Engine::Ref<Engine::TextComponent> TitleText;
    Engine::Ref<Engine::Button> CloseButton;
    std::vector<Engine::Ref<Engine::TextComponent>> Texts;
    std::vector<Engine::Ref<Engine::Image>> Images;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>> Buttons;

    void SetTitle(const std::string& title) {
        if (Engine::TextComponent* text = TitleText.Get()) text->SetText(title);
    }
    void SetCloseButtonVisible(bool value) {
        if (Engine::Button* button = CloseButton.Get()) button->SceneObject()->SetActive(value);
    }
    void SetImageSprites(const std::vector<std::shared_ptr<const Engine::Sprite>>& sprites) {
        for (std::size_t i = 0; i < sprites.size() && i < Images.size(); ++i) {
            if (Engine::Image* image = Images[i].Get()) image->SetSprite(sprites[i]);
        }
    }
    void SetTexts(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size() && i < Texts.size(); ++i) {
            if (Engine::TextComponent* text = Texts[i].Get()) text->SetText(texts[i]);
        }
    }
    // Each action becomes the click action of the button at its position.
    void SetButtons(const std::vector<ClickAction>& actions) {
        for (std::size_t i = 0; i < actions.size() && i < Buttons.size(); ++i) {
            if (auto* button = Buttons[i].Get()) button->SetOnClickAction(actions[i]);
        }
    }
    void RemoveAllListeners() {
        for (const auto& button : Buttons) {
            if (auto* live = button.Get()) live->RemoveAllListeners();
        }
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(TitleText);
        map(CloseButton);
        map(Texts);
        map(Images);
        map(Buttons);
    }
    std::string TypeName() const override { return "ModularComponent"; }
};

} // namespace Game::Presentation::SharedWidgets
