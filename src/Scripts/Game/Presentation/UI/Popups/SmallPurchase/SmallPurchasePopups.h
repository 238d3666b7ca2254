#pragma once
// The small popups around purchases: "payment_failed" (a started store purchase ended without
// success; its try-again button closes the popup, then starts the purchase again) and
// "purchase_unavailable" (purchases are not possible now; its button does nothing). Both show the
// shared panel, whose first button is the try-again button. The offer wall's texts are a record of
// language keys.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

struct PurchaseUnavailablePopupParameters {
    static constexpr std::string_view PopupId = "purchase_unavailable";
};

// The language keys of an offer-wall popup (no offer wall is created in this game).
struct OfferWallPopupLocas {
    OfferWallPopupLocas(std::string infoText, std::string infoTextPromotion, std::string button)
        : InfoText(std::move(infoText)), InfoTextPromotion(std::move(infoTextPromotion)), Button(std::move(button)) {}
    const std::string InfoText;
    const std::string InfoTextPromotion;
    const std::string Button;
};

class PaymentFailedPopupBehaviour final
    : public Engine::Cloneable<PaymentFailedPopupBehaviour,
                               UI::Popup::CVPopup<Game::Presentation::Popups::PaymentFailedPopupParameters>> {
    using Base = UI::Popup::CVPopup<Game::Presentation::Popups::PaymentFailedPopupParameters>;

public:
    PaymentFailedPopupBehaviour() = default;
    PaymentFailedPopupBehaviour(const PaymentFailedPopupBehaviour& other)
        : Cloneable(other), _modularComponent(other._modularComponent) {}

    // Set on the template; its first button tries again.
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(Game::Presentation::Popups::PaymentFailedPopupParameters::PopupId);
    }
    // A disabled tap does nothing; otherwise the button is disabled, the popup closes, then the
    // callback (when one is set) starts the purchase again.
    void OnTryAgainClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
        map(_tryAgainButton);
    }
    std::string TypeName() const override { return "PaymentFailedPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _tryAgainButton;
};

class PurchaseUnavailablePopupBehaviour final
    : public Engine::Cloneable<PurchaseUnavailablePopupBehaviour, UI::Popup::CVPopup<PurchaseUnavailablePopupParameters>> {
    using Base = UI::Popup::CVPopup<PurchaseUnavailablePopupParameters>;

public:
    PurchaseUnavailablePopupBehaviour() = default;
    PurchaseUnavailablePopupBehaviour(const PurchaseUnavailablePopupBehaviour& other)
        : Cloneable(other), _modularComponent(other._modularComponent) {}

    // Set on the template; its first button is the try-again button.
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(PurchaseUnavailablePopupParameters::PopupId); }
    // What trying again should do here is not decided: nothing.
    void OnTryAgainClicked(bool) {}

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
        map(_tryAgainButton);
    }
    std::string TypeName() const override { return "PurchaseUnavailablePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _tryAgainButton;
};

} // namespace Game::Presentation::UI::Popups
