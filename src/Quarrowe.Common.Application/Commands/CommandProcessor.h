#pragma once
// The command pipeline: the processor finds the one command registered for an input's concrete
// type, validates, executes and, unless the command is local-only, hands input, output and
// attribute to the injected network processor. Main thread only; Process may be re-entered from a
// command's Execute, and an inner command is forwarded before the outer one.
//
// The commands are a registry, an explicit, ordered list of command classes in one source file
// (CommandRegistry<TContext>, Quarrowe.Common.Utils/CommandRegistry.h; this layer only reads its
// entries). The list's order decides which of two commands for one input type wins and the order
// of InitializeCommands. A listed class without an attribute of its own is reported by the
// registry ("Class '...' has no Command attribute!") and never reaches the processor.
//
// CommandProcessor<> is the untyped processor (what callers that do not know the context hold);
// CommandProcessor<TContext> is the processor of one module context.
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/Commands/ICommand.h"
#include "Quarrowe.Common.Application/Commands/ICommandOutputData.h"
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Application/Commands/ValidationResult.h"
#include "System/Exception.h"

namespace Quarrowe::Common {

// Registration reads a command's CommandBase where the command class is complete (the registry's
// source); the pipeline itself needs only its name.
template <ModuleContextType TModuleContext, CommandInputRecord TInputData>
class CommandBase;

namespace Detail {

template <class C, class I>
constexpr const CommandInputTypeInfo* CommandBaseInput(const CommandBase<C, I>*) {
    return &InputTypeOf<I>;
}

// A command written over a base context, serving a processor of a derived one.
template <class TContext, class TBaseContext>
class ContextAdapter final : public ICommand<TContext> {
public:
    explicit ContextAdapter(std::unique_ptr<ICommand<TBaseContext>> inner) : _inner(std::move(inner)) {}
    void Init(TContext* context) override { _inner->Init(context); }
    ValidationResult Validate(TContext* context, const CommandInput& inputData) override {
        return _inner->Validate(context, inputData);
    }
    const ICommandOutputData* Execute(TContext* context, const CommandInput& inputData) override {
        return _inner->Execute(context, inputData);
    }

private:
    std::unique_ptr<ICommand<TBaseContext>> _inner;
};

template <class TContext, class TCommand>
std::unique_ptr<ICommand<TContext>> CreateCommand() {
    using Declared = typename TCommand::ContextType;
    if constexpr (std::same_as<Declared, TContext>) {
        return std::make_unique<TCommand>();
    } else {
        return std::make_unique<ContextAdapter<TContext, Declared>>(std::make_unique<TCommand>());
    }
}

} // namespace Detail

// What registration reads of a command class: its own attribute, the input type of the CommandBase
// it derives from and how to make the instance a processor of TContext runs.
template <class TContext>
struct CommandAnnotation {
    CommandAttribute Attribute;
    // TInputData of the CommandBase the class derives from; null when it derives from none.
    const CommandInputTypeInfo* BaseInputType = nullptr;
    // Adapted when the class is written over a base context.
    std::unique_ptr<ICommand<TContext>> (*Create)() = nullptr;
};

// None when the class declares no attribute of its own. Only concrete classes that implement
// ICommand over TContext or one of its bases and have a public parameterless constructor can be read.
template <class TContext, class T>
std::optional<CommandAnnotation<TContext>> CommandAnnotationOf() {
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a command class is concrete, with a public parameterless constructor");
    static_assert(
        std::is_base_of_v<ICommand<typename T::ContextType>, T> && std::is_base_of_v<typename T::ContextType, TContext>,
        "a command implements ICommand over the processor's context or one of its bases");
    if constexpr (requires { typename T::CommandAttributeOwner; }) {
        if constexpr (std::same_as<typename T::CommandAttributeOwner, T>) {
            CommandAnnotation<TContext> annotation{T::DeclaredCommandAttribute, nullptr,
                                                   &Detail::CreateCommand<TContext, T>};
            if constexpr (requires { Detail::CommandBaseInput(static_cast<const T*>(nullptr)); }) {
                annotation.BaseInputType = Detail::CommandBaseInput(static_cast<const T*>(nullptr));
            }
            return annotation;
        }
    }
    return std::nullopt;
}

// A registry of commands (CommandRegistry<TContext>): entries in registration order, each with the
// class's simple name and its CommandAnnotation.
template <class R, class TContext>
concept CommandRegistryOf = requires(const R& registry) {
    { registry.Types().begin()->ClassName } -> std::convertible_to<std::string_view>;
    { registry.Types().begin()->Annotation } -> std::convertible_to<const CommandAnnotation<TContext>&>;
};

template <class TContext = void>
class CommandProcessor;

template <>
class CommandProcessor<void> {
public:
    static constexpr std::string_view LogTag = "CommandProcessor";
    // The registry's report of a listed class without an attribute of its own.
    static void LogMissingAttribute(std::string_view className);

    virtual ~CommandProcessor() = default;
    CommandProcessor(const CommandProcessor&) = delete;
    CommandProcessor& operator=(const CommandProcessor&) = delete;

    // Replaces any earlier one; null turns forwarding off. The processor does not own it.
    void InjectNetworkProcessor(INetworkCommandProcessor* networkCommandProcessor) noexcept {
        _networkCommandProcessor = networkCommandProcessor;
    }

    virtual void InitializeCommands() = 0;
    // The command's validation, without executing; code -1 when no command handles the input's type.
    virtual ValidationResult Validate(const CommandInput& inputData) = 0;
    // The whole pipeline; a caller learns of a failure only through the log.
    virtual void Process(const CommandInput& inputData) = 0;

    // A value record is passed as a view: nothing is copied unless the network processor keeps it.
    template <ValueInputRecord T>
    ValidationResult Validate(const T& record) {
        return Validate(CommandInput::View(record));
    }
    template <ValueInputRecord T>
    void Process(const T& record) {
        Process(CommandInput::View(record));
    }

protected:
    CommandProcessor() = default;

    static void LogPlain(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    INetworkCommandProcessor* _networkCommandProcessor = nullptr;
};

// A context type whose own code module lists its commands: static const CommandRegistry<T>& Commands().
template <class T>
concept HasCommandRegistry = requires {
    { T::Commands() } -> CommandRegistryOf<T>;
};

template <class TContext>
class CommandProcessor : public CommandProcessor<void> {
    static_assert(ModuleContextType<TContext>, "a command processor serves a module context");

public:
    // Registers the given commands, creating one instance of each.
    template <CommandRegistryOf<TContext> Registry>
    CommandProcessor(TContext* context, const Registry& commands, bool verboseLogging = false)
        : _context(context), _verboseLogging(verboseLogging) {
        AddCommandsFromAssembly(commands);
    }
    // Registers the commands that the context type lists.
    explicit CommandProcessor(TContext* context, bool verboseLogging = false) requires HasCommandRegistry<TContext>
        : CommandProcessor(context, TContext::Commands(), verboseLogging) {}

    using CommandProcessor<void>::Process;
    using CommandProcessor<void>::Validate;

    // Registers the listed commands in list order. A failure (a command's constructor throwing)
    // goes on to the caller.
    template <CommandRegistryOf<TContext> Registry>
    void AddCommandsFromAssembly(const Registry& commands) {
        for (const auto& command : commands.Types()) {
            const CommandAttribute& attribute = command.Annotation.Attribute;
            const CommandInputTypeInfo* inputType = command.Annotation.BaseInputType != nullptr
                                                        ? command.Annotation.BaseInputType
                                                        : attribute.CommandInputDataType();
            if (inputType == nullptr) {
                LogError("Command '" + std::string(command.ClassName) + "' has no input data type!");
                continue;
            }
            if (TryAddCommand(*inputType, command.ClassName, command.Annotation))
                _commandAttributes.emplace(inputType, attribute);
        }
    }

    void InitializeCommands() override {
        // By index: a command's Init may register more.
        for (std::size_t i = 0; i < _commands.size(); ++i) _commands[i].Command->Init(_context);
    }

    ValidationResult Validate(const CommandInput& inputData) override {
        if (!inputData) throw System::NullReferenceException();
        const Entry* entry = Find(*inputData.Type());
        if (entry == nullptr) return ValidationResult(-1);
        return entry->Command->Validate(_context, inputData);
    }

    void Process(const CommandInput& inputData) override {
        if (!inputData) throw System::NullReferenceException();
        const CommandInputTypeInfo& inputType = *inputData.Type();
        const Entry* entry = Find(inputType);
        if (entry == nullptr) {
            LogWarning("Unknown command: " + std::string(inputType.Name));
            return;
        }
        // Copies, not references: the registry may grow while the command runs.
        ICommand<TContext>* command = entry->Command.get();
        const std::string_view className = entry->ClassName;
        auto attribute = _commandAttributes.find(&inputType);
        if (attribute == _commandAttributes.end()) {
            LogError("Missing Command attribute for command " + std::string(className));
            return;
        }
        const CommandAttribute commandAttribute = attribute->second;

        ValidationResult validation = command->Validate(_context, inputData);
        if (validation.IsFail()) {
            LogPlain("Validate command failed with code " + std::to_string(validation.Code()) + "! " +
                     std::string(className));
            return;
        }
        if (_verboseLogging) LogPlain("Execute '" + std::string(className) + "'");
        const ICommandOutputData* output = command->Execute(_context, inputData);
        if (output == nullptr) {
            LogPlain("Execute command failed! " + std::string(className));
            return;
        }
        if (commandAttribute.IsExecutedLocally()) return;
        if (_networkCommandProcessor == nullptr) return;
        _networkCommandProcessor->Process(inputData, *output, commandAttribute);
    }

    // Registered commands in registration order, for diagnostics and tests.
    std::size_t CommandCount() const noexcept { return _commands.size(); }
    // The attribute recorded for an input type; null when none is registered.
    const CommandAttribute* AttributeOf(const CommandInputTypeInfo& inputType) const {
        auto found = _commandAttributes.find(&inputType);
        return found == _commandAttributes.end() ? nullptr : &found->second;
    }

private:
    struct Entry {
        const CommandInputTypeInfo* InputType;
        std::unique_ptr<ICommand<TContext>> Command;
        std::string_view ClassName;
    };

    const Entry* Find(const CommandInputTypeInfo& inputType) const {
        auto found = _commandMap.find(&inputType);
        return found == _commandMap.end() ? nullptr : &_commands[found->second];
    }

    bool TryAddCommand(const CommandInputTypeInfo& commandInputDataType, std::string_view className,
                       const CommandAnnotation<TContext>& command) {
        if (const Entry* registered = Find(commandInputDataType)) {
            LogError("Failed to add command '" + std::string(className) + "' with input data '" +
                     std::string(commandInputDataType.Name) + "'! Input data already registered with command '" +
                     std::string(registered->ClassName) + "'!");
            return false;
        }
        if (_verboseLogging) {
            LogPlain("Adding command '" + std::string(className) + "' with input data '" +
                     std::string(commandInputDataType.Name) + "'");
        }
        if (command.Create == nullptr) throw System::InvalidCastException();
        std::unique_ptr<ICommand<TContext>> instance = command.Create();
        _commands.push_back(Entry{&commandInputDataType, std::move(instance), className});
        _commandMap.emplace(&commandInputDataType, _commands.size() - 1);
        return true;
    }

    TContext* _context;
    // Registration order is the order of _commands; _commandMap finds an entry by input type.
    std::vector<Entry> _commands;
    std::unordered_map<const CommandInputTypeInfo*, std::size_t> _commandMap;
    std::unordered_map<const CommandInputTypeInfo*, CommandAttribute> _commandAttributes;
    bool _verboseLogging;
};

} // namespace Quarrowe::Common
