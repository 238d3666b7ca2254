#pragma once
// The game model's network command processor with a memory: it forwards every networked command
// exactly as CommandsProcessor does and keeps a short, process-wide history of them for the remote
// log. The history and the count of game starts outlive the application: a restart in the same
// process appends a "Game init 2" line to the same history.
//
// Threads: commands are processed on the main thread; the history is appended to, trimmed and
// copied under one lock, so the dump can be read from any thread. An entry's text is built on
// first use, once, from an owning copy of the command's input that nothing changes any more.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Quarrowe.Common.Backend/Commands/CommandsProcessor.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace CV2Application::Networking {

// One entry of the history; its dump is built once, on first use, on whichever thread asks.
class CommandDumpAbstract {
public:
    virtual ~CommandDumpAbstract() = default;
    const std::string& ToString() const;

protected:
    virtual std::string GetDump() const = 0;

private:
    mutable std::once_flag _built;
    mutable std::string _dump;
};

// A processed command: "<time> <wire name> -> <member text>".
class CommandHistoryData final : public CommandDumpAbstract {
public:
    CommandHistoryData(Quarrowe::Common::CommandInput inputData, std::int32_t propertiesLogCharLimit,
                       const Quarrowe::Common::CommandAttribute& commandAttribute, float time);

    // "<type>=<value>, " per member of the record's JSON form, in declaration order, while the text
    // is at most limit UTF-16 units long, then cut to limit units without splitting a character.
    // A member under a secret key (a token, a password, an e-mail) shows "***".
    static std::string MemberText(const Quarrowe::Common::Backend::Json& members, std::int32_t limit);

protected:
    std::string GetDump() const override;

private:
    Quarrowe::Common::CommandInput _inputData;
    std::int32_t _propertiesLogCharLimit;
    std::string _commandName;
    float _time;
};

// A free text line: "<time> <text>".
class CommandStringDumpData final : public CommandDumpAbstract {
public:
    CommandStringDumpData(std::string data, float time) : _data(std::move(data)), _time(time) {}

protected:
    std::string GetDump() const override;

private:
    std::string _data;
    float _time;
};

class CommandProcessorWithCommandHistory final : public Quarrowe::Common::Backend::CommandsProcessor {
public:
    static constexpr std::int32_t PropertiesLogCharLimit = 400;

    // A memory of 0 records nothing; any other memory counts one more game start and records its
    // "Game init {0}" line. The facade must outlive the processor.
    CommandProcessorWithCommandHistory(Quarrowe::Common::Backend::IBackendFacade& backend, std::int32_t commandMemory);

    // Forwards as the base does, then records the command unless the memory is 0.
    void Process(const Quarrowe::Common::CommandInput& inputData,
                 const Quarrowe::Common::ICommandOutputData& outputData,
                 const Quarrowe::Common::CommandAttribute& commandAttribute) override;

    // Appends; the oldest entries go while more than this processor's memory remain.
    void AddPastCommandData(std::shared_ptr<const CommandDumpAbstract> data);
    // The history, newest entry first, each entry followed by "\n". Any thread.
    std::string GetProcessedPastCommands() const { return DumpHistory(); }
    static std::string DumpHistory();
    // The entries, oldest first: the copy the dump is built from, taken under the history's lock.
    static std::vector<std::shared_ptr<const CommandDumpAbstract>> SnapshotHistory();

    std::int32_t MaxCommandStack() const noexcept { return _maxCommandStack; }
    static std::int32_t GameInitCount();
    static std::size_t HistoryCount();
    // Empties the process-wide history and the game-start count.
    static void ResetForTests();

private:
    std::int32_t _maxCommandStack;
};

} // namespace CV2Application::Networking
