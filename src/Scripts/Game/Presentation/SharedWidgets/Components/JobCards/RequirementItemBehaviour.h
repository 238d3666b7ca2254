#pragma once
// A required item on a panel, narrowed to what the dispatch screen's job panels and the building
// upgrade popups hand it: a price item with its three display flags, or an era-year requirement.
// Its look belongs to the shared requirement items.
#include <string>

#include "Engine/Component.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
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
        _requiredEraYear = {};
        _isEraRequirement = false;
    }
    void Init(const Game::Model::Identifiers::EraYearId& requiredEraYear) {
        _item = {};
        _isClickable = false;
        _requiredEraYear = requiredEraYear;
        _isEraRequirement = true;
    }
    void RemoveAllListeners() { _isClickable = false; }
    void RemoveListeners() { RemoveAllListeners(); }
    bool IsEraRequirement() const noexcept { return _isEraRequirement; }
    const Game::Model::Identifiers::EraYearId& RequiredEraYear() const noexcept { return _requiredEraYear; }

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
    Game::Model::Identifiers::EraYearId _requiredEraYear;
    bool _isEraRequirement = false;
};

} // namespace Game::Presentation::SharedWidgets
