#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainRequirementBadgeBehaviour.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"

namespace Game::Presentation::Popups {

void TrainRequirementBadgeBehaviour::Init(const Game::Model::Identifiers::EventRunId& eventRunId) {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    _eventRunDefinition = definitions.Get<::Definitions::EventRunDefinition>(eventRunId.Id());
    _eventDefinition = definitions.Get<::Definitions::EventDefinition>(_eventRunDefinition->EventId().Id());
    if (auto* button = _mainButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<TrainRequirementBadgeBehaviour>(this)](bool isEnabled) {
            if (TrainRequirementBadgeBehaviour* badge = self.Get()) badge->OnSnowTooltip(isEnabled);
        });
    }
}

void TrainRequirementBadgeBehaviour::OnSnowTooltip(bool) {
    const PresentationServices* services = DispatchRules::Services();
    _mainText = DispatchRules::Translate(services, "GUI254");
    _subText = DispatchRules::Translate(services, "GUI255");
    _spriteId = _eventDefinition != nullptr ? _eventDefinition->PreviewSpriteId() : std::string();
    _tooltipVisible = true;
    ScheduleOnce(Callback<&TrainRequirementBadgeBehaviour::HideTooltip>(), TooltipSeconds);
}

void TrainRequirementBadgeBehaviour::HideTooltip() { _tooltipVisible = false; }

void TrainRequirementBadgeBehaviour::OnDestroy() {
    if (auto* button = _mainButton.Get()) button->RemoveAllListeners();
}

} // namespace Game::Presentation::Popups
