/*
 * Declares an offer popup whose members fall into two groups: references and state names that come
 * from the template, and the product bound while it is in use. Cloning carries over the first
 * group only, and RemapReferences then redirects the references through the map. The lifecycle
 * overrides Init and OnClose bind and release the second group.
 */
#pragma once
// "era_pass_offer": the premium row of an era pass, sold as a special-offer pack; closes once the
// row is bought.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/PassPackButton.h"

namespace Game::Presentation::UI::Popups {

// A new template reference has to be added to the copy constructor and to RemapReferences as well
// as to the fields. Left out of the first it is empty in each clone, and left out of the second it
// is not redirected.
class EraPassOfferPopupBehaviour final
    : public Engine::Cloneable<EraPassOfferPopupBehaviour, UI::Popup::CVPopup<EraPassOfferPopupParameters>> {
    using Base = UI::Popup::CVPopup<EraPassOfferPopupParameters>;

public:
    EraPassOfferPopupBehaviour() = default;
    // The template's references; the product of an opening is not copied.
    EraPassOfferPopupBehaviour(const EraPassOfferPopupBehaviour& other)
        : Cloneable(other), _buyButton(other._buyButton), _reward01(other._reward01), _reward02(other._reward02),
          _reward03(other._reward03), _stateManager(other._stateManager), _activeState(other._activeState),
          _inactiveState(other._inactiveState) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _buyButton;
    Engine::Ref<Engine::UIRect> _reward01;
    Engine::Ref<Engine::UIRect> _reward02;
    Engine::Ref<Engine::UIRect> _reward03;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // The state names are plain strings, so they are copied but need no remapping.
    std::string _activeState;
    std::string _inactiveState;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(EraPassOfferPopupParameters::PopupId); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EraPassOfferPopupBehaviour"; }

protected:
    void Init() override;
    void OnClose() override;

private:
    void OnBuyButtonClicked(bool isEnabled);
    void OnEraPassBought(const Game::Model::EraPass::EraPassEvents::EraPassBoughtEvent& evt);

    // Init fills it only if the pass is found, so its product and strategy are checked before use.
    PassPackButton _product;
};

} // namespace Game::Presentation::UI::Popups
