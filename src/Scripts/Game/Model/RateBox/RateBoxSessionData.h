#pragma once
// The rate-box block of the player's data, the data of "RateBox:Open" and the inputs of the
// prompt's answers: none of them carries anything.
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Quarrowe.Common.Backend/Commands/CommandDataEnvelope.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::RateBox {

struct RateBoxSessionData {};
inline void from_json(const Quarrowe::Common::Backend::Json&, RateBoxSessionData&) {}
inline void to_json(Quarrowe::Common::Backend::Json& j, const RateBoxSessionData&) {
    j = Quarrowe::Common::Backend::Json::object();
}

struct RateBoxOpenData : Quarrowe::Common::Backend::ICommandData {};
inline void from_json(const Quarrowe::Common::Backend::Json&, RateBoxOpenData&) {}

struct RateBoxAcceptInput {
    QUARROWE_COMMAND_INPUT(RateBoxAcceptInput, "Game.Model.RateBox.RateBoxAcceptInput");
};
struct RateBoxPostponeInput {
    QUARROWE_COMMAND_INPUT(RateBoxPostponeInput, "Game.Model.RateBox.RateBoxPostponeInput");
};
struct RateBoxRejectInput {
    QUARROWE_COMMAND_INPUT(RateBoxRejectInput, "Game.Model.RateBox.RateBoxRejectInput");
};

} // namespace Game::Model::RateBox
