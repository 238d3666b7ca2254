#pragma once
// The response envelope of every backend answer, its error record, the error codes and the
// timing record, with their JSON forms.
#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::Backend {

struct BackendErrorCodes {
    static constexpr std::int32_t CommandInProgress = 1;
    static constexpr std::int32_t InvalidOrExpireLoginToken = 2;
    static constexpr std::int32_t InvalidOrExpireAccessToken = 3;
    static constexpr std::int32_t ClientVersionOutdated = 4;
    static constexpr std::int32_t DefinitionVersionOutdated = 5;
    static constexpr std::int32_t ServerMaintenance = 10;
    static constexpr std::int32_t GameMaintenance = 11;
    static constexpr std::int32_t PlayerMaintenance = 12;
    static constexpr std::int32_t PlayerAccountWasScheduledForDeletion = 13;
    static constexpr std::int32_t NuvoIdProfileIsOutdated = 14;
    static constexpr std::int32_t NuvoIdEmailNotFound = 15;
    static constexpr std::int32_t NuvoIdAuthCodeExpired = 16;

    static const std::unordered_set<std::int32_t>& FatalErrorCodes();
    static bool IsFatalError(std::int32_t errorCode) { return FatalErrorCodes().contains(errorCode); }
};

struct ClientErrorCodes {
    static constexpr std::int32_t RequestTimeout = 3001;
    static constexpr std::int32_t JsonParseError = 3002;
};

struct ErrorData {
    std::optional<std::string> Message;
    std::optional<std::string> ErrorMessage;
    std::int64_t Code = 0;
    std::optional<std::string> Trace;
    std::int32_t StatusCode = 0;
    Json Context; // null when absent

    // "Message: …, ErrorMessage: …, Code: …, Trace: …".
    std::string ToString() const;
};
QUARROWE_BACKEND_JSON_DECLARE(ErrorData);

// The timing of one request. The stopwatch starts when the record is made.
class DebugData {
public:
    System::TimeSpan RequestTime;
    System::TimeSpan ProcessingTime;

    void MarkRequestTime() { RequestTime = Elapsed(); }
    void MarkProcessingTime() { ProcessingTime = Elapsed() - RequestTime; }
    System::TimeSpan Elapsed() const;

private:
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
};
void to_json(Json& j, const DebugData& value);
void from_json(const Json& j, DebugData& value);

class ResponseData {
public:
    virtual ~ResponseData() = default;

    bool Success = false;
    System::DateTime Time;
    ErrorData Error;
    std::optional<std::string> RequestId;
    std::optional<Backend::DebugData> DebugData;

    bool IsFatalError() const {
        // The 64-bit code taken as a 32-bit integer: only its low 32 bits count.
        return !Success &&
               BackendErrorCodes::IsFatalError(static_cast<std::int32_t>(static_cast<std::uint32_t>(Error.Code)));
    }
};
void WriteEnvelope(Json& j, const ResponseData& value);
void ReadEnvelope(const Json& j, ResponseData& value);
// The envelope's members straight from the text, under these names; a reader of an answer lists
// them first and its own members after them.
inline constexpr std::size_t EnvelopeMemberCount = 5;
#define QUARROWE_BACKEND_ENVELOPE_MEMBER_NAMES "Success", "Time", "Error", "RequestId", "DebugData"
void ReadEnvelopeMember(std::size_t index, OnDemandJson& member, ResponseData& value);
inline void to_json(Json& j, const ResponseData& value) { WriteEnvelope(j, value); }
inline void from_json(const Json& j, ResponseData& value) { ReadEnvelope(j, value); }

// An envelope with the call's payload. Data is absent when the answer carried none.
template <class T>
class ResponseDataOf : public ResponseData {
public:
    using DataType = T;
    std::optional<T> Data;
};
template <class T>
void to_json(Json& j, const ResponseDataOf<T>& value) {
    WriteEnvelope(j, value);
    BackendJson::Write(j, "Data", value.Data);
}
template <class T>
void from_json(const Json& j, ResponseDataOf<T>& value) {
    ReadEnvelope(j, value);
    BackendJson::Read(j, "Data", value.Data);
}
// Also for a class derived from ResponseDataOf<T> that adds no member (and so reads as its base);
// one that adds members reads through its own from_json only, unless it declares its own read_json.
template <class R>
requires std::derived_from<R, ResponseDataOf<typename R::DataType>> &&
    (sizeof(R) == sizeof(ResponseDataOf<typename R::DataType>)) void read_json(OnDemandJson& j, R& value) {
    static constexpr std::string_view names[] = {QUARROWE_BACKEND_ENVELOPE_MEMBER_NAMES, "Data"};
    BackendJson::ReadMembers(j, names, [&value](std::size_t index, OnDemandJson& member) {
        if (index < EnvelopeMemberCount) {
            ReadEnvelopeMember(index, member, value);
        } else {
            BackendJson::ReadValue(member, value.Data);
        }
    });
}

struct EndpointData {
    std::optional<std::string> Name;
    std::optional<std::string> Url;
};
QUARROWE_BACKEND_JSON_DECLARE(EndpointData);

struct EndpointsData {
    std::optional<std::vector<EndpointData>> Endpoints;
    std::optional<std::vector<std::vector<std::string>>> InitialDataUrls;
};
QUARROWE_BACKEND_JSON_DECLARE(EndpointsData);

struct DefinitionsResponseData {
    std::optional<std::string> Version;
    std::optional<std::string> Checksum;
    std::optional<std::string> Url;
};
QUARROWE_BACKEND_JSON_DECLARE(DefinitionsResponseData);

struct FirebaseAuthTokenResponseData {
    std::optional<std::string> Uid;
    std::optional<std::string> Token;
    std::optional<std::string> Env;
};
QUARROWE_BACKEND_JSON_DECLARE(FirebaseAuthTokenResponseData);

struct SupportUrlData {
    std::optional<std::string> Url;
};
QUARROWE_BACKEND_JSON_DECLARE(SupportUrlData);

struct WebUrlData {
    std::optional<std::string> Url;
};
QUARROWE_BACKEND_JSON_DECLARE(WebUrlData);

class EndpointsResponseData : public ResponseDataOf<EndpointsData> {};
class DefinitionsResponse : public ResponseDataOf<DefinitionsResponseData> {};
class FirebaseAuthTokenResponse : public ResponseDataOf<FirebaseAuthTokenResponseData> {};
class SupportUrlResponse : public ResponseDataOf<SupportUrlData> {};
class WebUrlResponse : public ResponseDataOf<WebUrlData> {};

} // namespace Quarrowe::Common::Backend
