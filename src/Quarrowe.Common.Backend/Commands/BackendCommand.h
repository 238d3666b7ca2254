#pragma once
// Server commands: the commands the backend sends back in its answers, each run on a context
// with its typed data record. A server command class declares its wire name on itself and is
// listed in its context's registry of server commands (TContext::BackendCommands()):
//
//   class TrainRouteScheduleCommand : public BackendCommandBase<GameModelContext, TrainRouteScheduleData> {
//       QUARROWE_BACKEND_COMMAND(TrainRouteScheduleCommand, "Game.Model.Trains.TrainRouteScheduleCommand",
//                                BackendCommandAttribute("TrainRoute:Schedule"));
//   protected:
//       void Execute(const std::shared_ptr<TrainRouteScheduleData>& data) override;
//   };
//
//   const BackendCommandRegistry<GameModelContext>& GameModelContext::BackendCommands() {
//       static const auto registry = BackendCommandRegistry<GameModelContext>::Of<TrainRouteScheduleCommand, ...>();
//       return registry;
//   }
//
// Client commands with the same wire names live in the client command registry, apart.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "Quarrowe.Common.Backend/Commands/CommandDataEnvelope.h"
#include "Quarrowe.Common.Backend/Json/SubTypeInfo.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

class CommandDataConverter;

// A server command's data record type, with the envelope that reads it.
struct CommandDataTypeInfo {
    std::type_index Type = typeid(void);
    std::string Name;
    // The converter's envelope type (CommandDataConverter::EnvelopeType).
    const SubTypeInfo<CommandDataEnvelope>* EnvelopeType = nullptr;
};

// The converter is a parameter so that this header needs only its name: whoever asks for a data
// type (a registry's source) includes CommandDataConverter.h, or this does not compile.
template <class TData, class Converter = CommandDataConverter>
const CommandDataTypeInfo& CommandDataTypeOf() {
    static_assert(std::is_base_of_v<ICommandData, TData>, "server-command data records derive from ICommandData");
    static const CommandDataTypeInfo info{typeid(TData), PrintableTypeName<TData>(false),
                                          &Converter::template TypeOf<CommandDataEnvelopeOf<TData>>()};
    return info;
}

class BackendCommandAttribute {
public:
    explicit BackendCommandAttribute(std::string_view commandName) : _commandName(commandName) {}
    BackendCommandAttribute(std::string_view commandName, const CommandDataTypeInfo& envelopeDataType)
        : _commandName(commandName), _envelopeDataType(&envelopeDataType) {}

    std::string_view CommandName() const noexcept { return _commandName; }
    // Null unless given.
    const CommandDataTypeInfo* EnvelopeDataType() const noexcept { return _envelopeDataType; }
    void SetEnvelopeDataType(const CommandDataTypeInfo* type) noexcept { _envelopeDataType = type; }

private:
    std::string_view _commandName;
    const CommandDataTypeInfo* _envelopeDataType = nullptr;
};

// On a client input record sent as a request of its own (the facade's SendApiCommandAsync):
//   static constexpr AsyncCommandAttribute AsyncCommand{"Player:ChangeName"};
class AsyncCommandAttribute {
public:
    constexpr explicit AsyncCommandAttribute(std::string_view commandName) noexcept : _commandName(commandName) {}
    constexpr std::string_view CommandName() const noexcept { return _commandName; }

private:
    std::string_view _commandName;
};

template <class TContext>
class IBackendCommand {
public:
    virtual ~IBackendCommand() = default;
    virtual void Execute(TContext* context, const std::shared_ptr<ICommandData>& inputData) = 0;
};

template <class TContext, class TInputData>
class BackendCommandBase : public IBackendCommand<TContext> {
    static_assert(std::is_base_of_v<ICommandData, TInputData>, "server-command data records derive from ICommandData");

public:
    using ContextType = TContext;
    using InputDataType = TInputData;

    // The context of the last execution.
    TContext* Context() const noexcept { return _context; }

    // InvalidCastException for data of another type; null is passed on as null.
    void Execute(TContext* context, const std::shared_ptr<ICommandData>& inputData) final {
        _context = context;
        if (!inputData) {
            Execute(std::shared_ptr<TInputData>());
            return;
        }
        auto typed = std::dynamic_pointer_cast<TInputData>(inputData);
        if (!typed) throw System::InvalidCastException();
        Execute(typed);
    }

protected:
    virtual void Execute(const std::shared_ptr<TInputData>& data) = 0;

private:
    TContext* _context = nullptr;
};

namespace Detail {

template <class C, class D>
const CommandDataTypeInfo* BackendCommandBaseData(const BackendCommandBase<C, D>*) {
    return &CommandDataTypeOf<D>();
}

} // namespace Detail

// The registry kind of server commands over TContext.
template <class TContext>
struct BackendCommandKind {
    using Base = IBackendCommand<TContext>;
    struct Annotation {
        BackendCommandAttribute Attribute;
        // The data type from the class's BackendCommandBase; null when it derives from none.
        const CommandDataTypeInfo* BaseDataType = nullptr;
    };
    static constexpr Utils::DuplicateNamePolicy Duplicates = Utils::DuplicateNamePolicy::ReplaceEarlier;

    template <class T>
    static std::optional<Annotation> AnnotationOf() {
        if constexpr (requires { typename T::BackendCommandOwner; }) {
            if constexpr (std::is_same_v<typename T::BackendCommandOwner, T>) {
                Annotation annotation{T::DeclaredBackendCommandAttribute(), nullptr};
                if constexpr (requires { Detail::BackendCommandBaseData(static_cast<const T*>(nullptr)); }) {
                    annotation.BaseDataType = Detail::BackendCommandBaseData(static_cast<const T*>(nullptr));
                }
                return annotation;
            }
        }
        return std::nullopt;
    }
    static std::string_view NameOf(const Annotation& annotation) { return annotation.Attribute.CommandName(); }
    static void LogMissingAnnotation(const Utils::TypeDescriptor& type) {
        Log::Warning("Class '" + std::string(type.ClassName) + "' has no BackendCommand attribute!",
                     "CommandsExecutor");
    }
};

template <class TContext>
using BackendCommandRegistry = Utils::TypeRegistry<BackendCommandKind<TContext>>;

} // namespace Quarrowe::Common::Backend

// The class's printable name and its attribute (an expression of type BackendCommandAttribute).
#define QUARROWE_BACKEND_COMMAND(Self, FullName, ...)                                               \
public:                                                                                             \
    QUARROWE_TYPE_NAME(Self, FullName);                                                             \
    using BackendCommandOwner = Self;                                                               \
    static ::Quarrowe::Common::Backend::BackendCommandAttribute DeclaredBackendCommandAttribute() { \
        return __VA_ARGS__;                                                                         \
    }                                                                                               \
    static_assert(true)
