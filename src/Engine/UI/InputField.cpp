/*
 * Holds the text of an entry field and keeps its label, placeholder and listeners in step with it.
 * Text arrives through Set from code or Type from the player; both trim it with FitToLimit, store
 * it, refresh the label and only then notify, so listeners find the field already updated. Typing,
 * submitting and ending an edit need focus, which ActivateInputField grants.
 */
#include "Engine/UI/InputField.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextComponent.h"
#include "System/String.h"

namespace Engine {

// The copy starts with the source's label and placeholder references; RemapReferences hands them
// to the map.
InputField::InputField(const InputField& other)
    : Cloneable(other), _text(other._text), _characterLimit(other._characterLimit), _readOnly(other._readOnly),
      _textComponent(other._textComponent), _placeholder(other._placeholder), _onValueChanged(other._onValueChanged),
      _onSubmit(other._onSubmit), _onEndEdit(other._onEndEdit) {}

void InputField::SetTextComponent(const Ref<Engine::TextComponent>& text) {
    _textComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(const Ref<Behaviour>& placeholder) {
    _placeholder = placeholder;
    UpdateLabel();
}

std::string InputField::FitToLimit(std::string_view text, int usedUnits) const {
    if (_characterLimit <= 0) return std::string(text);
    std::string fitted;
    int units = usedUnits;
    // With a limit of 5 and "abcd" already counted, a character above 0xFFFF needs 2 units, and 4
    // + 2 exceeds 5, so it is dropped. Stopping there, not skipping, keeps the result an unbroken
    // start of the text.
    for (char32_t c : System::String::ToCodePoints(text)) {
        const int size = c > 0xFFFF ? 2 : 1;
        if (units + size > _characterLimit) break;
        units += size;
        System::String::AppendUtf8(fitted, c);
    }
    return fitted;
}

void InputField::Set(std::string_view value, bool sendCallback) {
    std::string text = FitToLimit(value, 0);
    // Compared after trimming: with a limit of 3 and "abc" held, setting "abcd" changes nothing
    // and fires no event.
    if (text == _text) return;
    _text = std::move(text);
    UpdateLabel();
    if (sendCallback) Notify(_onValueChanged);
}

void InputField::Notify(const ListenerEvent<const std::string&>& event) const {
    // Each listener sees the text as it was when the event fired, whatever an earlier one sets.
    const std::string text = _text;
    event.Invoke(text);
}

void InputField::UpdateLabel() {
    if (Engine::TextComponent* label = _textComponent.Get()) label->SetText(_text);
    if (Behaviour* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

bool InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    _focused = true;
    return true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the listeners run, so one that calls this method again returns at once and
    // the event isn't repeated.
    _focused = false;
    Notify(_onEndEdit);
}

bool InputField::Type(std::string_view characters) {
    if (!_focused || _readOnly || !IsInteractable()) return false;
    // Counting starts from the units already held, so text longer than a lowered limit accepts no
    // more typing but isn't cut.
    const std::string added = FitToLimit(characters, System::String::Utf16Length(_text));
    if (added.empty()) return false;
    _text += added;
    UpdateLabel();
    Notify(_onValueChanged);
    return true;
}

void InputField::Submit() {
    if (!_focused) return;
    // Focus is still set while these listeners run; if one ends the edit, the call below does
    // nothing.
    Notify(_onSubmit);
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    ActivateInputField();
}

void InputField::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map(_textComponent);
    map(_placeholder);
}

} // namespace Engine
