/*
 * Shows the trains for a chosen passenger job in available, maintenance and in-use groups,
 * together with the job's progress, rewards, durability cost and travel time. Init of the train
 * step fixes the job and its cost, clears old content, creates the groups and fills them through
 * RefreshCards; events later refresh the whole list or a single train. The card cache is the
 * shared state: cards are found in it by train reference, and CreateOrRefreshCard replaces a card
 * whose train changes group. Selecting a card updates the detail's travel time and, for an
 * available train, notifies the train builder. Deinit and OnDestroy end the registrations.
 */
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengerTrainSelectionBehaviour.h"

#include <algorithm>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupParameters.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "Scripts/Utils/TextExtensions.h"

namespace Game::Presentation::Popups {

using ::Utils::TextExtensions;

namespace Ids = Game::Model::Identifiers;
using Category = PassengerTrainSelectionBehaviour::PassengerTrainCardCategoryEnum;
using Game::Model::PassengerTrain::PassengerTrainModel;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

namespace {

// Deactivating first takes the object out of view and out of active checks even if its destruction
// is completed later. Callers walk the children by rising index, which reaches each child only as
// long as Destroy does not take it from its parent at once.
void DestroyObject(Engine::SceneObject* object) {
    if (object == nullptr) return;
    object->SetActive(false);
    Engine::Object::Destroy(object);
}

} // namespace

// ---- shared base

BaseTrainSelectionBehaviour::BaseTrainSelectionBehaviour(const BaseTrainSelectionBehaviour& other)
    : Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>(other),
      _jobCardAnimations(other._jobCardAnimations), _jobInUseCardAnimations(other._jobInUseCardAnimations),
      _jobTrainAvailableCardTemplate(other._jobTrainAvailableCardTemplate),
      _jobTrainInUseCardTemplate(other._jobTrainInUseCardTemplate),
      _jobTrainInMaintenanceCardTemplate(other._jobTrainInMaintenanceCardTemplate) {}

// The two animation sets remap the references they hold themselves. The indicator list is state,
// not a template field, so it is neither copied nor remapped.
void BaseTrainSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    _jobCardAnimations.RemapReferences(map);
    _jobInUseCardAnimations.RemapReferences(map);
    map(_jobTrainAvailableCardTemplate);
    map(_jobTrainInUseCardTemplate);
    map(_jobTrainInMaintenanceCardTemplate);
}

// Hands over the complete indicator list each time, so indicators added since the last call are
// included. The attribute must be set before Play, and with no in-use cards nothing is played.
void BaseTrainSelectionBehaviour::PlayInUseIndicatorAnimations() {
    if (jobInUseCardIndicators.empty()) return;
    _jobInUseCardAnimations.SetAttribute(InUseIndicatorsAttribute, jobInUseCardIndicators);
    _jobInUseCardAnimations.Play(PlayInUseIndicatorsEvent, true);
}

// Stops the animations before the list is emptied. It has to run before in-use cards are destroyed
// in bulk, as ClearTrains does, because the list refers to objects on those cards.
void BaseTrainSelectionBehaviour::StopInUseIndicatorAnimations() {
    _jobInUseCardAnimations.StopAnimations();
    jobInUseCardIndicators.clear();
}

// ---- the job's detail

JobPassengersDetailBehaviour::JobPassengersDetailBehaviour(const JobPassengersDetailBehaviour& other)
    : Engine::Cloneable<JobPassengersDetailBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      _progressBar(other._progressBar), _durability(other._durability), _timer(other._timer),
      _rewardLayoutHolder(other._rewardLayoutHolder), _rewardItem(other._rewardItem) {}

// These are the template's references. The job data and definitions come from Init, so a clone has
// no job until then.
void JobPassengersDetailBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_progressBar);
    map(_durability);
    map(_timer);
    map(_rewardLayoutHolder);
    map(_rewardItem);
}

// Fills the parts that depend on the job alone and leaves cost and travel time to
// RefreshSelectedTrain. The job data and definitions are kept in fields because a later train
// selection calls that method with nothing but a train reference.
void JobPassengersDetailBehaviour::Init(const Game::Model::Job::JobData& jobData,
                                        const std::optional<Ids::PassengerTrainReferenceId>& passengerTrainReferenceId) {
    PresentationContext* context = Context();
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    const auto& gameModel = Require(services.GameModel);
    _jobData = jobData;
    _jobDefinition = definitions.Find<::Definitions::JobDefinition>(jobData.DefinitionId.Id());
    // Without a job definition there is no location either. Progress and rewards are still shown
    // then, while RefreshSelectedTrain returns early.
    _locationDefinition = _jobDefinition != nullptr
                              ? definitions.Find<::Definitions::LocationDefinition>(_jobDefinition->LocationId().Id())
                              : nullptr;
    const auto& progress = jobData.MaterialProgress;
    if (auto* bar = _progressBar.Get()) {
        // CurrentAmount is what is left to carry, so the bar gets the difference and the label the
        // rest. With a total of 100 and a current amount of 30, the bar stands at 70 of 100 and
        // the label ends in 30.
        bar->SetProgressImmediately(progress.TotalAmount - progress.CurrentAmount, progress.TotalAmount, true);
        if (!bar->SubComponents.empty() && bar->SubComponents.front().Text) {
            bar->SubComponents.front().Text->SetText(DispatchRules::Translate(&services, "GUI349") + " " +
                                                     std::to_string(progress.CurrentAmount));
        }
    }
    if (auto* layout = _rewardLayoutHolder.Get()) {
        Engine::Transform* parent = layout->Transform();
        // Init can run again for another job, so the earlier job's tiles have to go before new
        // ones are added.
        for (int i = 0; i < parent->ChildCount(); ++i) DestroyObject(parent->GetChild(i)->SceneObject());
        const auto& warehouse = gameModel.Require<Game::Model::Warehouse::IWarehouseModel>();
        bool isMax = false;
        // Asked once, as the answer holds for all tiles of this job. The call also fills isMax,
        // which is not needed here.
        const bool moneyReduction = warehouse.IsMoneyReductionActive(isMax);
        Game::Presentation::AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr;
        const auto& items = jobData.Rewards.Items();
        if (items && _rewardItem) {
            for (const auto& reward : *items) {
                // Only rewards that are materials, have a definition and are not hidden get a
                // tile.
                if (reward.Id != ::Definitions::ItemCategoryEnum::material) continue;
                const auto material = definitions.Find<::Definitions::MaterialDefinition>(reward.Value);
                if (material == nullptr || material->Hidden) continue;
                auto* tile = Engine::Instantiate(_rewardItem, Engine::Ref<Engine::Transform>(parent));
                // The asset manager fills the tile only if it has both an image and a text;
                // otherwise the plain amount is written.
                if (assets != nullptr && tile->Image && tile->Text) {
                    assets->LoadItem(tile, reward, false);
                } else {
                    TextExtensions::SetText(tile, ::Utils::NumberExtensions::ToCV3Format(reward.Amount));
                }
                // Money is changed after the normal fill, so that the warning sprite and the
                // reduced amount replace what was set above. The two flags only receive the call's
                // extra results; the warning colour depends on the reduction being active.
                if (moneyReduction && reward.Value == Game::Model::Warehouse::MaterialIds::Money.Id()) {
                    if (assets != nullptr && tile->Image)
                        assets->LoadSprite(tile->Image.Get(), ::Definitions::UISpriteIds::MoneyWarningId.Id(), false);
                    bool isReduced = false;
                    bool isMaxReduction = false;
                    TextExtensions::SetText(tile, ::Utils::NumberExtensions::ToCV3Format(warehouse.ApplyMoneyReduction(
                                                      reward.Amount, isReduced, isMaxReduction)));
                    if (tile->Text) tile->Text->SetColor(Colors::Warning);
                }
            }
        }
        // Aligned once, when the tiles are in place.
        layout->LateAlign();
    }
    RefreshSelectedTrain(passengerTrainReferenceId);
}

// Does nothing until Init has found both the job and its location. The cost is the same for every
// train of the job, while the travel time depends on the selected train, so without a train the
// time shows the NoTime text.
void JobPassengersDetailBehaviour::RefreshSelectedTrain(
    const std::optional<Ids::PassengerTrainReferenceId>& passengerTrainReferenceId) {
    if (_jobDefinition == nullptr || _locationDefinition == nullptr || !_jobData) return;
    const PresentationServices& services = Require(DispatchRules::Services());
    const auto& gameModel = Require(services.GameModel);
    TextExtensions::SetText(_durability.Get(),
                            "-" + ::Utils::NumberExtensions::ToCV3Format(
                                      DispatchRules::DurabilityCost(gameModel, *_jobData, *_jobDefinition)));
    std::string time = NoTime;
    if (passengerTrainReferenceId) {
        // Derived from the location's distance and the train's reference, so the train model
        // determines the speed that applies.
        const float seconds = gameModel.Require<PassengerTrainModel>().GetTravelTimeInSeconds(
            _locationDefinition->Distance, *passengerTrainReferenceId);
        time = ::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds));
    }
    TextExtensions::SetText(_timer.Get(), time);
    // The new text can have another width, so the timer's layout is aligned again.
    if (auto* timer = _timer.Get(); timer != nullptr && timer->Layout) timer->Layout->Align();
}

// ---- the train step

PassengerTrainSelectionBehaviour::PassengerTrainSelectionBehaviour(const PassengerTrainSelectionBehaviour& other)
    : Engine::Cloneable<PassengerTrainSelectionBehaviour, BaseTrainSelectionBehaviour>(other),
      _jobTrainCategoryTemplate(other._jobTrainCategoryTemplate), _headerText(other._headerText),
      _jobTrainContent(other._jobTrainContent), _scrollRect(other._scrollRect),
      _jobPassengersDetail(other._jobPassengersDetail) {}

// The base call is needed because the card templates and animation sets live there. The three
// group holders are missing on purpose: Init creates them for each job.
void PassengerTrainSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    BaseTrainSelectionBehaviour::RemapReferences(map);
    map(_jobTrainCategoryTemplate);
    map(_headerText);
    map(_jobTrainContent);
    map(_scrollRect);
    map(_jobPassengersDetail);
}

// Can return null, for instance before Init has created the groups, so callers check the result.
PassengerTrainSelectionBehaviour::ListCategory* PassengerTrainSelectionBehaviour::Holder(Category category) const {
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

// Prepares the step for one job. The definition, the cost and the group holders must be set before
// RefreshCards, which sorts trains by the cost and puts cards into those holders. Calling it again
// for another job is allowed: the old content is cleared and the events stay registered once.
void PassengerTrainSelectionBehaviour::Init(IPassengersStationPopup* passengersStationPopup,
                                            const std::string& destinationName, const Ids::JobId& jobId) {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    const auto& gameModel = Require(services.GameModel);
    _passengersStationPopup = passengersStationPopup;
    _jobId = jobId;
    _jobDefinition = definitions.Get<::Definitions::JobDefinition>(jobId.Id());
    const auto* job = Require(services.JobModel).GetJobData(jobId);
    // When the job model does not have the job, the cost is 0. A train with durability 0 then
    // still counts as available, because 0 is not less than 0.
    _durabilityCost = job != nullptr ? DispatchRules::DurabilityCost(gameModel, *job, *_jobDefinition) : 0;
    // Must come before the new groups are created, since it destroys everything under the content,
    // groups included.
    ClearTrains();
    if (auto* header = _headerText.Get()) header->SetText(destinationName);
    _holderAvailable = NewCategory();
    _holderMaintenance = NewCategory();
    _holderInUse = NewCategory();
    if (auto* detail = _jobPassengersDetail.Get()) {
        std::optional<Game::Model::Job::JobData> popupJob;
        // The popup's own job data goes first and the job model's copy is the fallback. If neither
        // has the job, the detail is not initialized again.
        if (_passengersStationPopup != nullptr) popupJob = _passengersStationPopup->GetJobData();
        if (!popupJob && job != nullptr) popupJob = *job;
        if (popupJob) detail->Init(*popupJob, std::nullopt);
    }
    RefreshCards();
    RegisterEvents(true);
}

// The flag makes repeated calls harmless: a second Init does not register twice, and OnDestroy
// after Deinit does not unregister twice.
void PassengerTrainSelectionBehaviour::RegisterEvents(bool on) {
    if (on == _registered) return;
    _registered = on;
    if (on) {
        RegisterEvent<&PassengerTrainSelectionBehaviour::OnTrainDespawned>();
        RegisterEvent<&PassengerTrainSelectionBehaviour::OnParkToDepot>();
        RegisterEvent<&PassengerTrainSelectionBehaviour::OnStatChanged>();
    } else {
        UnregisterEvent<&PassengerTrainSelectionBehaviour::OnTrainDespawned>();
        UnregisterEvent<&PassengerTrainSelectionBehaviour::OnParkToDepot>();
        UnregisterEvent<&PassengerTrainSelectionBehaviour::OnStatChanged>();
    }
}

PassengerTrainSelectionBehaviour::ListCategory* PassengerTrainSelectionBehaviour::NewCategory() {
    return SharedWidgets::NewListCategory(_jobTrainCategoryTemplate, _jobTrainContent);
}

// Removes the groups along with their cards, as both hang under the content. The cache, its order
// and the selection are reset together so that none of them refers to a destroyed card. The holder
// fields are not reset, so new groups must be created afterwards, as Init does.
void PassengerTrainSelectionBehaviour::ClearTrains() {
    StopInUseIndicatorAnimations();
    if (Engine::Transform* content = _jobTrainContent ? _jobTrainContent->Transform() : nullptr) {
        for (int i = 0; i < content->ChildCount(); ++i) DestroyObject(content->GetChild(i)->SceneObject());
    }
    _cardsCache.clear();
    _cacheOrder.clear();
    _selectedTrainCard = Engine::Ref<Card>();
}

// The job is tested first, so a train that is under way counts as in use however low its
// durability is. For the others the cost is the limit: with a cost of 5, durability 4 means
// maintenance and 5 means available.
Category PassengerTrainSelectionBehaviour::GetJobTrainCardCategory(const PassengerTrainData& train) const {
    if (train.JobDefinitionId.HasValue()) return Category::use;
    if (train.Durability < _durabilityCost) return Category::maintenance;
    return Category::available;
}

void PassengerTrainSelectionBehaviour::RefreshCards() {
    const PresentationServices& services = Require(DispatchRules::Services());
    if (_jobDefinition == nullptr) return;
    // The job's train conditions are applied by the train model here; nothing later in this step
    // checks them again.
    std::vector<PassengerTrainData> trains =
        Require(services.GameModel)
            .Require<PassengerTrainModel>()
            .GetLocomotivesToDispatchAndIncludeEnRoute(&_jobDefinition->TrainConditions());
    // Trains with durability left first; then the larger base capacity.
    std::stable_sort(trains.begin(), trains.end(), [](const PassengerTrainData& x, const PassengerTrainData& y) {
        // Capacity decides only when both trains have durability or both have none. Durabilities
        // 0, 3 and 1 with capacities 90, 40 and 60 give the order 60, 40, 90. Equal trains keep
        // the model's order, because the sort is stable.
        if (x.Durability == 0 && y.Durability >= 1) return false;
        if (x.Durability >= 1 && y.Durability == 0) return true;
        return x.Stats.PassengerCapacity.Capacity > y.Stats.PassengerCapacity.Capacity;
    });
    // Alignment is turned off per card and done once below, after the whole list has been handled.
    for (const PassengerTrainData& train : trains) CreateOrRefreshCard(train, false);
    const auto count = [this](Category category) {
        // Looks up without creating an entry. CreateOrRefreshCard takes a missing entry as the
        // sign that a category is new, so an empty one made here would keep the category out of
        // the cache order.
        const auto found = _cardsCache.find(category);
        return found == _cardsCache.end() ? 0 : static_cast<int>(found->second.size());
    };
    if (_holderAvailable) _holderAvailable->SetSeparator(DispatchRules::Translate(&services, "GUI108"), count(Category::available));
    if (_holderInUse) _holderInUse->SetSeparator(DispatchRules::Translate(&services, "GUI476"), count(Category::use));
    if (_holderMaintenance)
        _holderMaintenance->SetSeparator(DispatchRules::Translate(&services, "GUI104"), count(Category::maintenance));
    AlignOrHideCategoryHolders();
    // Comes after the loop, so that the indicators of all in-use cards are in the list.
    PlayInUseIndicatorAnimations();
}

// Keeps one card per train. A card already in the right group is refreshed in place; a card in
// another group is destroyed and a new one is built from the template of the new group; a train
// without a card gets one.
void PassengerTrainSelectionBehaviour::CreateOrRefreshCard(const PassengerTrainData& train, bool alignCategories) {
    const Category category = GetJobTrainCardCategory(train);
    for (auto& [listCategory, cards] : _cardsCache) {
        bool moved = false;
        for (auto it = cards.begin(); it != cards.end(); ++it) {
            if (!*it || !IsCardOf(**it, train.Reference)) continue;
            if (listCategory == category) {
                (*it)->Refresh();
                return;
            }
            // The selection must be dropped when its card is destroyed, or the next click would
            // try to deselect a removed card. The new card starts unselected.
            if (_selectedTrainCard == *it) _selectedTrainCard = Engine::Ref<Card>();
            DestroyObject((*it)->SceneObject());
            // Erasing makes the iterator unusable, so the inner loop has to end right away. The
            // flag then ends the outer loop, as no second card of this train is expected.
            cards.erase(it);
            moved = true;
            break;
        }
        if (moved) break;
    }

    ListCategory* holder = Holder(category);
    Engine::UIRect* parent = holder != nullptr ? holder->CardsParent() : nullptr;
    if (parent == nullptr) return;
    // Has to come before the access by key below, which creates the entry and would make the
    // category look known.
    if (_cardsCache.find(category) == _cardsCache.end()) _cacheOrder.push_back(category);
    auto& list = _cardsCache[category];
    const Engine::Ref<Engine::Transform> under(parent);
    Card* card = nullptr;
    switch (category) {
    case Category::available: {
        // Without a template no card is made. The category's list exists by now but stays empty,
        // which counts as no cards when groups are shown or hidden.
        if (!_jobTrainAvailableCardTemplate) return;
        auto* available = Engine::Instantiate(_jobTrainAvailableCardTemplate, under);
        // The send action captures the train data by value, because the reference passed in points
        // into a list that RefreshCards drops on return. Like the click action, it tests the step
        // before using it.
        available->Init(std::nullopt, train, _jobId, Ids::WagonCategoryId(), 0, &_jobCardAnimations, nullptr,
                        CardClicked(true), nullptr, nullptr,
                        [self = Engine::Ref<PassengerTrainSelectionBehaviour>(this), train](const Ids::PassengerTrainReferenceId&) {
                            PassengerTrainSelectionBehaviour* step = self.Get();
                            if (step != nullptr && step->_passengersStationPopup != nullptr)
                                step->_passengersStationPopup->OnTrainSend(train);
                        });
        card = available;
        break;
    }
    case Category::maintenance: {
        if (!_jobTrainInMaintenanceCardTemplate) return;
        auto* maintenance = Engine::Instantiate(_jobTrainInMaintenanceCardTemplate, under);
        // The cost is passed as well, since it is the limit this train's durability does not
        // reach. A click still selects the card but does not offer the train to the train builder.
        maintenance->Init(std::nullopt, train, _jobId, Ids::WagonCategoryId(), 0, &_jobCardAnimations, nullptr,
                          CardClicked(false), _durabilityCost);
        card = maintenance;
        break;
    }
    case Category::use: {
        if (!_jobTrainInUseCardTemplate) return;
        auto* inUse = Engine::Instantiate(_jobTrainInUseCardTemplate, under);
        inUse->Init(std::nullopt, train, _jobId, Ids::WagonCategoryId(), 0, &_jobCardAnimations, nullptr,
                    CardClicked(false));
        // Collected here for PlayInUseIndicatorAnimations, which the callers run once the cards
        // are built. A card without indicators adds nothing.
        if (inUse->InUseIndicatorsRT() != nullptr) jobInUseCardIndicators.emplace_back(inUse->InUseIndicatorsRT());
        card = inUse;
        break;
    }
    }
    list.emplace_back(card);
    // The popup is given the full set each time, with the new card included. The groups follow the
    // order in which they first received a card: if the first train handled is in use, the in-use
    // cards come first.
    if (_passengersStationPopup != nullptr) {
        std::vector<Engine::Ref<Card>> all;
        for (const Category entered : _cacheOrder) {
            for (const auto& cached : _cardsCache[entered]) all.push_back(cached);
        }
        _passengersStationPopup->RegisterCardsForAnimation(all);
    }
    if (alignCategories) AlignOrHideCategoryHolders();
}

// Groups are shown or hidden before anything is aligned, so that the layouts work with the final
// set of visible groups. The content's layout, which holds the groups, comes last.
void PassengerTrainSelectionBehaviour::AlignOrHideCategoryHolders() {
    for (const Category category : {Category::available, Category::maintenance, Category::use}) {
        ListCategory* holder = Holder(category);
        if (holder == nullptr) continue;
        const auto found = _cardsCache.find(category);
        holder->SceneObject()->SetActive(found != _cardsCache.end() && !found->second.empty());
    }
    for (ListCategory* holder : {_holderAvailable.Get(), _holderMaintenance.Get(), _holderInUse.Get()}) {
        if (holder == nullptr || holder->Category() == nullptr) continue;
        if (auto* layout = holder->Category()->Layout.Get()) layout->LateAlign();
    }
    if (_jobTrainContent) _jobTrainContent->LateAlign();
}

// A card without a train matches no reference, so it is never refreshed, moved or selected through
// a lookup.
bool PassengerTrainSelectionBehaviour::IsCardOf(const Card& card, const Ids::PassengerTrainReferenceId& reference) {
    return card.PassengerTrain().has_value() && card.PassengerTrain()->Reference == reference;
}

// Whether the train can be sent is fixed when the card is made. This stays correct because a train
// that changes group gets a new card with a new action.
PassengerTrainSelectionBehaviour::Card::PassengerTrainClicked PassengerTrainSelectionBehaviour::CardClicked(
    bool isAvailableToSend) {
    return [self = Engine::Ref<PassengerTrainSelectionBehaviour>(this),
            isAvailableToSend](const Ids::PassengerTrainReferenceId& reference) {
        if (PassengerTrainSelectionBehaviour* step = self.Get()) step->OnSelectTrainCard(reference, isAvailableToSend);
    };
}

// Moves the selection to the card of the given train. A click on the card that is already selected
// deselects it and selects it again.
void PassengerTrainSelectionBehaviour::OnSelectTrainCard(const Ids::PassengerTrainReferenceId& reference,
                                                         bool isAvailableToSend) {
    if (Card* selected = _selectedTrainCard.Get()) {
        // A click during the selected card's animation is ignored as a whole, so neither the
        // detail nor the selection changes.
        if (selected->IsAnimationPlaying()) return;
        selected->Deselect();
    }
    // Done before the card is looked up, so the travel time follows the click even if no card is
    // found.
    if (auto* detail = _jobPassengersDetail.Get()) detail->RefreshSelectedTrain(reference);
    _selectedTrainCard = Engine::Ref<Card>();
    Category category = Category::available;
    // The group is taken from the cache entry that holds the card, and below it decides which
    // selection event is played.
    for (const auto& [listCategory, cards] : _cardsCache) {
        for (const auto& card : cards) {
            if (card && IsCardOf(*card, reference)) {
                _selectedTrainCard = card;
                category = listCategory;
            }
        }
    }
    Card* selected = _selectedTrainCard.Get();
    if (selected == nullptr) return;
    selected->Select(category == Category::available ? SelectAvailableCardEvent : SelectCardEvent);
    // Trains in use or in maintenance end here: their card is selected and the travel time shown,
    // but the train builder is not told.
    if (!isAvailableToSend) return;
    const PresentationServices& services = Require(DispatchRules::Services());
    const auto& train = selected->PassengerTrain();
    if (!train) return;
    const auto definition = Require(services.Definitions).Find<::Definitions::PassengerTrainDefinition>(train->DefinitionId.Id());
    // The event goes out even when the train's definition is not found; the asset name is then
    // empty.
    TriggerEvent(TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainSelectedEvent{
        train->Reference, train->DefinitionId, definition != nullptr ? definition->AssetName : std::string()});
}

// The event's content is not used. RefreshCards reads the trains again and puts each one in the
// group that fits its current state.
void PassengerTrainSelectionBehaviour::OnTrainDespawned(
    const Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainDespawnedFromStationEvent&) {
    RefreshCards();
}

// A parked train may now belong to another group, so its group is worked out again from the model,
// as for a despawned train.
void PassengerTrainSelectionBehaviour::OnParkToDepot(
    const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainParkToDepotEvent&) {
    RefreshCards();
}

// Updates a single train, and only if it already has a card. Without that test a train that does
// not meet the job's conditions could get one, because CreateOrRefreshCard does not check them.
void PassengerTrainSelectionBehaviour::OnStatChanged(
    const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainStatChangedEvent& evt) {
    bool hasCard = false;
    for (const auto& [category, cards] : _cardsCache) {
        for (const auto& card : cards) {
            if (card && IsCardOf(*card, evt.PassengerTrainReferenceId)) hasCard = true;
        }
    }
    if (!hasCard) return;
    const PresentationServices& services = Require(DispatchRules::Services());
    // The current data comes from the model, not from the event. A train that is no longer there
    // leaves its card unchanged.
    const auto* train = Require(services.GameModel).Require<PassengerTrainModel>().FindPassengerTrain(evt.PassengerTrainReferenceId);
    if (train == nullptr) return;
    // This is the only change to the list, so the groups are shown, hidden and aligned at once.
    CreateOrRefreshCard(*train, true);
    // The train may have moved to the in-use group and added an indicator, so the animation is
    // started again with the full list.
    PlayInUseIndicatorAnimations();
}

// Returns the separators of visible groups in the order available, maintenance, in use, so an
// empty group leaves no gap in the result.
std::vector<Engine::Ref<Engine::Transform>> PassengerTrainSelectionBehaviour::GetSeparatorTransforms() const {
    std::vector<Engine::Ref<Engine::Transform>> separators;
    for (ListCategory* holder : {_holderAvailable.Get(), _holderMaintenance.Get(), _holderInUse.Get()}) {
        if (holder == nullptr || !holder->SceneObject()->ActiveSelf()) continue;
        if (Engine::Transform* separator = holder->CategorySeparator()) separators.emplace_back(separator);
    }
    return separators;
}

void PassengerTrainSelectionBehaviour::Update() {
    // The holders are empty until the first Init, hence the test for each one.
    for (ListCategory* holder : {_holderAvailable.Get(), _holderInUse.Get(), _holderMaintenance.Get()}) {
        if (holder != nullptr) holder->UpdateSeparatorPosition();
    }
}

// Leaves the cards and groups where they are; the next Init clears them through ClearTrains.
void PassengerTrainSelectionBehaviour::Deinit() {
    StopInUseIndicatorAnimations();
    RegisterEvents(false);
}

// Covers destruction without a Deinit before it; otherwise the flag in RegisterEvents makes this
// call do nothing.
void PassengerTrainSelectionBehaviour::OnDestroy() { RegisterEvents(false); }

} // namespace Game::Presentation::Popups
