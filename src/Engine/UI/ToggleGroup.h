#pragma once
// Keeps at most one of its toggles on. Toggles register themselves while they are active and
// enabled; the list is run-time state, so a copy of the group starts empty and its toggles join
// it as they are enabled. Without switching off, the group turns its first toggle on when it is
// enabled with none on.
#include <string>
#include <vector>

#include "Engine/Component.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Cloneable(other), _allowSwitchOff(other._allowSwitchOff) {}

    bool AllowSwitchOff() const noexcept { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) noexcept { _allowSwitchOff = value; }

    // Turns every other registered toggle off. ArgumentException for a toggle not in the group.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    // The registered toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without switching off: turns the first toggle on when none is; then at most one stays on.
    void EnsureValidState();

    // The registered toggles still alive, in registration order.
    std::vector<Toggle*> Toggles() const;

    std::string TypeName() const override { return "ToggleGroup"; }

protected:
    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

private:
    bool Contains(const Toggle& toggle) const;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace Engine
