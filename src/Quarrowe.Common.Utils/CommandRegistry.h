#pragma once
// The registry of client commands: the application layer's command kind over the registry every
// kind of the game shares. A context lists its commands in one source file:
//
//   const CommandRegistry<GameModelContext>& GameModelContext::Commands() {
//       static const auto registry = CommandRegistry<GameModelContext>::Of<RegionUnlockCommand, ...>();
//       return registry; }
#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"

namespace Quarrowe::Common {

template <class TContext>
using CommandRegistry = Utils::TypeRegistry<CommandKind<TContext>>;

} // namespace Quarrowe::Common
