/*
 * Serves assets and scenes from a JSON manifest: ReadManifest turns its text into entries, Find
 * picks one by key and type, and LoadAsset chooses by type and URL whether the result comes from a
 * template, manifest values, a web download or a local file. File and web bytes meet in Complete,
 * which builds the typed asset and takes a hold on its bundle. Asset results and failures go
 * through CatalogLoader::Schedule, so the caller has the operation in hand before it finishes.
 * Waiting callbacks reach the loader and its State through weak pointers, because operations can
 * outlive both; the loader must therefore be owned by a shared_ptr.
 */
#include "Engine/CatalogLoader/HeadlessCatalogLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/ImageConversion.h"
#include "Engine/Logger.h"
#include "Engine/Networking/WebRequest.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Sprite.h"
#include "System/Task.h"

namespace Engine::Catalog {

namespace {

constexpr const char* LogTag = "HeadlessCatalogLoader";
// ShouldRetryDownloadError compares these texts by value, so Fetch and FetchRemote must report
// exactly the same wording for an error to count as worth a retry.
constexpr const char* NoInternet = "No Internet Connection";
constexpr const char* CannotConnect = "Cannot connect to destination host";
constexpr const char* SslCaError = "SSL CA certificate error";

// Operations carry a failure as an exception_ptr, so the exception is made here without being
// thrown.
std::exception_ptr LoadError(const std::string& message) {
    return std::make_exception_ptr(System::InvalidOperationException(message));
}

// Both strings are taken by value and lowered in place, which leaves the caller's text unchanged.
// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
bool ContainsIgnoringCase(std::string text, std::string fragment) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(text);
    lower(fragment);
    return text.find(fragment) != std::string::npos;
}

// A content path relative to the manifest's folder that stays inside it.
bool IsSafeRelative(const std::string& path) {
    // A leading slash makes the path absolute, and joining it to the content root in LoadAsset
    // would then drop the root. A backslash separates folders on Windows but is an ordinary
    // character elsewhere, so it is refused on every platform.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    // Whole path parts are compared, not substrings: "art/../a.png" is refused, while
    // "art/a..b.png" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

// The whole file; none when the path names no regular file or reading it fails. A folder opens
// as a stream and fails only at the first read, by throwing.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    // With an error_code the check reports a failed lookup as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    // Binary mode keeps line ends and zero bytes as they are; pictures pass through here as well
    // as manifests.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        std::string text(std::istreambuf_iterator<char>(in), {});
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

} // namespace

// Shared with downloads in flight, which may outlive the loader.
struct HeadlessCatalogLoader::State {
    // Live holds by bundle name. Retain adds one, the release hook takes one away and erases the
    // name at zero, so the names present are exactly those LoadedBundleNames reports.
    std::map<std::string, int> bundleHolds;
    // Downloaded content by key.
    std::map<std::string, std::vector<std::uint8_t>> downloads;
};

HeadlessCatalogLoader::HeadlessCatalogLoader() : HeadlessCatalogLoader(Options{}) {}

// An empty manifest path or an unreadable manifest leaves a loader without entries and raises no
// error; LoadContentCatalog can still add entries later.
HeadlessCatalogLoader::HeadlessCatalogLoader(Options options)
    : _options(std::move(options)), _state(std::make_shared<State>()) {
    if (_options.BundleCachePath.empty())
        _options.BundleCachePath = Application::TemporaryCachePath() + "/CatalogCache";
    if (_options.ManifestPath.empty()) return;
    // Set before the manifest is read, so it holds even when reading fails. LoadContentCatalog
    // does not change it: files named by later catalogs are also looked up in this folder.
    _contentRoot = std::filesystem::path(_options.ManifestPath).parent_path().string();
    const std::optional<std::string> text = ReadWholeFile(_options.ManifestPath);
    if (!text) return;
    ReadManifest(_options.ManifestPath, *text);
}

void HeadlessCatalogLoader::ReadManifest(const std::string& path, const std::string& text) {
    // The last argument turns parse exceptions off; malformed text gives a discarded value, which
    // the next check catches.
    nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("entries") ||
        !manifest["entries"].is_array()) {
        Debug::DefaultLogger().LogWarning(LogTag, "The catalog manifest " + path + " is not valid; it is ignored.");
        return;
    }
    // A field that is absent or not a string reads as empty, and the rest of the loader takes
    // empty as "not given": no URL, no bundle, no factory.
    auto text_of = [](const nlohmann::json& entry, const char* name) {
        auto found = entry.find(name);
        return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    for (const auto& item : manifest["entries"]) {
        if (!item.is_object()) continue;
        Entry entry;
        entry.Key = text_of(item, "key");
        entry.Type = text_of(item, "type");
        entry.File = text_of(item, "file");
        entry.Url = text_of(item, "url");
        entry.Factory = text_of(item, "factory");
        entry.Bundle = text_of(item, "bundle");
        // A number is taken over only when it has the expected JSON type; otherwise the field
        // keeps the default of Entry.
        if (auto size = item.find("size"); size != item.end() && size->is_number_integer()) {
            entry.Size = size->get<std::int64_t>();
        }
        if (auto length = item.find("length"); length != item.end() && length->is_number()) {
            entry.Length = length->get<float>();
        }
        if (auto background = item.find("background"); background != item.end() && background->is_boolean()) {
            entry.Background = background->get<bool>();
        }
        // Key and type together identify an entry, so one lacking either could not be told apart
        // from others and is skipped without a warning.
        if (entry.Key.empty() || entry.Type.empty()) continue;
        if (!entry.File.empty() && !IsSafeRelative(entry.File)) {
            Debug::DefaultLogger().LogWarning(
                LogTag, "The catalog entry " + entry.Key + " names a file outside the catalog; it is ignored.");
            continue;
        }
        // A later catalog replaces an entry of the same key and type.
        auto same = std::find_if(_entries.begin(), _entries.end(),
                                 [&](const Entry& e) { return e.Key == entry.Key && e.Type == entry.Type; });
        // Replacing in place keeps the entry's position, which matters to Find: a lookup for any
        // type returns the first entry of the key.
        if (same != _entries.end()) {
            *same = std::move(entry);
        } else {
            _entries.push_back(std::move(entry));
        }
    }
}

// Returns the first match in list order. If a key has a Sprite entry followed by a TextAsset
// entry, a lookup for any type gives the Sprite. The pointer leads into the entry list, so it must
// not be kept across a ReadManifest, which can overwrite or add entries.
const HeadlessCatalogLoader::Entry* HeadlessCatalogLoader::Find(const std::string& key,
                                                                const std::string& typeName) const {
    for (const auto& entry : _entries) {
        if (entry.Key == key && (typeName == AssetType<AnyAsset>::Name || entry.Type == typeName)) return &entry;
    }
    return nullptr;
}

// Replaces each {name} by its runtime property, or else by the built-in one; a name found in
// neither becomes nothing. With Ver set to 7 and Root unknown, "{Root}/{Ver}/a.png" gives
// "/7/a.png". Inserted values are not scanned again, and a brace that is never closed is copied as
// it stands.
std::string HeadlessCatalogLoader::ResolveUrl(const std::string& url) const {
    std::string out;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '{') {
            const std::size_t close = url.find('}', i);
            if (close != std::string::npos) {
                const std::string name = url.substr(i + 1, close - i - 1);
                auto set = _properties.find(name);
                if (set != _properties.end()) {
                    out += set->second;
                } else if (auto builtIn = _options.BuiltInProperties.find(name);
                           builtIn != _options.BuiltInProperties.end()) {
                    out += builtIn->second;
                }
                // Stops on the closing brace; the loop's own increment then steps past it.
                i = close;
                continue;
            }
        }
        out += url[i];
    }
    return out;
}

// The catalog steps have nothing to wait for here: each completes before it returns, so a boot's
// chain of them takes no frame.
OperationPtr HeadlessCatalogLoader::Initialize() {
    auto operation = std::make_shared<LoaderOperation>();
    operation->Succeed();
    return operation;
}

OperationPtr HeadlessCatalogLoader::CheckForCatalogUpdates() {
    auto operation = std::make_shared<LoaderOperation>();
    // The shipped catalogs are the only ones: nothing has an update.
    operation->Succeed(std::make_shared<std::vector<std::string>>());
    return operation;
}

OperationPtr HeadlessCatalogLoader::UpdateCatalogs(const std::vector<std::string>& catalogIds, bool cleanBundleCache) {
    auto operation = std::make_shared<LoaderOperation>();
    // Forgetting the downloads makes the next load of a remote entry fetch its content again.
    if (cleanBundleCache) _state->downloads.clear();
    // Nothing is loaded here; the requested ids are reported back as the updated ones.
    operation->Succeed(std::make_shared<std::vector<std::string>>(catalogIds));
    return operation;
}

OperationPtr HeadlessCatalogLoader::LoadContentCatalog(const std::string& uri, const std::string& /*providerSuffix*/) {
    auto operation = std::make_shared<LoaderOperation>();
    const std::optional<std::string> text = ReadWholeFile(uri);
    if (!text) {
        operation->Fail(LoadError("The content catalog " + uri + " could not be read."));
        return operation;
    }
    // The new entries can be found as soon as this call returns, although the operation itself
    // succeeds only when the scheduled step runs.
    ReadManifest(uri, *text);
    CatalogLoader::Schedule([operation] { operation->Succeed(); });
    return operation;
}

bool HeadlessCatalogLoader::Locate(const std::string& key, const std::string& typeName) const {
    return Find(key, typeName) != nullptr;
}

// Ties a bundle hold to the life of an operation. Call it before Succeed, so that the hook is
// already in place if a completion callback releases the operation at once.
void HeadlessCatalogLoader::Retain(const OperationPtr& operation, const std::string& bundle) {
    if (bundle.empty()) return;
    ++_state->bundleHolds[bundle];
    // The hook may run after the loader and its State are destroyed; there is no count left to
    // lower then.
    std::weak_ptr<State> state = _state;
    operation->SetReleaseHook([state, bundle] {
        auto alive = state.lock();
        if (!alive) return;
        auto found = alive->bundleHolds.find(bundle);
        // Two sprites from bundle "ui" give a count of 2: the first release leaves 1 and the
        // bundle stays listed, the second reaches 0 and removes it.
        if (found != alive->bundleHolds.end() && --found->second <= 0) alive->bundleHolds.erase(found);
    });
}

// Turns raw bytes into the asset the entry's type asks for. Each branch takes the bundle hold only
// once nothing but the final Succeed is left, so bytes that cannot be decoded leave no bundle
// marked as loaded.
void HeadlessCatalogLoader::Complete(const OperationPtr& operation, const Entry& entry,
                                     std::vector<std::uint8_t> bytes) {
    // An operation that stopped being valid while it waited gets no result and takes no hold.
    if (!operation->IsValid()) return;
    try {
        if (entry.Type == AssetType<Sprite>::Name) {
            // The size given here is only a start; the sprite's rectangle is read from the texture
            // after decoding.
            auto texture = std::make_shared<Texture2D>(4, 4);
            const ImageConversion::LoadResult loaded = ImageConversion::TryLoadImage(*texture, bytes);
            if (loaded.TooLarge) {
                // Refused as a failed load is, so the sprite falls back; said once, here.
                const std::string why = "The picture " + entry.Key + " is refused: " + loaded.TooLargeText() + ".";
                Debug::DefaultLogger().LogWarning(LogTag, why);
                operation->Fail(LoadError(why));
                return;
            }
            if (!loaded.Loaded) {
                operation->Fail(LoadError("The content of " + entry.Key + " is not a PNG picture."));
                return;
            }
            texture->SetName(entry.Key);
            auto sprite = Sprite::Create(
                texture, Rect(0.0F, 0.0F, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
                Vector2(0.5F, 0.5F));
            // The texture keeps the full key, the sprite only its last part: "ui/icons/star.png"
            // becomes "star.png".
            sprite->name = std::filesystem::path(entry.Key).filename().string();
            Retain(operation, entry.Bundle);
            operation->Succeed(std::move(sprite));
        } else if (entry.Type == AssetType<TextAsset>::Name) {
            Retain(operation, entry.Bundle);
            operation->Succeed(std::make_shared<TextAsset>(std::string(bytes.begin(), bytes.end())));
        } else if (entry.Type == AssetType<std::vector<std::uint8_t>>::Name) {
            Retain(operation, entry.Bundle);
            operation->Succeed(std::make_shared<std::vector<std::uint8_t>>(std::move(bytes)));
        } else {
            operation->Fail(LoadError("The catalog entry " + entry.Key + " has the unknown type " + entry.Type + "."));
        }
    } catch (...) {
        // Whatever is thrown while building the asset becomes the operation's failure instead of
        // escaping into the catalog step that runs this.
        operation->Fail(std::current_exception());
    }
}

namespace {

// Runs one web request and reports through either done or failed. The parameters are taken by
// value because the coroutine goes on after its caller has returned, when references to the
// caller's variables would dangle.
System::Task<> FetchRemote(std::string url, double timeout, std::function<void(std::vector<std::uint8_t>)> done,
                           std::function<void(std::exception_ptr)> failed) {
    auto request = Networking::WebRequest::Get(url);
    // A timeout of zero or less leaves the request's own setting untouched.
    if (timeout > 0.0) request->SetTimeout(timeout);
    auto operation = request->SendWebRequest();
    co_await *operation;
    if (request->Result() == Networking::WebRequestResult::Success) {
        done(request->Download()->Data());
        co_return;
    }
    WebRequestResultInfo info;
    info.ResponseCode = request->ResponseCode();
    info.Url = url;
    if (request->Result() == Networking::WebRequestResult::ConnectionError) {
        // Connection errors are reduced to a few fixed texts that the retry rule can compare. A
        // certificate problem gets its own text, which is not among the retried ones; a timeout
        // keeps its wording, and any other connection error counts as an unreachable host.
        info.Error = ContainsIgnoringCase(request->Error(), "certificate") ? SslCaError
                     : request->Error() == "Request timeout"               ? request->Error()
                                                                           : CannotConnect;
    } else {
        // For other failures the request's text is kept, and the response code recorded above can
        // decide on a retry.
        info.Error = request->Error();
    }
    failed(std::make_exception_ptr(
        RemoteProviderException("Unable to load asset bundle from : " + url + "\n" + info.Error, info)));
}

} // namespace

// Gets the content of a remote entry from the kept downloads or the web. With keep set, the bytes
// go on to Complete and become the asset; without it the operation succeeds with no result, as
// DownloadDependencies needs. Fetched bytes are stored in both cases.
void HeadlessCatalogLoader::Fetch(const OperationPtr& operation, const Entry& entry, bool keep) {
    // Looked up before the network check, so content that was downloaded earlier still loads when
    // the network is not reachable.
    auto cached = _state->downloads.find(entry.Key);
    if (cached != _state->downloads.end()) {
        std::vector<std::uint8_t> bytes = cached->second;
        std::weak_ptr<HeadlessCatalogLoader> self = weak_from_this();
        // The entry may be a reference into the entry list, as it is from DownloadDependencies;
        // the callback needs its own copy because the list can change before it runs.
        Entry copy = entry;
        CatalogLoader::Schedule([self, operation, copy, bytes, keep]() mutable {
            if (!keep) {
                operation->Succeed();
                return;
            }
            if (auto loader = self.lock()) loader->Complete(operation, copy, std::move(bytes));
        });
        return;
    }
    const std::string url = ResolveUrl(entry.Url);
    if (Application::InternetReachability() == NetworkReachability::NotReachable) {
        CatalogLoader::Schedule([operation, url] {
            operation->Fail(std::make_exception_ptr(
                RemoteProviderException("Unable to load asset bundle from : " + url + "\n" + NoInternet,
                                        WebRequestResultInfo{NoInternet, 0, url})));
        });
        return;
    }
    // The total comes from the manifest's size, since the real length is not known before the
    // download.
    operation->SetProgress(0.0F, DownloadStatus{entry.Size, 0, false});
    std::weak_ptr<HeadlessCatalogLoader> self = weak_from_this();
    std::weak_ptr<State> state = _state;
    Entry copy = entry;
    System::Forget(FetchRemote(
        url, _options.RemoteTimeout,
        [self, state, operation, copy, keep](std::vector<std::uint8_t> bytes) {
            // Completes in the next catalog step, as every load does.
            CatalogLoader::Schedule([self, state, operation, copy, keep, bytes = std::move(bytes)]() mutable {
                // Stored before the bytes are moved into Complete, which would leave nothing to
                // keep. The weak pointer allows for a State that ended while the request was under
                // way.
                if (auto alive = state.lock()) alive->downloads[copy.Key] = bytes;
                if (!keep) {
                    operation->Succeed();
                    return;
                }
                if (auto loader = self.lock()) {
                    loader->Complete(operation, copy, std::move(bytes));
                } else {
                    operation->Fail(LoadError("The catalog loader is gone."));
                }
            });
        },
        [operation](std::exception_ptr error) {
            CatalogLoader::Schedule([operation, error] { operation->Fail(error); });
        }));
}

// An entry's type is looked at first: templates and audio clips never use the URL or the file. For
// other types a URL wins over a file. Failures are scheduled just as results are, so callers can
// attach callbacks after the call returns.
OperationPtr HeadlessCatalogLoader::LoadAsset(const std::string& key, const std::string& typeName) {
    auto operation = std::make_shared<LoaderOperation>();
    operation->SetDebugName(key);
    const Entry* found = Find(key, typeName);
    if (found == nullptr) {
        const std::string message = "No catalog entry of type " + typeName + " for the key " + key + ".";
        CatalogLoader::Schedule(
            [operation, message] { operation->Fail(std::make_exception_ptr(System::KeyNotFoundException(message))); });
        return operation;
    }
    // Copied because the scheduled steps run later, when another catalog may have replaced the
    // entry.
    const Entry entry = *found;
    if (entry.Type == AssetType<SceneObject>::Name) {
        // The factory names the template when it differs from the entry's key.
        const std::string templateKey = entry.Factory.empty() ? entry.Key : entry.Factory;
        std::string bundle = entry.Bundle;
        std::weak_ptr<HeadlessCatalogLoader> self = weak_from_this();
        CatalogLoader::Schedule([self, operation, templateKey, bundle] {
            if (!operation->IsValid()) return;
            // Lookup waits for the scheduled step, so a template registered between the call and
            // that step is still found.
            SceneObject* prototype = nullptr;
            try {
                prototype = Templates::Get(templateKey);
            } catch (...) {
                operation->Fail(std::current_exception());
                return;
            }
            if (prototype == nullptr) {
                operation->Fail(LoadError("No template is registered under " + templateKey + "."));
                return;
            }
            if (auto loader = self.lock()) loader->Retain(operation, bundle);
            operation->Succeed(std::make_shared<Ref<SceneObject>>(prototype));
        });
        return operation;
    }
    if (entry.Type == AssetType<AudioClip>::Name) {
        std::weak_ptr<HeadlessCatalogLoader> self = weak_from_this();
        CatalogLoader::Schedule([self, operation, entry] {
            if (!operation->IsValid()) return;
            if (auto loader = self.lock()) loader->Retain(operation, entry.Bundle);
            // The clip is described by the manifest alone, with its length and background flag; no
            // audio content is read.
            operation->Succeed(std::make_shared<AudioClip>(entry.Key, entry.Length, entry.Background));
        });
        return operation;
    }
    if (!entry.Url.empty()) {
        Fetch(operation, entry, true);
        return operation;
    }
    const std::string path = (std::filesystem::path(_contentRoot) / entry.File).string();
    // The file is read during the call and only the delivery waits, so later changes to the file
    // do not affect this load. An entry with neither URL nor file takes the same failure path as
    // an unreadable file.
    const std::optional<std::string> text = entry.File.empty() ? std::nullopt : ReadWholeFile(path);
    if (!text) {
        CatalogLoader::Schedule([operation, path] {
            operation->Fail(std::make_exception_ptr(System::FileNotFoundException("Could not find file " + path)));
        });
        return operation;
    }
    std::vector<std::uint8_t> bytes(text->begin(), text->end());
    std::weak_ptr<HeadlessCatalogLoader> self = weak_from_this();
    CatalogLoader::Schedule([self, operation, entry, bytes = std::move(bytes)]() mutable {
        if (auto loader = self.lock()) loader->Complete(operation, entry, std::move(bytes));
    });
    return operation;
}

// An unknown or unregistered scene fails before the call returns, so callers must check the status
// as well as wait for completion.
OperationPtr HeadlessCatalogLoader::LoadScene(const std::string& key, LoadSceneMode mode, bool /*activateOnLoad*/,
                                              int /*priority*/) {
    auto operation = std::make_shared<LoaderOperation>();
    const Entry* found = Find(key, "Scene");
    const std::string scene = found == nullptr ? std::string() : (found->Factory.empty() ? key : found->Factory);
    if (scene.empty() || !SceneManager::IsRegistered(scene)) {
        operation->Fail(LoadError("No scene in the catalog for the key " + key + "."));
        return operation;
    }
    auto load = SceneManager::LoadSceneAsync(scene, mode);
    // The lambda captures nothing and gets everything as arguments: arguments are copied into the
    // coroutine, while captures would die with the temporary lambda at the first suspension.
    System::Forget(
        [](std::shared_ptr<AsyncOperation> load, OperationPtr operation, std::string scene) -> System::Task<> {
            try {
                co_await *load;
            } catch (...) {
                CatalogLoader::Schedule([operation, error = std::current_exception()] { operation->Fail(error); });
                co_return;
            }
            CatalogLoader::Schedule([operation, scene] {
                operation->Succeed(std::make_shared<Scene>(SceneManager::GetSceneByName(scene)));
            });
        }(load, operation, scene));
    return operation;
}

void HeadlessCatalogLoader::ActivateScene(const OperationPtr& sceneOperation) {
    if (sceneOperation == nullptr) return;
    // A load that has no scene result yet, or whose scene is no longer valid, is left alone.
    if (auto scene = sceneOperation->Result<Scene>(); scene && scene->IsValid()) SceneManager::SetActiveScene(*scene);
}

OperationPtr HeadlessCatalogLoader::UnloadScene(const OperationPtr& sceneOperation) {
    auto operation = std::make_shared<LoaderOperation>();
    auto scene = sceneOperation != nullptr ? sceneOperation->Result<Scene>() : nullptr;
    if (scene == nullptr || !scene->IsValid()) {
        // Asking to unload something that is not a loaded scene throws to the caller at once,
        // rather than returning a failed operation.
        throw System::InvalidOperationException("Unload of a scene that is not loaded.");
    }
    auto unload = SceneManager::UnloadSceneAsync(*scene);
    System::Forget(
        [](std::shared_ptr<AsyncOperation> unload, OperationPtr operation, OperationPtr load) -> System::Task<> {
            try {
                co_await *unload;
            } catch (...) {}
            // The load operation is released only after the unload has ended, since it holds the
            // scene being unloaded. An exception from the unload does not stop this: the release
            // still happens and the operation succeeds.
            CatalogLoader::Schedule([operation, load] {
                load->Release();
                operation->Succeed();
            });
        }(unload, operation, sceneOperation));
    return operation;
}

// Starts one part for each distinct remote entry and finishes when all have succeeded or one
// fails. An unknown key fails the whole request, but parts already started run on and still fill
// the downloads.
OperationPtr HeadlessCatalogLoader::DownloadDependencies(const std::vector<std::string>& keys) {
    auto operation = std::make_shared<LoaderOperation>();
    std::vector<OperationPtr> parts;
    std::int64_t total = 0;
    std::set<std::string> seen;
    for (const auto& key : keys) {
        const Entry* entry = Find(key, AssetType<AnyAsset>::Name);
        if (entry == nullptr) {
            CatalogLoader::Schedule([operation, key] {
                operation->Fail(
                    std::make_exception_ptr(System::KeyNotFoundException("No catalog entry for the key " + key + ".")));
            });
            return operation;
        }
        // Entries without a URL need no download, and a repeated key is counted and fetched once.
        if (entry->Url.empty() || !seen.insert(entry->Key).second) continue;
        // With A of 100 bytes already downloaded and B of 50 not, the keys A, B, B give a total of
        // 50 but two parts, because A still completes through its own part.
        if (_state->downloads.count(entry->Key) == 0) total += entry->Size;
        auto part = std::make_shared<LoaderOperation>();
        Fetch(part, *entry, false);
        parts.push_back(part);
    }
    operation->SetProgress(0.0F, DownloadStatus{total, 0, false});
    if (parts.empty()) {
        CatalogLoader::Schedule([operation] { operation->Succeed(); });
        return operation;
    }
    // Shared, because the callbacks count it down after this function has returned.
    auto remaining = std::make_shared<std::size_t>(parts.size());
    for (const auto& part : parts) {
        part->AddCompleted([operation, remaining, part](LoaderOperation& done) {
            // A failed part does not lower the count, so zero is never reached afterwards: with
            // three parts and one failure it stops at 1, and Succeed cannot follow Fail.
            if (done.Status() == LoaderOperationStatus::Failed) {
                operation->Fail(done.OperationException());
                return;
            }
            if (--*remaining == 0) operation->Succeed();
        });
    }
    return operation;
}

// Adds up the manifest sizes of what DownloadDependencies would still have to fetch. Unlike there,
// an unknown key adds nothing and is no failure.
OperationPtr HeadlessCatalogLoader::GetDownloadSize(const std::vector<std::string>& keys) {
    auto operation = std::make_shared<LoaderOperation>();
    std::int64_t total = 0;
    std::set<std::string> seen;
    for (const auto& key : keys) {
        const Entry* entry = Find(key, AssetType<AnyAsset>::Name);
        if (entry == nullptr || entry->Url.empty() || !seen.insert(entry->Key).second) continue;
        if (_state->downloads.count(entry->Key) == 0) total += entry->Size;
    }
    CatalogLoader::Schedule([operation, total] { operation->Succeed(std::make_shared<std::int64_t>(total)); });
    return operation;
}

OperationPtr HeadlessCatalogLoader::ClearDependencyCacheForAllCatalogs() {
    auto operation = std::make_shared<LoaderOperation>();
    std::weak_ptr<State> state = _state;
    // The downloads are dropped when the step runs, not at the call, so loads made in between can
    // still use them. The result is true even if the State is already gone.
    CatalogLoader::Schedule([operation, state] {
        if (auto alive = state.lock()) alive->downloads.clear();
        operation->Succeed(std::make_shared<bool>(true));
    });
    return operation;
}

bool HeadlessCatalogLoader::ShouldRetryDownloadError(const RemoteProviderException& error) const {
    const auto& result = error.WebRequestResult();
    // An error that recorded no web answer gives nothing to judge by and is not retried.
    if (!result) return false;
    // Unreachable hosts, lost network, timeouts and server errors may pass with time. A 503 is
    // retried whatever its text; a 404 or a certificate error is not, unless its text is one of
    // the three.
    return result->Error == CannotConnect || result->Error == NoInternet || result->Error == "Request timeout" ||
           result->ResponseCode >= 500;
}

// A bundle counts as loaded while at least one completed operation holds it; the map gives the
// names in sorted order.
std::vector<std::string> HeadlessCatalogLoader::LoadedBundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, holds] : _state->bundleHolds) names.push_back(name);
    return names;
}

BundleCache HeadlessCatalogLoader::CurrentBundleCache() const {
    BundleCache cache;
    cache.Valid = true;
    cache.Ready = true;
    cache.Path = _options.BundleCachePath;
    std::error_code error;
    // Its error is not looked at, because the check below settles whether the folder is there, be
    // it new or old. Downloads are not written to this folder; they stay in memory in State.
    std::filesystem::create_directories(cache.Path, error);
    cache.DirectoryExists = std::filesystem::is_directory(cache.Path, error);
    return cache;
}

// Word for word the text FakeCatalogLoader returns, so code that looks for it sees the same
// wording with either loader.
std::string HeadlessCatalogLoader::DuplicateBundleErrorText() const {
    return "The AssetBundle can't be loaded because another AssetBundle with the same files is already loaded.";
}

} // namespace Engine::Catalog
