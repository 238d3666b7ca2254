#pragma once
// A command's wire name and sending flags, declared on the command class itself:
//
//   class GameSleepCommand : public Game::Model::EmptyCommand<GameModelContext, GameSleepInputData> {
//       QUARROWE_COMMAND(GameSleepCommand, "Game.Other.AutomaticGameReloaderManagerBehaviour+GameSleepCommand",
//                        CommandAttribute("Game:Sleep").SetSendImmediately(true));
//   };
//
// A class that declares no attribute of its own (one only its base class carries does not count)
// is not registered. QUARROWE_COMMAND_CLASS names a command class without an attribute.
#include <string_view>

#include "Quarrowe.Common.Application/Commands/CommandInput.h"

namespace Quarrowe::Common {

class CommandAttribute {
public:
    // A local-only command: no wire name, never handed to the network processor.
    constexpr CommandAttribute() noexcept : _isExecutedLocally(true) {}
    constexpr explicit CommandAttribute(std::string_view commandName) noexcept : _commandName(commandName) {}
    // For a command class that does not derive from CommandBase; the others take their input type
    // from the base and ignore this one.
    constexpr CommandAttribute(std::string_view commandName, const CommandInputTypeInfo& commandInputDataType) noexcept
        : _commandInputDataType(&commandInputDataType), _commandName(commandName) {}

    // Null when no explicit input type was given.
    constexpr const CommandInputTypeInfo* CommandInputDataType() const noexcept { return _commandInputDataType; }
    // Empty for a local-only command.
    constexpr std::string_view CommandName() const noexcept { return _commandName; }
    constexpr bool IsExecutedLocally() const noexcept { return _isExecutedLocally; }

    // Read by the network processor only.
    constexpr bool SendImmediately() const noexcept { return _sendImmediately; }
    constexpr CommandAttribute& SetSendImmediately(bool value) noexcept {
        _sendImmediately = value;
        return *this;
    }
    constexpr bool IsAsync() const noexcept { return _isAsync; }
    constexpr CommandAttribute& SetIsAsync(bool value) noexcept {
        _isAsync = value;
        return *this;
    }

private:
    const CommandInputTypeInfo* _commandInputDataType = nullptr;
    std::string_view _commandName;
    bool _sendImmediately = false;
    bool _isExecutedLocally = false;
    bool _isAsync = false;
};

} // namespace Quarrowe::Common

// The class's printable name (the full dotted name, "+" before a nested type) and its attribute.
#define QUARROWE_COMMAND(Self, FullName, ...)                                                     \
    QUARROWE_COMMAND_CLASS(Self, FullName);                                                       \
                                                                                                  \
public:                                                                                           \
    using CommandAttributeOwner = Self;                                                           \
    static constexpr ::Quarrowe::Common::CommandAttribute DeclaredCommandAttribute = __VA_ARGS__; \
    static_assert(true)

// The same two members QUARROWE_TYPE_NAME declares, so that a registry finds the class's name.
#define QUARROWE_COMMAND_CLASS(Self, FullName)                         \
public:                                                                \
    using QuarroweTypeNameOwner = Self;                                \
    static constexpr std::string_view QuarroweFullTypeName = FullName; \
    static_assert(true)
