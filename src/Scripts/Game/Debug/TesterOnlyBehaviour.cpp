/*
 * Looks up the player model through the presentation context as the object wakes, and deactivates
 * the object unless the player is a tester.
 */
#include "Scripts/Game/Debug/TesterOnlyBehaviour.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Debug {

void TesterOnlyBehaviour::Awake() {
    Presentation::PresentationContext* context = Context();
    // A null is carried on to the next lookup, so the one test at the end covers a missing
    // context, model holder or player.
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* player = models != nullptr ? models->GetReadOnly<Game::Model::Player::IPlayerModel>() : nullptr;
    if (player == nullptr || !player->IsTester(false)) SceneObject()->SetActive(false);
}

} // namespace Game::Debug
