#pragma once
// Binds a pass offer's buy button to a special-offer pack: the pack's store product, looked up
// once per opening, drives the button's price and state through a kit in-app strategy. A pack the
// player has not been offered leaves the button without strategy or action.
#include <cstdint>
#include <functional>
#include <memory>

#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/InAppUXLibButtonStrategy.h"

namespace Game::Model::SpecialOffer {
class SpecialOfferPackData;
}
namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::UI::Popups {

struct PassPackButton {
    static constexpr const char* DisabledTapKey = "GUI494";

    std::shared_ptr<CV2Application::Services::IProductReference> Product;
    std::unique_ptr<SharedWidgets::InAppUXLibButtonStrategy> Strategy;

    // The pack, or null when the player has none of that id. isAvailable joins the product's own
    // state in deciding whether the button is interactable.
    const Game::Model::SpecialOffer::SpecialOfferPackData* Bind(
        PresentationContext* context, Quarrowe::Common::UxLibrary::UXLibButton* button,
        const Game::Model::Identifiers::SpecialOfferPackId& packId,
        Quarrowe::Common::UxLibrary::UXLibButton::ClickAction onClick,
        SharedWidgets::InAppUXLibButtonStrategy::Predicate isAvailable);
    // A tap: the purchase when enabled, else the explanation for 2 s.
    void OnClick(PresentationContext* context, bool isEnabled) const;
    // The strategy and the product let go.
    void Release();

    // The amount of that material among the pack's rewards; 0 without a pack.
    static std::int32_t Bonus(const Game::Model::SpecialOffer::SpecialOfferPackData* pack,
                              const Game::Model::Identifiers::MaterialId& materialId);
};

} // namespace Game::Presentation::UI::Popups
