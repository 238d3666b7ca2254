#pragma once
// Rows of the job tables: "job" (one order a location offers), "job_line" (a story line of an era)
// and "job_type" (a job kind with its card colour), with the train conditions a job row carries.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/Enum.h"

namespace Definitions {

class GameDefinitions;

enum class JobTypeEnum : int {
    undefined = 0,
    passenger = 1,
    cargo = 2,
    generated_cargo = 3,
    exchange = 4,
    generated_exchange = 5,
    raw_material = 6,
    generated_raw_material = 7
};
SYSTEM_ENUM(JobTypeEnum, undefined, passenger, cargo, generated_cargo, exchange, generated_exchange, raw_material,
            generated_raw_material)

// Raw-material jobs bring their cargo back instead of taking it from the warehouse.
inline bool IsRawMaterialJob(JobTypeEnum type) noexcept {
    return type == JobTypeEnum::raw_material || type == JobTypeEnum::generated_raw_material;
}

enum class TrainConditionTypeEnum : int { engine_type = 0, stat = 1, event_train = 2 };
SYSTEM_ENUM(TrainConditionTypeEnum, engine_type, stat, event_train)

// One requirement a train must meet for a job, a mega-job slot or an automation slot.
struct TrainCondition {
    TrainConditionTypeEnum type = TrainConditionTypeEnum::engine_type;
    std::optional<std::string> event_id;
    std::optional<std::string> engine_type;
    std::optional<std::string> stat_name;
    std::int32_t amount = 0;
};
// "type" is read from its number or its member name; an unknown value keeps its number, which no
// condition kind matches (such a condition is met).
void to_json(Quarrowe::Common::Backend::Json& j, const TrainCondition& value);
void from_json(const Quarrowe::Common::Backend::Json& j, TrainCondition& value);
// The conditions of a "train_condition" column, parsed on first use into the row's cache; an empty
// column, or one that holds no JSON array, is no condition.
const std::vector<TrainCondition>& CachedTrainConditions(std::optional<std::vector<TrainCondition>>& cache,
                                                         const std::string& raw);

class JobDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(JobDefinition, "Definitions.JobDefinition");
    static constexpr std::string_view TableName = "job";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &JobDefinition::IdRaw),
                          MapColumn("type", &JobDefinition::TypeRaw),
                          MapColumn("location_id", &JobDefinition::LocationIdRaw),
                          MapColumn("job_line_id", &JobDefinition::JobLineIdRaw),
                          MapColumn("level", &JobDefinition::Level),
                          MapColumn("train_condition", &JobDefinition::TrainConditionRaw),
                          MapColumn("time_limit", &JobDefinition::TimeLimit),
                          MapColumn("name_loca_key", &JobDefinition::NameLocaKey),
                          MapColumn("sprite_id", &JobDefinition::SpriteId),
                          MapColumn("speech_group_id", &JobDefinition::SpeechGroupIdRaw)};
    }

    std::string IdRaw;
    std::string TypeRaw;
    std::string LocationIdRaw;
    // Null for a job outside every story line; any text, even empty, makes it a story job.
    std::optional<std::string> JobLineIdRaw;
    std::int32_t Level = 0;
    std::string TrainConditionRaw;
    std::int32_t TimeLimit = 0;
    std::string NameLocaKey;
    std::string SpriteId;
    std::optional<std::string> SpeechGroupIdRaw;

    const Game::Model::Identifiers::JobId& Id() const;
    // The member whose name matches ignoring case; undefined for any other text, parsed again on
    // each read while it is undefined.
    JobTypeEnum JobType() const;
    const Game::Model::Identifiers::LocationId& LocationId() const;
    // Absent for a null column.
    const Game::Model::Identifiers::JobLineId& JobLineId() const;
    bool IsStoryJob() const noexcept { return JobLineIdRaw.has_value(); }
    // Parsed once; an empty column is no condition.
    const std::vector<TrainCondition>& TrainConditions() const;
    // Absent for a null or empty column.
    const Game::Model::Identifiers::SpeechGroupId& SpeechGroupId() const;
    const std::string& PreviewSpriteId() const noexcept { return SpriteId; }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::JobId> _id;
    mutable JobTypeEnum _jobType = JobTypeEnum::undefined;
    mutable std::optional<Game::Model::Identifiers::LocationId> _locationId;
    mutable std::optional<Game::Model::Identifiers::JobLineId> _jobLineId;
    mutable std::optional<std::vector<TrainCondition>> _trainConditions;
    mutable std::optional<Game::Model::Identifiers::SpeechGroupId> _speechGroupId;
};

class JobLineDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(JobLineDefinition, "Definitions.JobLineDefinition");
    static constexpr std::string_view TableName = "job_line";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &JobLineDefinition::IdRaw),
                          MapColumn("era_id", &JobLineDefinition::EraIdRaw)};
    }

    std::string IdRaw;
    std::string EraIdRaw;

    const Game::Model::Identifiers::JobLineId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::JobLineId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
};

class JobTypeDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(JobTypeDefinition, "Definitions.JobTypeDefinition");
    static constexpr std::string_view TableName = "job_type";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("type", &JobTypeDefinition::TypeRaw),
                          MapColumn("background_color", &JobTypeDefinition::BackgroundColorRaw)};
    }

    std::string TypeRaw;
    std::int32_t BackgroundColorRaw = 0;

    // Through the shared enum cache; System::Exception for a text that names no job kind.
    JobTypeEnum JobType() const;
    std::string Key() const override { return TypeRaw; }

private:
    mutable std::optional<JobTypeEnum> _jobType;
};

class JobDefinitionExtension {
public:
    JobDefinitionExtension() = delete;
    // None for an absent line.
    static std::vector<std::shared_ptr<const JobDefinition>> GetJobDefinitionByJobLine(
        GameDefinitions& definitions, const Game::Model::Identifiers::JobLineId& jobLineId);
    static std::vector<std::shared_ptr<const JobDefinition>> GetJobDefinitionByLocationId(
        GameDefinitions& definitions, const Game::Model::Identifiers::LocationId& locationId);
    static std::vector<std::shared_ptr<const JobDefinition>> GetJobDefinitionsByRegionId(
        GameDefinitions& definitions, const Game::Model::Identifiers::RegionId& regionId);
    // Null when the era has no line.
    static std::shared_ptr<const JobLineDefinition> GetJobLineDefinitionByEra(
        GameDefinitions& definitions, const Game::Model::Identifiers::EraId& eraId);
    // The JobType of the job's row; undefined when no row has the id.
    static JobTypeEnum GetJobType(GameDefinitions& definitions, const Game::Model::Identifiers::JobId& jobId);
};

} // namespace Definitions
