/*
 * Walks the scene manager's scenes in index order and returns at the first match, leaving the
 * search below each root to DeepFindAlt.
 */
#include "Quarrowe.Common.Utils/Find.h"

#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"

namespace Quarrowe::Common::Utils {

Engine::SceneObject* Find::FindSceneObject(const std::string& name) {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene.IsValid()) continue;
        for (Engine::SceneObject* root : scene.GetRootSceneObjects()) {
            // Compared before the descent, so a root wins over its own descendant of that name.
            if (root->Name() == name) return root;
            if (Engine::Transform* found = TransformExtensions::DeepFindAlt(root->Transform(), name)) {
                return found->SceneObject();
            }
        }
    }
    return nullptr;
}

} // namespace Quarrowe::Common::Utils
