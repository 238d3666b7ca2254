/*
 * Connects a buy button with the store product of a special-offer pack. Bind finds the pack in the
 * offer model, obtains its product and starts a strategy on the button; OnClick later uses that
 * same product to buy. Release ends the strategy and clears the product, so the next Bind looks
 * the product up afresh.
 */
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/PassPackButton.h"

#include <string>
#include <utility>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

// Returns null without touching the button if the context, the game model, the offer model or the
// pack is missing; an earlier strategy is gone by then in every case. The returned pointer is not
// owned by the caller.
const Game::Model::SpecialOffer::SpecialOfferPackData* PassPackButton::Bind(
    PresentationContext* context, Quarrowe::Common::UxLibrary::UXLibButton* button,
    const Game::Model::Identifiers::SpecialOfferPackId& packId,
    Quarrowe::Common::UxLibrary::UXLibButton::ClickAction onClick,
    SharedWidgets::InAppUXLibButtonStrategy::Predicate isAvailable) {
    // A strategy of an earlier Init of this opening stops listening before the new one starts.
    if (Strategy) Strategy->Dispose();
    Strategy.reset();
    if (context == nullptr) return nullptr;
    PresentationServices& services = context->Services();
    const auto* offers = services.GameModel != nullptr
                             ? services.GameModel->GetReadOnly<Game::Model::SpecialOffer::ISpecialOfferModel>()
                             : nullptr;
    const auto* pack = offers != nullptr ? offers->TryGetSpecialOfferPack(packId) : nullptr;
    if (pack == nullptr) return nullptr;
    // A product already held is kept, so repeated binds in one opening share it. Release has to
    // come before binding to a different pack.
    if (!Product && services.GetProductReference) Product = services.GetProductReference(pack->PaymentReferenceId());
    // Without a button the pack is still returned and the product still held, so the bonus can be
    // counted.
    if (button != nullptr) {
        Strategy = std::make_unique<SharedWidgets::InAppUXLibButtonStrategy>(context, Product, std::move(isAvailable));
        Strategy->Init(*button, std::move(onClick));
    }
    return pack;
}

// Relies on an earlier Bind for the product; with none held, an enabled tap does nothing.
void PassPackButton::OnClick(PresentationContext* context, bool isEnabled) const {
    if (context == nullptr) return;
    if (!isEnabled) {
        PresentationServices& services = context->Services();
        if (services.Notifications != nullptr) {
            // Without a localization service the key itself is shown, so the tap still gets a
            // visible answer.
            const std::string text = services.Localization != nullptr ? services.Localization->Translate(DisabledTapKey)
                                                                       : std::string(DisabledTapKey);
            services.Notifications->ShowFloatingText(text, 2.0F);
        }
        return;
    }
    if (Product) Product->Buy();
}

// The strategy is disposed before the product is dropped, so it has stopped listening by then.
// Calling this twice, or without a Bind, does no harm because both pointers are tested or simply
// reset.
void PassPackButton::Release() {
    if (Strategy) Strategy->Dispose();
    Strategy.reset();
    Product.reset();
}

std::int32_t PassPackButton::Bonus(const Game::Model::SpecialOffer::SpecialOfferPackData* pack,
                                   const Game::Model::Identifiers::MaterialId& materialId) {
    if (pack == nullptr) return 0;
    const auto& items = pack->Reward().Items();
    if (!items) return 0;
    std::int32_t bonus = 0;
    for (const auto& item : *items) {
        // An item's Id holds its category and its Value the id within that category, so both have
        // to match. Matching entries add up: 200 and 50 give 250, while a different material adds
        // nothing.
        if (item.Id == ::Definitions::ItemCategoryEnum::material && item.Value == materialId.Id()) bonus += item.Amount;
    }
    return bonus;
}

} // namespace Game::Presentation::UI::Popups
