#pragma once
// The locomotive chosen on the dispatch screen and its wagon plan, shared by the screen and its
// wagon step. The advanced-wagon list is the depot's choice for the planned count, recomputed
// whenever the count is set.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Game::Model {
class IGameModelContext;
}
namespace Game::Model::WagonDepot {
class IWagonDepotModel;
}
namespace Quarrowe::Common {
class EventAggregator;
}

namespace Game::Presentation::Popups {

class DispatchTrainData {
public:
    using WagonConfirmCallback =
        std::function<void(const Game::Model::Identifiers::LocomotiveReferenceId&, std::int32_t)>;

    // The depot model must outlive the data.
    DispatchTrainData(Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData locomotiveData, WagonConfirmCallback onWagonConfirmClicked,
                      std::function<void()> onBackClicked, Game::Model::Identifiers::WagonCategoryId wagonCategoryId,
                      Game::Model::Job::JobData jobData, const Game::Model::WagonDepot::IWagonDepotModel* iWagonDepotModel,
                      std::int32_t defaultAdvancedWagonsCount);

    Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData LocomotiveData;
    WagonConfirmCallback OnWagonConfirmClicked;
    std::function<void()> OnBackClicked;
    Game::Model::Identifiers::WagonCategoryId WagonCategoryId;
    Game::Model::Identifiers::JobId JobId;
    Game::Model::Job::JobData JobData;
    std::int32_t DefaultAdvancedWagonsCount = 0;

    void SetAdvancedWagonData(std::int32_t advancedWagonCount);
    std::vector<Game::Model::WagonDepot::WagonData> GetDefaultAdvancedWagons() const;
    const std::vector<Game::Model::WagonDepot::WagonData>& GetAdvancedWagons() const noexcept { return _advancedWagons; }

    // The material this train would carry for the job: its capacity, no more than a non-negative
    // CurrentAmount and, for a job with a total, no more than the warehouse stock.
    std::int32_t GetTrainLoadAmount(const Game::Model::IGameModelContext& context,
                                    const Game::Model::Job::JobData& jobData) const;
    // Tells the train builder the planned wagons; it loads no more than the smaller of the stock
    // and the job's remaining amount.
    void OnAdvancedWagonCountChange(Quarrowe::Common::EventAggregator& eventAggregator,
                                    std::int32_t warehouseMaterialAmount, bool focusOnLastAdvancedWagon) const;

private:
    const Game::Model::WagonDepot::IWagonDepotModel* _iWagonDepotModel;
    std::vector<Game::Model::WagonDepot::WagonData> _advancedWagons;
};

} // namespace Game::Presentation::Popups
