/*
 * Builds three widgets from code and registers each under its asset path. Each builder adds
 * behaviours to the root it is given, creates the child rects, and stores pointers to those parts
 * in the behaviours' fields. The two buttons lean on the popups' building helpers for their
 * labels, icons, timer and nested button.
 */
#include "Content/Templates/SharedWidgetTemplates.h"

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UI/Slider.h"
#include "Engine/UITemplates.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/LoadingButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SpeedUpButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/RotationScaleEffectAnimationBehaviour.h"
#include "Scripts/Game/Presentation/UI/NestedPanels/LoadingPanel/LoadingPanel.h"

namespace Content::Templates {

namespace {

namespace SW = Game::Presentation::SharedWidgets;
using Popups::Rect;

// The button's label and icon sit in its content panel; the spinner beside it starts hidden.
void BuildLoadingButton(Engine::SceneObject& root) {
    Engine::SceneObject& object = root;
    auto* engine = object.AddComponent<Engine::Button>();
    object.AddComponent<Engine::Image>();
    auto* button = object.AddComponent<SW::LoadingButtonBehaviour>();
    button->_button = engine;
    button->_graph = object.AddComponent<Engine::UIGraph::GraphController>();
    button->_stylesheet = Popups::ButtonStylesheet();
    Engine::SceneObject* content = Rect(object, "Content")->SceneObject();
    button->_icon = Popups::Image(*content, "Icon");
    button->_text = Popups::Text(*content, "Label");
    // Label and icon share this one parent, so switching the panel off hides both while the
    // spinner, a sibling, is unaffected.
    button->_contentPanel = content;
    Engine::SceneObject& spinner = *Rect(object, "LoadingPanel")->SceneObject();
    auto* panel = spinner.AddComponent<Game::Presentation::UI::LoadingPanel>();
    Engine::UIRect* turning = Rect(spinner, "Spinner", {64.0F, 64.0F});
    // Only the inner Spinner object is switched off; the object carrying the LoadingPanel
    // component stays active. The same inner object serves as the panel's Content and, through its
    // rect, as its AnimatedRect.
    turning->SceneObject()->SetActive(false);
    panel->Content = turning->SceneObject();
    panel->AnimatedRect = turning;
    button->_loadingPanel = panel;
}

void BuildSpeedUpButton(Engine::SceneObject& root) {
    auto* speedUp = root.AddComponent<SW::SpeedUpButton>();
    Engine::UIRect* bar = Rect(root, "ProgressSlider", {300.0F, 30.0F});
    auto* slider = bar->SceneObject()->AddComponent<Engine::Slider>();
    // With a range of 0 to 1 the slider's value is a plain fraction: 0.25 fills a quarter of the
    // 300-wide bar.
    slider->SetMinValue(0.0F);
    slider->SetMaxValue(1.0F);
    speedUp->_progressSlider = slider;
    Engine::SceneObject& countdown = *Rect(root, "Countdown")->SceneObject();
    auto* timer = countdown.AddComponent<SW::CountdownBehaviour>();
    timer->_timer = Popups::KitComponent(countdown, "Timer");
    speedUp->_countdown = timer;
    speedUp->_button = Popups::SharedButton(root, "PriceButton");
    speedUp->_speedUpDuration = 0.5F;
}

// A glow that turns once a second and pulses between 0.9 and 1.1.
void BuildRotationScaleEffect(Engine::SceneObject& root) {
    auto* effect = root.AddComponent<SW::RotationScaleEffectAnimationBehaviour>();
    // The effect sits on the root but is pointed at this child, which carries the image, so the
    // root's own rotation and scale are free for whoever places the widget.
    Engine::UIRect* glow = Rect(root, "Glow", {200.0F, 200.0F});
    Popups::Image(*glow->SceneObject(), "GlowImage");
    effect->_sourceRT = glow;
    effect->_enabledRotate = true;
    effect->_rotationDuration = 1.0F;
    // Linear easing keeps the turning speed constant, so repeated turns join without slowing down
    // or speeding up.
    effect->_rotationEase = Engine::Ease::Linear;
    effect->_enabledScale = true;
    effect->_scaleDuration = 1.0F;
    // On the 200-unit glow these factors give a width and height between 180 and 220.
    effect->_scaleMinValue = {0.9F, 0.9F};
    effect->_scaleMaxValue = {1.1F, 1.1F};
}

} // namespace

// The two buttons are wrapped in Popups::Laid, and their builders leave rects such as Content,
// LoadingPanel and Countdown without a size. The effect is registered directly.
void RegisterSharedWidgetTemplates() {
    Engine::UITemplates::RegisterAsset(LoadingButtonPath, Popups::Laid(&BuildLoadingButton));
    Engine::UITemplates::RegisterAsset(SpeedUpButtonPath, Popups::Laid(&BuildSpeedUpButton));
    Engine::UITemplates::RegisterAsset(RotationScaleEffectPath, &BuildRotationScaleEffect);
}

} // namespace Content::Templates
