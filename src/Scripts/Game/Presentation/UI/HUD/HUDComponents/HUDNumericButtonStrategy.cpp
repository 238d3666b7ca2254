/*
 * Puts one material's warehouse amount and sprite on a button and animates changes of that amount.
 * The constructor sets the click action, the amount and the sprite; after that the owner calls
 * PlayChangeNumberValue for a change or RefreshAmount to read the warehouse again. Both write
 * through SetAmount, so the format and the layout stay the same whichever way a number arrives.
 * The two free functions tell callers whether a collect is running, so that they can hold an
 * update back.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDNumericButtonStrategy.h"

#include <utility>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::HUD {

// Without a context or collect manager the answer is false, so callers update their counters at
// once instead of waiting for an end that would not come.
bool IsCollectInProgressWithConcreteMaterialId(PresentationContext* context,
                                               const Model::Identifiers::MaterialId& materialId) {
    const auto* collects = context != nullptr ? context->CollectManager() : nullptr;
    return collects != nullptr && collects->IsCollectInProgressWithConcreteMaterialId(materialId);
}

bool IsCollectInProgress(PresentationContext* context) {
    const auto* collects = context != nullptr ? context->Services().CollectManager : nullptr;
    return collects != nullptr && collects->IsCollectInProgress();
}

HUDNumericButtonStrategy::HUDNumericButtonStrategy(UXLibButton* button, MaterialId materialId,
                                                   PresentationContext* context, UXLibButton::ClickAction onClick)
    : _button(button), _materialId(std::move(materialId)), _context(context) {
    // A null button leaves a strategy that does nothing: the other methods test the button again
    // before using it.
    if (button == nullptr) return;
    button->SetOnClickAction(std::move(onClick));
    RefreshAmount();
    LoadSprite();
}

void HUDNumericButtonStrategy::LoadSprite() {
    UXLibButton* button = _button.Get();
    Engine::Image* image = button != nullptr ? button->Image.Get() : nullptr;
    if (image == nullptr || _context == nullptr || !_context->HasAssets()) return;
    ::Definitions::GameDefinitions* definitions = _context->Services().Definitions;
    const auto definition =
        definitions != nullptr ? definitions->Find<::Definitions::MaterialDefinition>(_materialId.Id()) : nullptr;
    // A material without a definition keeps the image the button already has.
    if (definition != nullptr) _context->Assets().LoadSprite(image, definition->SpriteId, false);
}

void HUDNumericButtonStrategy::SetAmount(int amount) {
    UXLibButton* button = _button.Get();
    if (button == nullptr) return;
    if (Engine::TextComponent* text = button->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(amount));
    // Digits change the width of the text, so the alignment has to come after the new text is set.
    if (auto* layout = button->Layout.Get()) layout->Align();
}

void HUDNumericButtonStrategy::RefreshAmount() {
    const auto* warehouse = _context != nullptr ? _context->Services().WarehouseModel : nullptr;
    SetAmount(warehouse != nullptr ? warehouse->GetAmount(_materialId) : 0);
}

void HUDNumericButtonStrategy::PlayChangeNumberValue(int fromValue, int toValue) {
    SetAmount(toValue);
    auto* feedback = _context != nullptr ? _context->VisualFeedbackManager() : nullptr;
    UXLibButton* button = _button.Get();
    if (feedback == nullptr || button == nullptr) return;
    // The weak pointer keeps the animation from prolonging the strategy's life. It works only
    // while a shared_ptr owns the strategy; otherwise it is empty and the closing refresh never
    // runs.
    std::weak_ptr<HUDNumericButtonStrategy> self = weak_from_this();
    feedback->PlayChangeNumberValue(button, fromValue, toValue, [self] {
        // The amount may have moved on during the count: if it ran from 100 to 120 and the
        // warehouse now holds 90, the button ends on 90.
        if (auto strategy = self.lock()) strategy->RefreshAmount();
    });
}

void HUDNumericButtonStrategy::CleanUp() {
    if (UXLibButton* button = _button.Get()) button->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::HUD
