#pragma once
// Sprites fetched from the content server, for sprite ids that begin with "#". FetchSprite answers
// at once: from memory, from the disk cache ("<persistent data>/DownloadedTextures/<id>.png"), or
// with a transparent placeholder while the picture downloads from "<base URL>/<id>.png". When the
// download completes, every active UI image showing the placeholder switches to the picture and
// fades in over 1 s; the picture is written to disk through a temporary file and a rename.
//
// Ids are plain file names: letters, digits, "_", "-" and "." only, not "." or "..", nor containing
// ".."; any other id is refused (logged, answered with a placeholder, nothing read, written or
// requested). An answer that is not a PNG picture is a failed download and writes nothing.
// Files are never deleted or refreshed. Main thread only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <string>

#include "Engine/UI/Sprite.h"

namespace Game::Presentation {

class SpriteDownloadManager {
public:
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;
    static constexpr const char* LogTag = "SpriteDownloadManager";
    static constexpr const char* FolderName = "DownloadedTextures";

    explicit SpriteDownloadManager(std::string baseUrl);
    ~SpriteDownloadManager();
    SpriteDownloadManager(const SpriteDownloadManager&) = delete;
    SpriteDownloadManager& operator=(const SpriteDownloadManager&) = delete;

    // Never null.
    SpritePtr FetchSprite(const std::string& spriteId);
    // Runs onDownloadErrorOccurred if the running download of that placeholder fails; dropped when
    // no download of it is running.
    void RegisterSpriteDownloadErrorCallback(const SpritePtr& referenceSprite,
                                             std::function<void()> onDownloadErrorOccurred);

    // The base URL read at each download instead of the one given at construction: the
    // application learns its content server only after the asset manager exists.
    void SetBaseUrlSource(std::function<std::string()> baseUrlSource) { _baseUrlSource = std::move(baseUrlSource); }
    // The base URL a download starting now uses.
    std::string BaseUrl() const { return _baseUrlSource ? _baseUrlSource() : _baseUrl; }

    static bool IsValidSpriteId(const std::string& spriteId);
    const std::string& LocalStoragePath() const noexcept { return _localStoragePath; }
    // Downloads started and not yet answered.
    std::size_t RunningDownloads() const;

private:
    struct State;

    bool TryGetSpriteFromLocalStorage(const std::string& spriteId, SpritePtr& sprite);
    SpritePtr TakeReferenceSprite();

    std::string _localStoragePath;
    std::string _baseUrl;
    std::function<std::string()> _baseUrlSource;
    std::shared_ptr<State> _state;
};

} // namespace Game::Presentation
