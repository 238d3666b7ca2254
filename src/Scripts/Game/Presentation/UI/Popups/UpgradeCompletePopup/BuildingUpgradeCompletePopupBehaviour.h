#pragma once
// The part the trainyard buildings' upgrade-complete popups share: the claim button bound at each
// opening, and the claim itself, which finishes the upgrade on the model, raises the building's
// claimed event, plays the claim sound and closes. A claim runs once per opening, so a second tap
// (during the closing animation) sends no second finish command.
#include <string>

#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popup/UpgradeCompletePopupBaseBehaviour.h"

namespace Game::Presentation::UI::Popups {

template <class TData>
class BuildingUpgradeCompletePopupBehaviour : public UI::Popup::UpgradeCompletePopupBaseBehaviour<TData> {
    using Base = UI::Popup::UpgradeCompletePopupBaseBehaviour<TData>;

protected:
    BuildingUpgradeCompletePopupBehaviour() = default;
    BuildingUpgradeCompletePopupBehaviour(const BuildingUpgradeCompletePopupBehaviour& other) : Base(other) {}

    // Finishes the upgrade on the building's model; false when there is no model.
    virtual bool FinishUpgrade() = 0;

    void BindClaimButton() {
        _isClaimed = false;
        if (auto* button = this->_actionButton.Get()) {
            button->SetOnClickAction([self = Engine::Ref<BuildingUpgradeCompletePopupBehaviour>(this)](bool isEnabled) {
                if (auto* popup = self.Get()) popup->OnClaimClicked(isEnabled);
            });
        }
    }
    void RemoveClaimListeners() {
        if (auto* button = this->_actionButton.Get()) button->RemoveAllListeners();
    }

    void OnClaimClicked(bool isEnabled) override {
        if (!isEnabled || _isClaimed) return;
        _isClaimed = true;
        if (!FinishUpgrade()) return;
        this->TriggerEvent(Trainyard::Buildings::BuildingEvents::BuildingUpgradeClaimedEvent{this->Parameters().BuildingId});
        UI::Popup::PopupActions::PlaySound(Base::Context(), Game::Model::ValueObjects::UISoundEffects::ui_build_claim);
        this->CloseSelf();
    }

private:
    bool _isClaimed = false;
};

} // namespace Game::Presentation::UI::Popups
