#pragma once
// What the buy-and-place command needs of the regular content offers: the purchase of one offer
// (its price paid, its reward granted through the reward application, its buy counted). The
// offers model implements it.
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::City {

class ICityOfferPurchase : public virtual IReadOnlyModel {
public:
    virtual void Purchase(const Identifiers::RegularContentOfferId& offerId) = 0;
};

} // namespace Game::Model::City
