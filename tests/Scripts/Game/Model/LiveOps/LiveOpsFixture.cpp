/*
 * Turns one compile-time list of model types into the registry the fixture loads its models from
 * and into a JSON dump of their data. Both functions deduce the same pack from LiveOpsModelList,
 * so a model added to the list appears in both.
 */
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"

#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Company/CompanyModel.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/EraGoal/EraGoalModel.h"
#include "Scripts/Game/Model/EraPass/EraPassModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/EventPass/EventPassModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Market/MarketModel.h"
#include "Scripts/Game/Model/Payment/PaymentModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferModel.h"
#include "Scripts/Game/Model/VideoAd/VideoAdModel.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskModel.h"

namespace Game::Model::Testing {

namespace {

using LiveOpsModelList = Quarrowe::Common::Utils::TypeList<
    Player::PlayerModel, Job::JobModel, EventPass::EventPassModel, Event::EventModel, EraPass::EraPassModel,
    EraGoal::EraGoalModel, Era::EraModel, Warehouse::WarehouseModel, Boost::BoostModel, Company::CompanyModel,
    Market::MarketModel, SpecialOffer::SpecialOfferModel, WeeklyTask::WeeklyTaskModel, DailyTask::DailyTaskModel,
    Payment::PaymentModel, BonusCoins::BonusCoinsModel, VideoAd::VideoAdModel>;

// The unnamed argument only carries the types. The registry is built at the first call and kept as
// a static, so the returned reference stays valid between tests.
template <class... Listed>
const ModelRegistry& RegistryOf(Quarrowe::Common::Utils::TypeList<Listed...>) {
    static const ModelRegistry registry = ModelRegistry::Of<Listed...>();
    return registry;
}

// Expects a context built from the same list, since each model is dereferenced without a check.
// Entries are keyed by data name, so two models sharing a name would leave only the later one's
// data.
template <class... Listed>
Quarrowe::Common::Backend::Json DataOf(GameModelContext& context, Quarrowe::Common::Utils::TypeList<Listed...>) {
    Quarrowe::Common::Backend::Json data = Quarrowe::Common::Backend::Json::object();
    ((data[std::string(Listed::Model.DataName)] = context.Get<Listed>()->Data()), ...);
    return data;
}

} // namespace

const ModelRegistry& LiveOpsModels() { return RegistryOf(LiveOpsModelList{}); }

Quarrowe::Common::Backend::Json LiveOpsTest::AllModelData() { return DataOf(*context, LiveOpsModelList{}); }

} // namespace Game::Model::Testing
