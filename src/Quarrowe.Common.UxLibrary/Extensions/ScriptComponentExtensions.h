#pragma once
// Showing, hiding and asking after the scene object of any script component.
#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Quarrowe::Common::UxLibrary {

class ScriptComponentExtensions {
public:
    ScriptComponentExtensions() = delete;

    static void ActivateObject(const Engine::Component& component) { component.SceneObject()->SetActive(true); }
    static void DeactivateObject(const Engine::Component& component) { component.SceneObject()->SetActive(false); }
    // None at the root.
    static Engine::Transform* GetParent(const Engine::Component& component) { return component.Transform()->Parent(); }
    // The object's own flag, whatever its parents are.
    static bool IsActiveSelf(const Engine::Component& component) { return component.SceneObject()->ActiveSelf(); }
};

} // namespace Quarrowe::Common::UxLibrary
