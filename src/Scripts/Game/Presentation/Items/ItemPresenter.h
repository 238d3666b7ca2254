#pragma once
// Turns a reward or price item into what a widget shows of it: a name, a second line and the id
// of its icon. It knows materials, boosts and the two premium passes; any other category gives a
// record whose fields are all none.
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Items {

class ItemPresenter {
public:
    explicit ItemPresenter(const PresentationServices& services) : _services(services) {}

    // A new record on each call. A material or boost item whose row is missing fails as the
    // definitions' lookup does.
    ItemVisualData GetVisuals(const Game::Model::ValueObjects::Item& item) const;

private:
    const PresentationServices& _services;
};

} // namespace Game::Presentation::Items
