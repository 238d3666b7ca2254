/*
 * Drives two popups from one crane model: the first shows the present level and opens the second,
 * which sets that level beside the next. Opening the first wires its button, the upgraded event
 * and a tick each second, and closing it undoes all three. Figures are read from the model at each
 * refresh instead of being kept in the popup. Moves to another popup go through the routing
 * manager and are skipped when there is none.
 */
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCranePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCraneUpgradePopupBehaviour.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Convert.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::MakeHandler;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using UpgradedEvent = Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent;
using Game::Model::ValueObjects::UISoundEffects;
using ::Utils::NumberExtensions;
namespace Actions = UI::Popup::PopupActions;
namespace Buildings = Game::Model::Trainyard;

// Null without a context; Init then ends in its missing-model exception.
const Game::Model::IGameModelContext* ModelsOf(PresentationContext* context) {
    return context != nullptr ? context->Services().GameModel : nullptr;
}

Managers::IAutoPopupManager* RoutingOf(PresentationContext* context) {
    return context != nullptr ? context->Services().AutoPopupManager : nullptr;
}

std::string Upper(PresentationContext* context, std::string_view key) {
    return System::String::ToUpperInvariant(Actions::Translate(context, key));
}

// Seconds to unload one wagon at that level, with the crane's boost, unrounded.
float UnloadSeconds(const Game::Model::CargoCrane::ICargoCraneModel& model, const ::Definitions::CargoCraneLevelDefinition& level) {
    return model.GetTotalManipulationTimeWithTrain(level, 1);
}

} // namespace

// ---- "cargo_crane"

void CargoCranePopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const auto* models = ModelsOf(context);
    _cargoCraneModel = models != nullptr ? models->GetReadOnly<Game::Model::CargoCrane::ICargoCraneModel>() : nullptr;
    // Passing this check also proves that models is not null, which the storage lookup further
    // down relies on.
    if (_cargoCraneModel == nullptr) throw System::NullReferenceException("The cargo crane popup has no crane model");
    if (auto* button = _upgradeButton.Get()) {
        // The action keeps a Ref and resolves it at the click, so a popup that can no longer be
        // resolved is skipped instead of being reached through a raw pointer.
        button->SetOnClickAction([self = Engine::Ref<CargoCranePopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpgradeClicked(isEnabled);
        });
        button->SetInteractable(_cargoCraneModel->HasAnotherLevel());
    }
    if (auto* header = _headerText.Get()) header->SetText(Actions::Translate(context, "BLD001"));
    // Aligned after the header text is set, so that the layout works with the translated text.
    if (auto* layout = _headerLayout.Get()) layout->Align();
    // A reopen registers again: the earlier registration goes first.
    UnregisterEvent<UpgradedEvent>(MakeHandler<&CargoCranePopupBehaviour::OnCargoCraneUpgraded>(this));
    RegisterEvent<UpgradedEvent>(MakeHandler<&CargoCranePopupBehaviour::OnCargoCraneUpgraded>(this));
    if (auto* storage = models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
        storage->SetTrainYardBuildingSeen(Buildings::TrainYardBuildingIds::CargoCrane);
    // Fills the popup at once, so that its first content does not depend on the first tick.
    Refresh();
    ScheduleEachSecond(Update::Bind<&CargoCranePopupBehaviour::RefreshTimer>(this));
}

void CargoCranePopupBehaviour::Refresh() {
    PresentationContext* context = Base::Context();
    const auto level = _cargoCraneModel != nullptr ? _cargoCraneModel->LevelDefinition() : nullptr;
    // Without a level definition the texts keep what they showed, and the button state is not
    // refreshed either.
    if (level == nullptr) return;
    if (auto* current = _currentLevel.Get()) {
        if (auto* text = current->Text.Get()) text->SetText(NumberExtensions::ToCV3Format(level->Level));
    }
    if (auto* speed = _unloadSpeedText.Get())
        speed->SetText(System::String::Format("{0:F2}s/{1}", UnloadSeconds(*_cargoCraneModel, *level), Upper(context, "GUI006")));
    if (auto* rails = _unloadRailsCountText.Get()) rails->SetText(System::String::Format("{0}", level->UnloadRailsCount));
    // Lets an upgrade event change the button at once instead of at the next tick.
    RefreshTimer();
}

void CargoCranePopupBehaviour::RefreshTimer() {
    PresentationContext* context = Base::Context();
    auto* button = _upgradeButton.Get();
    if (_cargoCraneModel == nullptr || context == nullptr || button == nullptr) return;
    const System::DateTime finishAt = _cargoCraneModel->UpgradeFinishedAt();
    // Read once, so that the test and the time left refer to the same moment.
    const System::DateTime now = context->Services().ServerNow();
    // The order of the branches decides: a running upgrade hides the claim, a claim hides the next
    // upgrade, and the last level shows only when none of these applies. A finish time equal to
    // now no longer counts as running.
    if (finishAt > now) {
        // The countdown shows whole seconds: with 90.7 left the cast gives 90, and during the last
        // second it shows 0 while the upgrade still counts as running.
        const double left = (finishAt - now).TotalSeconds();
        button->ChangeStateToRefreshImmediately(
            System::TimeSpan::FromSeconds(static_cast<double>(System::Convert::CastToInt32(left))),
            Actions::Translate(context, "GUI163"));
    } else if (_cargoCraneModel->CanFinishUpgrade()) {
        button->ChangeStateToClaim();
    } else if (_cargoCraneModel->HasAnotherLevel()) {
        button->ChangeStateToUpgrade();
    } else {
        button->ChangeStateToMaxLevel(System::String::Format("MAX LVL {0}", _cargoCraneModel->Level()));
    }
}

// Takes the same path whether the button shows a countdown, a claim or an upgrade; the upgrade
// popup deals with the difference.
void CargoCranePopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    if (!isEnabled) return;
    if (auto* routing = RoutingOf(Base::Context())) routing->OpenCargoCraneUpgradePopup();
}

void CargoCranePopupBehaviour::OnCargoCraneUpgraded(const UpgradedEvent&) {
    Refresh();
    // Repeats the check from Init, because the level just gained may be the last one.
    if (auto* button = _upgradeButton.Get(); button != nullptr && _cargoCraneModel != nullptr)
        button->SetInteractable(_cargoCraneModel->HasAnotherLevel());
}

void CargoCranePopupBehaviour::OnClosed() {
    Base::OnClosed();
    // The method and object must be the same pair that Init scheduled, or the tick would not be
    // matched and would go on after closing. The same holds for the event handler below.
    Unschedule(Update::Bind<&CargoCranePopupBehaviour::RefreshTimer>(this));
    UnregisterEvent<UpgradedEvent>(MakeHandler<&CargoCranePopupBehaviour::OnCargoCraneUpgraded>(this));
    if (auto* button = _upgradeButton.Get()) button->SetOnClickAction(nullptr);
}

// ---- "cargo_crane_upgrade"

void CargoCraneUpgradePopupBehaviour::Init() {
    Base::Init();
    // Asked after Base::Init, so that the check sees what the base has set up.
    if (!HasBuilding()) throw System::NullReferenceException("The cargo crane upgrade popup has no crane model");
}

const Game::Model::Identifiers::TrainYardBuildingId& CargoCraneUpgradePopupBehaviour::BuildingId() const {
    return Buildings::TrainYardBuildingIds::CargoCrane;
}

// Expects a next level whenever a current one is given; without a current level the widgets keep
// their content.
void CargoCraneUpgradePopupBehaviour::ShowLevels(const Level* current, const Level* next) {
    if (current == nullptr) return;
    PresentationContext* context = Base::Context();
    SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(current->Level), NumberExtensions::ToCV3Format(next->Level));
    SetFromTo(_railCountFromTo.Get(), NumberExtensions::ToCV3Format(current->UnloadRailsCount),
              System::String::Format("{0} {1}", NumberExtensions::ToCV3Format(next->UnloadRailsCount), Upper(context, "GUI011")));
    // Only the next value carries the unit: 4.5 and 4 seconds give "4.50s" and "4.00s/" followed
    // by the translated GUI006 in capitals.
    SetFromTo(_wagonsUnloadSpeedFromTo.Get(), System::String::Format("{0:F2}s", UnloadSeconds(*_model, *current)),
              System::String::Format("{0:F2}s/{1}", UnloadSeconds(*_model, *next), Upper(context, "GUI006")));
}

// Goes back to the crane popup, whose Init reads the model again and so shows the level reached by
// then.
void CargoCraneUpgradePopupBehaviour::HandBack() {
    if (auto* routing = RoutingOf(Base::Context())) routing->OpenCargoCranePopup();
}

void CargoCraneUpgradePopupBehaviour::OnWarehouseButtonClicked(bool isEnabled) {
    if (!isEnabled) return;
    // Fetched before CloseSelf, so that opening the warehouse does not depend on what a closed
    // popup still returns as its context.
    PresentationContext* context = Base::Context();
    CloseSelf();
    if (auto* routing = RoutingOf(context)) routing->OpenWarehouse();
}

} // namespace Game::Presentation::UI::Popups
