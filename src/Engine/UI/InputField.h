#pragma once
// A text entry control. The character limit counts UTF-16 units, as String's lengths do
// (0 = no limit); a character that would not fit whole is left out, so a surrogate pair is never
// cut in half. The limit applies to text set from code and to typing; changing the limit leaves
// the current text as it is.
//
// Typing needs focus (a click or ActivateInputField on an interactable field) and a field that is
// not read-only. The value-changed event fires only on a real change of the text. Submit, as the
// player's Enter key, sends the text to the submitted listeners and then ends the edit; ending the
// edit (DeactivateInputField) sends it to the end-edit listeners.
#include <string>
#include <string_view>

#include "Engine/ListenerEvent.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Graphic;
class TextComponent;

class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
public:
    using OnChangeEvent = ListenerEvent<const std::string&>;
    using SubmitEvent = ListenerEvent<const std::string&>;

    InputField() = default;
    // Focus is not copied.
    InputField(const InputField& other);

    const std::string& Text() const noexcept { return _text; }
    void SetText(std::string_view value) { Set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Set(value, false); }

    int CharacterLimit() const noexcept { return _characterLimit; }
    // A negative limit counts as 0 (no limit).
    void SetCharacterLimit(int limit) noexcept { _characterLimit = limit < 0 ? 0 : limit; }
    bool ReadOnly() const noexcept { return _readOnly; }
    void SetReadOnly(bool value) noexcept { _readOnly = value; }

    OnChangeEvent& OnValueChanged() noexcept { return _onValueChanged; }
    SubmitEvent& OnSubmit() noexcept { return _onSubmit; }
    SubmitEvent& OnEndEdit() noexcept { return _onEndEdit; }

    // Shows the text; may be missing.
    Engine::TextComponent* TextComponent() const noexcept { return _textComponent.Get(); }
    void SetTextComponent(const Ref<Engine::TextComponent>& text);
    // Enabled only while the text is empty (a hint text or graphic); may be missing.
    Behaviour* Placeholder() const noexcept { return _placeholder.Get(); }
    void SetPlaceholder(const Ref<Behaviour>& placeholder);

    bool IsFocused() const noexcept { return _focused; }
    // False when the field is not interactable or not active and enabled.
    bool ActivateInputField();
    void DeactivateInputField();
    // The player typing: appends what fits under the limit; nothing without focus or when
    // read-only. Returns whether the text changed.
    bool Type(std::string_view characters);
    // The player's Enter key; nothing without focus.
    void Submit();

    void OnPointerClick(const PointerEventData& eventData) override;

    void RemapReferences(const ReferenceMap& map) override;
    std::string TypeName() const override { return "InputField"; }

protected:
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override { _focused = false; }

private:
    void Set(std::string_view value, bool sendCallback);
    // The longest start of text, whole characters only, within the limit.
    std::string FitToLimit(std::string_view text, int usedUnits) const;
    void UpdateLabel();
    void Notify(const ListenerEvent<const std::string&>& event) const;

    std::string _text;
    int _characterLimit = 0;
    bool _readOnly = false;
    Ref<Engine::TextComponent> _textComponent;
    Ref<Behaviour> _placeholder;
    OnChangeEvent _onValueChanged;
    SubmitEvent _onSubmit;
    SubmitEvent _onEndEdit;
    bool _focused = false;
};

} // namespace Engine
