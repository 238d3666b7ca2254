/*
 * Keeps a list of handles to toggles and switches the others off when one comes on. Toggles enter
 * and leave through RegisterToggle and UnregisterToggle, and report through NotifyToggleOn.
 * Switching a toggle off runs its own setter, which asks AnyTogglesOn and AllowSwitchOff whether
 * it may go off, so the order of state changes matters.
 */
#include "Engine/UI/ToggleGroup.h"

#include <algorithm>

#include "Engine/UI/Toggle.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> alive;
    alive.reserve(_toggles.size());
    for (const auto& ref : _toggles) {
        if (Toggle* t = ref.Get()) alive.push_back(t);
    }
    return alive;
}

// Leaves the given toggle's own state alone. It should already be on: without switching off, the
// last of the others would otherwise find none on and stay on.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    if (!Contains(toggle)) {
        throw System::ArgumentException(
            System::String::Format("Toggle {0} is not part of ToggleGroup {1}", toggle.Name(), Name()));
    }
    // Handles: a listener may destroy a toggle or change the group.
    const std::vector<Ref<Toggle>> toggles = _toggles;
    for (const auto& ref : toggles) {
        Toggle* other = ref.Get();
        if (other == nullptr || other == &toggle) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Handles of destroyed toggles are dropped here, and a toggle already listed keeps its place
    // instead of being added twice.
    std::erase_if(_toggles, [](const Ref<Toggle>& ref) { return !ref; });
    const Ref<Toggle> ref(toggle);
    if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end()) _toggles.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    const Ref<Toggle> ref(toggle);
    std::erase_if(_toggles, [&](const Ref<Toggle>& entry) { return !entry || entry == ref; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& ref) {
        const Toggle* t = ref.Get();
        return t != nullptr && t->IsOn();
    });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Toggles();
    std::erase_if(on, [](const Toggle* t) { return !t->IsOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllowSwitchOff = _allowSwitchOff;
    // Without this the last toggle would be kept on: with only A on, A's setter would find none on
    // and restore itself.
    _allowSwitchOff = true;
    const std::vector<Ref<Toggle>> toggles = _toggles;
    for (const auto& ref : toggles) {
        Toggle* t = ref.Get();
        if (t == nullptr) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    _allowSwitchOff = oldAllowSwitchOff;
}

void ToggleGroup::EnsureValidState() {
    if (!_allowSwitchOff && !AnyTogglesOn()) {
        const std::vector<Toggle*> toggles = Toggles();
        if (!toggles.empty()) {
            Toggle* first = toggles.front();
            first->SetIsOn(true);
            // Its listeners may have taken it out of the group.
            if (Contains(*first)) NotifyToggleOn(*first);
        }
    }
    const std::vector<Toggle*> on = ActiveToggles();
    // The earliest registered toggle wins: with A, C and D on, C and D go off. A stays on
    // throughout, so neither is kept on as the last one.
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

bool ToggleGroup::Contains(const Toggle& toggle) const {
    // The cast only serves to build a handle for the comparison; the toggle is not changed.
    const Ref<Toggle> ref(const_cast<Toggle&>(toggle));
    return std::find(_toggles.begin(), _toggles.end(), ref) != _toggles.end();
}

} // namespace Engine
