#pragma once
// The registry of client commands: the application layer's command annotation as one more kind of
// the registry every kind of the game shares (it lives here, the application layer being below the
// registry). A context lists its commands in one source file:
//
//   const CommandRegistry<GameModelContext>& GameModelContext::Commands() {
//       static const auto registry = CommandRegistry<GameModelContext>::Of<RegionUnlockCommand, ...>();
//       return registry; }
//
// A class names itself with QUARROWE_COMMAND (QUARROWE_COMMAND_CLASS without an attribute) and is
// found by its simple name. The processor tells commands apart by their input type, so a second
// class of one name is registered all the same and the first keeps the name.
#include <optional>
#include <string_view>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"

namespace Quarrowe::Common {

template <class TContext>
struct CommandKind {
    using Base = ICommandClass;
    using Annotation = CommandAnnotation<TContext>;
    static constexpr Utils::DuplicateNamePolicy Duplicates = Utils::DuplicateNamePolicy::KeepFirst;

    template <class T>
    static std::optional<Annotation> AnnotationOf() {
        return CommandAnnotationOf<TContext, T>();
    }
    static void LogMissingAnnotation(const Utils::TypeDescriptor& type) {
        CommandProcessor<>::LogMissingAttribute(type.ClassName);
    }
};

template <class TContext>
using CommandRegistry = Utils::TypeRegistry<CommandKind<TContext>>;

} // namespace Quarrowe::Common
