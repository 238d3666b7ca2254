#pragma once
// A clickable button: its click event (persistent and run-time listeners, see ListenerEvent) is
// raised by a pointer click, or by Click, while the button is interactable, enabled and on an
// object active in the hierarchy.
#include <string>

#include "Engine/ListenerEvent.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    using ButtonClickedEvent = ListenerEvent<>;

    Button() = default;
    Button(const Button&) = default;

    ButtonClickedEvent& OnClick() noexcept { return _onClick; }

    // A press as the pointer would make it; false when the button could not be pressed.
    bool Click();
    void OnPointerClick(const PointerEventData& eventData) override;

    std::string TypeName() const override { return "Button"; }

private:
    ButtonClickedEvent _onClick;
};

} // namespace Engine
