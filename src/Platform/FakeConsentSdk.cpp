/*
 * Records each SDK call and parks its callback until the test triggers the answer. The ready,
 * error and dismiss callbacks are used up by one answer, while the update callback stays until it
 * is replaced or the subscription is disposed.
 */
#include "Platform/FakeConsentSdk.h"

#include "System/Exception.h"

namespace Platform {

bool FakeConsentSdk::IsPlatformSupported() {
    _calls.emplace_back("IsPlatformSupported");
    return PlatformSupported;
}

void FakeConsentSdk::Initialize(ReadyCallback initializeCallback, ErrorCallback initializeErrorCallback) {
    _calls.emplace_back("Initialize");
    // The call is already recorded, but no callback is stored, and a pair kept from an earlier
    // Initialize stays pending.
    if (InitializeThrows) throw System::InvalidOperationException(*InitializeThrows);
    _ready = std::move(initializeCallback);
    _error = std::move(initializeErrorCallback);
}

void FakeConsentSdk::SubscribeOnConsentUpdated(UpdatedCallback callback) {
    _calls.emplace_back("SubscribeOnConsentUpdated");
    _updated = std::move(callback);
}

void FakeConsentSdk::ShowFirstLayer(DismissCallback onDismissCallback) {
    _calls.emplace_back("ShowFirstLayer");
    if (ShowFirstLayerThrows) throw System::InvalidOperationException(*ShowFirstLayerThrows);
    _dismiss = std::move(onDismissCallback);
}

void FakeConsentSdk::ShowSecondLayer(DismissCallback onDismissCallback) {
    _calls.emplace_back("ShowSecondLayer");
    // Both layers share this slot, so opening the second layer replaces a pending first-layer
    // callback and one Dismiss answers only the latest.
    _dismiss = std::move(onDismissCallback);
}

void FakeConsentSdk::DisposeOnConsentUpdatedSubscription() {
    _calls.emplace_back("DisposeOnConsentUpdatedSubscription");
    _updated = nullptr;
}

void FakeConsentSdk::AnswerReady(ConsentReadyStatus status) {
    if (!_ready) throw System::InvalidOperationException("Initialize was not called");
    // Set before the callback runs, so that the callback already sees IsInitialized() as true.
    // Nothing here sets it back.
    _initialized = true;
    // Both slots are emptied before the call. A second answer then throws, and callbacks stored by
    // an Initialize made from inside this one are not wiped.
    auto ready = std::move(_ready);
    _ready = nullptr;
    _error = nullptr;
    ready(status);
}

void FakeConsentSdk::AnswerError(const std::string& message) {
    if (!_error) throw System::InvalidOperationException("Initialize was not called");
    auto error = std::move(_error);
    _ready = nullptr;
    _error = nullptr;
    error(message);
}

void FakeConsentSdk::Dismiss(ConsentUserResponse response) {
    if (!_dismiss) throw System::InvalidOperationException("no consent layer is shown");
    // Taken out first, because the callback may open another layer, whose new callback must
    // survive in the slot.
    auto dismiss = std::move(_dismiss);
    _dismiss = nullptr;
    dismiss(response);
}

void FakeConsentSdk::UpdateConsent(const ConsentUpdatedEvent& event) {
    if (_updated) _updated(event);
}

} // namespace Platform
