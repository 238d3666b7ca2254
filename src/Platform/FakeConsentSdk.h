#pragma once
// A scriptable consent SDK for tests: it records every call by name, keeps the callbacks it was
// given and answers only when the test says so (AnswerReady, AnswerError, Dismiss,
// UpdateConsent). Initialize and ShowFirstLayer can be made to throw.
#include <optional>
#include <string>
#include <vector>

#include "Platform/ConsentSdk.h"

namespace Platform {

class FakeConsentSdk final : public IConsentSdk {
public:
    bool PlatformSupported = true;
    // The message of the exception Initialize or ShowFirstLayer throws; none = they do not throw.
    std::optional<std::string> InitializeThrows;
    std::optional<std::string> ShowFirstLayerThrows;

    bool IsPlatformSupported() override;
    bool IsInitialized() override { return _initialized; }
    void Initialize(ReadyCallback initializeCallback, ErrorCallback initializeErrorCallback) override;
    void SubscribeOnConsentUpdated(UpdatedCallback callback) override;
    void ShowFirstLayer(DismissCallback onDismissCallback) override;
    void ShowSecondLayer(DismissCallback onDismissCallback) override;
    void DisposeOnConsentUpdatedSubscription() override;

    // Each answer needs the call it answers (InvalidOperationException otherwise).
    void AnswerReady(ConsentReadyStatus status);
    void AnswerError(const std::string& message);
    void Dismiss(ConsentUserResponse response);
    // Does nothing while nobody is subscribed.
    void UpdateConsent(const ConsentUpdatedEvent& event);

    // "IsPlatformSupported", "Initialize", "SubscribeOnConsentUpdated", "ShowFirstLayer", "ShowSecondLayer",
    // "DisposeOnConsentUpdatedSubscription", in call order.
    const std::vector<std::string>& Calls() const noexcept { return _calls; }
    bool IsSubscribed() const noexcept { return static_cast<bool>(_updated); }

private:
    bool _initialized = false;
    ReadyCallback _ready;
    ErrorCallback _error;
    UpdatedCallback _updated;
    DismissCallback _dismiss;
    std::vector<std::string> _calls;
};

} // namespace Platform
