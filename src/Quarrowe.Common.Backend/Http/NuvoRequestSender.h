#pragma once
// The typed sender the backend client uses: each request, its retries and the parse of its answer
// run on the worker pool, and every outcome comes back as an envelope of the caller's type.
// Transport failures are code 3001 (with the HTTP status or 5000 to 5003), unreadable answers
// code 3002; neither is ever an exception.
#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <memory>
#include <string>
#include <type_traits>

#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Commands/CommandDataConverter.h"
#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "Quarrowe.Common.Backend/Http/RequestSender.h"
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "Quarrowe.Common.Backend/Json/OnDemandJson.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

template <class T>
concept Envelope = std::is_base_of_v<ResponseData, T> && std::is_default_constructible_v<T>;

// An answer that carries server commands, read through the converter of the executor that runs them.
template <class T>
concept ReadsServerCommands = requires(const Json& j, T& value, const CommandDataConverter& converter) {
    from_json(j, value, converter);
};

class IRequestSender {
public:
    virtual ~IRequestSender() = default;
    virtual const IJsonParser& JsonParser() const = 0;
    virtual System::Task<RequestResult> SendRawAsync(std::shared_ptr<RequestData> requestData,
                                                     std::int32_t maxRetryCount) = 0;
};

class NuvoRequestSender : public IRequestSender {
public:
    static constexpr std::int32_t MAX_RETRY_COUNT = 3;

    NuvoRequestSender(std::shared_ptr<const CommonRequestHeaders> commonHeaders,
                      std::shared_ptr<const BackendTime> backendTime, std::shared_ptr<const IJsonParser> jsonParser,
                      std::shared_ptr<const BackendConfiguration> configuration);
    // For tests and peers that bring their own pipeline (its last handler is the transport).
    NuvoRequestSender(std::shared_ptr<ISendBehaviour> sendBehaviour, std::shared_ptr<const BackendTime> backendTime,
                      std::shared_ptr<const IJsonParser> jsonParser,
                      std::shared_ptr<const BackendConfiguration> configuration);

    const IJsonParser& JsonParser() const override { return *_parts->jsonParser; }

    bool IncludeDebugData() const noexcept { return _parts->includeDebugData.load(); }
    void SetIncludeDebugData(bool enabled) noexcept { _parts->includeDebugData.store(enabled); }

    // The converter that answers' server commands are read through: the one of the executor that
    // runs them (CommandsExecutor::Converter). Until one is set, and after null, every server
    // command reads as a plain envelope without data. An answer uses the converter set when it
    // is parsed.
    void SetCommandDataConverter(std::shared_ptr<const CommandDataConverter> converter) {
        _parts->commandDataConverter.store(converter ? std::move(converter)
                                                     : std::make_shared<const CommandDataConverter>());
    }

    template <Envelope T>
    System::Task<T> SendAsync(std::shared_ptr<RequestData> requestData, std::int32_t maxRetryCount = MAX_RETRY_COUNT,
                              bool includeDebugData = false) {
        return System::Task<>::Run(
            [parts = _parts, requestData = std::move(requestData), maxRetryCount, includeDebugData] {
                return SendRequest<T>(parts, requestData, maxRetryCount, includeDebugData);
            });
    }

    template <Envelope T>
    System::Task<T> SendDataAsync(std::string url, RequestBody data, std::int32_t maxRetryCount = MAX_RETRY_COUNT,
                                  bool includeDebugData = false) {
        return SendAsync<T>(RequestData::Post(std::move(url), std::move(data)), maxRetryCount, includeDebugData);
    }
    // A record with its own to_json.
    template <Envelope T, class R>
    requires(!std::is_convertible_v<const R&, RequestBody>) System::Task<T> SendDataAsync(
        std::string url, const R& record, std::int32_t maxRetryCount = MAX_RETRY_COUNT, bool includeDebugData = false) {
        return SendAsync<T>(RequestData::Post(std::move(url), record), maxRetryCount, includeDebugData);
    }

    template <Envelope T>
    System::Task<T> SendGetAsync(std::string url, std::int32_t maxRetryCount = MAX_RETRY_COUNT,
                                 bool includeDebugData = false) {
        return SendAsync<T>(RequestData::Get(std::move(url)), maxRetryCount, includeDebugData);
    }

    // On the caller's context; the last attempt's result, unparsed.
    System::Task<RequestResult> SendRawAsync(std::shared_ptr<RequestData> requestData,
                                             std::int32_t maxRetryCount = MAX_RETRY_COUNT) override;

    template <Envelope T>
    T ProcessResult(const RequestResult& result) const {
        return ProcessResult<T>(*_parts, result);
    }

private:
    // What a send in flight needs, shared with it so that it may outlive the sender.
    struct Parts {
        std::shared_ptr<const BackendTime> backendTime;
        std::shared_ptr<const IJsonParser> jsonParser;
        std::shared_ptr<RequestSender> requestSender;
        std::atomic<bool> includeDebugData{false};
        std::atomic<std::shared_ptr<const CommandDataConverter>> commandDataConverter{
            std::make_shared<const CommandDataConverter>()};
    };

    template <Envelope T>
    static T ProcessResult(const Parts& parts, const RequestResult& result) {
        const auto& _backendTime = parts.backendTime;
        const auto& _jsonParser = parts.jsonParser;
        if (!result.Success) {
            T envelope{};
            envelope.Success = false;
            envelope.Time = _backendTime->GetLastTime();
            envelope.Error.Message = result.Error;
            envelope.Error.ErrorMessage = result.Error;
            envelope.Error.Code = ClientErrorCodes::RequestTimeout;
            envelope.Error.StatusCode = result.StatusCode;
            return envelope;
        }
        std::string message;
        std::string trace;
        try {
            std::optional<T> parsed;
            if constexpr (ReadsServerCommands<T>) {
                parsed = DeserializeObject<T>(*_jsonParser, result.Data, *parts.commandDataConverter.load());
            } else {
                if constexpr (ReadsOnDemand<T>) {
                    // Straight from the text when the record can; every answer it does not read
                    // (malformed ones included) is read below as always, errors and all.
                    if (_jsonParser->ReadsPlainText() &&
                        !System::String::IsNullOrWhiteSpace(std::string_view(result.Data))) {
                        T value{};
                        if (OnDemandJson::TryRead(result.Data, value)) return value;
                    }
                }
                parsed = DeserializeObject<T>(*_jsonParser, result.Data);
            }
            if (parsed) return std::move(*parsed);
            message = "Empty response received!";
        } catch (const System::Exception& e) {
            message = e.Message();
            trace = e.StackTrace();
        } catch (const std::exception& e) {
            message = e.what();
        }
        T envelope{};
        envelope.Success = false;
        envelope.Time = _backendTime->GetLastTime();
        envelope.Error.Message = message;
        // The received text with its tokens masked: the error record is logged and shown.
        envelope.Error.ErrorMessage = message + " data=" + BackendLog::MaskedText(result.Data);
        envelope.Error.Code = ClientErrorCodes::JsonParseError;
        envelope.Error.Trace = trace;
        envelope.Error.StatusCode = 0;
        return envelope;
    }

    template <Envelope T>
    static System::Task<T> SendRequest(std::shared_ptr<Parts> parts, std::shared_ptr<RequestData> requestData,
                                       std::int32_t maxRetryCount, bool includeDebugData) {
        RequestResult result = co_await parts->requestSender->SendRetryAsync(requestData, maxRetryCount,
                                                                             System::CancellationToken::None());
        if (includeDebugData || parts->includeDebugData.load())
            co_return PrepareResponseWithDataDebug<T>(*parts, *requestData, result);
        co_return ProcessResult<T>(*parts, result);
    }

    template <Envelope T>
    static T PrepareResponseWithDataDebug(const Parts& parts, RequestData& requestData, const RequestResult& result) {
        auto debugData = std::make_shared<Backend::DebugData>();
        requestData.DebugData = debugData;
        debugData->MarkRequestTime();
        T envelope = ProcessResult<T>(parts, result);
        debugData->MarkProcessingTime();
        envelope.DebugData = *debugData;
        if (parts.includeDebugData.load()) {
            BackendLog::Info(System::String::Format("Request {0} Time: {1} {2}", requestData.Url(),
                                                    debugData->RequestTime, debugData->ProcessingTime),
                             "Debug");
        }
        return envelope;
    }

    std::shared_ptr<Parts> _parts;
};

} // namespace Quarrowe::Common::Backend
