#pragma once
// A boost's target filter: a target type and the (kind, value) pairs it names. The same shape is a
// boost row's "affected" column and a caller's query.
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Boost {

struct BoostAffected {
    // Written as the member name.
    enum class AffectedTypeEnum : int {
        no_affected = 0,
        job = 1,
        locomotive = 2,
        passenger_train = 3,
        material = 4,
        factory = 5
    };

    struct AffectedValueData {
        // The kind of key ("job_type", "locomotive_id", ...).
        std::string Type;
        std::string Value;
        friend bool operator==(const AffectedValueData&, const AffectedValueData&) = default;
    };

    // The name of an AffectedTypeEnum member.
    std::string Type;
    std::vector<AffectedValueData> Affected;

    // The boost (this filter) applies to the query: "no_affected" applies to every query; otherwise
    // the types must be equal, the query must name a target (only its first pair counts), and every
    // pair of this filter must equal that pair.
    bool Matches(const BoostAffected& query) const;

    friend bool operator==(const BoostAffected&, const BoostAffected&) = default;
};

QUARROWE_BACKEND_JSON_DECLARE(BoostAffected::AffectedValueData);
QUARROWE_BACKEND_JSON_DECLARE(BoostAffected);

// The query filters the boost model's callers pass; each names at most one target.
struct BoostAffectionFactory {
    BoostAffectionFactory() = delete;
    static BoostAffected CreateAffectedEmpty() { return {"no_affected", {}}; }
    // jobType: the member name of the job's type.
    static BoostAffected CreateAffectedJob(std::string jobType) { return {"job", {{"job_type", std::move(jobType)}}}; }
    static BoostAffected CreateAffectedLocomotive(const Identifiers::LocomotiveId& id) {
        return {"locomotive", {{"locomotive_id", id.Id()}}};
    }
    static BoostAffected CreateAffectedPassengerTrain(const Identifiers::PassengerTrainId& id) {
        return {"passenger_train", {{"passenger_train", id.Id()}}};
    }
    static BoostAffected CreateAffectedMaterial(const Identifiers::MaterialId& id) {
        return {"material", {{"material_id", id.Id()}}};
    }
    static BoostAffected CreateAffectedFactoryEvent(const Identifiers::EventId& id) {
        return {"factory", {{"factory_event", id.Id()}}};
    }
};

} // namespace Game::Model::Boost
