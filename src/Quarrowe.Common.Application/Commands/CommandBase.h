#pragma once
// The base of the game's commands: turns the processor's untyped calls into typed calls on the
// command's own input record and keeps the context in Context. One instance serves every input of
// its type; Context is overwritten on every call.
//
// A value record reaches the typed operations as a copy; a reference record as a shared pointer,
// which may be null. Call the untyped operations through ICommand<TModuleContext>: a command's own
// typed overrides hide them in its class.
#include <memory>
#include <type_traits>

#include "Quarrowe.Common.Application/Commands/ICommand.h"
// The input records with their JSON form, not only CommandInput.h: a command header that writes its
// input in the inline form reaches that form through this include.
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Quarrowe.Common.Application/Commands/ValidationResult.h"
#include "System/Exception.h"

namespace Quarrowe::Common {

namespace Detail {
template <class TInputData>
struct CommandArgument {
    using Type = TInputData;
};
template <ReferenceInputRecord TInputData>
struct CommandArgument<TInputData> {
    using Type = std::shared_ptr<TInputData>;
};
} // namespace Detail

template <ModuleContextType TModuleContext, CommandInputRecord TInputData>
class CommandBase : public ICommand<TModuleContext> {
public:
    using InputType = TInputData;
    // TInputData by value, or std::shared_ptr<TInputData> for a reference record.
    using InputArgument = typename Detail::CommandArgument<TInputData>::Type;

    void Init(TModuleContext* context) final {
        _context = context;
        Init();
    }
    ValidationResult Validate(TModuleContext* context, const CommandInput& inputData) final {
        _context = context;
        return Validate(Convert(inputData));
    }
    // Does not validate: the processor does that first.
    const ICommandOutputData* Execute(TModuleContext* context, const CommandInput& inputData) final {
        _context = context;
        return Execute(Convert(inputData));
    }

    // The context of the latest call; null before the first one.
    TModuleContext* Context() const noexcept { return _context; }

protected:
    CommandBase() = default;

    virtual void Init() {}
    // Null reports that the execution failed.
    virtual const ICommandOutputData* Execute(InputArgument data) = 0;
    virtual ValidationResult Validate(InputArgument data) {
        (void)data;
        return Pass();
    }

    static ValidationResult Pass() noexcept { return ValidationResult::Pass; }
    static ValidationResult Fail(std::int32_t code) noexcept { return ValidationResult(code); }

private:
    static InputArgument Convert(const CommandInput& inputData) {
        if constexpr (ReferenceInputRecord<TInputData>) {
            if (!inputData) return nullptr;
            std::shared_ptr<TInputData> record = inputData.template TryGet<TInputData>();
            if (!record) throw System::InvalidCastException();
            return record;
        } else {
            if (!inputData) throw System::NullReferenceException();
            const TInputData* record = inputData.template TryGet<TInputData>();
            if (record == nullptr) throw System::InvalidCastException();
            return *record;
        }
    }

    TModuleContext* _context = nullptr;
};

} // namespace Quarrowe::Common
