/*
 * Lists the city buildings waiting in the inventory as cards on two tabs and starts the placing of
 * a chosen one. Init reads the city model, and RefreshItems rebuilds the cards for the opened or
 * clicked tab. Both kinds of building share InitializeCards, which looks up the definition rows,
 * fills a card and gives it a click action; the kind-specific part is a small function passed in.
 * A click ends in Place, which closes the popups and raises an event with the building's data and
 * price.
 */
#include "Scripts/Game/Presentation/UI/Popups/BuildingsInventory/BuildingsInventoryPopupBehaviour.h"

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Popups {

namespace {
namespace UX = Quarrowe::Common::UxLibrary;
using Visual = Game::Model::City::Grid::Data::CityBuildingVisualData;

// Placing a waiting building costs one free item.
std::shared_ptr<const Game::Model::ValueObjects::IPrice> FreePrice() {
    return std::make_shared<const Game::Model::ValueObjects::ItemCollectionVO>(
        Game::Model::ValueObjects::Item(Game::Model::Warehouse::MaterialIds::Free, 1));
}
} // namespace

// Copies the template's references only. The tab manager, the cards and the city model belong to
// one instance; the manager's callback in particular points at the popup that made it, so a copy
// makes its own.
BuildingsInventoryPopupBehaviour::BuildingsInventoryPopupBehaviour(const BuildingsInventoryPopupBehaviour& other)
    : Cloneable(other), _populationButton(other._populationButton),
      _residentialBuildingsTabButton(other._residentialBuildingsTabButton),
      _serviceBuildingsTabButton(other._serviceBuildingsTabButton), _cardTemplate(other._cardTemplate),
      _cardsParent(other._cardsParent), _cardsLayout(other._cardsLayout),
      _noBuildingsInInventoryLabel(other._noBuildingsInInventoryLabel),
      _populationInfoTooltipManager(other._populationInfoTooltipManager),
      _functionalityAnimations(other._functionalityAnimations) {}

void BuildingsInventoryPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_populationButton);
    map(_residentialBuildingsTabButton);
    map(_serviceBuildingsTabButton);
    map(_cardTemplate);
    map(_cardsParent);
    map(_cardsLayout);
    map(_noBuildingsInInventoryLabel);
    map(_populationInfoTooltipManager);
    map(_functionalityAnimations);
}

void BuildingsInventoryPopupBehaviour::Awake() {
    Base::Awake();
    InitializeTabButtonsManager();
}

// The callback holds a plain this: the manager is owned by this popup and is destroyed with it.
void BuildingsInventoryPopupBehaviour::InitializeTabButtonsManager() {
    _tabButtonsUIManager = std::make_unique<TabsManager>();
    _tabButtonsUIManager->OnClickTabAction = [this](const BuildingsInventoryTab& tab, UX::UXLibTabButton& button) {
        OnTabClicked(tab, button);
    };
    // Room is set aside once, so adding up to CardsCapacity cards does not reallocate the list.
    _buildingCards.reserve(CardsCapacity);
}

void BuildingsInventoryPopupBehaviour::Init() {
    if (auto* button = _populationButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<BuildingsInventoryPopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClickPopulation(isEnabled);
        });
    }
    PresentationContext* context = Context();
    // Has to be set before RefreshItems, since the card methods make nothing while it is null.
    _cityModel = context != nullptr ? context->GetModel<Game::Model::City::ICityModel>() : nullptr;
    RefreshPopulation();
    InitializeTabButtons(BuildingsInventoryTab::ResidentialBuildings);
    // Passing true selects the opening animation; a tab click passes false.
    RefreshItems(BuildingsInventoryTab::ResidentialBuildings, true);
}

void BuildingsInventoryPopupBehaviour::RefreshPopulation() {
    auto* button = _populationButton.Get();
    PresentationContext* context = Context();
    const auto* city = context != nullptr ? context->GetModel<Game::Model::City::ICityModel>() : nullptr;
    // Without a city model the button keeps the text it had.
    if (button == nullptr || city == nullptr) return;
    if (auto* text = button->Text.Get())
        text->SetText(::Utils::NumberExtensions::ToCV3Format(city->CityMapSessionData().Population));
    // The new number can have another width, so the layout is aligned after the text is set.
    if (auto* layout = button->Layout.Get()) layout->Align();
}

void BuildingsInventoryPopupBehaviour::InitializeTabButtons(BuildingsInventoryTab initTab) {
    // Covers the case that Init runs before Awake has made the manager.
    if (!_tabButtonsUIManager) InitializeTabButtonsManager();
    // A reopen comes through here again, so the earlier registrations are dropped before the
    // buttons are added anew.
    _tabButtonsUIManager->CleanUp();
    PresentationContext* context = Context();
    const auto add = [&](BuildingsInventoryTab id, UX::UXLibTabButton* tab, const std::string& sprite) {
        // A tab missing on the template is left out and the other one still works.
        if (tab == nullptr) return;
        _tabButtonsUIManager->RegisterTabButton(id, *tab);
        if (tab->Image && context != nullptr && context->HasAssets())
            context->Assets().LoadSprite(tab->Image.Get(), sprite, false);
    };
    add(BuildingsInventoryTab::ResidentialBuildings, _residentialBuildingsTabButton.Get(),
        ::Definitions::UISpriteIds::HQMarkerCity.Id());
    add(BuildingsInventoryTab::ServiceBuildings, _serviceBuildingsTabButton.Get(),
        ::Definitions::UISpriteIds::HQMarkerFleet.Id());
    _tabButtonsUIManager->SetTab(initTab);
}

void BuildingsInventoryPopupBehaviour::OnTabClicked(const BuildingsInventoryTab& clickedTab, UX::UXLibTabButton&) {
    RefreshItems(clickedTab, false);
}

// Rebuilds the whole list instead of updating it. The old card objects are destroyed and their
// references cleared before new ones are made, and the label, layout and animation follow last
// because they depend on the finished list.
void BuildingsInventoryPopupBehaviour::RefreshItems(BuildingsInventoryTab tab, bool isInitPopup) {
    _selectedTab = tab;
    if (auto* parent = _cardsParent.Get()) UX::TransformExtensions::DestroyChildObjects(*parent);
    _buildingCards.clear();
    switch (tab) {
    case BuildingsInventoryTab::ServiceBuildings:
        InitializeServiceCards();
        break;
    case BuildingsInventoryTab::ResidentialBuildings:
        InitializeResidentialCards();
        break;
    default:
        // Reached only with a value outside the two tabs, after the old cards have already been
        // removed.
        throw System::ArgumentOutOfRangeException("tab");
    }
    // The list holds only cards that were really made, so the label also appears when the city
    // model is missing or no entry had its definition rows.
    if (auto* label = _noBuildingsInInventoryLabel.Get()) label->SetActive(_buildingCards.empty());
    if (auto* layout = _cardsLayout.Get()) layout->LateAlign();
    ShowCardAnimations(isInitPopup);
}

// Makes an active card under _cardsParent and records it in _buildingCards. Returns null, with
// nothing recorded, when the template or the parent is not set.
Cards::CityBuildingCardBehaviour* BuildingsInventoryPopupBehaviour::NewCard() {
    if (!_cardTemplate || !_cardsParent) return nullptr;
    auto* card = Engine::Instantiate(_cardTemplate, _cardsParent);
    card->SceneObject()->SetActive(true);
    _buildingCards.emplace_back(card);
    return card;
}

// Makes one card for each inventory entry. TBuilding and TStat name the definition rows to look
// up, kind is used only in the log text, and place receives the popup, the prepared visual, both
// rows and the key when the card is clicked.
template <class TBuilding, class TStat, class TEntries, class TPlace>
void BuildingsInventoryPopupBehaviour::InitializeCards(const TEntries& entries, const char* kind, TPlace place) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().Definitions == nullptr) return;
    ::Definitions::GameDefinitions& definitions = *context->Services().Definitions;
    for (const auto& [key, references] : entries) {
        const auto building = definitions.Find<TBuilding>(key.DefinitionId);
        const auto stat = definitions.Find<TStat>(key.StatDefinitionId);
        // An entry without both rows is logged and skipped, so the remaining buildings still get
        // their cards.
        if (building == nullptr || stat == nullptr) {
            Log::Error("BuildingsInventoryPopupBehaviour: no rows for " + std::string(kind) + " building " +
                       key.DefinitionId + ", " + key.StatDefinitionId);
            continue;
        }
        Cards::CityBuildingCardBehaviour* card = NewCard();
        // Ends the loop instead of skipping, because a missing template or parent would stop every
        // further card too.
        if (card == nullptr) return;
        card->SetCardVisual(*building, *stat);
        // Equal buildings share one card. With 3 references the card shows the count 3 and a click
        // places the first of them; with none the count is 0 and the reference stays empty.
        const std::optional<std::string> first = references.empty() ? std::nullopt : references.front();
        Engine::Ref<BuildingsInventoryPopupBehaviour> self(this);
        // The click comes long after this loop, so the closure takes its own copies: the shared
        // pointers keep both rows alive and the key no longer depends on the model's container.
        card->SetPlace(static_cast<std::int32_t>(references.size()), [self, building, stat, first, key, place] {
            auto* popup = self.Get();
            if (popup == nullptr) return;
            // Made anew for each click, as Place hands it over to the event.
            auto visual = std::make_shared<Visual>();
            visual->TemplateName = building->AssetName;
            visual->Size = building->Size();
            visual->IsFromStash = true;
            visual->Reference = first;
            place(*popup, std::move(visual), building, stat, key);
        });
    }
}

void BuildingsInventoryPopupBehaviour::InitializeResidentialCards() {
    if (_cityModel == nullptr) return;
    InitializeCards<::Definitions::BuildingResidentialDefinition, ::Definitions::BuildingResidentialStatDefinition>(
        _cityModel->GetInventoryResidentialBuildings(), "residential",
        [](BuildingsInventoryPopupBehaviour& popup, std::shared_ptr<Visual> visual, const auto& building,
           const auto& stat, const auto&) {
            visual->IsResidential = true;
            visual->IsAuraSource = false;
            // The service pair stays null, which tells the event's receiver that this is a
            // residential building.
            popup.Place(std::move(visual), building, stat, nullptr, nullptr);
        });
}

void BuildingsInventoryPopupBehaviour::InitializeServiceCards() {
    if (_cityModel == nullptr) return;
    InitializeCards<::Definitions::BuildingServiceDefinition, ::Definitions::BuildingServiceStatDefinition>(
        _cityModel->GetInventoryServiceBuildings(), "service",
        [](BuildingsInventoryPopupBehaviour& popup, std::shared_ptr<Visual> visual, const auto& building,
           const auto& stat, const auto& key) {
            visual->IsResidential = false;
            visual->IsAuraSource = true;
            visual->AuraRange = building->AreaServiced();
            // The strength depends on the stored upgrade level, so it is taken from the entry's
            // key and not from the definition alone.
            visual->AuraStrength = ::Definitions::BuildingServiceStatDefinitionExtension::GetAura(*stat, key.UpgradeLevel);
            popup.Place(std::move(visual), nullptr, nullptr, building, stat);
        });
}

// Expects one definition pair to be set and the other to be null; the card functions above call it
// that way.
void BuildingsInventoryPopupBehaviour::Place(std::shared_ptr<Visual> visual,
                                             std::shared_ptr<const ::Definitions::BuildingResidentialDefinition> residential,
                                             std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition> residentialStat,
                                             std::shared_ptr<const ::Definitions::BuildingServiceDefinition> service,
                                             std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> serviceStat) {
    // The popups are closed before the event is raised, so its listeners start placing without
    // this list still open on top.
    UI::Popup::PopupActions::CloseAll();
    auto chosen = std::make_shared<City::Buildings::CityBuildingChosenEvent>();
    chosen->CityBuildingVisualData = std::move(visual);
    chosen->Price = FreePrice();
    chosen->BuildingResidentialDefinition = std::move(residential);
    chosen->BuildingResidentialStatDefinition = std::move(residentialStat);
    chosen->BuildingServiceDefinition = std::move(service);
    chosen->BuildingServiceStatDefinition = std::move(serviceStat);
    TriggerEvent(chosen);
}

void BuildingsInventoryPopupBehaviour::ShowCardAnimations(bool isInitPopup) {
    // Two events tell the first showing from a change of tab; without an animation component the
    // cards appear without one.
    if (auto* animations = _functionalityAnimations.Get())
        animations->SendEvent(isInitPopup ? ShowCardsEvent : ShowCardsWhenChangeCategoryEvent);
}

// The button's flag is ignored, so the tooltip opens whether or not the button counts as enabled.
void BuildingsInventoryPopupBehaviour::OnClickPopulation(bool) {
    if (auto* tooltip = _populationInfoTooltipManager.Get()) tooltip->Init();
}

} // namespace Game::Presentation::UI::Popups
