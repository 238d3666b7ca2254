/*
 * Fills and updates the factory info panel. Init stores the factory id, loads the definitions,
 * wires the two click actions, subscribes to worker changes and ends with a first Refresh. Refresh
 * then runs from the worker event and from the scheduler while the panel is enabled, each time
 * reading fresh factory data for the bar, the timer and the upgrade button. Clicks only open other
 * popups, and OnDestroy removes the listeners and the subscription.
 */
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryInfoBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
namespace P = ::Game::Presentation::Popups;
using Quarrowe::Common::MakeHandler;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using WorkersChanged = Game::Model::Factory::FactoryModelEvents::FactoryWorkersChangedEvent;

// Switches the text's whole scene object on or off; a null text is accepted, so callers need not
// test for a missing bar or timer.
void SetShown(Engine::TextComponent* text, bool shown) {
    if (text != nullptr) text->SceneObject()->SetActive(shown);
}

} // namespace

// Can be called again for another factory: the definitions are looked up anew, the click actions
// set again and the old subscription dropped before the new one.
void FactoryInfoBehaviour::Init(const Game::Model::Identifiers::FactoryId& factoryId) {
    _factoryId = factoryId;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const auto& services = context->Services();
    auto* definitions = services.Definitions;
    const auto* factories = services.FactoryModel;
    if (definitions == nullptr || factories == nullptr) return;
    // Has is asked before Get, so an id without a definition gives null and leaves the name text
    // as it was.
    _definition = definitions->Has<::Definitions::FactoryDefinition>(factoryId.Id())
                      ? definitions->Get<::Definitions::FactoryDefinition>(factoryId.Id())
                      : nullptr;
    _factoryData = factories->GetFactory(factoryId);
    // The level definition is chosen from the factory's data at this moment. Refresh does not look
    // it up again, so a panel that should show a new level needs another Init.
    _levelDefinition = _factoryData && definitions->Has<::Definitions::FactoryLevelDefinition>(_factoryData->LevelDefinitionId.Id())
                           ? definitions->Get<::Definitions::FactoryLevelDefinition>(_factoryData->LevelDefinitionId.Id())
                           : nullptr;
    if (auto* name = _nameText.Get(); name != nullptr && _definition != nullptr)
        name->SetText(Actions::Translate(context, _definition->NameLocaKey));
    if (auto* level = _levelText.Get(); level != nullptr && _levelDefinition != nullptr)
        level->SetText(::Utils::NumberExtensions::ToCV3Format(_levelDefinition->Level));
    if (auto* mark = _upgradeNotification.Get()) mark->SetUniqueId(factoryId.Id());
    // The click actions capture this Ref and test it on each tap rather than holding a bare this
    // pointer.
    const Engine::Ref<FactoryInfoBehaviour> self(this);
    if (auto* button = _upgradeButton.Get()) {
        // Only a factory with a further level gets an interactable button, and none does when its
        // data is missing.
        button->SetInteractable(_factoryData && factories->HasAnotherLevel(*_factoryData));
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* panel = self.Get()) panel->OnUpgradeClicked(isEnabled);
        });
    }
    if (auto* bar = _workersBar.Get()) {
        bar->SetOnClickAction([self](bool isEnabled) {
            if (auto* panel = self.Get()) panel->OnWorkersClicked(isEnabled);
        });
        bar->SetProgressLabel(System::String::ToUpperInvariant("Workers"));
    }
    // Does nothing on the first Init; on a later one it removes the earlier registration, so a
    // worker change triggers one Refresh and not several.
    Unsubscribe();
    RegisterEvent<WorkersChanged>(MakeHandler<&FactoryInfoBehaviour::OnWorkersChanged>(this));
    _subscribed = true;
    Refresh();
}

// Callable at any time: before Init has set an id, or without a context, a factory model, factory
// data or a level definition, it returns and leaves the display unchanged.
void FactoryInfoBehaviour::Refresh() {
    PresentationContext* context = Context();
    if (context == nullptr || !_factoryId.HasValue()) return;
    const auto& services = context->Services();
    const auto* factories = services.FactoryModel;
    if (factories == nullptr) return;
    _factoryData = factories->GetFactory(_factoryId);
    if (!_factoryData || _levelDefinition == nullptr) return;
    // Taken once, so the worker timer and the upgrade's remaining time are measured from the same
    // server time.
    const System::DateTime now = services.ServerNow();
    const std::int32_t workers = _factoryData->Workers;
    // The level's own maximum is the fallback; if the boost model is present, its value replaces
    // it. With a level maximum of 5 and a boosted value of 7, the bar shows 3 workers against 7.
    std::int32_t maxWorkers = _levelDefinition->MaxWorkers;
    const auto* models = services.GameModel;
    if (const auto* boosts = models != nullptr ? models->GetReadOnly<Game::Model::Boost::IBoostModel>() : nullptr) {
        bool isBoosted = false;
        maxWorkers = boosts->GetBoostValueFactoryWorkers(*_levelDefinition, isBoosted);
    }
    auto* bar = _workersBar.Get();
    if (bar != nullptr) bar->SetProgress(workers, maxWorkers, true);
    Engine::TextComponent* barText = bar != nullptr ? bar->Text.Get() : nullptr;
    auto* timer = _nextWorkerTimerText.Get();
    // Bar text and timer exclude each other: one free worker is enough to show the text, and the
    // countdown appears only at zero.
    if (workers >= 1) {
        SetShown(barText, true);
        SetShown(timer, false);
    } else {
        SetShown(barText, false);
        SetShown(timer, true);
        // The wait is the regeneration time minus now: a worker due at 12:10 with the server at
        // 12:04 leaves 6 minutes to format.
        if (timer != nullptr)
            timer->SetText(Actions::Translate(context, "GUI112") + " " +
                           Quarrowe::Common::Utils::TimeSpanExtensions::Format(
                               factories->GetNearestTimeToRegenerateWorker(_factoryId) - now,
                               Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo));
    }
    auto* button = _upgradeButton.Get();
    if (button == nullptr) return;
    // The button receives its complete state on each pass, so a finished upgrade shows without an
    // event of its own. The time left is worked out even when no upgrade runs; the first value
    // tells whether one does.
    button->ShowUpgradeState({factories->IsUpgrading(*_factoryData), factories->UpgradeFinishedAt(*_factoryData) - now,
                              factories->CanFinishUpgrade(*_factoryData), factories->HasAnotherLevel(*_factoryData),
                              _levelDefinition != nullptr ? _levelDefinition->Level : 0});
}

// A disabled button opens nothing, and the popup gets only the factory id.
void FactoryInfoBehaviour::OnUpgradeClicked(bool isEnabled) {
    PresentationContext* context = Context();
    if (!isEnabled || context == nullptr) return;
    if (auto* popups = context->Services().NewPopups)
        popups->Open(P::FactoryUpgradePopupParameters{_factoryId}, Quarrowe::Common::Popups::PopupOptions::HideCoveredInstantly);
}

// The enabled flag is ignored on purpose of the signature alone: the consumables open whatever
// state the bar reports.
void FactoryInfoBehaviour::OnWorkersClicked(bool) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (auto* popups = context->Services().NewPopups) popups->Open(P::FactoryConsumablesPopupParameters{_factoryId});
}

void FactoryInfoBehaviour::OnWorkersChanged(const WorkersChanged&) { Refresh(); }

// Worker events alone would not move the countdown, so Refresh is also scheduled. If the panel is
// enabled before Init, these runs end early because no factory id is set.
void FactoryInfoBehaviour::OnEnable() {
    if (Context() == nullptr || Context()->Scheduler() == nullptr) return;
    Schedule(Update::Bind<&FactoryInfoBehaviour::Refresh>(this), 0.0, 1.0);
}

// Binds the same method and object as OnEnable, which is how the scheduled update is identified.
void FactoryInfoBehaviour::OnDisable() { Unschedule(Update::Bind<&FactoryInfoBehaviour::Refresh>(this)); }

// The flag makes repeated calls harmless and is cleared before the handler is removed.
void FactoryInfoBehaviour::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<WorkersChanged>(MakeHandler<&FactoryInfoBehaviour::OnWorkersChanged>(this));
}

// Removes the click actions first, since they were set on other components that may outlive this
// panel.
void FactoryInfoBehaviour::OnDestroy() {
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
    if (auto* bar = _workersBar.Get()) bar->RemoveAllListeners();
    if (Context() != nullptr) Unsubscribe();
}

} // namespace Game::Presentation::UI::Popups
