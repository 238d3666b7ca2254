#pragma once
// Names one owned train of either kind: a cargo train by its locomotive's reference, a passenger
// train by its own.
#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Utils/StronglyTypedId.h"
#include "System/Enum.h"

namespace Game::Model::Identifiers {

enum class TrainTypeEnum : int { Cargo = 0, Passenger = 1 };
SYSTEM_ENUM(TrainTypeEnum, Cargo, Passenger)

struct TrainTypeEnumExtensions {
    TrainTypeEnumExtensions() = delete;
    // The member's name ("Cargo", "Passenger").
    static std::string ToString(TrainTypeEnum value);
};

QUARROWE_TEXT_ID(LocomotiveReferenceId);
QUARROWE_TEXT_ID(PassengerTrainReferenceId);

class TrainReference final : public ::Utils::StronglyTypedId<std::string, TrainReference> {
public:
    // Absent.
    TrainReference() = default;
    TrainReference(std::string reference, Identifiers::TrainTypeEnum type);

    const std::string& Reference() const noexcept { return _reference; }
    const std::string& Type() const noexcept { return _type; }
    Identifiers::TrainTypeEnum TrainTypeEnum() const noexcept { return _trainType; }
    // Present for a cargo train.
    const Identifiers::LocomotiveReferenceId& LocomotiveReferenceId() const noexcept { return _locomotiveReferenceId; }
    // Present for a passenger train.
    const Identifiers::PassengerTrainReferenceId& PassengerTrainReferenceId() const noexcept {
        return _passengerTrainReferenceId;
    }

private:
    std::string _reference;
    std::string _type;
    Identifiers::TrainTypeEnum _trainType = Identifiers::TrainTypeEnum::Cargo;
    Identifiers::LocomotiveReferenceId _locomotiveReferenceId;
    Identifiers::PassengerTrainReferenceId _passengerTrainReferenceId;
};

// JSON: an object of the members in order ("Reference", "Type", "TrainTypeEnum" and the reference
// of the kind), the absent reference left out. Read from such an object (the kind from
// "TrainTypeEnum", else from "Type"), or from a bare text, which names a cargo train.
void to_json(nlohmann::ordered_json& j, const TrainReference& value);
void from_json(const nlohmann::ordered_json& j, TrainReference& value);

} // namespace Game::Model::Identifiers
