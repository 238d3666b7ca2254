/*
 * Fills one progress row and keeps its look and its button in step. Init shows either the bar or
 * the level parts, writes the name, then picks one state together with its click action through
 * SetState and SetAction. CleanUp drops the level display and the button's listeners. A row
 * without a bar, level holder, text or button skips that step and still does the rest.
 */
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapProgressCardBehaviour.h"

namespace Game::Presentation::UI::Popups {

void MapProgressCardBehaviour::Init(const std::string& cardName, int current, int max, bool isCompleted,
                                    bool isLocked, std::function<void()> goToEraPass, bool useLevelProgress) {
    auto* bar = _progressBar.Get();
    auto* levels = _levelHolder.Get();
    if (useLevelProgress) {
        std::vector<Quarrowe::Common::UxLibrary::UXLibSwitchComponent*> parts;
        // Empty references are left out, so the manager may get fewer parts than the template
        // lists; max and current are passed on unchanged.
        for (const auto& part : _levelParts) {
            if (auto* found = part.Get()) parts.push_back(found);
        }
        _levelDisplay = std::make_unique<Quarrowe::Common::UxLibrary::UXLibSwitchComponentsManager>(
            parts, max, _levelLayout.Get(), current);
        if (levels != nullptr) levels->SetActive(true);
        if (bar != nullptr) bar->SceneObject()->SetActive(false);
    } else {
        if (bar != nullptr) {
            bar->SceneObject()->SetActive(true);
            bar->SetProgress(current, max);
        }
        if (levels != nullptr) levels->SetActive(false);
    }
    if (auto* type = _typeText.Get(); type != nullptr && type->Text) type->Text->SetText(cardName);
    // The order decides: locked wins over completed, and completed wins over having an action. A
    // row that is both locked and completed shows the locked state and keeps its action, while a
    // completed one has its action cleared even if goToEraPass was given.
    if (isLocked) {
        SetState(_lockedState);
        SetAction(std::move(goToEraPass));
    } else if (isCompleted) {
        SetState(_completeState);
        SetAction(nullptr);
    } else if (goToEraPass) {
        SetAction(std::move(goToEraPass));
        SetState(_incompleteWithButtonState);
    } else {
        SetAction(nullptr);
        SetState(_incompleteState);
    }
}

void MapProgressCardBehaviour::CleanUp() {
    if (_levelDisplay) _levelDisplay->CleanUp();
    _levelDisplay.reset();
    if (auto* button = _button.Get()) button->RemoveAllListeners();
}

// Changes the look only; the click action chosen by the last Init stays in place.
void MapProgressCardBehaviour::SetCompleteEraGoalsState() { SetState(_completeEraGoalsState); }

void MapProgressCardBehaviour::SetState(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

void MapProgressCardBehaviour::SetAction(std::function<void()> action) {
    auto* button = _button.Get();
    if (button == nullptr) return;
    // An empty std::function throws when called, so it is never wrapped; the button's action is
    // cleared instead.
    if (!action) {
        button->SetOnClickAction(nullptr);
        return;
    }
    button->SetOnClickAction([action = std::move(action)](bool isEnabled) {
        if (isEnabled) action();
    });
}

} // namespace Game::Presentation::UI::Popups
