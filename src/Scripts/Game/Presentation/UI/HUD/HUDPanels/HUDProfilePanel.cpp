/*
 * Keeps the era badge in step with the era model and turns clicks on two buttons into navigation.
 * Start registers for two model events, wires the buttons and refreshes once, and OnDestroy undoes
 * the registrations and the wiring. Both event handlers ignore their payload and go through
 * Refresh, which reads the year from the model again.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDPanels/HUDProfilePanel.h"

#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"

namespace Game::Presentation::UI::HUD {

void HUDProfilePanel::Start() {
    RegisterEvent<&HUDProfilePanel::OnEraPassChanged>();
    RegisterEvent<&HUDProfilePanel::OnEraChanged>();
    const Engine::Ref<HUDProfilePanel> self(this);
    // Clearing comes before setting, so it cannot take away the new action. The action holds a Ref
    // and not a bare this, and a click does nothing when the Ref no longer yields a panel.
    if (UXLibButton* company = _companyButton.Get()) {
        company->RemoveAllListeners();
        company->SetOnClickAction([self](bool) {
            if (HUDProfilePanel* panel = self.Get()) panel->NavigateToHQ(true);
        });
    }
    if (UXLibButton* badge = _eraBadgenButton.Get()) {
        badge->RemoveAllListeners();
        badge->SetOnClickAction([self](bool) {
            if (HUDProfilePanel* panel = self.Get()) panel->NavigateToHQ(false);
        });
    }
    Refresh();
}

void HUDProfilePanel::OnDestroy() {
    if (UXLibButton* company = _companyButton.Get()) company->RemoveAllListeners();
    if (UXLibButton* badge = _eraBadgenButton.Get()) badge->RemoveAllListeners();
    UnregisterEvent<&HUDProfilePanel::OnEraPassChanged>();
    UnregisterEvent<&HUDProfilePanel::OnEraChanged>();
}

void HUDProfilePanel::Refresh() {
    PresentationContext* context = Context();
    const auto* eras = context != nullptr ? context->Services().EraModel : nullptr;
    // Without a context or era model the badge keeps what it last showed.
    if (eras == nullptr) return;
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(eras->GetCurrentEraYear());
}

void HUDProfilePanel::OnEraPassChanged(const Model::EraPass::EraPassEvents::EraPassChangedEvent&) { Refresh(); }

void HUDProfilePanel::OnEraChanged(const Model::Era::EraModelEvents::EraChangedEvent&) { Refresh(); }

void HUDProfilePanel::NavigateToHQ(bool companyProfile) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // The click sound is optional: with no sound manager the navigation below still takes place.
    if (SoundManager* sounds = context->Sounds())
        sounds->PlayAudioClip(Game::Model::ValueObjects::UISoundEffects::ui_click);
    if (auto* navigator = context->ScreenNavigator())
        navigator->NavigateToHQ(companyProfile ? ::Game::Presentation::Popups::HeadquartersState::COMPANY_PROFILE
                                               : ::Game::Presentation::Popups::HeadquartersState::DEFAULT);
}

} // namespace Game::Presentation::UI::HUD
