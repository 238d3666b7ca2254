#pragma once
// An invisible UI graphic that still catches pointer events over its rect.
#include "Engine/Math/Color.h"
#include "Engine/UI/Graphic.h"

namespace Quarrowe::Common::UxLibrary {

class SimpleGraphic : public Engine::Cloneable<SimpleGraphic, Engine::Graphic> {
public:
    // A new graphic starts as a reset one.
    SimpleGraphic() { Reset(); }
    SimpleGraphic(const SimpleGraphic&) = default;

    // Fully transparent and a raycast target.
    void Reset() {
        SetColor(Engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
        SetRaycastTarget(true);
    }

    std::string TypeName() const override { return "SimpleGraphic"; }
};

} // namespace Quarrowe::Common::UxLibrary
