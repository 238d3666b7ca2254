/*
 * Builds requests and the results of their exchanges. The Get and Post factories all end in one
 * constructor, which draws the random id, so a failed draw makes the factory throw. The request is
 * handed out as a shared, still mutable object: body, headers and retry count are filled in later
 * on that same instance. Ok and Fail set the fields of their own outcome and leave the others at
 * their defaults, so Success has to be looked at first.
 */
#include "Quarrowe.Common.Backend/Http/RequestData.h"

#include <array>

#include <openssl/rand.h>

#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Json/OnDemandJson.h"
#include "System/Exception.h"
#include "System/Guid.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace {
std::string NewRequestId() {
    std::array<std::uint8_t, 16> bytes{};
    // RAND_bytes returns 1 only on success. Throwing otherwise keeps the zero-filled array from
    // becoming an id that several requests would share.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw System::InvalidOperationException("No random bytes for a request id.");
    // Version 4, variant 1 (the layout keeps the version in byte 7 and the variant in byte 8).
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
    // The mask clears the fixed bits and the OR sets them, so 122 bits stay random: 0xFF becomes
    // 0xBF here, and 0xAB in byte 7 becomes 0x4B.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return System::Guid(bytes).ToString();
}
} // namespace

const char* ToString(RequestMethod method) noexcept {
    switch (method) {
    case RequestMethod::GET: return "GET";
    case RequestMethod::HEAD: return "HEAD";
    case RequestMethod::POST: return "POST";
    case RequestMethod::PUT: return "PUT";
    case RequestMethod::DELETE: return "DELETE";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "";
}

RequestData::RequestData(std::string url, Backend::RequestMethod requestMethod, bool isBinary)
    : RequestId(NewRequestId()), _url(std::move(url)), _requestMethod(requestMethod), _isBinary(isBinary) {}

std::shared_ptr<RequestData> RequestData::Get(std::string url) {
    return std::make_shared<RequestData>(std::move(url), Backend::RequestMethod::GET);
}
std::shared_ptr<RequestData> RequestData::GetBinary(std::string url) {
    return std::make_shared<RequestData>(std::move(url), Backend::RequestMethod::GET, true);
}
std::shared_ptr<RequestData> RequestData::Post(std::string url) {
    return std::make_shared<RequestData>(std::move(url), Backend::RequestMethod::POST);
}
std::shared_ptr<RequestData> RequestData::Post(std::string url, RequestBody data) {
    auto request = Post(std::move(url));
    // An empty RequestBody (monostate) leaves HasData() false, just as Post(url) does.
    request->Data = std::move(data);
    return request;
}

void RequestData::AddHeader(std::string name, std::string value) {
    if (!_headers) _headers.emplace();
    // Names are compared exactly, so "Accept" and "accept" are two headers. The check runs before
    // the append, so a refused name leaves the list as it was.
    for (const auto& [existing, _] : *_headers) {
        if (existing == name)
            throw System::ArgumentException("An item with the same key has already been added. Key: " + name);
    }
    _headers->emplace_back(std::move(name), std::move(value));
}

void RequestData::LogElapsedTime(std::string_view action) const {
    if (!DebugData) return;
    BackendLog::Info(System::String::Format("Request {0} action: {1} time: {2}", _url, action, DebugData->Elapsed()),
                     "Debug");
}

RequestResult RequestResult::Ok(std::string data,
                                std::optional<std::vector<std::pair<std::string, std::string>>> headers) {
    RequestResult result;
    result.Success = true;
    // Room after the text for its read in place (a body collected by appending mostly has it).
    if (data.capacity() - data.size() < OnDemandJson::Padding) data.reserve(data.size() + OnDemandJson::Padding);
    // Moving hands over the buffer with its spare room; a copy could allocate just enough for the
    // text and lose the padding.
    result.Data = std::move(data);
    result.Headers = std::move(headers);
    return result;
}

RequestResult RequestResult::Ok(std::vector<std::uint8_t> bytes,
                                std::optional<std::vector<std::pair<std::string, std::string>>> headers) {
    RequestResult result;
    result.Success = true;
    // Assigning even an empty vector engages the optional, so a binary answer of zero bytes still
    // counts as binary.
    result.Bytes = std::move(bytes);
    result.Headers = std::move(headers);
    return result;
}

RequestResult RequestResult::Fail(std::string error, std::int32_t statusCode) {
    RequestResult result;
    result.Error = std::move(error);
    // Either an HTTP status or one of RequestSendErrorCodes; a successful result keeps 0.
    result.StatusCode = statusCode;
    return result;
}

} // namespace Quarrowe::Common::Backend
