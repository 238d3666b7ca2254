#pragma once
// "factory_consumables": the worker consumables for one factory. Each card uses one consumable for
// the factory's workers; a consumable the player holds none of, and which is the latest of its
// family, is offered from a consumables market and used once bought. The bar shows the free workers
// against the (boosted) maximum and a text the time to the next worker.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/ConsumablesPopupFlow.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"

namespace Game::Presentation::UI::Popups {

class FactoryConsumablesPopupBehaviour final
    : public Engine::Cloneable<FactoryConsumablesPopupBehaviour,
                               UI::Popup::ConsumablesPopupOf<::Game::Presentation::Popups::FactoryConsumablesPopupParameters, ::Definitions::FactoryWorkerConsumableDefinition>> {
    using Base = UI::Popup::ConsumablesPopupOf<::Game::Presentation::Popups::FactoryConsumablesPopupParameters, ::Definitions::FactoryWorkerConsumableDefinition>;
    using Row = Base::Row;

public:
    FactoryConsumablesPopupBehaviour() = default;
    FactoryConsumablesPopupBehaviour(const FactoryConsumablesPopupBehaviour& other)
        : Cloneable(other), _factoryNameText(other._factoryNameText), _factoryLevelText(other._factoryLevelText),
          _timeText(other._timeText), _shopItemTemplate(other._shopItemTemplate) {}

    Engine::Ref<Engine::TextComponent> _factoryNameText;
    Engine::Ref<Engine::TextComponent> _factoryLevelText;
    Engine::Ref<Engine::TextComponent> _timeText;
    // The shop's market card, for a consumable none of which is held.
    Engine::Ref<ShopItemBehaviour> _shopItemTemplate;

    void OnCompleteCollect(const Game::Model::Identifiers::MaterialId& materialId) override;
    void RefreshEachSecond() override;
    void RefreshProgressBar() override;
    // The factory's workers (read now) reach the boosted maximum of its level.
    bool IsFull() const override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_factoryNameText);
        map(_factoryLevelText);
        map(_timeText);
        map(_shopItemTemplate);
    }
    std::string TypeName() const override { return "FactoryConsumablesPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void RefreshHeader();
    std::int32_t MaxWorkers() const;
    void UseConsumable(const Row& row) override;
    const char* CardBackgroundState() const override { return ConsumableItemBehaviour::WorkersBackgroundState; }
    const Engine::Ref<ShopItemBehaviour>& ShopCardTemplate() const override { return _shopItemTemplate; }
    bool CollectRewardsAutomatic() const override { return true; }
    void BeforeRefreshCards() override { RefreshHeader(); }
    const char* FullTextKey() const override { return "GUI208"; }

    Game::Model::Identifiers::FactoryId _currentFactoryId;
    std::optional<Game::Model::Factory::FactoryData> _factoryData;
    std::shared_ptr<const ::Definitions::FactoryLevelDefinition> _factoryLevelDefinition;
};

} // namespace Game::Presentation::UI::Popups
