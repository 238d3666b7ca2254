/*
 * Writes the count or the limit into one text and answers whether more can be had. The owner's
 * functions are called afresh at each update and each question, so nothing is cached, but the text
 * changes only when an update is called.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AvailableCounterBehaviour.h"

#include "System/String.h"

namespace Game::Presentation::UI::Cards {

std::string AvailableCounterBehaviour::Label() const {
    // Without localization the bare key is displayed.
    PresentationContext* context = Context();
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(LabelKey)
                                                            : std::string(LabelKey);
}

void AvailableCounterBehaviour::UpdateCounter() {
    if (!_getAvailableCount) return;
    const std::int32_t count = _getAvailableCount();
    // A count of 3 gives "3x" and the label.
    if (auto* text = _availableText.Get()) text->SetText(System::String::Format("{0}x {1}", count, Label()));
}

void AvailableCounterBehaviour::UpdateLimit() {
    if (!_getLimitCount) return;
    const auto [used, limit] = _getLimitCount();
    if (auto* text = _availableText.Get()) text->SetText(System::String::Format("{0} {1}/{2}", Label(), used, limit));
}

bool AvailableCounterBehaviour::IsAvailable() const {
    if (_getAvailableCount) return _getAvailableCount() > 0;
    if (_getLimitCount) {
        // With 2 of 5 used this is true, with 5 of 5 false.
        const auto [used, limit] = _getLimitCount();
        return used < limit;
    }
    return true;
}

} // namespace Game::Presentation::UI::Cards
