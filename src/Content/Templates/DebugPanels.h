#pragma once
// The builders of the developer panels: each control stands at a point measured in screen units
// from its panel's lower left corner, as the developer scenes and menus lay theirs out.
#include <string>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"

namespace Content::Templates {

// The rect with its lower left corner at (x, y) from its parent's lower left corner, covering
// [x, x + w) x [y, y + h).
Engine::UIRect& AtCorner(Engine::UIRect& rect, float x, float y, float w, float h);
// A UI child placed so (AtCorner).
Engine::UIRect* CornerRect(Engine::SceneObject& parent, const std::string& name, float x, float y, float w, float h);
inline Engine::UIRect* CornerRect(Engine::UIRect* parent, const std::string& name, float x, float y, float w, float h) {
    return CornerRect(*parent->SceneObject(), name, x, y, w, h);
}

// A UI child over the whole of its parent (a screen, a screen's panel).
Engine::UIRect* FullRect(Engine::UIRect* parent, const std::string& name);

// The height of a control or a text on a developer panel.
inline constexpr float PanelLineHeight = 60.0F;

// A control T at (x, y) of the panel, w wide, on an image, which takes the pointer.
template <class T>
Engine::Ref<T> PanelControl(Engine::UIRect* panel, const std::string& name, float x, float y, float w) {
    Engine::UIRect* rect = CornerRect(panel, name, x, y, w, PanelLineHeight);
    rect->SceneObject()->AddComponent<Engine::Image>();
    return Engine::Ref<T>(rect->SceneObject()->AddComponent<T>());
}

// A text at (x, y) of the panel, w wide.
Engine::Ref<Engine::TextComponent> PanelText(Engine::UIRect* panel, const std::string& name, float x, float y,
                                             float w = 300.0F);

// The test track's controls of a track controller (the trainyard's or the region's, T) on the
// panel, bound to its fields, in columns `column` wide: the load-from-definitions and loop
// switches, both on, over the locomotive and wagon lists, the wagon count slider (0 to 10 whole
// wagons) and the speed slider with their figures above them, and the spawn button.
template <class T>
void TrainTrackControls(Engine::UIRect* panel, T& track, float column) {
    constexpr float Gap = 20.0F;
    constexpr float Top = 90.0F;
    constexpr float Bottom = 10.0F;
    const float step = column + Gap;
    // The switches and the button are narrower than the lists and sliders.
    const float narrow = column - 60.0F;
    track._isLoadFromDefinitionsToggle =
        PanelControl<Engine::Toggle>(panel, "LoadFromDefinitionsToggle", 0.0F, Top, narrow);
    track._isLoadFromDefinitionsToggle->SetIsOnWithoutNotify(true);
    track._loopTrainsToggle = PanelControl<Engine::Toggle>(panel, "LoopTrainsToggle", narrow + Gap, Top, narrow);
    track._loopTrainsToggle->SetIsOnWithoutNotify(true);
    track._locoDropdown = PanelControl<Engine::Dropdown>(panel, "LocoDropdown", 0.0F, Bottom, column);
    track._wagonDropdown = PanelControl<Engine::Dropdown>(panel, "WagonDropdown", step, Bottom, column);
    track._wagonCountSlider = PanelControl<Engine::Slider>(panel, "WagonCountSlider", 2.0F * step, Bottom, column);
    track._wagonCountSlider->SetMaxValue(10.0F);
    track._wagonCountSlider->SetWholeNumbers(true);
    track._wagonCountText = PanelText(panel, "WagonCountText", 2.0F * step, Top);
    track._trainSpeedSlider = PanelControl<Engine::Slider>(panel, "TrainSpeedSlider", 3.0F * step, Bottom, column);
    track._trainSpeedSliderText = PanelText(panel, "TrainSpeedSliderText", 3.0F * step, Top);
    track._spawnButton = PanelControl<Engine::Button>(panel, "SpawnButton", 4.0F * step, Bottom, narrow);
}

} // namespace Content::Templates
