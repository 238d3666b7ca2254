/*
 * Sets the handler of one control event by funnelling four typed overloads, for toggles, input
 * fields and scroll rects, into a single clear-then-add template, so the replacing rule sits in
 * one place.
 */
#include "Quarrowe.Common.Utils/UiExtensions.h"

#include <utility>

namespace Quarrowe::Common::Utils {

namespace {
template <class Event, class Listener>
void Replace(Event& event, Listener action) {
    // The order matters: clearing after AddListener would drop the new handler as well. Listeners
    // added elsewhere in code go too, so callers can't share one event through these methods.
    event.RemoveAllListeners();
    event.AddListener(std::move(action));
}
} // namespace

void UiExtensions::SetOnChangedListener(const Engine::Ref<Engine::Toggle>& toggle,
                                        System::Delegate<void(bool)> action) {
    Replace(toggle->OnValueChanged(), std::move(action));
}

void UiExtensions::SetOnChangedListener(const Engine::Ref<Engine::InputField>& inputField,
                                        System::Delegate<void(const std::string&)> action) {
    Replace(inputField->OnValueChanged(), std::move(action));
}

void UiExtensions::SetOnSubmittedListener(const Engine::Ref<Engine::InputField>& inputField,
                                          System::Delegate<void(const std::string&)> action) {
    Replace(inputField->OnSubmit(), std::move(action));
}

void UiExtensions::SetOnValueChangedListener(const Engine::Ref<Engine::ScrollRect>& scrollRect,
                                             System::Delegate<void(Engine::Vector2)> action) {
    Replace(scrollRect->OnValueChanged(), std::move(action));
}

} // namespace Quarrowe::Common::Utils
