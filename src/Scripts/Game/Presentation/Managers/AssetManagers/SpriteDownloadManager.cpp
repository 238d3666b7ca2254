/*
 * Turns a sprite id into a sprite at once and finishes the work later if it has to. FetchSprite
 * looks in memory, then on disk, and otherwise hands out a placeholder and starts the Download
 * coroutine, which decodes the answer, caches the file, swaps the picture into the images and
 * reports through a done callback. The maps, the placeholder stack and the running count sit in
 * one State that the manager owns and downloads reach only through weak pointers, so an answer
 * that outlives the manager is dropped.
 */
#include "Scripts/Game/Presentation/Managers/AssetManagers/SpriteDownloadManager.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Application.h"
#include "Engine/ImageConversion.h"
#include "Engine/Networking/WebRequest.h"
#include "Engine/Object.h"
#include "Engine/Texture2D.h"
#include "Engine/Tween/GraphicTweens.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/String.h"
#include "System/Task.h"

namespace Game::Presentation {

namespace {

// The size is read into locals first because the call below moves the texture pointer away, and
// argument order would not guarantee a read before the move.
std::shared_ptr<Engine::Sprite> SpriteOf(std::shared_ptr<Engine::Texture2D> texture) {
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    return Engine::Sprite::Create(std::move(texture), Engine::Rect(0.0F, 0.0F, width, height),
                                  Engine::Vector2(0.5F, 0.5F), 100.0F);
}

// The counter gives each write in this process its own temporary name, so two writes of the same
// target cannot mix their bytes. The inner scope closes the stream before the rename.
bool WriteAtomically(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = target;
    temporary += ".tmp" + std::to_string(counter.fetch_add(1));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may reach the disk only here, and an earlier failed write leaves the
        // stream failed too, so this one test covers both. The file is closed before removal
        // because some platforms refuse to delete an open file.
        if (!out.flush()) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace

// The callback map is keyed by raw address. That works because the done callback holds the
// placeholder's shared pointer, so the address cannot be reused while its entry exists.
struct SpriteDownloadManager::State {
    std::stack<SpritePtr> referenceSprites;
    std::map<std::string, SpritePtr> loadedSprites;
    // By placeholder: the failure actions of its running download.
    std::map<const Engine::Sprite*, std::deque<std::function<void()>>> downloadErrorCallbacks;
    std::size_t running = 0;
};

SpriteDownloadManager::SpriteDownloadManager(std::string baseUrl)
    : _localStoragePath(Engine::Application::PersistentDataPath() + "/" + FolderName), _baseUrl(std::move(baseUrl)),
      _state(std::make_shared<State>()) {}

// Dropping _state is what ends late downloads: their weak pointer expires and they return before
// writing a file or touching an image.
SpriteDownloadManager::~SpriteDownloadManager() = default;

std::size_t SpriteDownloadManager::RunningDownloads() const { return _state->running; }

// Passing ids can be appended to a folder or URL as one name: "coin_01.v2" passes, "a/b" stops at
// the slash, and "a..b" is refused although it has no slash.
bool SpriteDownloadManager::IsValidSpriteId(const std::string& spriteId) {
    if (spriteId.empty() || spriteId == "." || spriteId.find("..") != std::string::npos) return false;
    for (char c : spriteId) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Running downloads must not share a placeholder, since images are later matched by its pointer.
// One taken from the stack therefore leaves it until its download succeeds.
SpriteDownloadManager::SpritePtr SpriteDownloadManager::TakeReferenceSprite() {
    if (!_state->referenceSprites.empty()) {
        SpritePtr sprite = _state->referenceSprites.top();
        _state->referenceSprites.pop();
        return sprite;
    }
    auto sprite = SpriteOf(std::make_shared<Engine::Texture2D>(4, 4));
    sprite->name = System::String::Format("ReferenceSprite {0}", sprite->instanceId);
    return sprite;
}

// Sets sprite only when it returns true. An unreadable or undecodable file counts as a miss, so
// FetchSprite downloads the picture again and a successful save replaces the file.
bool SpriteDownloadManager::TryGetSpriteFromLocalStorage(const std::string& spriteId, SpritePtr& sprite) {
    std::error_code error;
    std::filesystem::create_directories(_localStoragePath, error);
    const std::filesystem::path path = std::filesystem::path(_localStoragePath) / (spriteId + ".png");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Debug("Sprite not found on the disk Id=" + spriteId, LogTag);
        return false;
    }
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    const Engine::ImageConversion::LoadResult loaded = Engine::ImageConversion::TryLoadImage(*texture, bytes);
    if (!loaded.Loaded) {
        Log::Warning(loaded.TooLarge ? "Sprite on the disk is refused Id=" + spriteId + ": " + loaded.TooLargeText()
                                     : "Sprite on the disk is not a PNG picture Id=" + spriteId,
                     LogTag);
        return false;
    }
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    // Has to follow the decoding, as SpriteOf takes its rectangle from the texture's size at this
    // moment.
    sprite = SpriteOf(std::move(texture));
    Log::Debug("Sprite loaded from disk Id=" + spriteId, LogTag);
    return true;
}

namespace {

// Matching is by pointer, so an image that was given another sprite in the meantime is left alone.
void ReplaceSpriteInImages(const std::shared_ptr<const Engine::Sprite>& placeholder,
                           const std::shared_ptr<const Engine::Sprite>& sprite) {
    for (Engine::Image* image : Engine::Object::FindObjectsOfType<Engine::Image>(false)) {
        if (image->Sprite() != placeholder || !image->IsActiveAndEnabled()) continue;
        image->SetSprite(sprite);
        // Made transparent before the tween so that the new picture does not flash at full
        // strength. The fade ends at white, whatever colour the image had.
        image->SetColor(Engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
        Engine::GraphicTweens::ToColor(image, Engine::Color::white, 1.0F);
    }
}

// Parameters are taken by value because the coroutine outlives the call that starts it, and
// references would dangle after the first suspension. Past the alive check, every path calls done
// once.
System::Task<> Download(std::weak_ptr<void> alive, std::string url, std::string spriteId, std::string folder,
                        std::shared_ptr<const Engine::Sprite> placeholder,
                        std::function<void(bool, std::shared_ptr<const Engine::Sprite>, std::string, bool)> done) {
    auto request = Engine::Networking::WebRequest::Get(url);
    // The same trust as the game's other requests: the system store, then the core's rule.
    if (const auto defaults = std::dynamic_pointer_cast<System::Net::Http::HttpClientHandler>(
            Quarrowe::Common::Backend::HttpClientSendBehaviour::CreateDefaultHandler())) {
        request->SetCertificateHandler(defaults->Settings().ServerCertificateCustomValidationCallback);
        request->SetAdditionalCaFile(defaults->Settings().AdditionalCaFile);
    }
    auto operation = request->SendWebRequest();
    co_await *operation;
    // The manager may have gone during the wait. Nothing below suspends again, so one check is
    // enough.
    if (alive.expired()) co_return;
    if (request->Result() != Engine::Networking::WebRequestResult::Success || request->ResponseCode() != 200) {
        done(false, nullptr,
             request->Error().empty() ? System::String::Format("HTTP {0}", request->ResponseCode()) : request->Error(),
             false);
        co_return;
    }
    const auto& bytes = request->Download()->Data();
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    const Engine::ImageConversion::LoadResult loaded = Engine::ImageConversion::TryLoadImage(*texture, bytes);
    // Tested before Loaded, because a picture refused for its size is also not loaded and would
    // otherwise be reported as not being a PNG.
    if (loaded.TooLarge) {
        done(false, nullptr, "The picture is refused: " + loaded.TooLargeText() + ".", true);
        co_return;
    }
    if (!loaded.Loaded) {
        done(false, nullptr, "The answer is not a PNG picture.", false);
        co_return;
    }
    auto sprite = SpriteOf(texture);
    // The file is encoded from the decoded texture, not copied from the answer. A failed save is
    // only logged: the sprite is still used and stays in memory.
    const std::vector<std::uint8_t> png = Engine::ImageConversion::EncodeToPNG(*texture);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (WriteAtomically(std::filesystem::path(folder) / (spriteId + ".png"), png)) {
        Log::Debug("Sprite saved to disk Id=" + spriteId, SpriteDownloadManager::LogTag);
    } else {
        Log::Warning("Sprite could not be saved to disk Id=" + spriteId, SpriteDownloadManager::LogTag);
    }
    // Comes before done, which puts the placeholder back on the stack; the next download to take
    // it would otherwise swap its own picture into these images.
    ReplaceSpriteInImages(placeholder, sprite);
    done(true, sprite, {}, false);
    Log::Debug(System::String::Format("Download completed, texture set.\nRes:{0}*{1} Format:{2}", texture->Width(),
                                      texture->Height(), Engine::ToString(texture->Format())),
               SpriteDownloadManager::LogTag);
}

} // namespace

SpriteDownloadManager::SpritePtr SpriteDownloadManager::FetchSprite(const std::string& spriteId) {
    if (auto found = _state->loadedSprites.find(spriteId); found != _state->loadedSprites.end()) return found->second;
    if (!IsValidSpriteId(spriteId)) {
        Log::Error("Refused sprite id '" + spriteId + "': not a plain file name.", LogTag);
        return TakeReferenceSprite();
    }
    SpritePtr sprite;
    if (TryGetSpriteFromLocalStorage(spriteId, sprite)) {
        _state->loadedSprites[spriteId] = sprite;
        return sprite;
    }
    SpritePtr placeholder = TakeReferenceSprite();
    // The empty entry marks this placeholder as downloading; without it, error callbacks
    // registered for it would be dropped.
    _state->downloadErrorCallbacks[placeholder.get()];
    const std::string url = BaseUrl() + "/" + spriteId + ".png";
    Log::Debug("Downloading sprite. url=" + url, LogTag);
    // Counted before the download starts, since done decrements an unsigned value that would wrap
    // below zero.
    ++_state->running;
    std::weak_ptr<State> weak = _state;
    // A picture refused for its size is only warned of; it falls back as any failed download does.
    auto done = [weak, spriteId, placeholder](bool success, SpritePtr downloaded, std::string error, bool refused) {
        auto state = weak.lock();
        if (!state) return;
        --state->running;
        // The actions are moved out and the entry erased before any of them runs, so an action
        // that fetches or registers again cannot change the list being walked.
        std::deque<std::function<void()>> actions;
        if (auto found = state->downloadErrorCallbacks.find(placeholder.get());
            found != state->downloadErrorCallbacks.end()) {
            actions = std::move(found->second);
            state->downloadErrorCallbacks.erase(found);
        }
        if (!success) {
            if (refused) {
                Log::Warning("Can not use the downloaded sprite. Id=" + spriteId + "\n" + error, LogTag);
            } else {
                Log::Error("Can not download sprite. Id=" + spriteId + "\n" + error, LogTag);
            }
            for (auto& action : actions) {
                if (action) action();
            }
            return;
        }
        // Reached on success only. After a failure images may still show the placeholder, so it is
        // not offered for reuse.
        state->referenceSprites.push(placeholder);
        // Two fetches of one id before the first answer run two downloads with separate
        // placeholders; emplace keeps the sprite that arrived first.
        state->loadedSprites.emplace(spriteId, downloaded);
    };
    System::Forget(Download(std::weak_ptr<void>(_state), url, spriteId, _localStoragePath, placeholder, done));
    return placeholder;
}

void SpriteDownloadManager::RegisterSpriteDownloadErrorCallback(const SpritePtr& referenceSprite,
                                                                std::function<void()> onDownloadErrorOccurred) {
    // Uses find, not operator[], so a sprite that came from memory or disk gains no entry. Callers
    // register after FetchSprite, with the sprite it returned.
    auto found = _state->downloadErrorCallbacks.find(referenceSprite.get());
    if (found == _state->downloadErrorCallbacks.end()) return;
    found->second.push_back(std::move(onDownloadErrorOccurred));
}

} // namespace Game::Presentation
