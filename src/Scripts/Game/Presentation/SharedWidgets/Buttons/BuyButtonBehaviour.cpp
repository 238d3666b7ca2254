/*
 * Routes a click through an optional strategy before any action runs. Init clears the button, then
 * binds the strategy; OnClick locks the button and hands the strategy a callback, and the answer
 * comes back to OnStrategyClick or OnForcedStrategyClick, which unlock it and pick the action. The
 * callback carries the generation number current at the click, and DisposeStrategy raises that
 * number, so the two together decide whether an answer still counts.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

void BuyButtonStrategy::Init(BuyButtonBehaviour& button) { _button = Engine::Ref<BuyButtonBehaviour>(&button); }

// The stored pointer is only compared with the current context, so one that has since been
// replaced yields null and is not used.
PresentationContext* BuyButtonStrategy::LiveContext() const noexcept {
    if (_context == nullptr) return nullptr;
    return Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context() == _context ? _context : nullptr;
}

BuyButtonBehaviour& BuyButtonBehaviour::Init(std::shared_ptr<BuyButtonStrategy> strategy, Action enabledAction,
                                             Action disabledAction) {
    // Must come first: it runs Clear, which would dispose the new strategy if that were already
    // stored.
    Init(std::move(enabledAction), std::move(disabledAction));
    _strategy = std::move(strategy);
    if (_strategy != nullptr) _strategy->Init(*this);
    return *this;
}

BuyButtonBehaviour& BuyButtonBehaviour::Init(Action enabledAction, Action disabledAction) {
    Clear();
    ButtonBehaviour::Init(std::move(enabledAction), std::move(disabledAction));
    return *this;
}

void BuyButtonBehaviour::Clear() {
    DisposeStrategy();
    _isLockedByStrategy = false;
    ButtonBehaviour::Clear();
}

void BuyButtonBehaviour::SetContent(System::DateTime availableFrom, const SpritePtr& icon) {
    // This overload hides the countdown, so the countdown is started and shown only after it.
    SetContent(std::string(), icon);
    if (!_countdown) return;
    _countdown->Init(availableFrom, std::string("0s"), std::string());
    _countdown->SceneObject()->SetActive(true);
}

void BuyButtonBehaviour::SetContent(const std::string& text, const std::string& spriteId) {
    HideCountdown();
    ButtonBehaviour::SetContent(text, spriteId);
}

void BuyButtonBehaviour::SetContent(const std::string& text, const SpritePtr& icon) {
    HideCountdown();
    ButtonBehaviour::SetContent(text, icon);
}

void BuyButtonBehaviour::OnClick() {
    if (!IsEnabled()) {
        OnDisabledClick();
        return;
    }
    if (_isLockedByStrategy) return;
    if (_strategy == nullptr) {
        ButtonBehaviour::OnClick();
        return;
    }
    // Set before the strategy is asked, because it may answer inside the call; setting it
    // afterwards would leave the button locked.
    _isLockedByStrategy = true;
    // Held for the call: an answer given at once may run actions that clear this strategy.
    const std::shared_ptr<BuyButtonStrategy> strategy = _strategy;
    const unsigned generation = _strategyGeneration;
    const Engine::Ref<BuyButtonBehaviour> self(this);
    if (strategy->OverrideEnabledState()) {
        strategy->OnButtonClick([self, generation](bool success) {
            if (BuyButtonBehaviour* button = self.Get()) button->OnForcedStrategyClick(success, generation);
        });
    } else {
        strategy->OnButtonClick([self, generation](bool success) {
            if (BuyButtonBehaviour* button = self.Get()) button->OnStrategyClick(success, generation);
        });
    }
}

void BuyButtonBehaviour::OnStrategyClick(bool success, unsigned generation) {
    // For example, a click made at generation 0 is answered after Clear has raised the number to
    // 1: 0 differs from 1, so neither the lock nor the actions are touched.
    if (generation != _strategyGeneration) return;
    _isLockedByStrategy = false;
    if (success) ButtonBehaviour::OnClick();
}

// The answer alone picks the action here, so a refusal runs the disabled action, while
// OnStrategyClick runs nothing on a refusal.
void BuyButtonBehaviour::OnForcedStrategyClick(bool success, unsigned generation) {
    if (generation != _strategyGeneration) return;
    _isLockedByStrategy = false;
    if (success) {
        RunEnabledAction();
    } else {
        RunDisabledAction();
    }
}

void BuyButtonBehaviour::OnDestroy() {
    DisposeStrategy();
    ButtonBehaviour::OnDestroy();
}

void BuyButtonBehaviour::HideCountdown() {
    if (_countdown) _countdown->SceneObject()->SetActive(false);
}

void BuyButtonBehaviour::DisposeStrategy() {
    if (_strategy == nullptr) return;
    // Raised before Dispose, so an answer given from inside Dispose is already stale. The member
    // is emptied first too, so a nested call finds no strategy and returns.
    ++_strategyGeneration;
    const std::shared_ptr<BuyButtonStrategy> strategy = std::move(_strategy);
    _strategy.reset();
    strategy->Dispose();
}

} // namespace Game::Presentation::SharedWidgets
