#pragma once
// "wagon_depo": the player's wagons by category. The all-categories tab lists the owned advanced
// wagons; a category's tab shows its basic wagon and the advanced wagons of the current and the
// previous era, and of older eras those owned. A bar shows the depot's fill, and the shared upgrade
// button leads to the depot's upgrade popup.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/BasicWagonDepotCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotCardBehaviour.h"

namespace Definitions {
class WagonDefinition;
}
namespace Game::Model::WagonDepot {
class IWagonDepotModel;
}

namespace Game::Presentation::UI::Popups {

class WagonDepotPopupBehaviour final
    : public Engine::Cloneable<WagonDepotPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::WagonDepotPopupParameters>> {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::WagonDepotPopupParameters>;

public:
    using WagonCategoryId = Game::Model::Identifiers::WagonCategoryId;
    using Wagons = std::vector<std::shared_ptr<const ::Definitions::WagonDefinition>>;
    // The all-categories tab.
    static const WagonCategoryId& _CATEGORY_ALL();

    WagonDepotPopupBehaviour() = default;
    // The template's references; the tab group and the shown tab are the instance's own.
    WagonDepotPopupBehaviour(const WagonDepotPopupBehaviour& other);

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _storageCapacityProgressBar;
    Engine::Ref<Engine::Transform> _depotWagonsContent;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _categoryTitleText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _advancedCategoryTitleText;
    Engine::Ref<BasicWagonDepotCardBehaviour> _basicWagonDepotCard;
    Engine::Ref<WagonDepotCardBehaviour> _wagonDepotCardTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _tabButtonTemplate;
    Engine::Ref<Engine::Transform> _tabButtonParent;
    Engine::Ref<SharedWidgets::UpgradeButton> _upgradeButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::WagonDepotPopupParameters::PopupId);
    }

    void InitializeTabButtons(const WagonCategoryId& selectedTabId);
    void RefreshItems(const WagonCategoryId& categoryId);
    void CreateWagonsByCategory(const WagonCategoryId& categoryId, Wagons& wagonsToShow) const;
    void Refresh();
    void RefreshUpgradeButton();
    void OnUpgradeClicked(bool isValid);
    // Opens the vehicle shop on its wagons; no control of the popup runs it.
    void OnShopClicked(bool isValid);
    void FinishUpgrade();

    const WagonCategoryId& SelectedWagonCategoryId() const noexcept { return _selectedWagonCategoryId; }
    const std::vector<WagonCategoryId>& TabIds() const noexcept { return _tabIds; }
    // The cards of the list, in its order.
    const std::vector<Engine::Ref<WagonDepotCardBehaviour>>& Cards() const noexcept { return _cards; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "WagonDepotPopupBehaviour"; }

protected:
    void Awake() override;
    void Init() override;
    void OnClosed() override;

private:
    using TabsManager = Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<WagonCategoryId>;
    using DepotEvents = Game::Model::WagonDepot::WagonDepotEvents;

    void OnTabClicked(const WagonCategoryId& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton& tabButton);
    void OnWagonDepotChanged(const DepotEvents::WagonDepotChangedEvent& evt);
    void OnWagonDepotUpgraded(const DepotEvents::WagonDepotUpgradedEvent& evt);
    void AddTab(const WagonCategoryId& id, const std::string& sprite, const std::string& text, const std::string& marker);
    void Subscribe(bool on);

    std::unique_ptr<TabsManager> _tabButtonsUIManager;
    std::vector<WagonCategoryId> _tabIds;
    std::vector<Engine::Ref<WagonDepotCardBehaviour>> _cards;
    WagonCategoryId _selectedWagonCategoryId;
    const Game::Model::WagonDepot::IWagonDepotModel* _wagonDepotModel = nullptr;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
