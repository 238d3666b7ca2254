#pragma once
// Sends records one after another in the order given, each as one attempt without retries; the
// results are not looked at. One drain runs at a time: a record added while it runs joins its queue.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "Quarrowe.Common.Backend/Http/RequestSender.h"

namespace Quarrowe::Common::Backend {

// Make it through std::make_shared: a drain in flight keeps the sender alive.
class SequentialRequestSender : public std::enable_shared_from_this<SequentialRequestSender> {
public:
    explicit SequentialRequestSender(std::shared_ptr<RequestSender> requestSender);

    void Send(std::shared_ptr<RequestData> requestData);

    // Records waiting behind the one being sent.
    std::size_t PendingCount() const;
    bool IsSending() const;

private:
    System::Task<> SendInternal();

    std::shared_ptr<RequestSender> _requestSender;
    mutable std::mutex _mutex;
    std::deque<std::shared_ptr<RequestData>> _queue;
    bool _isSending = false;
};

} // namespace Quarrowe::Common::Backend
