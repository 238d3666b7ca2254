#pragma once
// The base of the kit's interactive components (buttons, radio, tab and toggle buttons, progress
// bars, level markers): the engine elements such a widget is made of, a click callback told
// whether the component was interactable, an interactable state with virtual enabled and disabled
// looks, and visibility (the object's own active flag).
//
// Assigning OnClickAction registers the component's OnClick on its button, at most once however
// often it is assigned, also for an empty callback; until the first assignment clicks do nothing.
// Assigning Interactable applies the look every time, changed or not.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibGameNotification.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibSubComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibBasicComponent : public Engine::Cloneable<UXLibBasicComponent> {
public:
    using ClickAction = std::function<void(bool interactable)>;

    UXLibBasicComponent() = default;
    // A copy keeps the configuration; its click callback is empty and registered nowhere.
    UXLibBasicComponent(const UXLibBasicComponent& other);

    // Each optional.
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::TextComponent> Text;
    Engine::Ref<Engine::Image> BackgroundImage;
    std::vector<UXLibSubComponent> SubComponents;
    Engine::Ref<BaseUXLibLayout> Layout;
    Engine::Ref<UXLibGameNotification> Notification;
    UXLibAnimations Animations;

    // The component's own UI rect; none when its object is not a UI object.
    Engine::UIRect* MainRT() const;
    bool IsVisible() const;
    // Nothing when the object already is in that state.
    void SetIsVisible(bool visible);
    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool interactable);
    const ClickAction& OnClickAction() const noexcept { return _onClickAction; }
    void SetOnClickAction(ClickAction action);

    virtual void ChangeStateToEnabled() {}
    virtual void ChangeStateToDisabled() {}
    // The click callback, if any, with the current interactable state.
    virtual void OnClick();
    virtual void ActivateObject();
    virtual void DeactivateObject();
    // An empty callback, then every click listener of the button removed: no listener is left.
    virtual void RemoveAllListeners();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibBasicComponent"; }

protected:
    // Stops the graph's animations when the link is usable.
    void OnDestroy() override;
    // Registers the given member click handler of this component on its button (once).
    void RegisterClickListener(const Engine::ListenerEvent<>::Listener& listener);
    // Runs a copy: the action may replace or clear the component's action while it runs (a close
    // that takes its own wiring off).
    void InvokeClickAction(bool value) const {
        const ClickAction action = _onClickAction;
        if (action) action(value);
    }

private:
    bool _interactable = true;
    ClickAction _onClickAction;
};

} // namespace Quarrowe::Common::UxLibrary
