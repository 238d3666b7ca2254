#pragma once
// One speech bubble of the dialogue popup, as the popup drives it.
#include <functional>
#include <string>

namespace Game::Presentation::UI::Popups {

class IBubbleBehaviour {
public:
    virtual ~IBubbleBehaviour() = default;
    virtual void Hide() = 0;
    virtual void SetActiveState() = 0;
    virtual void SetInactiveState() = 0;
    virtual void TypeWriteText(const std::string& text, std::function<void()> onCompleteAction) = 0;
    // True when a running typewriter was stopped (the text is now complete).
    virtual bool StopTypeWriteText() = 0;
};

} // namespace Game::Presentation::UI::Popups
