#pragma once
// A group of toggle buttons of which at most one is selected: a click selects its toggle,
// deselects the one selected before and reports the new index to the owner. A toggle's index is
// its position in the group. The screen that holds the group removes its listeners when it closes.
#include <functional>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

class ToggleGroupUIManager;

class BaseToggleUIController : public Engine::Behaviour {
public:
    BaseToggleUIController() = default;
    // A copy belongs to no group until initialised.
    BaseToggleUIController(const BaseToggleUIController& other) : Engine::Behaviour(other) {}

    // Unselected first; then joins the group and listens to the button of its own object.
    void Initialize(int index, ToggleGroupUIManager* toggleGroupUIManager);
    void RemoveListener();
    int Index() const noexcept { return _index; }

    virtual void SetSelectedState() = 0;
    virtual void SetUnselectedState() = 0;

private:
    void OnClick();

    ToggleGroupUIManager* _manager = nullptr;
    Engine::Ref<Engine::Button> _button;
    int _index = 0;
};

class ToggleUIController : public Engine::Cloneable<ToggleUIController, BaseToggleUIController> {
public:
    // Shown on selection.
    std::vector<Engine::Ref<Engine::UIRect>> _selectedComponents;
    // Hidden on deselection.
    std::vector<Engine::Ref<Engine::UIRect>> _unselectedComponents;

    void SetSelectedState() override;
    void SetUnselectedState() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_selectedComponents);
        map(_unselectedComponents);
    }
    std::string TypeName() const override { return "ToggleUIController"; }
};

class ToggleGroupUIManager {
public:
    std::vector<Engine::Ref<BaseToggleUIController>> _toggleButtons;

    void Initialize(std::function<void(int)> changeToggleAction);
    // Selecting the selected toggle changes nothing.
    void ChangeState(BaseToggleUIController& controller);
    void RemoveListeners();

    int CurrentIndex() const noexcept { return _currentIndex; }
    BaseToggleUIController* CurrentToggleUIController() const { return _currentToggleUIController.Get(); }

private:
    int _currentIndex = -1;
    Engine::Ref<BaseToggleUIController> _currentToggleUIController;
    std::function<void(int)> _changeToggleAction;
};

} // namespace Quarrowe::Common::UxLibrary
