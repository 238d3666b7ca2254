#pragma once
// Picks the identity the session logs in with, first rule that applies: a device id forced by the
// configuration, an impersonation token from an application link, the stored remember-me token
// (falling back once to the device id when the backend answers code 2), the device id. After a
// real login (not forced, not impersonated) it stores the new remember-me token and tells the
// backend which device the player uses.
//
// Impersonation is a developer feature: outside development builds a link is ignored. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/LoginData.h"
#include "System/Task.h"

namespace CV2Application::Networking {

// An absolute link cut into the parts the session compares: scheme and host lower-cased, the
// port as written, the path still escaped.
struct ApplicationLink {
    std::string Scheme;
    std::string Host;
    std::string Port;
    std::string Path;

    // None for a text that is not an absolute URI (no scheme, a space or control character, a
    // malformed authority, a port above 65535).
    static std::optional<ApplicationLink> Parse(std::string_view url);
    // The path segments as the link form reads them: "/", then each segment with its trailing "/".
    std::vector<std::string> Segments() const;
    // Scheme and host equal, and the port when the prefix names one; a prefix without a host
    // (a custom scheme) matches every link of its scheme.
    bool IsUnder(const ApplicationLink& prefix) const;
};

class LoginContext {
public:
    static constexpr std::string_view LogTag = "LoginContext";
    static constexpr const char* ImpersonatePathPrefix = "/impersonate/";
    // The error code of a remember-me token the backend no longer knows.
    static constexpr std::int64_t UnknownTokenErrorCode = 2;

    // The device update shares the facade until it ends, so a restart may drop the session meanwhile.
    explicit LoginContext(std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> backend);
    ~LoginContext();

    // A link for the next login, which consumes it (process-wide).
    static void SetImpersonateLink(std::string impersonateLink);
    static void ResetImpersonateLinkForTests();

    // Log in with the device id, and leave no trace on the device.
    void ForceDeviceId();
    // Takes the token of a link whose path is "/impersonate/<token>"; a malformed link is one
    // warning. Ignored outside development builds.
    void TryProcessImpersonateLink(const std::string& urlString);

    // Exactly one response: the chosen login's, or the device-id login's after a code 2 on the
    // stored token. A failure of the client faults the task.
    System::Task<Quarrowe::Common::Backend::LoginResponse> Login();
    System::Task<Quarrowe::Common::Backend::LoginResponse> LoginByDeviceId();
    // Fire-and-forget; its outcome is one log line at most.
    void UpdateDeviceId();

    bool IsFakeLogin() const noexcept { return _fakeLogin; }
    bool IsForceDeviceId() const noexcept { return _forceDeviceId; }
    const std::optional<std::string>& ImpersonateToken() const noexcept { return _impersonateToken; }

private:
    System::Task<Quarrowe::Common::Backend::LoginResponse> LoginByChoice();
    System::Task<Quarrowe::Common::Backend::LoginResponse> LoginWith(const char* loginType, std::string identity);
    static System::Task<> UpdateDeviceIdAsync(std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> backend);
    static std::optional<std::string>& ImpersonateLink();

    std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> _backend;
    // False once the context is gone: a login continuing after that touches nothing of it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _fakeLogin = false;
    bool _forceDeviceId = false;
    std::optional<std::string> _impersonateToken;
};

} // namespace CV2Application::Networking
