/*
 * Turns the backend's link command into state: the flag is set before the event is queued, so
 * listeners find it true.
 */
#include "Scripts/Game/Model/Game/GameModel.h"

namespace Game::Model::Game {

void GameModel::RegisterNuvoId() {
    Data().HasNuvoIdRegistered = true;
    TriggerEventAsync(NuvoIdEvents::OnNuvoIdRegistered{});
}

void NuvoIdUpdated::Execute(const std::shared_ptr<NuvoIdUpdatedInput>&) {
    Context()->Require<GameModel>().RegisterNuvoId();
}

} // namespace Game::Model::Game
