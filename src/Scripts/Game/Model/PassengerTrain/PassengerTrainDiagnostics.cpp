/*
 * Wraps a diagnostic message in a LogCommandInput and gives it to the context's command processor,
 * rather than writing to the local log.
 */
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainDiagnostics.h"

#include "Scripts/CV2Application/LogCommandInput.h"
#include "Scripts/Game/Model/IGameModelContext.h"

namespace Game::Model::PassengerTrain {

void PassengerTrainDiagnostics::Send(const IGameModelContext& context, const std::string& message) {
    context.CommandProcessor().Process(CV2Application::LogCommandInput{message});
}

} // namespace Game::Model::PassengerTrain
