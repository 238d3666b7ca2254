#include "Quarrowe.Common.Backend/Responses/ResponseData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

#include "System/String.h"

namespace Quarrowe::Common::Backend {

const std::unordered_set<std::int32_t>& BackendErrorCodes::FatalErrorCodes() {
    static const std::unordered_set<std::int32_t> codes{
        InvalidOrExpireLoginToken, InvalidOrExpireAccessToken,
        ClientVersionOutdated,     DefinitionVersionOutdated,
        ServerMaintenance,         GameMaintenance,
        PlayerMaintenance,         PlayerAccountWasScheduledForDeletion};
    return codes;
}

std::string ErrorData::ToString() const {
    return System::String::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", std::string_view("Message"),
                                  Message.value_or(""), std::string_view("ErrorMessage"), ErrorMessage.value_or(""),
                                  std::string_view("Code"), Code, std::string_view("Trace"), Trace.value_or(""));
}

System::TimeSpan DebugData::Elapsed() const {
    const auto ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - _started).count() / 100;
    return System::TimeSpan(static_cast<std::int64_t>(ticks));
}

void to_json(Json& j, const DebugData& value) {
    j = Json::object();
    j["RequestTime"] = value.RequestTime.ToString();
    j["ProcessingTime"] = value.ProcessingTime.ToString();
}

void from_json(const Json& j, DebugData& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for DebugData.");
    if (const Json* t = BackendJson::Find(j, "RequestTime"); t && t->is_string())
        value.RequestTime = System::TimeSpan::Parse(t->get<std::string>());
    if (const Json* t = BackendJson::Find(j, "ProcessingTime"); t && t->is_string())
        value.ProcessingTime = System::TimeSpan::Parse(t->get<std::string>());
}

void WriteEnvelope(Json& j, const ResponseData& value) {
    j = Json::object();
    j["Success"] = value.Success;
    j["Time"] = BackendJson::WriteDate(value.Time);
    j["Error"] = value.Error;
    BackendJson::Write(j, "RequestId", value.RequestId);
    BackendJson::Write(j, "DebugData", value.DebugData);
}

void ReadEnvelope(const Json& j, ResponseData& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for the response envelope.");
    BackendJson::Read(j, "Success", value.Success);
    BackendJson::Read(j, "Time", value.Time);
    if (const Json* error = BackendJson::Find(j, "Error"); error && !error->is_null()) from_json(*error, value.Error);
    BackendJson::Read(j, "RequestId", value.RequestId);
    BackendJson::Read(j, "DebugData", value.DebugData);
}

void ReadEnvelopeMember(std::size_t index, OnDemandJson& member, ResponseData& value) {
    switch (index) {
    case 0: BackendJson::ReadValue(member, value.Success); break;
    case 1: BackendJson::ReadValue(member, value.Time); break;
    case 2:
        if (!member.IsNull()) BackendJson::ReadValue(member, value.Error);
        break;
    case 3: BackendJson::ReadValue(member, value.RequestId); break;
    case 4: BackendJson::ReadValue(member, value.DebugData); break;
    default: break;
    }
}

QUARROWE_BACKEND_JSON_DEFINE(ErrorData, Message, ErrorMessage, Code, Trace, StatusCode, Context)
QUARROWE_BACKEND_JSON_DEFINE(EndpointData, Name, Url)
QUARROWE_BACKEND_JSON_DEFINE(EndpointsData, Endpoints, InitialDataUrls)
QUARROWE_BACKEND_JSON_DEFINE(DefinitionsResponseData, Version, Checksum, Url)
QUARROWE_BACKEND_JSON_DEFINE(FirebaseAuthTokenResponseData, Uid, Token, Env)
QUARROWE_BACKEND_JSON_DEFINE(SupportUrlData, Url)
QUARROWE_BACKEND_JSON_DEFINE(WebUrlData, Url)

} // namespace Quarrowe::Common::Backend
