#pragma once
// Whether a UI rect counts as in a viewport: the viewport's bounds are taken once (Init) in the
// local space of the rects' parent, widened by a tolerance, and each rect is tested against them there.
#include <array>

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

class RectVisibilityTester {
public:
    RectVisibilityTester() = default;
    RectVisibilityTester(Engine::UIRect* viewport, Engine::Transform* parent, float tolerance);

    // Viewport and parent both exist.
    bool IsValid() const { return _viewport.Get() != nullptr && _parent.Get() != nullptr; }
    // Takes the viewport's bounds anew; without a valid tester the bounds stay as they were.
    void Init();
    // The rect (a child of the parent) has a corner inside the bounds, edges included, or spans
    // them on one axis (reaches past both sides), wherever it lies on the other: a rect wider than
    // the bounds is visible even wholly above or below them.
    bool IsRectVisible(const Engine::UIRect& value) const;
    // The same for a rect whose parent's rect is known (parentRect: that parent's Rect()), so a
    // pass over many children of one parent measures the parent once.
    bool IsRectVisibleWithin(const Engine::UIRect& value, const Engine::Rect& parentRect) const;

    // min x, min y, max x, max y.
    const std::array<float, 4>& Bounds() const noexcept { return _bounds; }

private:
    bool Overlaps(const Engine::Rect& local, const Engine::Vector2& anchored) const;

    std::array<float, 4> _bounds{0.0F, 0.0F, 0.0F, 0.0F};
    Engine::Ref<Engine::UIRect> _viewport;
    Engine::Ref<Engine::Transform> _parent;
    float _tolerance = 0.0F;
};

} // namespace Quarrowe::Common::UxLibrary
