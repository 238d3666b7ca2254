#pragma once
// The manager that turns a reward or price item into what a widget shows of it (a name, a second
// line and the id of its icon); the item extension and the asset manager ask it.
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Items/ItemPresenter.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class ItemPresenter final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(ItemPresenter, "Game.Presentation.Managers.ItemPresenter");

    // A new record on each call, from the context's definitions.
    ItemVisualData GetVisuals(const Game::Model::ValueObjects::Item& item) const {
        return Items::ItemPresenter(ContextServices()).GetVisuals(item);
    }
};

} // namespace Game::Presentation::Managers
