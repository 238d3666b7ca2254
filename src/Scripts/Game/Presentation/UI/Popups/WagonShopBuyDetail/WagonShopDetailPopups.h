/*
 * Declares three cooperating behaviours: two popups opened by offer id, and a wagon details panel
 * that can also run in a depot view. Both popups follow the same order, Init to fill and OnClosed
 * to release event handlers, and the panel mirrors it with Init and Deinit. The copy constructors
 * carry only scene references, so a clone starts from the field defaults until its own Init runs.
 */
#pragma once
// The two detail popups of one regular offer. "wagon_shop_buy_detail" shows the offer's shop card
// and a count of units to buy, kept within the depot's room, what the offer still allows and what
// the player can pay; the card's buy then buys that many and closes the popup.
// "wagon_shop_stats_detail" shows a wagon offer's card beside the wagon's details (name, capacity,
// purchases left, the unlocked materials it carries) and how many of it the player owns.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferEvents.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopCards.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonShopBuyDetail/WagonShopBuyDetailPopupParameters.h"

namespace Definitions {
// A forward declaration suffices, since the class is only held through a shared_ptr here; the
// source file includes the full definition.
class WagonDefinition;
}

namespace Game::Presentation::UI::Popups {

struct WagonShopStatsDetailPopupParameters {
    static constexpr std::string_view PopupId = "wagon_shop_stats_detail";
    Game::Model::Identifiers::RegularContentOfferId RegularContentOfferId;
};

class WagonShopBuyDetailPopupBehaviour final
    : public Engine::Cloneable<WagonShopBuyDetailPopupBehaviour, UI::Popup::CVPopup<WagonShopBuyDetailPopupParameters>> {
    using Base = UI::Popup::CVPopup<WagonShopBuyDetailPopupParameters>;

public:
    // Translation key for the label before the remaining purchases; the popup appends ": " and the
    // number.
    static constexpr const char* AvailableKey = "GUI108";

    WagonShopBuyDetailPopupBehaviour() = default;
    WagonShopBuyDetailPopupBehaviour(const WagonShopBuyDetailPopupBehaviour& other);

    Engine::Ref<Engine::Transform> _shopCardContent;
    // Init instantiates one of the two templates: this one for locomotive offers, the wagon one
    // for wagon offers.
    Engine::Ref<RegularOfferShopCardBehaviour> _regularOfferShopCardTemplate;
    Engine::Ref<ShopWagonCardBehaviour> _shopWagonCardTemplate;
    Engine::Ref<Engine::TextComponent> _selectedCountText;
    Engine::Ref<Engine::TextComponent> _availableCountText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _plusButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _minusButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(WagonShopBuyDetailPopupParameters::PopupId); }

    // Clamps the count to the current limits and updates buttons, card and label; it has no effect
    // until Init has loaded the offer.
    void RefreshCountButtonsAndText();
    void SetSelectedCountText(std::int32_t count);
    // Both click handlers ignore a call with isValid false.
    void OnPlusClicked(bool isValid);
    void OnMinusClicked(bool isValid);
    std::int32_t Count() const noexcept { return _count; }
    // Null before Init and for offer types that have no card template.
    RegularOfferShopBaseBehaviour* Card() const noexcept { return _regularOfferShopBase.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "WagonShopBuyDetailPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void OnMaterialChangedEvent(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    // Units to buy. Init resets it to 1 and the refresh lowers it to the limit, which can bring it
    // to 0.
    std::int32_t _count = 1;
    std::shared_ptr<const ::Definitions::RegularContentOfferDefinition> _regularContentOfferDefinition;
    // Base-class view of whichever card was made, so buying and count updates need not know the
    // offer type.
    Engine::Ref<RegularOfferShopBaseBehaviour> _regularOfferShopBase;
    // True while the material handler is registered; keeps registering and unregistering paired.
    bool _subscribed = false;
};

class WagonDetailInfoBehaviour final
    : public Engine::Cloneable<WagonDetailInfoBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // DEPOT shows the sell area and the buy button; SHOP hides both.
    enum class ViewTypeEnum : int { SHOP = 0, DEPOT = 1 };

    WagonDetailInfoBehaviour() = default;
    WagonDetailInfoBehaviour(const WagonDetailInfoBehaviour& other);

    Engine::Ref<Engine::TextComponent> _nameText;
    Engine::Ref<Engine::TextComponent> _capacityText;
    Engine::Ref<Engine::TextComponent> _availableText;
    Engine::Ref<Engine::TextComponent> _sellInfoText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _sellButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _buyButton;
    Engine::Ref<Engine::Transform> _sellHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonDepotDetailInfoMaterialTemplate;
    Engine::Ref<Engine::Transform> _materialsContent;

    // Can be called again to show another wagon; material rows are rebuilt and the event handlers
    // are kept.
    void Init(const Game::Model::Identifiers::WagonId& wagonId, ViewTypeEnum viewType);
    void Refresh();
    void Deinit();
    int MaterialRows() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "WagonDetailInfoBehaviour"; }

protected:
    // Covers a panel destroyed without an explicit Deinit; after one, the call does nothing.
    void OnDestroy() override { Deinit(); }

private:
    void OnRegularContentOfferChanged(
        const Game::Model::RegularContentOffer::RegularContentOfferEvents::RegularContentOfferChangedEvent& evt);
    void OnWagonDepotChanged(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent& evt);

    std::shared_ptr<const ::Definitions::WagonDefinition> _wagonDefinition;
    ViewTypeEnum _viewType = ViewTypeEnum::SHOP;
    // Null when no offer is found for the wagon; Refresh then returns without touching anything.
    std::shared_ptr<const ::Definitions::RegularContentOfferDefinition> _regularContentOfferDefinition;
    bool _subscribed = false;
};

class WagonShopStatsDetailPopupBehaviour final
    : public Engine::Cloneable<WagonShopStatsDetailPopupBehaviour, UI::Popup::CVPopup<WagonShopStatsDetailPopupParameters>> {
    using Base = UI::Popup::CVPopup<WagonShopStatsDetailPopupParameters>;

public:
    WagonShopStatsDetailPopupBehaviour() = default;
    WagonShopStatsDetailPopupBehaviour(const WagonShopStatsDetailPopupBehaviour& other);

    Engine::Ref<ShopWagonCardBehaviour> _wagonCardBehaviour;
    Engine::Ref<WagonDetailInfoBehaviour> _wagonDetailInfo;
    // Shows the owned number of the offer's wagon, or 0 without a depot model.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _countWagons;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(WagonShopStatsDetailPopupParameters::PopupId); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "WagonShopStatsDetailPopupBehaviour"; }

protected:
    // Needs the popup's parameters and a context; a missing context throws.
    void Init() override;
    void OnClosed() override;
};

} // namespace Game::Presentation::UI::Popups
