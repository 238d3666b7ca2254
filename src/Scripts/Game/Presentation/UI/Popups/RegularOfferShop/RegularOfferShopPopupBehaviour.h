#pragma once
// "regular_offer_shop": the vehicle shop. Three tabs (locomotives, passenger trains, wagons) list
// the regular content offers of that kind listed in the player's current era, inside their window
// and not bought out, in table order; the locomotive and passenger-train tabs add a recap card for
// the current era and for each earlier era not fully bought. Every offer change rebuilds the tab.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferEvents.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/ShopCategoryBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopCards.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class RegularOfferShopPopupBehaviour final
    : public Engine::Cloneable<RegularOfferShopPopupBehaviour, UI::Popup::CVPopup<RegularOfferShopPopupParameters>> {
    using Base = UI::Popup::CVPopup<RegularOfferShopPopupParameters>;
    using OfferType = ::Definitions::RegularContentOfferTypeEnum;

public:
    RegularOfferShopPopupBehaviour() = default;
    RegularOfferShopPopupBehaviour(const RegularOfferShopPopupBehaviour& other);

    Engine::Ref<Engine::Transform> _shopItemsContent;
    Engine::Ref<Engine::SceneObject> _ownAllWagonsInfoSceneObject;
    Engine::Ref<ShopCategoryBehaviour> _categoryTemplate;
    Engine::Ref<RegularOfferShopCardBehaviour> _regularOfferShopCardTemplate;
    Engine::Ref<ShopWagonCardBehaviour> _shopWagonCardTemplate;
    Engine::Ref<RegularOfferShopRecapEraCardBehaviour> _regularOffersShopRecapEraCardTemplate;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton>> _tabButtons;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _shopContentLayout;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(RegularOfferShopPopupParameters::PopupId); }

    void InitializeTabButtons(OfferType type);
    void RefreshItems(OfferType type);
    void OnTabClicked(const OfferType& type, Quarrowe::Common::UxLibrary::UXLibTabButton& tab);
    OfferType CurrentTab() const noexcept { return _regularContentOfferType; }
    // The cards of the tab shown, in order: offer cards, then recap cards.
    std::vector<RegularOfferShopBaseBehaviour*> OfferCards() const;
    std::vector<RegularOfferShopRecapEraCardBehaviour*> RecapCards() const;
    // The detail entry of an offered vehicle: a locomotive row or else a passenger-train row.
    Game::Presentation::Popups::LocomotiveDetailData CreateLocomotiveDetailPopupParameters(
        const Game::Model::Identifiers::EraId& currentEra, const std::string& rewardValue, std::int32_t rewardAmount) const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "RegularOfferShopPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void OnRegularContentOfferChanged(
        const Game::Model::RegularContentOffer::RegularContentOfferEvents::RegularContentOfferChangedEvent& evt);
    std::function<void()> LocomotiveCardAction(const std::string& rewardValue, std::int32_t rewardAmount) const;
    std::function<void()> WagonCardAction(const Game::Model::Identifiers::RegularContentOfferId& offerId) const;

    using TabsManager = Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<OfferType>;
    std::unique_ptr<TabsManager> _tabButtonsManager;
    std::map<OfferType, Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton>> _tabButtonIds;
    OfferType _regularContentOfferType = OfferType::locomotive;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
