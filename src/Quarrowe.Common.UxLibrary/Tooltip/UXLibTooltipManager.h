#pragma once
// Shows the kit's tooltips from templates by class and type id. Tooltips made so far are pooled
// and a tooltip of the wanted class and type id is reused once it is no longer executing (its
// hiding has finished); only when every one is executing is a new one made from the first
// template of that class and type id. Tooltips are never destroyed by the manager.
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltip.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibTooltipManager {
public:
    // The canvas receives every shown tooltip.
    UXLibTooltipManager(std::vector<Engine::Ref<UXLibTooltip>> templates, Engine::Ref<Engine::Transform> canvas)
        : _tooltipTemplates(std::move(templates)), _tooltipCanvas(std::move(canvas)) {}

    // The shown tooltip, which also becomes the event system's selected object; null when no
    // template has that class and type id.
    UXLibTooltip* ShowTooltip(const std::type_index& tooltipType, Engine::UIRect* target, TooltipTypeId typeId,
                              TooltipLocation location);
    template <class T>
    T* ShowTooltip(Engine::UIRect* target, TooltipTypeId typeId, TooltipLocation location) {
        return dynamic_cast<T*>(ShowTooltip(typeid(T), target, typeId, location));
    }

    UXLibTooltip* ActiveTooltip() const noexcept { return _activeTooltip.Get(); }
    const std::vector<Engine::Ref<UXLibTooltip>>& PoolTooltips() const noexcept { return _poolTooltips; }

private:
    void Show(UXLibTooltip& tooltip, Engine::UIRect& target, TooltipLocation location);

    Engine::Ref<UXLibTooltip> _activeTooltip;
    std::vector<Engine::Ref<UXLibTooltip>> _tooltipTemplates;
    Engine::Ref<Engine::Transform> _tooltipCanvas;
    std::vector<Engine::Ref<UXLibTooltip>> _poolTooltips;
};

} // namespace Quarrowe::Common::UxLibrary
