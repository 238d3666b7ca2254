/*
 * Converts the raw columns of job, job line and job type rows into typed ids, enums and train
 * conditions, and searches the job tables by line, location, region and era. Conversions happen on
 * first access and are cached in the row, so the searches, which scan whole tables through these
 * accessors, convert each id once. Changing a raw column after its accessor has run therefore has
 * no effect on a cached value.
 */
#include "Scripts/Definitions/JobDefinition.h"

#include <unordered_set>

#include "Engine/JsonReader.h"
#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using Quarrowe::Common::Backend::Json;

// Optional members are left out when unset instead of being written as null; type goes out as its
// number, which from_json accepts back.
void to_json(Json& j, const TrainCondition& value) {
    j = Json::object();
    j["type"] = static_cast<int>(value.type);
    if (value.event_id) j["event_id"] = *value.event_id;
    if (value.engine_type) j["engine_type"] = *value.engine_type;
    if (value.stat_name) j["stat_name"] = *value.stat_name;
    j["amount"] = value.amount;
}

void from_json(const Json& j, TrainCondition& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for TrainCondition.");
    // Start from defaults, so that members absent from the JSON do not keep values from an earlier
    // use of the object.
    value = TrainCondition{};
    if (const auto type = j.find("type"); type != j.end()) {
        // Type may come as a number, cast as it stands, or as an enumerator name. If it is missing
        // or of another kind, the default stays.
        if (type->is_number_integer()) {
            value.type = static_cast<TrainConditionTypeEnum>(type->get<int>());
        } else if (type->is_string()) {
            value.type = System::Enum::Parse<TrainConditionTypeEnum>(type->get<std::string>(), true);
        }
    }
    Quarrowe::Common::Backend::BackendJson::Read(j, "event_id", value.event_id);
    Quarrowe::Common::Backend::BackendJson::Read(j, "engine_type", value.engine_type);
    Quarrowe::Common::Backend::BackendJson::Read(j, "stat_name", value.stat_name);
    Quarrowe::Common::Backend::BackendJson::Read(j, "amount", value.amount);
}

const JobId& JobDefinition::Id() const {
    if (!_id) _id = JobId(IdRaw);
    return *_id;
}

JobTypeEnum JobDefinition::JobType() const {
    // The value undefined doubles as "not parsed yet". A text that does not parse leaves the cache
    // untouched, so the call returns undefined and the next call tries again.
    if (_jobType == JobTypeEnum::undefined) {
        JobTypeEnum parsed = JobTypeEnum::undefined;
        if (System::Enum::TryParse(TypeRaw, parsed, true)) _jobType = parsed;
    }
    return _jobType;
}

const LocationId& JobDefinition::LocationId() const {
    // The full qualification is needed because inside this class LocationId names the method, not
    // the type.
    if (!_locationId) _locationId = Game::Model::Identifiers::LocationId(LocationIdRaw);
    return *_locationId;
}

const JobLineId& JobDefinition::JobLineId() const {
    // A job without a line caches a default-constructed id, so the caller gets a valid reference
    // in both cases.
    if (!_jobLineId) {
        _jobLineId =
            JobLineIdRaw ? Game::Model::Identifiers::JobLineId(*JobLineIdRaw) : Game::Model::Identifiers::JobLineId();
    }
    return *_jobLineId;
}

// An empty text or JSON that is not an array gives an empty list. For example, [{"type":2},{}]
// gives two conditions, the second holding only defaults.
const std::vector<TrainCondition>& CachedTrainConditions(std::optional<std::vector<TrainCondition>>& cache,
                                                         const std::string& raw) {
    if (!cache) {
        std::vector<TrainCondition> conditions;
        if (!raw.empty()) {
            const Json json = Engine::JsonReader::Parse<Json>(raw);
            if (json.is_array()) {
                for (const Json& entry : json) conditions.push_back(entry.get<TrainCondition>());
            }
        }
        // Stored only after the whole list has been read: if an entry throws, for example because
        // it is not an object, the cache stays unset and no partial list is kept.
        cache = std::move(conditions);
    }
    return *cache;
}

const std::vector<TrainCondition>& JobDefinition::TrainConditions() const {
    return CachedTrainConditions(_trainConditions, TrainConditionRaw);
}

const SpeechGroupId& JobDefinition::SpeechGroupId() const {
    if (!_speechGroupId) {
        // A null column and an empty text are treated alike: both give the default id.
        _speechGroupId = SpeechGroupIdRaw && !SpeechGroupIdRaw->empty()
                             ? Game::Model::Identifiers::SpeechGroupId(*SpeechGroupIdRaw)
                             : Game::Model::Identifiers::SpeechGroupId();
    }
    return *_speechGroupId;
}

const JobLineId& JobLineDefinition::Id() const {
    if (!_id) _id = JobLineId(IdRaw);
    return *_id;
}

const EraId& JobLineDefinition::EraId() const {
    if (!_eraId) _eraId = Game::Model::Identifiers::EraId(EraIdRaw);
    return *_eraId;
}

JobTypeEnum JobTypeDefinition::JobType() const {
    // The cache is an optional here, so whatever value the conversion returns is kept, unlike
    // JobDefinition::JobType, which retries on undefined.
    if (!_jobType)
        _jobType = Quarrowe::Common::Utils::EnumUtils::ToEnum<JobTypeEnum>(std::string_view(TypeRaw), TypeRaw);
    return *_jobType;
}

std::vector<std::shared_ptr<const JobDefinition>> JobDefinitionExtension::GetJobDefinitionByJobLine(
    GameDefinitions& definitions, const JobLineId& jobLineId) {
    std::vector<std::shared_ptr<const JobDefinition>> rows;
    // Without this exit, a default id could match the jobs that have no line, since those carry a
    // default id too.
    if (!jobLineId) return rows;
    for (const auto& row : *definitions.Get<JobDefinition>()) {
        if (row->JobLineId() == jobLineId) rows.push_back(row);
    }
    return rows;
}

std::vector<std::shared_ptr<const JobDefinition>> JobDefinitionExtension::GetJobDefinitionByLocationId(
    GameDefinitions& definitions, const LocationId& locationId) {
    std::vector<std::shared_ptr<const JobDefinition>> rows;
    for (const auto& row : *definitions.Get<JobDefinition>()) {
        if (row->LocationId() == locationId) rows.push_back(row);
    }
    return rows;
}

std::vector<std::shared_ptr<const JobDefinition>> JobDefinitionExtension::GetJobDefinitionsByRegionId(
    GameDefinitions& definitions, const RegionId& regionId) {
    // The region's location ids are collected first, so one pass over the jobs with a set lookup
    // is enough. Jobs come back in table order, not grouped by location.
    std::unordered_set<LocationId> locations;
    for (const auto& location : LocationDefinitionExtension::GetLocationDefinitionsByRegion(definitions, regionId)) {
        locations.insert(location->Id());
    }
    std::vector<std::shared_ptr<const JobDefinition>> rows;
    for (const auto& row : *definitions.Get<JobDefinition>()) {
        if (locations.contains(row->LocationId())) rows.push_back(row);
    }
    return rows;
}

std::shared_ptr<const JobLineDefinition> JobDefinitionExtension::GetJobLineDefinitionByEra(GameDefinitions& definitions,
                                                                                           const EraId& eraId) {
    // The first match in table order wins if several lines share the era; null when there is none.
    for (const auto& row : *definitions.Get<JobLineDefinition>()) {
        if (row->EraId() == eraId) return row;
    }
    return nullptr;
}

JobTypeEnum JobDefinitionExtension::GetJobType(GameDefinitions& definitions, const JobId& jobId) {
    const auto row = definitions.Find<JobDefinition>(jobId.Id());
    // The result undefined can mean either that the job has no row or that its type text does not
    // parse.
    return row ? row->JobType() : JobTypeEnum::undefined;
}

} // namespace Definitions
