/*
 * Judges the rename command: a request gets either an error reply or nullopt, which leaves it to
 * the caller. Handle lowers the name and looks for the lowered words in it, then checks the taken
 * names as written, and only a name that passes both joins the taken and the accepted ones. One
 * mutex covers the word list and both name collections.
 */
#include "TestBackend/PlayerRoutes.h"

#include <algorithm>
#include <cctype>

#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

std::string Lower(std::string text) {
    // std::tolower needs a value in the range of unsigned char, so the lambda takes each byte as
    // one; a negative char would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void PlayerEndpoints::SetVulgarWords(std::vector<std::string> words) {
    std::lock_guard lock(_mutex);
    _vulgarWords.clear();
    for (std::string& word : words) _vulgarWords.push_back(Lower(std::move(word)));
}

void PlayerEndpoints::AddUsedName(std::string name) {
    std::lock_guard lock(_mutex);
    _usedNames.insert(std::move(name));
}

std::vector<std::string> PlayerEndpoints::AcceptedNames() const {
    std::lock_guard lock(_mutex);
    return _accepted;
}

std::optional<Reply> PlayerEndpoints::Handle(Server& server, const RecordedRequest& request) {
    const Json body = request.BodyJson();
    if (!body.is_object() || body.value("Command", std::string()) != ChangeNameCommand) return std::nullopt;
    const Json* parameters = body.contains("Parameters") ? &body["Parameters"] : nullptr;
    if (parameters == nullptr || !parameters->is_object() || !(*parameters).contains("Name") ||
        !(*parameters)["Name"].is_string()) {
        return Reply::Of(server.ErrorEnvelope(400, "Missing name"));
    }
    const std::string name = (*parameters)["Name"].get<std::string>();
    std::lock_guard lock(_mutex);
    const std::string lowered = Lower(name);
    for (const std::string& word : _vulgarWords) {
        // An empty word is found in every name, so it would refuse them all.
        if (!word.empty() && lowered.find(word) != std::string::npos) {
            return Reply::Of(server.ErrorEnvelope(VulgarNameError, "Vulgar name"));
        }
    }
    if (_usedNames.count(name) != 0) return Reply::Of(server.ErrorEnvelope(NameUsedError, "Name already used"));
    // Check and insert share one lock, so two requests for the same free name cannot both pass.
    _usedNames.insert(name);
    _accepted.push_back(name);
    return std::nullopt;
}

} // namespace TestBackend
