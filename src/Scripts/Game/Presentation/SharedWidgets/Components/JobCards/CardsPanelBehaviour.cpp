/*
 * Builds the job and mega job cards of a location or a region and routes clicks on them. Both Init
 * overloads follow the same path: CleanUp removes the old cards, PlaceCards creates the new ones
 * under their categories and counts them, and the counts decide which categories are visible. The
 * outer layout is aligned last. _cards holds the placed cards in order and serves index selection
 * and single selection. Clicks come back through callbacks that reach the panel by reference and
 * lead on to the popup router or the station screen.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/CardsPanelBehaviour.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"

namespace Game::Presentation::SharedWidgets {

namespace Ids = Game::Model::Identifiers;
using ::Definitions::JobTypeEnum;

namespace {

// Walks the children by rising index, which reaches each of them only as long as Destroy leaves a
// child under its parent for the length of the loop. Hiding the card first takes it out of view
// without waiting for its destruction.
void DestroyCardsOf(const Engine::Ref<ListCategoryBehaviour>& category) {
    Engine::UIRect* parent = category ? category->CardsParent() : nullptr;
    if (parent == nullptr) return;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
}

// Gives an empty reference when the category or its parent is missing; PlaceCards tests for that
// before it instantiates.
Engine::Ref<Engine::Transform> CardsParentOf(const Engine::Ref<ListCategoryBehaviour>& category) {
    return Engine::Ref<Engine::Transform>(category ? category->CardsParent() : nullptr);
}

} // namespace

// Copies the configured references only. _cards is left out, so a copy starts with no cards
// instead of sharing those of its source.
CardsPanelBehaviour::CardsPanelBehaviour(const CardsPanelBehaviour& other)
    : Engine::Cloneable<CardsPanelBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      _cardParentLayout(other._cardParentLayout), _locationCard(other._locationCard),
      _cargoJobCardTemplate(other._cargoJobCardTemplate), _materialJobCardTemplate(other._materialJobCardTemplate),
      _passengersJobCardTemplate(other._passengersJobCardTemplate), _megaJobCardTemplate(other._megaJobCardTemplate),
      _passengersAutomationCardTemplate(other._passengersAutomationCardTemplate),
      _cargoAutomationCardTemplate(other._cargoAutomationCardTemplate), _locationCategory(other._locationCategory),
      _cargoJobsCategory(other._cargoJobsCategory), _rawMaterialJobsCategory(other._rawMaterialJobsCategory),
      _passengerJobsCategory(other._passengerJobsCategory), _megaJobsCategory(other._megaJobsCategory),
      _scrollContent(other._scrollContent) {}

// Covers the same references as the copy constructor. One added there belongs here too, or the
// copy would keep pointing at the source's object.
void CardsPanelBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_cardParentLayout);
    map(_locationCard);
    map(_cargoJobCardTemplate);
    map(_materialJobCardTemplate);
    map(_passengersJobCardTemplate);
    map(_megaJobCardTemplate);
    map(_passengersAutomationCardTemplate);
    map(_cargoAutomationCardTemplate);
    map(_locationCategory);
    map(_cargoJobsCategory);
    map(_rawMaterialJobsCategory);
    map(_passengerJobsCategory);
    map(_megaJobsCategory);
    map(_scrollContent);
}

// Entries that no longer resolve or are not an ICard are left out, so an index into this list can
// differ from one into _cards. The location card is not part of it.
std::vector<ICard*> CardsPanelBehaviour::Cards() const {
    std::vector<ICard*> cards;
    for (const auto& card : _cards) {
        if (auto* asCard = dynamic_cast<ICard*>(card.Get())) cards.push_back(asCard);
    }
    return cards;
}

// Both Init overloads start here. The location card is a fixed member rather than an instantiated
// one, so it is reset with DeInit and its category is not emptied.
void CardsPanelBehaviour::CleanUp() {
    DestroyCardsOf(_megaJobsCategory);
    DestroyCardsOf(_cargoJobsCategory);
    DestroyCardsOf(_rawMaterialJobsCategory);
    DestroyCardsOf(_passengerJobsCategory);
    _cards.clear();
    if (auto* card = _locationCard.Get()) card->DeInit();
}

// Mega jobs are placed before jobs, which gives them the lowest indices in _cards. locationMode
// raises the region events and selects each card; firstShow has an effect only together with it.
CardsPanelBehaviour::Counts CardsPanelBehaviour::PlaceCards(const std::vector<std::shared_ptr<MegaJobData>>& megaJobs,
                                                            const std::vector<Game::Model::Job::JobData>& jobs,
                                                            bool locationMode, bool firstShow) {
    const PresentationServices& services = Require(Context()).Services();
    auto& definitions = Require(services.Definitions);
    const auto* locations = Require(services.GameModel).GetReadOnly<Game::Model::Location::ILocationModel>();
    // The callbacks hold a reference instead of a bare pointer, so a click that arrives when the
    // panel no longer resolves does nothing.
    const auto self = Engine::Ref<CardsPanelBehaviour>(this);
    const auto onSelected = [self](ICard& card) {
        if (CardsPanelBehaviour* panel = self.Get()) panel->OnCardSelected(card);
    };
    // Counts cards created, not jobs passed in. One passenger, one cargo, one generated_cargo and
    // one raw_material job at a disabled location give Passenger 1, Cargo 2 and RawMaterial 0.
    Counts counts;

    for (const auto& megaJob : megaJobs) {
        if (megaJob == nullptr || !_megaJobCardTemplate) continue;
        const auto parent = CardsParentOf(_megaJobsCategory);
        if (!parent) continue;
        auto* card = Engine::Instantiate(_megaJobCardTemplate, parent);
        card->Init(
            *megaJob,
            [self](const MegaJobData& data, bool) {
                if (CardsPanelBehaviour* panel = self.Get()) panel->OnMegaJobTrainyardButtonClicked(data);
            },
            true, onSelected);
        // In location mode all cards start selected; a later click through OnCardSelected leaves
        // just one.
        if (locationMode) card->Select();
        _cards.emplace_back(card);
        ++counts.MegaJobs;
    }

    const auto onDispatch = [self](const Game::Model::Job::JobData& job, bool showWarningMessage) {
        if (CardsPanelBehaviour* panel = self.Get()) panel->OnJobCardClicked(job, showWarningMessage);
    };
    for (const auto& job : jobs) {
        // Raised before the definition is looked up, so a job counts as shown even if no card
        // follows. On the first show the claimed event precedes the shown event.
        if (locationMode) {
            if (firstShow) TriggerEvent(Game::Presentation::Region::RegionEvents::JobClaimedEvent{job.DefinitionId});
            TriggerEvent(Game::Presentation::Region::RegionEvents::RegionJobShownEvent{job.DefinitionId});
        }
        const auto definition = definitions.Find<::Definitions::JobDefinition>(job.DefinitionId.Id());
        if (definition == nullptr) continue;
        // Stays null on every path that yields no card: a type without a case, a missing template
        // or parent, or a raw material location that is unknown or disabled. The check after the
        // switch then skips the job.
        JobCardBehaviour* card = nullptr;
        switch (definition->JobType()) {
        case JobTypeEnum::passenger:
            if (_passengersJobCardTemplate && CardsParentOf(_passengerJobsCategory)) {
                card = Engine::Instantiate(_passengersJobCardTemplate, CardsParentOf(_passengerJobsCategory));
                ++counts.Passenger;
            }
            break;
        // Generated cargo shares the template, category and count of ordinary cargo.
        case JobTypeEnum::cargo:
        case JobTypeEnum::generated_cargo:
            if (_cargoJobCardTemplate && CardsParentOf(_cargoJobsCategory)) {
                card = Engine::Instantiate(_cargoJobCardTemplate, CardsParentOf(_cargoJobsCategory));
                ++counts.Cargo;
            }
            break;
        case JobTypeEnum::raw_material:
        case JobTypeEnum::generated_raw_material: {
            const auto* location = locations != nullptr ? locations->GetLocation(definition->LocationId()) : nullptr;
            // This break leaves the switch, not the loop, with card still null.
            if (location == nullptr || !location->Enabled) break;
            if (_materialJobCardTemplate && CardsParentOf(_rawMaterialJobsCategory)) {
                card = Engine::Instantiate(_materialJobCardTemplate, CardsParentOf(_rawMaterialJobsCategory));
                ++counts.RawMaterial;
            }
            break;
        }
        default:
            break;
        }
        if (card == nullptr) continue;
        card->Init(job, onDispatch, true, onSelected);
        if (locationMode) card->Select();
        _cards.emplace_back(card);
    }
    return counts;
}

// The category, its inner component and the layout may each be missing; alignment is then skipped.
void CardsPanelBehaviour::LateAlign(const Engine::Ref<ListCategoryBehaviour>& category) {
    if (!category || category->Category() == nullptr) return;
    if (auto* layout = category->Category()->Layout.Get()) layout->LateAlign();
}

void CardsPanelBehaviour::SetActive(const Engine::Ref<ListCategoryBehaviour>& category, bool active) {
    if (category) category->SceneObject()->SetActive(active);
}

// Location view: no separators, no location card, and each card selected from the start.
void CardsPanelBehaviour::Init(const Ids::LocationId& locationId, bool firstShow) {
    CleanUp();
    // An id without a value leaves the panel emptied, with the categories' active flags untouched.
    if (!locationId.HasValue()) return;
    const PresentationServices& services = Require(Context()).Services();
    const Counts counts = PlaceCards(Require(services.MegaJobModel).GetAvailableMegaJobsInLocation(locationId),
                                     Require(services.JobModel).GetJobsInLocation(locationId), true, firstShow);
    for (const auto* category : {&_megaJobsCategory, &_cargoJobsCategory, &_rawMaterialJobsCategory, &_passengerJobsCategory}) {
        if (*category == nullptr) continue;
        if (Engine::Transform* separator = (*category)->CategorySeparator()) separator->SceneObject()->SetActive(false);
    }
    SetActive(_locationCategory, false);
    // Each category is aligned before the empty ones are switched off, and the outer layout comes
    // last, when it is settled which categories are active.
    LateAlign(_megaJobsCategory);
    LateAlign(_cargoJobsCategory);
    LateAlign(_rawMaterialJobsCategory);
    LateAlign(_passengerJobsCategory);
    SetActive(_megaJobsCategory, counts.MegaJobs > 0);
    SetActive(_cargoJobsCategory, counts.Cargo > 0);
    SetActive(_rawMaterialJobsCategory, counts.RawMaterial > 0);
    SetActive(_passengerJobsCategory, counts.Passenger > 0);
    if (auto* layout = _cardParentLayout.Get()) layout->LateAlign();
}

// Region view: separators carry a title and a count, and at most one card is selected.
// selectedItemIndex counts in the order of Cards(), mega jobs first.
void CardsPanelBehaviour::Init(const Ids::RegionId& regionId, int selectedItemIndex) {
    CleanUp();
    if (!regionId.HasValue()) return;
    const PresentationServices& services = Require(Context()).Services();
    const auto region = Require(services.Definitions).Get<::Definitions::RegionDefinition>(regionId.Id());
    const bool hasGraphics = region->HasGraphics();
    // The same flag decides at the end whether the location category is visible, so the card is
    // filled exactly when it can be seen.
    if (hasGraphics) {
        if (auto* card = _locationCard.Get()) card->Init(regionId);
    }
    const Counts counts = PlaceCards(Require(services.MegaJobModel).GetAvailableMegaJobsInRegion(regionId),
                                     Require(services.JobModel).GetJobsInRegion(regionId), false, false);

    const std::vector<ICard*> cards = Cards();
    // With three cards, index 2 selects the last one, while 3 or -1 selects none and leaves the
    // scroll position alone.
    if (selectedItemIndex >= 0 && static_cast<std::size_t>(selectedItemIndex) < cards.size()) {
        // Aligned at once instead of late, because the child's position is read a few lines below.
        if (auto* layout = _cardParentLayout.Get()) layout->Align();
        cards[static_cast<std::size_t>(selectedItemIndex)]->Select();
        Engine::Transform* parent = _cardParentLayout ? _cardParentLayout->Transform() : nullptr;
        if (parent != nullptr && selectedItemIndex < parent->ChildCount() && _scrollContent) {
            if (const auto* child = dynamic_cast<const Engine::UIRect*>(parent->GetChild(selectedItemIndex))) {
                // The content moves against the child's offset: a child at x 300 puts the content
                // at -300. The vertical position is reset to 0.
                _scrollContent->SetAnchoredPosition(Engine::Vector2(-child->AnchoredPosition().x, 0.0F));
            }
        }
    }

    const auto translate = [&](std::string_view key) {
        return services.Localization != nullptr ? services.Localization->Translate(key) : std::string(key);
    };
    // The location category has a fixed count of 1; the others show the number of cards placed.
    if (_locationCategory) _locationCategory->SetSeparator(translate("GUI571"), 1);
    if (_megaJobsCategory) _megaJobsCategory->SetSeparator(translate("GUI572"), counts.MegaJobs);
    if (_cargoJobsCategory) _cargoJobsCategory->SetSeparator(translate("GUI560"), counts.Cargo);
    if (_rawMaterialJobsCategory) _rawMaterialJobsCategory->SetSeparator(translate("GUI135"), counts.RawMaterial);
    if (_passengerJobsCategory) _passengerJobsCategory->SetSeparator(translate("GUI561"), counts.Passenger);
    LateAlign(_megaJobsCategory);
    LateAlign(_cargoJobsCategory);
    LateAlign(_rawMaterialJobsCategory);
    LateAlign(_passengerJobsCategory);
    LateAlign(_locationCategory);
    // These flags are also what AreAnyJobsListed and GetSeparatorTransforms read back later.
    SetActive(_megaJobsCategory, counts.MegaJobs > 0);
    SetActive(_cargoJobsCategory, counts.Cargo > 0);
    SetActive(_rawMaterialJobsCategory, counts.RawMaterial > 0);
    SetActive(_passengerJobsCategory, counts.Passenger > 0);
    SetActive(_locationCategory, hasGraphics);
    if (auto* layout = _cardParentLayout.Get()) layout->LateAlign();
}

// Judges by the active flags that Init sets, not by _cards. The location category is ignored,
// since it holds no job.
bool CardsPanelBehaviour::AreAnyJobsListed() const {
    for (const auto* category : {&_cargoJobsCategory, &_rawMaterialJobsCategory, &_passengerJobsCategory, &_megaJobsCategory}) {
        if (*category && (*category)->SceneObject()->ActiveSelf()) return true;
    }
    return false;
}

// Inactive categories are skipped, so a position in the result does not name a fixed category:
// with only cargo and mega jobs active, cargo is 0 and mega jobs 1. Mega jobs come last here,
// unlike in the card order.
std::vector<Engine::Ref<Engine::Transform>> CardsPanelBehaviour::GetSeparatorTransforms() const {
    std::vector<Engine::Ref<Engine::Transform>> separators;
    for (const auto* category :
         {&_locationCategory, &_cargoJobsCategory, &_rawMaterialJobsCategory, &_passengerJobsCategory, &_megaJobsCategory}) {
        if (!*category || !(*category)->SceneObject()->ActiveSelf()) continue;
        if (Engine::Transform* separator = (*category)->CategorySeparator()) separators.emplace_back(separator);
    }
    return separators;
}

// The separators of the four job categories are repositioned on each update; the location category
// is not among them.
void CardsPanelBehaviour::Update() {
    for (const auto* category : {&_megaJobsCategory, &_cargoJobsCategory, &_rawMaterialJobsCategory, &_passengerJobsCategory}) {
        if (*category) (*category)->UpdateSeparatorPosition();
    }
}

// Deselects all cards, the clicked one included, so its Select has to come last.
void CardsPanelBehaviour::OnCardSelected(ICard& card) {
    for (ICard* each : Cards()) each->Deselect();
    card.Select();
}

void CardsPanelBehaviour::OnJobCardClicked(const Game::Model::Job::JobData& jobData, bool) {
    if (!jobData.DefinitionId.HasValue()) return;
    const PresentationServices& services = Require(Context()).Services();
    // The calls below need the concrete manager, so a missing or different one throws instead of
    // swallowing the click.
    auto* router = dynamic_cast<Managers::AutoPopupManager*>(services.AutoPopupManager);
    if (router == nullptr) throw System::NullReferenceException();
    // Any progress, say a CurrentAmount of 5, opens the job itself; at 0 the player is sent to an
    // arrived train or the train list.
    if (jobData.MaterialProgress.CurrentAmount != 0) {
        router->OpenJob(jobData.DefinitionId, std::string(), JobTypeEnum::cargo);
    } else {
        router->ShowArrivedTrainOrTrainList(jobData.DefinitionId, 0);
    }
}

// Three outcomes in order: a begun job that has not passed its finish time opens the train list, a
// job without its train at the unload point leads to the station, and otherwise the mega job
// opens.
void CardsPanelBehaviour::OnMegaJobTrainyardButtonClicked(const MegaJobData& megaJobData) {
    const PresentationServices& services = Require(Context()).Services();
    auto* router = dynamic_cast<Managers::AutoPopupManager*>(services.AutoPopupManager);
    if (router == nullptr) throw System::NullReferenceException();
    // The finish moment itself still counts as running: with FinishedAt at 12:00, the train list
    // opens at 11:59 and at 12:00, but not at 12:01.
    if (Game::Model::MegaJob::LocomotiveMegaJobDataExtension::JobHasBegun(megaJobData) &&
        !(megaJobData.FinishedAt < services.ServerNow())) {
        router->OpenTrainList(1);
        return;
    }
    const TrainAI::ITrainyardStation* station =
        services.TrainyardManager != nullptr ? services.TrainyardManager->Station() : nullptr;
    // A missing trainyard manager also gives a null station and so ends in the same navigation.
    if (station == nullptr || !station->IsMegaJobAtUnloadPoint(megaJobData.DefinitionId)) {
        Require(services.ScreenNavigatorManager).NavigateToStation(nullptr);
        return;
    }
    router->OpenMegaJob(megaJobData.DefinitionId);
}

// The parameter type chooses the popup, and the line id is all that is passed to it.
void CardsPanelBehaviour::OnCargoAutomationCardClicked(const Ids::CargoAutomationLineId& lineId) {
    Require(Require(Context()).Services().NewPopups)
        .Open(Game::Presentation::Popups::AutomatizationCargoLocationPopupParameters{lineId});
}

void CardsPanelBehaviour::OnPassengerAutomationCardClicked(const Ids::PassengerAutomationLineId& lineId) {
    Require(Require(Context()).Services().NewPopups)
        .Open(Game::Presentation::Popups::AutomatizationPassengersLocationPopupParameters{lineId});
}

} // namespace Game::Presentation::SharedWidgets
