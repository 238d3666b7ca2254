#pragma once
// A required item on a panel, narrowed to what the dispatch screen's job panels hand it: the item
// and its three display flags. Its look belongs to the shared requirement items.
#include <string>

#include "Engine/Component.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Presentation::SharedWidgets {

class RequirementItemBehaviour final : public Engine::Cloneable<RequirementItemBehaviour> {
public:
    void Init(const Game::Model::ValueObjects::Item& item, bool isClickable, bool showWarehouseAmount,
              bool colorIfMissing) {
        _item = item;
        _isClickable = isClickable;
        _showWarehouseAmount = showWarehouseAmount;
        _colorIfMissing = colorIfMissing;
    }
    void RemoveAllListeners() { _isClickable = false; }

    const Game::Model::ValueObjects::Item& Item() const noexcept { return _item; }
    bool IsClickable() const noexcept { return _isClickable; }
    bool ShowWarehouseAmount() const noexcept { return _showWarehouseAmount; }
    bool ColorIfMissing() const noexcept { return _colorIfMissing; }

    std::string TypeName() const override { return "RequirementItemBehaviour"; }

private:
    Game::Model::ValueObjects::Item _item;
    bool _isClickable = false;
    bool _showWarehouseAmount = false;
    bool _colorIfMissing = false;
};

} // namespace Game::Presentation::SharedWidgets
