#pragma once
// One way of paying on a buy button: how the button looks, when it is enabled and whether a click
// goes through. A strategy never spends or grants anything itself: on a click it answers the
// button's callback, exactly once, with true (the button then runs its purchase action) or false.
// The base lets every click through at once.
#include <functional>

#include "Engine/Ref.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

class BuyButtonBehaviour;

class BuyButtonStrategy {
public:
    using ClickCallback = std::function<void(bool success)>;

    virtual ~BuyButtonStrategy() = default;
    BuyButtonStrategy(const BuyButtonStrategy&) = delete;
    BuyButtonStrategy& operator=(const BuyButtonStrategy&) = delete;

    PresentationContext* Context() const noexcept { return _context; }
    // Null before Init, after Dispose and once the button is destroyed.
    BuyButtonBehaviour* Button() const noexcept { return _button.Get(); }

    // True: the button runs its enabled or disabled action straight from the answer, without a
    // click event.
    virtual bool OverrideEnabledState() const { return false; }
    virtual void Init(BuyButtonBehaviour& button);
    virtual void Dispose() { _button = {}; }
    virtual void OnButtonClick(const ClickCallback& onClick) { onClick(true); }

protected:
    explicit BuyButtonStrategy(PresentationContext* context) : _context(context) {}
    // The context while it is still the running application's presentation context; null once the
    // application is disposed (a button may outlive it and dispose its strategy later).
    PresentationContext* LiveContext() const noexcept;

private:
    PresentationContext* _context;
    Engine::Ref<BuyButtonBehaviour> _button;
};

} // namespace Game::Presentation::SharedWidgets
