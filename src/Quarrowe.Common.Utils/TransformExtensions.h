#pragma once
// Searches, paths and bulk operations over a transform's children. Names compare exactly; children
// are visited in sibling order. A missing transform is a NullReferenceException.
#include <string>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Transform.h"

namespace Engine {
class UIRect;
}

namespace Quarrowe::Common::Utils {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Requests the destruction of every child's object; they stay children until the end of the
    // frame.
    static void DestroyChildren(Engine::Transform* transform);
    // A direct child only.
    static Engine::Transform* GetChildByName(const Engine::Transform* transform, const std::string& name);
    // -1 when no child's object is active (its own flag).
    static int GetFirstActiveChildIndex(const Engine::Transform* transform);
    // Appends every descendant, depth first pre-order; the list is not cleared.
    static void GetAllChildren(const Engine::Transform* transform, std::vector<Engine::Transform*>& list);
    // Appends path + name of each descendant, recursing with path + name + "/".
    static void GetAllChildrenPaths(const Engine::Transform* transform, std::vector<std::string>& list,
                                    const std::string& path);
    // "/Root/Panel/Button".
    static std::string GetPath(const Engine::Transform* transform);
    // The path below the given ancestor ("/Panel/Button"); GetPath when it is not an ancestor.
    static std::string GetRelativePath(const Engine::Transform* transform, const Engine::Transform* parent);
    // Breadth first, the transform itself first.
    static Engine::Transform* DeepFind(const Engine::Transform* transform, const std::string& name);
    // Depth first over the descendants only.
    static Engine::Transform* DeepFindAlt(const Engine::Transform* transform, const std::string& name);
    // The union of the world bounds of the enabled renderers on the transform and its active
    // descendants; centre 0 and size 0 when there are none.
    static Engine::Bounds GetBounds(const Engine::Transform* transform);
    // The anchored position that puts the centre of `to` over the centre of `from`, for UI on an
    // overlay canvas.
    static Engine::Vector2 FromToRectTransform(const Engine::UIRect* from, const Engine::UIRect* to);
};

} // namespace Quarrowe::Common::Utils
