/*
 * Serves JSON blocks by part name from maps that a test fills and requests read, all under one
 * mutex. Handle copies what it needs while it has the lock and builds the reply without it. For
 * one part, a set failure wins over a raw body, and a raw body over blocks. Each request handled
 * is appended to the answer order, which is also what a held request waits on, so the append comes
 * before the wake-up.
 */
#include "TestBackend/InitialDataRoutes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <chrono>
#include <optional>

#include "TestBackend/TestBackend.h"

namespace TestBackend {

InitialDataEndpoints::Json InitialDataEndpoints::Block(std::string type, Json data) {
    Json block = {{"Type", std::move(type)}};
    // Null data leaves the "Data" member out altogether, while an empty object is kept.
    if (!data.is_null()) block["Data"] = std::move(data);
    return block;
}

void InitialDataEndpoints::SetPart(const std::string& part, std::vector<Json> envelopes) {
    std::lock_guard lock(_mutex);
    _parts[part] = std::move(envelopes);
    // Handle prefers a raw body to blocks, so one set earlier has to go for these blocks to be
    // answered.
    _rawParts.erase(part);
}

std::vector<InitialDataEndpoints::Json> InitialDataEndpoints::BlocksFromFolder(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A directory is listed in no fixed order, so the paths are sorted to give the blocks a stable
    // one.
    std::sort(files.begin(), files.end());
    std::vector<Json> blocks;
    for (const auto& file : files) {
        std::ifstream input(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
        Json data = Json::parse(text, nullptr, false);
        // The parse is told not to throw, so bad text, an empty file included, comes back as a
        // discarded value; the stream test catches a file that did not open.
        if (!input || data.is_discarded()) throw std::runtime_error("test backend: not a JSON block: " + file.string());
        blocks.push_back(Block(file.stem().string(), std::move(data)));
    }
    return blocks;
}

void InitialDataEndpoints::SetPartFromFolder(const std::string& part, const std::string& folder) {
    // The folder is read before SetPart takes the lock, and a bad file throws before the part is
    // changed.
    SetPart(part, BlocksFromFolder(folder));
}

std::vector<InitialDataEndpoints::Json> InitialDataEndpoints::Part(const std::string& part) const {
    std::lock_guard lock(_mutex);
    const auto found = _parts.find(part);
    return found == _parts.end() ? std::vector<Json>() : found->second;
}

void InitialDataEndpoints::SetRawPart(const std::string& part, std::string body) {
    std::lock_guard lock(_mutex);
    _rawParts[part] = std::move(body);
}

void InitialDataEndpoints::FailPart(const std::string& part, bool fail) {
    std::lock_guard lock(_mutex);
    if (fail) {
        _failing.insert(part);
    } else {
        _failing.erase(part);
    }
}

void InitialDataEndpoints::HoldUntilAnswered(const std::string& part, const std::string& other, double seconds) {
    std::lock_guard lock(_mutex);
    _holds[part] = {other, seconds};
}

std::vector<std::string> InitialDataEndpoints::AnswerOrder() const {
    std::lock_guard lock(_mutex);
    return _answerOrder;
}

void InitialDataEndpoints::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _answered.notify_all();
}

Reply InitialDataEndpoints::Handle(Server& server, const RecordedRequest& request) {
    const std::string prefix = std::string("/") + Key + "/";
    const std::string part = request.Path.rfind(prefix, 0) == 0 ? request.Path.substr(prefix.size()) : std::string();
    std::unique_lock lock(_mutex);
    if (const auto hold = _holds.find(part); hold != _holds.end()) {
        // The wait gives up the lock, so the hold is copied first. If the other part was answered
        // at some earlier time, or Stop was called, there is no wait; once the seconds run out the
        // part is answered anyway.
        const auto [other, seconds] = hold->second;
        _answered.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
            return _stopping || std::find(_answerOrder.begin(), _answerOrder.end(), other) != _answerOrder.end();
        });
    }
    _answerOrder.push_back(part);
    const bool failing = _failing.contains(part);
    const auto raw = _rawParts.find(part);
    std::optional<std::string> rawBody;
    if (raw != _rawParts.end()) rawBody = raw->second;
    Json blocks = Json::array();
    if (const auto found = _parts.find(part); found != _parts.end()) {
        for (const Json& block : found->second) blocks.push_back(block);
    }
    lock.unlock();
    _answered.notify_all();
    if (failing) return Reply::Of(server.ErrorEnvelope(500, "Initial data part " + part + " failed"), 500);
    if (rawBody) return Reply{200, *rawBody};
    return Reply::Of(server.Envelope(blocks));
}

} // namespace TestBackend
