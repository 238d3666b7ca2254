/*
 * Fills one task card from the task's saved progress and its definition row, then reports to the
 * caller whether the task counts as complete.
 */
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/DailyTaskCardBehaviour.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/DailyTask/Definitions/DailyTaskDefinitions.h"

namespace Game::Presentation::UI::Popups {

bool DailyTaskCardBehaviour::Init(const Game::Model::DailyTask::DailyTaskData& dailyTaskData,
                                  Engine::Transform*& checkMark) {
    checkMark = _checkMarkImageTransform.Get();
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto definition = definitions != nullptr ? definitions->Find<::Definitions::DailyTaskDefinition>(
                                                         dailyTaskData.DailyTaskDefinitionId.Id())
                                                   : nullptr;
    // A total of 3 with progress 2 is in progress, while 3 or more is complete. A missing row also
    // gives false here, which selects the completed state.
    const bool inProgress = definition != nullptr && dailyTaskData.Progress < definition->TotalProgress;
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(inProgress ? _inProgressState : _completedState);
    if (definition == nullptr) return true;
    if (auto* text = _taskDescriptionText.Get()) {
        // The context needs no null check from here on, because a definition can only have been
        // found through it. Without localization the raw key is shown.
        text->SetText(context->HasLocalization() ? context->Localization().Translate(definition->TaskNameLocaKey)
                                                 : definition->TaskNameLocaKey);
    }
    if (_taskImage && context->HasAssets()) context->Assets().LoadSprite(_taskImage.Get(), definition->TaskSpriteId, false);
    // The bar is written only while in progress; a completed card leaves its old values untouched.
    if (inProgress) {
        if (auto* bar = _taskProgressBar.Get()) bar->SetProgress(dailyTaskData.Progress, definition->TotalProgress);
    }
    return !inProgress;
}

} // namespace Game::Presentation::UI::Popups
