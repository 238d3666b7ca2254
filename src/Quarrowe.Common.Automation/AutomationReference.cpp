#include "Quarrowe.Common.Automation/AutomationReference.h"

#include "Engine/Time.h"
#include "Quarrowe.Common.Automation/AutomationInternal.h"
#include "System/String.h"

namespace Quarrowe::Common::Automation {

AutomationReference::AutomationReference(const AutomationReference& other)
    : Engine::Cloneable<AutomationReference>(other), id(other.id) {}

std::string AutomationReference::ShortIdOf(const std::string& text) {
    // Counted in UTF-16 units, as the ids were written: a byte count would cut a multi-byte
    // character in two.
    constexpr int prefix = static_cast<int>(ShortIdPrefix);
    return System::String::Utf16Length(text) <= prefix ? text : System::String::Utf16Substring(text, prefix);
}

void AutomationReference::SetId(std::string value) {
    AutomationInternal::UnRegister(*this);
    id = std::move(value);
    AutomationInternal::Register(*this);
}

void AutomationReference::Awake() {
    AutomationInternal::Register(*this);
    _deactivationFrame = -1;
}

void AutomationReference::OnEnable() { _activationTime = Engine::Time::GameTime(); }

void AutomationReference::OnDisable() {
    _activationTime = 0.0F;
    _deactivationFrame = Engine::Time::FrameCount();
}

void AutomationReference::OnDestroy() {
    AutomationInternal::UnRegister(*this);
    _deactivationFrame = Engine::Time::FrameCount();
}

} // namespace Quarrowe::Common::Automation
