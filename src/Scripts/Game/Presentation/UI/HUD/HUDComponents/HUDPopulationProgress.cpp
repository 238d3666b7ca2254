/*
 * Shows how far the city's population has come within its current milestone, as a bar and a label.
 * Start chains the tap onto the bar's existing click action, subscribes to population changes and
 * draws the first value; each later change runs the same Refresh, which takes its figures from the
 * city model and not from the event. A tap pulses one part of the bar and opens the population
 * tooltip.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDPopulationProgress.h"

#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/CityPopulation/Definitions/CityPopulationMilestoneDefinition.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "System/String.h"

namespace Game::Presentation::UI::HUD {

void HUDPopulationProgress::Start() {
    if (auto* bar = _progressBar.Get()) {
        const Engine::Ref<HUDPopulationProgress> self(this);
        const auto previous = bar->OnClickAction();
        // Taps count whether the bar is interactable or not.
        bar->SetOnClickAction([previous, self](bool interactable) {
            if (previous) previous(interactable);
            if (HUDPopulationProgress* population = self.Get()) population->OnClicked();
        });
    }
    RegisterEvent<&HUDPopulationProgress::OnPopulationChanged>();
    Refresh();
}

void HUDPopulationProgress::OnDestroy() {
    UnregisterEvent<&HUDPopulationProgress::OnPopulationChanged>();
    if (auto* bar = _progressBar.Get()) bar->RemoveAllListeners();
}

void HUDPopulationProgress::Refresh() {
    PresentationContext* context = Context();
    const auto* city = context != nullptr ? context->GetModel<Game::Model::City::ICityModel>() : nullptr;
    auto* bar = _progressBar.Get();
    if (city == nullptr || bar == nullptr) return;
    const auto milestone = city->GetCurrentPopulationMilestoneDefinition();
    // Without a current milestone there is no range to draw, so the bar and label keep what they
    // last showed.
    if (milestone == nullptr) return;
    const int population = city->CityMapSessionData().Population;
    // The bar counts from the milestone's start, while the label gives whole figures. With a
    // milestone from 100 to 250 and a population of 160, the bar stands at 60 of 150 and the label
    // reads "160 / 250".
    bar->SetProgress(population - milestone->FromPopulation, milestone->ToPopulation - milestone->FromPopulation, true);
    if (static_cast<int>(bar->SubComponents.size()) > LabelSubComponent) {
        if (Engine::TextComponent* label = bar->SubComponents[LabelSubComponent].Text.Get())
            label->SetText(System::String::Format("{0} / {1}", population, milestone->ToPopulation));
    }
}

void HUDPopulationProgress::OnPopulationChanged(const Model::City::CityEvents::CityPopulationChangedEvent&) { Refresh(); }

void HUDPopulationProgress::OnClicked() {
    PresentationContext* context = Context();
    auto* bar = _progressBar.Get();
    Managers::VisualFeedbackManager* feedback = context != nullptr ? context->VisualFeedbackManager() : nullptr;
    // The size test covers a bar with too few sub-components; it then goes without the pulse.
    if (feedback != nullptr && bar != nullptr && static_cast<int>(bar->SubComponents.size()) > PulseSubComponent) {
        if (Engine::UIRect* pulse = bar->SubComponents[PulseSubComponent].MainHolder.Get()) feedback->PlayPulse(pulse);
    }
    // The tooltip does not depend on the pulse: it opens even when the feedback manager or the bar
    // is missing.
    if (auto* tooltip = _populationInfoTooltipManager.Get()) tooltip->Init();
}

} // namespace Game::Presentation::UI::HUD
