#pragma once
// The diagnostic lines of the passenger trains, one place for the way they leave the client.
#include <string>

namespace Game::Model {
class IGameModelContext;
}

namespace Game::Model::PassengerTrain {

struct PassengerTrainDiagnostics {
    PassengerTrainDiagnostics() = delete;
    static void Send(const IGameModelContext& context, const std::string& message);
};

} // namespace Game::Model::PassengerTrain
