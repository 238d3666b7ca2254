#pragma once
// The market's section of one in-store special offer: its purchasable packs as cards, cheapest
// first, the time left and an attention badge. It takes itself out of the strip when it has
// nothing to sell, when the offer stops being purchasable and when its last pack sells out; while
// shown, and when it goes, it records in the client storage that the offer was seen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/BaseShopCategory.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SpecialOfferCards/ShopOfferCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/ShopCategoryBehaviour.h"
#include "System/Decimal.h"

namespace Game::Presentation::UI::Popups {

class SpecialOfferShopCategoryBehaviour final : public Engine::Cloneable<SpecialOfferShopCategoryBehaviour, BaseShopCategory> {
public:
    using RemoveAction = std::function<void(BaseShopCategory&)>;

    SpecialOfferShopCategoryBehaviour() = default;
    // The template's slots and card templates; a copy shows no offer.
    SpecialOfferShopCategoryBehaviour(const SpecialOfferShopCategoryBehaviour& other);

    Engine::Ref<Cards::ShopOfferCardBehaviour> _singleCardTemplate;
    Engine::Ref<Cards::ShopOfferCardBehaviour> _singleBonusCardTemplate;
    Engine::Ref<Cards::ShopOfferCardBehaviour> _bundleCardTemplate;
    Engine::Ref<Cards::ShopOfferCardBehaviour> _multipleItemsCardTemplate;
    Engine::Ref<Engine::TextComponent> _debugOfferIdText;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _notification;

    void Init(const Game::Model::SpecialOffer::SpecialOfferData& specialOfferData,
              Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* parentLayout, bool useAnimations, bool isInitPopup,
              RemoveAction actionRemoveShopCategory);
    void Deinit() override;
    // Marks the offer seen 2 s later; every call schedules its own mark.
    void OnCategoryVisible() override;
    void OnCategoryHide() override {}
    // The store's decimal price of a pack's product; 0 when the store gives none.
    System::Decimal GetProductPrice(const Game::Model::Identifiers::PaymentReferenceId& referenceId) const;

    const std::vector<Engine::Ref<Cards::ShopOfferCardBehaviour>>& OfferCards() const noexcept { return _offerCards; }
    const Game::Model::Identifiers::SpecialOfferId* OfferId() const noexcept {
        return _specialOfferData ? &_specialOfferData->DefinitionId() : nullptr;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "SpecialOfferShopCategoryBehaviour"; }

protected:
    void ShowAnimations(bool useAnimations, bool isInitPopup) override;
    void RefreshTimer() override;
    void OnDestroy() override;

private:
    void OnPurchaseFinished(const Game::Model::SpecialOffer::SpecialOfferEvents::OnSpecialOfferPurchased& evt);
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);
    void WriteDebugText();
    void RemoveSelf();
    void MarkOfferAsSeen();

    std::vector<Engine::Ref<Cards::ShopOfferCardBehaviour>> _offerCards;
    std::optional<Game::Model::SpecialOffer::SpecialOfferData> _specialOfferData;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _timeScheduler;
    RemoveAction _actionRemoveShopCategory;
    bool _subscribed = false;
    bool _removed = false;
};

} // namespace Game::Presentation::UI::Popups
