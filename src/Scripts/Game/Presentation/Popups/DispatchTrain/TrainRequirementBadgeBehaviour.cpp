/*
 * Shows an event's picture on a button and opens a short-lived hint when it is clicked. Init looks
 * up the event behind the given run and wires the button; the click handler shows the tooltip,
 * remembers it and schedules HideTooltip, which works on whatever tooltip is remembered at that
 * moment.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainRequirementBadgeBehaviour.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"

namespace Game::Presentation::Popups {

void TrainRequirementBadgeBehaviour::Init(const Game::Model::Identifiers::EventRunId& eventRunId) {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    _eventRunDefinition = definitions.Get<::Definitions::EventRunDefinition>(eventRunId.Id());
    // The run is read first because it names the event, and the event row holds the picture used
    // by both the button and the hint.
    _eventDefinition = definitions.Get<::Definitions::EventDefinition>(_eventRunDefinition->EventId().Id());
    if (auto* button = _mainButton.Get()) {
        PresentationContext* context = Context();
        if (auto* image = button->Image.Get(); image != nullptr && context != nullptr && context->HasAssets())
            context->Assets().LoadSprite(image, _eventDefinition->PreviewSpriteId(), false);
        // The action holds a Ref instead of a plain this, so a click that arrives after the badge
        // is gone does nothing.
        button->SetOnClickAction([self = Engine::Ref<TrainRequirementBadgeBehaviour>(this)](bool isEnabled) {
            if (TrainRequirementBadgeBehaviour* badge = self.Get()) badge->OnSnowTooltip(isEnabled);
        });
    }
}

void TrainRequirementBadgeBehaviour::OnSnowTooltip(bool) {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto* tooltip = PresentationExtensions::ShowTooltip<SharedWidgets::InfoTooltipType01Behaviour>(
        services, _uiRect.Get(), Managers::TooltipTypeId::TypeId01, Managers::TooltipLocation::Auto);
    // Stored before the null check, so a failed attempt also clears the reference to the previous
    // hint.
    _tooltip = tooltip;
    if (tooltip == nullptr) return;
    tooltip->Init(Context(), DispatchRules::Translate(&services, "GUI254"), DispatchRules::Translate(&services, "GUI255"),
                  _eventDefinition != nullptr ? _eventDefinition->PreviewSpriteId() : std::string());
    ScheduleOnce(Callback<&TrainRequirementBadgeBehaviour::HideTooltip>(), TooltipSeconds);
}

// The tooltip may be gone by the time the timer fires; the Ref then yields null and nothing
// happens.
void TrainRequirementBadgeBehaviour::HideTooltip() {
    if (auto* tooltip = _tooltip.Get()) tooltip->SetIsVisible(false);
}

void TrainRequirementBadgeBehaviour::OnDestroy() {
    if (auto* button = _mainButton.Get()) button->RemoveAllListeners();
}

} // namespace Game::Presentation::Popups
