/*
 * Runs the step in which the player picks a train for a job that is already chosen. Init loads the
 * job's definitions, then either rebuilds the whole list or only refreshes wagon counts on the
 * standing cards, and can re-select a given locomotive. BuildList sorts the candidates and
 * CreateOrRefreshCard files each under available, maintenance or in use; _cardsCache records which
 * card stands in which group, and selecting, counting and hiding all read it. Taps come back
 * through CardClicked or the mega-job callbacks and replace the selection. Between Init and
 * Deinit, locomotive events update single cards without a full rebuild.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobTrainSelectionBehaviour.h"

#include <algorithm>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/IDispatchTrainPopup.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobDetailBehaviours.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainRequirementBadgeBehaviour.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"

namespace Game::Presentation::Popups {

namespace Ids = Game::Model::Identifiers;
using Category = JobTrainSelectionBehaviour::JobTrainCardCategoryEnum;
using ::Definitions::JobTypeEnum;

namespace {

// Generated jobs count as the same kind as their plain counterparts. A type that passes neither
// this test nor IsRawMaterial gets no detail panel in Init.
bool IsCargo(JobTypeEnum type) { return type == JobTypeEnum::cargo || type == JobTypeEnum::generated_cargo; }
bool IsRawMaterial(JobTypeEnum type) {
    return type == JobTypeEnum::raw_material || type == JobTypeEnum::generated_raw_material;
}

// Accepts null. The object is deactivated first, so it is already out of the picture if its
// removal happens later than this call.
void DestroyObject(Engine::SceneObject* object) {
    if (object == nullptr) return;
    object->SetActive(false);
    Engine::Object::Destroy(object);
}

} // namespace

// Copies only what is set on the template. Group holders, card caches, selection, callbacks and
// the current job are left out, so a clone starts empty and needs its own Init. A new template
// field has to be added to this list, or clones lose its value; if it is a reference, it also
// belongs in RemapReferences.
JobTrainSelectionBehaviour::JobTrainSelectionBehaviour(const JobTrainSelectionBehaviour& other)
    : Engine::Cloneable<JobTrainSelectionBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      _jobCardAnimations(other._jobCardAnimations), _jobInUseCardAnimations(other._jobInUseCardAnimations),
      _jobTrainAvailableCardTemplate(other._jobTrainAvailableCardTemplate),
      _jobTrainInUseCardTemplate(other._jobTrainInUseCardTemplate),
      _jobTrainInMaintenanceCardTemplate(other._jobTrainInMaintenanceCardTemplate),
      _megaJobCardTemplate(other._megaJobCardTemplate), _jobTrainCategoryTemplate(other._jobTrainCategoryTemplate),
      _trainRequirementBadgeTemplate(other._trainRequirementBadgeTemplate),
      _eventShopCardTemplate(other._eventShopCardTemplate), _jobTrainContent(other._jobTrainContent),
      _jobCargoDetail(other._jobCargoDetail), _cargoInfoButton(other._cargoInfoButton),
      _jobMaterialDetail(other._jobMaterialDetail), _materialInfoButton(other._materialInfoButton),
      _backButton(other._backButton), _showMoreButtonTemplate(other._showMoreButtonTemplate),
      _scrollRect(other._scrollRect), _eventImage(other._eventImage), _eraState(other._eraState),
      _eventState(other._eventState) {}

// The copy constructor takes references as they stand, so each one passes through the map here to
// be pointed at the clone's own objects. The two animation sets hold references of their own and
// remap them themselves.
void JobTrainSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    _jobCardAnimations.RemapReferences(map);
    _jobInUseCardAnimations.RemapReferences(map);
    map(_jobTrainAvailableCardTemplate);
    map(_jobTrainInUseCardTemplate);
    map(_jobTrainInMaintenanceCardTemplate);
    map(_megaJobCardTemplate);
    map(_jobTrainCategoryTemplate);
    map(_trainRequirementBadgeTemplate);
    map(_eventShopCardTemplate);
    map(_jobTrainContent);
    map(_jobCargoDetail);
    map(_cargoInfoButton);
    map(_jobMaterialDetail);
    map(_materialInfoButton);
    map(_backButton);
    map(_showMoreButtonTemplate);
    map(_scrollRect);
    map(_eventImage);
}

void JobTrainSelectionBehaviour::Awake() {
    if (auto* button = _backButton.Get()) {
        // The handler holds a Ref instead of a bare this, so a click that arrives after the step
        // is gone finds null and does nothing.
        button->SetOnClickAction([self = Engine::Ref<JobTrainSelectionBehaviour>(this)](bool isEnabled) {
            if (JobTrainSelectionBehaviour* step = self.Get()) step->OnBackClicked(isEnabled);
        });
    }
}

void JobTrainSelectionBehaviour::OnDestroy() {
    if (auto* button = _backButton.Get()) button->RemoveAllListeners();
}

void JobTrainSelectionBehaviour::OnBackClicked(bool isEnabled) {
    if (!isEnabled) return;
    // A forced Init keeps whatever scroll position it finds, so the list has to go back to its
    // start here for the next visit to begin there.
    if (_scrollRect) _scrollRect->SetNormalizedPosition(Engine::Vector2(0.0F, 0.0F));
    if (_callbacks.OnBackClicked) {
        // Called through a local copy because the callback may lead to a new Init, which
        // overwrites _callbacks, or to the end of this step; either would destroy the function
        // while it is still running.
        const auto callback = _callbacks.OnBackClicked;
        callback();
    }
}

// Gives null for a group that has not been created yet, so callers must check. The mega-job group
// is not reached through here, which is why AlignOrHideCategories treats it apart.
JobTrainSelectionBehaviour::ListCategory* JobTrainSelectionBehaviour::Holder(JobTrainCardCategoryEnum category) const {
    switch (category) {
    case Category::available:
        return _holderAvailable.Get();
    case Category::maintenance:
        return _holderMaintenance.Get();
    case Category::use:
        return _holderInUse.Get();
    }
    return nullptr;
}

// Prepares the step for one job and throws if that job is not open. The first call has to force a
// refresh, since the groups are created nowhere else; a later call without it keeps the cards and
// updates only their wagon counts. Job, callbacks and durability cost are stored before the list
// is built, because sorting cards into groups and creating them use all three.
void JobTrainSelectionBehaviour::Init(const Ids::WagonCategoryId& wagonCategoryId,
                                      const std::optional<LocomotiveData>& selectedLocomotiveData,
                                      const Ids::JobId& jobId, IDispatchTrainPopup* dispatchTrainPopup,
                                      bool forceRefreshTrainList, Callbacks callbacks) {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    _jobId = jobId;
    _wagonCategoryId = wagonCategoryId;
    _callbacks = std::move(callbacks);
    _dispatchTrainPopup = dispatchTrainPopup;
    _jobDefinition = definitions.Get<::Definitions::JobDefinition>(jobId.Id());
    _locationDefinition = definitions.Get<::Definitions::LocationDefinition>(_jobDefinition->LocationId().Id());
    _eventRunDefinition =
        Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(definitions, _jobDefinition->LocationId());
    const auto* job = Require(services.JobModel).GetJobData(jobId);
    if (job == nullptr) throw System::KeyNotFoundException("The job '" + jobId.Id() + "' is not open.");
    _durabilityCost = DispatchRules::DurabilityCost(Require(services.GameModel), *job, *_jobDefinition);

    if (forceRefreshTrainList) {
        // Back to the first page, whatever OnShowMoreClicked had added for the previous list.
        _trainListLimitCounter = _TRAIN_LIST_LIMIT;
        // Read before the content is emptied and written back after the rebuild, so the player
        // stays at the same place in the list.
        Engine::Vector2 scrollPosition{0.0F, 0.0F};
        if (_scrollRect) scrollPosition = _scrollRect->NormalizedPosition();
        ClearTrains();
        // Adds at most one badge: the loop ends at the first event_train condition, even if no
        // badge could be made for it. This has to come after ClearTrains, which would destroy the
        // badge, and before the groups are created, so that the badge is added to the content
        // ahead of them.
        for (const auto& condition : _jobDefinition->TrainConditions()) {
            if (condition.type != ::Definitions::TrainConditionTypeEnum::event_train) continue;
            if (_trainRequirementBadgeTemplate && _jobTrainContent && _eventRunDefinition != nullptr) {
                auto* badge = Engine::Instantiate(_trainRequirementBadgeTemplate,
                                                  Engine::Ref<Engine::Transform>(_jobTrainContent->Transform()));
                badge->Init(_eventRunDefinition->Id());
            }
            break;
        }
        // All four must exist before BuildList, because CreateOrRefreshCard makes no card when its
        // group has no parent to offer.
        _holderAvailable = NewCategory();
        _holderMaintenance = NewCategory();
        _holderInUse = NewCategory();
        _holderMegaJobs = NewCategory();
        BuildList();
        if (_scrollRect) _scrollRect->SetNormalizedPosition(scrollPosition);
    } else {
        RefreshWagonCapacity();
    }

    if (selectedLocomotiveData) {
        // The matches are gathered first and clicked afterwards. A click runs selection code and
        // outside callbacks that may change _cardsCache, which would break a loop still walking
        // over it. For the same reason each card is checked again just before its click.
        std::vector<Engine::Ref<Card>> matching;
        for (const auto& [category, cards] : _cardsCache) {
            for (const auto& card : cards) {
                if (card && IsCardOf(*card, selectedLocomotiveData->Reference)) matching.push_back(card);
            }
        }
        for (const auto& card : matching) {
            if (card) card->OnCardClicked();
        }
    }

    if (_eventRunDefinition != nullptr) {
        _currentState = _eventState;
        // The map keeps a category's key even after its last card has left, so empty means that no
        // candidate has been filed since the last ClearTrains. An event job then offers the
        // event's shop card in place of trains.
        if (_cardsCache.empty() && _eventShopCardTemplate && _jobTrainContent) {
            auto* shop = Engine::Instantiate(_eventShopCardTemplate,
                                             Engine::Ref<Engine::Transform>(_jobTrainContent->Transform()));
            shop->Init(_eventRunDefinition->Id());
        }
    } else {
        _currentState = _eraState;
        if (_eventImage) _eventImage->SceneObject()->SetActive(false);
    }

    // Init can run again without a Deinit in between. Unregistering first keeps each handler
    // registered once, so one change does not refresh a card twice.
    UnregisterEvent<&JobTrainSelectionBehaviour::OnLocomotiveStatChanged>();
    UnregisterEvent<&JobTrainSelectionBehaviour::OnCargoTrainDisassemble>();
    RegisterEvent<&JobTrainSelectionBehaviour::OnLocomotiveStatChanged>();
    RegisterEvent<&JobTrainSelectionBehaviour::OnCargoTrainDisassemble>();

    // Everything is switched off first because the previous job may have been of the other kind;
    // the branches below then bring in what suits this job's type.
    if (_jobCargoDetail) _jobCargoDetail->SceneObject()->SetActive(false);
    if (_jobMaterialDetail) _jobMaterialDetail->SceneObject()->SetActive(false);
    if (_cargoInfoButton) _cargoInfoButton->SetActive(false);
    if (_materialInfoButton) _materialInfoButton->SetActive(false);
    std::optional<Ids::LocomotiveReferenceId> selectedReference;
    if (selectedLocomotiveData) selectedReference = selectedLocomotiveData->Reference;
    // The popup's show animation follows the job type: 1 for cargo, 2 for raw material and 0 for
    // anything else.
    const JobTypeEnum type = _jobDefinition->JobType();
    if (IsCargo(type)) {
        if (_dispatchTrainPopup != nullptr) _dispatchTrainPopup->SetJobTypeIndexForShowAnimation(1);
        if (_jobCargoDetail) _jobCargoDetail->Init(jobId, selectedReference);
        if (_cargoInfoButton) _cargoInfoButton->SetActive(true);
    } else if (IsRawMaterial(type)) {
        if (_dispatchTrainPopup != nullptr) _dispatchTrainPopup->SetJobTypeIndexForShowAnimation(2);
        if (_jobMaterialDetail) _jobMaterialDetail->Init(jobId, selectedReference);
        if (_materialInfoButton) _materialInfoButton->SetActive(true);
    } else if (_dispatchTrainPopup != nullptr) {
        _dispatchTrainPopup->SetJobTypeIndexForShowAnimation(0);
    }
}

JobTrainSelectionBehaviour::ListCategory* JobTrainSelectionBehaviour::NewCategory() {
    return SharedWidgets::NewListCategory(_jobTrainCategoryTemplate, _jobTrainContent);
}

// Destroys all that stands under the content: badge, groups with their cards, shop card and
// button. The holder fields are not renewed here, so new groups must be created before the next
// card is, as Init does.
void JobTrainSelectionBehaviour::ClearTrains() {
    // Comes first because the running animations work on indicators that belong to the cards about
    // to be destroyed.
    StopInUseIndicatorAnimations();
    if (Engine::Transform* content = _jobTrainContent ? _jobTrainContent->Transform() : nullptr) {
        // The loop steps forward by index, so it reaches every child only because a destroyed one
        // keeps its place under the parent until the loop is over.
        for (int i = 0; i < content->ChildCount(); ++i) DestroyObject(content->GetChild(i)->SceneObject());
    }
    _cardsCache.clear();
    _selectedTrainCard = Engine::Ref<Card>();
    _selectedMegaJobCard = Engine::Ref<InfoMegaJobCardBehaviour>();
    // The mega-job cards go with their block; each ends its own updates when it is destroyed.
    _megaJobCards.clear();
    _showMoreButton = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>();
}

// Asks the model afresh on each call, so the answer follows the current state of the locomotives.
// Those already en route are included, which is what fills the in-use group. Without a job the
// list is empty.
std::vector<JobTrainSelectionBehaviour::LocomotiveData> JobTrainSelectionBehaviour::Candidates() const {
    const PresentationServices& services = Require(DispatchRules::Services());
    if (_jobDefinition == nullptr) return {};
    return Require(services.LocomotiveModel).GetLocomotivesToDispatchAndIncludeEnRoute(&_jobDefinition->TrainConditions());
}

// Can run on a standing list as well as on an empty one. Train cards that exist are refreshed or
// moved, never doubled; the mega-job cards and the button are made anew each time. That is why
// showing more needs only a higher limit and another call.
void JobTrainSelectionBehaviour::BuildList() {
    std::vector<LocomotiveData> candidates = Candidates();
    // Spent locomotives last; otherwise the stronger first.
    std::sort(candidates.begin(), candidates.end(), [](const LocomotiveData& x, const LocomotiveData& y) {
        const bool xSpent = x.Durability == 0;
        const bool ySpent = y.Durability == 0;
        // Here exactly one of the two is spent, and x goes first if that one is y. Powers 5 with
        // durability 0, and 3 and 8 with durability left, come out as 8, 3, 5. Equal entries
        // compare false both ways, as std::sort requires, and their order is then open.
        if (xSpent != ySpent) return ySpent;
        return x.Stats.Power.Power > y.Stats.Power.Power;
    });
    // Clamped at zero because a negative counter would turn into a huge unsigned limit. With a
    // limit of 10 and 23 candidates, 10 are handled and hasMore is true; with a limit of 30 all 23
    // are handled and it is false.
    const auto limit = static_cast<std::size_t>(std::max(0, _trainListLimitCounter));
    const std::size_t handled = std::min(limit, candidates.size());
    // Passes false so that the layout is not redone for each card; AlignOrHideCategories does it
    // once at the end.
    for (std::size_t i = 0; i < handled; ++i) CreateOrRefreshCard(candidates[i], false);
    const bool hasMore = candidates.size() > handled;

    const PresentationServices& services = Require(DispatchRules::Services());
    // Looks the category up with find because operator[] would add an empty entry, and Init would
    // then no longer see an empty cache and would leave out the shop card.
    const auto count = [this](Category category) {
        const auto found = _cardsCache.find(category);
        return found == _cardsCache.end() ? 0 : static_cast<int>(found->second.size());
    };
    // The numbers count the cards made so far, not all candidates, so they can grow when more are
    // shown.
    if (_holderAvailable) _holderAvailable->SetSeparator(DispatchRules::Translate(&services, "GUI108"), count(Category::available));
    if (_holderInUse) _holderInUse->SetSeparator(DispatchRules::Translate(&services, "GUI476"), count(Category::use));
    if (_holderMaintenance) {
        _holderMaintenance->SetSeparator(DispatchRules::Translate(&services, "GUI104"), count(Category::maintenance));
    }
    // Has to run before the mega-job separator is set, since that shows the number of cards made
    // here.
    BuildMegaJobCards();
    if (_holderMegaJobs) {
        _holderMegaJobs->SetSeparator(DispatchRules::Translate(&services, "GUI154"),
                                      static_cast<int>(_megaJobCards.size()));
    }

    // The old button goes on every pass. A new one is made only while candidates remain beyond the
    // limit, and it is moved behind everything else in the content.
    if (_showMoreButton) {
        DestroyObject(_showMoreButton->SceneObject());
        _showMoreButton = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>();
    }
    if (hasMore && _showMoreButtonTemplate && _jobTrainContent) {
        auto* button = Engine::Instantiate(_showMoreButtonTemplate,
                                           Engine::Ref<Engine::Transform>(_jobTrainContent->Transform()));
        button->Transform()->SetAsLastSibling();
        button->SetOnClickAction([self = Engine::Ref<JobTrainSelectionBehaviour>(this)](bool isEnabled) {
            if (JobTrainSelectionBehaviour* step = self.Get()) step->OnShowMoreClicked(isEnabled);
        });
        _showMoreButton = button;
    }
    AlignOrHideCategories();
    PlayInUseIndicatorAnimations();
}

void JobTrainSelectionBehaviour::OnShowMoreClicked(bool) {
    // The raised limit stays until the next forced Init. BuildList then refreshes the cards of the
    // earlier pages and adds the next page.
    _trainListLimitCounter += _TRAIN_LIST_LIMIT;
    BuildList();
}

// The order of the tests decides: a locomotive that is under way belongs to the in-use group even
// if its durability is too low for this job.
Category JobTrainSelectionBehaviour::CategoryOf(const LocomotiveData& locomotive) const {
    const PresentationServices& services = Require(DispatchRules::Services());
    if (Require(services.LocomotiveModel).IsTrain(locomotive)) return Category::use;
    // Durability equal to the cost is enough. With a cost of 3, a locomotive at 2 goes to
    // maintenance and one at 3 is available.
    if (locomotive.Durability < _durabilityCost) return Category::maintenance;
    return Category::available;
}

// Brings the card of one locomotive in line with its current state. A card in the right group is
// refreshed; one in another group is destroyed and made anew in the right one, because each group
// has its own card type; a missing one is added. Locomotives that are no candidates for this job
// are ignored, which matters because the events can name any locomotive.
void JobTrainSelectionBehaviour::CreateOrRefreshCard(const LocomotiveData& locomotive, bool realign) {
    const std::vector<LocomotiveData> candidates = Candidates();
    const bool isCandidate = std::any_of(candidates.begin(), candidates.end(), [&](const LocomotiveData& candidate) {
        return candidate.Reference == locomotive.Reference;
    });
    if (!isCandidate) return;
    const Category category = CategoryOf(locomotive);
    for (auto& [listCategory, cards] : _cardsCache) {
        for (auto it = cards.begin(); it != cards.end();) {
            if (!*it || !IsCardOf(**it, locomotive.Reference)) {
                ++it;
                continue;
            }
            // The group has not changed, so a refresh is enough; returning here keeps a second
            // card from being made.
            if (listCategory == category) {
                (*it)->Refresh();
                return;
            }
            // The selection is let go before the card is destroyed, so that the next tap does not
            // try to deselect it.
            if (_selectedTrainCard == *it) _selectedTrainCard = Engine::Ref<Card>();
            DestroyObject((*it)->SceneObject());
            it = cards.erase(it);
        }
    }

    auto& list = _cardsCache[category];
    ListCategory* holder = Holder(category);
    Engine::UIRect* parent = holder != nullptr ? holder->CardsParent() : nullptr;
    if (parent == nullptr) return;
    const Engine::Ref<Engine::Transform> under(parent);
    // Without a popup there is nobody to ask, and the card starts with 0.
    const std::int32_t advancedWagons =
        _dispatchTrainPopup != nullptr ? _dispatchTrainPopup->GetAdvancedWagonsCount(locomotive.Reference) : 0;
    Card* card = nullptr;
    switch (category) {
    case Category::available: {
        if (!_jobTrainAvailableCardTemplate) return;
        auto* available = Engine::Instantiate(_jobTrainAvailableCardTemplate, under);
        // Only this kind of card receives the edit and send callbacks. Its tap also reports true,
        // which lets OnTrainCardSelected go on to announce the locomotive; the other two kinds
        // report false.
        available->Init(locomotive, std::nullopt, _jobId, _wagonCategoryId, advancedWagons, &_jobCardAnimations,
                        CardClicked(locomotive, true), nullptr, _callbacks.OnEditWagonsClicked, _callbacks.OnSendClicked,
                        nullptr);
        card = available;
        break;
    }
    case Category::maintenance: {
        if (!_jobTrainInMaintenanceCardTemplate) return;
        auto* maintenance = Engine::Instantiate(_jobTrainInMaintenanceCardTemplate, under);
        maintenance->Init(locomotive, std::nullopt, _jobId, _wagonCategoryId, advancedWagons, &_jobCardAnimations,
                          CardClicked(locomotive, false), nullptr, _durabilityCost);
        card = maintenance;
        break;
    }
    case Category::use: {
        if (!_jobTrainInUseCardTemplate) return;
        auto* inUse = Engine::Instantiate(_jobTrainInUseCardTemplate, under);
        inUse->Init(locomotive, std::nullopt, _jobId, _wagonCategoryId, advancedWagons, &_jobCardAnimations,
                    CardClicked(locomotive, false), nullptr);
        // Only collected here. The animation picks up the new indicators when the caller runs
        // PlayInUseIndicatorAnimations afterwards, as BuildList and OnLocomotiveChanged do.
        if (inUse->InUseIndicatorsRT() != nullptr) jobInUseCardIndicators.emplace_back(inUse->InUseIndicatorsRT());
        card = inUse;
        break;
    }
    }
    list.emplace_back(card);
    if (realign) AlignOrHideCategories();
    // Sent only for a newly made card, not for a refresh, and only once the card is listed and any
    // requested alignment is done.
    if (category == Category::maintenance) TriggerEvent(Train::TrainEvents::MaintenanceTrainCardShownEvent{});
}

// Hides groups without cards and shows the others before anything is aligned, so the layouts work
// on the final set of groups. Each group's own layout comes before the content's, because the
// content arranges the groups as a whole.
void JobTrainSelectionBehaviour::AlignOrHideCategories() {
    for (const Category category : {Category::available, Category::maintenance, Category::use}) {
        ListCategory* holder = Holder(category);
        if (holder == nullptr) continue;
        const auto found = _cardsCache.find(category);
        holder->SceneObject()->SetActive(found != _cardsCache.end() && !found->second.empty());
    }
    if (_holderMegaJobs) _holderMegaJobs->SceneObject()->SetActive(!_megaJobCards.empty());
    for (ListCategory* holder : {_holderAvailable.Get(), _holderInUse.Get(), _holderMaintenance.Get(), _holderMegaJobs.Get()}) {
        if (holder == nullptr || holder->Category() == nullptr) continue;
        if (auto* layout = holder->Category()->Layout.Get()) layout->LateAlign();
    }
    if (_jobTrainContent) _jobTrainContent->LateAlign();
}

// Ends each card's work with DeInit before destroying its object. The mega-job selection goes too,
// so after a rebuild, for instance through the show-more button, no mega job is selected.
void JobTrainSelectionBehaviour::ClearMegaJobCards() {
    for (const auto& card : _megaJobCards) {
        if (!card) continue;
        card->DeInit();
        DestroyObject(card->SceneObject());
    }
    _megaJobCards.clear();
    _selectedMegaJobCard = Engine::Ref<InfoMegaJobCardBehaviour>();
}

void JobTrainSelectionBehaviour::BuildMegaJobCards() {
    // Done before the checks below, so that an early return leaves no old cards behind and
    // AlignOrHideCategories hides the group.
    ClearMegaJobCards();
    const PresentationServices& services = Require(DispatchRules::Services());
    Engine::UIRect* parent = _holderMegaJobs ? _holderMegaJobs->CardsParent() : nullptr;
    if (parent == nullptr || !_megaJobCardTemplate || services.MegaJobModel == nullptr) return;
    const Engine::Ref<JobTrainSelectionBehaviour> self(this);
    auto* content = _jobTrainContent ? dynamic_cast<Engine::UIRect*>(_jobTrainContent->Transform()) : nullptr;
    auto* category = dynamic_cast<Engine::UIRect*>(_holderMegaJobs->Transform());
    for (const auto& megaJob : services.MegaJobModel->GetMegaJobs()) {
        // A mega job without slots gets no card and is not counted in the separator.
        if (megaJob == nullptr || megaJob->Slots.empty()) continue;
        auto* card = Engine::Instantiate(_megaJobCardTemplate, Engine::Ref<Engine::Transform>(parent));
        card->SceneObject()->SetActive(true);
        card->Init(
            megaJob, _wagonCategoryId, _jobId, _dispatchTrainPopup, Engine::Ref<Engine::UIRect>(content), _scrollRect,
            Engine::Ref<Engine::UIRect>(category),
            [self] {
                if (auto* step = self.Get()) step->AlignOrHideCategories();
            },
            [self](InfoMegaJobCardBehaviour& given) {
                if (auto* step = self.Get()) step->SetupCardsForAnimation(given);
            },
            [self](InfoMegaJobCardBehaviour& given) {
                if (auto* step = self.Get()) step->OnMegaJobCardSelected(given);
            });
        _megaJobCards.emplace_back(card);
    }
}

// Ties the cards that follow the given one to the right edge of their parent, at half its height,
// so that they move along when that edge does. With cards A, B and C and B given, only C changes.
void JobTrainSelectionBehaviour::SetupCardsForAnimation(InfoMegaJobCardBehaviour& card) {
    bool after = false;
    for (const auto& other : _megaJobCards) {
        if (!other) continue;
        if (other.Get() == &card) {
            after = true;
            continue;
        }
        if (!after) continue;
        auto* rect = dynamic_cast<Engine::UIRect*>(other->Transform());
        if (rect == nullptr) continue;
        // Saved and written back because changing the anchors can shift the rectangle; x and y
        // stay as they were, while z is set to 0.
        const Engine::Vector3 position = rect->LocalPosition();
        rect->SetAnchorMin({1.0F, 0.5F});
        rect->SetAnchorMax({1.0F, 0.5F});
        rect->SetLocalPosition({position.x, position.y, 0.0F});
    }
}

// Moves the selection to a mega-job card. A tap is dropped while the selected mega-job card is
// still animating or folding. The flag passed to Select says whether a mega job was selected
// before, and it is also true when the same card is tapped again.
void JobTrainSelectionBehaviour::OnMegaJobCardSelected(InfoMegaJobCardBehaviour& card) {
    if (Card* selected = _selectedTrainCard.Get()) {
        if (selected->IsAnimationPlaying()) return;
        selected->Deselect();
    }
    InfoMegaJobCardBehaviour* previous = _selectedMegaJobCard.Get();
    const bool lastWasMegaJob = previous != nullptr;
    if (previous != nullptr) {
        if (previous->IsAnimationPlaying() || previous->IsFolding()) return;
        previous->Deselect();
    }
    _selectedMegaJobCard = Engine::Ref<InfoMegaJobCardBehaviour>(&card);
    card.Select(lastWasMegaJob);
    // Counterpart of the OnLocomotiveSelectedEvent sent for an available train: with a mega job
    // selected, no single locomotive is on show.
    TriggerEvent(TrainBuilder::TrainBuilderEvents::OnLocomotiveDespawnEvent{});
}

// The light path of Init: the cards, their groups and the selection stay, and only the amount that
// depends on the advanced wagons is set again. Cards without a locomotive are passed over.
void JobTrainSelectionBehaviour::RefreshWagonCapacity() {
    if (_dispatchTrainPopup == nullptr) return;
    for (const auto& [category, cards] : _cardsCache) {
        for (const auto& card : cards) {
            if (card && card->Locomotive()) {
                card->SetCapacityAmount(_dispatchTrainPopup->GetAdvancedWagonsCount(card->Locomotive()->Reference));
            }
        }
    }
}

// Handles a tap on a train card of any group. The old selection is taken back, the duration in the
// job's detail panel is recalculated for this locomotive and its card is selected; the event and
// callback that announce a locomotive follow only if it can be sent.
void JobTrainSelectionBehaviour::OnTrainCardSelected(const Ids::LocomotiveReferenceId& reference,
                                                     const LocomotiveData& locomotive, bool isAvailableToSend) {
    if (Card* selected = _selectedTrainCard.Get()) {
        if (selected->IsAnimationPlaying()) return;
        selected->Deselect();
    }
    if (InfoMegaJobCardBehaviour* megaJob = _selectedMegaJobCard.Get()) {
        if (megaJob->IsAnimationPlaying() || megaJob->IsFolding()) return;
        megaJob->Deselect();
        _selectedMegaJobCard = Engine::Ref<InfoMegaJobCardBehaviour>();
    }
    _locomotiveReferenceId = reference;
    _locomotiveData = locomotive;
    if (_jobDefinition != nullptr) {
        const JobTypeEnum type = _jobDefinition->JobType();
        if (IsCargo(type) && _jobCargoDetail) _jobCargoDetail->RefreshDuration(reference);
        if (IsRawMaterial(type) && _jobMaterialDetail) _jobMaterialDetail->RefreshDuration(reference);
    }
    // The tap brings a reference, not a card, so the card is looked up in the cache. If none
    // matches, nothing is selected.
    _selectedTrainCard = Engine::Ref<Card>();
    for (const auto& [category, cards] : _cardsCache) {
        for (const auto& card : cards) {
            if (card && IsCardOf(*card, reference)) _selectedTrainCard = card;
        }
    }
    if (Card* selected = _selectedTrainCard.Get()) selected->Select(SelectCardEvent);
    // Trains in use or in maintenance can be looked at but not chosen: the locomotive on show is
    // withdrawn and the callback is not run.
    if (!isAvailableToSend) {
        TriggerEvent(TrainBuilder::TrainBuilderEvents::OnLocomotiveDespawnEvent{});
        return;
    }
    const PresentationServices& services = Require(DispatchRules::Services());
    const auto definition =
        Require(services.Definitions).Get<::Definitions::LocomotiveDefinition>(locomotive.DefinitionId.Id());
    TriggerEvent(TrainBuilder::TrainBuilderEvents::OnLocomotiveSelectedEvent{reference, locomotive.DefinitionId,
                                                                             definition->AssetName});
    if (_callbacks.OnLocomotiveSelected) {
        // Copied before the call for the same reason as in OnBackClicked.
        const auto callback = _callbacks.OnLocomotiveSelected;
        callback(locomotive);
    }
}

// A card that has no locomotive matches no reference.
bool JobTrainSelectionBehaviour::IsCardOf(const Card& card, const Ids::LocomotiveReferenceId& reference) {
    return card.Locomotive().has_value() && card.Locomotive()->Reference == reference;
}

// The data is looked up again at the moment of the tap, since durability or stats may have changed
// after the card was made; the captured copy serves only if the model no longer knows the
// locomotive. The availability flag may stay fixed, because a locomotive that changes group gets a
// new card with a new handler.
JobTrainSelectionBehaviour::Card::LocomotiveClicked JobTrainSelectionBehaviour::CardClicked(
    const LocomotiveData& locomotive, bool isAvailableToSend) {
    return [self = Engine::Ref<JobTrainSelectionBehaviour>(this), locomotive,
            isAvailableToSend](const Ids::LocomotiveReferenceId& reference) {
        JobTrainSelectionBehaviour* step = self.Get();
        if (step == nullptr) return;
        const PresentationServices* services = DispatchRules::Services();
        const LocomotiveData* current = services != nullptr && services->LocomotiveModel != nullptr
                                            ? services->LocomotiveModel->GetLocomotiveData(reference)
                                            : nullptr;
        step->OnTrainCardSelected(reference, current != nullptr ? *current : locomotive, isAvailableToSend);
    };
}

// Shared by both locomotive events. A locomotive the model does not know is ignored. The animation
// is started again afterwards because a newly made in-use card may have added indicators.
void JobTrainSelectionBehaviour::OnLocomotiveChanged(const Ids::LocomotiveReferenceId& reference) {
    const PresentationServices& services = Require(DispatchRules::Services());
    const LocomotiveData* locomotive = Require(services.LocomotiveModel).GetLocomotiveData(reference);
    if (locomotive == nullptr) return;
    CreateOrRefreshCard(*locomotive, true);
    PlayInUseIndicatorAnimations();
}

void JobTrainSelectionBehaviour::OnLocomotiveStatChanged(
    const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent& evt) {
    OnLocomotiveChanged(evt.LocomotiveReferenceId);
}

void JobTrainSelectionBehaviour::OnCargoTrainDisassemble(
    const Game::Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt) {
    OnLocomotiveChanged(evt.LocomotiveReferenceId);
}

// The indicators have to be handed over before Play, which works on the list set last. With none
// collected, nothing is started.
void JobTrainSelectionBehaviour::PlayInUseIndicatorAnimations() {
    if (jobInUseCardIndicators.empty()) return;
    _jobInUseCardAnimations.SetAttribute(InUseIndicatorsAttribute, jobInUseCardIndicators);
    _jobInUseCardAnimations.Play(PlayInUseIndicatorsEvent, true);
}

void JobTrainSelectionBehaviour::StopInUseIndicatorAnimations() {
    _jobInUseCardAnimations.StopAnimations();
    jobInUseCardIndicators.clear();
}

// Groups that AlignOrHideCategories has hidden are left out, so the result can be shorter than
// four, or empty before the first list is built.
std::vector<Engine::Ref<Engine::Transform>> JobTrainSelectionBehaviour::GetSeparatorTransforms() const {
    std::vector<Engine::Ref<Engine::Transform>> separators;
    for (ListCategory* holder : {_holderAvailable.Get(), _holderMaintenance.Get(), _holderInUse.Get(), _holderMegaJobs.Get()}) {
        if (holder == nullptr || !holder->SceneObject()->ActiveSelf()) continue;
        if (Engine::Transform* separator = holder->CategorySeparator()) separators.emplace_back(separator);
    }
    return separators;
}

// Runs for hidden groups as well; only a missing holder is passed over.
void JobTrainSelectionBehaviour::Update() {
    for (ListCategory* holder : {_holderAvailable.Get(), _holderInUse.Get(), _holderMaintenance.Get(), _holderMegaJobs.Get()}) {
        if (holder != nullptr) holder->UpdateSeparatorPosition();
    }
}

// Ends events and animations but destroys no objects. Train cards stay cached, while mega-job
// cards are shut down and dropped from the list; their objects remain under the content until the
// next ClearTrains removes them.
void JobTrainSelectionBehaviour::Deinit() {
    UnregisterEvent<&JobTrainSelectionBehaviour::OnLocomotiveStatChanged>();
    UnregisterEvent<&JobTrainSelectionBehaviour::OnCargoTrainDisassemble>();
    StopInUseIndicatorAnimations();
    if (_scrollRect) _scrollRect->SetNormalizedPosition(Engine::Vector2(0.0F, 0.0F));
    for (const auto& card : _megaJobCards) {
        if (card) card->DeInit();
    }
    _megaJobCards.clear();
}

} // namespace Game::Presentation::Popups
