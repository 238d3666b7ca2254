#pragma once
// The process-wide registry of automation references, by full id and by short id (both keys
// share one set). Once switched off it stays off for the process: it is emptied and every later
// registration and lookup by id does nothing and finds nothing. Main thread only; an engine reset
// for tests empties it and switches it back on.
#include <string>
#include <vector>

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::Automation {

class AutomationReference;

class AutomationInternal {
public:
    AutomationInternal() = delete;

    static void Register(AutomationReference& behaviour);
    static void UnRegister(AutomationReference& behaviour);
    // The first acceptable object under the id (its full form, else its short form): alive and,
    // with activeOnly, active and enabled, never disabled since creation, or disabled less than
    // three frames ago.
    static bool TryGetFirstTarget(const std::string& id, Engine::SceneObject*& target, bool activeOnly);
    static std::vector<Engine::SceneObject*> GetAllTargets(const std::string& id, bool activeOnly);
    // The nearest ancestor (the object itself excluded) with a reference whose id or short id is id.
    static bool TryGetFirstParentWithId(const std::string& id, Engine::SceneObject* sceneObject,
                                        Engine::SceneObject*& target);
    // Depth first over the object and its active descendants.
    static bool TryGetFirstChildWithId(const std::string& id, Engine::SceneObject* sceneObject,
                                       Engine::SceneObject*& target);
    static void Disable();
    static bool IsDisabled();
};

} // namespace Quarrowe::Common::Automation
