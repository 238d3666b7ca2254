#pragma once
// Boosted values of base numbers; the production economy's boost model implements it.
#include <cstdint>
#include <string>
#include <string_view>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Boost {

// The thing a boost applies to: a type and one identifying pair.
struct BoostAffected {
    std::string Type;
    std::string Key;
    std::string Value;
    friend bool operator==(const BoostAffected&, const BoostAffected&) = default;
};

struct BoostAffectionFactory {
    BoostAffectionFactory() = delete;
    static BoostAffected CreateAffectedMaterial(const Identifiers::MaterialId& id) {
        return {"material", "material_id", id.Id()};
    }
    static BoostAffected CreateAffectedLocomotive(const Identifiers::LocomotiveId& id) {
        return {"locomotive", "locomotive_id", id.Id()};
    }
    static BoostAffected CreateAffectedPassengerTrain(const Identifiers::PassengerTrainId& id) {
        return {"passenger_train", "passenger_train", id.Id()};
    }
    // jobType: the name of the job's type.
    static BoostAffected CreateAffectedJob(std::string jobType) { return {"job", "job_type", std::move(jobType)}; }
};

class IBoostModel : public virtual IReadOnlyModel {
public:
    // RoundLikePHP(percentage / 100 x (addend + value)) over the boosts of the category that
    // run at `time` and apply to the affected thing.
    virtual std::int32_t GetBoostedValue(std::string_view category, const BoostAffected& boostAffected,
                                         System::DateTime time, float value, bool& isBoosted) const = 0;
};

} // namespace Game::Model::Boost
