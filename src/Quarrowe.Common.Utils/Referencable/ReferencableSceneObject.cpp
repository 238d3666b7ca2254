/*
 * Resolves a stored GUID to live scene objects by scanning the ReferencableBehaviour components on
 * each call. No match is cached, so the answer depends on which scenes are loaded at that moment.
 * SetValue records the GUID and the object's name, Find does the matching, and GetValue and
 * GetValues turn the matches into scene objects or raise through ThrowNotFound. The name plays no
 * part in matching.
 */
#include "Quarrowe.Common.Utils/Referencable/ReferencableSceneObject.h"

#include "Engine/Scene.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils::Referencable {

using Behaviour::ReferencableBehaviour;

std::vector<ReferencableBehaviour*> ReferencableSceneObject::Find() const {
    std::vector<ReferencableBehaviour*> found;
    for (ReferencableBehaviour* candidate : Engine::Object::FindObjectsOfType<ReferencableBehaviour>(true)) {
        if (candidate->GetReferenceGuid() != _referenceGuid) continue;
        // An equal GUID is not enough: a component whose scene is invalid or not loaded is left
        // out.
        const Engine::Scene scene = candidate->SceneObject()->Scene();
        if (scene.IsValid() && scene.IsLoaded()) found.push_back(candidate);
    }
    return found;
}

void ReferencableSceneObject::ThrowNotFound() const {
    throw System::NullReferenceException(std::string("Corresponding type ") + ReferencableBehaviour::FullTypeName +
                                         " does not exist in the current context." +
                                         " Reference GUID=" + _referenceGuid + " Name=" + _objectName);
}

Engine::SceneObject* ReferencableSceneObject::GetValue() const {
    // Tested before Find, so an unset reference gives null rather than the exception. GetValues
    // has no such test and searches for whatever GUID is stored.
    if (_referenceGuid.empty()) return nullptr;
    const auto found = Find();
    if (found.empty()) ThrowNotFound();
    return found.front()->SceneObject();
}

std::vector<Engine::SceneObject*> ReferencableSceneObject::GetValues() const {
    const auto found = Find();
    if (found.empty()) ThrowNotFound();
    std::vector<Engine::SceneObject*> objects;
    objects.reserve(found.size());
    for (ReferencableBehaviour* behaviour : found) objects.push_back(behaviour->SceneObject());
    return objects;
}

void ReferencableSceneObject::SetValue(const ReferencableBehaviour* behaviour) {
    if (behaviour == nullptr) throw System::NullReferenceException();
    _referenceGuid = behaviour->GetReferenceGuid();
    // A behaviour without a scene object is still accepted; its GUID is kept with an empty name.
    _objectName = behaviour->SceneObject() != nullptr ? behaviour->SceneObject()->Name() : std::string();
}

void ReferencableSceneObject::ClearValue() {
    _referenceGuid.clear();
    _objectName.clear();
}

} // namespace Quarrowe::Common::Utils::Referencable
