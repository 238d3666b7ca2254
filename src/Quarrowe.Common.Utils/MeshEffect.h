#pragma once
// The shared shape of the kit's mesh effects: when active and enabled, take the graphic's
// vertices as a triangle list, rewrite them (ModifyVertices) and put the list back. The list is
// borrowed from the engine's list pool, so a rebuild allocates nothing once the pool is warm.
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/VertexHelper.h"

namespace Quarrowe::Common::Utils {

class MeshEffect : public Engine::BaseMeshEffect {
public:
    void ModifyMesh(Engine::VertexHelper& vertices) final;

    // Rewrites a non-empty triangle list in place.
    virtual void ModifyVertices(std::vector<Engine::UIVertex>& vertices) = 0;

protected:
    MeshEffect() = default;
    MeshEffect(const MeshEffect&) = default;

    // After a setter: the effect runs again at the graphic's next rebuild.
    void SetDirty() const { MarkGraphicDirty(); }
};

} // namespace Quarrowe::Common::Utils
