#pragma once
// The consent-management SDK as the game calls it: one process-wide instance, which may be absent
// (this headless platform has none, so Instance() is null unless a test installs a fake). The SDK
// keeps its own state for the life of the process: once initialized it stays initialized across
// restarts of the application. Callbacks arrive on the main thread. The engine's test reset
// removes an installed instance.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// One service's consent as the SDK reports it.
struct ConsentServiceConsent {
    std::string templateId;
    std::string dataProcessor;
    std::string version;
    bool status = false;

    bool operator==(const ConsentServiceConsent&) const = default;
};

// The answer to Initialize: whether the player must be asked, and the consents known so far.
struct ConsentReadyStatus {
    bool shouldCollectConsent = false;
    std::vector<ConsentServiceConsent> consents;
};

// What the player chose on a dismissed first layer.
struct ConsentUserResponse {
    std::vector<ConsentServiceConsent> consents;
};

// A later change of consent, with the transparency-and-consent-framework string.
struct ConsentUpdatedEvent {
    std::string tcString;
    std::vector<ConsentServiceConsent> consents;
};

class IConsentSdk {
public:
    using ReadyCallback = std::function<void(const ConsentReadyStatus&)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using UpdatedCallback = std::function<void(const ConsentUpdatedEvent&)>;
    using DismissCallback = std::function<void(const ConsentUserResponse&)>;

    virtual ~IConsentSdk() = default;
    virtual bool IsPlatformSupported() = 0;
    virtual bool IsInitialized() = 0;
    // Exactly one of the callbacks answers, later; the call itself may throw.
    virtual void Initialize(ReadyCallback initializeCallback, ErrorCallback initializeErrorCallback) = 0;
    virtual void SubscribeOnConsentUpdated(UpdatedCallback callback) = 0;
    // The callback runs when the player dismisses the layer; the call itself may throw.
    virtual void ShowFirstLayer(DismissCallback onDismissCallback) = 0;
    // The detailed settings with their defaults; answered like the first layer.
    virtual void ShowSecondLayer(DismissCallback onDismissCallback) = 0;
    virtual void DisposeOnConsentUpdatedSubscription() = 0;
};

class ConsentSdk {
public:
    ConsentSdk() = delete;

    // Null when the platform has no consent SDK.
    static std::shared_ptr<IConsentSdk> Instance();
    // Installs sdk (null: none) and returns the one it replaces.
    static std::shared_ptr<IConsentSdk> Install(std::shared_ptr<IConsentSdk> sdk);
};

} // namespace Platform
