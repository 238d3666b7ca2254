#pragma once
// An on/off control. A click flips it while it is interactable; code sets it with SetIsOn (which
// notifies) or SetIsOnWithoutNotify. The value-changed event fires only when the value really
// changes: a toggle that its group keeps on (no switching off, no other toggle on) stays on and
// stays silent.
//
// The group is optional. A toggle joins its group while it is active and enabled; turning one on
// turns the others of the group off (each of those notifies when the change was sent with
// notification).
#include <string>

#include "Engine/ListenerEvent.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    using ToggleEvent = ListenerEvent<bool>;
    enum class ToggleTransition : int { None = 0, Fade = 1 };

    Toggle() = default;
    Toggle(const Toggle&) = default;

    bool IsOn() const noexcept { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleEvent& OnValueChanged() noexcept { return _onValueChanged; }

    ToggleGroup* Group() const noexcept { return _group.Get(); }
    // Leaves the old group and joins the new one (when active and enabled); a toggle that is on
    // turns the new group's others off.
    void SetGroup(const Ref<ToggleGroup>& group) { SetToggleGroup(group, true); }

    // The check mark; may be missing. It shows while the toggle is on and is hidden while off (its
    // canvas renderer's alpha, at once: the fade is not modelled).
    Engine::Graphic* Graphic() const noexcept { return _graphic.Get(); }
    void SetGraphic(const Ref<Engine::Graphic>& graphic) {
        _graphic = graphic;
        PlayEffect();
    }
    ToggleTransition Transition() const noexcept { return _transition; }
    void SetTransition(ToggleTransition transition) noexcept { _transition = transition; }

    void OnPointerClick(const PointerEventData& eventData) override;

    void RemapReferences(const ReferenceMap& map) override;
    std::string TypeName() const override { return "Toggle"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool sendCallback);
    void PlayEffect();
    void SetToggleGroup(const Ref<ToggleGroup>& group, bool setMemberValue);

    bool _isOn = false;
    ToggleTransition _transition = ToggleTransition::Fade;
    Ref<Engine::Graphic> _graphic;
    Ref<ToggleGroup> _group;
    ToggleEvent _onValueChanged;
};

} // namespace Engine
