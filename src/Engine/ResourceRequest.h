#pragma once
// An asynchronous load from the built-in resource store (Resources::LoadAsync). The asset is
// looked up when the request completes, in the scene-load phase of the first frame after the one
// it was made in (after that phase's scene loads); a path with nothing at it completes as well,
// with no asset. Requests complete in the order they were made.
#include <memory>
#include <string>

#include "Engine/AsyncOperation.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"

namespace Engine {

class ResourceRequest final : public AsyncOperation {
public:
    // A pending request for path (Resources::LoadAsync makes them).
    static std::shared_ptr<ResourceRequest> Create(std::string path);

    const std::string& Path() const noexcept { return _path; }
    // The asset once done: a data object or a template's prototype root; nullptr before, when
    // nothing is at the path, and once the asset is gone.
    Object* Asset() const noexcept { return _asset.Get(); }
    template <class T>
    T* AssetAs() const {
        return dynamic_cast<T*>(Asset());
    }

    explicit ResourceRequest(std::string path) : _path(std::move(path)) {}

private:
    friend struct ResourceRequestQueue;
    std::string _path;
    Ref<Object> _asset;
};

} // namespace Engine
