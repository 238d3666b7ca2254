/*
 * Sets the statue's visibility from the warehouse amount, once in Awake and again after each gift
 * event, and answers a tap with a floating text.
 */
#include "Scripts/Game/Presentation/Trainyard/Crosspromo/CV2CrossPromoStatue.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"

namespace Game::Presentation::Trainyard::Crosspromo {

void CV2CrossPromoStatue::Awake() {
    TryActivate();
    // Registered on the component, not its object: an inactive statue still hears of a gift.
    RegisterEvent<&CV2CrossPromoStatue::OnGiftReceived>();
}

void CV2CrossPromoStatue::OnDestroy() { UnregisterEvent<&CV2CrossPromoStatue::OnGiftReceived>(); }

void CV2CrossPromoStatue::TryActivate() {
    PresentationContext* context = Context();
    const Model::Warehouse::IWarehouseModel* warehouse =
        context != nullptr ? context->Services().WarehouseModel : nullptr;
    // A missing context or warehouse counts as not owned, so the statue is then hidden rather than
    // left as the scene had it.
    const bool owned =
        warehouse != nullptr && warehouse->GetAmount(Model::Warehouse::MaterialIds::CV2CrosspromoDecoration) > 0;
    if (Engine::SceneObject* object = SceneObject()) object->SetActive(owned);
}

void CV2CrossPromoStatue::OnPointerClick(const Engine::PointerEventData&) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // Without localization the raw key is shown, so a tap still gets a visible answer.
    const std::string text = context->HasLocalization() ? context->Localization().Translate(TapTextKey) : TapTextKey;
    context->Notifications().ShowFloatingText(text, TapTextSeconds);
}

} // namespace Game::Presentation::Trainyard::Crosspromo
