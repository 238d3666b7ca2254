#include "Engine/ResourceRequest.h"

#include <deque>
#include <exception>

#include "Engine/Logger.h"
#include "Engine/Resources.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"

namespace Engine {

struct ResourceRequestQueue {
    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        // None for an unload.
        std::shared_ptr<ResourceRequest> request;
        std::int32_t frame;
    };
    std::deque<Pending> pending;

    static ResourceRequestQueue& Get() { return Runtime::Get().ResourceRequests(); }

    // Those made in an earlier frame; a request made by a completion handler waits for the next.
    void CompleteDue() {
        const std::int32_t frame = Time::FrameCount();
        while (!pending.empty() && pending.front().frame < frame) {
            Pending due = std::move(pending.front());
            pending.pop_front();
            if (due.request) due.request->_asset = Resources::Load<Object>(due.request->_path);
            due.operation->SetProgress(1.0F);
            try {
                due.operation->Complete();
            } catch (...) {
                Debug::DefaultLogger().LogException(std::current_exception());
            }
        }
    }
};

template <>
RuntimeModule<ResourceRequestQueue> CreateRuntimeModule<ResourceRequestQueue>() {
    return {new ResourceRequestQueue, [](ResourceRequestQueue* queue) { delete queue; }};
}

void CompleteResourceRequests(ResourceRequestQueue& requests) { requests.CompleteDue(); }

std::shared_ptr<ResourceRequest> ResourceRequest::Create(std::string path) {
    auto request = std::make_shared<ResourceRequest>(std::move(path));
    ResourceRequestQueue& queue = ResourceRequestQueue::Get();
    queue.pending.push_back({request, request, Time::FrameCount()});
    return request;
}

// The store holds only assets built in code, which live as long as the store: there is nothing to
// free, but callers poll the operation, so it finishes on a later frame as a real unload would.
std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = AsyncOperation::Create();
    ResourceRequestQueue& queue = ResourceRequestQueue::Get();
    queue.pending.push_back({operation, nullptr, Time::FrameCount()});
    return operation;
}

} // namespace Engine
