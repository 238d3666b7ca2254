/*
 * Queues requests and sends them one at a time from a single drain coroutine. Send starts the
 * drain only when none is running; otherwise it just appends. The queue and _isSending change
 * together under one mutex, which keeps a second drain from starting and a record from being left
 * behind.
 */
#include "Quarrowe.Common.Backend/Http/SequentialRequestSender.h"

#include "Quarrowe.Common.Backend/BackendLog.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

SequentialRequestSender::SequentialRequestSender(std::shared_ptr<RequestSender> requestSender)
    : _requestSender(std::move(requestSender)) {
    if (!_requestSender) throw System::ArgumentNullException::ForParameter("requestSender");
}

void SequentialRequestSender::Send(std::shared_ptr<RequestData> requestData) {
    if (!requestData) throw System::ArgumentNullException::ForParameter("requestData");
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(requestData));
        if (_isSending) return;
        _isSending = true;
    }
    // Called after the lock is released: SendInternal takes the same non-recursive mutex and would
    // deadlock if it began on this thread.
    System::Forget(SendInternal());
}

std::size_t SequentialRequestSender::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

bool SequentialRequestSender::IsSending() const {
    std::lock_guard lock(_mutex);
    return _isSending;
}

System::Task<> SequentialRequestSender::SendInternal() {
    // A sender made on the stack has no owner to share; its caller keeps it alive instead.
    const auto self = weak_from_this().lock();
    while (true) {
        std::shared_ptr<RequestData> next;
        {
            std::lock_guard lock(_mutex);
            if (_queue.empty()) {
                // Cleared under the same lock that saw the queue empty. Otherwise a Send in
                // between could see true, only append, and leave its record with no drain.
                _isSending = false;
                co_return;
            }
            next = std::move(_queue.front());
            _queue.pop_front();
        }
        // A record whose send throws must not stall the ones behind it.
        try {
            // The mutex is not held here, so Send can append while this attempt is suspended.
            co_await _requestSender->SendRetryAsync(next, 0, System::CancellationToken::None());
        } catch (const std::exception& e) {
            BackendLog::Error(std::string("Sequential send failed requestId=") + next->RequestId + " error=" + e.what(),
                              "Backend");
        }
    }
}

} // namespace Quarrowe::Common::Backend
