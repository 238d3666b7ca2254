#pragma once
// Seeds a database file in the persistent data folder ("{0}/{1}": the folder, then the file name)
// from a packaged copy. The file name must be one safe file name (FileUtils::IsSafeFileName), so
// the target never leaves that folder (ArgumentException otherwise). Every write replaces the file
// atomically: readers see the old file or the new one, never a part.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Resources.h"

namespace Definitions {

class SQLiteDBUpdater {
public:
    // Writes the asset's bytes when the file does not exist or forceUpdate is set. A missing (or
    // destroyed) asset throws ArgumentNullException once there is something to write.
    SQLiteDBUpdater(std::string_view localDBFileName, Engine::Ref<Engine::BinaryAsset> sourceAsset, bool forceUpdate);
    // The same from the application package's assets folder ("jar:file://" + data path + "!/assets/"
    // + file name), read with the engine's web request and waited for on the main thread. A read
    // that fails is logged with tag "SQLite" and leaves the file as it was.
    SQLiteDBUpdater(std::string_view localDBFileName, bool forceUpdate);
    // An asset without the force flag would otherwise read as the flag.
    SQLiteDBUpdater(std::string_view localDBFileName, const void* sourceAsset) = delete;
    // Always writes the given bytes.
    SQLiteDBUpdater(std::string_view localDBFileName, std::span<const std::uint8_t> newDB);

    // Copies data path + streamingAssetsPath + dbName over the persistent file dbName.
    // FileNotFoundException when the source does not exist (the persistent file is untouched).
    void CopyDBFromStreamingAssets(std::string_view dbName, std::string_view streamingAssetsPath);

    // "{0}/{1}" of the persistent data folder and the file name.
    static std::string PersistentPath(std::string_view fileName);
    // The packaged asset's address for the Android form.
    static std::string PackagedAssetUrl(std::string_view fileName);

    const std::string& DatabasePath() const noexcept { return _databasePath; }
    // Whether this updater wrote the file.
    bool Updated() const noexcept { return _updated; }

private:
    void Write(std::span<const std::uint8_t> bytes);

    std::string _databasePath;
    bool _updated = false;
};

} // namespace Definitions
