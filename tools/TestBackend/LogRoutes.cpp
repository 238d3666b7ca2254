/*
 * Keeps uploaded log batches in memory behind one mutex. Handle appends a batch and wakes the
 * waiters, and the readers return copies, so no reference into _batches leaves the lock.
 */
#include "TestBackend/LogRoutes.h"

#include <chrono>

#include "TestBackend/TestBackend.h"

namespace TestBackend {

std::vector<LogEndpoints::Batch> LogEndpoints::Batches() const {
    std::lock_guard lock(_mutex);
    return _batches;
}

std::vector<LogEndpoints::Json> LogEndpoints::Records() const {
    std::lock_guard lock(_mutex);
    std::vector<Json> records;
    for (const auto& batch : _batches) records.insert(records.end(), batch.Records.begin(), batch.Records.end());
    return records;
}

bool LogEndpoints::WaitForBatches(std::size_t count, double seconds) const {
    std::unique_lock lock(_mutex);
    // The count is tested again after the wait because Stop ends it too: stopped with 2 batches of
    // 3 wanted gives false, with 3 gives true.
    return _arrived.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
        return _stopping || _batches.size() >= count;
    }) && _batches.size() >= count;
}

void LogEndpoints::Clear() {
    std::lock_guard lock(_mutex);
    _batches.clear();
}

void LogEndpoints::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _arrived.notify_all();
}

Reply LogEndpoints::Handle(Server& server, const RecordedRequest& request) {
    Batch batch;
    batch.ContentType = request.Header("Content-Type");
    batch.ContentEncoding = request.Header("Content-Encoding");
    batch.Headers = request.Headers;
    const Json body = request.BodyJson();
    if (body.is_array()) {
        batch.IsArray = true;
        batch.Records.assign(body.begin(), body.end());
    }
    {
        // The batch is built before the lock is taken, so readers don't wait while the body is
        // parsed.
        std::lock_guard lock(_mutex);
        _batches.push_back(std::move(batch));
    }
    _arrived.notify_all();
    return Reply::Of(server.Envelope());
}

} // namespace TestBackend
