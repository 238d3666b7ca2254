/*
 * Holds an on/off state, mirrors it in the graphic's alpha, and settles it with the group before
 * its own listeners hear of it. State changes run through Set, and group membership through
 * SetToggleGroup. The group calls back into Set on the other toggles, so _isOn must be stored
 * before the group is told.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine {

void Toggle::Set(bool value, bool sendCallback) {
    if (_isOn == value) return;
    _isOn = value;
    PlayEffect();
    ToggleGroup* group = _group.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // AnyTogglesOn already counts this toggle as off here, so switching off the group's only
        // lit toggle finds none left and turns it back on.
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    // Kept on by the group: nothing changed, so nothing is reported.
    if (_isOn != value) {
        PlayEffect();
        return;
    }
    if (sendCallback) _onValueChanged.Invoke(_isOn);
}

void Toggle::SetToggleGroup(const Ref<ToggleGroup>& group, bool setMemberValue) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    // OnEnable and OnDisable pass false: a disabled toggle leaves the group's list but keeps
    // _group to rejoin later.
    if (setMemberValue) _group = group;
    ToggleGroup* joined = group.Get();
    if (joined == nullptr || !IsActiveAndEnabled()) return;
    joined->RegisterToggle(*this);
    if (_isOn) joined->NotifyToggleOn(*this);
}

void Toggle::PlayEffect() {
    if (Engine::Graphic* graphic = _graphic.Get()) graphic->SetCanvasRendererAlpha(_isOn ? 1.0F : 0.0F);
}

void Toggle::OnEnable() {
    SetToggleGroup(_group, false);
    PlayEffect();
}

void Toggle::OnDisable() { SetToggleGroup(nullptr, false); }

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    (void)eventData;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map(_group);
    map(_graphic);
}

} // namespace Engine
