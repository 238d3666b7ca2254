/*
 * Sells the early end of a timed process and shows its price and progress. Init stores the time
 * span and starts the scheduled UpdateState, which refreshes the price and slider from the server
 * clock. A click goes to the payment manager, its confirmation starts the slider animation, and
 * OnSpedUp then runs the owner's action. _playingSpeedUp marks the stretch from confirmation to
 * that action, and Stop ends the schedule, animation and countdown.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SpeedUpButton.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/FormatExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Presentation/Managers/PaymentConfirmationManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/SharedWidgets/Styles/Stylesheet.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::SharedWidgets {

// Falls back to the local UTC clock without a context, so times can still be compared.
System::DateTime SpeedUpButton::ServerNow() const {
    PresentationContext* context = Context();
    return context != nullptr ? context->Services().ServerNow() : System::DateTime::UtcNow();
}

void SpeedUpButton::Init(System::DateTime startTime, System::DateTime endTime, std::function<void()> onSpeedUp,
                         int priceCoefficient) {
    _startTime = startTime;
    _endTime = endTime;
    _onSpeedUp = std::move(onSpeedUp);
    _priceCoefficient = priceCoefficient;
    // An animation from an earlier Init is ended before the new state is drawn, or its completion
    // could run the new action without a payment.
    KillTween();
    _playingSpeedUp = false;
    InitVisuals();
    // The price and progress are set once directly, so they are right before the first scheduled
    // update.
    UpdatePrice();
    UpdateProgress();
    Schedule(Callback<&SpeedUpButton::UpdateState>(), 1.0, 1.0);
    _scheduled = true;
    if (ButtonBehaviour* button = _button.Get()) {
        const Engine::Ref<SpeedUpButton> self(this);
        button->Init(Styles::ButtonStyle::Purchase,
                     [self] {
                         if (auto* speedUp = self.Get()) speedUp->OnSpeedUpClicked();
                     },
                     nullptr);
    }
}

void SpeedUpButton::Stop(bool finishRunningSpeedUp) {
    // The speed-up is confirmed by now, so finishRunningSpeedUp lets the owner's action run
    // although the animation is cut short. With false the action is dropped. This must come before
    // _onSpeedUp is emptied below.
    if (finishRunningSpeedUp && _playingSpeedUp && _onSpeedUp) _onSpeedUp();
    if (_scheduled && Context() != nullptr) Unschedule(Callback<&SpeedUpButton::UpdateState>());
    _scheduled = false;
    KillTween();
    _onSpeedUp = nullptr;
    _playingSpeedUp = false;
    if (CountdownBehaviour* countdown = _countdown.Get()) countdown->Stop();
}

void SpeedUpButton::InitVisuals() {
    CountdownBehaviour* countdown = _countdown.Get();
    if (countdown == nullptr) return;
    const bool running = _endTime > ServerNow();
    // Set both ways, because OnSpeedUpConfirmed hides the countdown and a later Init with a
    // running span has to bring it back.
    countdown->SceneObject()->SetActive(running);
    if (running)
        countdown->Init(_endTime,
                        Quarrowe::Common::Utils::FormatExtensions::FormatTime(System::TimeSpan::FromSeconds(1.0)), "");
}

void SpeedUpButton::UpdateState() {
    UpdatePrice();
    UpdateProgress();
}

void SpeedUpButton::UpdatePrice() {
    PresentationContext* context = Context();
    const Game::Model::IGameModelContext* model = context != nullptr ? context->Services().GameModel : nullptr;
    // Without a game model the last price stays on the button.
    if (model == nullptr) return;
    // Whole seconds, ties to the even second.
    const double remaining = std::nearbyint((_endTime - ServerNow()).TotalSeconds());
    Game::Model::ValueObjects::Material price =
        Game::Model::GameModelExtensions::GetSpeedUpPrice(*model, remaining, _priceCoefficient);
    // At least 1, so a process that is nearly or already over still shows a price and SetPrice
    // does not clear the content.
    price.Amount = std::max(price.Amount, 1);
    SetPrice(price);
}

void SpeedUpButton::SetPrice(const Game::Model::ValueObjects::Material& price) {
    _price = price;
    ButtonBehaviour* button = _button.Get();
    if (button == nullptr) return;
    if (price.Amount == 0) {
        button->ClearContent();
        return;
    }
    std::string spriteId;
    PresentationContext* context = Context();
    // The sprite is optional: without definitions or a matching material row, the amount is still
    // shown.
    if (context != nullptr && context->Services().Definitions != nullptr && price.DefinitionId.HasValue()) {
        if (const auto definition =
                context->Services().Definitions->Find<::Definitions::MaterialDefinition>(price.DefinitionId.Id()))
            spriteId = definition->SpriteId;
    }
    button->SetContent(Utils::NumberExtensions::ToCV3Format(price.Amount), spriteId);
}

void SpeedUpButton::UpdateProgress() {
    Engine::Slider* slider = _progressSlider.Get();
    if (slider == nullptr) return;
    const System::DateTime now = ServerNow();
    float progress = 0.0F;
    if (_startTime > now) {
        progress = 0.0F;
    } else if (_endTime <= now) {
        progress = 1.0F;
    } else {
        // Here start is at or before now and end is after it, so total is positive. For a span of
        // 100 seconds with 75 remaining, progress is (100 - 75) / 100 = 0.25.
        const double total = (_endTime - _startTime).TotalSeconds();
        const double remaining = (_endTime - now).TotalSeconds();
        progress = total > 0.0 ? static_cast<float>((total - remaining) / total) : 1.0F;
    }
    slider->SetValue(progress);
}

void SpeedUpButton::OnSpeedUpClicked() {
    // Ignores taps while a confirmed speed-up is still animating, so it is not paid for twice.
    if (_playingSpeedUp) return;
    PresentationContext* context = Context();
    PaymentConfirmationManager* payments = context != nullptr ? context->PaymentConfirmationManager() : nullptr;
    if (payments == nullptr) return;
    const Engine::Ref<SpeedUpButton> self(this);
    // The manager gets the end time and coefficient, not the price shown here, so _price is for
    // display as far as this call goes. The reference covers a button destroyed before the
    // confirmation arrives.
    payments->PayForSpeedUp(_endTime, static_cast<float>(_priceCoefficient), [self] {
        if (auto* speedUp = self.Get()) speedUp->OnSpeedUpConfirmed();
    });
}

void SpeedUpButton::OnSpeedUpConfirmed() {
    _playingSpeedUp = true;
    if (CountdownBehaviour* countdown = _countdown.Get()) countdown->SceneObject()->SetActive(false);
    Engine::Slider* slider = _progressSlider.Get();
    // With no slider there is nothing to animate, so the action runs at once.
    if (slider == nullptr) {
        OnSpedUp();
        return;
    }
    const Engine::Ref<Engine::Slider> target(slider);
    const Engine::Ref<SpeedUpButton> self(this);
    // Moves the slider from where it stands to 1.0. If the slider is gone, the getter gives the
    // end value and the setter does nothing.
    _speedUpTween = Engine::Tweens::To([target] { return target ? target->Value() : 1.0F; },
                                       [target](float value) {
                                           if (auto* live = target.Get()) live->SetValue(value);
                                       },
                                       1.0F, _speedUpDuration)
                        .SetEase(Engine::Ease::InQuad)
                        .SetLink(slider)
                        .OnComplete([self] {
                            if (auto* speedUp = self.Get()) speedUp->OnSpedUp();
                        });
}

void SpeedUpButton::OnSpedUp() {
    // The animation state is cleared before the action, because the action may call Init or Stop
    // on this button. Cleared afterwards, it would wipe what a new Init had set, and Stop(true)
    // would run the action again.
    _speedUpTween = {};
    _playingSpeedUp = false;
    if (_onSpeedUp) _onSpeedUp();
}

void SpeedUpButton::KillTween() {
    if (_speedUpTween.IsActive()) _speedUpTween.Kill();
    // The handle is emptied even when the animation was no longer active, so no old one is kept.
    _speedUpTween = {};
}

} // namespace Game::Presentation::SharedWidgets
