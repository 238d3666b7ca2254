#pragma once
// What a confirmation strategy reaches of its popup: the texts and the two confirm buttons the
// template fills, and the close and confirm actions the popup sets when it opens.
#include <functional>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"

namespace Game::Presentation::UI::Popups {

struct ConfirmationReferences {
    Engine::Ref<Engine::TextComponent> DescriptionText;
    Engine::Ref<Engine::TextComponent> HeaderText;
    Engine::Ref<SharedWidgets::ButtonBehaviour> ConfirmationButton;
    Engine::Ref<SharedWidgets::BuyButtonBehaviour> ConfirmationGemButton;
    std::function<void()> Close;
    std::function<void()> Confirm;
};

} // namespace Game::Presentation::UI::Popups
