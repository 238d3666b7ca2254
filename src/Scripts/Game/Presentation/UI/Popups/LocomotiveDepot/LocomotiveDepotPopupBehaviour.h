/*
 * Shows the depot's vehicles as cards under a row of tabs, with one tab id selected at a time and
 * the list built for it kept in a vector that the cards share. Selecting an era, refreshing the
 * items and refreshing the cards are separate public steps, while the helpers that add vehicles,
 * order them and make cards are private. Owned and buyable cards are tracked apart, each group
 * with a holder of its own. The handlers for warehouse, locomotive, passenger train and depot
 * events have a matching register and unregister pair.
 */
#pragma once
// "locomotive_depot": the fleet of the trainyard's locomotive depot, era by era. The all-vehicles
// tab lists what the player owns; an era's tab lists the owned vehicles of that era and what it
// offers, not-owned cards first. Above the list stand the depot's level and the shared upgrade
// button, which leads to the depot's upgrade popup.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepot/LocomotiveDepotCardBehaviour.h"

namespace Game::Model::Era {
// A forward declaration is enough here because the class holds just a pointer to the model; code
// that calls it needs the full header.
class IEraModel;
}
namespace Game::Model::LocomotiveDepot {
class ILocomotiveDepotModel;
}

namespace Game::Presentation::UI::Popups {

// The copy constructor and RemapReferences work as a pair when the popup is cloned: the first
// takes over the template's references, the second lets the map replace them. A reference field
// added below therefore needs a place in both.
class LocomotiveDepotPopupBehaviour final
    : public Engine::Cloneable<LocomotiveDepotPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::LocomotiveDepotPopupParameters>> {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::LocomotiveDepotPopupParameters>;

public:
    using EraId = Game::Model::Identifiers::EraId;
    using DetailData = ::Game::Presentation::Popups::LocomotiveDetailData;
    // The all-vehicles tab.
    static const EraId& _CATEGORY_ALL();

    LocomotiveDepotPopupBehaviour() = default;
    // The template's references; the tab group, the cards and the list are the instance's own.
    LocomotiveDepotPopupBehaviour(const LocomotiveDepotPopupBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _buildingLevel;
    Engine::Ref<Engine::TextComponent> _locomotivesTitleText;
    Engine::Ref<Engine::Transform> _ownedlocomotivesHolder;
    Engine::Ref<Engine::Transform> _buyableLocomotivesHolder;
    Engine::Ref<Engine::SceneObject> _buyableLocomotivesHolderHeader;
    Engine::Ref<Engine::ScrollRect> _locomotivesScrollRect;
    Engine::Ref<LocomotiveDepotCardBehaviour> _locomotiveCardTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _popupHeader;
    Engine::Ref<SharedWidgets::UpgradeButton> _upgradeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _tabButtonTemplate;
    // Tabs come from two templates: this one carries an era badge, the one above is a plain tab
    // button.
    Engine::Ref<SharedWidgets::UXEraBadgeTabButton> _tabEraBadgeButtonTemplate;
    Engine::Ref<Engine::Transform> _tabButtonParent;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::LocomotiveDepotPopupParameters::PopupId);
    }

    void SelectEra(const EraId& eraId);
    void RefreshItems(const EraId& eraId);
    void RefreshCards();
    void RefreshUpgradeButton();
    void SetupLevel();
    void OnUpgradeButtonClicked(bool isEnabled);
    // Sends "LocomotiveDepot:FinishUpgrade" and closes.
    void FinishUpgrade();

    // Returns a reference to the member, so a caller that keeps it across a tab change sees the
    // new id, not the one it first read.
    const EraId& SelectedEraId() const noexcept { return _selectedEraId; }
    // The tab ids in creation order.
    const std::vector<EraId>& TabIds() const noexcept { return _tabIds; }
    // Dereferences without a check, which holds as long as _currentList is not set to null. It
    // starts out as an empty vector, so the call is valid before the first refresh. The reference
    // lasts no longer than that vector.
    const std::vector<DetailData>& CurrentList() const noexcept { return *_currentList; }
    const std::vector<Engine::Ref<LocomotiveDepotCardBehaviour>>& OwnedCards() const noexcept { return _ownedCards; }
    const std::vector<Engine::Ref<LocomotiveDepotCardBehaviour>>& BuyableCards() const noexcept { return _buyableCards; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "LocomotiveDepotPopupBehaviour"; }

protected:
    void Awake() override;
    void Init() override;
    void OnClosed() override;

private:
    using TabsManager = Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<EraId>;

    void OnTabClicked(const EraId& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton& tabButton);
    void InitializeTabButtons();
    // The era is passed by pointer, so null can stand for no particular era, which a reference
    // could not express.
    void AddPassengerTrains(const EraId* eraId, std::vector<DetailData>& list) const;
    void AddLocomotives(const EraId* eraId, std::vector<DetailData>& list) const;
    bool SortByLevel(const DetailData& x, const DetailData& y) const;
    int CompareByLevel(const DetailData& x, const DetailData& y) const;
    void AddCard(int index);
    void ShowBuyableHeader();
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnLocomotiveAssignId(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent& evt);
    void OnPassengerTrainAssignId(
        const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent& evt);
    void OnLocomotiveDepotUpgraded(
        const Game::Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent& evt);
    // The handlers are members, so a subscription that outlived the popup would call into a dead
    // object; each registration here needs its counterpart in UnregisterEvents.
    void RegisterEvents();
    void UnregisterEvents();

    // Being a unique_ptr, this member rules out a defaulted copy constructor, which is why the
    // class has to write its own.
    std::unique_ptr<TabsManager> _tabButtonsUIManager;
    std::vector<EraId> _tabIds;
    std::vector<Engine::Ref<LocomotiveDepotCardBehaviour>> _ownedCards;
    std::vector<Engine::Ref<LocomotiveDepotCardBehaviour>> _buyableCards;
    EraId _selectedEraId;
    // Plain observing pointers: the popup does not own the models, and both are null until they
    // are assigned.
    const Game::Model::Era::IEraModel* _eraModel = nullptr;
    const Game::Model::LocomotiveDepot::ILocomotiveDepotModel* _locomotiveDepotModel = nullptr;
    // Shared with the cards, which hand it to the detail popup on a tap.
    std::shared_ptr<std::vector<DetailData>> _currentList = std::make_shared<std::vector<DetailData>>();
};

} // namespace Game::Presentation::UI::Popups
