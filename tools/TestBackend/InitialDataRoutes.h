#pragma once
// The initial-data URLs of the test backend: "/initial_data/<part>" answers the blocks set for
// that part, {"Data": [{"Type", "Data"}, ...]} (an unknown part answers no blocks). A part can be
// made to fail (HTTP 500 on every attempt) and can be held back until another part was answered,
// so that a test sees the parts of one list in flight together. It records the order in which the
// parts were answered.
//
// Safe from any thread.
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class InitialDataEndpoints {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* Key = "initial_data";

    static Json Block(std::string type, Json data);
    void SetPart(const std::string& part, std::vector<Json> envelopes);
    // The part's blocks from a folder of "<data name>.json" files, one block per file, in file-name
    // order (each model's block lives in one file, so a new model adds a file). A file that is not
    // JSON throws std::runtime_error naming it.
    void SetPartFromFolder(const std::string& part, const std::string& folder);
    // The blocks of such a folder.
    static std::vector<Json> BlocksFromFolder(const std::string& folder);
    // The blocks set for the part (none for an unknown part).
    std::vector<Json> Part(const std::string& part) const;
    // The part's whole answer body, as given (for malformed answers).
    void SetRawPart(const std::string& part, std::string body);
    void FailPart(const std::string& part, bool fail = true);
    // Answers part only once other was answered, or after seconds of real time.
    void HoldUntilAnswered(const std::string& part, const std::string& other, double seconds = 5.0);

    // Parts in the order their (successful or failed) answers were made.
    std::vector<std::string> AnswerOrder() const;

    Reply Handle(Server& server, const RecordedRequest& request);
    void Stop();

private:
    mutable std::mutex _mutex;
    std::condition_variable _answered;
    bool _stopping = false;
    std::map<std::string, std::vector<Json>> _parts;
    std::map<std::string, std::string> _rawParts;
    std::set<std::string> _failing;
    std::map<std::string, std::pair<std::string, double>> _holds;
    std::vector<std::string> _answerOrder;
};

} // namespace TestBackend
