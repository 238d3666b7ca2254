/*
 * Tracks the current toggle of a group and reports changes by index. The manager's Initialize
 * numbers the toggles by their place in the list and hands itself to each. A click then goes from
 * the button through the toggle's OnClick to ChangeState, which updates the former and the new
 * toggle and calls the callback.
 */
#include "Quarrowe.Common.UxLibrary/Controllers/ToggleGroupUIManager.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIComponentExtensions.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

void BaseToggleUIController::Initialize(int index, ToggleGroupUIManager* toggleGroupUIManager) {
    // Runs while _index and _manager still have their former values, so an override must not
    // depend on them.
    SetUnselectedState();
    _index = index;
    _manager = toggleGroupUIManager;
    Engine::Button* button = SceneObject()->GetComponent<Engine::Button>();
    if (button == nullptr) throw System::NullReferenceException("The toggle's object has no button.");
    _button = Engine::Ref<Engine::Button>(button);
    button->OnClick().AddListener(UIComponentExtensions::ClickListener::Bind<&BaseToggleUIController::OnClick>(this));
}

void BaseToggleUIController::OnClick() {
    if (_manager != nullptr) _manager->ChangeState(*this);
}

void BaseToggleUIController::RemoveListener() {
    // The button is known only after Initialize; before that this does nothing.
    if (Engine::Button* button = _button.Get()) UIComponentExtensions::RemoveAllOnClickListeners(*button);
}

namespace {

void SetActive(const std::vector<Engine::Ref<Engine::UIRect>>& rects, bool active) {
    for (const auto& ref : rects) {
        Engine::UIRect* rect = ref.Get();
        // An empty entry throws in the middle of the loop, when the entries before it have already
        // been switched.
        if (rect == nullptr) throw System::NullReferenceException("The toggle misses a component to show or hide.");
        rect->SceneObject()->SetActive(active);
    }
}

} // namespace

void ToggleUIController::SetSelectedState() { SetActive(_selectedComponents, true); }

void ToggleUIController::SetUnselectedState() { SetActive(_unselectedComponents, false); }

void ToggleGroupUIManager::Initialize(std::function<void(int)> changeToggleAction) {
    _changeToggleAction = std::move(changeToggleAction);
    // -1 stands for no current toggle, so the first click on any toggle passes the check in
    // ChangeState, index 0 included. The callback is not called during setup.
    _currentIndex = -1;
    for (std::size_t i = 0; i < _toggleButtons.size(); ++i) {
        BaseToggleUIController* toggle = _toggleButtons[i].Get();
        if (toggle == nullptr) throw System::NullReferenceException("The toggle group misses a toggle.");
        toggle->Initialize(static_cast<int>(i), this);
    }
}

void ToggleGroupUIManager::ChangeState(BaseToggleUIController& controller) {
    // A click on the current toggle changes nothing: it stays selected and the callback is not
    // called.
    if (controller.Index() == _currentIndex) return;
    if (_currentIndex != -1) {
        if (BaseToggleUIController* current = _currentToggleUIController.Get()) current->SetUnselectedState();
    }
    // The new toggle and index are stored before the callback runs, so a nested ChangeState
    // compares against the new state. With 0 current, a click on 2 unselects 0, selects 2 and
    // reports 2.
    _currentToggleUIController = Engine::Ref<BaseToggleUIController>(&controller);
    _currentIndex = controller.Index();
    controller.SetSelectedState();
    if (_changeToggleAction) _changeToggleAction(_currentIndex);
}

void ToggleGroupUIManager::RemoveListeners() {
    for (const auto& ref : _toggleButtons) {
        // Empty entries are skipped here, whereas Initialize throws on them.
        if (BaseToggleUIController* toggle = ref.Get()) toggle->RemoveListener();
    }
}

} // namespace Quarrowe::Common::UxLibrary
