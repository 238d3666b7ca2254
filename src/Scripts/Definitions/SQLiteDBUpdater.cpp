/*
 * Places a database file in the persistent folder, with each constructor doing its whole job
 * before it returns. The path is built and checked first; then the asset and package forms stop if
 * the file exists and no update is forced, while the raw-bytes form goes straight to writing.
 * These three end in Write, which alone sets the updated flag; CopyDBFromStreamingAssets works
 * apart from them, on its own target.
 */
#include "Scripts/Definitions/SQLiteDBUpdater.h"

#include <thread>

#include "Engine/Application.h"
#include "Engine/Networking/WebRequest.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/FileUtils.h"
#include "System/Exception.h"
#include "System/IO/File.h"
#include "System/MainThread.h"
#include "System/String.h"

namespace Definitions {

namespace {

// Bounds the wait for a packaged read that would otherwise hang the caller for good.
constexpr double PackagedReadTimeoutSeconds = 30.0;

} // namespace

// The constructors and CopyDBFromStreamingAssets all get their target here, so the name check runs
// before any file is read or written.
std::string SQLiteDBUpdater::PersistentPath(std::string_view fileName) {
    if (!Quarrowe::Common::Utils::FileUtils::IsSafeFileName(fileName)) {
        throw System::ArgumentException("Not a safe database file name: '" + std::string(fileName) + "'.");
    }
    return System::String::Format("{0}/{1}", Engine::Application::PersistentDataPath(), std::string(fileName));
}

std::string SQLiteDBUpdater::PackagedAssetUrl(std::string_view fileName) {
    // In a jar URL the part before the "!" is the archive and the part after it the entry inside.
    return "jar:file://" + Engine::Application::DataPath() + "!/assets/" + std::string(fileName);
}

SQLiteDBUpdater::SQLiteDBUpdater(std::string_view localDBFileName, Engine::Ref<Engine::BinaryAsset> sourceAsset,
                                 bool forceUpdate)
    : _databasePath(PersistentPath(localDBFileName)) {
    if (!forceUpdate && System::IO::File::Exists(_databasePath)) return;
    const Engine::BinaryAsset* asset = sourceAsset.Get();
    if (asset == nullptr) throw System::ArgumentNullException::ForParameter("sourceAsset");
    Write(asset->Bytes());
}

SQLiteDBUpdater::SQLiteDBUpdater(std::string_view localDBFileName, bool forceUpdate)
    : _databasePath(PersistentPath(localDBFileName)) {
    if (!forceUpdate && System::IO::File::Exists(_databasePath)) return;
    auto request = Engine::Networking::WebRequest::Get(PackagedAssetUrl(localDBFileName));
    request->SetTimeout(PackagedReadTimeoutSeconds);
    request->SendWebRequest();
    // The exchange finishes in a main-thread continuation, so waiting here has to run them.
    while (!request->IsDone()) {
        System::MainThread::RunPending();
        std::this_thread::yield();
    }
    if (request->Result() != Engine::Networking::WebRequestResult::Success || !request->Download()) {
        Log::Warning("Reading the packaged database '" + request->Url() + "' failed: " + request->Error(), "SQLite");
        // No exception here: Updated() stays false, and on a first run DatabasePath() may name a
        // file that does not exist.
        return;
    }
    Write(request->Download()->Data());
}

SQLiteDBUpdater::SQLiteDBUpdater(std::string_view localDBFileName, std::span<const std::uint8_t> newDB)
    : _databasePath(PersistentPath(localDBFileName)) {
    Write(newDB);
}

void SQLiteDBUpdater::CopyDBFromStreamingAssets(std::string_view dbName, std::string_view streamingAssetsPath) {
    const std::string target = PersistentPath(dbName);
    // No separator is added: "/app", "/db/" and "x.db" give "/app/db/x.db", but "/db" would give
    // "/app/dbx.db".
    const std::string source = Engine::Application::DataPath() + std::string(streamingAssetsPath) + std::string(dbName);
    const std::vector<std::uint8_t> bytes = System::IO::File::ReadAllBytes(source);
    System::IO::File::WriteAllBytes(target, bytes);
}

void SQLiteDBUpdater::Write(std::span<const std::uint8_t> bytes) {
    System::IO::File::WriteAllBytes(_databasePath, bytes);
    // Reached only when the write did not throw.
    _updated = true;
}

} // namespace Definitions
