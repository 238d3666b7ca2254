#include "Quarrowe.Common.Utils/PanelChangeEventDispatcher.h"

#include "Engine/Math/Mathf.h"
#include "Engine/UI/UIRect.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

void PanelChangeEventDispatcher::ApplyEditorDefaults(PanelChangeEventDispatcher& dispatcher) {
    dispatcher.MainScrollRect = Engine::Ref<Engine::ScrollRect>(dispatcher.GetComponent<Engine::ScrollRect>());
}

int PanelChangeEventDispatcher::ActivePanel() const {
    const Engine::UIRect* content = MainScrollRect->Content();
    if (content == nullptr) throw System::NullReferenceException();
    const float panelWidth = content->SizeDelta().x / static_cast<float>(NumberOfPanels);
    const float position = content->AnchoredPosition().x;
    // A zero-width content gives a NaN or infinite index; RoundToInt maps those without
    // undefined behaviour, and the clamp keeps the result a panel.
    return Engine::Mathf::Clamp(Engine::Mathf::RoundToInt(-position / panelWidth), 0, NumberOfPanels - 1);
}

void PanelChangeEventDispatcher::OnDrag(const Engine::PointerEventData& /*eventData*/) {
    const int activePanel = ActivePanel();
    if (activePanel == deltaActivePanel) return;
    deltaActivePanel = activePanel;
    if (OnPanelChanged) OnPanelChanged(activePanel);
}

} // namespace Quarrowe::Common::Utils
