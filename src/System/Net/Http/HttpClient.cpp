/*
 * Turns method values into their wire names, keeps the header list and starts a request down the
 * handler chain. Headers live in one vector in insertion order, and every entry passes the same
 * check before it is stored. A send goes from the client, which settles the time-out and an early
 * cancellation, through the delegating handlers to whichever handler ends the chain.
 */
#include "System/Net/Http/HttpClient.h"

#include <cmath>

#include "System/String.h"

namespace System::Net::Http {

const char* ToString(HttpMethod method) noexcept {
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Head: return "HEAD";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    }
    // Reached only by a value cast from outside the enum.
    return "GET";
}

namespace {

// RFC 9110 token characters.
bool IsTokenChar(unsigned char c) noexcept {
    if (c >= '0' && c <= '9') return true;
    // Setting bit 0x20 folds upper case onto lower: 'A' (0x41) becomes 0x61. Bytes from 0x80 up
    // stay above 'z' and are refused.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~': return true;
    default: return false;
    }
}

void CheckHeader(const std::string& name, const std::string& value) {
    if (name.empty()) throw FormatException("The header name format is invalid.");
    for (unsigned char c : name) {
        if (!IsTokenChar(c))
            throw FormatException(String::Format("The header name '{0}' has an invalid format.", name));
    }
    for (unsigned char c : value) {
        if (c == '\r' || c == '\n' || c == '\0') {
            throw FormatException(String::Format("The value of header '{0}' holds a line break or NUL.", name));
        }
    }
}

} // namespace

void HttpHeaders::Add(std::string name, std::string value) {
    CheckHeader(name, value);
    _entries.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string name, std::string value) {
    CheckHeader(name, value);
    // Runs after the check, so a refused value leaves the old entries in place. The replacement
    // goes to the end of the list.
    Remove(name);
    _entries.emplace_back(std::move(name), std::move(value));
}

bool HttpHeaders::Remove(const std::string& name) {
    auto before = _entries.size();
    std::erase_if(_entries, [&](const auto& entry) { return String::EqualsIgnoreCase(entry.first, name); });
    return _entries.size() != before;
}

std::optional<std::string> HttpHeaders::TryGet(const std::string& name) const {
    for (const auto& [key, value] : _entries) {
        if (String::EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

Task<HttpResponseMessage> DelegatingHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    if (!_inner) {
        // The failure travels in the returned task, not as an exception from this call.
        return Task<>::FromException<HttpResponseMessage>(
            std::make_exception_ptr(InvalidOperationException("The inner handler has not been assigned.")));
    }
    return _inner->SendAsync(std::move(request), std::move(token));
}

HttpClient::HttpClient(std::shared_ptr<HttpMessageHandler> handler)
    : _handler(handler ? std::move(handler) : std::make_shared<HttpClientHandler>()) {}

Task<HttpResponseMessage> HttpClient::SendAsync(HttpRequestMessage request, CancellationToken token) {
    // NaN needs its own test because NaN <= 0 is false. This throws straight from the call, before
    // a task exists.
    if (std::isnan(Timeout) || Timeout <= 0) {
        throw ArgumentOutOfRangeException("The timeout must be positive or infinite.");
    }
    // A time-out already on the request wins: 5 stays 5 under a client value of 100. An infinite
    // client value leaves the field absent.
    if (!request.Timeout && std::isfinite(Timeout)) request.Timeout = Timeout;
    if (token.IsCancellationRequested()) return Task<>::FromCanceled<HttpResponseMessage>(token);
    return _handler->SendAsync(std::move(request), std::move(token));
}

} // namespace System::Net::Http
