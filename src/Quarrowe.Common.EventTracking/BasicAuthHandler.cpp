#include "Quarrowe.Common.EventTracking/BasicAuthHandler.h"

#include "System/Convert.h"

namespace Quarrowe::Common::EventTracking {

namespace {
// The credentials go out as ASCII: each UTF-16 unit outside it becomes "?".
std::string Ascii(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c & 0xC0) != 0x80) {
            // One "?" per character: skip the continuation bytes of a UTF-8 sequence, and a
            // four-byte one is two UTF-16 units.
            out += (c >= 0xF0) ? "??" : "?";
        }
    }
    return out;
}
} // namespace

BasicAuthHandler::BasicAuthHandler(const std::string& username, const std::string& password)
    : _headerValue("Basic " + System::Convert::ToBase64String(Ascii(username + ":" + password))) {}

BasicAuthHandler::BasicAuthHandler(const std::string& username, const std::string& password,
                                   std::shared_ptr<System::Net::Http::HttpMessageHandler> innerHandler)
    : BasicAuthHandler(username, password) {
    SetInnerHandler(std::move(innerHandler));
}

System::Task<System::Net::Http::HttpResponseMessage> BasicAuthHandler::SendAsync(
    System::Net::Http::HttpRequestMessage request, System::CancellationToken token) {
    request.Headers.Set("Authorization", _headerValue);
    return DelegatingHandler::SendAsync(std::move(request), token);
}

} // namespace Quarrowe::Common::EventTracking
