#pragma once
// Showing and hiding through a component's object without repeating activation notifications.
#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Quarrowe::Common::Utils {

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // Changes the object's own active flag only when it differs. A missing component is a null
    // reference (NullReferenceException, MissingReferenceException once destroyed).
    static void SetActive(const Engine::Ref<Engine::Component>& component, bool active);
    // The same, doing nothing for a missing component.
    static void SetActiveSafe(const Engine::Ref<Engine::Component>& component, bool active);
    // The anchored position of the object's UI rect; (0, 0) for an object without one.
    static Engine::Vector2 GetAnchoredPosition(const Engine::Ref<Engine::Component>& component);
};

} // namespace Quarrowe::Common::Utils
