/*
 * Fills the value part of an offer condition: text and sprite go in first and the layout is
 * aligned last, so that it works on the new content; a missing component, text or layout is
 * skipped.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferConstraintBehaviour.h"

namespace Game::Presentation::UI::Cards {

void OfferConstraintBehaviour::SetConstraintValue(const std::string& value, const std::string& spriteId) {
    auto* component = _value.Get();
    if (component == nullptr) return;
    if (auto* text = component->Text.Get()) text->SetText(value);
    if (PresentationContext* context = Context(); context != nullptr && context->HasAssets())
        context->Assets().LoadSprite(component->Image.Get(), spriteId, false);
    if (auto* layout = component->Layout.Get()) layout->Align();
}

} // namespace Game::Presentation::UI::Cards
