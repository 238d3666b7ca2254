/*
 * Keeps two conditions, each handed in along with the widget it belongs to, and asks both afresh
 * on every check. An empty condition leaves the earlier one in place, so the check can call both
 * without testing them.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ConstraintSetter.h"

#include <utility>

#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Cards {

void ConstraintSetter::SetEraBadge(const Game::Model::Identifiers::EraYearId& eraYearId, Condition eraMetCondition) {
    if (eraMetCondition) _isEraConstraintMet = std::move(eraMetCondition);
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(eraYearId);
}

void ConstraintSetter::SetAvailabilityCount(std::int32_t count, Condition hasAvailableCountCondition) {
    if (hasAvailableCountCondition) _isAvailabilityConstraintMet = std::move(hasAvailableCountCondition);
    auto* component = _availabilityComponent.Get();
    // The condition is already stored by now, so it counts even when there is no text to write.
    if (component == nullptr || !component->Text) return;
    component->Text->SetText(System::String::Format("{0}x {1}", count, UI::Popup::PopupActions::Translate(Context(), AvailableKey)));
}

bool ConstraintSetter::AllConstraintMet() const { return _isEraConstraintMet() && _isAvailabilityConstraintMet(); }

} // namespace Game::Presentation::UI::Cards
