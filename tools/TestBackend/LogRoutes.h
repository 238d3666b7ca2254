#pragma once
// The log upload of the test backend: "/applogs" takes a POST whose body is a JSON array of
// records (sent gzip-compressed; the server inflates it with zlib before it reaches the record)
// and answers a plain success envelope. Each batch is kept as it arrived, with its content
// headers, and its records are exposed in arrival order.
//
// Safe from any thread.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class LogEndpoints {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* Key = "applogs";

    struct Batch {
        std::vector<Json> Records;
        bool IsArray = false; // false: the body was not a JSON array (Records is empty)
        std::optional<std::string> ContentType;
        std::optional<std::string> ContentEncoding;
        std::vector<std::pair<std::string, std::string>> Headers;
    };

    std::vector<Batch> Batches() const;
    // Every record of every batch, in arrival order.
    std::vector<Json> Records() const;
    // Blocks until count batches have arrived in all, or seconds of real time pass.
    bool WaitForBatches(std::size_t count, double seconds = 5.0) const;
    void Clear();

    Reply Handle(Server& server, const RecordedRequest& request);
    void Stop();

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _arrived;
    bool _stopping = false;
    std::vector<Batch> _batches;
};

} // namespace TestBackend
