#pragma once
// Mirrors a graphic about the centre of its own rect, horizontally and/or vertically.
#include "Quarrowe.Common.Utils/MeshEffect.h"

namespace Quarrowe::Common::Utils {

// Bit 1 is horizontal, bit 0 vertical.
enum class FlipOptions : int { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };

class Flipper : public Engine::Cloneable<Flipper, MeshEffect> {
public:
    Flipper() = default;

    bool Horizontal() const noexcept { return _horizontal; }
    bool Vertical() const noexcept { return _vertical; }
    void Flip(FlipOptions options);
    void Flip(bool horizontal, bool vertical);
    void FlipHorizontally(bool horizontal) { Flip(horizontal, _vertical); }
    void FlipVertically(bool vertical) { Flip(_horizontal, vertical); }

    void ModifyVertices(std::vector<Engine::UIVertex>& vertices) override;

    std::string TypeName() const override { return "Flipper"; }

private:
    bool _horizontal = false;
    bool _vertical = false;
};

} // namespace Quarrowe::Common::Utils
