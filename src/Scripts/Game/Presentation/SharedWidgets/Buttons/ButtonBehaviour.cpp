/*
 * Ties a button's click, sprite and animation to one enabled flag. Awake hooks the click and
 * resolves the style's sprites, Enable and Disable change the flag and show the matching sprite,
 * and OnClick picks the action by it. State and click events pass through PlayAnimation, which
 * drops them until Start or EnsureGraphInit has run.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Utils/GraphAnimationExtensions.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "System/Delegate.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

void ButtonBehaviour::Awake() {
    Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
        _button, System::Delegate<void()>::Bind<&ButtonBehaviour::OnClick>(this));
    const Styles::ButtonStyle* style = LookUpStyle(_styleName);
    if (_enabledSprite == nullptr && style != nullptr) _enabledSprite = style->EnabledSprite;
    // Unlike the enabled sprite, a disabled sprite set on the template is replaced here, by none
    // when the style is missing.
    _disabledSprite = style != nullptr ? style->DisabledSprite : nullptr;
    // No graph event can flow yet: this only shows the state's sprite.
    SetEnabled(_isEnabled);
}

ButtonBehaviour& ButtonBehaviour::Init(std::string_view styleName, Action enabledAction, Action disabledAction) {
    SetStyle(styleName);
    return Init(std::move(enabledAction), std::move(disabledAction));
}

ButtonBehaviour& ButtonBehaviour::Init(Action enabledAction, Action disabledAction) {
    EnabledAction = std::move(enabledAction);
    DisabledAction = std::move(disabledAction);
    // Enabling comes before the graph is readied, so Init on a disabled button that has not
    // started changes state and sprite without sending "Enable".
    Enable();
    if (_graph) EnsureGraphInit();
    return *this;
}

void ButtonBehaviour::SetStyle(std::string_view styleName) {
    const Styles::ButtonStyle* style = LookUpStyle(styleName);
    _enabledSprite = style != nullptr ? style->EnabledSprite : nullptr;
    _disabledSprite = style != nullptr ? style->DisabledSprite : nullptr;
    ShowSprite(_isEnabled ? _enabledSprite : _disabledSprite);
}

void ButtonBehaviour::SetEnabled(bool enable) {
    if (enable) {
        Enable();
    } else {
        Disable();
    }
}

void ButtonBehaviour::Enable() {
    // The flag must change after this test, which needs the old state to tell a change from a
    // repeat.
    if (!_isEnabled) PlayAnimation(EnableEvent);
    ShowSprite(_enabledSprite);
    _isEnabled = true;
}

void ButtonBehaviour::Disable() {
    if (_isEnabled) PlayAnimation(DisableEvent);
    ShowSprite(_disabledSprite);
    _isEnabled = false;
}

void ButtonBehaviour::Clear() {
    EnabledAction = nullptr;
    DisabledAction = nullptr;
    // Bypasses PlayAnimation, so the reset is sent even before the component has started. The
    // enabled state and the sprites stay as they are.
    if (_graph) Quarrowe::Common::Utils::GraphAnimationExtensions::StopAndSendEvent(_graph.Get(), ResetEvent);
}

void ButtonBehaviour::SetContent(const std::string& text, const std::string& spriteId) {
    SetText(text);
    if (!_icon) return;
    if (spriteId.empty()) {
        _icon->SceneObject()->SetActive(false);
        return;
    }
    _icon->SceneObject()->SetActive(true);
    // The context is needed only from here on: a button without an icon, or an empty id, works
    // without one.
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    context->Assets().LoadSprite(_icon.Get(), spriteId, false);
}

void ButtonBehaviour::SetContent(const std::string& text, const SpritePtr& icon) {
    SetText(text);
    if (!_icon) return;
    _icon->SetSprite(icon);
    _icon->SceneObject()->SetActive(icon != nullptr);
}

void ButtonBehaviour::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void ButtonBehaviour::OnClick() {
    // The action may change the state. If a started button's enabled action calls Disable, the
    // graph hears "Disable" and then "EnabledClick".
    const bool wasEnabled = _isEnabled;
    if (wasEnabled) {
        RunEnabledAction();
    } else {
        RunDisabledAction();
    }
    PlayAnimation(wasEnabled ? EnabledClickEvent : DisabledClickEvent);
}

// Takes the disabled path whatever the current state is.
void ButtonBehaviour::OnDisabledClick() {
    RunDisabledAction();
    PlayAnimation(DisabledClickEvent);
}

void ButtonBehaviour::PlayAnimation(const std::string& name) {
    if (_graph && _initialized) _graph->SendEvent(name);
}

void ButtonBehaviour::EnsureGraphInit() {
    if (_graphInitialized) return;
    _graphInitialized = true;
    _initialized = true;
}

void ButtonBehaviour::ShowSprite(const SpritePtr& sprite) {
    if (!_button) throw System::NullReferenceException();
    auto* image = _button->SceneObject()->GetComponent<Engine::Image>();
    if (image == nullptr) throw System::NullReferenceException();
    image->SetSprite(sprite);
}

const Styles::ButtonStyle* ButtonBehaviour::LookUpStyle(std::string_view styleName) const {
    // Awake comes through here too, so a stylesheet is needed even when the template sets its own
    // sprite.
    if (!_stylesheet) throw System::NullReferenceException();
    return _stylesheet->GetStyle<Styles::ButtonStyle>(styleName);
}

} // namespace Game::Presentation::SharedWidgets
