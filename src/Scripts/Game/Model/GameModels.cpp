/*
 * Builds the single registry of model classes and hands it out by reference. The classes are
 * template arguments of ModelRegistry::Of, so the set is fixed at compile time and a model can't
 * be added while the program runs. Each class must be declared before the list, which is what the
 * includes are for; their own order differs from the list and carries no meaning for it.
 * WagonMegaJobModel has no include bearing its name, so its declaration arrives through another
 * header, and an include that seems unneeded may still be required.
 */
#include "Scripts/Game/Model/ModelRegistry.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Ad/AdSettingModel.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineModel.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModel.h"
#include "Scripts/Game/Model/City/CityBuildingsModel.h"
#include "Scripts/Game/Model/City/CityModel.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"
#include "Scripts/Game/Model/Company/CompanyModel.h"
#include "Scripts/Game/Model/CrateAd/CrateAdModel.h"
#include "Scripts/Game/Model/CrateAd/CrateModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/EraPass/EraPassModel.h"
#include "Scripts/Game/Model/EraGoal/EraGoalModel.h"
#include "Scripts/Game/Model/EraGoalCategory/EraGoalCategoryModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/EventPass/EventPassModel.h"
#include "Scripts/Game/Model/Factory/FactoryModel.h"
#include "Scripts/Game/Model/FuelStation/FuelStationModel.h"
#include "Scripts/Game/Model/Game/GameModel.h"
#include "Scripts/Game/Model/Gifts/GiftsModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Market/MarketModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Message/MessageModel.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/RateBox/RateBoxModel.h"
#include "Scripts/Game/Model/Region/RegionModel.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferModel.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferModel.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"
#include "Scripts/Game/Model/Survey/SurveyModel.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Tutorial/TutorialModel.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskModel.h"
#include "Scripts/Game/Model/VideoAd/VideoAdModel.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskModel.h"
#include "Scripts/Game/Model/Payment/PaymentModel.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"

namespace Game::Model {

// The registry is a local static, so it is built on the first call and that start is thread-safe;
// if building throws, the next call tries again. The list is not alphabetical: WarehouseModel
// follows CityModel, and LocomotiveDepotModel stands between GiftsModel and FuelStationModel, so
// sorting it would change the order passed to Of. Inside this namespace Game::GameModel means the
// class in the nested Game::Model::Game, not one in the outer Game. ClientStorageDataModel lives
// in the namespace ClientStorageData, although its header folder is ClientStorage.
const ModelRegistry& GameModels() {
    // One class per line, in the order of the data-name table: "weekly_task" first,
    // "ad_setting" last. A new model goes in at its place in that table.
    static const ModelRegistry registry =
        ModelRegistry::Of<WeeklyTask::WeeklyTaskModel, WagonDepot::WagonDepotModel, VideoAd::VideoAdModel, UnlockKey::UnlockKeyModel, Tutorial::TutorialModel, TrainRoute::TrainRouteModel,
                          TrainCargo::TrainCargoModel, Survey::SurveyModel, SupplyDepot::SupplyDepotModel,
                          SpecialOffer::SpecialOfferModel, SocialInvite::SocialInviteModel,
                          RegularContentOffer::RegularContentOfferModel, Region::RegionModel, RateBox::RateBoxModel, Player::PlayerModel, PassengerTrain::PassengerTrainModel,
                          PassengerStation::PassengerStationModel, Message::MessageModel,
                          MegaJob::WagonMegaJobModel, MegaJob::LocomotiveMegaJobModel,
                          MaterialAvailability::MaterialAvailabilityModel, Payment::PaymentModel, Market::MarketModel, Locomotive::LocomotiveModel,
                          LocationVisualUpgrade::LocationVisualUpgradeModel, Location::LocationModel, Job::JobModel, Gifts::GiftsModel, LocomotiveDepot::LocomotiveDepotModel,
                          FuelStation::FuelStationModel, Factory::FactoryModel,
                          EventPass::EventPassModel,
                          Event::EventModel, EraPass::EraPassModel, EraGoalCategory::EraGoalCategoryModel,
                          EraGoal::EraGoalModel, Era::EraModel, DailyTask::DailyTaskModel,
                          CrateAd::CrateAdModel, CrateAd::CrateModel, Game::GameModel,
                          Company::CompanyModel,
                          ClientStorageData::ClientStorageDataModel,
                          City::CityBuildingsModel, City::CityModel,
                          Warehouse::WarehouseModel,
                          CargoCrane::CargoCraneModel,
                          CargoAutomation::CargoAutomationLineModel,
                          PassengerAutomation::PassengerAutomationDepotModel, Boost::BoostModel, BonusCoins::BonusCoinsModel,
                          Ad::AdSettingModel>();
    // Every call returns the same object, so callers may keep the reference instead of asking
    // again. It stays valid until static objects are destroyed at program exit, and code running
    // in the destructors of other statics should not rely on it.
    return registry;
}

} // namespace Game::Model
