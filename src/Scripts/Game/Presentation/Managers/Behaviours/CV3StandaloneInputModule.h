#pragma once
// The game's pointer module for the UI event system. On top of the engine's pointer order it adds:
// - an interaction filter: presses reach only one or two objects and their descendants, drags
//   start only when the filter allows them, and scrolling stops while a filter is set;
// - a press is cancelled once a second finger touches the screen: its release then sends no up,
//   click or drop;
// - drops may be delivered anywhere, also where presses are not allowed;
// - the UI hits of the latest pointer update stay readable (CurrentRaycasts) until the next one;
// - an optional cursor image over selectable controls and global highlight and selection colours
//   for controls that kept the default ones;
// - an importer hook that may edit the left button's data before it is used, and an exporter.
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/BaseInputModule.h"

namespace Engine {
class Texture2D;
}

namespace Game::Presentation::Managers {

struct CursorData {
    bool Active = false;
    std::shared_ptr<Engine::Texture2D> Texture;
    // The click point inside the texture.
    Engine::Vector2 Hotspot;
};

struct SelectableGlobalColors {
    bool Active = false;
    Engine::Color Highlighted;
    Engine::Color Selected;
};

enum class InputMode : int { Mouse = 0, Buttons = 1 };

class CV3StandaloneInputModule : public Engine::Cloneable<CV3StandaloneInputModule, Engine::PointerInputModule> {
public:
    using PointerImporter = std::function<void(Engine::PointerEventData&)>;
    using PointerExporter = std::function<Engine::PointerEventData*()>;

    CV3StandaloneInputModule() = default;
    CV3StandaloneInputModule(const CV3StandaloneInputModule& other);

    // Called once per frame with the left button's data before it is used; nothing in the game
    // sets it.
    PointerImporter UiPointerInputImporter;

    bool allowActivationOnMobileDevice() const noexcept { return m_AllowActivationOnMobileDevice; }
    void SetAllowActivationOnMobileDevice(bool value) noexcept { m_AllowActivationOnMobileDevice = value; }
    float inputActionsPerSecond() const noexcept { return m_InputActionsPerSecond; }
    void SetInputActionsPerSecond(float value) noexcept { m_InputActionsPerSecond = value; }
    const std::string& horizontalAxis() const noexcept { return m_HorizontalAxis; }
    void SetHorizontalAxis(std::string value) { m_HorizontalAxis = std::move(value); }
    const std::string& verticalAxis() const noexcept { return m_VerticalAxis; }
    void SetVerticalAxis(std::string value) { m_VerticalAxis = std::move(value); }
    const std::string& submitButton() const noexcept { return m_SubmitButton; }
    void SetSubmitButton(std::string value) { m_SubmitButton = std::move(value); }
    const std::string& cancelButton() const noexcept { return m_CancelButton; }
    void SetCancelButton(std::string value) { m_CancelButton = std::move(value); }
    float scrollSensitivity() const noexcept { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float value) noexcept { m_ScrollSensitivity = value; }
    const std::shared_ptr<CursorData>& selectableCursor() const noexcept { return m_SelectableCursor; }
    void SetSelectableCursor(std::shared_ptr<CursorData> value) { m_SelectableCursor = std::move(value); }
    const std::shared_ptr<SelectableGlobalColors>& selectableGlobalColors() const noexcept {
        return m_SelectableGlobalColors;
    }
    void SetSelectableGlobalColors(std::shared_ptr<SelectableGlobalColors> value) {
        m_SelectableGlobalColors = std::move(value);
    }
    InputMode inputMode() const noexcept { return InputMode::Mouse; }

    // The UI hits of the latest pointer update, front first.
    std::span<const Engine::RaycastResult> CurrentRaycasts() const noexcept { return m_RaycastResultCache; }
    PointerExporter UiPointerInputExporter();

    void FilterInteraction(const Engine::Ref<Engine::SceneObject>& go1, const Engine::Ref<Engine::SceneObject>& go2,
                           bool allowDrag);
    // A destroyed first object counts as none.
    bool IsInteractionFilterActive() const;
    bool IsObjectInteractable(const Engine::SceneObject* target) const;
    bool IsDragging();
    void CancelDragging();
    Engine::PointerEventData* PointerInputExporter();

    void UpdateModule() override;
    bool IsModuleSupported() override;
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void Process() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_interactableObject1);
        map(_interactableObject2);
    }
    std::string TypeName() const override { return "CV3StandaloneInputModule"; }

private:
    const MouseState& GetMousePointerEventData();
    void ProcessMouseEvent();
    void ProcessMousePress(const MouseButtonEventData& data);
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    void UpdateCursor(const Engine::PointerEventData& data);
    void ApplyGlobalColors(const Engine::PointerEventData& data);

    Engine::Ref<Engine::SceneObject> _interactableObject1;
    Engine::Ref<Engine::SceneObject> _interactableObject2;
    bool _isDragAllowed = true;
    bool _isDropAnywhereAllowed = true;
    float m_NextAction = 0.0F;
    Engine::Vector2 m_LastMousePosition;
    Engine::Vector2 m_MousePosition;
    bool m_selectableCursorActive = false;
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10.0F;
    bool m_AllowActivationOnMobileDevice = false;
    float m_ScrollSensitivity = 1.0F;
    std::shared_ptr<CursorData> m_SelectableCursor;
    std::shared_ptr<SelectableGlobalColors> m_SelectableGlobalColors;
    bool _isPressDisabledAfterMiltiTouch = false;
    MouseState _mouseStateCached;
};

} // namespace Game::Presentation::Managers
