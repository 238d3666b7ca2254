#pragma once
// One material tile of the warehouse popup: the material's item (icon, name, amount) and a tap
// that runs the material's own click action, flagged as coming from the warehouse.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/MaterialData.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

namespace Game::Presentation::UI::Popups {

class WarehouseItemBehaviour final
    : public Engine::Cloneable<WarehouseItemBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    WarehouseItemBehaviour() = default;
    // The template's references; a copy shows nothing until Init.
    WarehouseItemBehaviour(const WarehouseItemBehaviour& other)
        : Cloneable(other), _itemButton(other._itemButton), _materialItemComponent(other._materialItemComponent) {}

    Engine::Ref<Engine::Button> _itemButton;
    Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour> _materialItemComponent;

    void Init(const Game::Model::MaterialData& materialData);
    void SetAmount(std::int32_t amount);
    void ReloadItem();
    void OnItemClicked();

    const Game::Model::ValueObjects::Item& ShownItem() const noexcept { return _item; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_itemButton);
        map(_materialItemComponent);
    }
    std::string TypeName() const override { return "WarehouseItemBehaviour"; }

private:
    Game::Model::MaterialData _materialData;
    Game::Model::ValueObjects::Item _item;
};

} // namespace Game::Presentation::UI::Popups
