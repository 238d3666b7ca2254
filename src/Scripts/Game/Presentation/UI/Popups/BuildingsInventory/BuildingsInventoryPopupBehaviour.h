#pragma once
// "buildings_inventory": the city buildings owned but not placed, one card per kind with the
// number waiting, on a residential and a service tab. A card's place button closes every popup
// and hands the kind's first waiting building to the placement flow, at no cost. The popup does
// not follow the model while open: a tab is rebuilt each time it is shown.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Engine/UIGraph/GraphController.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingsPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipManager.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"
#include "System/Enum.h"

namespace Game::Presentation::UI::Popups {

class BuildingsInventoryPopupBehaviour final
    : public Engine::Cloneable<BuildingsInventoryPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::BuildingsInventoryPopupParameters>> {
    using Base = UI::Popup::CVPopup<::Game::Presentation::BuildingsInventoryPopupParameters>;

public:
    enum class BuildingsInventoryTab { ResidentialBuildings = 0, ServiceBuildings = 1 };
    SYSTEM_NESTED_ENUM(BuildingsInventoryTab, ResidentialBuildings, ServiceBuildings)
    static constexpr const char* ShowCardsEvent = "OnShowCards";
    static constexpr const char* ShowCardsWhenChangeCategoryEvent = "OnShowCardsWhenChangeCategory";
    static constexpr std::size_t CardsCapacity = 7;

    BuildingsInventoryPopupBehaviour() = default;
    // The template's references; the tab group, the shown tab and the cards are the instance's own.
    BuildingsInventoryPopupBehaviour(const BuildingsInventoryPopupBehaviour& other);

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _populationButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _residentialBuildingsTabButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _serviceBuildingsTabButton;
    Engine::Ref<Cards::CityBuildingCardBehaviour> _cardTemplate;
    Engine::Ref<Engine::Transform> _cardsParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _cardsLayout;
    Engine::Ref<Engine::SceneObject> _noBuildingsInInventoryLabel;
    Engine::Ref<SharedWidgets::PopulationInfoTooltipManager> _populationInfoTooltipManager;
    // The popup's animation component.
    Engine::Ref<Engine::UIGraph::GraphController> _functionalityAnimations;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::BuildingsInventoryPopupParameters::PopupId);
    }

    void RefreshPopulation();
    void InitializeTabButtons(BuildingsInventoryTab initTab);
    // ArgumentOutOfRangeException for a value that names no tab.
    void RefreshItems(BuildingsInventoryTab tab, bool isInitPopup);
    void InitializeResidentialCards();
    void InitializeServiceCards();
    void ShowCardAnimations(bool isInitPopup);
    void OnClickPopulation(bool isEnabled);

    BuildingsInventoryTab SelectedTab() const noexcept { return _selectedTab; }
    const std::vector<Engine::Ref<Cards::CityBuildingCardBehaviour>>& BuildingCards() const noexcept {
        return _buildingCards;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "BuildingsInventoryPopupBehaviour"; }

protected:
    void Awake() override;
    void Init() override;

private:
    using TabsManager = Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<BuildingsInventoryTab>;

    void InitializeTabButtonsManager();
    void OnTabClicked(const BuildingsInventoryTab& clickedTab, Quarrowe::Common::UxLibrary::UXLibTabButton& tabButton);
    Cards::CityBuildingCardBehaviour* NewCard();
    // One card per kind of stashed building (kind names it in the log of a missing row); its place
    // button starts placing the first stashed one, whose visual place completes.
    template <class TBuilding, class TStat, class TEntries, class TPlace>
    void InitializeCards(const TEntries& entries, const char* kind, TPlace place);
    void Place(std::shared_ptr<Game::Model::City::Grid::Data::CityBuildingVisualData> visual,
               std::shared_ptr<const ::Definitions::BuildingResidentialDefinition> residential,
               std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition> residentialStat,
               std::shared_ptr<const ::Definitions::BuildingServiceDefinition> service,
               std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> serviceStat);

    std::unique_ptr<TabsManager> _tabButtonsUIManager;
    BuildingsInventoryTab _selectedTab = BuildingsInventoryTab::ResidentialBuildings;
    const Game::Model::City::ICityModel* _cityModel = nullptr;
    std::vector<Engine::Ref<Cards::CityBuildingCardBehaviour>> _buildingCards;
};

} // namespace Game::Presentation::UI::Popups
