/*
 * Records processed commands in one history shared by the whole process and renders it as text.
 * Process lets the base class handle the command first, then wraps the input in an entry, which
 * AddPastCommandData appends before trimming from the old end. A value record's text is formed
 * only when a dump first asks for it, while other records are turned into text at once. The
 * history's mutex guards the queue and the start count; each entry guards its own text with a once
 * flag.
 */
#include "Scripts/CV2Application/Networking/CommandProcessorWithCommandHistory.h"

#include <deque>
#include <vector>

#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace CV2Application::Networking {

using Quarrowe::Common::Backend::BackendLog;
using Quarrowe::Common::Backend::Json;

namespace {

struct History {
    std::mutex mutex;
    std::deque<std::shared_ptr<const CommandDumpAbstract>> pastCommands;
    std::int32_t gameInitCount = 0;
};

History& SharedHistory() {
    // Allocated once and never deleted, so code that still logs while static objects are being
    // destroyed at exit finds a live history.
    static History* history = new History;
    return *history;
}

float Now() { return Engine::Time::RealtimeSinceStartupAsFloat(); }

bool IsEmailKey(std::string_view key) {
    // Matches any key that contains "mail" in any letter case, so "userEmail" and "MailAddress"
    // are both masked.
    return System::String::ToLowerInvariant(key).find("mail") != std::string::npos;
}

// The runtime's type name of what a JSON member holds.
std::string_view TypeNameOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string: return "String";
    case Json::value_t::boolean: return "Boolean";
    case Json::value_t::number_integer: {
        const auto number = value.get<std::int64_t>();
        return number >= INT32_MIN && number <= INT32_MAX ? "Int32" : "Int64";
    }
    // Unsigned values have a JSON type of their own: 7 is "Int32" by this test, 3000000000 is
    // "UInt64", while -3000000000 arrives as a signed number and is "Int64".
    case Json::value_t::number_unsigned: return value.get<std::uint64_t>() <= INT32_MAX ? "Int32" : "UInt64";
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        // A number that survives the trip through float counts as single precision: 0.5 gives
        // "Single", the double 0.1 gives "Double".
        return static_cast<double>(static_cast<float>(number)) == number ? "Single" : "Double";
    }
    case Json::value_t::array: return "List`1";
    default: return "Object";
    }
}

std::string ValueTextOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        const auto single = static_cast<float>(number);
        // The same round-trip test as in TypeNameOf, so the digits shown agree with the type name
        // before them.
        return static_cast<double>(single) == number ? System::String::ValueToString(single)
                                                     : System::String::ValueToString(number);
    }
    case Json::value_t::null: return {};
    // Integers, arrays and objects are written as compact JSON. The replace handler matters
    // because dump would otherwise throw on invalid UTF-8, and the whole history text would fail
    // with it.
    default: return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// The first limit UTF-16 units of text, never ending inside a character.
std::string CutAtCharacter(const std::string& text, std::int32_t limit) {
    // Counts UTF-16 units while stepping through UTF-8 bytes. For "a", a four-byte emoji and "b"
    // with limit 2, the letter takes 1 unit and the emoji would make 3, so the result is "a".
    std::int32_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // A sequence broken off at the end of the text is shortened to the bytes that are there,
        // so the position never passes the end.
        if (at + length > text.size()) length = text.size() - at;
        // A four-byte character is a surrogate pair in UTF-16 and costs two units; shorter ones
        // cost one.
        const std::int32_t width = length == 4 ? 2 : 1;
        if (units + width > limit) break;
        units += width;
        at += length;
    }
    return text.substr(0, at);
}

} // namespace

const std::string& CommandDumpAbstract::ToString() const {
    // Threads that ask together wait for a single build. If GetDump throws, the flag stays unset
    // and the next call tries again. The returned reference lives as long as the entry.
    std::call_once(_built, [this] { _dump = GetDump(); });
    return _dump;
}

CommandHistoryData::CommandHistoryData(Quarrowe::Common::CommandInput inputData, std::int32_t propertiesLogCharLimit,
                                       const Quarrowe::Common::CommandAttribute& commandAttribute, float time)
    : _inputData(std::move(inputData)), _propertiesLogCharLimit(propertiesLogCharLimit),
      _commandName(commandAttribute.CommandName()), _time(time) {}

std::string CommandHistoryData::MemberText(const Json& members, std::int32_t limit) {
    std::string text;
    if (members.is_object()) {
        for (auto it = members.begin(); it != members.end(); ++it) {
            // Stops early on large records. The test lets one member run over and the cut after
            // the loop trims it: with limit 10, "Int32=5, " has 9 units, so the next member is
            // still added and then cut to one unit.
            if (System::String::Utf16Length(text) > limit) break;
            text += TypeNameOf(it.value());
            text += '=';
            const bool secret = BackendLog::IsSecretKey(it.key()) || IsEmailKey(it.key());
            // A null under a secret key is shown as empty, not masked, which tells the reader that
            // no value was set.
            text += secret && !it.value().is_null() ? std::string(BackendLog::Mask) : ValueTextOf(it.value());
            text += ", ";
        }
    }
    if (System::String::Utf16Length(text) > limit) text = CutAtCharacter(text, limit);
    return text;
}

std::string CommandHistoryData::GetDump() const {
    std::string dump = Utils::NumberExtensions::HumanizeTime(_time);
    dump += ' ';
    dump += _commandName;
    dump += " -> ";
    // A value record's copy is the history's own and never changes, so any thread may read it.
    dump += MemberText(_inputData.ToJson(), _propertiesLogCharLimit);
    return dump;
}

std::string CommandStringDumpData::GetDump() const {
    std::string dump = Utils::NumberExtensions::HumanizeTime(_time);
    dump += ' ';
    dump += _data;
    return dump;
}

CommandProcessorWithCommandHistory::CommandProcessorWithCommandHistory(
    Quarrowe::Common::Backend::IBackendFacade& backend, std::int32_t commandMemory)
    : CommandsProcessor(backend), _maxCommandStack(commandMemory) {
    if (commandMemory == 0) return;
    std::int32_t count = 0;
    {
        // The lock must end with this block, because AddPastCommandData takes the same mutex and
        // std::mutex cannot be locked twice by one thread.
        History& history = SharedHistory();
        std::lock_guard lock(history.mutex);
        count = ++history.gameInitCount;
    }
    AddPastCommandData(std::make_shared<CommandStringDumpData>(System::String::Format("Game init {0}", count), Now()));
}

void CommandProcessorWithCommandHistory::Process(const Quarrowe::Common::CommandInput& inputData,
                                                 const Quarrowe::Common::ICommandOutputData& outputData,
                                                 const Quarrowe::Common::CommandAttribute& commandAttribute) {
    // Runs before anything is recorded, so a command whose base processing throws leaves no entry.
    CommandsProcessor::Process(inputData, outputData, commandAttribute);
    if (_maxCommandStack == 0) return;
    // An empty input fails the test below and is recorded on the same path as a value record.
    Quarrowe::Common::CommandInput kept = inputData;
    // A reference record is shared with the game, which may change it later: the history keeps
    // the text it had now instead.
    if (kept && !kept.Type()->IsValueRecord) {
        AddPastCommandData(std::make_shared<CommandStringDumpData>(
            std::string(commandAttribute.CommandName()) + " -> " +
                CommandHistoryData::MemberText(kept.ToJson(), PropertiesLogCharLimit),
            Now()));
        return;
    }
    AddPastCommandData(
        std::make_shared<CommandHistoryData>(std::move(kept), PropertiesLogCharLimit, commandAttribute, Now()));
}

void CommandProcessorWithCommandHistory::AddPastCommandData(std::shared_ptr<const CommandDumpAbstract> data) {
    if (!data) return;
    History& history = SharedHistory();
    std::lock_guard lock(history.mutex);
    history.pastCommands.push_back(std::move(data));
    // The history is shared but the limit is this processor's own, so one with a memory of 3 also
    // drops older entries that another processor added. Clamping at 0 keeps a negative memory from
    // turning into a huge unsigned limit; such a processor empties the history with each append.
    while (history.pastCommands.size() > static_cast<std::size_t>(std::max(_maxCommandStack, 0)))
        history.pastCommands.pop_front();
}

std::vector<std::shared_ptr<const CommandDumpAbstract>> CommandProcessorWithCommandHistory::SnapshotHistory() {
    History& history = SharedHistory();
    std::lock_guard lock(history.mutex);
    // Copies pointers only. Entries trimmed later stay alive in the snapshot, and their texts can
    // be built without holding the history's lock.
    return {history.pastCommands.begin(), history.pastCommands.end()};
}

std::string CommandProcessorWithCommandHistory::DumpHistory() {
    const auto entries = SnapshotHistory();
    // Newest first; built back to front in one pass instead of prepending each entry.
    std::size_t length = 0;
    // This pass also builds and stores each entry's text, so the second pass only appends. The
    // extra 1 is the line break.
    for (const auto& entry : entries) length += entry->ToString().size() + 1;
    std::string dump;
    dump.reserve(length);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        dump += (*it)->ToString();
        dump += '\n';
    }
    return dump;
}

std::int32_t CommandProcessorWithCommandHistory::GameInitCount() {
    History& history = SharedHistory();
    std::lock_guard lock(history.mutex);
    return history.gameInitCount;
}

std::size_t CommandProcessorWithCommandHistory::HistoryCount() {
    History& history = SharedHistory();
    std::lock_guard lock(history.mutex);
    return history.pastCommands.size();
}

void CommandProcessorWithCommandHistory::ResetForTests() {
    History& history = SharedHistory();
    std::lock_guard lock(history.mutex);
    // Entries held by an earlier snapshot survive this.
    history.pastCommands.clear();
    history.gameInitCount = 0;
}

} // namespace CV2Application::Networking
