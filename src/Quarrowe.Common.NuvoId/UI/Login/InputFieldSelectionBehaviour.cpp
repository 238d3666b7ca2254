/*
 * Wraps a text input as a code entry and passes its changes on through an event of its own. The
 * character limit drives the rest: Placeholder builds a text of that length, Reset writes it and
 * IsValid refuses it. The input is listened to only while the component is enabled.
 */
#include "Quarrowe.Common.NuvoId/UI/Login/InputFieldSelectionBehaviour.h"

#include "System/String.h"

namespace Quarrowe::Common::NuvoId::UI {

const std::string& InputFieldSelectionBehaviour::Placeholder() {
    const int limit = _inputFieldGlobal ? _inputFieldGlobal->CharacterLimit() : 0;
    // A limit of 6 gives XXXXXX; a negative limit becomes 0 here instead of a huge unsigned size.
    const std::size_t wanted = limit < 1 ? 0 : static_cast<std::size_t>(limit);
    if (_placeholderText.size() != wanted) _placeholderText = std::string(wanted, 'X');
    return _placeholderText;
}

bool InputFieldSelectionBehaviour::IsValid() {
    if (!_inputFieldGlobal) return false;
    const int limit = _inputFieldGlobal->CharacterLimit();
    if (limit == 0) return true;
    const std::string& text = _inputFieldGlobal->Text();
    // The placeholder has exactly the wanted length, so the length check below would accept it.
    if (text == Placeholder()) return false;
    return System::String::Utf16Length(text) == limit;
}

void InputFieldSelectionBehaviour::Reset() {
    if (_inputFieldGlobal) _inputFieldGlobal->SetText(Placeholder());
}

void InputFieldSelectionBehaviour::SetCode(const std::string& text) {
    if (_inputFieldGlobal) _inputFieldGlobal->SetText(text);
}

std::string InputFieldSelectionBehaviour::GetCode() const { return _inputFieldGlobal ? _inputFieldGlobal->Text() : ""; }

void InputFieldSelectionBehaviour::SetInteractable(bool interactable) {
    if (_inputFieldGlobal) _inputFieldGlobal->SetInteractable(interactable);
}

void InputFieldSelectionBehaviour::OnEnable() {
    if (!_inputFieldGlobal) return;
    // This also drops listeners that others put on the input itself, so outside code has to
    // subscribe through onValueChanged().
    _inputFieldGlobal->OnValueChanged().RemoveAllListeners();
    _inputFieldGlobal->OnValueChanged().AddListener(
        Engine::ListenerEvent<const std::string&>::Listener::Bind<&InputFieldSelectionBehaviour::OnInputChanged>(this));
}

void InputFieldSelectionBehaviour::OnDisable() {
    if (_inputFieldGlobal) _inputFieldGlobal->OnValueChanged().RemoveAllListeners();
}

void InputFieldSelectionBehaviour::OnInputChanged(const std::string&) {
    if (_inputFieldGlobal) m_OnValueChanged.Invoke(_inputFieldGlobal->Text());
}

} // namespace Quarrowe::Common::NuvoId::UI
