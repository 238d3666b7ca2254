#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"

#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Company/CompanyModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/EraGoal/EraGoalModel.h"
#include "Scripts/Game/Model/EraPass/EraPassModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"

namespace Game::Model::Testing {

const ModelRegistry& LiveOpsModels() {
    static const ModelRegistry registry =
        ModelRegistry::Of<Player::PlayerModel, Job::JobModel, Event::EventModel, EraPass::EraPassModel,
                          EraGoal::EraGoalModel, Era::EraModel, Warehouse::WarehouseModel, Boost::BoostModel,
                          Company::CompanyModel>();
    return registry;
}

} // namespace Game::Model::Testing
