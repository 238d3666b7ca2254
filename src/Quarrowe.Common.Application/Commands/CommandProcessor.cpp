#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"

#include "Engine/Logger.h"

namespace Quarrowe::Common {

// The application's logger is the engine's default one.
static Engine::Logger& ApplicationLogger() { return Engine::Debug::DefaultLogger(); }

void CommandProcessor<void>::LogPlain(const std::string& message) { ApplicationLogger().Log(LogTag, message); }

void CommandProcessor<void>::LogWarning(const std::string& message) { ApplicationLogger().LogWarning(LogTag, message); }

void CommandProcessor<void>::LogError(const std::string& message) { ApplicationLogger().LogError(LogTag, message); }

void CommandProcessor<void>::LogMissingAttribute(std::string_view className) {
    LogWarning("Class '" + std::string(className) + "' has no Command attribute!");
}

} // namespace Quarrowe::Common
