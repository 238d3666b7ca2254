/*
 * Joins a widget's button, state and visibility. A click runs OnClick, which hands the current
 * interactable flag to the stored callback; changes of state and visibility go through virtual
 * methods, so a derived component can add its own look or steps. Both the callback setter and
 * RemoveAllListeners work on the button's listeners, which makes their order matter.
 */
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"

namespace Quarrowe::Common::UxLibrary {

// Members are listed by hand to leave the click callback out. A new configuration field has to be
// added here, or copies start with its default.
UXLibBasicComponent::UXLibBasicComponent(const UXLibBasicComponent& other)
    : Engine::Cloneable<UXLibBasicComponent>(other), Button(other.Button), Image(other.Image), Text(other.Text),
      BackgroundImage(other.BackgroundImage), SubComponents(other.SubComponents), Layout(other.Layout),
      Notification(other.Notification), Animations(other.Animations), _interactable(other._interactable) {}

Engine::UIRect* UXLibBasicComponent::MainRT() const { return dynamic_cast<Engine::UIRect*>(Transform()); }

bool UXLibBasicComponent::IsVisible() const { return SceneObject()->ActiveSelf(); }

void UXLibBasicComponent::SetIsVisible(bool visible) {
    const bool active = SceneObject()->ActiveSelf();
    if (visible && !active) {
        ActivateObject();
    } else if (!visible && active) {
        DeactivateObject();
    }
}

void UXLibBasicComponent::SetInteractable(bool interactable) {
    // Set before the look, so overrides read the new state.
    _interactable = interactable;
    if (interactable) {
        ChangeStateToEnabled();
    } else {
        ChangeStateToDisabled();
    }
}

void UXLibBasicComponent::SetOnClickAction(ClickAction action) {
    _onClickAction = std::move(action);
    RegisterClickListener(Engine::ListenerEvent<>::Listener::Bind<&UXLibBasicComponent::OnClick>(this));
}

void UXLibBasicComponent::RegisterClickListener(const Engine::ListenerEvent<>::Listener& listener) {
    if (Engine::Button* button = Button.Get()) UIComponentExtensions::AddOnClickListener(*button, listener);
}

void UXLibBasicComponent::OnClick() { InvokeClickAction(_interactable); }

void UXLibBasicComponent::ActivateObject() { SceneObject()->SetActive(true); }
void UXLibBasicComponent::DeactivateObject() { SceneObject()->SetActive(false); }

void UXLibBasicComponent::RemoveAllListeners() {
    // This call also registers OnClick, so the removal has to follow it; in the opposite order the
    // button would end up with a listener again.
    SetOnClickAction({});
    if (Engine::Button* button = Button.Get()) UIComponentExtensions::RemoveAllOnClickListeners(*button);
}

void UXLibBasicComponent::OnDestroy() {
    if (Animations.IsPossibleToUse()) Animations.StopAnimations();
}

void UXLibBasicComponent::RemapReferences(const Engine::ReferenceMap& map) {
    map(Button);
    map(Image);
    map(Text);
    map(BackgroundImage);
    // Sub-components are held by value, so each maps its own references in place.
    for (UXLibSubComponent& sub : SubComponents) sub.RemapReferences(map);
    map(Layout);
    map(Notification);
    Animations.RemapReferences(map);
}

} // namespace Quarrowe::Common::UxLibrary
