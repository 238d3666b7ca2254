#pragma once
// The game's button on top of an engine button: an enabled or disabled state with one click action
// for each, the sprite pair of a named button style, optional text and icon content, and an
// optional animation graph that hears "Enable", "Disable", "EnabledClick", "DisabledClick" and
// "Reset".
//
// When created it takes over every code-added click listener of its engine button and applies its
// style; graph events flow once the component has started (or after EnsureGraphInit). The button's
// image (on the engine button's object) shows the sprite of the current state; a missing engine
// button or image is a NullReferenceException where a sprite is to be shown.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/IButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Styles/Stylesheet.h"

namespace Game::Presentation::SharedWidgets {

class ButtonBehaviour
    : public Engine::Cloneable<ButtonBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public IButtonBehaviour {
public:
    using Action = std::function<void()>;
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;

    static constexpr const char* EnableEvent = "Enable";
    static constexpr const char* DisableEvent = "Disable";
    static constexpr const char* EnabledClickEvent = "EnabledClick";
    static constexpr const char* DisabledClickEvent = "DisabledClick";
    static constexpr const char* ResetEvent = "Reset";

    ButtonBehaviour() = default;
    ButtonBehaviour(const ButtonBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::TextComponent> _text;
    std::string _styleName;
    Engine::Ref<Styles::Stylesheet> _stylesheet;
    Engine::Ref<Engine::UIGraph::GraphController> _graph;
    bool _isEnabled = true;
    // Set on the template; the style's enabled sprite is taken only when none is set here.
    SpritePtr _enabledSprite;
    SpritePtr _disabledSprite;

    // Either may be empty (a click then does nothing but its graph event).
    Action EnabledAction;
    Action DisabledAction;

    bool IsEnabled() const noexcept { return _isEnabled; }

    // SetStyle, then the virtual Init.
    ButtonBehaviour& Init(std::string_view styleName, Action enabledAction, Action disabledAction);
    // Stores both actions, enables the button and readies its graph.
    virtual ButtonBehaviour& Init(Action enabledAction, Action disabledAction);
    // Both sprites become the style's (none without a style); the current state's shows at once.
    void SetStyle(std::string_view styleName);

    void SetEnabled(bool enable);
    // "Enable" only on a change; the enabled sprite in any case.
    void Enable();
    // "Disable" only on a change; the disabled sprite in any case.
    void Disable();

    // Drops both actions; stops the graph and sends it "Reset".
    virtual void Clear();

    void SetContent(std::string_view text) override { SetContent(std::string(text), SpritePtr()); }
    void SetContent(const SpritePtr& icon) { SetContent(std::string(), icon); }
    void ClearContent() { SetContent(std::string(), SpritePtr()); }
    // The text (empty for none); the icon only for a non-empty id, loaded through the asset
    // manager; an empty id hides the icon and leaves its sprite as it was.
    virtual void SetContent(const std::string& text, const std::string& spriteId);
    // The text as above; the icon shows the given sprite, and only when there is one.
    virtual void SetContent(const std::string& text, const SpritePtr& icon);

    // The click listener: the action of the state read before it runs, then that state's click
    // event.
    virtual void OnClick();
    void OnDisabledClick();

    // Only with a graph, once the component has started or EnsureGraphInit ran.
    void PlayAnimation(const std::string& name);
    void EnsureGraphInit();

    const SpritePtr& EnabledSprite() const noexcept { return _enabledSprite; }
    const SpritePtr& DisabledSprite() const noexcept { return _disabledSprite; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_icon);
        map(_text);
        map(_graph);
    }

    std::string TypeName() const override { return "ButtonBehaviour"; }

protected:
    void Awake() override;
    void Start() override { _initialized = true; }

    void RunEnabledAction() const {
        if (EnabledAction) EnabledAction();
    }
    void RunDisabledAction() const {
        if (DisabledAction) DisabledAction();
    }
    void SetText(const std::string& text);

private:
    void ShowSprite(const SpritePtr& sprite);
    const Styles::ButtonStyle* LookUpStyle(std::string_view styleName) const;

    bool _initialized = false;
    bool _graphInitialized = false;
};

} // namespace Game::Presentation::SharedWidgets
