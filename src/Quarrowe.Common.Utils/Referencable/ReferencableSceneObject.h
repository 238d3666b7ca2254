#pragma once
// A serialisable reference to the scene object that carries a ReferencableBehaviour with the
// same GUID, in any loaded scene.
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/Referencable/Behaviour/ReferencableBehaviour.h"

namespace Quarrowe::Common::Utils::Referencable {

class ReferencableSceneObject {
public:
    // Null when no GUID is set; else the object of the first match. NullReferenceException
    // "Corresponding type ... does not exist in the current context. Reference GUID=... Name=..."
    // when nothing matches.
    Engine::SceneObject* Value() const { return GetValue(); }
    Engine::SceneObject* GetValue() const;
    // Every match, in the engine's order; the same failure when nothing matches.
    std::vector<Engine::SceneObject*> Values() const { return GetValues(); }
    std::vector<Engine::SceneObject*> GetValues() const;

    bool HasValue() const noexcept { return !_referenceGuid.empty(); }
    const std::string& ReferenceGuid() const noexcept { return _referenceGuid; }
    const std::string& SavedName() const noexcept { return _objectName; }
    // Null is a NullReferenceException.
    void SetValue(const Behaviour::ReferencableBehaviour* behaviour);
    void ClearValue();

private:
    std::vector<Behaviour::ReferencableBehaviour*> Find() const;
    [[noreturn]] void ThrowNotFound() const;

    std::string _referenceGuid;
    std::string _objectName;
};

} // namespace Quarrowe::Common::Utils::Referencable
