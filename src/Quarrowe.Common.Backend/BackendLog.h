#pragma once
// The backend client's logger (the engine's default logger until a facade sets its own) and the
// masking of secrets in what it writes: every JSON member whose key names a token, a password,
// credentials or a login identity is written as "***".
#include <string>
#include <string_view>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Quarrowe::Common::Backend {

class BackendLog {
public:
    BackendLog() = delete;

    static constexpr std::string_view Mask = "***";

    static Engine::Logger& Logger() noexcept;
    // Null restores the engine's default logger.
    static void SetLogger(Engine::Logger* logger) noexcept;

    // "[tag] message" at information, warning or error level.
    static void Info(std::string_view message, std::string_view tag);
    static void Warning(std::string_view message, std::string_view tag);
    static void Error(std::string_view message, std::string_view tag);

    static bool IsSecretKey(std::string_view key);
    static Json Masked(const Json& value);
    // The JSON text with secrets masked; a text that is not JSON comes back as given.
    static std::string MaskedText(std::string_view text);
};

} // namespace Quarrowe::Common::Backend
