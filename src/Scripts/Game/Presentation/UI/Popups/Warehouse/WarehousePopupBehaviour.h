#pragma once
// "warehouse": the player's stock, one tab at a time (raw materials, products, consumables, and one
// tab per live event the player joined), how full the warehouse is, and the shared upgrade button,
// which leads to the warehouse upgrade popup. The pooled instance keeps the last tab shown, so a
// tap on the building returns to it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehouseItemBehaviour.h"

namespace Game::Model::Warehouse {
class IWarehouseModel;
}
namespace Game::Model::Era {
class IEraModel;
}

namespace Game::Presentation::UI::Popups {

class WarehousePopupBehaviour final
    : public Engine::Cloneable<WarehousePopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::WarehousePopupParameters>> {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::WarehousePopupParameters>;

public:
    static constexpr const char* ShowConsumablesInfoTextEvent = "OnShowConsumablesInfoText";
    static constexpr const char* ShowUpgradeEvent = "OnShowUpgrade";
    static constexpr std::size_t ItemsCapacity = 151;

    WarehousePopupBehaviour() = default;
    // The template's references; the tab group, the tiles and the last tab are the instance's own.
    WarehousePopupBehaviour(const WarehousePopupBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::UIRect> _uprgadeProgressHolder;
    Engine::Ref<Engine::UIRect> _consumablesInfoHolder;
    Engine::Ref<SharedWidgets::UpgradeButton> _upgradeButton;
    Engine::Ref<Engine::ScrollRect> _warehouseScrollRect;
    Engine::Ref<WarehouseItemBehaviour> _warehouseItemTemplate;
    Engine::Ref<Engine::Transform> _tabParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _tabButtonTemplate;
    Quarrowe::Common::UxLibrary::UXLibAnimations _specificAnimations;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::WarehousePopupParameters::PopupId);
    }

    void Refresh();
    void InitializeTabButtons(const std::string& selectedTabId);
    void RefreshItems(const std::string& tabId, bool isInit);
    void RefreshProgressBar(bool isProgressAnimation);
    void RefreshUpgradeButton();
    void OnUpgradeButtonClicked(bool isEnabled);
    // Sends "Warehouse:FinishUpgrade" and closes; no control of this popup runs it.
    void ClaimUpgrade();

    const std::string& CurrentTabId() const noexcept { return _currentTabId; }
    // The tab ids in creation order.
    const std::vector<std::string>& TabIds() const noexcept { return _tabIds; }
    // The tiles now shown, in list order.
    const std::vector<Engine::Ref<WarehouseItemBehaviour>>& Tiles() const noexcept { return _tiles; }
    WarehouseItemBehaviour* Tile(const Game::Model::Identifiers::MaterialId& materialId) const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "WarehousePopupBehaviour"; }

protected:
    void Awake() override;
    void Init() override;
    void OnClosed() override;

private:
    using TabsManager = Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<std::string>;

    void OnClickTabAction(const std::string& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton& tabButton);
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnWarehouseUpgraded(const Game::Model::Warehouse::WarehouseEvents::WarehouseUpgradedEvent& evt);
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    void OnChangeProgress(int current, int max);
    void AddMaterialItem(const Game::Model::MaterialData& materialData);
    void ActivateConsumablesInfoHolder(bool isInit);
    void ActivateUpgradeProgressHolder(bool isInit);
    void AddTab(const std::string& id, const std::string& sprite, const std::string& text);
    bool IsListed(const ::Definitions::MaterialDefinition& material, const std::string& tabId) const;
    void RegisterEvents();
    void UnregisterEvents();

    std::unique_ptr<TabsManager> _tabButtonsUIManager;
    const Game::Model::Warehouse::IWarehouseModel* _warehouseModel = nullptr;
    const Game::Model::Era::IEraModel* _eraModel = nullptr;
    std::vector<std::shared_ptr<const ::Definitions::MaterialDefinition>> _allMaterialDefinitions;
    std::string _currentTabId;
    std::unordered_map<std::string, Engine::Ref<WarehouseItemBehaviour>> _items;
    std::vector<Engine::Ref<WarehouseItemBehaviour>> _tiles;
    std::vector<std::string> _tabIds;
};

} // namespace Game::Presentation::UI::Popups
