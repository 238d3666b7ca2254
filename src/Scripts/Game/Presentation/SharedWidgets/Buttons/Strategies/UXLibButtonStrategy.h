#pragma once
// Sits between a kit button's click and its owner's click action: a tap on a non-interactable
// button reaches the action with false; an interactable tap locks the strategy and asks the
// strategy (OnButtonClick), whose answer releases the lock and reaches the action. Taps while
// locked are ignored. The listener Init adds stays on the button after Dispose (the kit has no way
// to take one listener off); it then only runs the click logic, with no action to call, and does
// nothing at all once the strategy is destroyed.
#include <functional>
#include <memory>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

class UXLibButtonStrategy {
public:
    using ClickAction = std::function<void(bool success)>;

    virtual ~UXLibButtonStrategy() = default;
    UXLibButtonStrategy(const UXLibButtonStrategy&) = delete;
    UXLibButtonStrategy& operator=(const UXLibButtonStrategy&) = delete;

    PresentationContext* Context() const noexcept { return _context; }
    // Null before Init, after Dispose and once the button is destroyed.
    Quarrowe::Common::UxLibrary::UXLibButton* Button() const noexcept { return _button.Get(); }
    bool IsLockedByStrategy() const noexcept { return _isLockedByStrategy; }

    // Called once by the owner; the strategy's listener runs after any the button has already.
    virtual void Init(Quarrowe::Common::UxLibrary::UXLibButton& button, ClickAction onClickAction);
    // Forgets the button and the action and releases the lock.
    virtual void Dispose();

protected:
    explicit UXLibButtonStrategy(PresentationContext* context) : _context(context) {}
    // The strategy's decision on an interactable tap; answers exactly once. The base lets it through.
    virtual void OnButtonClick(const std::function<void(bool success)>& answer) { answer(true); }
    // The context while it is still the running application's presentation context; null once the
    // application is disposed (an owner may outlive it and dispose its strategy later).
    PresentationContext* LiveContext() const noexcept;

private:
    void OnClick(bool enabled);
    void OnStrategyClick(bool success);

    PresentationContext* _context;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    ClickAction _onClickAction;
    bool _isLockedByStrategy = false;
    // Expires with the strategy: the button's listener and a late answer then do nothing.
    std::shared_ptr<UXLibButtonStrategy*> _self = std::make_shared<UXLibButtonStrategy*>(this);
};

} // namespace Game::Presentation::SharedWidgets
