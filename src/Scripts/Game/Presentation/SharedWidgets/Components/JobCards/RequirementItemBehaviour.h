#pragma once
// One row of a requirement list: an era-year requirement (a year the player must have reached) or
// a price item (an amount of one material). The row colours itself by whether the player meets it,
// redraws on stock, level and debug-text changes while it is configured, and a tap on a clickable
// material price opens the material's source. Init always starts from Clear(); the handlers it
// registers stay until RemoveListeners() or the row's destruction.
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

namespace Game::Presentation::SharedWidgets {

class RequirementItemBehaviour final
    : public Engine::Cloneable<RequirementItemBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    RequirementItemBehaviour() = default;
    RequirementItemBehaviour(const RequirementItemBehaviour&) = default;

    // Set on the template: Image the icon, Text the label, Button the tap, SubComponents[0] the
    // indicator that the material can be obtained by tapping.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    Engine::Ref<EraBadgeBehaviour> _eraBadge;

    void Init(const Game::Model::Identifiers::EraYearId& eraYearRequirement);
    // Factory product inputs pass (true, false, false); upgrade, build and expand prices
    // (false, false, true); the cargo job detail and card (true, true, true).
    void Init(const Game::Model::ValueObjects::Item& priceItem, bool isClickable, bool showWarehouseAmount,
              bool colorIfMissing);
    void Refresh();
    void Clear();
    void RemoveListeners();
    // The player's stock of the price's material; 0 without a price.
    std::int32_t CurrentWarehousePriceItemAmount() const;

    bool IsEraRequirement() const noexcept { return _eraYearRequirement.HasValue(); }
    const Game::Model::Identifiers::EraYearId& RequiredEraYear() const noexcept { return _eraYearRequirement; }
    // The price shown; the empty item when the row shows none.
    Game::Model::ValueObjects::Item Item() const { return _priceItem.value_or(Game::Model::ValueObjects::Item()); }
    bool IsClickable() const noexcept { return _isClickable; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_eraBadge);
    }
    std::string TypeName() const override { return "RequirementItemBehaviour"; }

protected:
    void OnDestroy() override { RemoveListeners(); }

private:
    void OnClick();
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent&) { Refresh(); }
    void OnPlayerLeveledUp(const Game::Model::Player::PlayerEvents::PlayerLeveledUpEvent&) { Refresh(); }
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&);
    void UnregisterHandlers();
    void SetEraYearLabel();
    void SetFreeLabel();
    void SetLabel(const std::string& text);
    void SetLabelColor(const Engine::Color& color);
    void SetIndicatorActive(bool active);
    bool IsMaterialPrice() const;

    std::optional<Game::Model::ValueObjects::Item> _priceItem;
    Game::Model::Identifiers::EraYearId _eraYearRequirement;
    bool _isClickable = true;
    bool _colorIfMissing = true;
    bool _showWarehouseAmount = false;
    bool _handlersRegistered = false;
    bool _clickRegistered = false;
};

} // namespace Game::Presentation::SharedWidgets
