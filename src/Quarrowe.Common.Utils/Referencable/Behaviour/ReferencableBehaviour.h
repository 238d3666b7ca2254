#pragma once
// Marks a scene object as the target of serialisable references, by a GUID text.
#include <string>

#include "Engine/Component.h"

namespace Quarrowe::Common::Utils::Referencable::Behaviour {

class ReferencableBehaviour : public Engine::Cloneable<ReferencableBehaviour, Engine::Behaviour> {
public:
    const std::string& GetReferenceGuid() const noexcept { return _referenceGuid; }
    // The default of a newly added component: a new GUID in the 36-character
    // form with hyphens. Scene builders call it or set a fixed GUID.
    void AssignNewGuid();
    void SetReferenceGuid(std::string guid) { _referenceGuid = std::move(guid); }

    std::string TypeName() const override { return "ReferencableBehaviour"; }
    // The full type name that failure messages quote.
    static constexpr const char* FullTypeName = "Quarrowe.Common.Utils.Referencable.Behaviour.ReferencableBehaviour";

private:
    std::string _referenceGuid;
};

} // namespace Quarrowe::Common::Utils::Referencable::Behaviour
