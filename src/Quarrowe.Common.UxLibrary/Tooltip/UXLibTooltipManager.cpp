/*
 * Answers a tooltip request in two passes, first over the pool and then over the templates. Both
 * end in Show, which records the tooltip as active, places it, makes it visible and selects its
 * object.
 */
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltipManager.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/EventSystem.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// Compares the dynamic type exactly: an object of a class derived from the wanted one does not
// match.
bool IsOfClass(const UXLibTooltip& tooltip, const std::type_index& type) {
    return std::type_index(typeid(tooltip)) == type;
}

} // namespace

UXLibTooltip* UXLibTooltipManager::ShowTooltip(const std::type_index& tooltipType, Engine::UIRect* target,
                                               TooltipTypeId typeId, TooltipLocation location) {
    if (target == nullptr) throw System::ArgumentNullException("target");
    for (const Engine::Ref<UXLibTooltip>& ref : _poolTooltips) {
        UXLibTooltip* tooltip = ref.Get();
        if (tooltip == nullptr || !IsOfClass(*tooltip, tooltipType) || tooltip->TypeId() != typeId ||
            tooltip->IsExecution)
            continue;
        // A pooled tooltip can still hang where its last show left it, so it gets the parent that
        // a new one receives from Instantiate.
        tooltip->Transform()->SetParent(target);
        Show(*tooltip, *target, location);
        return tooltip;
    }
    for (const Engine::Ref<UXLibTooltip>& ref : _tooltipTemplates) {
        UXLibTooltip* templ = ref.Get();
        if (templ == nullptr || !IsOfClass(*templ, tooltipType) || templ->TypeId() != typeId) continue;
        UXLibTooltip* tooltip = Engine::Instantiate(templ, Engine::Ref<Engine::Transform>(target));
        // Pooled before it is shown, so later requests find it once it stops executing.
        _poolTooltips.emplace_back(tooltip);
        Show(*tooltip, *target, location);
        return tooltip;
    }
    return nullptr;
}

void UXLibTooltipManager::Show(UXLibTooltip& tooltip, Engine::UIRect& target, TooltipLocation location) {
    _activeTooltip = &tooltip;
    // Placed before it is made visible, so the show starts at the new target.
    tooltip.SetLocation(target, _tooltipCanvas.Get(), location);
    tooltip.SetIsVisible(true);
    if (Engine::EventSystem* events = Engine::EventSystem::Current())
        events->SetSelectedGameObject(tooltip.SceneObject());
}

} // namespace Quarrowe::Common::UxLibrary
