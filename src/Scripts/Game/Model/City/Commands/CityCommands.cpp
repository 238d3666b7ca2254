/*
 * Carries out the player's actions on the city: buying parcels, laying and removing roads, and
 * placing, stashing, upgrading and buying buildings. Each command works on the session data held
 * by CityModel, and the building commands keep the grid's building registry in step when it
 * exists. Where a change can affect other buildings, an event has their state recalculated, and
 * CalculatePopulation comes after it because it sums what the entries hold. Commands refused
 * before any change log an error and return null; the others return the server output.
 */
#include "Scripts/Game/Model/City/Commands/CityCommands.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Model/City/CityModel.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/CityBuildingExtension.h"
#include "Scripts/Game/Model/City/ICityOfferPurchase.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "System/String.h"

namespace Game::Model::City::Commands {

// The parcel inputs have no fields because the sender does not choose the parcel: the model's
// order decides which one is next.
QUARROWE_COMMAND_INPUT_DEFINE(CityPurchaseParcelInput);
QUARROWE_COMMAND_INPUT_DEFINE(CityGemPurchaseParcelInput);
QUARROWE_COMMAND_INPUT_DEFINE(CityRoadPlaceInput, Tiles);
QUARROWE_COMMAND_INPUT_DEFINE(CityRoadRemoveInput, Tiles);
QUARROWE_COMMAND_INPUT_DEFINE(CityResidentialBuildingPlaceInput, Reference, Position, Rotation, IsFromStash);
QUARROWE_COMMAND_INPUT_DEFINE(CityResidentialBuildingStashInput, Reference);
QUARROWE_COMMAND_INPUT_DEFINE(CityServiceBuildingPlaceInput, Reference, Position, Rotation, IsFromStash);
QUARROWE_COMMAND_INPUT_DEFINE(CityServiceBuildingStashInput, Reference);
QUARROWE_COMMAND_INPUT_DEFINE(CityServiceBuildingUpgradeInput, Reference);
QUARROWE_COMMAND_INPUT_DEFINE(CityBuildingPurchaseAndPlaceInput, RegularContentOfferDefinitionId, Position, Rotation);

using namespace Identifiers;
using Quarrowe::Common::ICommandOutputData;

namespace {

constexpr std::string_view LogTag = "CityCommands";

CityModel& City(GameModelContext& context) { return context.Require<CityModel>(); }

// Activity and aura, then population, are recalculated; then the city total.
void RecalculateAndCount(GameModelContext& context) {
    // Events are raised synchronously, so the entries are up to date when the next line sums them.
    // In the opposite order the city total would be built from the old figures.
    context.EventAggregator()->Trigger(CityEvents::CityChangedRecalculateBuildingsEvent{});
    City(context).CalculatePopulation();
}

void Raise(GameModelContext& context, auto evt) { context.EventAggregator()->Trigger(std::move(evt)); }

// Money for `tiles` tiles at the setting's price per tile, scaled as rewards are.
void PayRoads(GameModelContext& context, std::string_view setting, std::size_t tiles) {
    auto& definitions = context.RequireDefinitions();
    const std::int32_t perTile =
        ::Definitions::DefinitionExtensions::GetSetting(definitions, ::Definitions::GameSettingModule::CityMap, setting)
            ->Get(0);
    const ValueObjects::Item price(Warehouse::MaterialIds::Money, perTile);
    // The price of one tile is scaled and the result multiplied, not the other way round. With a
    // scaled amount of 50, three tiles cost 150.
    const ValueObjects::Item scaled = context.Require<Warehouse::IWarehouseModel>().ScaleItem(price, false);
    // Multiplied in 64 bits, since a long tile list at a high price could overflow 32; the clamp
    // then brings the total back into the range that Remove is given.
    const std::int64_t total = static_cast<std::int64_t>(tiles) * scaled.Amount;
    const auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // An empty tile list or a price of 0 ends here, and the warehouse is not called at all.
    if (clamped == 0) return;
    context.Require<Rewards::IWarehouseRewardTarget>().Remove(Warehouse::MaterialIds::Money, clamped);
}

template <class Records>
void EraseByReference(Records& records, const std::string& reference) {
    // Drops every match, not just the first. An entry still waiting for its reference compares
    // unequal to any string, even an empty one, so it is never erased here.
    std::erase_if(records, [&reference](const auto& entry) { return entry && entry->Reference == reference; });
}

} // namespace

const ICommandOutputData* CityPurchaseParcelCommand::Execute(CityPurchaseParcelInput) {
    GameModelContext& context = *Context();
    // Looked up before the unlock, so the price charged belongs to the very parcel about to be
    // appended. When no parcel is left, nothing is paid.
    const auto next = City(context).GetNextParcelDefinition();
    if (!next) {
        Log::Error("CityPurchaseParcelCommand: there is no next parcel", LogTag);
        return nullptr;
    }
    // Paid before the unlock, because UnlockNextParcel raises its event synchronously and the
    // listeners then run after the materials were taken.
    GameModelExtensions::RemoveMaterials(context, next->Price());
    City(context).UnlockNextParcel();
    return CommandOutput::Server();
}

const ICommandOutputData* CityGemPurchaseParcelCommand::Execute(CityGemPurchaseParcelInput) {
    GameModelContext& context = *Context();
    const auto next = City(context).GetNextParcelDefinition();
    if (!next) {
        Log::Error("CityGemPurchaseParcelCommand: there is no next parcel", LogTag);
        return nullptr;
    }
    // The only difference from the ordinary purchase is the price list used; the parcel and the
    // order of steps are the same.
    GameModelExtensions::RemoveMaterials(context, next->GemPrice());
    City(context).UnlockNextParcel();
    return CommandOutput::Server();
}

const ICommandOutputData* CityRoadPlaceCommand::Execute(CityRoadPlaceInput data) {
    GameModelContext& context = *Context();
    // Every tile is read before anything changes: a bad tile text changes nothing.
    std::vector<CityMapRoadSessionData> roads;
    roads.reserve(data.Tiles.size());
    try {
        // Constructing a road from text parses it, and a malformed tile throws from inside this
        // loop. Only the local list has been filled by then.
        for (const std::string& tile : data.Tiles) roads.emplace_back(tile);
    } catch (const System::FormatException& error) {
        Log::Error(System::String::Format("CityRoadPlaceCommand: {0}", error.Message()), LogTag);
        return nullptr;
    }
    auto& map = City(context).CityMapSessionData();
    map.Roads.insert(map.Roads.end(), roads.begin(), roads.end());
    PayRoads(context, ::Definitions::GameSettingKey::RoadAddPrice, data.Tiles.size());
    // Runs once after the whole batch, so the buildings' road connections are judged with all the
    // new tiles in place.
    RecalculateAndCount(context);
    return CommandOutput::Server();
}

const ICommandOutputData* CityRoadRemoveCommand::Execute(CityRoadRemoveInput data) {
    GameModelContext& context = *Context();
    // Parsed into a list of its own first, so that a bad text late in the request cannot leave the
    // earlier tiles already removed.
    std::vector<GridPositionData> positions;
    positions.reserve(data.Tiles.size());
    try {
        for (const std::string& tile : data.Tiles) positions.push_back(GridPositionData::Parse(tile));
    } catch (const System::FormatException& error) {
        Log::Error(System::String::Format("CityRoadRemoveCommand: {0}", error.Message()), LogTag);
        return nullptr;
    }
    auto& roads = City(context).CityMapSessionData().Roads;
    for (const GridPositionData& position : positions) {
        // Takes out every road entry on the tile, so one listed twice disappears completely. A
        // position without a road matches nothing and is passed over.
        std::erase_if(roads, [&position](const CityMapRoadSessionData& road) { return road.Position == position; });
    }
    PayRoads(context, ::Definitions::GameSettingKey::RoadRemovePrice, data.Tiles.size());
    RecalculateAndCount(context);
    return CommandOutput::Server();
}

namespace {

// What differs between placing a residential and a service building.
struct ResidentialPlacing {
    using Entry = CityMapResidentialBuildingSessionData;
    static constexpr std::string_view Command = "CityResidentialBuildingPlaceCommand";
    static std::shared_ptr<Entry> FindOnMap(CityModel& city, const std::string& reference) {
        return city.FindMapResidentialBuilding(reference);
    }
    static auto& OnMap(CityModel& city) { return city.CityMapSessionData().ResidentialBuildings; }
    static auto FindRecord(CityModel& city, const std::string& reference) { return city.FindResidentialBuilding(reference); }
    // Works by reference, and that overload yields 0 and 0 unless it finds both a record and a map
    // entry. The entry must therefore be in the map block, with its reference set, before this is
    // called.
    static void Measure(CityModel& city, Entry& entry, const auto& reference) {
        std::int32_t uncapped = 0;
        entry.Population = city.CalculateResidentialBuildingPopulation(reference, uncapped);
        entry.PopulationIfNoLimit = uncapped;
    }
    static void Add(auto& buildings, const std::shared_ptr<Entry>& entry, bool fromStash) {
        if (fromStash) {
            buildings.AddStashResidentialBuilding(entry);
        } else {
            buildings.AddExistingResidentialBuilding(entry);
        }
    }
    // The residential event carries no data; the record is accepted only so that PlaceBuilding can
    // call both kinds in the same way.
    template <class TRecord>
    static auto Placed(const TRecord&) {
        return CityResidentialBuildingPlacedEvent{};
    }
};

struct ServicePlacing {
    using Entry = CityMapServiceBuildingSessionData;
    static constexpr std::string_view Command = "CityServiceBuildingPlaceCommand";
    static std::shared_ptr<Entry> FindOnMap(CityModel& city, const std::string& reference) {
        return city.FindMapServiceBuilding(reference);
    }
    static auto& OnMap(CityModel& city) { return city.CityMapSessionData().ServiceBuildings; }
    static auto FindRecord(CityModel& city, const std::string& reference) { return city.FindServiceBuilding(reference); }
    // Needs only the owned record to be found by reference, unlike the residential figures, which
    // also need the map entry.
    static void Measure(CityModel& city, Entry& entry, const auto& reference) {
        entry.AuraStrength = city.CalculateServiceBuildingAuraStrength(reference);
    }
    static void Add(auto& buildings, const std::shared_ptr<Entry>& entry, bool fromStash) {
        if (fromStash) {
            buildings.AddStashServiceBuilding(entry);
        } else {
            buildings.AddExistingServiceBuilding(entry);
        }
    }
    // Dereferences the record, so it may be called only after PlaceBuilding has ruled out null.
    template <class TRecord>
    static auto Placed(const TRecord& record) {
        return CityServiceBuildingPlacedEvent{record->DefinitionId};
    }
};

// A building placed on the map: from the stash it gets a new map entry, else its entry must be on
// the map already; its record takes the position and rotation, the entry its activity and the
// kind's figures, and the city recounts.
template <class TKind, class TInput>
const ICommandOutputData* PlaceBuilding(GameModelContext& context, const TInput& data) {
    CityModel& city = City(context);
    const std::string reference = data.Reference.Id();
    std::shared_ptr<typename TKind::Entry> entry;
    // A building already on the map keeps its existing entry object, which the grid's registry may
    // be pointing at. Only one coming from the stash gets a new entry.
    if (!data.IsFromStash) {
        entry = TKind::FindOnMap(city, reference);
        if (!entry) {
            Log::Error(System::String::Format("{0}: Existing Building with reference {1} not found in map session data.",
                                              TKind::Command, reference),
                       LogTag);
            return CommandOutput::Server();
        }
    } else {
        entry = std::make_shared<typename TKind::Entry>();
        entry->Position = data.Position;
        // Set before the entry joins the list, because the calculations further down find it again
        // by this reference.
        entry->Reference = reference;
        TKind::OnMap(city).push_back(entry);
    }
    const auto record = TKind::FindRecord(city, reference);
    if (!record) {
        Log::Error(System::String::Format("{0}: Existing Building with reference {1} not found in session data.",
                                          TKind::Command, reference),
                   LogTag);
        return CommandOutput::Server();
    }
    // Position and rotation go onto the record before anything is calculated, since the calls
    // below are handed just the reference and look the record up again.
    record->Position = data.Position;
    record->Rotation = data.Rotation;
    entry->IsActive = city.CalculateIfBuildingIsActive(data.Reference);
    TKind::Measure(city, *entry, data.Reference);
    // The extension is empty until the city grid has initialised. Before that the session data
    // alone records the placement.
    if (auto* buildings = city.CityBuildingExtension.Get()) TKind::Add(*buildings, entry, data.IsFromStash);
    // Raised after the building has its own figures and is registered, so listeners find it
    // complete. The total is taken last, once the other entries have been refreshed.
    Raise(context, CityEvents::CityChangedRecalculateBuildingsEvent{});
    Raise(context, TKind::Placed(record));
    city.CalculatePopulation();
    return CommandOutput::Server();
}

} // namespace

const ICommandOutputData* CityResidentialBuildingPlaceCommand::Execute(CityResidentialBuildingPlaceInput data) {
    return PlaceBuilding<ResidentialPlacing>(*Context(), data);
}

const ICommandOutputData* CityServiceBuildingPlaceCommand::Execute(CityServiceBuildingPlaceInput data) {
    return PlaceBuilding<ServicePlacing>(*Context(), data);
}

const ICommandOutputData* CityResidentialBuildingStashCommand::Execute(CityResidentialBuildingStashInput data) {
    GameModelContext& context = *Context();
    CityModel& city = City(context);
    const std::string reference = data.Reference.Id();
    // Only the map entry goes. The owned record stays in the buildings block, and a building that
    // is owned but has no map entry counts as inventory.
    EraseByReference(city.CityMapSessionData().ResidentialBuildings, reference);
    if (const auto record = city.FindResidentialBuilding(reference)) {
        // Position and rotation are cleared together, because a record has both while placed and
        // neither while in the inventory.
        record->Position.reset();
        record->Rotation.reset();
    }
    // Taken out of the registry before the recalculation, so the stashed building no longer takes
    // part in it.
    if (auto* buildings = city.CityBuildingExtension.Get()) buildings->RemoveResidentialBuilding(data.Reference);
    RecalculateAndCount(context);
    return CommandOutput::Server();
}

const ICommandOutputData* CityServiceBuildingStashCommand::Execute(CityServiceBuildingStashInput data) {
    GameModelContext& context = *Context();
    CityModel& city = City(context);
    const std::string reference = data.Reference.Id();
    // Same steps as for a residential building, on the service lists. An unknown reference erases
    // nothing, and the recalculation still runs.
    EraseByReference(city.CityMapSessionData().ServiceBuildings, reference);
    if (const auto record = city.FindServiceBuilding(reference)) {
        record->Position.reset();
        record->Rotation.reset();
    }
    if (auto* buildings = city.CityBuildingExtension.Get()) buildings->RemoveServiceBuilding(data.Reference);
    RecalculateAndCount(context);
    return CommandOutput::Server();
}

const ICommandOutputData* CityServiceBuildingUpgradeCommand::Execute(CityServiceBuildingUpgradeInput data) {
    GameModelContext& context = *Context();
    CityModel& city = City(context);
    const auto record = city.FindServiceBuilding(data.Reference.Id());
    if (!record) {
        Log::Error(System::String::Format("CityServiceBuildingUpgradeCommand: no service building with reference {0}",
                                          data.Reference.Id()),
                   LogTag);
        return nullptr;
    }
    const auto stat =
        context.RequireDefinitions().Get<::Definitions::BuildingServiceStatDefinition>(record->StatDefinitionId);
    // Added as unsigned so that the highest 32-bit level wraps instead of overflowing, which is
    // undefined for signed integers. 2147483647 becomes -2147483648 and is refused by the check
    // below.
    const std::int32_t level = static_cast<std::int32_t>(static_cast<std::uint32_t>(record->UpgradeLevel) + 1u);
    // A level past the last step has no price: refused before anything changes.
    if (level < 2 || level > ::Definitions::BuildingServiceStatDefinitionExtension::GetMaxUpgradeLevel(*stat)) {
        Log::Error(System::String::Format("CityServiceBuildingUpgradeCommand: {0} has no level {1}",
                                          data.Reference.Id(), level),
                   LogTag);
        return nullptr;
    }
    const auto& step = ::Definitions::BuildingServiceStatDefinitionExtension::GetUpgrade(*stat, level);
    // Stored before the event, because the recalculation it sets off has to see the new level.
    record->UpgradeLevel = level;
    Raise(context, CityEvents::CityChangedRecalculateBuildingsEvent{});
    GameModelExtensions::RemoveMaterials(context, step.Price);
    city.CalculatePopulation();
    return CommandOutput::Server();
}

const ICommandOutputData* CityBuildingPurchaseAndPlaceCommand::Execute(CityBuildingPurchaseAndPlaceInput data) {
    GameModelContext& context = *Context();
    CityModel& city = City(context);
    context.Require<ICityOfferPurchase>().Purchase(data.RegularContentOfferDefinitionId);
    // The purchase hands back no building. The one it granted is picked up from the model, which
    // remembers the last one added, so nothing that adds a building may come between these two
    // lines.
    const auto record = city.LastAddedCityBuildingSessionData();
    if (!record) {
        Log::Error(System::String::Format("CityBuildingPurchaseAndPlaceCommand: offer {0} granted no building",
                                          data.RegularContentOfferDefinitionId.Id()),
                   LogTag);
        return CommandOutput::Server();
    }
    // The record is the shared object that the model keeps, not a copy, so these two writes mark
    // the owned building as placed.
    record->Position = data.Position;
    record->Rotation = data.Rotation;
    auto* buildings = city.CityBuildingExtension.Get();
    // The model remembers the building by its base type, so the cast finds out which kind the
    // offer granted and with it which map entry and event are needed.
    if (auto residential = std::dynamic_pointer_cast<CityResidentialBuildingSessionData>(record)) {
        auto entry = std::make_shared<CityMapResidentialBuildingSessionData>();
        entry->Position = data.Position;
        // The backend has not assigned a reference yet, so record and entry are handed over as a
        // pair. The model can then give both their reference once it arrives.
        city.AddMapResidentialBuildingRewardWithoutReference(residential, entry);
        // Uses the overloads that take the record and the entry themselves, since a lookup by
        // reference could not find a building that has none. The entry is shared, so figures
        // written after the handover also reach the model's lists.
        entry->IsActive = city.CalculateIfBuildingIsActive(*residential, *entry);
        std::int32_t uncapped = 0;
        entry->Population = city.CalculateResidentialBuildingPopulation(*residential, *entry, uncapped);
        entry->PopulationIfNoLimit = uncapped;
        if (buildings != nullptr) buildings->AddShopResidentialBuilding(entry);
        Raise(context, CityResidentialBuildingPlacedEvent{});
    } else if (auto service = std::dynamic_pointer_cast<CityServiceBuildingSessionData>(record)) {
        auto entry = std::make_shared<CityMapServiceBuildingSessionData>();
        entry->Position = data.Position;
        // The same handover as in the residential branch, through the model's separate service
        // lists; activity and aura are filled in afterwards.
        city.AddMapServiceBuildingRewardWithoutReference(service, entry);
        entry->IsActive = city.CalculateIfBuildingIsActive(*service, *entry);
        entry->AuraStrength = city.CalculateServiceBuildingAuraStrength(*service);
        if (buildings != nullptr) buildings->AddShopServiceBuilding(entry);
        Raise(context, CityServiceBuildingPlacedEvent{service->DefinitionId});
        // By now the new entry carries its activity and aura and is registered if the grid exists,
        // so listeners recalculate with it included.
        Raise(context, CityEvents::CityChangedRecalculateBuildingsEvent{});
    }
    // Comes after both branches so that the new entry, and whatever the event refreshed, is part
    // of the sum.
    city.CalculatePopulation();
    return CommandOutput::Server();
}

} // namespace Game::Model::City::Commands
