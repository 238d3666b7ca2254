#pragma once
// The Apple preference store, in its Android form: reads give the caller's default, writes do
// nothing.
#include <string>

namespace Quarrowe::Common::Utils {

class NSUserDefaults {
public:
    NSUserDefaults() = delete;

    static std::string GetString(const std::string&, const std::string& defaultValue) { return defaultValue; }
    static int GetInt(const std::string&, int defaultValue) { return defaultValue; }
    static void SetString(const std::string&, const std::string&) {}
    static void SetInt(const std::string&, int) {}
};

} // namespace Quarrowe::Common::Utils
