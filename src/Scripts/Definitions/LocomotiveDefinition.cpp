#include "Scripts/Definitions/LocomotiveDefinition.h"

#include "Quarrowe.Common.Utils/EnumUtils.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const LocomotiveId& LocomotiveDefinition::Id() const {
    if (!_id) _id = LocomotiveId(IdRaw);
    return *_id;
}

Game::Model::Trainyard::TrainEngineTypeEnum LocomotiveDefinition::EngineType() const {
    return Quarrowe::Common::Utils::EnumUtils::ToEnum<Game::Model::Trainyard::TrainEngineTypeEnum>(
        std::string_view(EngineTypeRaw), IdRaw);
}

const EraId& LocomotiveDefinition::EraId() const {
    if (!_eraId) _eraId = Game::Model::Identifiers::EraId(EraIdRaw);
    return *_eraId;
}

const RegularContentOfferId& LocomotiveDefinition::RegularContentOfferId() const {
    if (!_regularContentOfferId) {
        _regularContentOfferId = RegularContentOfferIdRaw
                                     ? Game::Model::Identifiers::RegularContentOfferId(*RegularContentOfferIdRaw)
                                     : Game::Model::Identifiers::RegularContentOfferId();
    }
    return *_regularContentOfferId;
}

} // namespace Definitions
