#pragma once
// The base of the interactive UI controls: the interactable switch, the colour block a control's
// look is tinted from, and the graphic it tints (recorded; nothing is drawn). A control is
// interactable when its own switch is on and no canvas group on or above it forbids it.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"

namespace Engine {

class Camera;
class Graphic;
class UIRect;

struct ColorBlock {
    Color normalColor{1.0F, 1.0F, 1.0F, 1.0F};
    Color highlightedColor{0.9607843F, 0.9607843F, 0.9607843F, 1.0F};
    Color pressedColor{0.7843137F, 0.7843137F, 0.7843137F, 1.0F};
    Color selectedColor{0.9607843F, 0.9607843F, 0.9607843F, 1.0F};
    Color disabledColor{0.7843137F, 0.7843137F, 0.7843137F, 0.5019608F};
    float colorMultiplier = 1.0F;
    float fadeDuration = 0.1F;

    static ColorBlock DefaultColorBlock() { return {}; }
};

class Selectable : public Cloneable<Selectable> {
public:
    enum class SelectionState : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    Selectable(const Selectable&) = default;

    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value) noexcept { _interactable = value; }
    // Whether the player can use the control now.
    bool IsInteractable() const;

    const ColorBlock& Colors() const noexcept { return _colors; }
    void SetColors(const ColorBlock& colors) noexcept { _colors = colors; }
    // Normal or Disabled: hover, press and selection are not tracked.
    SelectionState CurrentSelectionState() const {
        return IsInteractable() ? SelectionState::Normal : SelectionState::Disabled;
    }

    // May be missing.
    Graphic* TargetGraphic() const noexcept { return _targetGraphic.Get(); }
    void SetTargetGraphic(const Ref<Graphic>& graphic) { _targetGraphic = graphic; }

    // The control's own UI rect; nullptr when its object is not a UI object.
    UIRect* Rect() const;

    void RemapReferences(const ReferenceMap& map) override;
    std::string TypeName() const override { return "Selectable"; }

private:
    bool _interactable = true;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
};

// The camera screen points are converted with for a UI component: its canvas's event camera, or
// nullptr (an overlay canvas, or no canvas above it).
Camera* CanvasEventCamera(const Component& component);

} // namespace Engine
