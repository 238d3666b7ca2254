/*
 * Answers catalog operations from configured outcomes and delays, making up sprites and text
 * assets on the spot and taking prototypes from Templates. A load by key gets its operation from
 * Track; Finish then counts the attempt, picks failure or success, and delivers it at once or
 * through CatalogLoader::Schedule. Operations that do not go through Finish complete in a
 * scheduled step one frame ahead. Outcomes are copied when the call is made, so changing a setting
 * affects later calls, not pending ones.
 */
#include "Engine/CatalogLoader/FakeCatalogLoader.h"

#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Texture2D.h"
#include "Engine/Time.h"
#include "Engine/UI/Sprite.h"

namespace Engine::Catalog {

void FakeCatalogLoader::SetMissing(const std::string& key, bool missing) {
    if (missing) {
        _missing.insert(key);
    } else {
        _missing.erase(key);
    }
}

int FakeCatalogLoader::LoadCount(const std::string& key) const {
    // Looks the key up without inserting it. Failed loads are included, since Finish counts before
    // it knows the outcome.
    auto found = _loads.find(key);
    return found == _loads.end() ? 0 : found->second;
}

// Builds the specific exception first, then returns either that one or a general exception
// carrying it as the inner one.
std::exception_ptr FakeCatalogLoader::MakeError(const Failure& failure) {
    std::shared_ptr<const System::Exception> inner;
    switch (failure.Kind) {
    case FailureKind::RemoteDownload:
        // The text goes into the result's Error as well, which is the field
        // ShouldRetryDownloadError compares.
        inner = std::make_shared<RemoteProviderException>("Remote download failed: " + failure.Text,
                                                          WebRequestResultInfo{failure.Text, 0, ""});
        break;
    case FailureKind::RemoteDownloadWithoutResult:
        inner = std::make_shared<RemoteProviderException>(failure.Text, std::nullopt);
        break;
    case FailureKind::OutOfMemory: inner = std::make_shared<OutOfMemoryException>(); break;
    case FailureKind::InsufficientMemory: inner = std::make_shared<InsufficientMemoryException>(); break;
    case FailureKind::StorageIO:
        inner = std::make_shared<StorageIOException>(failure.Text.empty() ? "Disk full" : failure.Text, failure.Code);
        break;
    case FailureKind::Other: inner = std::make_shared<System::InvalidOperationException>(failure.Text); break;
    // Leaves before the wrapping step, so Wrapped has no effect on a silent failure and Fail
    // receives a null exception pointer.
    case FailureKind::Silent: return nullptr;
    }
    if (!failure.Wrapped) {
        // Rethrow the concrete kind, not the base.
        if (auto* remote = dynamic_cast<const RemoteProviderException*>(inner.get())) {
            return std::make_exception_ptr(*remote);
        }
        // Tested before OutOfMemoryException, its base: the base cast would match too, and
        // make_exception_ptr copies by static type, which would cut the object down to the base.
        if (auto* memory = dynamic_cast<const InsufficientMemoryException*>(inner.get())) {
            return std::make_exception_ptr(*memory);
        }
        if (auto* memory = dynamic_cast<const OutOfMemoryException*>(inner.get())) {
            return std::make_exception_ptr(*memory);
        }
        if (auto* io = dynamic_cast<const StorageIOException*>(inner.get())) return std::make_exception_ptr(*io);
        return std::make_exception_ptr(System::InvalidOperationException(failure.Text));
    }
    return std::make_exception_ptr(System::Exception("Operation failed: " + inner->Message(), inner));
}

OperationPtr FakeCatalogLoader::Track(OperationPtr operation) {
    ++*_held;
    // The hook holds the counter weakly, so an operation released after the loader is gone leaves
    // it alone.
    std::weak_ptr<int> held = _held;
    operation->SetReleaseHook([held] {
        if (auto count = held.lock()) --*count;
    });
    return operation;
}

// A missing key beats a standing failure, which beats one set for a single attempt. Attempts count
// from 1, so a failure set only for attempt 2 lets the first load succeed, fails the second and
// lets the third succeed.
void FakeCatalogLoader::Finish(const OperationPtr& operation, const std::string& key, std::function<void()> succeed) {
    const int attempt = ++_loads[key];
    ++_totalLoads;
    std::optional<Failure> failure;
    if (_missing.count(key) != 0) {
        failure = Failure{FailureKind::Other, "No catalog entry for the key " + key + ".", 0, false};
    } else if (auto always = _always.find(key); always != _always.end()) {
        failure = always->second;
    } else if (auto byKey = _failures.find(key); byKey != _failures.end()) {
        if (auto byAttempt = byKey->second.find(attempt); byAttempt != byKey->second.end()) failure = byAttempt->second;
    }
    // Captures copies and no loader pointer, so it can run after the loader is gone. The operation
    // may have been released during the wait, hence the validity check before completing it.
    auto run = [operation, failure, succeed = std::move(succeed)] {
        if (!operation->IsValid()) return;
        if (failure) {
            operation->Fail(MakeError(*failure));
        } else {
            succeed();
        }
    };
    auto frames = _frames.find(key);
    // A delay set for the key wins over the default. At 0 or below the operation is already
    // complete when the caller receives it.
    const int wait = frames != _frames.end() ? frames->second : _defaultFrames;
    if (wait <= 0) {
        run();
    } else {
        CatalogLoader::Schedule(std::move(run), wait);
    }
}

// The operation bypasses Track, so it does not add to the held count.
OperationPtr FakeCatalogLoader::Initialize() {
    auto operation = std::make_shared<LoaderOperation>();
    auto error = _initializationError;
    CatalogLoader::Schedule([operation, error] {
        if (error) {
            operation->Fail(std::make_exception_ptr(System::InvalidOperationException(*error)));
        } else {
            operation->Succeed();
        }
    });
    return operation;
}

OperationPtr FakeCatalogLoader::CheckForCatalogUpdates() {
    auto operation = std::make_shared<LoaderOperation>();
    auto ids = _catalogUpdates;
    CatalogLoader::Schedule([operation, ids] { operation->Succeed(std::make_shared<std::vector<std::string>>(ids)); });
    return operation;
}

OperationPtr FakeCatalogLoader::UpdateCatalogs(const std::vector<std::string>& catalogIds, bool /*cleanBundleCache*/) {
    // Recorded at the call, before the update completes; the result then simply echoes the
    // requested ids.
    _updated.push_back(catalogIds);
    auto operation = std::make_shared<LoaderOperation>();
    CatalogLoader::Schedule(
        [operation, catalogIds] { operation->Succeed(std::make_shared<std::vector<std::string>>(catalogIds)); });
    return operation;
}

OperationPtr FakeCatalogLoader::LoadContentCatalog(const std::string& uri, const std::string& providerSuffix) {
    _contentCatalogs.push_back(uri + "#" + providerSuffix);
    auto operation = std::make_shared<LoaderOperation>();
    CatalogLoader::Schedule([operation] { operation->Succeed(); });
    return operation;
}

bool FakeCatalogLoader::Locate(const std::string& key, const std::string& /*typeName*/) const {
    // Any key not marked missing is found, whatever the type, even one whose load is set to fail.
    return _missing.count(key) == 0;
}

OperationPtr FakeCatalogLoader::LoadAsset(const std::string& key, const std::string& typeName) {
    auto operation = Track(std::make_shared<LoaderOperation>());
    operation->SetDebugName(key);
    std::weak_ptr<LoaderOperation> weak = operation;
    Finish(operation, key, [weak, key, typeName] {
        // The work in Finish owns the operation while it runs, so this lock succeeds even if the
        // caller has dropped its pointer.
        auto op = weak.lock();
        if (!op) return;
        if (typeName == AssetType<Sprite>::Name) {
            auto sprite = Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), Vector2(0.5F, 0.5F));
            sprite->name = key;
            op->Succeed(std::move(sprite));
        } else if (typeName == AssetType<SceneObject>::Name) {
            // Looked up on completion, so a template registered during the wait is still found.
            SceneObject* prototype = Templates::Get(key);
            if (prototype == nullptr) {
                op->Fail(std::make_exception_ptr(System::InvalidOperationException("No template " + key + ".")));
                return;
            }
            op->Succeed(std::make_shared<Ref<SceneObject>>(prototype));
        } else {
            op->Succeed(std::make_shared<TextAsset>(key));
        }
    });
    return operation;
}

OperationPtr FakeCatalogLoader::LoadScene(const std::string& key, LoadSceneMode /*mode*/, bool /*activateOnLoad*/,
                                          int /*priority*/) {
    auto operation = Track(std::make_shared<LoaderOperation>());
    std::weak_ptr<LoaderOperation> weak = operation;
    Finish(operation, key, [weak] {
        if (auto op = weak.lock()) op->Succeed(std::make_shared<Scene>());
    });
    return operation;
}

void FakeCatalogLoader::ActivateScene(const OperationPtr& /*sceneOperation*/) {}

OperationPtr FakeCatalogLoader::UnloadScene(const OperationPtr& sceneOperation) {
    auto operation = std::make_shared<LoaderOperation>();
    CatalogLoader::Schedule([operation, sceneOperation] {
        // Released before the unload completes, so whatever awaits the unload finds the load
        // already let go.
        if (sceneOperation) sceneOperation->Release();
        operation->Succeed();
    });
    return operation;
}

OperationPtr FakeCatalogLoader::DownloadDependencies(const std::vector<std::string>& keys) {
    auto operation = Track(std::make_shared<LoaderOperation>());
    // Set before Finish, which may complete the operation at once when there is no delay.
    operation->SetProgress(0.0F, DownloadStatus{_downloadSize, 0, false});
    std::string key;
    // The joined keys act as one key for counts, delays and failures: a and b are looked up as
    // "a,b", and the reverse order is a different key.
    for (const auto& k : keys) key += (key.empty() ? "" : ",") + k;
    std::weak_ptr<LoaderOperation> weak = operation;
    Finish(operation, key, [weak] {
        if (auto op = weak.lock()) op->Succeed();
    });
    return operation;
}

OperationPtr FakeCatalogLoader::GetDownloadSize(const std::vector<std::string>& /*keys*/) {
    auto operation = Track(std::make_shared<LoaderOperation>());
    const std::int64_t size = _downloadSize;
    CatalogLoader::Schedule([operation, size] {
        if (operation->IsValid()) operation->Succeed(std::make_shared<std::int64_t>(size));
    });
    return operation;
}

OperationPtr FakeCatalogLoader::ClearDependencyCacheForAllCatalogs() {
    // Counts calls, including those that go on to fail or are released before they complete.
    ++_cleanCount;
    auto operation = Track(std::make_shared<LoaderOperation>());
    const bool result = _cleanResult;
    auto error = _cleanError;
    CatalogLoader::Schedule([operation, result, error] {
        if (!operation->IsValid()) return;
        if (error) {
            operation->Fail(std::make_exception_ptr(System::InvalidOperationException(*error)));
        } else {
            operation->Succeed(std::make_shared<bool>(result));
        }
    });
    return operation;
}

// The switch forces a retry even without a recorded result. Otherwise the error text has to match
// one of the two strings exactly, case included.
bool FakeCatalogLoader::ShouldRetryDownloadError(const RemoteProviderException& error) const {
    if (_shouldRetry) return true;
    const auto& result = error.WebRequestResult();
    return result &&
           (result->Error == "Cannot connect to destination host" || result->Error == "No Internet Connection");
}

std::vector<std::string> FakeCatalogLoader::LoadedBundleNames() const {
    std::vector<std::string> names;
    const double now = Time::RealtimeSinceStartup();
    for (const auto& [name, unloadAt] : _bundles) {
        // A negative time means the bundle stays loaded. Otherwise the time itself is excluded:
        // with unloadAt 10 the name is listed at 9.9 and gone at 10, in real rather than game
        // time.
        if (unloadAt < 0.0 || now < unloadAt) names.push_back(name);
    }
    return names;
}

} // namespace Engine::Catalog
