#pragma once
// "factory_upgrade": one factory's next level against its current one (name, level, batch changes,
// new products, workers capacity), the price with its era-year requirement and the duration, and
// the three ways forward: upgrade for materials, upgrade for gems, and while the upgrade runs,
// finish it at once for gems. A factory whose event is over closes the screen; a finished upgrade
// closes every popup and reopens the factory.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryUpgrade/FactoryUpgradeItemBehaviour.h"

namespace Game::Model::Factory {
class IFactoryModel;
}

namespace Game::Presentation::UI::Popups {

class FactoryUpgradePopupBehaviour final
    : public Engine::Cloneable<FactoryUpgradePopupBehaviour,
                               UI::Popup::BuildingUpgradePopupBehaviour<
                                   ::Game::Presentation::Popups::FactoryUpgradePopupParameters,
                                   ::Definitions::FactoryLevelDefinition>> {
    using Base = UI::Popup::BuildingUpgradePopupBehaviour<::Game::Presentation::Popups::FactoryUpgradePopupParameters,
                                                          ::Definitions::FactoryLevelDefinition>;

public:
    FactoryUpgradePopupBehaviour() = default;
    FactoryUpgradePopupBehaviour(const FactoryUpgradePopupBehaviour& other)
        : Cloneable(other), _buildingName(other._buildingName), _workersCapacityFromTo(other._workersCapacityFromTo),
          _contentHolderLayout(other._contentHolderLayout), _workersCapacityHolder(other._workersCapacityHolder),
          _newProductHolder(other._newProductHolder), _newProductsLayout(other._newProductsLayout),
          _batchChangeInfo(other._batchChangeInfo), _batchChangeLayout(other._batchChangeLayout),
          _newProducts(other._newProducts), _upgradeItems(other._upgradeItems) {}

    Engine::Ref<Engine::TextComponent> _buildingName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _workersCapacityFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _contentHolderLayout;
    Engine::Ref<Engine::UIRect> _workersCapacityHolder;
    Engine::Ref<Engine::UIRect> _newProductHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _newProductsLayout;
    Engine::Ref<Engine::UIRect> _batchChangeInfo;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _batchChangeLayout;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _newProducts;
    std::vector<Engine::Ref<FactoryUpgradeItemBehaviour>> _upgradeItems;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::FactoryUpgradePopupParameters::PopupId);
    }

    void SetupPopupData();
    // The factory's data is read anew each second; the hand-back waits for a next level.
    void Refresh() override;
    // The warehouse holds the next level's price and its era year has been reached.
    bool CanUpgrade() const override;
    void FinishUpgrade();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_buildingName);
        map(_workersCapacityFromTo);
        map(_contentHolderLayout);
        map(_workersCapacityHolder);
        map(_newProductHolder);
        map(_newProductsLayout);
        map(_batchChangeInfo);
        map(_batchChangeLayout);
        map(_newProducts);
        map(_upgradeItems);
    }
    std::string TypeName() const override { return "FactoryUpgradePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

    bool HasBuilding() const override { return _factoryModel != nullptr; }
    std::shared_ptr<const ::Definitions::FactoryLevelDefinition> NextLevel() const override { return _nextLevelDefinition; }
    // The factory's finish time is later than the server time.
    bool IsUpgrading() const override;
    System::DateTime UpgradeFinishedAt() const override;
    void SendUpgrade() override;
    void SendUpgradeForGems() override;
    void SendSpeedUp() override;
    void OnUpgradeTimeReached() override { this->CloseSelf(); }

private:
    void SetupUpgradeItemsHolder();
    void SetupNewProductsHolder();
    void SetupWorkersProgressBar();
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);

    std::shared_ptr<const ::Definitions::FactoryDefinition> _factoryDefinition;
    std::shared_ptr<const ::Definitions::FactoryLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::FactoryLevelDefinition> _nextLevelDefinition;
    std::optional<Game::Model::Factory::FactoryData> _factoryData;
    const Game::Model::Factory::IFactoryModel* _factoryModel = nullptr;
    std::shared_ptr<const ::Definitions::EventRunDefinition> _eventRun;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
