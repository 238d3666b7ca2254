#pragma once
// The single-command sender: commands marked asynchronous go one request each to
// "command_processing", outside the numbered collections, all queued ones at once on the next
// update; every answer goes to the response-handler chain. It neither stops on a failure nor
// synchronises the clock. Main thread only.
#include <deque>
#include <memory>
#include <string>

#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Commands/CommandData.h"
#include "Quarrowe.Common.Backend/Commands/CommandResponseData.h"
#include "Quarrowe.Common.Backend/Http/NuvoRequestSender.h"
#include "Quarrowe.Common.Backend/ResponseDataHandler.h"
#include "System/TaskFwd.h"

namespace Quarrowe::Common::Backend {

class AsyncCommandSender {
public:
    static constexpr std::int32_t MaxRetryCount = 1;

    AsyncCommandSender(std::string endpointUrl, std::shared_ptr<BackendTime> backendTime,
                       std::shared_ptr<ResponseDataHandler> responseDataHandler,
                       std::shared_ptr<NuvoRequestSender> requestSender);
    AsyncCommandSender(const AsyncCommandSender&) = delete;
    AsyncCommandSender& operator=(const AsyncCommandSender&) = delete;

    void Send(CommandData commandData);
    void Update();
    // Empties the queue and forgets the URL: nothing more is sent.
    void Dispose();

    std::size_t QueuedCount() const noexcept { return _queue.size(); }

private:
    // Holds what the answer needs by value, so that it may come after the sender is gone.
    static System::Task<> SendOne(System::Task<CommandResponseData> request,
                                  std::shared_ptr<ResponseDataHandler> handler);

    std::string _endpointUrl;
    std::shared_ptr<BackendTime> _backendTime;
    std::shared_ptr<ResponseDataHandler> _responseDataHandler;
    std::shared_ptr<NuvoRequestSender> _requestSender;
    std::deque<CommandData> _queue;
};

} // namespace Quarrowe::Common::Backend
