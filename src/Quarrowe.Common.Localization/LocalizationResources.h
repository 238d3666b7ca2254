#pragma once
// Puts the shipped language data into the resource store: the configuration from
// <folder>/Configs/Localization.json under "Configs/Localization", and each text language file
// from <folder>/<path>.txt under its path. Paths come from the configuration, which only admits
// safe resource paths, so no entry reaches outside folder.
#include <filesystem>

namespace Quarrowe::Common::Localization {

class LocalizationResources {
public:
    LocalizationResources() = delete;

    // FileNotFoundException for a missing file, ArgumentException for a malformed configuration.
    static void RegisterFolder(const std::filesystem::path& folder);
};

} // namespace Quarrowe::Common::Localization
