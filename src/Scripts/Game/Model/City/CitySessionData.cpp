/*
 * Converts the city's two session blocks, and the records inside them, to and from the backend's
 * JSON. The building pairs leave the fields they have in common to a shared Write or Read helper
 * and then handle their own, while lists of shared records go through WriteRecords and
 * ReadRecords. The two block readers reset their target before filling it, and a value of the
 * wrong shape ends in a FormatException. DeepCopy runs a block through the same pair, so a field
 * must be handled in both directions to survive a copy as well as a round trip.
 */
#include "Scripts/Game/Model/City/CitySessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/Exception.h"

namespace Game::Model::City {

using Quarrowe::Common::Backend::BackendJson;
using Quarrowe::Common::Backend::Json;

namespace {

// Called first by every from_json here, so a value that is not an object, JSON null included, is
// refused by type name before the target is touched.
void RequireObject(const Json& j, const char* type) {
    if (!j.is_object()) throw System::FormatException(std::string("Expected a JSON object for ") + type + ".");
}

// A list of shared records; a JSON null or an absent key leaves it empty, a null entry is skipped.
template <class T>
void ReadRecords(const Json& j, std::string_view name, std::vector<std::shared_ptr<T>>& records) {
    // Cleared before the lookup, so an absent or null list also empties a target that already held
    // records.
    records.clear();
    const Json* list = BackendJson::Find(j, name);
    if (list == nullptr || list->is_null()) return;
    if (!list->is_array()) throw System::FormatException("Expected a JSON array for " + std::string(name) + ".");
    for (const Json& entry : *list) {
        if (entry.is_null()) continue;
        auto record = std::make_shared<T>();
        // The overload follows T, so a list of service records also reads the fields that only
        // they have.
        from_json(entry, *record);
        records.push_back(std::move(record));
    }
}

// Null pointers are left out, so the array can be shorter than the vector. Starting from
// Json::array() makes an empty vector come out as [] and not as null.
template <class T>
Json WriteRecords(const std::vector<std::shared_ptr<T>>& records) {
    Json list = Json::array();
    for (const auto& record : records) {
        if (!record) continue;
        Json entry;
        to_json(entry, *record);
        list.push_back(std::move(entry));
    }
    return list;
}

// Has to run before a caller adds its own keys, because it is what starts the object; to_json for
// each kind of map entry then appends its computed figures.
void WriteMapBuilding(Json& j, const CityMapBuildingSessionData& value) {
    BackendJson::StartObject(j);
    BackendJson::Write(j, "Reference", value.Reference);
    Json position;
    to_json(position, value.Position);
    j["Position"] = std::move(position);
    j["IsActive"] = value.IsActive;
}

void ReadMapBuilding(const Json& j, CityMapBuildingSessionData& value) {
    BackendJson::Read(j, "Reference", value.Reference);
    // Without a usable Position the entry keeps the one it has, which for a record made by
    // ReadRecords is the default.
    if (const Json* position = BackendJson::Find(j, "Position"); position != nullptr && !position->is_null())
        from_json(*position, value.Position);
    BackendJson::Read(j, "IsActive", value.IsActive);
}

void WriteBuilding(Json& j, const CityBuildingSessionData& value) {
    BackendJson::StartObject(j);
    BackendJson::Write(j, "Reference", value.Reference);
    j["DefinitionId"] = value.DefinitionId;
    j["StatDefinitionId"] = value.StatDefinitionId;
    BackendJson::Write(j, "CreatedAt", value.CreatedAt);
    // A building in the inventory gets no Position key from this step. ReadBuilding treats an
    // absent key and a null alike, so the state survives the round trip.
    if (value.Position) {
        Json position;
        to_json(position, *value.Position);
        j["Position"] = std::move(position);
    }
    BackendJson::Write(j, "Rotation", value.Rotation);
}

void ReadBuilding(const Json& j, CityBuildingSessionData& value) {
    BackendJson::Read(j, "Reference", value.Reference);
    BackendJson::Read(j, "DefinitionId", value.DefinitionId);
    BackendJson::Read(j, "StatDefinitionId", value.StatDefinitionId);
    // Three cases: an absent key leaves the field alone, a null clears it, and a value that is not
    // a string is kept as its JSON text. The number 1700 is thus held as "1700" and goes out as a
    // string from then on.
    if (const Json* created = BackendJson::Find(j, "CreatedAt"); created != nullptr) {
        if (created->is_null()) {
            value.CreatedAt.reset();
        } else {
            value.CreatedAt = created->is_string() ? created->get<std::string>() : created->dump();
        }
    }
    // Reset first, so a record read over an older one does not stay placed when the new JSON
    // carries no position.
    value.Position.reset();
    if (const Json* position = BackendJson::Find(j, "Position"); position != nullptr && !position->is_null()) {
        GridPositionData read;
        from_json(*position, read);
        value.Position = read;
    }
    BackendJson::Read(j, "Rotation", value.Rotation);
}

} // namespace

void to_json(Json& j, const CityMapRoadSessionData& value) {
    BackendJson::StartObject(j);
    Json position;
    to_json(position, value.Position);
    j["Position"] = std::move(position);
}

void from_json(const Json& j, CityMapRoadSessionData& value) {
    RequireObject(j, "CityMapRoadSessionData");
    if (const Json* position = BackendJson::Find(j, "Position"); position != nullptr && !position->is_null())
        from_json(*position, value.Position);
}

void to_json(Json& j, const CityMapResidentialBuildingSessionData& value) {
    WriteMapBuilding(j, value);
    j["Population"] = value.Population;
    j["PopulationIfNoLimit"] = value.PopulationIfNoLimit;
}

void from_json(const Json& j, CityMapResidentialBuildingSessionData& value) {
    RequireObject(j, "CityMapResidentialBuildingSessionData");
    ReadMapBuilding(j, value);
    BackendJson::Read(j, "Population", value.Population);
    BackendJson::Read(j, "PopulationIfNoLimit", value.PopulationIfNoLimit);
}

void to_json(Json& j, const CityMapServiceBuildingSessionData& value) {
    WriteMapBuilding(j, value);
    j["AuraStrength"] = value.AuraStrength;
}

void from_json(const Json& j, CityMapServiceBuildingSessionData& value) {
    RequireObject(j, "CityMapServiceBuildingSessionData");
    ReadMapBuilding(j, value);
    BackendJson::Read(j, "AuraStrength", value.AuraStrength);
}

void to_json(Json& j, const CityMapSessionData& value) {
    BackendJson::StartObject(j);
    j["Population"] = value.Population;
    j["Parcels"] = value.Parcels;
    Json roads = Json::array();
    for (const auto& road : value.Roads) {
        Json entry;
        to_json(entry, road);
        roads.push_back(std::move(entry));
    }
    j["Roads"] = std::move(roads);
    j["ResidentialBuildings"] = WriteRecords(value.ResidentialBuildings);
    j["ServiceBuildings"] = WriteRecords(value.ServiceBuildings);
}

void from_json(const Json& j, CityMapSessionData& value) {
    RequireObject(j, "CityMapSessionData");
    // The reset comes after the shape check, so a value that is no object leaves the old block
    // intact. Parcels and Roads are only appended to below and rely on starting empty.
    value = CityMapSessionData();
    BackendJson::Read(j, "Population", value.Population);
    if (const Json* parcels = BackendJson::Find(j, "Parcels"); parcels != nullptr && !parcels->is_null()) {
        if (!parcels->is_array()) throw System::FormatException("Expected a JSON array for Parcels.");
        // A parcel id sent as a number is kept as its text, so 7 becomes "7".
        for (const Json& parcel : *parcels)
            value.Parcels.push_back(parcel.is_string() ? parcel.get<std::string>() : parcel.dump());
    }
    if (const Json* roads = BackendJson::Find(j, "Roads"); roads != nullptr && !roads->is_null()) {
        if (!roads->is_array()) throw System::FormatException("Expected a JSON array for Roads.");
        for (const Json& road : *roads) {
            CityMapRoadSessionData entry;
            // A null road is not skipped as a null building is: it fails the object check and the
            // whole read throws.
            from_json(road, entry);
            value.Roads.push_back(entry);
        }
    }
    ReadRecords(j, "ResidentialBuildings", value.ResidentialBuildings);
    ReadRecords(j, "ServiceBuildings", value.ServiceBuildings);
}

void to_json(Json& j, const CityResidentialBuildingSessionData& value) { WriteBuilding(j, value); }

void from_json(const Json& j, CityResidentialBuildingSessionData& value) {
    RequireObject(j, "CityResidentialBuildingSessionData");
    ReadBuilding(j, value);
}

void to_json(Json& j, const CityServiceBuildingSessionData& value) {
    WriteBuilding(j, value);
    j["UpgradeLevel"] = value.UpgradeLevel;
}

void from_json(const Json& j, CityServiceBuildingSessionData& value) {
    RequireObject(j, "CityServiceBuildingSessionData");
    ReadBuilding(j, value);
    BackendJson::Read(j, "UpgradeLevel", value.UpgradeLevel);
}

void to_json(Json& j, const CityBuildingsSessionData& value) {
    BackendJson::StartObject(j);
    j["ResidentialBuildings"] = WriteRecords(value.ResidentialBuildings);
    j["ServiceBuildings"] = WriteRecords(value.ServiceBuildings);
}

void from_json(const Json& j, CityBuildingsSessionData& value) {
    RequireObject(j, "CityBuildingsSessionData");
    value = CityBuildingsSessionData();
    ReadRecords(j, "ResidentialBuildings", value.ResidentialBuildings);
    ReadRecords(j, "ServiceBuildings", value.ServiceBuildings);
}

// Assigning the struct would copy only the pointers, and both blocks would then share their
// building entries. Going through JSON makes a new object for each entry; null entries are dropped
// on the way.
CityMapSessionData CityMapSessionData::DeepCopy() const {
    Json j;
    to_json(j, *this);
    CityMapSessionData copy;
    from_json(j, copy);
    return copy;
}

// Copies the owned records for the same reason as the map block: the lists hold shared pointers,
// so a change to a plainly copied record would show in the original.
CityBuildingsSessionData CityBuildingsSessionData::DeepCopy() const {
    Json j;
    to_json(j, *this);
    CityBuildingsSessionData copy;
    from_json(j, copy);
    return copy;
}

} // namespace Game::Model::City
