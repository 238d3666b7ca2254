/*
 * Cuts application links into comparable parts and logs the session in with one chosen identity. A
 * link handed in beforehand waits in a process-wide slot; Login empties the slot, may draw an
 * impersonation token from the link, and then sends the chosen identity to the backend. A forced
 * or impersonated login counts as fake: its tokens go to storage in memory and no device update
 * follows. ForceDeviceId and the link must therefore come before Login. Coroutines copy the shared
 * alive flag before they wait and test it before they touch members again.
 */
#include "Scripts/CV2Application/Networking/LoginContext.h"

#include <algorithm>
#include <cctype>

#include "Engine/Application.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Backend/Storage/TokenStorage.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Exception.h"
#include "System/String.h"

namespace CV2Application::Networking {

using Quarrowe::Common::Backend::LoginRequestData;
using Quarrowe::Common::Backend::LoginResponse;
using Quarrowe::Common::Backend::LoginType;

namespace {

std::string Lower(std::string_view text) {
    std::string lowered(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, and a plain char above 0x7F may be negative.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// A scheme starts with a letter; digits, "+", "-" and "." count only after it. So
// "com.quarrowe.corvale" passes and "3com" fails at its first character.
bool IsSchemeChar(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

// Where the tokens of a login that must leave no trace go: kept for the session only.
class SessionTokenStorage final : public Quarrowe::Common::Backend::ITokenStorage {
public:
    std::optional<std::string> GetToken() override { return _token; }
    void SaveToken(const std::optional<std::string>& token) override {
        // None and an empty text are ignored, so an earlier token stays until DeleteToken clears
        // it.
        if (token && !token->empty()) _token = token;
    }
    void DeleteToken() override { _token.reset(); }

private:
    std::optional<std::string> _token;
};

std::string WithoutToken(std::string_view url) {
    // What follows the impersonation prefix is a credential: the log shows the link without it.
    const auto at = url.find(LoginContext::ImpersonatePathPrefix);
    if (at == std::string_view::npos) return std::string(url);
    const auto from = at + std::string_view(LoginContext::ImpersonatePathPrefix).size();
    const auto end = url.find_first_of("?#", from);
    return std::string(url.substr(0, from)) + "***" +
           std::string(end == std::string_view::npos ? std::string_view() : url.substr(end));
}

} // namespace

std::optional<ApplicationLink> ApplicationLink::Parse(std::string_view url) {
    for (char c : url) {
        // Without the cast a byte from 0x80 up could be negative and be refused as a control
        // character; as it is, such bytes pass.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return std::nullopt;
    }
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!IsSchemeChar(url[i], i == 0)) return std::nullopt;
    }
    ApplicationLink link;
    link.Scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    const auto endOfPath = rest.find_first_of("?#");
    // Query and fragment are cut off before the authority is read, so a "/" or "@" inside them
    // cannot move the host or the path. Without either, endOfPath is npos and substr takes
    // everything.
    std::string_view beforeQuery = rest.substr(0, endOfPath);
    if (beforeQuery.starts_with("//")) {
        beforeQuery.remove_prefix(2);
        const auto slash = beforeQuery.find('/');
        std::string_view authority = beforeQuery.substr(0, slash);
        link.Path = slash == std::string_view::npos ? std::string("/") : std::string(beforeQuery.substr(slash));
        // The host is what follows the last "@": text before it is user information.
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
        std::string_view host = authority;
        // A bracketed IPv6 host has colons of its own, so the port is looked for only after "]":
        // "[::1]:80" gives Host "[::1]" and Port "80".
        if (authority.starts_with('[')) {
            const auto close = authority.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            host = authority.substr(0, close + 1);
            std::string_view after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after[0] != ':') return std::nullopt;
                link.Port = std::string(after.substr(1));
            }
        } else if (const auto portColon = authority.find(':'); portColon != std::string_view::npos) {
            // Splits at the first colon. In "a:b:80" the port becomes "b:80", which the digit
            // check below refuses.
            host = authority.substr(0, portColon);
            link.Port = std::string(authority.substr(portColon + 1));
        }
        // An empty port, as in "host:", passes and is then the same as no port.
        if (!std::all_of(link.Port.begin(), link.Port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        // A port is at most 65535 (leading zeros allowed).
        const auto significant = link.Port.find_first_not_of('0');
        // The length test comes first, so std::stoi sees at most five digits and cannot overflow.
        // "0065536" has five significant digits and fails as 65536; "000" has none and passes.
        if (significant != std::string::npos &&
            (link.Port.size() - significant > 5 || std::stoi(link.Port.substr(significant)) > 65535)) {
            return std::nullopt;
        }
        link.Host = Lower(host);
    } else {
        link.Path = std::string(beforeQuery);
    }
    return link;
}

// "/impersonate/abc" gives "/", "impersonate/" and "abc", which puts the token at index 2. A path
// without a leading "/" is one segment, and an empty path gives none.
std::vector<std::string> ApplicationLink::Segments() const {
    std::vector<std::string> segments;
    if (!Path.starts_with('/')) {
        if (!Path.empty()) segments.push_back(Path);
        return segments;
    }
    segments.emplace_back("/");
    std::size_t start = 1;
    while (start < Path.size()) {
        const auto slash = Path.find('/', start);
        if (slash == std::string::npos) {
            segments.push_back(Path.substr(start));
            break;
        }
        segments.push_back(Path.substr(start, slash - start + 1));
        start = slash + 1;
    }
    return segments;
}

bool ApplicationLink::IsUnder(const ApplicationLink& prefix) const {
    if (Scheme != prefix.Scheme) return false;
    // Parse has lower-cased both sides, so plain equality is enough. Ports are compared as text:
    // "0443" does not match "443".
    if (prefix.Host.empty()) return true;
    return Host == prefix.Host && (prefix.Port.empty() || Port == prefix.Port);
}

LoginContext::LoginContext(std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> backend)
    : _backend(std::move(backend)) {
    // Checked once here, because the other methods use _backend without a null test.
    if (!_backend) throw System::ArgumentNullException::ForParameter("backend");
}

// Waiting coroutines hold their own pointer to this flag, so it outlives the context and they can
// still read it.
LoginContext::~LoginContext() { *_alive = false; }

std::optional<std::string>& LoginContext::ImpersonateLink() {
    // Process-wide: a link handed in before a restart is consumed by the next session's login.
    static std::optional<std::string> link;
    return link;
}

// There is one slot: a later link replaces one that no login has taken yet.
void LoginContext::SetImpersonateLink(std::string impersonateLink) { ImpersonateLink() = std::move(impersonateLink); }

void LoginContext::ResetImpersonateLinkForTests() { ImpersonateLink().reset(); }

// The two flags do different work: _forceDeviceId decides the identity, _fakeLogin keeps the
// result off the device. Nothing resets them, so they hold for the life of the context.
void LoginContext::ForceDeviceId() {
    _fakeLogin = true;
    _forceDeviceId = true;
}

void LoginContext::TryProcessImpersonateLink(const std::string& urlString) {
    const std::optional<ApplicationLink> link = ApplicationLink::Parse(urlString);
    if (!link || link->Scheme.empty()) {
        Log::Warning(System::String::Format("Unable to create Uri from url={0}! exception={1}", WithoutToken(urlString),
                                            "Invalid URI: The format of the URI could not be determined."),
                     LogTag);
        return;
    }
    const std::vector<std::string> segments = link->Segments();
    // "/impersonate/" alone gives two segments and thus no token. The size test also guards the
    // access to segments[2] below.
    if (!link->Path.starts_with(ImpersonatePathPrefix) || segments.size() <= 2) return;
    if (!Engine::Application::IsDevelopmentBuild()) {
        Log::Warning("Impersonation links work in development builds only; the link is ignored.", LogTag);
        return;
    }
    _impersonateToken = segments[2];
    _fakeLogin = true;
}

System::Task<LoginResponse> LoginContext::Login() {
    // The exchange empties the slot before the link is looked at, so even a link that is then
    // ignored does not reach a later login.
    if (std::optional<std::string> link = std::exchange(ImpersonateLink(), std::nullopt); link && !link->empty()) {
        TryProcessImpersonateLink(*link);
    }
    // The client stores every token a login answers; a forced or impersonated one keeps the
    // device's own player.
    if (_fakeLogin) _backend->Login().OverrideTokenStorage(std::make_shared<SessionTokenStorage>());
    const std::shared_ptr<bool> alive = _alive;
    LoginResponse response = co_await LoginByChoice();
    // Past this point members are used; once the context is gone, the caller still gets the
    // response but nothing is stored.
    if (!*alive) co_return response;
    if (!_fakeLogin && response.Success) {
        _backend->Login().TokenStorage().SaveToken(response.Data ? response.Data->RememberMeToken : std::nullopt);
        UpdateDeviceId();
    }
    co_return response;
}

System::Task<LoginResponse> LoginContext::LoginByChoice() {
    if (_forceDeviceId) co_return co_await LoginByDeviceId();
    if (_impersonateToken && !_impersonateToken->empty()) {
        co_return co_await LoginWith(LoginType::Impersonate, *_impersonateToken);
    }
    if (std::optional<std::string> token = _backend->Login().TokenStorage().GetToken(); token && !token->empty()) {
        const std::shared_ptr<bool> alive = _alive;
        LoginResponse response = co_await LoginWith(LoginType::RememberMeToken, *token);
        if (!*alive) co_return response;
        // LoginByDeviceId reads _backend, hence the alive test before it. A failure with another
        // code goes back to the caller without a second attempt.
        if (!response.Success && response.Error.Code == UnknownTokenErrorCode) co_return co_await LoginByDeviceId();
        co_return response;
    }
    co_return co_await LoginByDeviceId();
}

System::Task<LoginResponse> LoginContext::LoginByDeviceId() {
    return LoginWith(LoginType::DeviceId, _backend->DeviceId());
}

System::Task<LoginResponse> LoginContext::LoginWith(const char* loginType, std::string identity) {
    // The backend's login runs on after its await: the backend stays until it ends, even when the
    // session that owns it goes first.
    const std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> backend = _backend;
    LoginRequestData request{std::string(loginType), std::move(identity), std::nullopt, std::nullopt, {}};
    // Declared after backend, the task is destroyed before it, since locals go in reverse order.
    System::Task<LoginResponse> login = backend->Login().LoginAsync(std::move(request));
    co_return co_await login;
}

// The update is static and gets its own share of the facade, so it needs nothing from this context
// while it runs.
void LoginContext::UpdateDeviceId() { System::Forget(UpdateDeviceIdAsync(_backend)); }

System::Task<> LoginContext::UpdateDeviceIdAsync(std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> backend) {
    try {
        const auto response = co_await backend->Login().UpdateDeviceIdAsync();
        // A refused update is logged as an error, a thrown one at debug level; neither changes the
        // response that Login returns.
        if (!response.Success) {
            Log::Error(System::String::Format("DeviceId update failed! responseData={0}", response.Error.ToString()),
                       LogTag);
        }
    } catch (const std::exception& ex) {
        Log::Debug(System::String::Format("DeviceId update failed! exception={0}", std::string(ex.what())), LogTag);
    }
}

} // namespace CV2Application::Networking
