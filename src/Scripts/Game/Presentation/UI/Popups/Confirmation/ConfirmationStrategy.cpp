/*
 * Fills the widgets of a confirmation popup on behalf of the concrete strategies. Init stores the
 * context and the references and writes the description, after which a subclass picks one of the
 * two buttons; picking one hides the other. Both buttons route their click to the Confirm action
 * held in the references. The helpers return at once until Init has stored the references, and a
 * widget that is missing is skipped.
 */
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationStrategy.h"

#include <memory>
#include <vector>

#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/BuyWithMaterialsStrategy.h"

namespace Game::Presentation::UI::Popups {

void ConfirmationStrategy::Init(PresentationContext* context, ConfirmationReferences& references) {
    Context = context;
    References = &references;
    SetDescription(DescriptionText);
}

void ConfirmationStrategy::SetDescription(const std::string& text) {
    if (References == nullptr) return;
    if (auto* description = References->DescriptionText.Get()) description->SetText(text);
}

void ConfirmationStrategy::InitConfirmButton(const std::optional<std::string>& label) {
    if (References == nullptr) return;
    HideGemsButton();
    SharedWidgets::ButtonBehaviour* button = References->ConfirmationButton.Get();
    if (button == nullptr) return;
    button->SceneObject()->SetActive(true);
    // The click handler keeps the address of the references and reads Confirm at the moment of the
    // click, so an action set after this call still takes effect. The references must outlive the
    // handler.
    ConfirmationReferences* references = References;
    button->Init([references] {
        if (references->Confirm) references->Confirm();
    }, nullptr);
    std::string text;
    if (label) {
        // A given label is shown as it stands, even when empty; without localization the key
        // itself becomes the text.
        text = *label;
    } else if (Context != nullptr && Context->HasLocalization()) {
        text = Context->Localization().Translate(DefaultButtonKey);
    } else {
        text = DefaultButtonKey;
    }
    button->SetContent(std::string_view(text));
}

void ConfirmationStrategy::InitGemsButton(std::int32_t amount) {
    if (References == nullptr) return;
    HideConfirmButton();
    SharedWidgets::BuyButtonBehaviour* button = References->ConfirmationGemButton.Get();
    if (button == nullptr) return;
    using SharedWidgets::BuyWithMaterialsOptions;
    // SpeedUpConfirmationStrategy comes here again on each repricing, so every call builds a new
    // buying strategy that carries the current amount.
    auto strategy = std::make_shared<SharedWidgets::BuyWithMaterialsStrategy>(
        Context, Game::Model::ValueObjects::Material(Game::Model::Warehouse::MaterialIds::Gems, amount), nullptr,
        BuyWithMaterialsOptions::IgnoreGemConfirmation | BuyWithMaterialsOptions::BuyMissing);
    button->SceneObject()->SetActive(true);
    ConfirmationReferences* references = References;
    button->Init(std::move(strategy), [references] {
        if (references->Confirm) references->Confirm();
    }, nullptr);
}

void ConfirmationStrategy::HideConfirmButton() {
    if (References == nullptr) return;
    if (auto* button = References->ConfirmationButton.Get()) button->SceneObject()->SetActive(false);
}

void ConfirmationStrategy::HideGemsButton() {
    if (References == nullptr) return;
    if (auto* button = References->ConfirmationGemButton.Get()) button->SceneObject()->SetActive(false);
}

} // namespace Game::Presentation::UI::Popups
