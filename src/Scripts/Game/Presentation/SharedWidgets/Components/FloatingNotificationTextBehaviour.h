#pragma once
// The one floating notification text: a short message that rises and fades over its duration,
// drawn on top of its siblings. A new text replaces the one shown and restarts the timing (there is
// no queue). It registers itself with the floating-text provider when created.
#include <string>
#include <string_view>

#include "Engine/AnimationCurve.h"
#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Utils/TextFitterBehaviour.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

class FloatingNotificationTextBehaviour final
    : public Engine::Cloneable<FloatingNotificationTextBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>,
      public Quarrowe::Common::Popups::IFloatingNotificationText {
public:
    // How far the text rises at the top of its height curve, at the reference screen height.
    static constexpr float RiseHeight = 150.0F;

    FloatingNotificationTextBehaviour() = default;
    // A copy keeps the template fields; it shows nothing yet.
    FloatingNotificationTextBehaviour(const FloatingNotificationTextBehaviour& other)
        : Cloneable(other), IFloatingNotificationText(), _text(other._text), _uiRect(other._uiRect),
          _canvasGroup(other._canvasGroup), _fitter(other._fitter), _heightAnimation(other._heightAnimation),
          _alphaAnimation(other._alphaAnimation) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _text;
    Engine::Ref<Engine::UIRect> _uiRect;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Quarrowe::Common::Utils::TextFitterBehaviour> _fitter;
    // Both over 0..1 of the text's life.
    Engine::AnimationCurve _heightAnimation;
    Engine::AnimationCurve _alphaAnimation;

    // At the screen centre.
    void ShowText(std::string_view text, float duration) override;
    // startPosition is a screen position, or a world position seen by the main camera.
    void ShowText(std::string_view text, float duration, const Engine::Vector3& startPosition, bool isWorldPosition);
    // At the pointer, moved so the rect stays on screen.
    void ShowTextHere(std::string_view text, float duration) override;
    // Ends the text's time now; it fades out by its alpha curve's end.
    void HideText();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_text);
        map(_uiRect);
        map(_canvasGroup);
        map(_fitter);
    }
    std::string TypeName() const override { return "FloatingNotificationTextBehaviour"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Recalculate();

    float _dieAt = 0.0F;
    float _startAt = 0.0F;
    Engine::Vector2 _startPosition{};
};

} // namespace Game::Presentation::SharedWidgets
