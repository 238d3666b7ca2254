#pragma once
// Sets a layout's width (Axis 0) or height (Axis 1) from its children: the base of the fitters of
// the engine's horizontal, vertical and grid groups and of FlowLayoutGroup. The padding and
// spacing rules are those of Engine/UI/LayoutGroup.h, so a group fitted this way holds its
// children exactly. Fitters act only when called.
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Ref.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::Utils {

class LayoutSizeFitter : public Engine::Behaviour {
public:
    // The rect to size (set by Init from the layout).
    Engine::Ref<Engine::UIRect> LayoutTransform;
    int Axis = 0;
    bool Initialized = false;

    // Sizes the sub-fitters first (in list order), then sets the size of LayoutTransform along
    // Axis from its active, not ignored children, keeping the anchors; returns that size. A
    // fitter that is reached again through its own sub-fitters while it runs is skipped there.
    float RecalculateSize();
    // Init, then the engine lays out LayoutTransform now.
    void ForceRebuild();
    int GetAxis();

    // Clears the sub-fitters, then adds the given one when present.
    void SetSubFitter(const Engine::Ref<LayoutSizeFitter>& fitter);
    void SetSubFitters(const std::vector<Engine::Ref<LayoutSizeFitter>>* fitters);
    void SetSubFitters(const std::vector<Engine::Ref<LayoutSizeFitter>>& fitters) { SetSubFitters(&fitters); }
    void ClearSubFitters() { _sizeFitters.clear(); }
    const std::vector<Engine::Ref<LayoutSizeFitter>>& SubFitters() const noexcept { return _sizeFitters; }

    virtual Engine::RectOffset Padding() const = 0;
    // Takes LayoutTransform and Axis from the layout, once (guarded by Initialized).
    // NullReferenceException when the layout is missing.
    virtual void Init() = 0;
    virtual float GetSpacing() const = 0;
    virtual float GetSizeAlongAxis(const std::vector<Engine::Rect>& rects) const = 0;

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    LayoutSizeFitter() = default;
    LayoutSizeFitter(const LayoutSizeFitter& other);

    // Used by the subclasses' Init.
    static Engine::UIRect& RectOfLayout(const Engine::Component* layout, const char* what);

private:
    std::vector<Engine::Ref<LayoutSizeFitter>> _sizeFitters;
    std::vector<Engine::Rect> _childrenRects;
    bool _recalculating = false;
};

} // namespace Quarrowe::Common::Utils
