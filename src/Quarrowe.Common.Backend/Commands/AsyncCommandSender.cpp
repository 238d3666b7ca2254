/*
 * Stamps each command with the backend clock when it is queued, then on update turns the whole
 * queue into independent requests whose answers go to the shared handler.
 */
#include "Quarrowe.Common.Backend/Commands/AsyncCommandSender.h"

#include "Quarrowe.Common.Utils/DateTimeExtensions.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

AsyncCommandSender::AsyncCommandSender(std::string endpointUrl, std::shared_ptr<BackendTime> backendTime,
                                       std::shared_ptr<ResponseDataHandler> responseDataHandler,
                                       std::shared_ptr<NuvoRequestSender> requestSender)
    : _endpointUrl(std::move(endpointUrl)), _backendTime(std::move(backendTime)),
      _responseDataHandler(std::move(responseDataHandler)), _requestSender(std::move(requestSender)) {
    // The response handler may be null, and answers are then dropped; the clock and the request
    // sender are required.
    if (!_backendTime || !_requestSender)
        throw System::ArgumentNullException::ForParameter(!_backendTime ? "backendTime" : "requestSender");
}

void AsyncCommandSender::Send(CommandData commandData) {
    // The time of queueing, not of sending, cut to whole seconds.
    commandData.Time = Utils::DateTimeExtensions::TruncateToSeconds(_backendTime->GetTime());
    _queue.push_back(std::move(commandData));
}

void AsyncCommandSender::Update() {
    // Also the state after Dispose: a command queued later stays in the queue, unsent.
    if (_endpointUrl.empty()) return;
    while (!_queue.empty()) {
        CommandData command = std::move(_queue.front());
        _queue.pop_front();
        auto request = _requestSender->SendDataAsync<CommandResponseData>(_endpointUrl, command, MaxRetryCount,
                                                                          command.IncludeDebugData);
        // Not awaited here, so the loop goes on to the next command while this answer is pending.
        System::Forget(SendOne(std::move(request), _responseDataHandler));
    }
}

void AsyncCommandSender::Dispose() {
    _queue.clear();
    _endpointUrl.clear();
}

System::Task<> AsyncCommandSender::SendOne(System::Task<CommandResponseData> request,
                                           std::shared_ptr<ResponseDataHandler> handler) {
    // A request that throws ends the coroutine here, so the handler sees completed answers only.
    CommandResponseData answer = co_await request;
    if (handler) handler->HandleResponseData(answer);
}

} // namespace Quarrowe::Common::Backend
