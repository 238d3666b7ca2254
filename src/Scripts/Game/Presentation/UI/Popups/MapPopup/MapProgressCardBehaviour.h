/*
 * Declares the row component: references and state names that are copied from a template, plus a
 * level display that belongs to each instance alone. Init fills the row and may be called again to
 * refill it, and CleanUp releases what Init built. CurrentState and LevelDisplay let callers read
 * the result without changing it.
 */
#pragma once
// One goal row of the map's era card: its name, a bar or a three-part level display of its
// progress, and a button that leads to where the goal is worked on. States: "Complete",
// "Incomplete", "IncompleteWithButton", "Locked" and "CompleteEraGoals".
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibSwitchComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibSwitchComponentsManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

// Cloneable copies through the copy constructor, so a new template field has to be added there,
// and to RemapReferences as well if it is an Engine::Ref.
class MapProgressCardBehaviour final
    : public Engine::Cloneable<MapProgressCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MapProgressCardBehaviour() = default;
    // Leaves _levelDisplay out: a unique_ptr cannot be copied, and a copy has no level display
    // until its own Init builds one.
    MapProgressCardBehaviour(const MapProgressCardBehaviour& other)
        : Cloneable(other), _typeText(other._typeText), _progressBar(other._progressBar), _button(other._button),
          _levelHolder(other._levelHolder), _levelLayout(other._levelLayout), _levelParts(other._levelParts),
          _stateManager(other._stateManager), _completeState(other._completeState),
          _incompleteState(other._incompleteState), _incompleteWithButtonState(other._incompleteWithButtonState),
          _lockedState(other._lockedState), _completeEraGoalsState(other._completeEraGoalsState) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _typeText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    Engine::Ref<Engine::SceneObject> _levelHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _levelLayout;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibSwitchComponent>> _levelParts;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // The state names are plain strings handed to the state manager by SetState, so each must
    // match a state known there. They are copied with the template but are not references, hence
    // their absence from RemapReferences.
    std::string _completeState = "Complete";
    std::string _incompleteState = "Incomplete";
    std::string _incompleteWithButtonState = "IncompleteWithButton";
    std::string _lockedState = "Locked";
    std::string _completeEraGoalsState = "CompleteEraGoals";

    // goToEraPass is the row's action (empty: none); it runs only when the tap arrives enabled.
    void Init(const std::string& cardName, int current, int max, bool isCompleted, bool isLocked,
              std::function<void()> goToEraPass, bool useLevelProgress);
    // Can be called repeatedly, or before Init: the level display is checked for null and is null
    // again afterwards.
    void CleanUp();
    void SetCompleteEraGoalsState();

    // Gives an empty string when the row has no state manager.
    std::string CurrentState() const { return _stateManager ? _stateManager->CurrentStateName() : std::string(); }
    // Null until an Init with useLevelProgress, and null again after CleanUp. The row keeps
    // ownership and a later level Init replaces the object, so callers should not store the
    // pointer.
    const Quarrowe::Common::UxLibrary::UXLibSwitchComponentsManager* LevelDisplay() const noexcept {
        return _levelDisplay.get();
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_typeText);
        map(_progressBar);
        map(_button);
        map(_levelHolder);
        map(_levelLayout);
        map(_levelParts);
        map(_stateManager);
    }
    std::string TypeName() const override { return "MapProgressCardBehaviour"; }

private:
    void SetState(const std::string& state);
    void SetAction(std::function<void()> action);

    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibSwitchComponentsManager> _levelDisplay;
};

} // namespace Game::Presentation::UI::Popups
