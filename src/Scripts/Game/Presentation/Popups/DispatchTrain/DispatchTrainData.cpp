/*
 * Keeps one locomotive's wagon plan for a job and works out the load it gives. The depot model
 * chooses the wagon list from the planned count and the wagon category; the constructor and
 * SetAdvancedWagonData both refill it through GetDefaultAdvancedWagons. The load calculation and
 * the train builder event then read that stored list, so a new count has to go through
 * SetAdvancedWagonData to reach them.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainData.h"

#include <algorithm>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"

namespace Game::Presentation::Popups {

namespace Ids = Game::Model::Identifiers;

// JobId is declared before JobData, so it is copied from the jobData parameter before that
// parameter is moved from. Swapping the two declarations would make JobId read a moved-from
// object.
DispatchTrainData::DispatchTrainData(Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData locomotiveData,
                                     WagonConfirmCallback onWagonConfirmClicked, std::function<void()> onBackClicked,
                                     Ids::WagonCategoryId wagonCategoryId, Game::Model::Job::JobData jobData,
                                     const Game::Model::WagonDepot::IWagonDepotModel* iWagonDepotModel,
                                     std::int32_t defaultAdvancedWagonsCount)
    : LocomotiveData(std::move(locomotiveData)), OnWagonConfirmClicked(std::move(onWagonConfirmClicked)),
      OnBackClicked(std::move(onBackClicked)), WagonCategoryId(std::move(wagonCategoryId)),
      JobId(jobData.DefinitionId), JobData(std::move(jobData)), DefaultAdvancedWagonsCount(defaultAdvancedWagonsCount),
      _iWagonDepotModel(iWagonDepotModel) {
    // Runs in the body because the depot query reads the count, the category and the depot
    // pointer, which must all be set first.
    _advancedWagons = GetDefaultAdvancedWagons();
}

void DispatchTrainData::SetAdvancedWagonData(std::int32_t advancedWagonCount) {
    DefaultAdvancedWagonsCount = advancedWagonCount;
    _advancedWagons = GetDefaultAdvancedWagons();
}

std::vector<Game::Model::WagonDepot::WagonData> DispatchTrainData::GetDefaultAdvancedWagons() const {
    // Without a depot model the plan is empty and the capacity below counts as 0.
    if (_iWagonDepotModel == nullptr) return {};
    return _iWagonDepotModel->GetAdvancedWagons(DefaultAdvancedWagonsCount, WagonCategoryId, true);
}

std::int32_t DispatchTrainData::GetTrainLoadAmount(const Game::Model::IGameModelContext& context,
                                                   const Game::Model::Job::JobData& jobData) const {
    const auto& locomotives = context.Require<Game::Model::Locomotive::ILocomotiveModel>();
    const std::int32_t power = locomotives.GetLocomotivePower(LocomotiveData.Reference);
    std::int32_t amount = _iWagonDepotModel != nullptr
                              ? _iWagonDepotModel->GetWagonCapacityForLocomotive(power, _advancedWagons, WagonCategoryId)
                              : 0;
    const auto& progress = jobData.MaterialProgress;
    // A negative CurrentAmount sets no limit on the load.
    if (progress.CurrentAmount >= 0) amount = std::min(amount, progress.CurrentAmount);
    // A TotalAmount of -1 skips the stock limit. With capacity 120, CurrentAmount 80 and 50 in
    // stock, the result is 80 here, but 50 for a job with another total.
    if (progress.TotalAmount == -1) return amount;
    return std::min(amount, Game::Model::GameModelExtensions::GetMaterialAmount(context, progress.DefinitionId));
}

void DispatchTrainData::OnAdvancedWagonCountChange(Quarrowe::Common::EventAggregator& eventAggregator,
                                                   std::int32_t warehouseMaterialAmount,
                                                   bool focusOnLastAdvancedWagon) const {
    eventAggregator.Trigger(TrainBuilder::TrainBuilderEvents::OnAdvancedWagonCountChangeEvent{
        _advancedWagons, WagonCategoryId, JobData.MaterialProgress.DefinitionId,
        std::min(warehouseMaterialAmount, JobData.MaterialProgress.CurrentAmount), focusOnLastAdvancedWagon});
}

} // namespace Game::Presentation::Popups
