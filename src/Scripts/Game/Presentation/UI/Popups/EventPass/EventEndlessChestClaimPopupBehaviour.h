/*
 * Pairs the references and colour state names set on the template with the purchase type read when
 * the popup opens. Init fills the tile through SetupRewardElement, picks the colours through
 * SetState and connects the button to ClaimReward. IsDoubled is the shared rule behind the tile
 * and the claim.
 */
#pragma once
// "event_endless_chest_claim": one endless chest's reward, doubled when the premium pass is active,
// and its claim.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/EventPass/IEventPassModel.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventEndlessChestClaimPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class EventEndlessChestClaimPopupBehaviour final
    : public Engine::Cloneable<EventEndlessChestClaimPopupBehaviour,
                               UI::Popup::CVPopup<EventEndlessChestClaimPopupParameters>> {
    using Base = UI::Popup::CVPopup<EventEndlessChestClaimPopupParameters>;

public:
    EventEndlessChestClaimPopupBehaviour() = default;
    // Copies the references and the three state names by hand; a new template field has to be
    // added here or a clone loses it. The purchase type is not copied, so a clone begins at
    // NotPurchased until its own Init asks the model.
    EventEndlessChestClaimPopupBehaviour(const EventEndlessChestClaimPopupBehaviour& other)
        : Cloneable(other), _materialItemComponent(other._materialItemComponent), _claimButton(other._claimButton),
          _doubleInfoHolder(other._doubleInfoHolder), _colorStateManager(other._colorStateManager),
          _defaultState(other._defaultState), _premiumState(other._premiumState),
          _superPremiumState(other._superPremiumState) {}

    Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour> _materialItemComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _claimButton;
    // Switched by SetState only when no pass is bought; with either premium type it stays as the
    // template has it.
    Engine::Ref<Engine::SceneObject> _doubleInfoHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _colorStateManager;
    // These three names are handed to the colour state manager, one for each outcome of the switch
    // in SetState.
    std::string _defaultState;
    std::string _premiumState;
    std::string _superPremiumState;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(EventEndlessChestClaimPopupParameters::PopupId); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EventEndlessChestClaimPopupBehaviour"; }

protected:
    void Init() override;

private:
    void SetupRewardElement(const Game::Model::ValueObjects::ItemCollectionVO& rewards);
    void SetState();
    // Ignores taps while the button is disabled or the popup is not in its open state.
    void ClaimReward(bool isEnabled);
    bool IsDoubled() const;

    // Stored once by Init and not read again while the popup is open, so a purchase made in the
    // meantime does not change the tile or the claim.
    Game::Model::EventPass::EventPassRowPurchaseType _passPurchaseType =
        Game::Model::EventPass::EventPassRowPurchaseType::NotPurchased;
};

} // namespace Game::Presentation::UI::Popups
