/*
 * Records what the game tells the attribution SDK and lets a test deliver links and conversion
 * data to the registered callbacks, synchronously on the calling thread.
 */
#include "Platform/AttributionSdk.h"

#include <utility>

namespace Platform {

void FakeAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId, AttributionCallbacks callbacks) {
    ++_initCalls;
    _devKey = devKey;
    _appId = appId;
    _callbacks = std::move(callbacks);
}

int FakeAttributionSdk::AddDeepLinkHandler(DeepLinkHandler handler) {
    const int token = _nextToken++;
    _handlers.emplace(token, std::move(handler));
    return token;
}

// Before InitSdk this leaves _started false, and GetAppsFlyerId keeps answering an empty string.
void FakeAttributionSdk::StartSdk() { _started = _initCalls > 0; }

void FakeAttributionSdk::DeliverDeepLink(const DeepLinkResult& result) {
    // A handler may remove itself (or another) while the link is delivered.
    std::vector<int> tokens;
    tokens.reserve(_handlers.size());
    // Tokens grow, so map order is the order of adding; a handler added during delivery is not
    // listed and misses this link.
    for (const auto& [token, handler] : _handlers) tokens.push_back(token);
    for (int token : tokens) {
        auto found = _handlers.find(token);
        if (found == _handlers.end() || !found->second) continue;
        // The copy keeps the function alive if the handler removes itself while running.
        DeepLinkHandler handler = found->second;
        handler(result);
    }
}

void FakeAttributionSdk::DeliverDeepLink(const std::string& value, const std::optional<std::string>& sub1,
                                         const std::optional<std::string>& sub2) {
    DeepLinkResult result;
    result.Values.emplace();
    (*result.Values)["deep_link_value"] = value;
    // An absent sub value leaves its key out, while an empty one is stored.
    if (sub1) (*result.Values)["deep_link_sub1"] = *sub1;
    if (sub2) (*result.Values)["deep_link_sub2"] = *sub2;
    DeliverDeepLink(result);
}

void FakeAttributionSdk::DeliverConversionData(const std::string& data) {
    if (_initCalls == 0 || !_callbacks.ConversionDataSuccess) return;
    // Copied because the callback may call InitSdk, which replaces _callbacks.
    const auto callback = _callbacks.ConversionDataSuccess;
    callback(data);
}

} // namespace Platform
