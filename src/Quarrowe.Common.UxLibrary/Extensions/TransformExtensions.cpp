/*
 * Switches and clears scene objects by way of their transforms.
 */
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"

#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

void TransformExtensions::DestroyChildObjects(Engine::Transform& parent) {
    // Counting upwards works only because Destroy leaves the child attached for now. If children
    // were removed at once, the next would slide into the freed index and be skipped.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::SceneObject* child = parent.GetChild(i)->SceneObject();
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
}

void TransformExtensions::ActivateObject(Engine::Transform& transform) { transform.SceneObject()->SetActive(true); }

void TransformExtensions::DeactivateObject(Engine::Transform& transform) { transform.SceneObject()->SetActive(false); }

bool TransformExtensions::IsActiveSelf(const Engine::Transform& transform) {
    return transform.SceneObject()->ActiveSelf();
}

} // namespace Quarrowe::Common::UxLibrary
