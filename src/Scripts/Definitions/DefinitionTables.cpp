/*
 * Builds the single registry of definition row classes and hands out a reference to it. The
 * classes are listed as template arguments, and DefinitionTableKind reads the TableName constant
 * of a class to get the name it is found by. That needs the full class definition, not just a
 * declaration, which is why the headers of so many model areas are included here. A new row class
 * therefore takes two edits in this place, its include and its entry in the list; with the entry
 * forgotten the code still compiles, but the registry does not know the class.
 */
#include "Scripts/Definitions/DefinitionTables.h"

#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/BoostDefinition.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/CharacterDefinition.h"
#include "Scripts/Definitions/ConsumableDefinition.h"
#include "Scripts/Definitions/ErrorToAllowDefinition.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/ProfanityDefinition.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/GenericAudioClipDefinition.h"
#include "Scripts/Definitions/InAppPurchaseDefinition.h"
#include "Scripts/Definitions/InfoPopupDefinition.h"
#include "Scripts/Definitions/LanguageDefinition.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Definitions/LocationVisualDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/LocomotiveUpgradePriceDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/MegaJobDefinitions.h"
#include "Scripts/Definitions/MessageDefinition.h"
#include "Scripts/Definitions/MusicTrackDefinition.h"
#include "Scripts/Definitions/NotificationDefinition.h"
#include "Scripts/Definitions/PassengerStationLevelDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/PassengerTrainUpgradePriceDefinition.h"
#include "Scripts/Definitions/PlayerLevelDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/StatusCodeDefinition.h"
#include "Scripts/Definitions/SupplyDepotLevelDefinition.h"
#include "Scripts/Definitions/SurveyDefinition.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Definitions/UnlockKeyDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Company/Definitions/CompanyDefinitions.h"
#include "Scripts/Game/Model/DailyTask/Definitions/DailyTaskDefinitions.h"
#include "Scripts/Game/Model/VideoAd/Definitions/AdPlacementDefinition.h"
#include "Scripts/Game/Model/WeeklyTask/Definitions/WeeklyTaskDefinitions.h"
#include "Scripts/Game/Model/Era/Definitions/TrainYardBuildingDefinition.h"
#include "Scripts/Game/Model/EraGoal/Definitions/EraGoalDefinitions.h"
#include "Scripts/Game/Model/EraPass/Definitions/EraPassDefinitions.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/EventPass/Definitions/EventPassDefinitions.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Model/SpecialOffer/Definitions/SpecialOfferDefinitions.h"
#include "Scripts/Game/Model/Car/Definitions/CarDefinition.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"
#include "Scripts/Game/Model/CityPopulation/Definitions/CityPopulationMilestoneDefinition.h"
#include "Scripts/Game/Model/Tutorial/Definitions/TutorialDefinition.h"

namespace Definitions {

// The registry is a function-local static, so it is built on the first call and not at program
// start. Global objects in other source files can therefore call this from their own constructors
// without depending on the order in which files are initialized. The language also guarantees that
// concurrent first calls build it once, with the other callers waiting until it is ready. It is
// destroyed at program exit, so a static object that uses it in its destructor should have called
// this function before its own construction finished.
const Quarrowe::Common::Utils::TypeRegistry<DefinitionTableKind>& DefinitionTables() {
    // The order of this list carries meaning because the duplicate policy is KeepFirst. If classes
    // A and B both have the TableName "t" and A stands before B, looking up "t" gives A. Sorting
    // or regrouping the entries can thus change which class a shared table name leads to, with no
    // error from the compiler; a second class for a table already mapped belongs after the one
    // that should own the name. The entries are unqualified, so each class must be visible from
    // namespace Definitions. A class whose TableName is misspelt still passes AnnotationOf, which
    // then returns no annotation.
    static const auto registry = Quarrowe::Common::Utils::TypeRegistry<DefinitionTableKind>::Of<
        GameSettingDefinition, MaterialDefinition, RegionDefinition, LocationDefinition, LocationVisualDefinition,
        LocationSpeechDefinition, MessageDefinition,
        PlayerLevelDefinition, SurveyDefinition, LanguageDefinition, InfoPopupDefinition, CharacterDefinition,
        UISpriteDefinition, MusicTrackDefinition, GenericAudioClipDefinition, NotificationDefinition,
        StatusCodeDefinition, InAppPurchaseDefinition, UnlockKeyDefinition, EraDefinition, FactoryDefinition,
        LocomotiveMegaJobDefinition, CargoAutomationLineDefinition, PassengerAutomationLineDefinition,
        SupplyDepotDefinition, ErrorToAllowDefinition, ProfanityDefinition, LocomotiveDefinition,
        PassengerTrainDefinition, LocomotiveStatDefinition, PassengerTrainStatDefinition,
        LocomotiveUpgradePriceDefinition, LocomotiveInfoDefinition, LocomotiveDurabilityConsumableDefinition,
        EventRunDefinition, BoostDefinition, JobDefinition, JobLineDefinition, JobTypeDefinition, WagonDefinition,
        WagonCategoryDefinition, WagonDefaultLevelDefinition, WagonDepotLevelDefinition, SupplyDepotLevelDefinition,
        ConsumableDefinition, MegaJobLocomotiveSlotDefinition, MegaJobWagonDefinition, MegaJobWagonSlotDefinition,
        PassengerTrainUpgradePriceDefinition, PassengerTrainInfoDefinition, PassengerStationLevelDefinition,
        CargoAutomationLineSlotDefinition, CargoAutomationLineMilestoneDefinition,
        PassengerAutomationLineSlotDefinition, PassengerAutomationLineMilestoneDefinition, CarSpawnRateDefinition,
        FactoryLevelDefinition,
        FactoryRecipeDefinition, FactoryWorkerConsumableDefinition, WarehouseMaterialConsumableDefinition,
        MoneyReductionDefinition, MaterialScaleDefinition, WarehouseLevelDefinition, LocomotiveDepotLevelDefinition,
        CargoCraneLevelDefinition, FuelStationLevelDefinition, EraYearDefinition,
        TrainYardBuildingDefinition, EventDefinition, SocialPosterDefinition, EventPassDefinition,
        EventPassRowDefinition, EventPassMilestoneDefinition, EraPassDefinition, EraPassRowDefinition,
        EraPassMilestoneDefinition, EraGoalDefinition, EraGoalLevelDefinition, CompletionTypeDefinition,
        BuildingResidentialDefinition, BuildingResidentialStatDefinition, BuildingServiceDefinition,
        BuildingServiceStatDefinition, CityHighwayDefinition, CityMapDefinition, CityParcelDefinition,
        CityPopulationMilestoneDefinition, CarDefinition,
        CompanyLevelDefinition, CompanyValueCompetitorDefinition, CompanyValueCompetitorNamePoolDefinition,
        CompanyValueCompetitorColorDefinition, MarketCategoryDefinition, MarketDefinition, MarketOfferDefinition,
        MarketOfferPresentationDefinition, SpecialOfferDefinition, SpecialOfferPackDefinition,
        SpecialOfferPackVisualDefinition, RegularContentOfferDefinition, TutorialDefinition, WeeklyTaskDefinition,
        WeeklyTaskMilestone, DailyTaskDefinition, DailyTaskSetDefinition, AdPlacementDefinition>();
    // The reference stays valid after the return because the object has static storage, so callers
    // may hold on to it while the program runs. It is const, which leaves the list above as the
    // place where classes are added.
    return registry;
}

} // namespace Definitions
