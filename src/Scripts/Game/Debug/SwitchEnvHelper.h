#pragma once
// The environment switch of the tool menu: points the next start at another endpoint-discovery
// URL by rewriting the override file in the persistent data folder. Nothing restarts.
#include <optional>
#include <string>

namespace Game::Debug {

class SwitchEnvHelper {
public:
    static constexpr const char* LogTag = "SwitchEnvHelper";

    static bool ConnectToDev();
    static bool ConnectToProd();
    // Sets (or, for no value, removes) one element of the override file through the one writer of
    // that file. A malformed existing file is reported and left alone. False when refused (a
    // release build) or nothing was written.
    static bool WriteConfigXml(const std::string& elementName, const std::optional<std::string>& value);
};

} // namespace Game::Debug
