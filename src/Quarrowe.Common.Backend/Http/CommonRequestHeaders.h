#pragma once
// The headers of every request that passes a CommonHeadersHandler. Written on the main thread
// (login, language change) while sends in flight on workers read them: every access is locked,
// and a send takes a copy.
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "System/Net/Http/HttpClient.h"

namespace Quarrowe::Common::Backend {

struct NuvoHttpHeaders {
    static constexpr const char* QRWE_REQUEST_ID = "QRWE-Request-Id";
    static constexpr const char* QRWE_RETRY_NO = "QRWE-Retry-No";
    static constexpr const char* QRWE_SENT_AT = "QRWE-Sent-At";
    static constexpr const char* QRWE_CLIENT_INFO = "QRWE-Client-Information";
    static constexpr const char* QRWE_RECEIVED_AT = "QRWE-Received-At";
    static constexpr const char* QRWE_PROCESSED_AT = "QRWE-Processed-At";
    static constexpr const char* QRWE_GAME_ACCESS_TOKEN = "QRWE-Game-Access-Token";
    static constexpr const char* QRWE_PLAYER_ID = "QRWE-Player-Id";
    static constexpr const char* QRWE_DEVICE_TOKEN = "QRWE-Device-Token";
    static constexpr const char* QRWE_SILENT = "QRWE-Silent";
    static constexpr const char* QRWE_CLIENT_VERSION = "QRWE-Client-Version";
    static constexpr const char* HEADER_SENT_AT_FORMAT = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffK";
};

class CommonRequestHeaders {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Sets the value of the name, replacing an earlier one (which keeps its place).
    void Add(const std::string& name, std::string value);

    std::size_t Count() const;
    bool ContainsKey(const std::string& name) const;
    bool TryGetValue(const std::string& name, std::string& value) const;
    // KeyNotFoundException for a missing name.
    std::string operator[](const std::string& name) const;
    std::vector<std::string> Keys() const;
    std::vector<std::string> Values() const;
    // A copy of every entry in insertion order.
    Entries Snapshot() const;

private:
    mutable std::mutex _mutex;
    Entries _headers;
};

// A pass-on handler that adds every common header, in insertion order, to each request.
class CommonHeadersHandler : public System::Net::Http::DelegatingHandler {
public:
    explicit CommonHeadersHandler(std::shared_ptr<const CommonRequestHeaders> headers);
    CommonHeadersHandler(std::shared_ptr<const CommonRequestHeaders> headers,
                         std::shared_ptr<System::Net::Http::HttpMessageHandler> innerHandler);

    System::Task<System::Net::Http::HttpResponseMessage> SendAsync(System::Net::Http::HttpRequestMessage request,
                                                                   System::CancellationToken token) override;

private:
    std::shared_ptr<const CommonRequestHeaders> _headers;
};

} // namespace Quarrowe::Common::Backend
