#pragma once
// The one-time code entry: a text input whose character limit is the code length, showing a
// placeholder of "X"s until the player types.
#include <string>

#include "Engine/Component.h"
#include "Engine/ListenerEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/InputField.h"

namespace Quarrowe::Common::NuvoId::UI {

class InputFieldSelectionBehaviour : public Engine::Cloneable<InputFieldSelectionBehaviour> {
public:
    using OnChangeEvent = Engine::ListenerEvent<const std::string&>;

    Engine::Ref<Engine::InputField> _inputFieldGlobal;

    OnChangeEvent& onValueChanged() noexcept { return m_OnValueChanged; }

    // True for a limit of 0; false for the placeholder; else the text is exactly the limit long.
    bool IsValid();
    void Reset();
    void SetCode(const std::string& text);
    std::string GetCode() const;
    void SetInteractable(bool interactable);
    // "X" as many times as the limit (empty below 1); rebuilt when the limit changes.
    const std::string& Placeholder();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_inputFieldGlobal); }
    std::string TypeName() const override { return "InputFieldSelectionBehaviour"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInputChanged(const std::string& text);

    OnChangeEvent m_OnValueChanged;
    std::string _placeholderText;
};

} // namespace Quarrowe::Common::NuvoId::UI
