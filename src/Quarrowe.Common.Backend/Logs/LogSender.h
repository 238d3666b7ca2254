#pragma once
// Carries log records to the backend's log endpoint: batches of at most 100 records, each posted
// as one gzip-compressed JSON array without the backend's common headers, on the worker pool. A
// failed batch is dropped; its failure is logged only with messages beginning "nolog", so that no
// log writer turns a failed upload into a new record.
//
// Threads: Send may be called from any thread. Update, SendMultiple, Dispose and the in-flight
// flag belong to the main thread; an upload runs on a worker and its end is seen back on the main
// thread. An upload in flight keeps what it needs alive, so the sender may go before it ends.
#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "System/TaskFwd.h"

namespace Quarrowe::Common::Backend {

class LogSender {
public:
    static constexpr int MaxLogsToSendInOneRequest = 100;

    // A send behaviour of its own: the default transport (no common headers), 30 s time-out, gzip
    // request bodies.
    explicit LogSender(std::string url);
    // Over a given send behaviour (gzip is switched on when it is an HttpClientSendBehaviour).
    LogSender(std::string url, std::shared_ptr<ISendBehaviour> sendBehaviour);
    ~LogSender();
    LogSender(const LogSender&) = delete;
    LogSender& operator=(const LogSender&) = delete;

    void SetUrl(std::string url);
    const std::string& Url() const noexcept { return _url; }

    // Any thread. A null record, or any record after Dispose, is ignored.
    void Send(Json record);
    template <class T>
    requires(!std::is_convertible_v<const T&, Json>) void Send(const T& record) {
        Json json;
        to_json(json, record);
        Send(std::move(json));
    }

    // Main thread, on the frames the facade ticks it: one batch of at most 100 records, unless
    // disposed, without a URL, or while a batch is in flight.
    void Update();
    // Takes records in queue order (all of them when ignoreLimit) and starts their upload.
    void SendMultiple(bool ignoreLimit = false);
    // Flushes everything queued in one batch, whatever the URL or a batch in flight, then accepts
    // no more records.
    void Dispose();

    bool IsSending() const noexcept;
    bool IsDisposed() const noexcept;
    std::size_t QueuedCount() const;

    // The JSON array of one batch, in the order given, with its secrets masked by key and by
    // value (BackendLog::Masked).
    static Json BuildBatch(const std::vector<Json>& records);

private:
    struct Shared;
    static System::Task<> DoSend(std::shared_ptr<Shared> shared, std::string url,
                                 std::shared_ptr<const std::vector<Json>> records);
    static System::Task<> StartUpload(std::shared_ptr<Shared> shared, std::string url,
                                      std::shared_ptr<const std::vector<Json>> records);
    static System::Task<> Upload(std::shared_ptr<Shared> shared, std::string url,
                                 std::shared_ptr<const std::vector<Json>> records);

    std::shared_ptr<Shared> _shared;
    std::string _url;
};

} // namespace Quarrowe::Common::Backend
