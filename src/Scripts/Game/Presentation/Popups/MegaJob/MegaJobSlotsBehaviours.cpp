/*
 * Fills the mega-job popup with slot cards, reward tiles and train cards, cloning each from a
 * template under a layout and switching the cards between named UI states. The slot cards
 * themselves hold the record of which locomotive sits where. Clicks on slot and train cards end in
 * events, and changes come back through calls such as SetLocomotiveToSlot, Select or
 * RefreshLocomotiveCards. After an assignment or removal the slot view tests its empty slots
 * again, because a locomotive taken by one slot is lost to the others. A view's Init has to run
 * first, since later calls read the job record it stores.
 */
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobSlotsBehaviours.h"

#include <algorithm>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"
#include "Scripts/Utils/SceneObjectExtensions.h"
#include "Scripts/Utils/TextExtensions.h"

namespace Game::Presentation::Popups {

using ::Utils::TextExtensions;

namespace Ids = Game::Model::Identifiers;
using Events = Game::Model::MegaJob::LocomotiveMegaJobEvents;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using ::Utils::NumberExtensions;

namespace {

// Switches the text's own object and leaves the rest of the component alone, so an icon next to it
// stays visible. A missing component or text is skipped.
void ShowText(UXLibBasicComponent* component, bool shown) {
    if (component != nullptr && component->Text) component->Text->SceneObject()->SetActive(shown);
}

void Align(UXLibBasicComponent* component) {
    if (component != nullptr && component->Layout) component->Layout->Align();
}

PresentationContext* PresentationOf(const Engine::Component&) {
    return Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context();
}

// Asks HasAssets before touching Assets, so a view can still be filled with its texts when the
// presentation has no assets. In that case the image keeps whatever it showed before.
void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (context != nullptr && image != nullptr && context->HasAssets()) context->Assets().LoadSprite(image, spriteId, false);
}

// The owned locomotives that may go into a slot: those of its conditions, out of the popup's other
// slots and holding the mega job's durability cost.
std::vector<MegaJobLocomotive> Candidates(const PresentationServices& services, const MegaJobSlotRow& slot,
                                          const std::vector<Ids::LocomotiveReferenceId>& taken,
                                          std::int32_t durabilityCost) {
    // An empty result is what puts a slot card into its failed state, so a null slot or an absent
    // locomotive model also reads as a slot that cannot be filled.
    std::vector<MegaJobLocomotive> found;
    if (slot == nullptr || services.LocomotiveModel == nullptr) return found;
    for (const MegaJobLocomotive& locomotive : services.LocomotiveModel->GetLocomotivesToDispatch(&slot->TrainConditions())) {
        // A locomotive placed in one slot must not count as a candidate for another, or an empty
        // slot would look fillable when its last match is already used.
        if (std::find(taken.begin(), taken.end(), locomotive.Reference) != taken.end()) continue;
        // Durability equal to the cost is enough: with a cost of 20, a locomotive at 20 stays in
        // and one at 19 is dropped.
        if (locomotive.Durability < durabilityCost) continue;
        found.push_back(locomotive);
    }
    return found;
}

} // namespace

// ---- slot card

MegaJobRequirementCardBehaviour::MegaJobRequirementCardBehaviour(const MegaJobRequirementCardBehaviour& other)
    : Cloneable(other), _cardButton(other._cardButton), _selectedTrainImage(other._selectedTrainImage),
      _requirementsLayout(other._requirementsLayout), _requirementComponent01(other._requirementComponent01),
      _requirementComponent02(other._requirementComponent02), _requirementStateManager(other._requirementStateManager),
      _emptyState(other._emptyState), _requirementPassState(other._requirementPassState),
      _requirementFailedState(other._requirementFailedState) {}

// The copy constructor copies the template's references as they are, and this hands each one to
// the map so that the clone can point at its own widgets. A reference field added to the class has
// to be added in both places, or clones would go on using the template's widget.
void MegaJobRequirementCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_cardButton);
    map(_selectedTrainImage);
    map(_requirementsLayout);
    map(_requirementComponent01);
    map(_requirementComponent02);
    map(_requirementStateManager);
}

// The name is recorded even when no state manager is wired, because OnCardClicked decides from
// _state and not from what is on screen.
void MegaJobRequirementCardBehaviour::ChangeState(const std::string& state) {
    _state = state;
    if (auto* manager = _requirementStateManager.Get()) manager->ChangeStateTo(state);
}

void MegaJobRequirementCardBehaviour::Init(MegaJobSlotRow slot, std::function<void()> onClick) {
    SlotDefinition = std::move(slot);
    _onClick = std::move(onClick);
    if (auto* button = _cardButton.Get()) {
        const auto listener = System::Delegate<void()>::Bind<&MegaJobRequirementCardBehaviour::OnCardClicked>(this);
        // Removing the same binding before adding it keeps the card at one listener when Init runs
        // again; otherwise one click would run the action twice.
        button->OnClick().RemoveListener(listener);
        button->OnClick().AddListener(listener);
    }
    // Every card starts as empty, before anyone knows whether its slot can be filled. The slot
    // view settles that with RefreshSlotRequirements once all cards exist.
    ChangeState(_emptyState);
    SetupRequirements();
}

void MegaJobRequirementCardBehaviour::OnDestroy() {
    if (auto* button = _cardButton.Get()) {
        // The delegate is bound to the raw this pointer, so it has to leave the button before the
        // card is gone. It is rebuilt from the same method and object to match the one Init added.
        button->OnClick().RemoveListener(System::Delegate<void()>::Bind<&MegaJobRequirementCardBehaviour::OnCardClicked>(this));
    }
}

// Draws the slot's conditions into the two requirement components. It also serves to restore them
// after AssignLocomotive has reused the first for the power value and hidden the second, so it
// sets visibility, text and icon afresh for what it shows.
void MegaJobRequirementCardBehaviour::SetupRequirements() {
    PresentationContext* context = PresentationOf(*this);
    // Both components are hidden first and switched on again per condition, so a slot with one
    // condition shows one and a slot without conditions shows none.
    for (auto* component : {_requirementComponent01.Get(), _requirementComponent02.Get()}) {
        if (component != nullptr) component->SceneObject()->SetActive(false);
    }
    if (SlotDefinition == nullptr) return;
    const auto& conditions = SlotDefinition->TrainConditions();
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        // The first condition goes to the first component and any later one to the second, so the
        // card has room for two conditions.
        UXLibBasicComponent* component = i == 0 ? _requirementComponent01.Get() : _requirementComponent02.Get();
        if (component == nullptr) continue;
        component->SceneObject()->SetActive(true);
        const auto& condition = conditions[i];
        using Type = ::Definitions::TrainConditionTypeEnum;
        if (condition.type == Type::engine_type) {
            LoadSprite(context, component->Image.Get(),
                       Game::Model::Job::TrainConditionExtensions::GetEngineNameSprite(condition.engine_type.value_or("")));
            // An engine type is told by its icon alone. The text has to be hidden explicitly
            // because the component may still show a number from an earlier use.
            ShowText(component, false);
        } else if (condition.type == Type::event_train) {
            // The event badge is found in two steps, from the condition's event id to a run and
            // from the run to its sprite. Without a game model, an event model or a run, the
            // component is still shown but its icon is left untouched.
            const auto* events = context != nullptr && context->Services().GameModel != nullptr
                                     ? context->Services().GameModel->GetReadOnly<Game::Model::Event::IEventModel>()
                                     : nullptr;
            const auto run = events != nullptr ? events->GetEventRunFromEventId(Ids::EventId(condition.event_id.value_or("")))
                                               : nullptr;
            if (run != nullptr) LoadSprite(context, component->Image.Get(), events->GetEventBadgeSprite(run->Id()));
            ShowText(component, false);
        } else {
            // The remaining condition types are treated as a stat with a required amount. The text
            // is switched back on here because the same component may have been icon-only before.
            ShowText(component, true);
            TextExtensions::SetText(component, NumberExtensions::ToCV3Format(condition.amount));
            LoadSprite(context, component->Image.Get(),
                       Game::Model::Job::TrainConditionExtensions::GetStatNameSprite(condition.stat_name.value_or("")));
        }
        Align(component);
    }
    if (auto* layout = _requirementsLayout.Get()) layout->Align();
}

void MegaJobRequirementCardBehaviour::SetRequirementState(bool passRequirement) {
    // A slot that can be filled goes to the empty state, not to the pass state, which
    // AssignLocomotive keeps for a card that holds a locomotive.
    ChangeState(passRequirement ? _emptyState : _requirementFailedState);
}

void MegaJobRequirementCardBehaviour::OnCardClicked() {
    // A slot that no locomotive can fill answers with a short message and stops here, so the slot
    // view does not start a selection with an empty list.
    if (_state == _requirementFailedState) {
        UI::Popup::PopupActions::ShowFloatingText(PresentationOf(*this), "GUI229", 2.0F);
        return;
    }
    if (_onClick) {
        // The action is copied before the call because it may lead to this card being initialised
        // again or removed, which would destroy the stored function while it is still running.
        const auto action = _onClick;
        action();
    }
}

// Puts a locomotive on the card and swaps the slot's conditions for its picture and power. An
// empty reference or one unknown to the model is logged and leaves the card exactly as it was,
// including a locomotive assigned earlier.
void MegaJobRequirementCardBehaviour::AssignLocomotive(const std::optional<Ids::LocomotiveReferenceId>& reference) {
    if (!reference || !reference->HasValue()) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, "Locomotive data is null");
        return;
    }
    PresentationContext* context = PresentationOf(*this);
    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    // The locomotive is read through the context and its services, so once the null check below
    // has passed, both of those are known to be non-null as well.
    const MegaJobLocomotive* locomotive = services != nullptr && services->LocomotiveModel != nullptr
                                              ? services->LocomotiveModel->GetLocomotiveData(*reference)
                                              : nullptr;
    if (locomotive == nullptr) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, "Locomotive data is null");
        return;
    }
    // From here on HasAssignedLocomotive is true, so the slot view counts this locomotive as taken
    // and skips the card when it tests empty slots.
    _referenceId = *reference;
    // A filled card needs a single value, the power, so the second component is put away until
    // SetupRequirements brings it back.
    if (auto* second = _requirementComponent02.Get()) second->SceneObject()->SetActive(false);
    const auto definition = Require(services->Definitions).Find<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id());
    if (definition != nullptr && _selectedTrainImage && context->HasAssets()) {
        context->Assets().LoadSprite(_selectedTrainImage.Get(), definition->PreviewSpriteId(), false);
    }
    if (auto* first = _requirementComponent01.Get()) {
        first->SceneObject()->SetActive(true);
        ShowText(first, true);
        TextExtensions::SetText(first, NumberExtensions::ToCV3Format(locomotive->Stats.Power.Power));
        LoadSprite(context, first->Image.Get(), ::Definitions::UISpriteIds::AttributePowerId.Id());
        Align(first);
    }
    if (auto* layout = _requirementsLayout.Get()) layout->Align();
    ChangeState(_requirementPassState);
}

// Returns the card to its conditions. The reference is cleared first, and the card then reads as
// empty even if nothing fits the slot; the slot view's refresh, which follows in
// RemoveLocomotiveFromSlot, corrects that to failed where needed.
void MegaJobRequirementCardBehaviour::RemoveLocomotive() {
    _referenceId.reset();
    if (auto* image = _selectedTrainImage.Get()) image->SetSprite(nullptr);
    SetupRequirements();
    ChangeState(_emptyState);
}

// ---- rewards strip

void MegaJobRewardsBehaviour::Init(const Ids::MegaJobIdentifiers::LocomotiveMegaJobId& id) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    auto& definitions = Require(context->Services().Definitions);
    const auto definition = definitions.Find<::Definitions::LocomotiveMegaJobDefinition>(id.Id());
    auto* layout = _rewardsLayout.Get();
    if (layout == nullptr) return;
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(layout->Transform());
    // With a null pointer as the other branch the conditional yields a temporary, and binding it
    // to a const reference keeps it alive to the end of the method.
    const auto& items = definition != nullptr ? definition->Rewards().Items() : nullptr;
    if (items && _rewardItem) {
        for (const auto& reward : *items) {
            // Rewards of other categories are passed over, as are materials that are hidden or
            // have no definition, so the strip can show fewer tiles than the job has rewards.
            if (reward.Id != ::Definitions::ItemCategoryEnum::material) continue;
            const auto material = definitions.Find<::Definitions::MaterialDefinition>(reward.Value);
            if (material == nullptr || material->Hidden) continue;
            auto* tile = Engine::Instantiate(_rewardItem, Engine::Ref<Engine::Transform>(layout->Transform()));
            tile->SceneObject()->SetActive(true);
            // The asset manager fills icon and amount together and is used when the tile has both
            // an image and a text. Otherwise the tile falls back to the bare amount.
            if (context->AssetManager() != nullptr && tile->Image && tile->Text) {
                context->AssetManager()->LoadItem(tile, reward, false);
            } else {
                TextExtensions::SetText(tile, NumberExtensions::ToCV3Format(reward.Amount));
            }
        }
    }
    layout->LateAlign();
}

// Counts the active children of the layout and not the rewards of the definition, so a tile that
// has been hidden is left out even while it is still a child.
std::size_t MegaJobRewardsBehaviour::ShownRewards() const {
    auto* layout = _rewardsLayout.Get();
    if (layout == nullptr) return 0;
    std::size_t count = 0;
    for (int i = 0; i < layout->Transform()->ChildCount(); ++i) {
        if (layout->Transform()->GetChild(i)->SceneObject()->ActiveSelf()) ++count;
    }
    return count;
}

// ---- slot view

MegaJobSlotSelectionBehaviour::MegaJobSlotSelectionBehaviour(const MegaJobSlotSelectionBehaviour& other)
    : Cloneable(other), _megaJobRewardsBehaviour(other._megaJobRewardsBehaviour), _eventImage(other._eventImage),
      _scrollRect(other._scrollRect), _slotTemplate(other._slotTemplate), _layout(other._layout),
      _typeStateManager(other._typeStateManager), _defaultMegaJobState(other._defaultMegaJobState),
      _eventMegaJobState(other._eventMegaJobState) {}

void MegaJobSlotSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_megaJobRewardsBehaviour);
    map(_eventImage);
    map(_scrollRect);
    map(_slotTemplate);
    map(_layout);
    map(_typeStateManager);
}

// Sets up the view for one job: first the default or event look, then the record, the rewards and
// the slot cards. The record must be stored before the final refresh, which returns at once
// without it and needs its durability cost.
void MegaJobSlotSelectionBehaviour::Init(const MegaJobRecordPtr& megaJobData) {
    PresentationContext* context = Context();
    if (context == nullptr || megaJobData == nullptr) return;
    const PresentationServices& services = context->Services();
    auto& definitions = Require(services.Definitions);
    // Starting from the default look means that a view used again for an ordinary job loses the
    // event look of the one before. The event look needs both a run that lists this job and the
    // definition of that run's event.
    _typeState = _defaultMegaJobState;
    const auto run =
        Game::Model::Event::EventRunExtension::GetEventRunDefinitionByMegaJobLocomotiveIds(definitions, megaJobData->DefinitionId);
    if (run != nullptr) {
        if (const auto event = definitions.Find<::Definitions::EventDefinition>(run->EventId().Id())) {
            _typeState = _eventMegaJobState;
            if (auto* image = _eventImage.Get(); image != nullptr && context->HasAssets())
                context->Assets().LoadSprite(image, event->PreviewSpriteId(), false);
        }
    }
    if (auto* manager = _typeStateManager.Get()) manager->ChangeStateTo(_typeState);
    _megaJobData = megaJobData;
    const auto slots = Require(services.MegaJobModel).GetLocomotiveSlotsForJob(megaJobData->DefinitionId, true);
    if (slots.empty()) return;
    if (auto* rewards = _megaJobRewardsBehaviour.Get()) rewards->Init(megaJobData->DefinitionId);
    CreateSlots(slots);
    // The first refresh marks the slots that no locomotive can fill. It has to come after
    // CreateSlots because it works on the finished list of cards.
    RefreshSlotRequirements();
}

// Replaces all cards with one per slot, in the order given. Old cards are destroyed even when the
// template or layout is missing, so _slots is then left empty and later refreshes do nothing.
void MegaJobSlotSelectionBehaviour::CreateSlots(const std::vector<MegaJobSlotRow>& slots) {
    DestroySlots();
    if (!_slotTemplate || !_layout) return;
    for (const MegaJobSlotRow& slot : slots) {
        auto* card = Engine::Instantiate(_slotTemplate, Engine::Ref<Engine::Transform>(_layout->Transform()));
        card->SceneObject()->SetActive(true);
        // The click action holds references to the view and the card and looks them up at click
        // time, so a click that arrives after either is gone is dropped. The slot is captured as a
        // shared pointer and stays valid as long as the action does.
        card->Init(slot, [self = Engine::Ref<MegaJobSlotSelectionBehaviour>(this),
                          cardRef = Engine::Ref<MegaJobRequirementCardBehaviour>(card), slot] {
            MegaJobSlotSelectionBehaviour* view = self.Get();
            MegaJobRequirementCardBehaviour* owner = cardRef.Get();
            if (view != nullptr && owner != nullptr) view->OnSlotClicked(*owner, slot);
        });
        _slots.emplace_back(card);
    }
    _layout->LateAlign();
}

void MegaJobSlotSelectionBehaviour::OnSlotClicked(MegaJobRequirementCardBehaviour& card, const MegaJobSlotRow& slot) {
    // The kind of event tells the listener which list to open: a filled slot sends its current
    // locomotive along for a swap or removal, an empty one sends just the slot.
    if (card.HasAssignedLocomotive()) {
        TriggerEvent(Events::StartedSwitchingForSlotEvent{slot, *card.GetLocomotiveReferenceId()});
    } else {
        TriggerEvent(Events::StartedSelectionForSlotEvent{slot});
    }
}

// Collects the references in the order the slots were created, not in the order shown, since
// SortSlots moves the transforms and leaves _slots alone. Empty slots add nothing, so the result
// can be shorter than the slot list.
std::vector<Ids::LocomotiveReferenceId> MegaJobSlotSelectionBehaviour::GetAssignedLocomotives() const {
    std::vector<Ids::LocomotiveReferenceId> assigned;
    for (const auto& card : _slots) {
        if (card && card->HasAssignedLocomotive()) assigned.push_back(*card->GetLocomotiveReferenceId());
    }
    return assigned;
}

// Slots are matched by pointer identity, so the caller has to pass the same shared pointer the
// card was created with, as the events do. A separate slot object with equal contents finds no
// card, and neither does a null slot.
MegaJobRequirementCardBehaviour* MegaJobSlotSelectionBehaviour::CardOf(const MegaJobSlotRow& slot) const {
    for (const auto& card : _slots) {
        if (card && slot != nullptr && card->SlotDefinition == slot) return card.Get();
    }
    return nullptr;
}

std::optional<Ids::LocomotiveReferenceId> MegaJobSlotSelectionBehaviour::GetLocomotiveInSlot(const MegaJobSlotRow& slot) const {
    const MegaJobRequirementCardBehaviour* card = CardOf(slot);
    // An unknown slot and an empty one give the same answer, so a caller cannot tell them apart by
    // the missing value.
    return card != nullptr ? card->GetLocomotiveReferenceId() : std::nullopt;
}

void MegaJobSlotSelectionBehaviour::SetLocomotiveToSlot(const Ids::LocomotiveReferenceId& reference,
                                                        const MegaJobSlotRow& slot) {
    MegaJobRequirementCardBehaviour* card = CardOf(slot);
    if (card == nullptr) return;
    card->AssignLocomotive(reference);
    // One assignment can change the other cards. With two empty slots and a single locomotive that
    // fits both, both start as Empty; placing it in the first turns the second to
    // RequirementFailed, and removing it turns the second back.
    RefreshSlotRequirements();
}

void MegaJobSlotSelectionBehaviour::RemoveLocomotiveFromSlot(const MegaJobSlotRow& slot) {
    MegaJobRequirementCardBehaviour* card = CardOf(slot);
    if (card == nullptr) return;
    card->RemoveLocomotive();
    RefreshSlotRequirements();
}

// Tests each empty slot against the locomotives not placed in this popup and then sorts the cards.
// Slots are tested one by one, so a single free locomotive that fits two empty slots makes both
// look fillable. The result is a hint for each slot, not proof that all can be filled together.
void MegaJobSlotSelectionBehaviour::RefreshSlotRequirements() {
    if (_slots.empty() || _megaJobData == nullptr) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const std::vector<Ids::LocomotiveReferenceId> assigned = GetAssignedLocomotives();
    for (const auto& card : _slots) {
        // Filled cards keep their pass state. Testing them would be wrong, since their own
        // locomotive is in the assigned list and would be filtered out.
        if (!card || card->HasAssignedLocomotive()) continue;
        card->SetRequirementState(
            !Candidates(context->Services(), card->SlotDefinition, assigned, _megaJobData->DurabilityCost).empty());
    }
    SortSlots();
}

// Moves filled slots to the front and keeps the order within each group. Cards A, B, C, D with B
// and D filled become B, D, A, C; if B is then emptied the order is D, B, A, C, so a card does not
// return to its first position.
void MegaJobSlotSelectionBehaviour::SortSlots() {
    if (!_layout) return;
    Engine::Transform* parent = _layout->Transform();
    std::vector<Engine::Transform*> children;
    // The children are copied into a list before anything moves, because setting a sibling index
    // shifts the positions that GetChild reads.
    for (int i = 0; i < parent->ChildCount(); ++i) children.push_back(parent->GetChild(i));
    if (children.empty()) return;
    const auto occupied = [](Engine::Transform* child) {
        // A child without a slot card counts as not occupied and so ends up behind the filled
        // cards.
        const auto* card = child->SceneObject()->GetComponent<MegaJobRequirementCardBehaviour>();
        return card != nullptr && card->HasAssignedLocomotive();
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](Engine::Transform* a, Engine::Transform* b) { return occupied(a) && !occupied(b); });
    // Indices are given out from 0 upwards, so each child lands behind those already placed and
    // later moves do not disturb them.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
    _layout->LateAlign();
}

void MegaJobSlotSelectionBehaviour::DestroySlots() {
    if (_layout) ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_layout->Transform());
    // The references are dropped together with the objects, so that no later refresh or lookup
    // walks over cards that were destroyed.
    _slots.clear();
}

// ---- train card

MegaJobTrainCardBehaviour::MegaJobTrainCardBehaviour(const MegaJobTrainCardBehaviour& other)
    : Cloneable(other), _fuel(other._fuel), _power(other._power), _trainName(other._trainName),
      _durabilityStatus(other._durabilityStatus), _trainImage(other._trainImage), _cardButton(other._cardButton),
      _assignButton(other._assignButton), _switchButton(other._switchButton), _removeButton(other._removeButton),
      _stateManager(other._stateManager), _defaultState(other._defaultState), _assignState(other._assignState),
      _switchState(other._switchState), _removeState(other._removeState), _assignedState(other._assignedState) {}

// Each wired reference copied by the constructor passes through the map here. The locomotive data,
// the assigned flag and the current state are not copied, so a clone starts blank and depends on
// Init.
void MegaJobTrainCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_fuel);
    map(_power);
    map(_trainName);
    map(_durabilityStatus);
    map(_trainImage);
    map(_cardButton);
    map(_assignButton);
    map(_switchButton);
    map(_removeButton);
    map(_stateManager);
}

void MegaJobTrainCardBehaviour::ChangeState(const std::string& state) {
    _state = state;
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
}

// Fills the card from a copy of the locomotive's data, then sets the state, the buttons and the
// timer. Name and picture need the definition and are skipped without it, while power and fuel
// come from the data alone.
void MegaJobTrainCardBehaviour::Init(const MegaJobLocomotive& locomotiveData, std::int32_t fuelCost) {
    PresentationContext* context = Context();
    _locomotiveData = locomotiveData;
    _locomotiveDefinition = context != nullptr && context->Services().Definitions != nullptr
                                ? context->Services().Definitions->Find<::Definitions::LocomotiveDefinition>(
                                      locomotiveData.DefinitionId.Id())
                                : nullptr;
    if (_locomotiveDefinition != nullptr) {
        // The context needs no check of its own here, because a definition can have been found
        // through a non-null context and nothing else.
        if (_trainImage && context->HasAssets())
            context->Assets().LoadSprite(_trainImage.Get(), _locomotiveDefinition->PreviewSpriteId(), false);
        if (auto* name = _trainName.Get()) name->SetText(UI::Popup::PopupActions::Translate(context, _locomotiveDefinition->NameLocaKey));
    }
    TextExtensions::SetText(_power.Get(), System::String::Format("{0}", locomotiveData.Stats.Power.Power));
    // The locomotive's fuel efficiency lowers the cost per slot, but not below 1: a cost of 10
    // with efficiency 3 shows -7, and a cost of 5 with efficiency 8 shows -1.
    TextExtensions::SetText(
        _fuel.Get(),
        System::String::Format("-{0}", std::max(1, fuelCost - locomotiveData.Stats.FuelEfficiency.FuelEfficiency)));
    SetDefaultState();
    const Engine::Ref<MegaJobTrainCardBehaviour> self(this);
    const auto bind = [&self](Quarrowe::Common::UxLibrary::UXLibButton* button, void (MegaJobTrainCardBehaviour::*action)(bool)) {
        if (button == nullptr) return;
        // Each button gets a reference to the card and not the raw pointer, and the card is looked
        // up on every click, so a late click on a destroyed card does nothing.
        button->SetOnClickAction([self, action](bool isEnabled) {
            if (MegaJobTrainCardBehaviour* card = self.Get()) (card->*action)(isEnabled);
        });
    };
    bind(_cardButton.Get(), &MegaJobTrainCardBehaviour::OnCardClicked);
    bind(_assignButton.Get(), &MegaJobTrainCardBehaviour::OnAssignClicked);
    bind(_switchButton.Get(), &MegaJobTrainCardBehaviour::OnSwitchClicked);
    bind(_removeButton.Get(), &MegaJobTrainCardBehaviour::OnRemoveClicked);
    // Durability is left to this timer, as it can change while the list is open; the other values
    // are set once above.
    Schedule(Callback<&MegaJobTrainCardBehaviour::UpdateEverySec>(), 0.0, 1.0);
}

void MegaJobTrainCardBehaviour::UpdateEverySec() {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().LocomotiveModel == nullptr || context->Services().GameModel == nullptr)
        return;
    // Reads the locomotive from the model again, because the copy taken in Init would show an old
    // durability. If it is no longer there, the last text stays. The second number is the maximum
    // for this locomotive as computed from the game model.
    const MegaJobLocomotive* locomotive = context->Services().LocomotiveModel->GetLocomotiveData(_locomotiveData.Reference);
    if (locomotive == nullptr) return;
    TextExtensions::SetText(_durabilityStatus.Get(),
                            System::String::Format("{0}/{1}", locomotive->Durability,
                                                   Game::Model::Locomotive::BoostedStats::GetStatDurability(
                                                       *context->Services().GameModel, *locomotive)));
    Align(_durabilityStatus.Get());
}

// Moves the card one step on when it is picked. An assigned card offers removal and a second pick
// takes that back; a default card offers switching in edit mode and assigning otherwise. A card
// already offering assign or switch stays as it is.
void MegaJobTrainCardBehaviour::SelectLocomotive(bool inEditMode) {
    if (_state == _assignedState) {
        ChangeState(_removeState);
    } else if (_state == _removeState) {
        SetAssignedState();
    } else if (_state == _defaultState) {
        ChangeState(inEditMode ? _switchState : _assignState);
    }
}

// Default means at rest: a card whose locomotive sits in the slot goes back to the assigned look,
// so picking another card does not make it appear free.
void MegaJobTrainCardBehaviour::SetDefaultState() { ChangeState(_isAssigned ? _assignedState : _defaultState); }

void MegaJobTrainCardBehaviour::SetAssignedState() {
    _isAssigned = true;
    ChangeState(_assignedState);
}

void MegaJobTrainCardBehaviour::OnCardClicked(bool isEnabled) {
    // The card does not change its own look here. It reports the pick, and the list's Select then
    // updates this card and resets the others in one pass.
    if (isEnabled) TriggerEvent(Events::SelectedTrainForSlotEvent{_locomotiveData.Reference});
}

void MegaJobTrainCardBehaviour::OnAssignClicked(bool isEnabled) {
    if (isEnabled) TriggerEvent(Events::AssignedTrainForSlotEvent{_locomotiveData.Reference});
}

void MegaJobTrainCardBehaviour::OnSwitchClicked(bool isEnabled) {
    if (isEnabled) TriggerEvent(Events::SwitchTrainInSlotEvent{_locomotiveData.Reference});
}

void MegaJobTrainCardBehaviour::OnRemoveClicked(bool isEnabled) {
    if (!isEnabled) return;
    // The flag has to be cleared before SetDefaultState, which would otherwise bring back the
    // assigned look. The event goes out last, when the card is already in its new state, as
    // listeners may rebuild the list.
    _isAssigned = false;
    SetDefaultState();
    TriggerEvent(Events::RemovedTrainFromSlotEvent{_locomotiveData.Reference});
}

void MegaJobTrainCardBehaviour::OnDestroy() {
    for (auto* button : {_cardButton.Get(), _assignButton.Get(), _switchButton.Get(), _removeButton.Get()}) {
        if (button != nullptr) button->RemoveAllListeners();
    }
    // The timer is ended with the same callback it was scheduled with, so that no tick reaches a
    // destroyed card.
    Unschedule(Callback<&MegaJobTrainCardBehaviour::UpdateEverySec>());
}

// ---- assign and edit views

MegaJobTrainListBehaviour::MegaJobTrainListBehaviour(const MegaJobTrainListBehaviour& other)
    : Quarrowe::Common::NuvoEngineBehavior<PresentationContext>(other), _scrollRect(other._scrollRect),
      _backButton(other._backButton), _trainCardTemplate(other._trainCardTemplate), _layout(other._layout) {}

void MegaJobTrainListBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_scrollRect);
    map(_backButton);
    map(_trainCardTemplate);
    map(_layout);
}

// Stores the job record for AddCard to take the fuel cost from, so this has to run before any
// cards are made. The back button ignores its enabled flag and accepts an empty action.
void MegaJobTrainListBehaviour::Init(const MegaJobRecordPtr& megaJobData, std::function<void()> backAction) {
    _megaJobData = megaJobData;
    if (auto* button = _backButton.Get()) {
        button->SetOnClickAction([action = std::move(backAction)](bool) {
            if (action) action();
        });
    }
}

void MegaJobTrainListBehaviour::ClearCards() {
    if (_layout) ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_layout->Transform());
    _trainCards.clear();
}

// Makes, shows and initialises one card and records it in _trainCards. The result is null when the
// template or the layout is missing, and callers have to allow for that. Without a job record the
// fuel cost is taken as 0, which the card shows as -1 for an efficiency of 0 or more.
MegaJobTrainCardBehaviour* MegaJobTrainListBehaviour::AddCard(const MegaJobLocomotive& locomotive) {
    if (!_trainCardTemplate || !_layout) return nullptr;
    auto* card = Engine::Instantiate(_trainCardTemplate, Engine::Ref<Engine::Transform>(_layout->Transform()));
    card->SceneObject()->SetActive(true);
    card->Init(locomotive, _megaJobData != nullptr ? _megaJobData->FuelCostPerSlot : 0);
    _trainCards.emplace_back(card);
    return card;
}

// Steps the matching card on and puts the others at rest, so at most one locomotive offers an
// action as long as references are unique in the list. A reference that is not in the list sets
// all cards to rest.
void MegaJobTrainListBehaviour::Select(const Ids::LocomotiveReferenceId& reference, bool inEditMode) {
    for (const auto& card : _trainCards) {
        if (!card) continue;
        if (card->GetLocomotiveReference() == reference) {
            card->SelectLocomotive(inEditMode);
        } else {
            card->SetDefaultState();
        }
    }
}

void MegaJobAssignSelectionBehaviour::RefreshLocomotiveCards(const std::vector<MegaJobLocomotive>& locomotives) {
    // Cards are rebuilt from nothing on each call, so an earlier pick is lost and each card starts
    // in its default state.
    ClearCards();
    for (const MegaJobLocomotive& locomotive : locomotives) AddCard(locomotive);
    if (_layout) _layout->LateAlign();
}

void MegaJobAssignSelectionBehaviour::SelectedLocomotive(const std::string& locomotiveReference) {
    Select(Ids::LocomotiveReferenceId(locomotiveReference), false);
}

void MegaJobEditSelectionBehaviour::RefreshLocomotiveCards(const std::vector<MegaJobLocomotive>& locomotives,
                                                           const Ids::LocomotiveReferenceId& assignedLocomotive) {
    // The reference has to be stored before the cards are made, since CreateLocomotiveCards
    // compares each locomotive with it.
    _assignedLocomotive = assignedLocomotive;
    CreateLocomotiveCards(locomotives);
}

void MegaJobEditSelectionBehaviour::CreateLocomotiveCards(const std::vector<MegaJobLocomotive>& locomotives) {
    ClearCards();
    for (const MegaJobLocomotive& locomotive : locomotives) {
        MegaJobTrainCardBehaviour* card = AddCard(locomotive);
        // Marking comes after AddCard because the card's Init leaves a new card in the default
        // state. If the assigned locomotive is not among those passed in, no card is marked.
        if (card != nullptr && locomotive.Reference == _assignedLocomotive) card->SetAssignedState();
    }
    if (_layout) _layout->LateAlign();
}

void MegaJobEditSelectionBehaviour::SelectedLocomotive(const Ids::LocomotiveReferenceId& reference) { Select(reference, true); }

} // namespace Game::Presentation::Popups
