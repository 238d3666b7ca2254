/*
 * Builds train references and moves them to and from JSON. The constructor derives the type name
 * and the reference of the matching kind from just the text and the type, and from_json goes
 * through it, so those members agree however the object was made. An absent reference is written
 * as null and read back as absent.
 */
#include "Scripts/Game/Model/Identifiers/TrainReference.h"

#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::Identifiers {

std::string TrainTypeEnumExtensions::ToString(TrainTypeEnum value) { return System::Enum::ToString(value); }

TrainReference::TrainReference(std::string reference, Identifiers::TrainTypeEnum type)
    : StronglyTypedId(reference), _reference(reference), _type(System::Enum::ToString(type)), _trainType(type) {
    // At most one of the two typed references is set; the other stays absent, and to_json relies
    // on that to leave it out.
    if (type == Identifiers::TrainTypeEnum::Cargo) {
        _locomotiveReferenceId = Identifiers::LocomotiveReferenceId(reference);
    } else if (type == Identifiers::TrainTypeEnum::Passenger) {
        _passengerTrainReferenceId = Identifiers::PassengerTrainReferenceId(reference);
    }
}

void to_json(nlohmann::ordered_json& j, const TrainReference& value) {
    if (!value) {
        j = nullptr;
        return;
    }
    j = nlohmann::ordered_json::object();
    j["Reference"] = value.Reference();
    j["Type"] = value.Type();
    j["TrainTypeEnum"] = static_cast<int>(value.TrainTypeEnum());
    if (value.LocomotiveReferenceId()) j["LocomotiveReferenceId"] = value.LocomotiveReferenceId().Id();
    if (value.PassengerTrainReferenceId()) j["PassengerTrainReferenceId"] = value.PassengerTrainReferenceId().Id();
}

void from_json(const nlohmann::ordered_json& j, TrainReference& value) {
    if (j.is_null()) {
        value = TrainReference();
        return;
    }
    if (j.is_string()) {
        value = TrainReference(j.get<std::string>(), TrainTypeEnum::Cargo);
        return;
    }
    if (!j.is_object())
        throw System::FormatException(std::string("Unexpected JSON ") + j.type_name() + " for a train reference.");
    std::string reference;
    TrainTypeEnum type = TrainTypeEnum::Cargo;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Lowercasing lets "reference" and "Reference" both match; unknown keys are ignored.
        const std::string key = System::String::ToLowerInvariant(it.key());
        if (key == "reference" && it->is_string()) {
            reference = it->get<std::string>();
        } else if (key == "traintypeenum" && it->is_number_integer()) {
            // The number takes precedence over the name: "Type" "Passenger" with "TrainTypeEnum" 0
            // reads as cargo, in either order, because the branch below steps aside when that key
            // is present. With neither key the type stays Cargo.
            type = static_cast<TrainTypeEnum>(it->get<int>());
        } else if (key == "type" && it->is_string() && !j.contains("TrainTypeEnum")) {
            type = System::Enum::Parse<TrainTypeEnum>(it->get<std::string>(), true);
        }
    }
    // The typed references in the JSON are not read, since the constructor rebuilds them from
    // reference and type.
    value = TrainReference(std::move(reference), type);
}

} // namespace Game::Model::Identifiers
