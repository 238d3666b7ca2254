#include "Scripts/Game/Model/RateBox/RateBoxSessionData.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::RateBox {

// Nothing is read: the block and the command's data carry no members. Each is still an object, as
// every record is.
void from_json(const Quarrowe::Common::Backend::Json& j, RateBoxSessionData&) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for RateBoxSessionData.");
}
// The block is only checked as JSON (the reader walks what is not read); another kind than an
// object is left to from_json, which refuses it.
void read_json(Quarrowe::Common::Backend::OnDemandJson& j, RateBoxSessionData&) {
    if (j.Type() != Quarrowe::Common::Backend::OnDemandJson::Kind::Object)
        Quarrowe::Common::Backend::OnDemandJson::Abandon();
}
void to_json(Quarrowe::Common::Backend::Json& j, const RateBoxSessionData&) {
    j = Quarrowe::Common::Backend::Json::object();
}
void from_json(const Quarrowe::Common::Backend::Json& j, RateBoxOpenData&) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for RateBoxOpenData.");
}

QUARROWE_COMMAND_INPUT_DEFINE(RateBoxAcceptInput);
QUARROWE_COMMAND_INPUT_DEFINE(RateBoxPostponeInput);
QUARROWE_COMMAND_INPUT_DEFINE(RateBoxRejectInput);

} // namespace Game::Model::RateBox
