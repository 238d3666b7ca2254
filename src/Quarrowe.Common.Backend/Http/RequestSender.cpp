/*
 * Sends one request through the send behaviour and repeats it after a failure until it succeeds,
 * is refused with 403 or runs out of retries. The attempts share one RequestData, whose RetryNo is
 * both the loop counter and the number shown in the log. Secrets in the body are registered before
 * the first log line. The log mode decides how much of the start, the retries and a success is
 * written, while a final failure is logged in every mode.
 */
#include "Quarrowe.Common.Backend/Http/RequestSender.h"

#include <algorithm>
#include <cmath>

#include "Quarrowe.Common.Backend/BackendLog.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

namespace {
constexpr std::string_view LogTag = "Backend";

// The body as the failure line shows it: its JSON text with secrets masked.
std::string BodyText(const RequestBody& body) {
    // Logging must not break a send, so an error while masking or serializing becomes part of the
    // log text instead of leaving this function.
    try {
        if (const auto* text = std::get_if<std::string>(&body)) return BackendLog::MaskedBodyText(*text);
        // With the replace handler, dump substitutes invalid UTF-8 in a string value; the default
        // handler would throw and the whole body would be missing from the line.
        if (const auto* json = std::get_if<Json>(&body))
            return BackendLog::Masked(*json).dump(-1, ' ', false, Json::error_handler_t::replace);
        return "null";
    } catch (const std::exception& e) {
        return std::string("---ERROR SERIALIZING--- ") + e.what();
    }
}

// What a request carries under secret keys is masked wherever it shows up later, in any form.
void RememberSecretsOf(const RequestBody& body) {
    if (const auto* text = std::get_if<std::string>(&body)) {
        // The explicit string_view selects the overload for text; a Json could be built from a
        // std::string as well.
        BackendLog::AddSecretsOf(std::string_view(*text));
    } else if (const auto* json = std::get_if<Json>(&body)) {
        BackendLog::AddSecretsOf(*json);
    }
}
} // namespace

RequestSender::RequestSender(std::shared_ptr<ISendBehaviour> sendBehaviour,
                             std::shared_ptr<const BackendConfiguration> configuration)
    : _sendBehaviour(std::move(sendBehaviour)), _configuration(std::move(configuration)) {}

float RequestSender::WaitSeconds(std::int32_t retryNo) {
    // Retries 1 to 5 wait 1, 2, 4, 8 and 10 seconds; the last would be 16 without the cap. A full
    // run of five retries therefore spends 25 seconds waiting, besides the attempts themselves.
    return std::min(0.5f * std::pow(2.0f, static_cast<float>(retryNo)), MAX_WAIT_INTERVAL);
}

// The configuration may be null; logging then works as in Basic mode.
LogMode RequestSender::Mode() const { return _configuration ? _configuration->LogMode : LogMode::Basic; }

System::Task<RequestResult> RequestSender::SendRetryAsync(std::shared_ptr<RequestData> requestData,
                                                          std::int32_t maxRetryCount,
                                                          System::CancellationToken cancellationToken) {
    // A sender made on the stack has no owner to share; its caller keeps it alive instead.
    const auto self = weak_from_this().lock();
    // A request for 100 retries is cut to 5. Zero or a negative number still gives one attempt,
    // because the limit is compared only after a send.
    maxRetryCount = std::min(maxRetryCount, MAX_RETRY_COUNT);
    // Has to precede the first log call, so that the secrets are known before a line about this
    // request is written.
    RememberSecretsOf(requestData->Data);
    LogRequestSend(*requestData);
    while (true) {
        cancellationToken.ThrowIfCancellationRequested();
        if (requestData->RetryNo > 0) LogRequestRetry(*requestData);
        // An exception from the behaviour is not a failed result: it leaves the loop at once, with
        // no retry and no result line. Only a returned RequestResult is judged below.
        RequestResult result = co_await _sendBehaviour->SendAsync(requestData, cancellationToken);
        if (result.Success || result.StatusCode == 403) {
            LogRequestResult(*requestData, result);
            co_return result;
        }
        // With a limit of 2, the attempts run with RetryNo 0, 1 and 2, so three sends in all. Only
        // the last failure reaches LogRequestResult; the earlier ones show up just as retry lines.
        // The count is not reset here, so a request object passed in again goes on from its old
        // number.
        if (requestData->RetryNo >= maxRetryCount) {
            LogRequestResult(*requestData, result);
            co_return result;
        }
        // Raised before the wait because WaitSeconds takes the number of the coming retry; with
        // the old number the first wait would be 0.5 seconds instead of 1.
        requestData->RetryNo += 1;
        // The token goes to the delay too, so that a cancellation need not wait for the back-off
        // to run out.
        co_await System::Task<>::Delay(static_cast<double>(WaitSeconds(requestData->RetryNo)), cancellationToken);
    }
}

void RequestSender::LogRequestSend(const RequestData& requestData) const {
    const LogMode mode = Mode();
    if (mode == LogMode::None) return;
    BackendLog::Info(std::string("HttpRequest ") + ToString(requestData.RequestMethod()) + " " + requestData.Url() +
                         " requestId=" + requestData.RequestId,
                     LogTag);
    if (mode == LogMode::Verbose && requestData.HasData())
        BackendLog::Info(System::String::Format("RequestData {0}", BodyText(requestData.Data)), LogTag);
}

void RequestSender::LogRequestRetry(const RequestData& requestData) const {
    if (Mode() == LogMode::None) return;
    BackendLog::Info(
        System::String::Format("HttpRequest requestId={0} retry={1}", requestData.RequestId, requestData.RetryNo),
        LogTag);
}

void RequestSender::LogRequestResult(const RequestData& requestData, const RequestResult& result) const {
    const LogMode mode = Mode();
    if (result.Success) {
        if (mode == LogMode::Basic) {
            BackendLog::Info("HttpResponse requestId=" + requestData.RequestId, LogTag);
        } else if (mode == LogMode::Verbose) {
            if (result.IsBinary()) {
                BackendLog::Info(System::String::Format("HttpResponse requestId={0} bytesCount={1}",
                                                        requestData.RequestId, result.Bytes->size()),
                                 LogTag);
            } else {
                BackendLog::Info(
                    "HttpResponse requestId=" + requestData.RequestId + " data=" + BackendLog::MaskedText(result.Data),
                    LogTag);
            }
        }
        return;
    }
    // From here on the result is a failure, and the mode is not consulted. The body is included
    // even outside Verbose, which is why it goes through BodyText and its masking.
    const char* verb = ToString(requestData.RequestMethod());
    if (requestData.HasData()) {
        BackendLog::Error(
            System::String::Format("HttpResponse {0} {1} requestId={2} statusCode={3} requestData={4} error={5}",
                                   std::string_view(verb), requestData.Url(), requestData.RequestId, result.StatusCode,
                                   BodyText(requestData.Data), result.Error),
            LogTag);
    } else {
        BackendLog::Error(System::String::Format("HttpResponse {0} {1} requestId={2} statusCode={3} error={4}",
                                                 std::string_view(verb), requestData.Url(), requestData.RequestId,
                                                 result.StatusCode, result.Error),
                          LogTag);
    }
}

} // namespace Quarrowe::Common::Backend
