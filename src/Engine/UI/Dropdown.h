#pragma once
// A list of text options of which one is shown. The value is the shown option's index: setting
// it clamps to the options, does nothing while there are none, and notifies only on a real
// change. Clearing the options resets the value to 0 without notifying. A click opens the list
// while the dropdown is interactable; choosing an option there sets the value and closes it.
#include <string>
#include <vector>

#include "Engine/ListenerEvent.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class TextComponent;

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
public:
    using DropdownEvent = ListenerEvent<int>;

    struct OptionData {
        std::string text;
    };

    Dropdown() = default;
    // The list is not copied open.
    Dropdown(const Dropdown& other);

    const std::vector<OptionData>& Options() const noexcept { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    void AddOptions(const std::vector<OptionData>& options);

    int Value() const noexcept { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Shows the current option's text in the caption (an empty text when there is none).
    void RefreshShownValue();

    DropdownEvent& OnValueChanged() noexcept { return _onValueChanged; }

    // May be missing.
    Engine::TextComponent* CaptionText() const noexcept { return _captionText.Get(); }
    void SetCaptionText(const Ref<Engine::TextComponent>& caption);

    bool IsExpanded() const noexcept { return _expanded; }
    // Nothing when not interactable, not active and enabled, or without options.
    void Show();
    void Hide() noexcept { _expanded = false; }
    // The player picking an option of the open list; ArgumentOutOfRangeException outside it.
    void SelectOption(int index);

    void OnPointerClick(const PointerEventData& eventData) override;

    void RemapReferences(const ReferenceMap& map) override;
    std::string TypeName() const override { return "Dropdown"; }

protected:
    void OnDisable() override { _expanded = false; }

private:
    void Set(int value, bool sendCallback);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Engine::TextComponent> _captionText;
    DropdownEvent _onValueChanged;
    bool _expanded = false;
};

} // namespace Engine
