#pragma once
// The backend client's logger (the engine's default logger until a facade sets its own) and the
// masking of secrets in what it writes and uploads. Two rules, applied together:
// - by key: every member whose key names a token, a password, credentials, a secret or a login
//   identity has its value written as "***", in JSON and in any text that holds JSON members
//   ("Key":"value", also inside escaped JSON text); an empty value stays as it is;
// - by value: the secrets the client holds or has just sent (access and remember-me tokens,
//   credentials) are replaced by "***" wherever they stand, whatever the text around them.
// Every line written through Info, Warning and Error is masked both ways.
#include <cstddef>
#include <string>
#include <string_view>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Quarrowe::Common::Backend {

class BackendLog {
public:
    BackendLog() = delete;

    static constexpr std::string_view Mask = "***";
    // Shorter values are not masked by value: replacing them everywhere would garble every line.
    static constexpr std::size_t MinSecretLength = 4;
    // The most recent secrets kept for masking by value.
    static constexpr std::size_t MaxSecrets = 64;

    static Engine::Logger& Logger() noexcept;
    // Null restores the engine's default logger.
    static void SetLogger(Engine::Logger* logger) noexcept;

    // "[tag] message" at information, warning or error level, masked.
    static void Info(std::string_view message, std::string_view tag);
    static void Warning(std::string_view message, std::string_view tag);
    static void Error(std::string_view message, std::string_view tag);
    // The message as it stands, without a tag, at information level, masked.
    static void Info(std::string_view message);

    // Any thread. Known for the life of the process (the most recent MaxSecrets of them).
    static void AddSecret(std::string_view value);
    // Every non-empty text under a secret key, at any depth, except the login identity (a device id
    // for device logins: an identifier every record carries, not a secret of its own).
    static void AddSecretsOf(const Json& value);
    // The same for a request body given as text; text that is not JSON adds nothing.
    static void AddSecretsOf(std::string_view jsonText);
    static void ResetSecretsForTests();

    static bool IsSecretKey(std::string_view key);
    // True when text holds a known secret in any form MaskedLine replaces. Allocates nothing.
    static bool ContainsSecret(std::string_view text);
    // Both rules over a JSON value; every string in it is masked as MaskedLine masks text.
    static Json Masked(const Json& value);
    // JSON text comes back masked and written compactly; other text as MaskedLine gives it.
    static std::string MaskedText(std::string_view text);
    // Any text masked in place by both rules, nothing else changed.
    static std::string MaskedLine(std::string_view text);
    // A request body given as text, as a failure line shows it: JSON text masked, other text
    // masked and written as a JSON string.
    static std::string MaskedBodyText(std::string_view text);
};

} // namespace Quarrowe::Common::Backend
