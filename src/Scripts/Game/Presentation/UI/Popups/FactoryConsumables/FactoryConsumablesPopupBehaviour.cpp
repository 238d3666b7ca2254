/*
 * Supplies the factory-specific parts of the shared consumables popup: the header, the worker
 * limit, the command that uses a card, and the timer and bar. RefreshHeader runs before the cards
 * are refreshed and caches the factory's level definition, from which MaxWorkers derives the
 * limit. IsFull, the timer and the bar combine that cached level with a worker count read from the
 * model at each call.
 */
#include "Scripts/Game/Presentation/UI/Popups/FactoryConsumables/FactoryConsumablesPopupBehaviour.h"

#include <algorithm>

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/Factory/FactoryCommands.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;

} // namespace

void FactoryConsumablesPopupBehaviour::Init() {
    Base::Init();
    // Set before StartShowing because the header, timer, bar and commands all look the factory up
    // by this id.
    _currentFactoryId = Parameters().FactoryId;
    StartShowing();
}

void FactoryConsumablesPopupBehaviour::OnClosed() {
    Base::OnClosed();
    StopShowing();
}

void FactoryConsumablesPopupBehaviour::RefreshHeader() {
    PresentationContext* context = Base::Context();
    auto* definitions = Definitions();
    const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
    if (definitions == nullptr || factories == nullptr) return;
    _factoryData = factories->GetFactory(_currentFactoryId);
    // A missing factory or level definition clears the cached level, so an outdated limit is not
    // kept.
    _factoryLevelDefinition =
        _factoryData && definitions->Has<::Definitions::FactoryLevelDefinition>(_factoryData->LevelDefinitionId.Id())
            ? definitions->Get<::Definitions::FactoryLevelDefinition>(_factoryData->LevelDefinitionId.Id())
            : nullptr;
    if (auto* name = _factoryNameText.Get(); name != nullptr && definitions->Has<::Definitions::FactoryDefinition>(_currentFactoryId.Id()))
        name->SetText(Actions::Translate(context, definitions->Get<::Definitions::FactoryDefinition>(_currentFactoryId.Id())->NameLocaKey));
    if (auto* level = _factoryLevelText.Get(); level != nullptr && _factoryLevelDefinition != nullptr)
        level->SetText(::Utils::NumberExtensions::ToCV3Format(_factoryLevelDefinition->Level));
}

// Returns 0 until RefreshHeader has found a level, and IsFull is then true for any existing
// factory with no fewer than 0 workers. Without a boost model the level's plain maximum applies.
// The isBoosted flag is required by the call but not used.
std::int32_t FactoryConsumablesPopupBehaviour::MaxWorkers() const {
    if (_factoryLevelDefinition == nullptr) return 0;
    const auto* models = Models();
    const auto* boosts = models != nullptr ? models->GetReadOnly<Game::Model::Boost::IBoostModel>() : nullptr;
    if (boosts == nullptr) return _factoryLevelDefinition->MaxWorkers;
    bool isBoosted = false;
    return boosts->GetBoostValueFactoryWorkers(*_factoryLevelDefinition, isBoosted);
}

// An unknown factory counts as not full.
bool FactoryConsumablesPopupBehaviour::IsFull() const {
    PresentationContext* context = Base::Context();
    const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
    const auto data = factories != nullptr ? factories->GetFactory(_currentFactoryId) : std::nullopt;
    return data && data->Workers >= MaxWorkers();
}

// The row is dereferenced unchecked, so callers must pass a filled one.
void FactoryConsumablesPopupBehaviour::UseConsumable(const Row& row) {
    Actions::Process(Base::Context(),
                     Game::Model::Factory::FactoryUseWorkerConsumableInput{_currentFactoryId, row->Id()});
}

void FactoryConsumablesPopupBehaviour::RefreshEachSecond() {
    PresentationContext* context = Base::Context();
    const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
    if (factories == nullptr) return;
    const auto data = factories->GetFactory(_currentFactoryId);
    if (auto* text = _timeText.Get(); text != nullptr && data) {
        // With 3 of 5 workers and the next one due 90 seconds from server time, the text shows
        // those 90 seconds formatted; at 5 of 5 there is nothing to wait for and it shows N/A.
        text->SetText(data->Workers < MaxWorkers()
                          ? ::Utils::TimeSpanUtils::ToAutoFormattedString(
                                factories->GetNearestTimeToRegenerateWorker(_currentFactoryId) - context->Services().ServerNow())
                          : std::string("N/A"));
    }
    // The bar is left alone while a collection is running; OnCompleteCollect brings it up to date
    // afterwards.
    if (!IsCollecting()) RefreshProgressBar();
}

void FactoryConsumablesPopupBehaviour::RefreshProgressBar() {
    PresentationContext* context = Base::Context();
    const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
    auto* bar = _progressBar.Get();
    if (factories == nullptr || bar == nullptr) return;
    const auto data = factories->GetFactory(_currentFactoryId);
    if (data) bar->SetProgress(data->Workers, MaxWorkers(), true);
}

// The material does not matter, since the bar is rebuilt from the current worker count.
void FactoryConsumablesPopupBehaviour::OnCompleteCollect(const Game::Model::Identifiers::MaterialId&) { RefreshProgressBar(); }

} // namespace Game::Presentation::UI::Popups
