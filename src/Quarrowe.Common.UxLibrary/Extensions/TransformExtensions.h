#pragma once
#include "Engine/Transform.h"

namespace Quarrowe::Common::UxLibrary {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Hides every child, in child order, and destroys it. Destruction waits for the end of the
    // frame, so the walk sees each child once and the children vanish from view at once.
    static void DestroyChildObjects(Engine::Transform& parent);
    static void ActivateObject(Engine::Transform& transform);
    static void DeactivateObject(Engine::Transform& transform);
    static bool IsActiveSelf(const Engine::Transform& transform);
};

} // namespace Quarrowe::Common::UxLibrary
