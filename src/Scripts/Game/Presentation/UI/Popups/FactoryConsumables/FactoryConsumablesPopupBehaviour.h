#pragma once
// "factory_consumables": the worker consumables for one factory. Each card uses one consumable for
// the factory's workers; a consumable the player holds none of, and which is the latest of its
// family, is offered from a consumables market and used once bought. The bar shows the free workers
// against the (boosted) maximum and a text the time to the next worker.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/ConsumablesPopupFlow.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"
#include "System/Event.h"

namespace Game::Presentation::UI::Popups {

class FactoryConsumablesPopupBehaviour final
    : public Engine::Cloneable<FactoryConsumablesPopupBehaviour,
                               UI::Popup::ConsumablesPopupFlow<::Game::Presentation::Popups::FactoryConsumablesPopupParameters, std::shared_ptr<const ::Definitions::FactoryWorkerConsumableDefinition>>> {
    using Base = UI::Popup::ConsumablesPopupFlow<::Game::Presentation::Popups::FactoryConsumablesPopupParameters, std::shared_ptr<const ::Definitions::FactoryWorkerConsumableDefinition>>;
    using Row = Base::Row;

public:
    FactoryConsumablesPopupBehaviour() = default;
    FactoryConsumablesPopupBehaviour(const FactoryConsumablesPopupBehaviour& other)
        : Cloneable(other), _factoryNameText(other._factoryNameText), _factoryLevelText(other._factoryLevelText),
          _timeText(other._timeText), _image(other._image), _progressBar(other._progressBar),
          _consumableItemTemplate(other._consumableItemTemplate), _shopItemTemplate(other._shopItemTemplate) {}

    Engine::Ref<Engine::TextComponent> _factoryNameText;
    Engine::Ref<Engine::TextComponent> _factoryLevelText;
    Engine::Ref<Engine::TextComponent> _timeText;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<ConsumableItemBehaviour> _consumableItemTemplate;
    // The shop's market card, for a consumable none of which is held.
    Engine::Ref<ShopItemBehaviour> _shopItemTemplate;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::FactoryConsumablesPopupParameters::PopupId);
    }

    void RefreshConsumables(bool useAnimations) override;
    void OnCompleteCollect(const Game::Model::Identifiers::MaterialId& materialId) override;
    void RefreshEachSecond();
    void RefreshProgressBar();
    // The factory's workers (read now) reach the boosted maximum of its level.
    bool IsFull() const override;


    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_factoryNameText);
        map(_factoryLevelText);
        map(_timeText);
        map(_image);
        map(_progressBar);
        map(_consumableItemTemplate);
        map(_shopItemTemplate);
    }
    std::string TypeName() const override { return "FactoryConsumablesPopupBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void OnClosed() override;

private:
    const char* CardBackgroundState() const override { return ConsumableItemBehaviour::WorkersBackgroundState; }
    void RefreshHeader();
    std::int32_t MaxWorkers() const;
    void UseConsumable(const Row& row) override;
    const char* FullTextKey() const override { return "GUI208"; }

    Game::Model::Identifiers::FactoryId _currentFactoryId;
    std::optional<Game::Model::Factory::FactoryData> _factoryData;
    std::shared_ptr<const ::Definitions::FactoryLevelDefinition> _factoryLevelDefinition;
    bool _marketSubscribed = false;
};

} // namespace Game::Presentation::UI::Popups
