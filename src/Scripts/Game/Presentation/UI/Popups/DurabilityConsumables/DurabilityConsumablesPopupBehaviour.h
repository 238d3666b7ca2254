#pragma once
// "durability_consumables": the repair consumables for one locomotive or passenger train. Each card
// uses one consumable for the vehicle's durability; a consumable the player holds none of, and
// which is the latest of its family, is offered from a consumables market and used once bought.
// The bar shows the vehicle's durability against its durability stat, a text the time until it is
// fully regenerated.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/ConsumablesPopupFlow.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"

namespace Game::Presentation::UI::Popups {

class DurabilityConsumablesPopupBehaviour final
    : public Engine::Cloneable<DurabilityConsumablesPopupBehaviour,
                               UI::Popup::ConsumablesPopupFlow<::Game::Presentation::Popups::DurabilityConsumablesPopupParameters, std::shared_ptr<const ::Definitions::LocomotiveDurabilityConsumableDefinition>>> {
    using Base = UI::Popup::ConsumablesPopupFlow<::Game::Presentation::Popups::DurabilityConsumablesPopupParameters, std::shared_ptr<const ::Definitions::LocomotiveDurabilityConsumableDefinition>>;
    using Row = Base::Row;

public:
    DurabilityConsumablesPopupBehaviour() = default;
    DurabilityConsumablesPopupBehaviour(const DurabilityConsumablesPopupBehaviour& other)
        : Cloneable(other), _locomotiveNameText(other._locomotiveNameText),
          _locomotiveLevelText(other._locomotiveLevelText), _durabilityRestoredInText(other._durabilityRestoredInText),
          _image(other._image), _progressBar(other._progressBar), _consumableItemTemplate(other._consumableItemTemplate),
          _itemSmallTemplate(other._itemSmallTemplate) {}

    Engine::Ref<Engine::TextComponent> _locomotiveNameText;
    Engine::Ref<Engine::TextComponent> _locomotiveLevelText;
    Engine::Ref<Engine::TextComponent> _durabilityRestoredInText;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<ConsumableItemBehaviour> _consumableItemTemplate;
    // The small market card, for a consumable none of which is held.
    Engine::Ref<ShopItemBehaviour> _itemSmallTemplate;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::DurabilityConsumablesPopupParameters::PopupId);
    }

    void RefreshConsumables(bool useAnimations) override;
    void OnCompleteCollect(const Game::Model::Identifiers::MaterialId& materialId) override;
    void RefreshEachSecond();
    void RefreshProgressBar();
    // The vehicle's durability (read now) reaches its durability stat; never without a vehicle.
    bool IsFull() const override;


    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_locomotiveNameText);
        map(_locomotiveLevelText);
        map(_durabilityRestoredInText);
        map(_image);
        map(_progressBar);
        map(_consumableItemTemplate);
        map(_itemSmallTemplate);
    }
    std::string TypeName() const override { return "DurabilityConsumablesPopupBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;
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
    const char* CardBackgroundState() const override { return ConsumableItemBehaviour::RepairKitBackgroundState; }
    void UseConsumable(const Row& row) override;
    const char* FullTextKey() const override { return "GUI201"; }
    std::int32_t CollectAmount(const Row& row) const override { return row->DurabilityAmount; }
    void OnCollectComplete(const Game::Model::CollectSystemEvents::CollectCompleteEvent& evt);

    Game::Model::Identifiers::LocomotiveReferenceId _locomotiveReferenceId;
    Game::Model::Identifiers::PassengerTrainReferenceId _passengerTrainReferenceId;
    bool _marketSubscribed = false;
};

} // namespace Game::Presentation::UI::Popups
