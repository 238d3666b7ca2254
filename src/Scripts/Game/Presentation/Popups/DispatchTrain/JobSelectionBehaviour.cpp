/*
 * Builds the list of job cards, sorted into a cargo group, a raw-material group and groups lent to
 * events, with reminder cards for unlockable regions on top. Refresh does the whole work: it
 * destroys the cards and builds them again from the models, after Init, after a filter click and
 * whenever the jobs change. The filter hides no job; it decides which groups come first. Init must
 * run before the list reacts to anything, and Deinit ends the event registration and cleans up the
 * filter.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobSelectionBehaviour.h"

#include <algorithm>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/Region/IRegionModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"
#include "Scripts/Utils/SceneObjectExtensions.h"

namespace Game::Presentation::Popups {

namespace Ids = Game::Model::Identifiers;
using Game::Model::Job::JobData;
using Game::Presentation::SharedWidgets::CargoJobCardBehaviour;
using Game::Presentation::SharedWidgets::JobCardBehaviour;
using Game::Presentation::SharedWidgets::MapJobsReminderCardBehaviour;
using Game::Presentation::SharedWidgets::MaterialJobCardBehaviour;
using ::Definitions::JobTypeEnum;

namespace {

// An unset group gives null, which Refresh takes to mean that the job gets no card.
Engine::UIRect* HolderOf(const Engine::Ref<SharedWidgets::ListCategoryBehaviour>& group) {
    return group ? group->CardsParent() : nullptr;
}

} // namespace

// Runtime state is left out: the selection callback, the filter, the chosen filter id, the
// counters and the reminder cards. The filter's callback refers to the component that made it, and
// the reminders belong to the original's list, so a clone has to build its own through Init.
JobSelectionBehaviour::JobSelectionBehaviour(const JobSelectionBehaviour& other)
    : Engine::Cloneable<JobSelectionBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      _mapJobsReminderCardTemplate(other._mapJobsReminderCardTemplate),
      _cargoJobCardTemplate(other._cargoJobCardTemplate), _materialJobCardTemplate(other._materialJobCardTemplate),
      _jobCardContent(other._jobCardContent), _filterButton(other._filterButton), _scrollRect(other._scrollRect),
      _cargoHolder(other._cargoHolder), _rawMaterialHolder(other._rawMaterialHolder),
      _eventJobHolder(other._eventJobHolder) {}

void JobSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_mapJobsReminderCardTemplate);
    map(_cargoJobCardTemplate);
    map(_materialJobCardTemplate);
    map(_jobCardContent);
    map(_filterButton);
    map(_scrollRect);
    map(_cargoHolder);
    map(_rawMaterialHolder);
    map(_eventJobHolder);
}

void JobSelectionBehaviour::Init(OnJobSelected onJobSelected, const std::optional<std::string>& selectedFilterItemId) {
    _onJobSelected = std::move(onJobSelected);
    // Unregistering first keeps a second Init without a Deinit between them from leaving two
    // registrations, which would rebuild the list twice for one change.
    UnregisterEvent<&JobSelectionBehaviour::OnJobsChanged>();
    RegisterEvent<&JobSelectionBehaviour::OnJobsChanged>();
    // No id means "keep the last choice", so the filter survives closing and opening the step. The
    // default is used when nothing was ever chosen or the stored id is empty.
    if (selectedFilterItemId) _selectedFilterItemId = selectedFilterItemId;
    const std::string filter = _selectedFilterItemId && !_selectedFilterItemId->empty()
                                   ? *_selectedFilterItemId
                                   : std::string(JobSelectionFilterType::FILTER_ITEM_ID_DEFAULT);
    // Has to come before Refresh, which orders the groups by the id stored in here.
    InitializeFilter(filter);
    Refresh();
}

void JobSelectionBehaviour::InitializeFilter(const std::string& selectedFilterItemId) {
    const PresentationServices* services = DispatchRules::Services();
    // A new manager for each Init, so the four items are not added again to one that already has
    // them.
    _filter = std::make_unique<Quarrowe::Common::UxLibrary::UXLibClickFilterManager<std::string>>();
    // The callback holds a reference that is tested on each click instead of a bare this, so a
    // click that arrives after the component is gone does nothing.
    const Engine::Ref<JobSelectionBehaviour> self(this);
    _filter->OnClickFilterAction = [self](const std::string& id) {
        if (JobSelectionBehaviour* step = self.Get()) step->OnClickFilterButton(id);
    };
    if (auto* button = _filterButton.Get()) _filter->RegisterFilterButton(*button);
    const std::pair<std::string_view, std::string_view> items[] = {
        {JobSelectionFilterType::FILTER_ITEM_ID_DEFAULT, "GUI421"},
        {JobSelectionFilterType::FILTER_ITEM_ID_STORY, "GUI422"},
        {JobSelectionFilterType::FILTER_ITEM_ID_EVENT, "GUI291"},
        {JobSelectionFilterType::FILTER_ITEM_ID_MATERIAL, "GUI423"}};
    for (const auto& [id, label] : items) _filter->RegisterFilterItem(std::string(id), DispatchRules::Translate(services, label));
    _selectedFilterItemId = selectedFilterItemId;
    _filter->SetFirstDisplayedFilterItem(selectedFilterItemId);
}

void JobSelectionBehaviour::OnClickFilterButton(const std::string& filterItemId) {
    _selectedFilterItemId = filterItemId;
    Refresh();
}

void JobSelectionBehaviour::OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent&) { Refresh(); }

// Puts generated jobs first, then sorts by the numeric value of the job type, then puts event jobs
// first. Refresh creates the cards in this order, so it shows as the order within each group.
std::vector<JobData> JobSelectionBehaviour::SortListDefault(std::vector<JobData> jobs) const {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    // The keys are worked out once per job, which spares the definition and event lookups in every
    // comparison.
    struct Keyed {
        int Generated;
        int Type;
        int Event;
        JobData Job;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(jobs.size());
    for (JobData& job : jobs) {
        const auto definition = definitions.Get<::Definitions::JobDefinition>(job.DefinitionId.Id());
        const JobTypeEnum type = definition->JobType();
        const bool generated = type == JobTypeEnum::generated_cargo || type == JobTypeEnum::generated_raw_material;
        const bool isEvent = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(
                                 definitions, definition->LocationId()) != nullptr;
        // The job is moved from here, so its definition id must have been read before this line.
        keyed.push_back({generated ? -1 : 1, static_cast<int>(type), isEvent ? -1 : 1, std::move(job)});
    }
    // Smaller keys come first. A generated job without an event has Generated -1 and so precedes
    // an event job that is not generated, although the latter has Event -1; that key counts just
    // between jobs of equal type. Ties keep the order in which the model listed them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.Generated != b.Generated) return a.Generated < b.Generated;
        if (a.Type != b.Type) return a.Type < b.Type;
        return a.Event < b.Event;
    });
    std::vector<JobData> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& entry : keyed) sorted.push_back(std::move(entry.Job));
    return sorted;
}

// Moves the groups and leaves their content alone. The event filter, the default and any unknown
// id share the last branch, with events on top.
void JobSelectionBehaviour::OrderGroups(const std::string& filter) {
    std::vector<ListCategory*> order;
    const auto addEvents = [&] {
        for (const auto& group : _eventJobHolder) {
            if (group) order.push_back(group.Get());
        }
    };
    const auto add = [&](const Engine::Ref<ListCategory>& group) {
        if (group) order.push_back(group.Get());
    };
    if (filter == JobSelectionFilterType::FILTER_ITEM_ID_STORY) {
        add(_cargoHolder);
        add(_rawMaterialHolder);
        addEvents();
    } else if (filter == JobSelectionFilterType::FILTER_ITEM_ID_MATERIAL) {
        add(_rawMaterialHolder);
        add(_cargoHolder);
        addEvents();
    } else {
        addEvents();
        add(_cargoHolder);
        add(_rawMaterialHolder);
    }
    // Unset groups were left out above, so the indices have no gaps. With the story filter, cargo
    // gets 0, raw material 1 and the event groups 2 and up.
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->Transform()->SetSiblingIndex(static_cast<int>(i));
}

// Gives the holder for an event's cards: the group that already carries the event id, else a free
// one, else null with an error in the log. Matching by event id lets two runs of one event share a
// group. Each call adds to the event's counter, so it is meant to be called once per job.
Engine::UIRect* JobSelectionBehaviour::SetEventCategory(const ::Definitions::EventRunDefinition& eventRunDefinition) {
    ListCategory* found = nullptr;
    for (const auto& group : _eventJobHolder) {
        if (group && group->EventId && *group->EventId == eventRunDefinition.EventId()) {
            found = group.Get();
            break;
        }
    }
    if (found == nullptr)
        found = SharedWidgets::GiveFreeEventGroup(_eventJobHolder, eventRunDefinition.Id(), eventRunDefinition.EventId());
    if (found == nullptr) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, "Event category holders are already full");
        return nullptr;
    }
    ++_eventHolderCounters[eventRunDefinition.EventId().Id()];
    return found->CardsParent();
}

// Empties the groups but does not reset their event ids, so an event finds its old group again at
// the next Refresh. The reminders sit directly under the list's content, outside any group, and
// therefore need their own list.
void JobSelectionBehaviour::ClearCards() {
    for (const auto& group : _eventJobHolder) ::Utils::SceneObjectExtensions::HideAndDestroyChildren(HolderOf(group));
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(HolderOf(_cargoHolder));
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(HolderOf(_rawMaterialHolder));
    for (const auto& reminder : _mapJobsReminders) {
        if (reminder) {
            reminder->SceneObject()->SetActive(false);
            Engine::Object::Destroy(reminder->SceneObject());
        }
    }
    _mapJobsReminders.clear();
}

void JobSelectionBehaviour::Refresh() {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    const auto& gameModel = Require(services.GameModel);
    const auto* events = gameModel.GetReadOnly<Game::Model::Event::IEventModel>();

    Engine::Vector2 scrollPosition{0.0F, 0.0F};
    // Read before the cards go, because emptying the list can shift the scroll position; it is put
    // back as the last step.
    if (_scrollRect) scrollPosition = _scrollRect->NormalizedPosition();
    ClearCards();

    std::vector<Engine::Ref<MapJobsReminderCardBehaviour>> reminders;
    if (const auto* regions = gameModel.GetReadOnly<Game::Model::Region::IRegionModel>();
        regions != nullptr && _mapJobsReminderCardTemplate && _jobCardContent) {
        for (const auto& [regionId, locations] : regions->GetUnlockableLocationIds()) {
            const auto run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByRegionId(definitions, regionId);
            // A region that belongs to an event run gets a reminder while that run is active.
            // Without an event model the run counts as not running.
            if (run != nullptr && (events == nullptr || !events->IsEventRunning(run->Id()))) continue;
            auto* card = Engine::Instantiate(_mapJobsReminderCardTemplate,
                                             Engine::Ref<Engine::Transform>(_jobCardContent->Transform()));
            card->Init(regionId, static_cast<std::int32_t>(locations.size()));
            _mapJobsReminders.emplace_back(card);
        }
    }

    const std::vector<JobData> jobs = SortListDefault(Require(services.JobModel).GetJobs());
    OrderGroups(_selectedFilterItemId.value_or(std::string(JobSelectionFilterType::FILTER_ITEM_ID_DEFAULT)));
    // Must follow OrderGroups, which would otherwise put the groups back on top. Each reminder
    // goes to index 0 in turn, so they end up reversed: A then B gives B, A, then the groups.
    for (const auto& reminder : _mapJobsReminders) reminder->Transform()->SetSiblingIndex(0);
    // SetEventCategory counts upwards during the loop below; without this reset the totals would
    // grow with each Refresh.
    _eventHolderCounters.clear();

    const auto* locations = gameModel.GetReadOnly<Game::Model::Location::ILocationModel>();
    int cargoCount = 0;
    int rawMaterialCount = 0;
    for (const JobData& job : jobs) {
        const auto definition = definitions.Get<::Definitions::JobDefinition>(job.DefinitionId.Id());
        const JobTypeEnum type = definition->JobType();
        const bool isCargo = type == JobTypeEnum::cargo || type == JobTypeEnum::generated_cargo;
        const bool isRawMaterial = type == JobTypeEnum::raw_material || type == JobTypeEnum::generated_raw_material;
        if (!isCargo && !isRawMaterial) continue;
        const auto run =
            Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(definitions, definition->LocationId());
        Engine::UIRect* parent = nullptr;
        // An event job goes to its event's group whether it is cargo or raw material, and is left
        // out of the two counters below.
        if (run != nullptr) {
            parent = SetEventCategory(*run);
        } else {
            parent = HolderOf(isCargo ? _cargoHolder : _rawMaterialHolder);
        }
        // Just raw-material jobs are held back by a disabled location. A location the model does
        // not know does not hide the job.
        if (isRawMaterial && locations != nullptr) {
            const auto* location = locations->GetLocation(definition->LocationId());
            if (location != nullptr && !location->Enabled) continue;
        }
        if (run == nullptr) ++(isCargo ? cargoCount : rawMaterialCount);
        // Null here means that the event groups are all taken or that the holder is not set.
        if (parent == nullptr) continue;
        JobCardBehaviour* card = nullptr;
        if (isCargo && _cargoJobCardTemplate) {
            card = Engine::Instantiate(_cargoJobCardTemplate, Engine::Ref<Engine::Transform>(parent));
        } else if (isRawMaterial && _materialJobCardTemplate) {
            card = Engine::Instantiate(_materialJobCardTemplate, Engine::Ref<Engine::Transform>(parent));
        }
        if (card == nullptr) continue;
        // A cargo job with nothing left to deliver shows a card that does nothing when tapped.
        const bool clickable = isRawMaterial || job.MaterialProgress.CurrentAmount >= 1;
        card->Init(job, clickable ? _onJobSelected : OnJobSelected(), false, {});
    }

    if (_cargoHolder) _cargoHolder->SetSeparator(DispatchRules::Translate(&services, "GUI560"), cargoCount);
    if (_rawMaterialHolder) _rawMaterialHolder->SetSeparator(DispatchRules::Translate(&services, "GUI135"), rawMaterialCount);
    for (const auto& group : _eventJobHolder) {
        // A group that no event has taken carries no ids and has no title to set. One kept from an
        // earlier Refresh without jobs now is given a count of 0.
        if (!group || !group->EventCategoryId || !group->EventId) continue;
        const auto run = definitions.Find<::Definitions::EventRunDefinition>(group->EventCategoryId->Id());
        const auto counter = _eventHolderCounters.find(group->EventId->Id());
        group->SetSeparator(run != nullptr ? DispatchRules::Translate(&services, run->NameLocaKey) : std::string(),
                            counter != _eventHolderCounters.end() ? counter->second : 0);
    }
    // These two groups are shown by their counters, so a list made up of event jobs hides both;
    // event groups go by the children in their holder.
    if (_cargoHolder) _cargoHolder->SceneObject()->SetActive(cargoCount > 0);
    if (_rawMaterialHolder) _rawMaterialHolder->SceneObject()->SetActive(rawMaterialCount > 0);
    for (const auto& group : _eventJobHolder) {
        if (!group) continue;
        const Engine::UIRect* holder = group->CardsParent();
        group->SceneObject()->SetActive(holder != nullptr && holder->ChildCount() > 0);
    }
    const auto lateAlign = [](const Engine::Ref<ListCategory>& group) {
        if (!group || group->Category() == nullptr) return;
        if (auto* layout = group->Category()->Layout.Get()) layout->LateAlign();
    };
    // The groups are aligned before the content that contains them, and the scroll position is
    // restored once both are done.
    lateAlign(_cargoHolder);
    lateAlign(_rawMaterialHolder);
    for (const auto& group : _eventJobHolder) lateAlign(group);
    if (_jobCardContent) _jobCardContent->LateAlign();
    if (_scrollRect) _scrollRect->SetNormalizedPosition(scrollPosition);
}

// Skips groups that are switched off or have no separator. The order is events, cargo, raw
// material whatever the filter, so with the story or material filter it differs from the order on
// screen.
std::vector<Engine::Ref<Engine::Transform>> JobSelectionBehaviour::GetSeparatorTransforms() const {
    std::vector<Engine::Ref<Engine::Transform>> separators;
    const auto add = [&](const Engine::Ref<ListCategory>& group) {
        if (!group || !group->SceneObject()->ActiveSelf()) return;
        if (Engine::Transform* separator = group->CategorySeparator()) separators.emplace_back(separator);
    };
    for (const auto& group : _eventJobHolder) add(group);
    add(_cargoHolder);
    add(_rawMaterialHolder);
    return separators;
}

// Passes the update on to every group that is set, including those that Refresh has hidden.
void JobSelectionBehaviour::Update() {
    if (_cargoHolder) _cargoHolder->UpdateSeparatorPosition();
    if (_rawMaterialHolder) _rawMaterialHolder->UpdateSeparatorPosition();
    for (const auto& group : _eventJobHolder) {
        if (group) group->UpdateSeparatorPosition();
    }
}

// The cards and the chosen filter id stay, so the next Init can return to the same filter. The
// filter manager is missing if Init never ran. The reset scroll position is what the next Refresh
// reads and restores, so the list opens there.
void JobSelectionBehaviour::Deinit() {
    UnregisterEvent<&JobSelectionBehaviour::OnJobsChanged>();
    if (_filter) _filter->CleanUp();
    if (_scrollRect) _scrollRect->SetNormalizedPosition(Engine::Vector2(0.0F, 0.0F));
}

} // namespace Game::Presentation::Popups
