#pragma once
// The base of the game's tooltips: a bubble (MainHolder) with up to four arrows that places itself
// next to a target UI rect, on a given side or automatically inside the screen's safe area, shows
// and hides itself through its graph ("OnShowTooltip", "OnHideTooltip", completed by
// "OnCompleteHideTooltip") and starts hiding as soon as the primary pointer is released or Escape
// is pressed. It is executing from its show until its hiding has finished; only then may it be
// shown again for another target. Arrows are used only when all four are set.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"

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
    // A copy keeps the configuration and starts idle and uninitialised.
    UXLibTooltip(const UXLibTooltip& other);

    Engine::Ref<Engine::UIRect> TooltipUIRect;
    Engine::Ref<Engine::UIRect> MainHolder;
    Engine::Ref<Engine::UIRect> ArrowTop;
    Engine::Ref<Engine::UIRect> ArrowBottom;
    Engine::Ref<Engine::UIRect> ArrowLeft;
    Engine::Ref<Engine::UIRect> ArrowRight;
    UXLibAnimations Animations;
    bool IsExecution = false;

    TooltipTypeId TypeId() const noexcept { return _typeId; }
    // Configuration, as the template's builder sets it.
    void SetTypeId(TooltipTypeId typeId) noexcept { _typeId = typeId; }
    TooltipLocation DefaultLocation() const noexcept { return _location; }
    void SetDefaultLocation(TooltipLocation location) noexcept { _location = location; }
    void SetHideImmediatelyOnHide(bool value) noexcept { _hideImmediately = value; }
    float Offset() const noexcept { return _offset; }
    void SetOffset(float offset) noexcept { _offset = offset; }
    // The safe area the last automatic placement read.
    const Engine::Rect& SafeArea() const noexcept { return _safeArea; }

    // Lays the tooltip over the target, moves it under the canvas keeping its place and puts the
    // bubble on the side: location, or the tooltip's own default for Auto (whose Auto places
    // automatically; AutoTRBL places nothing).
    void SetLocation(Engine::UIRect& target, Engine::Transform* canvas, TooltipLocation location);
    bool IsVisible() const;
    // Shows or hides on every assignment, whatever the current state.
    void SetIsVisible(bool visible);
    virtual void ActivateObject();
    virtual void DeactivateObject();
    void HideImmediately();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibTooltip"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    bool _hideImmediately = false;

private:
    void OnCompleteHideTooltip(const Engine::UIGraph::GraphDataPtr& data);
    void InternalInitialize();
    void Place(TooltipLocation side);
    void PlaceAutomatically();
    void ShowArrow(const Engine::Ref<Engine::UIRect>& arrow);

    TooltipTypeId _typeId = TooltipTypeId::TypeId01;
    TooltipLocation _location = TooltipLocation::Auto;
    float _offset = 0.0F;
    bool _isInternalInitialize = false;
    bool _areArrows = false;
    Engine::Rect _safeArea;
};

} // namespace Quarrowe::Common::UxLibrary
