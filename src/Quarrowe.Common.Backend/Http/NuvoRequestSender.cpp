#include "Quarrowe.Common.Backend/Http/NuvoRequestSender.h"

namespace Quarrowe::Common::Backend {

NuvoRequestSender::NuvoRequestSender(std::shared_ptr<const CommonRequestHeaders> commonHeaders,
                                     std::shared_ptr<const BackendTime> backendTime,
                                     std::shared_ptr<const IJsonParser> jsonParser,
                                     std::shared_ptr<const BackendConfiguration> configuration)
    : NuvoRequestSender(std::make_shared<NuvoHttpClientSendBehaviour>(
                            backendTime, std::make_shared<CommonHeadersHandler>(std::move(commonHeaders))),
                        backendTime, std::move(jsonParser), std::move(configuration)) {}

NuvoRequestSender::NuvoRequestSender(std::shared_ptr<ISendBehaviour> sendBehaviour,
                                     std::shared_ptr<const BackendTime> backendTime,
                                     std::shared_ptr<const IJsonParser> jsonParser,
                                     std::shared_ptr<const BackendConfiguration> configuration)
    : _parts(std::make_shared<Parts>()) {
    _parts->backendTime = std::move(backendTime);
    _parts->jsonParser = std::move(jsonParser);
    _parts->requestSender = std::make_shared<RequestSender>(std::move(sendBehaviour), std::move(configuration));
}

System::Task<RequestResult> NuvoRequestSender::SendRawAsync(std::shared_ptr<RequestData> requestData,
                                                            std::int32_t maxRetryCount) {
    return _parts->requestSender->SendRetryAsync(std::move(requestData), maxRetryCount,
                                                 System::CancellationToken::None());
}

} // namespace Quarrowe::Common::Backend
