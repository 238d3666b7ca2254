/*
 * Chains a strategy's click handling onto a kit button: the listener leads to OnClick, on to
 * OnButtonClick and back through OnStrategyClick to the owner's action. The listener and the
 * pending answer hold only weak pointers to the strategy, so either may outlive it.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/UXLibButtonStrategy.h"

#include <utility>

#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

void UXLibButtonStrategy::Init(Quarrowe::Common::UxLibrary::UXLibButton& button, ClickAction onClickAction) {
    _button = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(&button);
    std::weak_ptr<UXLibButtonStrategy*> self = _self;
    // A second Init on the same button would wrap this listener in another, and one tap would then
    // reach OnClick twice.
    button.SetOnClickAction([previous = button.OnClickAction(), self](bool enabled) {
        if (previous) previous(enabled);
        if (const auto strategy = self.lock()) (*strategy)->OnClick(enabled);
    });
    _onClickAction = std::move(onClickAction);
}

void UXLibButtonStrategy::Dispose() {
    _button = {};
    _onClickAction = nullptr;
    _isLockedByStrategy = false;
}

PresentationContext* UXLibButtonStrategy::LiveContext() const noexcept {
    if (_context == nullptr) return nullptr;
    return Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context() == _context ? _context : nullptr;
}

void UXLibButtonStrategy::OnClick(bool enabled) {
    if (!enabled) {
        // Copied first, since the action may call Dispose, which clears _onClickAction during the
        // call.
        if (const ClickAction action = _onClickAction) action(false);
        return;
    }
    if (_isLockedByStrategy) return;
    // Locked before asking, because the base OnButtonClick answers at once; locking afterwards
    // would leave the button locked.
    _isLockedByStrategy = true;
    std::weak_ptr<UXLibButtonStrategy*> self = _self;
    OnButtonClick([self](bool success) {
        if (const auto strategy = self.lock()) (*strategy)->OnStrategyClick(success);
    });
}

void UXLibButtonStrategy::OnStrategyClick(bool success) {
    _isLockedByStrategy = false;
    if (const ClickAction action = _onClickAction) action(success);
}

} // namespace Game::Presentation::SharedWidgets
