#pragma once
// Switches between named groups of periodic animations. Until its first ChangeStateTo it leaves
// every state as it is; the first call hides and stops all of them.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Quarrowe.Common.Utils/PeriodicAnimationState.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIStateManager.h"

namespace Quarrowe::Common::Utils {

class PeriodicAnimationStateManager final
    : public Engine::Cloneable<PeriodicAnimationStateManager, UxLibrary::BaseUIStateManager> {
public:
    std::vector<std::shared_ptr<PeriodicAnimationState>> States;
    // When set, the manager's time offset and scale are copied into every animation of every
    // state when it starts, so that all of them run in step.
    bool OverrideTime = false;
    float TimeOffset = 0.0F;
    float TimeScale = 1.0F;

    PeriodicAnimationStateManager() = default;
    // The states are copied, not shared, as the copy of a built object would have them.
    PeriodicAnimationStateManager(const PeriodicAnimationStateManager& other);

    // Nothing without states. The first time: the first state becomes current and every state is
    // exited. Then the first state whose name equals newStateName exactly is entered (after the
    // current one is exited); an empty or unknown name changes nothing more.
    void ChangeStateTo(const std::string& newStateName) override;
    // Switching by an enumeration value does nothing here.
    template <class E>
    requires std::is_enum_v<E>
    void ChangeStateTo(E) {}

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "PeriodicAnimationStateManager"; }

protected:
    void Start() override;
    void InternalInitialize() override;

private:
    bool _isInternalInitialization = false;
};

} // namespace Quarrowe::Common::Utils
