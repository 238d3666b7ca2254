#include "Quarrowe.Common.Utils/MeshEffect.h"

#include "Engine/ListPool.h"

namespace Quarrowe::Common::Utils {

void MeshEffect::ModifyMesh(Engine::VertexHelper& vertices) {
    if (!IsActiveAndEnabled()) return;
    Engine::ListPool<Engine::UIVertex>::Scoped list;
    vertices.GetUIVertexStream(*list);
    if (list->empty()) return;
    ModifyVertices(*list);
    vertices.Clear();
    vertices.AddUIVertexTriangleStream(*list);
}

} // namespace Quarrowe::Common::Utils
