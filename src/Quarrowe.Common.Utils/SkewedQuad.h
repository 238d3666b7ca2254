#pragma once
// Moves the corner vertices of a graphic (those at a corner of the box around all its vertices)
// by one offset per corner; vertices on an edge or inside stay.
#include "Engine/Math/Vector3.h"
#include "Quarrowe.Common.Utils/MeshEffect.h"

namespace Quarrowe::Common::Utils {

class SkewedQuad : public Engine::Cloneable<SkewedQuad, MeshEffect> {
public:
    enum class Corner : int {
        None = 0,
        Top = 1,
        Bottom = 2,
        Right = 4,
        Left = 8,
        TopRight = 5,
        BottomRight = 6,
        TopLeft = 9,
        BottomLeft = 10,
    };

    SkewedQuad() = default;

    // The zero vector for anything but the four corners.
    Engine::Vector3 GetOffset(Corner corner) const;
    void SetOffsets(const Engine::Vector3& topLeft, const Engine::Vector3& topRight, const Engine::Vector3& bottomLeft,
                    const Engine::Vector3& bottomRight);

    void ModifyVertices(std::vector<Engine::UIVertex>& vertices) override;
    std::string TypeName() const override { return "SkewedQuad"; }

private:
    Engine::Vector3 _topLeftOffset;
    Engine::Vector3 _topRightOffset;
    Engine::Vector3 _bottomLeftOffset;
    Engine::Vector3 _bottomRightOffset;
};

} // namespace Quarrowe::Common::Utils
