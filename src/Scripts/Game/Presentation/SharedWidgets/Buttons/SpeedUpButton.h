#pragma once
// The progress of a timed operation, a countdown to its end and the gem price of finishing it
// now, refreshed every second. A confirmed payment fills the bar over _speedUpDuration and then
// runs the caller's speed-up; disabling the component stops it without running it.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Slider.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"
#include "System/DateTime.h"

namespace Game::Presentation::SharedWidgets {

class SpeedUpButton final
    : public Engine::Cloneable<SpeedUpButton, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    SpeedUpButton() = default;
    // A copy keeps the template's fields and is idle.
    SpeedUpButton(const SpeedUpButton& other)
        : Cloneable(other), _progressSlider(other._progressSlider), _countdown(other._countdown),
          _button(other._button), _speedUpDuration(other._speedUpDuration) {}

    // Set on the template.
    Engine::Ref<Engine::Slider> _progressSlider;
    Engine::Ref<CountdownBehaviour> _countdown;
    Engine::Ref<ButtonBehaviour> _button;
    float _speedUpDuration = 0.5F;

    void Init(System::DateTime startTime, System::DateTime endTime, std::function<void()> onSpeedUp,
              int priceCoefficient);
    // With finishRunningSpeedUp, a fill animation that plays runs the speed-up first.
    void Stop(bool finishRunningSpeedUp);

    void UpdateState();
    void UpdatePrice();
    void UpdateProgress();
    void SetPrice(const Game::Model::ValueObjects::Material& price);
    const Game::Model::ValueObjects::Material& Price() const noexcept { return _price; }
    bool IsPlayingSpeedUp() const noexcept { return _playingSpeedUp; }

    // Ignored while the fill plays; otherwise asks the payment confirmation for the speed-up.
    void OnSpeedUpClicked();
    // The payment went through: the fill animation, then the speed-up.
    void OnSpeedUpConfirmed();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_progressSlider);
        map(_countdown);
        map(_button);
    }
    std::string TypeName() const override { return "SpeedUpButton"; }

protected:
    void OnDisable() override { Stop(false); }
    void OnDestroy() override { Stop(false); }

private:
    void InitVisuals();
    void OnSpedUp();
    void KillTween();
    System::DateTime ServerNow() const;

    std::function<void()> _onSpeedUp;
    int _priceCoefficient = 1;
    Game::Model::ValueObjects::Material _price;
    System::DateTime _startTime;
    System::DateTime _endTime;
    Engine::Tween _speedUpTween;
    bool _playingSpeedUp = false;
    bool _scheduled = false;
};

} // namespace Game::Presentation::SharedWidgets
