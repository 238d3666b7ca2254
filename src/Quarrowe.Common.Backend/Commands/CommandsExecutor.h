#pragma once
// The response handler that runs the server commands an answer to a command collection or a
// single command carries, in the order the backend listed them, each command id at most once for
// the executor's life (a command without id runs every time). Any other answer goes on to the
// successor. A command that throws ends the answer's run, its id already remembered.
//
// The executor reads its registry once, at construction, into the converter that maps each of its
// commands' wire names to the command's envelope (Converter()). Whoever puts the executor in the
// answers' handler chain hands that converter to the request sender that parses those answers
// (NuvoRequestSender::SetCommandDataConverter); no other executor changes it.
//
// Main thread only: answers are handed over there and the commands change the models there.
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Commands/CommandResponseData.h"
#include "Quarrowe.Common.Backend/ResponseDataHandler.h"

namespace Quarrowe::Common::Backend {

class CommandsExecutor : public ResponseDataHandler {
public:
    static constexpr const char* LogTag = "CommandsExecutor";

    void HandleResponseData(const ResponseData& responseData) override;

    virtual bool HasProcessed(const std::string& commandId) const = 0;
    // The data type registered for a wire name; none when the name is unknown.
    virtual std::optional<std::type_index> GetCommandDataType(const std::string& commandName) const = 0;
    virtual void Process(const std::shared_ptr<ICommandData>& commandData,
                         const std::optional<std::string>& commandId) = 0;
    // Reads each registered wire name as its command's envelope; fixed once the executor is built.
    virtual const std::shared_ptr<const CommandDataConverter>& Converter() const noexcept = 0;
};

template <class T>
concept HasBackendCommandRegistry = requires {
    { T::BackendCommands() } -> std::convertible_to<const BackendCommandRegistry<T>&>;
};

// The executor over one context type.
template <class TContext>
class CommandsExecutorOf : public CommandsExecutor {
public:
    // Registers the server commands that the context type lists.
    CommandsExecutorOf(TContext* context, bool verboseLogging) requires HasBackendCommandRegistry<TContext>
        : CommandsExecutorOf(context, verboseLogging, TContext::BackendCommands()) {}
    CommandsExecutorOf(TContext* context, bool verboseLogging, const BackendCommandRegistry<TContext>& commands)
        : _context(context), _verboseLogging(verboseLogging) {
        auto converter = std::make_shared<CommandDataConverter>();
        AddCommandsFromAssembly(commands, *converter);
        _converter = std::move(converter);
    }

    bool HasProcessed(const std::string& commandId) const override { return _processed.contains(commandId); }

    std::optional<std::type_index> GetCommandDataType(const std::string& commandName) const override {
        const auto found = _dataTypesByName.find(commandName);
        if (found == _dataTypesByName.end()) return std::nullopt;
        return found->second;
    }

    void Process(const std::shared_ptr<ICommandData>& commandData,
                 const std::optional<std::string>& commandId) override {
        if (commandId && !commandId->empty()) {
            if (!_processed.insert(*commandId).second) return;
        }
        if (!commandData) return;
        const ICommandData& record = *commandData;
        const auto found = _commands.find(std::type_index(typeid(record)));
        if (found == _commands.end()) return;
        if (_verboseLogging) {
            Log::Debug("Execute '" + found->second.ClassName + "' id=" + commandId.value_or("null"), LogTag);
        }
        found->second.Command->Execute(_context, commandData);
    }

    const std::shared_ptr<const CommandDataConverter>& Converter() const noexcept override { return _converter; }

    std::size_t CommandCount() const noexcept { return _commands.size(); }

private:
    struct Registered {
        std::string ClassName;
        std::unique_ptr<IBackendCommand<TContext>> Command;
    };

    void AddCommandsFromAssembly(const BackendCommandRegistry<TContext>& commands, CommandDataConverter& converter) {
        for (const auto& entry : commands.Types()) {
            const CommandDataTypeInfo* dataType = entry.Annotation.BaseDataType != nullptr
                                                      ? entry.Annotation.BaseDataType
                                                      : entry.Annotation.Attribute.EnvelopeDataType();
            if (dataType == nullptr) {
                Log::Error("Backend command '" + std::string(entry.ClassName) + "' has no envelope data type!", LogTag);
                continue;
            }
            if (!TryAddCommand(*dataType, entry)) continue;
            _dataTypesByName.insert_or_assign(entry.Name, dataType->Type);
            converter.Add(entry.Name, *dataType->EnvelopeType);
        }
    }

    bool TryAddCommand(const CommandDataTypeInfo& commandDataType,
                       const typename BackendCommandRegistry<TContext>::Entry& entry) {
        const auto registered = _commands.find(commandDataType.Type);
        if (registered != _commands.end()) {
            Log::Error("Failed to add backend command '" + std::string(entry.ClassName) + "' with data type '" +
                           commandDataType.Name + "'! Data type already registered with command '" +
                           registered->second.ClassName + "'!",
                       LogTag);
            return false;
        }
        if (_verboseLogging) {
            Log::Debug("Adding backend command '" + std::string(entry.ClassName) + "' with data type '" +
                           commandDataType.Name + "'",
                       LogTag);
        }
        if (entry.Create == nullptr)
            throw System::InvalidOperationException("No parameterless constructor: " + std::string(entry.ClassName));
        _commands.emplace(commandDataType.Type, Registered{std::string(entry.ClassName), entry.Create()});
        return true;
    }

    TContext* _context;
    bool _verboseLogging;
    std::unordered_map<std::type_index, Registered> _commands;
    std::unordered_map<std::string, std::type_index> _dataTypesByName;
    std::shared_ptr<const CommandDataConverter> _converter;
    // Never cleared.
    std::unordered_set<std::string> _processed;
};

} // namespace Quarrowe::Common::Backend
