#pragma once
// The asset catalog: templates reached by catalog key and instantiated asynchronously. The
// catalog's key of a template is its Templates key followed by TemplateExtension
// ("Fallbacks/Station.template" for the template "Fallbacks/Station").
//
// One catalog is installed at a time; without an install it is the headless catalog over
// Templates. A new engine runtime (a new frame driver, an engine reset) starts with a new headless
// catalog and nothing pending.
//
// Completion: the headless catalog instantiates and completes in the scene-load phase of the first
// frame after the request (after that phase's scene loads), in request order. A completion
// handler added to an operation that is already done runs at once, before OnCompleted returns;
// otherwise handlers run on completion, in the order added, each exception logged.
//
// The same module holds the catalog loader (CatalogLoader/CatalogLoader.h): its scheduled
// completions run in the same step, before the instantiations.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Engine {

enum class AsyncOperationStatus : int { None = 0, Succeeded = 1, Failed = 2 };
const char* ToString(AsyncOperationStatus status) noexcept;

// One instantiation through the catalog.
class CatalogOperation {
public:
    using CompletedHandler = std::function<void(CatalogOperation&)>;

    CatalogOperation() = default;
    CatalogOperation(const CatalogOperation&) = delete;
    CatalogOperation& operator=(const CatalogOperation&) = delete;

    bool IsDone() const noexcept { return _status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const noexcept { return _status; }
    // The reason of a failure; empty otherwise.
    const std::string& Error() const noexcept { return _error; }
    // The new object of a successful operation while it lives; nullptr otherwise.
    SceneObject* Result() const noexcept { return _result.Get(); }

    // Runs handler once when the operation completes, successfully or not (see the top of the file).
    void OnCompleted(CompletedHandler handler);

    // The catalog's side; a second completion does nothing.
    void Succeed(SceneObject* result);
    void Fail(std::string error);

private:
    void Finish();

    AsyncOperationStatus _status = AsyncOperationStatus::None;
    std::string _error;
    Ref<SceneObject> _result;
    std::vector<CompletedHandler> _handlers;
};

class IAssetCatalog {
public:
    virtual ~IAssetCatalog() = default;
    // Instantiates the template at key under parent (none: a root of the active scene), keeping
    // its world placement when instantiateInWorldSpace, else its local one. A parent destroyed
    // before the instantiation fails it.
    virtual std::shared_ptr<CatalogOperation> InstantiateAsync(const std::string& key, const Ref<Transform>& parent,
                                                               bool instantiateInWorldSpace) = 0;
};

class AssetCatalog {
public:
    AssetCatalog() = delete;

    static constexpr const char* TemplateExtension = ".template";

    static std::shared_ptr<IAssetCatalog> Current();
    // Installs catalog (none puts a headless one back) and returns the one it replaces.
    static std::shared_ptr<IAssetCatalog> Install(std::shared_ptr<IAssetCatalog> catalog);
};

// The catalog of the headless client: every registered template is in it. A key without the
// template extension, or whose template is not registered, fails; so does a template whose
// builder throws.
class HeadlessAssetCatalog final : public IAssetCatalog {
public:
    std::shared_ptr<CatalogOperation> InstantiateAsync(const std::string& key, const Ref<Transform>& parent,
                                                       bool instantiateInWorldSpace) override;
};

} // namespace Engine
