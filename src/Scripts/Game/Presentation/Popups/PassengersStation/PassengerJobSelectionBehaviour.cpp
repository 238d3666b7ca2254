/*
 * Builds the list of passenger job cards from the job model and connects the step's buttons, card
 * clicks and automation status text. Init stores the popup, sets the button actions, draws the
 * cards and then subscribes; after that a job or location event leads to the same full rebuild in
 * RefreshJobCards. A click on a card goes back to the popup through InitWithSelectedJob. The event
 * counters are shared by RemoveCards, SetEventCategory and RefreshJobCards and are valid for one
 * rebuild. Deinit removes the cards, button actions, registrations and schedule that Init set up.
 */
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengerJobSelectionBehaviour.h"

#include <utility>

#include "Engine/Logger.h"
#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Presentation/Job/JobEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/CityInfoPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "Scripts/Utils/SceneObjectExtensions.h"

namespace Game::Presentation::Popups {

using Game::Model::Job::JobData;
using Game::Presentation::SharedWidgets::PassengersJobCardBehaviour;

namespace {

// An unset holder gives null, so a job whose group is missing is skipped by RefreshJobCards and
// the group is passed over by Cards.
Engine::UIRect* CardsOf(const Engine::Ref<SharedWidgets::ListCategoryBehaviour>& holder) {
    return holder ? holder->CardsParent() : nullptr;
}

// Stops at the first missing link from holder to category to layout, so a group without a layout
// is simply not aligned.
void LateAlignHolder(SharedWidgets::ListCategoryBehaviour* holder) {
    if (holder == nullptr || holder->Category() == nullptr) return;
    if (auto* layout = holder->Category()->Layout.Get()) layout->LateAlign();
}

} // namespace

// The popup pointer and the event counters keep their defaults, so a clone needs its own Init
// before a card click can reach a popup. A new template field has to be added both here and in
// RemapReferences.
PassengerJobSelectionBehaviour::PassengerJobSelectionBehaviour(const PassengerJobSelectionBehaviour& other)
    : Engine::Cloneable<PassengerJobSelectionBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      _jobCardParent(other._jobCardParent), _passengersJobCardTemplate(other._passengersJobCardTemplate),
      _storyHolder(other._storyHolder), _automationHolder(other._automationHolder),
      _eventJobHolder(other._eventJobHolder), _automatizationCardHolder(other._automatizationCardHolder),
      _automatizationNotificationBehaviour(other._automatizationNotificationBehaviour),
      _scrollRect(other._scrollRect), _regularTransportButton(other._regularTransportButton),
      _statsButton(other._statsButton) {}

// Takes the same fields as the copy constructor. One that is copied but not listed here would keep
// the reference it was copied with.
void PassengerJobSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_jobCardParent);
    map(_passengersJobCardTemplate);
    map(_storyHolder);
    map(_automationHolder);
    map(_eventJobHolder);
    map(_automatizationCardHolder);
    map(_automatizationNotificationBehaviour);
    map(_scrollRect);
    map(_regularTransportButton);
    map(_statsButton);
}

void PassengerJobSelectionBehaviour::Init(IPassengersStationPopup* passengersStationPopup) {
    _passengersStationPopup = passengersStationPopup;
    // The button actions hold this reference and test it on each click instead of capturing the
    // raw pointer, so a click does nothing once the reference yields null.
    const Engine::Ref<PassengerJobSelectionBehaviour> self(this);
    if (auto* button = _regularTransportButton.Get()) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* step = self.Get()) step->RegularTransportButtonClick(isEnabled);
        });
    }
    if (auto* button = _statsButton.Get()) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* step = self.Get()) step->StatsButtonClick(isEnabled);
        });
        if (button->Text) button->Text->SetText(DispatchRules::Translate(DispatchRules::Services(), "GUI485"));
        if (auto* layout = button->Layout.Get()) layout->Align();
    }
    RefreshJobCards();
    // Removal comes before adding, here and for the two events below, because the callback may
    // still be in place from the previous Init.
    Unschedule(Callback<&PassengerJobSelectionBehaviour::RefreshAutomationStatus>());
    Schedule(Callback<&PassengerJobSelectionBehaviour::RefreshAutomationStatus>(), 0.0, 1.0);
    UnregisterEvent<&PassengerJobSelectionBehaviour::OnJobsChanged>();
    UnregisterEvent<&PassengerJobSelectionBehaviour::OnLocationChanged>();
    RegisterEvent<&PassengerJobSelectionBehaviour::OnJobsChanged>();
    RegisterEvent<&PassengerJobSelectionBehaviour::OnLocationChanged>();
}

// The event's content is not used: the cards, counts and visible groups are all worked out again
// from the job model.
void PassengerJobSelectionBehaviour::OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent&) {
    RefreshJobCards();
}

// A card's group is looked up through its job's location id, so this event leads to a full rebuild
// as well.
void PassengerJobSelectionBehaviour::OnLocationChanged(
    const Game::Model::Location::LocationModelEvents::LocationChangedEvent&) {
    RefreshJobCards();
}

// Empties the event groups and the story group; the automation group gets no job cards and is left
// alone. The counters must go together with the cards, or a rebuild would add to the old numbers:
// two jobs of one event would be counted as four after a second refresh. The ids on the event
// holders are not reset here, so SetEventCategory can find a run's earlier group again.
void PassengerJobSelectionBehaviour::RemoveCards() {
    for (const auto& holder : _eventJobHolder) ::Utils::SceneObjectExtensions::HideAndDestroyChildren(CardsOf(holder));
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(CardsOf(_storyHolder));
    _eventHolderCounters.clear();
}

// Finds the group for one job of the run: first a holder that already carries the run's id, then a
// free one. It returns null when neither is to be had. Each call that finds a group counts one
// job, so it must be called exactly once per job in a rebuild.
Engine::UIRect* PassengerJobSelectionBehaviour::SetEventCategory(const ::Definitions::EventRunDefinition& eventRun) {
    ListCategory* found = nullptr;
    for (const auto& holder : _eventJobHolder) {
        if (holder && holder->EventCategoryId && *holder->EventCategoryId == eventRun.Id()) {
            found = holder.Get();
            break;
        }
    }
    if (found == nullptr) found = SharedWidgets::GiveFreeEventGroup(_eventJobHolder, eventRun.Id(), eventRun.EventId());
    if (found == nullptr) return nullptr;
    // The key is the event's id, not the run's, because RefreshJobCards reads the counter back
    // through the holder's EventId. A missing entry starts at 0.
    ++_eventHolderCounters[eventRun.EventId().Id()];
    return found->CardsParent();
}

void PassengerJobSelectionBehaviour::RefreshJobCards() {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    Engine::Vector2 scrollPosition{0.0F, 0.0F};
    // The position has to be read before the cards are removed, as it is put back at the end so
    // that an event does not make the list jump.
    if (_scrollRect) scrollPosition = _scrollRect->NormalizedPosition();
    RemoveCards();

    int storyCount = 0;
    for (const JobData& job : Require(services.JobModel).GetJobs()) {
        const auto definition = definitions.Find<::Definitions::JobDefinition>(job.DefinitionId.Id());
        // The job model's list is not limited to passenger jobs, so other types and jobs without a
        // definition are dropped here, before anything is counted.
        if (definition == nullptr || definition->JobType() != ::Definitions::JobTypeEnum::passenger) continue;
        const auto run =
            Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(definitions, definition->LocationId());
        // The story group is the default, and an event run replaces it. When no group can be had
        // for the run, the job is logged and gets no card; it does not fall back to the story
        // group.
        Engine::UIRect* target = CardsOf(_storyHolder);
        if (run != nullptr) {
            target = SetEventCategory(*run);
            if (target == nullptr) {
                Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, "Event category holders are already full");
            }
        } else {
            ++storyCount;
        }
        if (target == nullptr || !_passengersJobCardTemplate) continue;
        auto* card = Engine::Instantiate(_passengersJobCardTemplate, Engine::Ref<Engine::Transform>(target));
        const Engine::Ref<PassengerJobSelectionBehaviour> self(this);
        card->Init(
            job,
            [self](const JobData& chosen, bool) {
                // The popup is read at the time of the click, not when the card is made, so the
                // card uses the pointer stored by the latest Init.
                PassengerJobSelectionBehaviour* step = self.Get();
                if (step != nullptr && step->_passengersStationPopup != nullptr)
                    step->_passengersStationPopup->InitWithSelectedJob(chosen, {}, true);
            },
            false, {});
    }

    if (_storyHolder) _storyHolder->SetSeparator(DispatchRules::Translate(&services, "GUI561"), storyCount);
    // The automation group holds one fixed entry, hence the constant count.
    if (_automationHolder) _automationHolder->SetSeparator(DispatchRules::Translate(&services, "GUI137"), 1);
    for (const auto& holder : _eventJobHolder) {
        // A holder without ids has not been given to any run yet and has no title to show.
        if (!holder || !holder->EventCategoryId || !holder->EventId) continue;
        const auto run = definitions.Find<::Definitions::EventRunDefinition>(holder->EventCategoryId->Id());
        const auto counter = _eventHolderCounters.find(holder->EventId->Id());
        // A run whose definition is not found gets an empty title. A group kept from an earlier
        // rebuild that has no jobs now finds no counter and shows 0.
        holder->SetSeparator(run != nullptr ? DispatchRules::Translate(&services, run->NameLocaKey) : std::string(),
                             counter != _eventHolderCounters.end() ? counter->second : 0);
    }
    // Groups without cards are hidden, which also takes them out of GetSeparatorTransforms, since
    // that returns active groups only.
    if (_storyHolder) _storyHolder->SceneObject()->SetActive(storyCount > 0);
    for (const auto& holder : _eventJobHolder) {
        if (!holder) continue;
        Engine::UIRect* cards = holder->CardsParent();
        holder->SceneObject()->SetActive(cards != nullptr && cards->ChildCount() > 0);
    }
    // Sent when the cards exist and the groups are shown or hidden, but before the layouts below
    // are asked to align.
    TriggerEvent(Game::Presentation::Job::JobEvents::PassengerJobsShown{});

    LateAlignHolder(_storyHolder.Get());
    LateAlignHolder(_automationHolder.Get());
    for (const auto& holder : _eventJobHolder) LateAlignHolder(holder.Get());
    if (auto* parent = _jobCardParent.Get()) parent->LateAlign();
    // The position is normalized, so it relates to the extent of the content and is restored after
    // the alignment calls.
    if (_scrollRect) _scrollRect->SetNormalizedPosition(scrollPosition);
}

// Reads the cards from the scene instead of keeping a list, event groups first and the story group
// last. RemoveCards hides cards before destroying them, so the active test keeps cards on their
// way out from being returned. The pointers are not owned and must not be kept across a rebuild.
std::vector<PassengersJobCardBehaviour*> PassengerJobSelectionBehaviour::Cards() const {
    std::vector<PassengersJobCardBehaviour*> cards;
    const auto collect = [&cards](Engine::UIRect* parent) {
        if (parent == nullptr) return;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
            if (!child->ActiveSelf()) continue;
            if (auto* card = child->GetComponent<PassengersJobCardBehaviour>()) cards.push_back(card);
        }
    };
    for (const auto& holder : _eventJobHolder) collect(CardsOf(holder));
    collect(CardsOf(_storyHolder));
    return cards;
}

// Opens the automation screen only when the station's level is not 0 and the depot has at least
// one line. At level 1 with no lines, for example, the player gets the floating text instead.
// Without services or a game model the click has no effect.
void PassengerJobSelectionBehaviour::RegularTransportButtonClick(bool) {
    PresentationContext* context = Context();
    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    if (services == nullptr || services->GameModel == nullptr) return;
    const auto level =
        services->GameModel->Require<Game::Model::PassengerStation::PassengerStationModel>().LevelDefinition();
    const auto* depot = services->PassengerAutomationDepotModel;
    if (level != nullptr && level->Level != 0 && depot != nullptr && !depot->GetData().Lines.empty()) {
        if (services->NewPopups != nullptr) services->NewPopups->Open(AutomatizationPassengersLocationPopupParameters{});
        return;
    }
    UI::Popup::PopupActions::ShowFloatingText(context, "GUI493", 2.0F);
}

void PassengerJobSelectionBehaviour::StatsButtonClick(bool) {
    const PresentationServices* services = DispatchRules::Services();
    if (services != nullptr && services->NewPopups != nullptr) services->NewPopups->Open(CityInfoPopupParameters{});
}

// Picks one of three texts: the automation's name while no passengers are in use, the time left
// until the next collection, or the GUI562 text once that time is reached. As it runs from a
// schedule, it checks everything it needs and otherwise leaves the old text standing.
void PassengerJobSelectionBehaviour::RefreshAutomationStatus() {
    auto* holder = _automatizationCardHolder.Get();
    const PresentationServices* services = DispatchRules::Services();
    if (holder == nullptr || holder->Text.Get() == nullptr || services == nullptr ||
        services->PassengerAutomationDepotModel == nullptr)
        return;
    const auto& depot = services->PassengerAutomationDepotModel->GetData();
    std::string status;
    if (depot.UsedPassengersAmount == 0) {
        status = DispatchRules::Translate(services, "GUI137");
    } else {
        // Measured against the server's time, not the device's. With collection due at 12:00:00
        // and the server at 11:58:30, 90 seconds remain and the countdown is shown; at 12:00:00
        // the rest is 0 and the last case applies.
        const System::TimeSpan remaining = depot.NextCollectAvailableAt - services->ServerNow();
        if (remaining.TotalSeconds() > 0.0) {
            status = DispatchRules::Translate(services, "GUI021") + ": " +
                     ::Utils::TimeSpanUtils::ToAutoFormattedString(remaining);
        } else {
            status = DispatchRules::Translate(services, "GUI562");
        }
    }
    holder->Text->SetText(status);
}

// The result can be shorter than the number of groups, because hidden groups and groups without a
// separator are left out.
std::vector<Engine::Ref<Engine::Transform>> PassengerJobSelectionBehaviour::GetSeparatorTransforms() const {
    std::vector<Engine::Ref<Engine::Transform>> separators;
    const auto add = [&separators](ListCategory* holder) {
        if (holder == nullptr || !holder->SceneObject()->ActiveSelf()) return;
        if (Engine::Transform* separator = holder->CategorySeparator()) separators.emplace_back(separator);
    };
    add(_automationHolder.Get());
    for (const auto& holder : _eventJobHolder) add(holder.Get());
    add(_storyHolder.Get());
    return separators;
}

// Hidden groups are updated too, as only missing holders are skipped.
void PassengerJobSelectionBehaviour::Update() {
    if (auto* holder = _automationHolder.Get()) holder->UpdateSeparatorPosition();
    if (auto* holder = _storyHolder.Get()) holder->UpdateSeparatorPosition();
    for (const auto& holder : _eventJobHolder) {
        if (holder) holder->UpdateSeparatorPosition();
    }
}

void PassengerJobSelectionBehaviour::Deinit() {
    RemoveCards();
    // The reset is needed because RefreshJobCards restores whatever position it finds, so the next
    // Init would otherwise continue from the old one.
    if (_scrollRect) _scrollRect->SetNormalizedPosition(Engine::Vector2(0.0F, 0.0F));
    if (auto* button = _regularTransportButton.Get()) button->RemoveAllListeners();
    if (auto* button = _statsButton.Get()) button->RemoveAllListeners();
    UnregisterEvent<&PassengerJobSelectionBehaviour::OnJobsChanged>();
    UnregisterEvent<&PassengerJobSelectionBehaviour::OnLocationChanged>();
    Unschedule(Callback<&PassengerJobSelectionBehaviour::RefreshAutomationStatus>());
}

} // namespace Game::Presentation::Popups
