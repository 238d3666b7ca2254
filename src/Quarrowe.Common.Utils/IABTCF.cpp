/*
 * Reads the consent values from Android shared preferences through the platform bridge and writes
 * them out as JSON. GetData gathers all of them into one Data object, and to_json turns such an
 * object into a fixed set of keys. Nothing is cached, so each GetData call asks the bridge again.
 */
#include "Quarrowe.Common.Utils/IABTCF.h"

#include <nlohmann/json.hpp>

#include "Platform/AndroidBridge.h"

namespace Quarrowe::Common::Utils {

IABTCF::Data IABTCF::GetData() {
    auto bridge = Platform::AndroidBridge::Current();
    const Platform::AndroidObject context = bridge->ApplicationContext(bridge->CurrentActivity());
    // The string falls back to nullopt and the integers to -1, which keeps an unset number
    // distinct from a stored 0.
    std::optional<std::string> tcString = bridge->GetSharedPreferenceString(context, TCString, std::nullopt);
    const std::int32_t cmpSdkId = bridge->GetSharedPreferenceInt(context, CmpSdkId, -1);
    const std::int32_t cmpSdkVersion = bridge->GetSharedPreferenceInt(context, CmpSdkVersion, -1);
    const std::int32_t gdprApplies = bridge->GetSharedPreferenceInt(context, GdprApplies, -1);
    const std::int32_t policyVersion = bridge->GetSharedPreferenceInt(context, PolicyVersion, -1);
    return Data(std::move(tcString), cmpSdkId, cmpSdkVersion, gdprApplies, policyVersion);
}

void to_json(nlohmann::ordered_json& json, const IABTCF::Data& data) {
    // Replaces whatever the target held; ordered_json then keeps the keys in the order they are
    // assigned.
    json = nlohmann::ordered_json::object();
    // A missing string is written as null, so the key is present either way; a -1 below is written
    // as it is.
    json["tcString"] = data.tcString ? nlohmann::ordered_json(*data.tcString) : nlohmann::ordered_json(nullptr);
    json["cmpSdkId"] = data.cmpSdkId;
    json["cmpSdkVersion"] = data.cmpSdkVersion;
    json["gdprApplies"] = data.gdprApplies;
    json["policyVersion"] = data.policyVersion;
}

} // namespace Quarrowe::Common::Utils
