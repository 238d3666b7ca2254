#pragma once
// Finding scene objects by automation id, and naming an object uniquely as "id" or
// "id|position" (its position among the objects with that id in the chosen order) and back.
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Automation/IndexingType.h"
#include "Quarrowe.Common.Automation/SearchParameters.h"

namespace Quarrowe::Common::Automation {

class Automation {
public:
    Automation() = delete;

    static bool IsDisabled();
    static void Disable();

    static bool TryGetFirstTarget(const std::string& id, Engine::SceneObject*& target, bool isActiveOnly = true);
    static std::vector<Engine::SceneObject*> GetAllTargets(const SearchParameters& searchParameters);
    static std::vector<Engine::SceneObject*> SortSceneObjects(IndexingType indexingType,
                                                              const std::vector<Engine::SceneObject*>& list);
    static bool TryGetFirstParentWithId(const SearchParameters& searchParameters, Engine::SceneObject*& target);
    static bool TryGetFirstChildWithId(const SearchParameters& searchParameters, Engine::SceneObject*& target);

    // The related object needs an automation reference (NullReferenceException otherwise); the
    // parameters' Id is set to its id.
    static std::string GetIdOf(SearchParameters searchParameters);
    // Null when nothing matches or the position is out of range; a position that is not an
    // integer is a FormatException. The part before "|" is the id.
    static Engine::SceneObject* GetObjectOf(SearchParameters searchParameters);

    // By world position: z ascending, y descending, then x ascending for UI objects (decided by
    // the first object of the list) and descending for others. Stable; a new list.
    static std::vector<Engine::SceneObject*> PositionalSortSceneObjects(const std::vector<Engine::SceneObject*>& list);
    // Depth first, parents before children, siblings in order (by the sibling indices from the
    // root down). Stable; a new list.
    static std::vector<Engine::SceneObject*> HierarchicalSortSceneObjects(
        const std::vector<Engine::SceneObject*>& list);
};

} // namespace Quarrowe::Common::Automation
