#pragma once
// A pass-on handler that sets one fixed Basic authorization header (RFC 7617) on every request.
// Nothing in the game makes one; a user name and password would come from the caller's settings.
#include <memory>
#include <string>

#include "System/Net/Http/HttpClient.h"

namespace Quarrowe::Common::EventTracking {

class BasicAuthHandler : public System::Net::Http::DelegatingHandler {
public:
    BasicAuthHandler(const std::string& username, const std::string& password);
    BasicAuthHandler(const std::string& username, const std::string& password,
                     std::shared_ptr<System::Net::Http::HttpMessageHandler> innerHandler);

    // "Basic " + Base64 of "username:password".
    const std::string& HeaderValue() const noexcept { return _headerValue; }

    System::Task<System::Net::Http::HttpResponseMessage> SendAsync(System::Net::Http::HttpRequestMessage request,
                                                                   System::CancellationToken token) override;

private:
    std::string _headerValue;
};

} // namespace Quarrowe::Common::EventTracking
