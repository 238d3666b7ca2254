/*
 * Keeps two conditions and draws the badge and count that go with them; AllConstraintMet runs the
 * stored functions anew at each call, so its answer can change while the drawn widgets stay as
 * last set.
 */
#include "Scripts/Game/Presentation/UI/Popups/BuildingsInventoryPopup/ConstraintSetter.h"

#include <utility>

#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

void ConstraintSetter::SetEraBadge(const Game::Model::Identifiers::EraYearId& eraYearId, Condition eraMetCondition) {
    // An empty condition would fail when asked: it counts as met.
    _isEraConstraintMet = eraMetCondition ? std::move(eraMetCondition) : Condition([] { return true; });
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(eraYearId);
}

void ConstraintSetter::SetAvailabilityCount(std::int32_t count, Condition hasAvailableCountCondition) {
    // Stored before the component is looked up, so the condition counts even on a card that has no
    // availability text to show.
    _isAvailabilityConstraintMet =
        hasAvailableCountCondition ? std::move(hasAvailableCountCondition) : Condition([] { return true; });
    auto* component = _availabilityComponent.Get();
    if (component == nullptr) return;
    if (auto* text = component->Text.Get())
        text->SetText(System::String::Format("{0}x {1}", count, UI::Popup::PopupActions::Translate(Context(), "GUI108")));
}

bool ConstraintSetter::AllConstraintMet() const { return _isEraConstraintMet() && _isAvailabilityConstraintMet(); }

} // namespace Game::Presentation::UI::Popups
