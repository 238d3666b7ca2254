#pragma once
// Tells which panel of a paged horizontal scroll view is shown. The content is NumberOfPanels
// panels side by side; each drag step on the object works out the panel under the view and
// reports it through OnPanelChanged when it differs from the last one reported (panel 0 is taken
// as reported at first, so the first call comes when the user drags away from it).
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/ScrollRect.h"
#include "System/Delegate.h"

namespace Quarrowe::Common::Utils {

class PanelChangeEventDispatcher : public Engine::Cloneable<PanelChangeEventDispatcher> {
public:
    using PanelChanged = System::Delegate<void(int)>;

    PanelChanged OnPanelChanged;
    Engine::Ref<Engine::ScrollRect> MainScrollRect;
    int NumberOfPanels = 5;
    int deltaActivePanel = 0;

    // The defaults of a newly added component: MainScrollRect becomes the
    // scroll view on the component's own object. Scene builders call it before setting fields.
    static void ApplyEditorDefaults(PanelChangeEventDispatcher& dispatcher);

    void Init(PanelChanged onPanelChanged) { OnPanelChanged = std::move(onPanelChanged); }

    // -c / (W / NumberOfPanels) rounded half to even and clamped to 0 .. NumberOfPanels - 1, with W
    // the content's width (size delta x) and c its anchored x. Needs MainScrollRect and its content
    // (NullReferenceException otherwise).
    int ActivePanel() const;

    // One drag step of the pointer on this object, as the event system delivers it.
    void OnDrag(const Engine::PointerEventData& eventData);

    std::string TypeName() const override { return "PanelChangeEventDispatcher"; }

protected:
    void RemapReferences(const Engine::ReferenceMap& map) override { map(MainScrollRect); }
};

} // namespace Quarrowe::Common::Utils
