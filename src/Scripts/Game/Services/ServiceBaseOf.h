#pragma once
// A request service over one backend endpoint: requests wait in a queue and go out one at a time
// through the backend's request sender. A request made before the login has a game access token,
// or while the command sender is not running, waits for the next request that finds the session
// ready. A successful answer reaches the request's callback; a failed one is only logged
// ("Request failed! ...") and its item dropped, so a caller waiting on the callback does not hear
// of it.
//
// Main thread: requests, the send loop and the callbacks. The loop holds the backend shared, so
// a session that ends while a request is out touches no freed memory.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Services/ServiceBase.h"
#include "System/String.h"
#include "System/Task.h"

namespace Game::Services {

template <class TRequestData, class TResponseData>
class ServiceBaseOf : public ServiceBase {
public:
    using Callback = std::function<void(const TResponseData& response)>;

    struct QueueItem {
        TRequestData Data;
        Callback OnCompleted;
        std::string ToString() const { return Data.ToString(); }
    };

    const std::string& Endpoint() const noexcept { return _endpoint; }
    std::int32_t RetryCount() const noexcept { return _retryCount; }
    std::size_t QueuedCount() const noexcept { return _state->Queue.size(); }
    bool IsSending() const noexcept { return _state->SendInProgress; }

    void Init(Quarrowe::Common::Backend::BackendFacade& backend) override { _state->Backend = &backend; }
    void ShareBackend(const std::shared_ptr<Quarrowe::Common::Backend::BackendFacade>& backend) override {
        _state->Shared = backend;
        if (backend) _state->Backend = backend.get();
    }

    void Request(TRequestData item, Callback onCompleted) {
        State& state = *_state;
        state.Queue.push_back({std::move(item), std::move(onCompleted)});
        if (state.Backend != nullptr && state.Backend->IsSessionInitialized()) {
            state.BaseUrl = state.Backend->GetUrl(_endpoint);
        }
        if (!state.BaseUrl.empty() && !state.SendInProgress) System::Forget(SendLoop(_state, this));
    }

protected:
    ServiceBaseOf(std::string endpoint, std::int32_t retryCount)
        : _endpoint(std::move(endpoint)), _retryCount(retryCount), _state(std::make_shared<State>()) {}
    ~ServiceBaseOf() override { _state->Alive = false; }

    virtual std::shared_ptr<Quarrowe::Common::Backend::RequestData> CreateRequestData(const TRequestData& item,
                                                                                      const std::string& baseUrl) = 0;
    // The log tag: the service's class name.
    virtual std::string Tag() const = 0;

private:
    struct State {
        Quarrowe::Common::Backend::BackendFacade* Backend = nullptr;
        std::shared_ptr<Quarrowe::Common::Backend::BackendFacade> Shared;
        std::deque<QueueItem> Queue;
        std::string BaseUrl;
        bool SendInProgress = false;
        bool Alive = true;
    };

    // Ends when the queue is empty, the command sender is not running or the service is gone.
    static System::Task<> SendLoop(std::shared_ptr<State> state, ServiceBaseOf* self) {
        state->SendInProgress = true;
        const std::string tag = self->Tag();
        auto backend = state->Shared;
        try {
            while (state->Alive && !state->Queue.empty() && state->Backend != nullptr &&
                   state->Backend->IsCommandSenderActive()) {
                QueueItem item = std::move(state->Queue.front());
                state->Queue.pop_front();
                Log::Debug(System::String::Format("Sending request: {0}", item.ToString()), tag);
                auto request = self->CreateRequestData(item.Data, state->BaseUrl);
                TResponseData response = co_await state->Backend->RequestSender().template SendAsync<TResponseData>(
                    request, self->_retryCount);
                if (!state->Alive) break;
                if (!response.Success) {
                    Log::Warning(System::String::Format("Request failed! {0}", item.ToString()), tag);
                    continue;
                }
                if (item.OnCompleted) item.OnCompleted(response);
            }
        } catch (...) {
            state->SendInProgress = false;
            throw;
        }
        state->SendInProgress = false;
    }

    std::string _endpoint;
    std::int32_t _retryCount;
    std::shared_ptr<State> _state;
};

} // namespace Game::Services
