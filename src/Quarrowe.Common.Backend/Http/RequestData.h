#pragma once
// One request (RequestData) and the raw outcome of one exchange (RequestResult).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Backend/Responses/ResponseData.h"

namespace Quarrowe::Common::Backend {

enum class RequestMethod : std::int32_t { GET = 0, HEAD = 1, POST = 2, PUT = 3, DELETE = 4 };
const char* ToString(RequestMethod method) noexcept;

// A body: none, a text sent unchanged, or a JSON value (a record already converted).
using RequestBody = std::variant<std::monostate, std::string, Json>;

class RequestData {
public:
    using HeaderList = std::vector<std::pair<std::string, std::string>>;

    RequestData(std::string url, Backend::RequestMethod requestMethod, bool isBinary = false);

    static std::shared_ptr<RequestData> Get(std::string url);
    static std::shared_ptr<RequestData> GetBinary(std::string url);
    static std::shared_ptr<RequestData> Post(std::string url);
    static std::shared_ptr<RequestData> Post(std::string url, RequestBody data);
    // A record with its own to_json.
    template <class T>
    requires(!std::is_convertible_v<const T&, RequestBody>) static std::shared_ptr<RequestData> Post(std::string url,
                                                                                                     const T& record) {
        Json json;
        to_json(json, record);
        return Post(std::move(url), RequestBody(std::move(json)));
    }

    const std::string& Url() const noexcept { return _url; }
    Backend::RequestMethod RequestMethod() const noexcept { return _requestMethod; }
    bool IsBinary() const noexcept { return _isBinary; }

    // Lower-case 8-4-4-4-12 form of a new random identifier; the same for every retry.
    std::string RequestId;
    std::int32_t RetryNo = 0;
    RequestBody Data;
    std::shared_ptr<Backend::DebugData> DebugData;

    bool HasData() const noexcept { return !std::holds_alternative<std::monostate>(Data); }

    // Extra headers of this request only; absent until the first AddHeader.
    const std::optional<HeaderList>& Headers() const noexcept { return _headers; }
    // ArgumentException when the name was added before.
    void AddHeader(std::string name, std::string value);

    // With debug data only: logs "Request {0} action: {1} time: {2}" under "Debug".
    void LogElapsedTime(std::string_view action) const;

private:
    std::string _url;
    Backend::RequestMethod _requestMethod;
    bool _isBinary;
    std::optional<HeaderList> _headers;
};

// The status codes of a failed result whose exchange ended without an HTTP status.
struct RequestSendErrorCodes {
    static constexpr std::int32_t Timeout = 5000;
    static constexpr std::int32_t TaskCanceledException = 5001;
    static constexpr std::int32_t HttpRequestException = 5002;
    static constexpr std::int32_t UnknownException = 5003;
};

class RequestResult {
public:
    bool Success = false;
    std::optional<std::vector<std::pair<std::string, std::string>>> Headers;
    std::string Data;
    std::optional<std::vector<std::uint8_t>> Bytes;
    std::string Error;
    std::int32_t StatusCode = 0;

    bool IsBinary() const noexcept { return Bytes.has_value(); }

    static RequestResult Ok(std::string data,
                            std::optional<std::vector<std::pair<std::string, std::string>>> headers = std::nullopt);
    static RequestResult Ok(std::vector<std::uint8_t> bytes,
                            std::optional<std::vector<std::pair<std::string, std::string>>> headers = std::nullopt);
    static RequestResult Fail(std::string error, std::int32_t statusCode);
};

} // namespace Quarrowe::Common::Backend
