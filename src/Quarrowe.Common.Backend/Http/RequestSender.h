#pragma once
// Repeats a failed send with exponential back-off: at most MAX_RETRY_COUNT retries, none after
// HTTP 403, waiting min(0.5 * 2^n, MAX_WAIT_INTERVAL) seconds before retry n on the runtime's clock.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Backend/Http/BackendConfiguration.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"

namespace Quarrowe::Common::Backend {

// Make it through std::make_shared: a send in flight keeps the sender alive.
class RequestSender : public std::enable_shared_from_this<RequestSender> {
public:
    static constexpr std::int32_t MAX_RETRY_COUNT = 5;
    static constexpr float MAX_WAIT_INTERVAL = 10.0f;

    RequestSender(std::shared_ptr<ISendBehaviour> sendBehaviour,
                  std::shared_ptr<const BackendConfiguration> configuration);

    // The result of the last attempt. Ends with the cancellation error when the token is cancelled.
    System::Task<RequestResult> SendRetryAsync(std::shared_ptr<RequestData> requestData, std::int32_t maxRetryCount,
                                               System::CancellationToken cancellationToken);

    // The wait before retry n.
    static float WaitSeconds(std::int32_t retryNo);

private:
    void LogRequestSend(const RequestData& requestData) const;
    void LogRequestRetry(const RequestData& requestData) const;
    void LogRequestResult(const RequestData& requestData, const RequestResult& result) const;
    Backend::LogMode Mode() const;

    std::shared_ptr<ISendBehaviour> _sendBehaviour;
    std::shared_ptr<const BackendConfiguration> _configuration;
};

} // namespace Quarrowe::Common::Backend
