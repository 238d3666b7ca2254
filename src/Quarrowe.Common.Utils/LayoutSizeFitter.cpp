/*
 * Runs the sizing pass that the concrete fitters share. RecalculateSize has Init supply the rect
 * and axis, runs the sub-fitters, collects the rects of the children that count, and lets the
 * subclass's GetSizeAlongAxis turn them into the size it applies. RecalculateSize, ForceRebuild
 * and GetAxis call Init themselves, so they need no set-up call before them.
 */
#include "Quarrowe.Common.Utils/LayoutSizeFitter.h"

#include <string>

#include "Engine/SceneObject.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

// Initialized starts false so that the copy's first use runs Init again and takes the rect and
// axis from its own layout; the scratch list and the running flag start fresh too.
LayoutSizeFitter::LayoutSizeFitter(const LayoutSizeFitter& other)
    : Engine::Behaviour(other), LayoutTransform(other.LayoutTransform), Axis(other.Axis), Initialized(false),
      _sizeFitters(other._sizeFitters) {}

void LayoutSizeFitter::RemapReferences(const Engine::ReferenceMap& map) {
    map(LayoutTransform);
    map(_sizeFitters);
}

Engine::UIRect& LayoutSizeFitter::RectOfLayout(const Engine::Component* layout, const char* what) {
    if (layout == nullptr) throw System::NullReferenceException(std::string("The fitter has no ") + what + ".");
    auto* rect = dynamic_cast<Engine::UIRect*>(layout->Transform());
    if (rect == nullptr)
        throw System::NullReferenceException(std::string("The fitter's ") + what + " is not on a UI object.");
    return *rect;
}

float LayoutSizeFitter::RecalculateSize() {
    Init();
    Engine::UIRect* layout = LayoutTransform.Get();
    if (layout == nullptr) throw System::NullReferenceException("The fitter has no layout rect.");
    // Marks this fitter as running, so a cycle such as A to B to A ends at the second A.
    // Sub-fitters go first because their resizing can change the child rects read below.
    _recalculating = true;
    try {
        for (const auto& sub : _sizeFitters) {
            LayoutSizeFitter* fitter = sub.Get();
            if (fitter != nullptr && !fitter->_recalculating) fitter->RecalculateSize();
        }
    } catch (...) {
        // A flag left set after a failure would make every parent fitter skip this one from then
        // on.
        _recalculating = false;
        throw;
    }
    _recalculating = false;

    _childrenRects.clear();
    for (int i = 0; i < layout->ChildCount(); ++i) {
        auto* child = dynamic_cast<Engine::UIRect*>(layout->GetChild(i));
        if (child == nullptr || !child->SceneObject()->ActiveSelf()) continue;
        if (Engine::LayoutUtility::IsIgnoredByLayout(*child)) continue;
        _childrenRects.push_back(child->Rect());
    }
    const float size = GetSizeAlongAxis(_childrenRects);
    layout->SetSizeWithCurrentAnchors(Axis == 0 ? Engine::UIRect::Axis::Horizontal : Engine::UIRect::Axis::Vertical,
                                      size);
    return size;
}

void LayoutSizeFitter::ForceRebuild() {
    Init();
    if (Engine::UIRect* layout = LayoutTransform.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

int LayoutSizeFitter::GetAxis() {
    Init();
    return Axis;
}

void LayoutSizeFitter::SetSubFitter(const Engine::Ref<LayoutSizeFitter>& fitter) {
    _sizeFitters.clear();
    if (fitter) _sizeFitters.push_back(fitter);
}

void LayoutSizeFitter::SetSubFitters(const std::vector<Engine::Ref<LayoutSizeFitter>>* fitters) {
    _sizeFitters.clear();
    if (fitters != nullptr) _sizeFitters.insert(_sizeFitters.end(), fitters->begin(), fitters->end());
}

} // namespace Quarrowe::Common::Utils
