#include "Scripts/Game/Model/RateBox/RateBoxSessionData.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::RateBox {

// Nothing is read: the block and the command's data carry no members.
void from_json(const Quarrowe::Common::Backend::Json&, RateBoxSessionData&) {}
// The block is only checked as JSON (the reader walks what is not read).
void read_json(Quarrowe::Common::Backend::OnDemandJson&, RateBoxSessionData&) {}
void to_json(Quarrowe::Common::Backend::Json& j, const RateBoxSessionData&) {
    j = Quarrowe::Common::Backend::Json::object();
}
void from_json(const Quarrowe::Common::Backend::Json&, RateBoxOpenData&) {}

QUARROWE_COMMAND_INPUT_DEFINE(RateBoxAcceptInput);
QUARROWE_COMMAND_INPUT_DEFINE(RateBoxPostponeInput);
QUARROWE_COMMAND_INPUT_DEFINE(RateBoxRejectInput);

} // namespace Game::Model::RateBox
