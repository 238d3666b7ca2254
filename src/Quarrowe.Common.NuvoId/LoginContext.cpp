/*
 * Takes an account sign-in from link data or an entered e-mail address to a redirect or restart of
 * the game, and loads the configurations the account screens read. FinishAuthorization decodes the
 * link with the helpers at the top, stores Email and HasAllowedMarketing, then awaits
 * SendAuthCodeAsync and FinishNuvoIdLoginAsync, which build on that state. The restart step comes
 * last because it reads the NewRememberMeToken and ForceRestart those calls leave behind. The
 * coroutines hold a shared_ptr to the context across their awaits, so a shared_ptr must own the
 * context before one is started.
 */
#include "Quarrowe.Common.NuvoId/LoginContext.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "Quarrowe.Common.NuvoId/UI/NuvoIdLocalizationBehaviour.h"
#include "System/String.h"

namespace Quarrowe::Common::NuvoId {

namespace {

// Gives 0 to 15 for a digit in either case and -1 for another character; callers test for a
// negative value. Example: 'b' gives 98 - 97 + 10 = 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" becomes its byte ("+" stays: the data is Base64, whose alphabet holds it). A "%" not
// followed by two hexadecimal digits is a FormatException.
std::string UnescapeDataString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // The bounds tests turn a cut-off escape, such as a final "%4", into -1 instead of reading
        // past the end of the text.
        const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) throw System::FormatException("Bad escape in the link data.");
        // Example: "%3D" gives 3 * 16 + 13 = 61, the '=' of the Base64 padding. The two digits are
        // then skipped here and the '%' by the loop's own increment.
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

// The six-bit value of a character, 0 to 63. '=' gives -1 as well, so FromBase64 has to deal with
// padding before it calls this.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard alphabet with padding; white space is not allowed inside the data.
std::string FromBase64(const std::string& text) {
    // An empty text passes this test and decodes to an empty string; AccountLinkData::Parse then
    // rejects that as not being JSON.
    if (text.size() % 4 != 0) throw System::FormatException("The link data is not Base64.");
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int values[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            const bool last = i + 4 == text.size();
            // Padding counts in the last two places of the last group. An '=' elsewhere goes on to
            // the checks below and throws there.
            if (c == '=' && last && k >= 2) {
                values[k] = 0;
                ++padding;
                continue;
            }
            // Once padding has begun, nothing but padding may follow: "TQ==" is accepted, "TQ=A"
            // throws.
            if (padding > 0) throw System::FormatException("The link data is not Base64.");
            values[k] = Base64Value(c);
            if (values[k] < 0) throw System::FormatException("The link data is not Base64.");
        }
        // Four six-bit values make 24 bits, read back as three bytes, less one for each '='.
        // Example: "TWE=" has the values 19, 22, 4, 0, which make 0x4D6100; with one '=' the bytes
        // 0x4D and 0x61 are kept, "Ma".
        const unsigned triple = (static_cast<unsigned>(values[0]) << 18) | (static_cast<unsigned>(values[1]) << 12) |
                                (static_cast<unsigned>(values[2]) << 6) | static_cast<unsigned>(values[3]);
        out.push_back(static_cast<char>((triple >> 16) & 0xFF));
        if (padding < 2) out.push_back(static_cast<char>((triple >> 8) & 0xFF));
        if (padding < 1) out.push_back(static_cast<char>(triple & 0xFF));
    }
    return out;
}

// Returns a pointer into the given object, valid while that object lives and is not changed; null
// when it is no object or has no such member. Keys are visited in sorted order, so of "Identity"
// and "identity" the capitalised one is found first.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (System::String::EqualsIgnoreCase(it.key(), name)) return &it.value();
    }
    return nullptr;
}

// "#" prefixed when missing, then #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
std::optional<Engine::Color> ParseHexColor(std::string value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') value.insert(value.begin(), '#');
    const std::string digits = value.substr(1);
    // Checked before the conversions below, which would otherwise compute with HexValue's -1.
    for (char c : digits) {
        if (HexValue(c) < 0) return std::nullopt;
    }
    auto pair = [&](std::size_t at) { return static_cast<float>(HexValue(digits[at]) * 16 + HexValue(digits[at + 1])) / 255.0F; };
    // Times 17 doubles the digit: "8" gives 136, the same as "88" through pair (8 * 16 + 8), so
    // #888 and #888888 are the same colour.
    auto single = [&](std::size_t at) { return static_cast<float>(HexValue(digits[at]) * 17) / 255.0F; };
    switch (digits.size()) {
        case 3: return Engine::Color(single(0), single(1), single(2), 1.0F);
        case 4: return Engine::Color(single(0), single(1), single(2), single(3));
        case 6: return Engine::Color(pair(0), pair(2), pair(4), 1.0F);
        case 8: return Engine::Color(pair(0), pair(2), pair(4), pair(6));
        default: return std::nullopt;
    }
}

// The link's JSON for the log, with the e-mail address and the credentials masked.
std::string MaskedForLog(const std::string& text) {
    // With exceptions switched off, a text that does not parse comes back as a discarded value,
    // and the log gets a fixed phrase instead of the raw text.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return "<not JSON>";
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (System::String::EqualsIgnoreCase(it.key(), "Identity") ||
                System::String::EqualsIgnoreCase(it.key(), "Credentials")) {
                // A null stays null, so the log still shows whether a value was sent.
                if (!it.value().is_null()) it.value() = "***";
            }
        }
    }
    return json.dump();
}

} // namespace

// Unescaping must come first: padding sent as "%3D" would fail in FromBase64, whose alphabet has
// no '%'.
std::string AccountLinkData::Decode(const std::string& data) { return FromBase64(UnescapeDataString(data)); }

AccountLinkData AccountLinkData::Parse(const std::string& data) {
    std::string text = Decode(data);
    // Both texts are two characters long, so positions stay valid and the search resumes right
    // behind the replacement. Example: "Context":[] becomes "Context":{}. This has to happen
    // before the parse, since a whole text of "[]" would fail the object test below.
    for (std::size_t at = text.find("[]"); at != std::string::npos; at = text.find("[]", at + 2)) {
        text.replace(at, 2, "{}");
    }
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw System::FormatException("The link data is not a JSON object.");
    AccountLinkData result;
    // A missing member or one of another type is no error: Identity stays empty and
    // HasAllowedMarketing stays false.
    if (const auto* identity = Member(json, "Identity"); identity && identity->is_string()) {
        result.Identity = identity->get<std::string>();
    }
    if (const auto* context = Member(json, "Context"); context && context->is_object()) {
        if (const auto* consent = Member(*context, "HasAllowedMarketing"); consent && consent->is_boolean()) {
            result.HasAllowedMarketing = consent->get<bool>();
        }
    }
    return result;
}

// SpriteCache is built from the backend parameter, not through Login(): _backend is declared after
// it in the class, so that reference is not yet bound at that point.
LoginContext::LoginContext(Backend::BackendFacade& backend, std::shared_ptr<const INuvoIdLocalization> localization,
                           std::function<void()> restartAction,
                           std::function<std::optional<std::string>(const std::optional<std::string>&)> getSupportNodeFromNodeName,
                           std::string projectCode)
    : Logger(Engine::Debug::DefaultLogger()),
      Localization(std::move(localization)),
      RestartAction(std::move(restartAction)),
      GetSupportNodeFromNodeName(std::move(getSupportNodeFromNodeName)),
      Pool(std::make_unique<Utils::SceneObjectPool>(Engine::HideFlags::HideInHierarchy)),
      SpriteCache(&backend.Login().NuvoId()),
      ProjectCode(std::move(projectCode)),
      _backend(backend) {
    // Passes the member, because the localization parameter has been moved from by now.
    UI::NuvoIdLocalizationBehaviour::SetLocalization(Localization);
    const auto& profile = Login().Profile();
    // Starts from the profile's address when there is one, so a returning player need not type it;
    // otherwise Email is empty and LoginAsync and RegisterAsync refuse until it is set.
    Email = profile ? profile->Email.value_or("") : "";
}

LoginContext::LoginContext(Backend::BackendFacade& backend, const Localization::ILocalization& localization,
                           std::function<void()> restartAction,
                           std::function<std::optional<std::string>(const std::optional<std::string>&)> getSupportNodeFromNodeName,
                           std::string projectCode)
    : LoginContext(backend, std::make_shared<NuvoLocalizationAdapter>(localization), std::move(restartAction),
                   std::move(getSupportNodeFromNodeName), std::move(projectCode)) {}

LoginContext& LoginContext::WithRedirectToUrlCallback(std::function<bool(const std::string&)> redirectToUrl) {
    RedirectToUrl = std::move(redirectToUrl);
    return *this;
}

LoginContext& LoginContext::WithNotificationsData(std::optional<NotificationList> notifications,
                                                  std::function<void()> requestRefreshNotificationDataAction) {
    Notifications = std::move(notifications);
    RefreshNotificationDataAction = std::move(requestRefreshNotificationDataAction);
    return *this;
}

// Replaces the list and leaves RefreshNotificationDataAction as it was; passing none makes the
// list absent again.
void LoginContext::UpdateNotificationsData(std::optional<NotificationList> notifications) {
    Notifications = std::move(notifications);
}

LoginContext& LoginContext::WithUIInteractionTracker(std::function<void(const std::string&)> callback) {
    _uIInteractionEventTrackingCallback = std::move(callback);
    return *this;
}

Backend::ResponseData LoginContext::Failure(std::string message) {
    ResponseData response;
    response.Success = false;
    response.Error.Message = std::move(message);
    return response;
}

// An empty Email is answered at once, without a request and without touching LastAction. The
// answer is cut down to its ResponseData part, which is what the screens work with.
System::Task<Backend::ResponseData> LoginContext::LoginAsync() {
    if (Email.empty()) co_return Failure(NuvoIdLoginMessages::EmailIsEmpty);
    auto self = shared_from_this();
    // Set before the await, so ResendCodeAsync repeats this kind of request even when this one
    // fails.
    LastAction = LoginAction::Login;
    Backend::RestoreResponse response = co_await Api().LoginAsync(Email);
    co_return static_cast<const ResponseData&>(response);
}

System::Task<Backend::ResponseData> LoginContext::RegisterAsync() {
    if (Email.empty()) co_return Failure(NuvoIdLoginMessages::EmailIsEmpty);
    auto self = shared_from_this();
    LastAction = LoginAction::Registration;
    Backend::RestoreResponse response = co_await Api().RegisterAsync(Email, HasAllowedMarketing);
    co_return static_cast<const ResponseData&>(response);
}

// Anything but Login, including None before a first request, is sent as a registration.
System::Task<Backend::ResponseData> LoginContext::ResendCodeAsync() {
    return LastAction == LoginAction::Login ? LoginAsync() : RegisterAsync();
}

System::Task<std::optional<Backend::ResponseData>> LoginContext::FinishAuthorization(std::string data,
                                                                                     std::string authCode) {
    // None tells the caller that nothing was attempted, as opposed to a failed attempt, which
    // carries an error.
    if (Login().HasNuvoId()) co_return std::nullopt;
    auto self = shared_from_this();
    try {
        const std::string json = AccountLinkData::Decode(data);
        Logger.Log("FinishAuthorization json: " + MaskedForLog(json));
        const AccountLinkData link = AccountLinkData::Parse(data);
        // Must be stored before SendAuthCodeAsync, whose implementation writes Email into the
        // profile and sends HasAllowedMarketing with the code.
        Email = link.Identity;
        HasAllowedMarketing = link.HasAllowedMarketing;
        Logger.Log("SendAuthCodeAsync");
        ResponseData sent = co_await SendAuthCodeAsync(std::move(authCode));
        if (!sent.Success) {
            Logger.Log(System::String::Format("SendAuthCodeAsync error {0}", sent.Error.ToString()));
            co_return sent;
        }
        Logger.Log("FinishNuvoIdLoginAsync");
        // Finishes at once unless the code answer left a conflict in RestoredPlayer; in that case
        // it waits for the host's choice, which may set ForceRestart and a new token.
        ResponseData finished = co_await FinishNuvoIdLoginAsync();
        if (!finished.Success) {
            Logger.Log(System::String::Format("FinishNuvoIdLoginAsync error {0}", finished.Error.ToString()));
            co_return finished;
        }
        // Started but not awaited: the success answer does not wait for the web address or the
        // redirect.
        HandleGameRestartAfterAuthorization();
        ResponseData done;
        done.Success = true;
        co_return done;
    } catch (const std::exception& exception) {
        Logger.LogError("NuvoId", System::String::Format("Failed to parse NuvoIdLoginRequestData: {0}",
                                                         std::string(exception.what())));
    }
    // Reached after an exception, be it from bad link data or from one of the awaited calls; the
    // caller gets a failed answer instead of a thrown error.
    co_return Failure(NuvoIdLoginMessages::UnableToProcess);
}

void LoginContext::HandleGameRestartAfterAuthorization() { System::Forget(HandleGameRestartAfterAuthorizationAsync()); }

// A redirect is tried first and a restart is the fallback. The restart follows when there is no
// token, no redirect callback, no URL, or the callback returns false, and even then it needs
// ForceRestart.
System::Task<> LoginContext::HandleGameRestartAfterAuthorizationAsync() {
    auto self = shared_from_this();
    if (!NewRememberMeToken.empty() && RedirectToUrl) {
        std::optional<std::string> url =
            co_await _backend.GetWebAuthorizedUrl(ProjectCode + "_web_play", std::nullopt, NewRememberMeToken);
        // A true from the callback means the host has taken over, so RestartAction is not called
        // on top of it.
        if (url && !url->empty() && RedirectToUrl(*url)) co_return;
    }
    if (ForceRestart && RestartAction) RestartAction();
}

void LoginContext::LoadConfig() { System::Forget(LoadConfigAsync()); }

System::Task<> LoginContext::LoadConfigAsync() {
    auto self = shared_from_this();
    // Comes before the check below, so a call made when Config is already there can still fetch a
    // hub configuration that is missing.
    LoadNuvoIdHubConfig();
    // One request at a time: a second call while one is out would apply the avatars twice.
    if (Config || _configLoading) co_return;
    // Raised before the await, which may hand control back to code that calls LoadConfig again.
    _configLoading = true;
    std::optional<Backend::NuvoIdConfig> config = co_await Api().LoadConfigAsync();
    _configLoading = false;
    // Config is public and may have been filled during the await; the value already there wins,
    // and its avatars are not added again.
    if (Config) co_return;
    Config = std::move(config);
    // An empty answer leaves Config unset and raises no event, so a later LoadConfig tries again.
    if (!Config) co_return;
    // The library is filled before the event, so listeners can look up avatars and colours
    // straight away.
    ApplyConfig(*Config);
    OnConfigLoaded.Invoke();
}

// Appends to AvatarLibrary without looking for duplicates, so apply a configuration once. Missing
// names and URLs become empty strings.
void LoginContext::ApplyConfig(const Backend::NuvoIdConfig& config) {
    if (!config.avatar) return;
    if (config.avatar->images) {
        for (const auto& image : *config.avatar->images) {
            AvatarLibrary.Add(CharacterAvatarData{image.name.value_or(""), image.url.value_or("")});
        }
    }
    if (config.avatar->colors) {
        for (const auto& color : *config.avatar->colors) {
            std::optional<Engine::Color> parsed = ParseHexColor(color.value.value_or(""));
            // An unreadable colour is left out; GetColor then falls back to opaque white for its
            // id, unless another entry has that id.
            if (!parsed) continue;
            AvatarLibrary.Add(CharacterColorData{color.name.value_or(""), *parsed});
        }
    }
}

void LoginContext::LoadNuvoIdHubConfig() { System::Forget(LoadNuvoIdHubConfigAsync()); }

System::Task<> LoginContext::LoadNuvoIdHubConfigAsync() {
    auto self = shared_from_this();
    if (NuvoHubConfig || _hubConfigLoading) co_return;
    _hubConfigLoading = true;
    std::optional<Backend::NuvoHubConfig> config = co_await Api().LoadNuvoIdHubConfigAsync();
    _hubConfigLoading = false;
    NuvoHubConfig = std::move(config);
    // Raised for an empty answer too, unlike OnConfigLoaded: listeners must check NuvoHubConfig.
    // The loading flag is already down, so a listener may request it again.
    OnHubConfigLoaded.Invoke();
}

// Keeps the URL once one is found. While there is none, each call looks at the profile again;
// forceReload does so in any case and may replace a kept URL with none.
std::optional<std::string> LoginContext::GetAvatarURL(bool forceReload) {
    if (!forceReload && _avatarURL) return _avatarURL;
    const auto& profile = Login().Profile();
    std::optional<Backend::NuvoIdProfile> account = profile ? Backend::NuvoIdProfile::From(*profile) : std::nullopt;
    _avatarURL = account ? account->AvatarUrl : std::nullopt;
    return _avatarURL;
}

void LoginContext::OpenWebAuthorizedUrl(const std::string& target) { _backend.OpenWebAuthorizedUrl(target); }

void LoginContext::OpenWebAuthorizedUrlForCga(const std::string& target) {
    TrackUIInteraction(target);
    if (target == "redeem_code") {
        _backend.WebAuthorizedUrlOpener().OpenWebAuthorizedUrlForRedeemCode(ForcedRedeemCode);
        // The code counts as delivered, so HasStoredNewForcedRedeemCode turns false, while
        // ForcedRedeemCode itself stays stored.
        _newForcedRedeemCode = false;
    } else {
        _backend.WebAuthorizedUrlOpener().OpenWebAuthorizedUrlForCga(target);
    }
}

void LoginContext::OpenWebAuthorizedUrlForCgaProfile() {
    TrackUIInteraction("profile");
    _backend.WebAuthorizedUrlOpener().OpenNuvoIdProfile();
}

void LoginContext::ForceCodeAtRedeemCodeAuthorizedUrlOpener(const std::string& code) {
    ForcedRedeemCode = code;
    // Marks the code as new until OpenWebAuthorizedUrlForCga is called for "redeem_code".
    if (!code.empty()) _newForcedRedeemCode = true;
}

void LoginContext::OpenSupport(const std::optional<std::string>& supportNodeName) {
    // Without a mapping function the name is used as the node itself; if no node results, the
    // backend gets an empty string.
    std::optional<std::string> node = GetSupportNodeFromNodeName ? GetSupportNodeFromNodeName(supportNodeName)
                                                                 : supportNodeName;
    _backend.OpenSupport(node.value_or(""));
}

void LoginContext::TrackUIInteraction(const std::string& target) {
    // The tracker is optional; without one the call does nothing.
    if (_uIInteractionEventTrackingCallback) _uIInteractionEventTrackingCallback(target);
}

} // namespace Quarrowe::Common::NuvoId
