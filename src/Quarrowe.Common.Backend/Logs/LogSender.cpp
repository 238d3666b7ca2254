#include "Quarrowe.Common.Backend/Logs/LogSender.h"

#include <exception>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

struct LogSender::Shared {
    std::shared_ptr<ISendBehaviour> sendBehaviour;
    mutable std::mutex queueMutex;
    std::deque<Json> sendQueue;
    std::atomic<bool> disposed{false};
    // Main thread only.
    bool sending = false;
};

LogSender::LogSender(std::string url) : LogSender(std::move(url), std::make_shared<HttpClientSendBehaviour>()) {}

LogSender::LogSender(std::string url, std::shared_ptr<ISendBehaviour> sendBehaviour)
    : _shared(std::make_shared<Shared>()), _url(std::move(url)) {
    if (!sendBehaviour) throw System::ArgumentNullException::ForParameter("sendBehaviour");
    if (auto* http = dynamic_cast<HttpClientSendBehaviour*>(sendBehaviour.get())) http->SetRequestGzipCompression(true);
    _shared->sendBehaviour = std::move(sendBehaviour);
}

LogSender::~LogSender() = default;

void LogSender::SetUrl(std::string url) { _url = std::move(url); }

void LogSender::Send(Json record) {
    if (record.is_null() || _shared->disposed.load()) return;
    std::lock_guard lock(_shared->queueMutex);
    _shared->sendQueue.push_back(std::move(record));
}

void LogSender::Update() {
    if (_shared->disposed.load() || _url.empty() || _shared->sending) return;
    SendMultiple(false);
}

void LogSender::SendMultiple(bool ignoreLimit) {
    std::vector<Json> records;
    {
        std::lock_guard lock(_shared->queueMutex);
        auto& queue = _shared->sendQueue;
        const std::size_t count =
            ignoreLimit ? queue.size() : std::min<std::size_t>(queue.size(), MaxLogsToSendInOneRequest);
        records.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            records.push_back(std::move(queue.front()));
            queue.pop_front();
        }
    }
    if (records.empty()) return;
    System::Forget(DoSend(_shared, _url, std::make_shared<const std::vector<Json>>(std::move(records))));
}

void LogSender::Dispose() {
    if (_shared->disposed.load()) return;
    SendMultiple(true);
    _shared->disposed.store(true);
}

bool LogSender::IsSending() const noexcept { return _shared->sending; }
bool LogSender::IsDisposed() const noexcept { return _shared->disposed.load(); }

std::size_t LogSender::QueuedCount() const {
    std::lock_guard lock(_shared->queueMutex);
    return _shared->sendQueue.size();
}

Json LogSender::BuildBatch(const std::vector<Json>& records) {
    Json batch = Json::array();
    for (const auto& record : records) batch.push_back(BackendLog::Masked(record));
    return batch;
}

System::Task<> LogSender::DoSend(std::shared_ptr<Shared> shared, std::string url,
                                 std::shared_ptr<const std::vector<Json>> records) {
    shared->sending = true;
    std::exception_ptr failure;
    try {
        co_await StartUpload(shared, url, records);
    } catch (const System::OperationCanceledException&) {
        // A cancelled upload is dropped without a word.
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The engine's own logger, as the facade's may be gone by now. Untagged, so that no log
        // writer passes it on.
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Log, BackendLog::MaskedLine(System::String::Format(
                                                                     "nolog Send to {0} failed! exception={1}", url,
                                                                     System::DescribeException(failure))));
    }
    shared->sending = false;
}

// Not a coroutine: GCC mishandles a lambda with captures made inside one.
System::Task<> LogSender::StartUpload(std::shared_ptr<Shared> shared, std::string url,
                                      std::shared_ptr<const std::vector<Json>> records) {
    return System::Task<>::Run([shared = std::move(shared), url = std::move(url), records = std::move(records)] {
        return Upload(shared, url, records);
    });
}

System::Task<> LogSender::Upload(std::shared_ptr<Shared> shared, std::string url,
                                 std::shared_ptr<const std::vector<Json>> records) {
    auto request = RequestData::Post(url, RequestBody(BuildBatch(*records)));
    RequestResult result = co_await shared->sendBehaviour->SendAsync(request, System::CancellationToken::None());
    if (!result.Success) {
        // Untagged, so that no log writer turns the failure into a record of its own.
        BackendLog::Info(System::String::Format("nolog Send to {0} failed! statusCode={1} error={2}", url,
                                                result.StatusCode, result.Error));
    }
}

} // namespace Quarrowe::Common::Backend
