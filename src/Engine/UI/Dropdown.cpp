/*
 * Keeps the chosen index, the caption text and the open state of a dropdown in step. Setting a
 * value and picking an option both go through Set, which clamps, refreshes the caption and then
 * notifies, while changes to the options refresh the caption directly. A click opens the list, and
 * picking an option closes it.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Math/Mathf.h"
#include "Engine/UI/TextComponent.h"
#include "System/Exception.h"

namespace Engine {

Dropdown::Dropdown(const Dropdown& other)
    : Cloneable(other), _options(other._options), _value(other._value), _captionText(other._captionText),
      _onValueChanged(other._onValueChanged) {}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const auto& text : options) _options.push_back(OptionData{text});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
    if (_options.empty()) return;
    // With three options 7 becomes 2 and -4 becomes 0. The empty case has to leave earlier, as the
    // upper bound would be -1.
    const int clamped = Mathf::Clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (clamped == _value) return;
    _value = clamped;
    // Refreshed before the callback, so listeners find value and caption already in agreement.
    RefreshShownValue();
    if (sendCallback) _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    Engine::TextComponent* caption = _captionText.Get();
    if (caption == nullptr) return;
    // SetOptions keeps the value, so it can lie past the end of a shorter list; the caption is
    // then empty.
    const bool inRange = _value >= 0 && static_cast<std::size_t>(_value) < _options.size();
    caption->SetText(inRange ? _options[static_cast<std::size_t>(_value)].text : std::string());
}

void Dropdown::SetCaptionText(const Ref<Engine::TextComponent>& caption) {
    _captionText = caption;
    RefreshShownValue();
}

void Dropdown::Show() {
    if (!IsActiveAndEnabled() || !IsInteractable() || _options.empty()) return;
    _expanded = true;
}

void Dropdown::SelectOption(int index) {
    // Checked before the open state, so a bad index throws even while the list is closed.
    if (index < 0 || static_cast<std::size_t>(index) >= _options.size()) {
        throw System::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    if (!_expanded) return;
    // Closed first, so a listener sees the list closed and may open it again; picking the option
    // already shown still closes it.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    Show();
}

void Dropdown::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map(_captionText);
}

} // namespace Engine
