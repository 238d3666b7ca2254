#include "Scripts/Game/Model/Identifiers/TrainReference.h"

namespace Game::Model::Identifiers {

std::string TrainTypeEnumExtensions::ToString(TrainTypeEnum value) { return System::Enum::ToString(value); }

TrainReference::TrainReference(std::string reference, Identifiers::TrainTypeEnum type)
    : StronglyTypedId(reference), _reference(reference), _type(System::Enum::ToString(type)), _trainType(type) {
    if (type == Identifiers::TrainTypeEnum::Cargo) {
        _locomotiveReferenceId = Identifiers::LocomotiveReferenceId(reference);
    } else if (type == Identifiers::TrainTypeEnum::Passenger) {
        _passengerTrainReferenceId = Identifiers::PassengerTrainReferenceId(reference);
    }
}

} // namespace Game::Model::Identifiers
