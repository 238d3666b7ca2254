#pragma once
// "durability_consumables": the repair consumables for one locomotive or passenger train. Each card
// uses one consumable for the vehicle's durability; a consumable the player holds none of, and
// which is the latest of its family, is offered from a consumables market and used once bought.
// The bar shows the vehicle's durability against its durability stat, a text the time until it is
// fully regenerated.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/ConsumablesPopupFlow.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"

namespace Game::Presentation::UI::Popups {

class DurabilityConsumablesPopupBehaviour final
    : public Engine::Cloneable<DurabilityConsumablesPopupBehaviour,
                               UI::Popup::ConsumablesPopupOf<::Game::Presentation::Popups::DurabilityConsumablesPopupParameters, ::Definitions::LocomotiveDurabilityConsumableDefinition>> {
    using Base = UI::Popup::ConsumablesPopupOf<::Game::Presentation::Popups::DurabilityConsumablesPopupParameters, ::Definitions::LocomotiveDurabilityConsumableDefinition>;
    using Row = Base::Row;

public:
    DurabilityConsumablesPopupBehaviour() = default;
    DurabilityConsumablesPopupBehaviour(const DurabilityConsumablesPopupBehaviour& other)
        : Cloneable(other), _locomotiveNameText(other._locomotiveNameText),
          _locomotiveLevelText(other._locomotiveLevelText), _durabilityRestoredInText(other._durabilityRestoredInText),
          _itemSmallTemplate(other._itemSmallTemplate) {}

    Engine::Ref<Engine::TextComponent> _locomotiveNameText;
    Engine::Ref<Engine::TextComponent> _locomotiveLevelText;
    Engine::Ref<Engine::TextComponent> _durabilityRestoredInText;
    // The small market card, for a consumable none of which is held.
    Engine::Ref<ShopItemBehaviour> _itemSmallTemplate;

    void OnCompleteCollect(const Game::Model::Identifiers::MaterialId& materialId) override;
    void RefreshEachSecond() override;
    void RefreshProgressBar() override;
    // The vehicle's durability (read now) reaches its durability stat; never without a vehicle.
    bool IsFull() const override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_locomotiveNameText);
        map(_locomotiveLevelText);
        map(_durabilityRestoredInText);
        map(_itemSmallTemplate);
    }
    std::string TypeName() const override { return "DurabilityConsumablesPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    // The vehicle as the models hold it now: durability, its stat, level, name key.
    struct Vehicle {
        std::int32_t Durability = 0;
        std::int32_t MaxDurability = 0;
        std::int32_t Level = 0;
        std::string NameLocaKey;
    };

    std::optional<Vehicle> ReadVehicle() const;
    void UseConsumable(const Row& row) override;
    const char* CardBackgroundState() const override { return ConsumableItemBehaviour::RepairKitBackgroundState; }
    const Engine::Ref<ShopItemBehaviour>& ShopCardTemplate() const override { return _itemSmallTemplate; }
    const char* FullTextKey() const override { return "GUI201"; }
    std::int32_t CollectAmount(const Row& row) const override { return row->DurabilityAmount; }

    Game::Model::Identifiers::LocomotiveReferenceId _locomotiveReferenceId;
    Game::Model::Identifiers::PassengerTrainReferenceId _passengerTrainReferenceId;
};

} // namespace Game::Presentation::UI::Popups
