#pragma once
// Shows the UI kit's tooltips from a list of templates on a hosting canvas. A request for a class
// takes the first template of exactly that class; a tooltip made for it is kept and shown again
// (one instance per template), so repeated requests reuse it.
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltip.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibTooltipManager {
public:
    UXLibTooltipManager(std::vector<Engine::Ref<UXLibTooltip>> templates, Engine::Ref<Engine::Transform> canvas)
        : _templates(std::move(templates)), _canvas(std::move(canvas)) {}

    // Null when no live template has that class.
    UXLibTooltip* ShowTooltip(const std::type_index& tooltipType, Engine::UIRect* target, TooltipTypeId typeId,
                              TooltipLocation location) {
        UXLibTooltip* templ = FindTemplate(tooltipType);
        if (templ == nullptr) return nullptr;
        Engine::Ref<UXLibTooltip>& pooled = _instances[templ->InstanceId()];
        if (!pooled) {
            pooled =
                Engine::Ref<UXLibTooltip>(_canvas ? Engine::Instantiate(templ, _canvas) : Engine::Instantiate(templ));
        }
        pooled->Show(target, typeId, location);
        return pooled.Get();
    }
    template <class T>
    T* ShowTooltip(Engine::UIRect* target, TooltipTypeId typeId, TooltipLocation location) {
        return dynamic_cast<T*>(ShowTooltip(typeid(T), target, typeId, location));
    }

private:
    UXLibTooltip* FindTemplate(const std::type_index& tooltipType) const {
        for (const Engine::Ref<UXLibTooltip>& templ : _templates) {
            if (templ && std::type_index(typeid(*templ.Get())) == tooltipType) return templ.Get();
        }
        return nullptr;
    }

    std::vector<Engine::Ref<UXLibTooltip>> _templates;
    Engine::Ref<Engine::Transform> _canvas;
    std::unordered_map<int, Engine::Ref<UXLibTooltip>> _instances;
};

} // namespace Quarrowe::Common::UxLibrary
