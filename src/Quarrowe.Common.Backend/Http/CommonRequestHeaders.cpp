#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"

#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

void CommonRequestHeaders::Add(const std::string& name, std::string value) {
    std::lock_guard lock(_mutex);
    for (auto& entry : _headers) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    _headers.emplace_back(name, std::move(value));
}

std::size_t CommonRequestHeaders::Count() const {
    std::lock_guard lock(_mutex);
    return _headers.size();
}

bool CommonRequestHeaders::ContainsKey(const std::string& name) const {
    std::string ignored;
    return TryGetValue(name, ignored);
}

bool CommonRequestHeaders::TryGetValue(const std::string& name, std::string& value) const {
    std::lock_guard lock(_mutex);
    for (const auto& entry : _headers) {
        if (entry.first == name) {
            value = entry.second;
            return true;
        }
    }
    return false;
}

std::string CommonRequestHeaders::operator[](const std::string& name) const {
    std::string value;
    if (!TryGetValue(name, value))
        throw System::KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
    return value;
}

std::vector<std::string> CommonRequestHeaders::Keys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    for (const auto& entry : _headers) keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> CommonRequestHeaders::Values() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> values;
    for (const auto& entry : _headers) values.push_back(entry.second);
    return values;
}

CommonRequestHeaders::Entries CommonRequestHeaders::Snapshot() const {
    std::lock_guard lock(_mutex);
    return _headers;
}

CommonHeadersHandler::CommonHeadersHandler(std::shared_ptr<const CommonRequestHeaders> headers)
    : _headers(std::move(headers)) {}

CommonHeadersHandler::CommonHeadersHandler(std::shared_ptr<const CommonRequestHeaders> headers,
                                           std::shared_ptr<System::Net::Http::HttpMessageHandler> innerHandler)
    : DelegatingHandler(std::move(innerHandler)), _headers(std::move(headers)) {}

System::Task<System::Net::Http::HttpResponseMessage> CommonHeadersHandler::SendAsync(
    System::Net::Http::HttpRequestMessage request, System::CancellationToken token) {
    if (_headers) {
        for (auto& [name, value] : _headers->Snapshot()) {
            request.Headers.Add(name, value);
        }
    }
    co_return co_await DelegatingHandler::SendAsync(std::move(request), std::move(token));
}

} // namespace Quarrowe::Common::Backend
