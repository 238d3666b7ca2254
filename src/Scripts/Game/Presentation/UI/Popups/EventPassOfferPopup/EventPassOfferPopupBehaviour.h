/*
 * Declares two popups with the same life cycle: Init fills the PassPackButton members and
 * subscribes, a purchase event runs the callback and closes, and OnClosed releases what Init
 * acquired. The second popup sells the booster alone and waits for the upgrade event instead of
 * the pass event. The public Ref fields belong to the template and are carried over by copying,
 * while the PassPackButton members belong to one opening and start empty in each copy.
 */
#pragma once
// "event_pass_offer": the premium row of an event pass and the premium row with its booster, side
// by side, each bought for real money; closes once a premium row is bought.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/EventPass/EventPassEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/EventPassOfferPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/PassPackButton.h"

namespace Game::Presentation::UI::Popups {

// Two pack buttons share one purchase event here, so whichever row is bought, the same handler
// closes the popup.
class EventPassOfferPopupBehaviour final
    : public Engine::Cloneable<EventPassOfferPopupBehaviour, UI::Popup::CVPopup<EventPassOfferPopupParameters>> {
    using Base = UI::Popup::CVPopup<EventPassOfferPopupParameters>;

public:
    // The copy constructor below has to be written out: PassPackButton holds a unique_ptr and
    // cannot be copied, so a defaulted one would be deleted. Declaring it also removes the
    // implicit default constructor, which is why this line is needed.
    EventPassOfferPopupBehaviour() = default;
    // The template's references; products and strategies of an opening are not copied.
    EventPassOfferPopupBehaviour(const EventPassOfferPopupBehaviour& other)
        : Cloneable(other), _premiumRewards(other._premiumRewards), _superPremiumRewards(other._superPremiumRewards),
          _premiumBuyButton(other._premiumBuyButton), _superPremiumBonus(other._superPremiumBonus),
          _superPremiumBuyButton(other._superPremiumBuyButton), _salePriceText(other._salePriceText) {}

    Engine::Ref<Engine::UIRect> _premiumRewards;
    Engine::Ref<Engine::UIRect> _superPremiumRewards;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _premiumBuyButton;
    // Shows the booster pack's progress material; Init tolerates a null reference and then shows
    // no bonus.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _superPremiumBonus;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _superPremiumBuyButton;
    Engine::Ref<Engine::TextComponent> _salePriceText;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(EventPassOfferPopupParameters::PopupId); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EventPassOfferPopupBehaviour"; }

protected:
    // Reads the parameters, so they have to be set before it runs.
    void Init() override;
    void OnClosed() override;

private:
    void EventPassBought(const Game::Model::EventPass::EventPassEvents::EventPassBoughtEvent& evt);
    void OnClickBuyPremium(bool isEnabled);
    void OnClickBuySuperPremium(bool isEnabled);

    // Filled by Init and emptied by OnClosed; the product inside is kept if Init runs again during
    // the same opening.
    PassPackButton _premium;
    PassPackButton _superPremium;
};

// Works with one button and one pack, and unlike the popup above compares the event's pass id with
// its own before it closes.
class EventPassSuperPremiumPassOfferPopupBehaviour final
    : public Engine::Cloneable<EventPassSuperPremiumPassOfferPopupBehaviour,
                               UI::Popup::CVPopup<EventPassSuperPremiumPassOfferPopupParameters>> {
    using Base = UI::Popup::CVPopup<EventPassSuperPremiumPassOfferPopupParameters>;

public:
    EventPassSuperPremiumPassOfferPopupBehaviour() = default;
    // Copies references and state names but leaves out _booster, which therefore starts without
    // product or strategy. A new template field has to be added here by hand, or clones lose it.
    EventPassSuperPremiumPassOfferPopupBehaviour(const EventPassSuperPremiumPassOfferPopupBehaviour& other)
        : Cloneable(other), _buyButton(other._buyButton), _reward01(other._reward01), _reward02(other._reward02),
          _reward03(other._reward03), _superPremiumBonus(other._superPremiumBonus), _stateManager(other._stateManager),
          _activeState(other._activeState), _inactiveState(other._inactiveState) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _buyButton;
    Engine::Ref<Engine::UIRect> _reward01;
    Engine::Ref<Engine::UIRect> _reward02;
    Engine::Ref<Engine::UIRect> _reward03;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _superPremiumBonus;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _activeState;
    std::string _inactiveState;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(EventPassSuperPremiumPassOfferPopupParameters::PopupId);
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EventPassSuperPremiumPassOfferPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    // The method has the same name as the event type, so inside this class the type has to be
    // written with its qualifier.
    void EventPassUpgradeBoughtEvent(const Game::Model::EventPass::EventPassEvents::EventPassUpgradeBoughtEvent& evt);
    void OnClickBuy(bool isEnabled);

    // Holds the store product between Init and OnClosed; a tap before Init has bound it buys
    // nothing.
    PassPackButton _booster;
};

} // namespace Game::Presentation::UI::Popups
