#pragma once
// The UI kit's tooltip kinds and placements, and the base of its tooltip components: a tooltip
// shown next to a target UI rectangle, of one kind, at one placement. Laying it out beside the
// target is the UI kit's own part; here the tooltip keeps what it was shown for.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

enum class TooltipTypeId : int {
    TypeId01 = 0,
    TypeId02,
    TypeId03,
    TypeId04,
    TypeId05,
    TypeId06,
    TypeId07,
    TypeId08,
    TypeId09,
    TypeId10,
    TypeId11,
    TypeId12,
    TypeId13,
    TypeId14,
    TypeId15,
    TypeId16
};
enum class TooltipLocation : int { Auto = 0, AutoTRBL = 1, Top = 2, Bottom = 3, Left = 4, Right = 5 };

class UXLibTooltip : public Engine::Cloneable<UXLibTooltip, Engine::Behaviour> {
public:
    UXLibTooltip() = default;
    UXLibTooltip(const UXLibTooltip&) = default;

    TooltipTypeId TypeId() const noexcept { return _typeId; }
    Engine::UIRect* Target() const noexcept { return _target.Get(); }
    TooltipLocation Location() const noexcept { return _location; }

    // Shows the tooltip for the target (activating its object).
    void Show(Engine::UIRect* target, TooltipTypeId typeId, TooltipLocation location) {
        _target = Engine::Ref<Engine::UIRect>(target);
        _typeId = typeId;
        _location = location;
        SceneObject()->SetActive(true);
    }
    void Hide() { SceneObject()->SetActive(false); }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_target); }
    std::string TypeName() const override { return "UXLibTooltip"; }

private:
    TooltipTypeId _typeId = TooltipTypeId::TypeId01;
    Engine::Ref<Engine::UIRect> _target;
    TooltipLocation _location = TooltipLocation::Auto;
};

} // namespace Quarrowe::Common::UxLibrary
