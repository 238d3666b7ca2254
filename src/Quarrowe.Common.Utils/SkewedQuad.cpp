#include "Quarrowe.Common.Utils/SkewedQuad.h"

#include "Engine/Math/Mathf.h"

namespace Quarrowe::Common::Utils {

Engine::Vector3 SkewedQuad::GetOffset(Corner corner) const {
    switch (corner) {
    case Corner::TopLeft: return _topLeftOffset;
    case Corner::TopRight: return _topRightOffset;
    case Corner::BottomLeft: return _bottomLeftOffset;
    case Corner::BottomRight: return _bottomRightOffset;
    default: return Engine::Vector3::zero;
    }
}

void SkewedQuad::SetOffsets(const Engine::Vector3& topLeft, const Engine::Vector3& topRight,
                            const Engine::Vector3& bottomLeft, const Engine::Vector3& bottomRight) {
    _topLeftOffset = topLeft;
    _topRightOffset = topRight;
    _bottomLeftOffset = bottomLeft;
    _bottomRightOffset = bottomRight;
    SetDirty();
}

void SkewedQuad::ModifyVertices(std::vector<Engine::UIVertex>& vertices) {
    float minX = vertices.front().position.x;
    float maxX = minX;
    float minY = vertices.front().position.y;
    float maxY = minY;
    for (const Engine::UIVertex& v : vertices) {
        minX = Engine::Mathf::Min(minX, v.position.x);
        maxX = Engine::Mathf::Max(maxX, v.position.x);
        minY = Engine::Mathf::Min(minY, v.position.y);
        maxY = Engine::Mathf::Max(maxY, v.position.y);
    }
    for (Engine::UIVertex& v : vertices) {
        int corner = 0;
        if (Engine::Mathf::Approximately(v.position.x, minX)) {
            corner |= static_cast<int>(Corner::Left);
        } else if (Engine::Mathf::Approximately(v.position.x, maxX)) {
            corner |= static_cast<int>(Corner::Right);
        }
        if (Engine::Mathf::Approximately(v.position.y, minY)) {
            corner |= static_cast<int>(Corner::Bottom);
        } else if (Engine::Mathf::Approximately(v.position.y, maxY)) {
            corner |= static_cast<int>(Corner::Top);
        }
        v.position = v.position + GetOffset(static_cast<Corner>(corner));
    }
}

} // namespace Quarrowe::Common::Utils
