#include "Engine/AssetCatalog.h"

#include <deque>
#include <exception>
#include <map>
#include <mutex>

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/CatalogLoader/HeadlessCatalogLoader.h"
#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/Runtime.h"
#include "Engine/Templates.h"
#include "Engine/Time.h"

namespace Engine {

namespace {

struct PendingInstantiation {
    std::shared_ptr<CatalogOperation> operation;
    std::string key;
    Ref<Transform> parent;
    bool hasParent = false;
    bool worldSpace = false;
    std::int32_t frame = 0;
};

} // namespace

// A new runtime starts with a headless catalog and nothing pending.
struct AssetCatalogState {
    std::mutex mutex; // guards catalog only: the queue is main-thread state
    std::shared_ptr<IAssetCatalog> catalog = std::make_shared<HeadlessAssetCatalog>();
    std::deque<PendingInstantiation> pending;
    // The catalog loader and the completions it scheduled, by frame (in scheduling order within one).
    std::shared_ptr<Catalog::ICatalogLoader> loader;
    std::multimap<std::int32_t, std::function<void()>> scheduled;
};

template <>
RuntimeModule<AssetCatalogState> CreateRuntimeModule<AssetCatalogState>() {
    return {new AssetCatalogState, [](AssetCatalogState* state) { delete state; }};
}

namespace {

using State = AssetCatalogState;

State& GetState() { return Runtime::Get().AssetCatalog(); }

void Run(PendingInstantiation& item) {
    const std::string& key = item.key;
    const std::string extension = AssetCatalog::TemplateExtension;
    if (key.size() <= extension.size() ||
        key.compare(key.size() - extension.size(), extension.size(), extension) != 0) {
        item.operation->Fail("No template in the catalog for key '" + key + "'.");
        return;
    }
    const std::string templateKey = key.substr(0, key.size() - extension.size());
    SceneObject* prototype = nullptr;
    try {
        prototype = Templates::Get(templateKey);
    } catch (const std::exception& error) {
        item.operation->Fail("The template '" + templateKey + "' could not be built: " + error.what());
        return;
    }
    if (prototype == nullptr) {
        item.operation->Fail("No template in the catalog for key '" + key + "'.");
        return;
    }
    if (item.hasParent && item.parent.Get() == nullptr) {
        // An orphan copy at the scene root would outlive the screen it was meant for.
        item.operation->Fail("The parent of '" + key + "' was destroyed before the instantiation.");
        return;
    }
    SceneObject* copy = item.hasParent ? Instantiate(prototype, item.parent, item.worldSpace) : Instantiate(prototype);
    item.operation->Succeed(copy);
}

} // namespace

void CompleteCatalogInstantiations(AssetCatalogState& state) {
    const std::int32_t frame = Time::FrameCount();
    // Loader completions first: a template instantiated this frame may have been loaded by one.
    // Work scheduled while this runs lands in a later frame.
    while (!state.scheduled.empty() && state.scheduled.begin()->first <= frame) {
        std::function<void()> work = std::move(state.scheduled.begin()->second);
        state.scheduled.erase(state.scheduled.begin());
        try {
            work();
        } catch (...) {
            Debug::DefaultLogger().LogException(std::current_exception());
        }
    }
    while (!state.pending.empty() && state.pending.front().frame < frame) {
        PendingInstantiation item = std::move(state.pending.front());
        state.pending.pop_front();
        try {
            Run(item);
        } catch (...) {
            Debug::DefaultLogger().LogException(std::current_exception());
            item.operation->Fail("The instantiation failed.");
        }
    }
}

const char* ToString(AsyncOperationStatus status) noexcept {
    switch (status) {
    case AsyncOperationStatus::None: return "None";
    case AsyncOperationStatus::Succeeded: return "Succeeded";
    case AsyncOperationStatus::Failed: return "Failed";
    }
    return "None";
}

void CatalogOperation::OnCompleted(CompletedHandler handler) {
    if (!handler) return;
    if (IsDone()) {
        handler(*this);
        return;
    }
    _handlers.push_back(std::move(handler));
}

void CatalogOperation::Succeed(SceneObject* result) {
    if (IsDone()) return;
    _result = result;
    _status = AsyncOperationStatus::Succeeded;
    Finish();
}

void CatalogOperation::Fail(std::string error) {
    if (IsDone()) return;
    _error = std::move(error);
    _status = AsyncOperationStatus::Failed;
    Finish();
}

void CatalogOperation::Finish() {
    std::vector<CompletedHandler> handlers;
    handlers.swap(_handlers);
    for (auto& handler : handlers) {
        try {
            handler(*this);
        } catch (...) {
            Debug::DefaultLogger().LogException(std::current_exception());
        }
    }
}

std::shared_ptr<IAssetCatalog> AssetCatalog::Current() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.catalog;
}

std::shared_ptr<IAssetCatalog> AssetCatalog::Install(std::shared_ptr<IAssetCatalog> catalog) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!catalog) catalog = std::make_shared<HeadlessAssetCatalog>();
    std::swap(state.catalog, catalog);
    return catalog;
}

namespace Catalog {

std::shared_ptr<ICatalogLoader> CatalogLoader::Current() {
    State& state = GetState();
    if (!state.loader) state.loader = std::make_shared<HeadlessCatalogLoader>();
    return state.loader;
}

std::shared_ptr<ICatalogLoader> CatalogLoader::Install(std::shared_ptr<ICatalogLoader> loader) {
    State& state = GetState();
    if (!loader) loader = std::make_shared<HeadlessCatalogLoader>();
    std::swap(state.loader, loader);
    return loader;
}

void CatalogLoader::Schedule(std::function<void()> work, int framesFromNow) {
    if (!work) return;
    State& state = GetState();
    const std::int32_t due = Time::FrameCount() + (framesFromNow < 1 ? 1 : framesFromNow);
    state.scheduled.emplace(due, std::move(work));
}

std::size_t CatalogLoader::PendingWork() { return GetState().scheduled.size(); }

} // namespace Catalog

std::shared_ptr<CatalogOperation> HeadlessAssetCatalog::InstantiateAsync(const std::string& key,
                                                                         const Ref<Transform>& parent,
                                                                         bool instantiateInWorldSpace) {
    State& state = GetState();
    auto operation = std::make_shared<CatalogOperation>();
    PendingInstantiation item;
    item.operation = operation;
    item.key = key;
    item.parent = parent;
    item.hasParent = parent.Get() != nullptr;
    item.worldSpace = instantiateInWorldSpace;
    item.frame = Time::FrameCount();
    state.pending.push_back(std::move(item));
    return operation;
}

} // namespace Engine
