#include "Scripts/Game/Model/PassengerTrain/PassengerTrainDiagnostics.h"

#include "Quarrowe.Common.Logger/Log.h"

namespace Game::Model::PassengerTrain {

void PassengerTrainDiagnostics::Send(const IGameModelContext&, const std::string& message) {
    Log::Debug(message, "PassengerTrainModel");
}

} // namespace Game::Model::PassengerTrain
