#pragma once
// The build's runtime data, read from the "RuntimeData" asset of the resource store. The asset is
// loaded on first use and cached for the process; a missing asset is not remembered, so each
// access tries again, and a cached asset the engine has since destroyed is loaded anew. Every
// accessor but ConfigKey and BundleVersion throws System::Exception
// "Resource \"RuntimeData\" is missing!" without the asset. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Ref.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataAsset.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataObject.h"

namespace Quarrowe::Common::EngineTools {

class RuntimeData {
public:
    RuntimeData() = delete;

    static constexpr std::string_view ResourceName = "RuntimeData";

    // Empty text without the asset or without a key; never throws.
    static std::string ConfigKey();
    static std::optional<std::string> ProjectCode();
    // The engine's application version; does not read the asset.
    static std::string BundleVersion();
    static std::optional<std::string> BuildNumber();
    static bool IsDevelopment();
    static std::optional<std::string> AppleAppId();

    // The asset's project data when it is a T, otherwise nullptr; never creates or copies it.
    template <class T>
    static T* GetRuntimeDataObject() {
        static_assert(std::is_base_of_v<RuntimeDataObject, T>, "project data derives from RuntimeDataObject");
        return dynamic_cast<T*>(CachedData(true)->CustomDataObject.Get());
    }

    // Drops the cached asset; the next access loads it again. Nothing in the client calls it.
    static void InvalidateCachedData();

private:
    static RuntimeDataAsset* CachedData(bool fail);
};

} // namespace Quarrowe::Common::EngineTools
