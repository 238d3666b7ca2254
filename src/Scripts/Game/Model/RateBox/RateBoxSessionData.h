#pragma once
// The rate-box block of the player's data, the data of "RateBox:Open" and the inputs of the
// prompt's answers: none of them carries anything.
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Commands/CommandDataEnvelope.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Game::Model::RateBox {

struct RateBoxSessionData {};
QUARROWE_BACKEND_JSON_DECLARE(RateBoxSessionData);

struct RateBoxOpenData : Quarrowe::Common::Backend::ICommandData {};
void from_json(const Quarrowe::Common::Backend::Json& j, RateBoxOpenData& value);

struct RateBoxAcceptInput {
    QUARROWE_COMMAND_INPUT_DECLARE(RateBoxAcceptInput, "Game.Model.RateBox.RateBoxAcceptInput");
};
struct RateBoxPostponeInput {
    QUARROWE_COMMAND_INPUT_DECLARE(RateBoxPostponeInput, "Game.Model.RateBox.RateBoxPostponeInput");
};
struct RateBoxRejectInput {
    QUARROWE_COMMAND_INPUT_DECLARE(RateBoxRejectInput, "Game.Model.RateBox.RateBoxRejectInput");
};

} // namespace Game::Model::RateBox
