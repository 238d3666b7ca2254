#pragma once
// A store product with a price, standing in for the device's store, which does not exist here: the
// price text as the store writes it and the number.
#include <string>
#include <utility>

#include "Scripts/CV2Application/Services/IProductReference.h"
#include "System/Decimal.h"
#include "System/Event.h"

namespace Content::Testing {

class PricedProduct final : public CV2Application::Services::IProductReference {
public:
    PricedProduct(Game::Model::Identifiers::PaymentReferenceId reference, std::string text, System::Decimal price)
        : _reference(std::move(reference)), _text(std::move(text)), _price(price) {}
    const Game::Model::Identifiers::PaymentReferenceId& ReferenceId() const noexcept override { return _reference; }
    CV2Application::Services::PurchaseState GetPurchaseState() const override {
        return CV2Application::Services::PurchaseState::Available;
    }
    std::string GetPriceText() const override { return _text; }
    System::Decimal GetPrice() const override { return _price; }
    System::Event<CV2Application::Services::PurchaseState>& StateChangedEvent() override { return _changed; }
    void Buy() override {}

private:
    Game::Model::Identifiers::PaymentReferenceId _reference;
    std::string _text;
    System::Decimal _price;
    System::Event<CV2Application::Services::PurchaseState> _changed;
};

} // namespace Content::Testing
