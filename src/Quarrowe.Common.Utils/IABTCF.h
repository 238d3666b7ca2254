#pragma once
// The consent values that a consent tool stored under the keys of the IAB Transparency and Consent
// Framework, version 2, in the Android default shared preferences.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Quarrowe::Common::Utils {

class IABTCF {
public:
    IABTCF() = delete;

    static constexpr const char* TCString = "IABTCF_TCString";
    static constexpr const char* CmpSdkId = "IABTCF_CmpSdkID";
    static constexpr const char* CmpSdkVersion = "IABTCF_CmpSdkVersion";
    static constexpr const char* GdprApplies = "IABTCF_gdprApplies";
    static constexpr const char* PolicyVersion = "IABTCF_PolicyVersion";

    // Read-only once made; an absent key reads as none (the text) or -1 (the integers). The field
    // names are member names on the wire.
    class Data {
    public:
        Data(std::optional<std::string> tcString, std::int32_t cmpSdkId, std::int32_t cmpSdkVersion,
             std::int32_t gdprApplies, std::int32_t policyVersion)
            : tcString(std::move(tcString)), cmpSdkId(cmpSdkId), cmpSdkVersion(cmpSdkVersion), gdprApplies(gdprApplies),
              policyVersion(policyVersion) {}

        const std::optional<std::string> tcString;
        const std::int32_t cmpSdkId;
        const std::int32_t cmpSdkVersion;
        const std::int32_t gdprApplies;
        const std::int32_t policyVersion;
    };

    // Reads the five keys anew. An error of the bridge reaches the caller.
    static Data GetData();
};

// The fields in declaration order; an absent text is written as null.
void to_json(nlohmann::ordered_json& json, const IABTCF::Data& data);

} // namespace Quarrowe::Common::Utils
